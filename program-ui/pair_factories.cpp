/*
 * Puts the analysers for both directions between English and German into the table of pair
 * factories.
 */
#include "program-ui/pair_factories.h"

#include "engine/english/classes.h"
#include "engine/german/classes.h"
#include "engine/sentences/pair_factories.h"
#include "engine/target/target_rules.h"
#include "foundation/language/language_table.h"

#include <memory>

namespace wf {

void InstallTranslatorPairFactories(bool replace) {
    auto rules = std::make_shared<TStandardTargetRules>();
    // Each direction is tested by itself, so with replace false one can be installed while the
    // other keeps its present factory.
    if (replace || !PairFactoryFor(LanguageEnglish, LanguageGerman))
        InstallPairFactory(LanguageEnglish, LanguageGerman, std::make_shared<TEnglishPairFactory>(rules));
    if (replace || !PairFactoryFor(LanguageGerman, LanguageEnglish))
        InstallPairFactory(LanguageGerman, LanguageEnglish, std::make_shared<TGermanPairFactory>(rules));
}

} // namespace wf
