/*
 * Registers the factories for English to German and German to English. Both share one target rules
 * object, and unless replace is set, a pair that already has a factory keeps it.
 */
#include "translator/main/pair_factories.h"

#include "engine/english/english_classes.h"
#include "engine/german/german_classes.h"
#include "engine/pair_factory.h"
#include "engine/target/target_rules.h"
#include "foundation/language/language_table.h"

#include <memory>

namespace wf {

void InstallTranslatorPairFactories(bool replace) {
    auto rules = std::make_shared<TStandardTargetRules>();
    if (replace || !PairFactoryFor(LanguageEnglish, LanguageGerman))
        InstallPairFactory(LanguageEnglish, LanguageGerman, std::make_shared<TEnglishPairFactory>(rules));
    if (replace || !PairFactoryFor(LanguageGerman, LanguageEnglish))
        InstallPairFactory(LanguageGerman, LanguageEnglish, std::make_shared<TGermanPairFactory>(rules));
}

} // namespace wf
