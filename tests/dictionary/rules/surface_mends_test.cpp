// Surface forms and affix cuts that once came out wrong, each with the wrong result and the right one.

#include "dictionary/rules/affix_analysis.h"
#include "dictionary/rules/affix_rules.h"
#include "dictionary/rules/article_rules.h"
#include "dictionary/rules/preposition_rules.h"
#include "foundation/language/language_table.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

// The Polish preposition before the next word, in its vocalic form where it takes one.
QString polishPreposition(QStringView preposition, QStringView next) {
    return PolishVocalicPreposition(preposition, next) ? preposition.toString() + u'e'
                                                       : preposition.toString();
}

TEST(SurfaceMends, EachWrongFormBecomesTheRightOne) {
    struct Mend {
        QString wrong;
        QString right;
        QString made;
    };
    const Mend mends[] = {
        {u"l'"_qs, u"le"_qs, ItalianSpanishArticle(u"le", u"yaourt", LanguageFrench)},
        {u"l'"_qs, u"le"_qs, ItalianSpanishArticle(u"le", u"yacht", LanguageFrench)},
        {u"l'"_qs, u"le"_qs, ItalianSpanishArticle(u"le", u"onze", LanguageFrench)},
        {u"l'"_qs, u"le"_qs, ItalianSpanishArticle(u"le", u"Onze heures", LanguageFrench)},
        {u"z"_qs, u"ze"_qs, polishPreposition(u"z", u"wszystkimi")},
        {u"z"_qs, u"ze"_qs, polishPreposition(u"z", u"Wszystkimi")},
    };
    for (const Mend& m : mends) {
        EXPECT_EQ(m.made, m.right) << m.right.toStdString();
        EXPECT_NE(m.made, m.wrong);
    }
    // The forms the rules were right for stay.
    EXPECT_EQ(ItalianSpanishArticle(u"le", u"ours", LanguageFrench), u"l'");
    EXPECT_EQ(ItalianSpanishArticle(u"la", u"yeuse", LanguageFrench), u"l'");
    EXPECT_EQ(ItalianSpanishArticle(u"le", u"hibou", LanguageFrench), u"le");
    EXPECT_EQ(ItalianSpanishArticle(u"la", u"ypérite", LanguageFrench), u"l'");
    EXPECT_EQ(polishPreposition(u"z", u"wodą"), u"z");
}

// "Microsoft" is a name, not "micro" + "soft": the micro row refuses capitalised words.
TEST(SurfaceMends, MicroPrefixRefusesCapitalisedWords) {
    const int count = AffixRuleCount(LanguageEnglish, LanguageGerman, AffixKindPrefix);
    const TSimulatedData* micro = nullptr;
    for (int i = 1; i <= count; ++i) {
        const TSimulatedData& rule = GetAffixRule(LanguageEnglish, LanguageGerman, AffixKindPrefix, i);
        if (rule.Affix == u"micro") micro = &rule;
    }
    ASSERT_NE(micro, nullptr);
    // The rule is the shared row itself, not a copy.
    EXPECT_EQ(micro, &GetAffixRule(LanguageEnglish, LanguageGerman, AffixKindPrefix, 49));
    TDictFindOptions request;
    EXPECT_FALSE(
        PrefixRuleApplies(LanguageEnglish, LanguageGerman, u"Microsoft"_qs, request, *micro, u"soft"_qs));
    EXPECT_TRUE(
        PrefixRuleApplies(LanguageEnglish, LanguageGerman, u"microwave"_qs, request, *micro, u"wave"_qs));
}

} // namespace
} // namespace wf
