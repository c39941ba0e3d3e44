// Case mapping and everything built on it must give the same answers whatever locale the user runs
// the programs under. A Turkish locale is the telling one: it maps i to İ and I to ı.

#include "foundation/collation/collation.h"
#include "foundation/language/language_table.h"
#include "foundation/text/case_patterns.h"
#include "foundation/text/letter_classes.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <clocale>
#include <string>

namespace wf {

using namespace Qt::StringLiterals;
namespace {

// Switches both the Qt default locale and, where the machine has it, the C library's locale to
// Turkish for the length of a test.
class UnderTurkishLocale : public ::testing::Test {
protected:
    void SetUp() override {
        m_qtLocale = QLocale();
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        const char* current = std::setlocale(LC_ALL, nullptr);
        m_cLocale = current ? current : "C";
        for (const char* name : {"tr_TR.UTF-8", "tr_TR.utf8", "tr_TR"}) {
            if (std::setlocale(LC_ALL, name)) {
                m_cLocaleSet = true;
                break;
            }
        }
    }
    void TearDown() override {
        std::setlocale(LC_ALL, m_cLocale.c_str());
        QLocale::setDefault(m_qtLocale);
    }

    bool m_cLocaleSet = false;

private:
    QLocale m_qtLocale;
    std::string m_cLocale;
};

TEST_F(UnderTurkishLocale, CaseMappingStaysLocaleFree) {
    if (!m_cLocaleSet) std::fprintf(stderr, "tr_TR locale not installed: only the Qt locale is Turkish\n");
    EXPECT_EQ(UpperText(u"this"_s), u"THIS");
    EXPECT_EQ(LowerText(u"TIME"_s), u"time");
    EXPECT_EQ(ApplyCasePattern(u"BIG", CaseAllSmall, true), u"big");
    EXPECT_EQ(ApplyCasePattern(u"big", CaseAllCapitals, false), u"BIG");
    EXPECT_EQ(CapitalizeText(u"INDIA", true), u"India");
    EXPECT_EQ(AppendKeepingCase(u"KIT", u"in"), u"KITIN");
    EXPECT_EQ(LanguageIndexByCode(u"IT", -1), LanguageItalian);
    EXPECT_EQ(LanguageIndexByCode(u"it", -1), LanguageItalian);
    for (int language : {LanguageEnglish, LanguageGerman, LanguageFrench})
        EXPECT_EQ(CompareForLanguageIdx(u"KIT"_s, u"kit"_s, language, coLowerBoth), 0) << language;
    EXPECT_EQ(CompareForLanguageIdx(u"KIT"_s, u"kit"_s, LanguageEnglish, coLowerIfCapital), 0);
}

TEST_F(UnderTurkishLocale, TurkishRulesOnlyForTurkishText) {
    EXPECT_EQ(UpperText(u"this"_s, LanguageTurkish), u"THİS");
    EXPECT_EQ(LowerText(u"BIG"_s, LanguageTurkish), u"bıg");
    EXPECT_EQ(UpperText(u"this"_s, LanguageEnglish), u"THIS");
    EXPECT_EQ(LowerText(u"BIG"_s, LanguageGerman), u"big");
}

} // namespace
} // namespace wf
