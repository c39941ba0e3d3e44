// Builds the dictionaries from the installed lexicon (package trans-de-en) when it is present.
#include "tools/dictionary-import/dictionary_import.h"
#include "tools/dictionary-import/store_output.h"

#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

using namespace wf;
using namespace Qt::Literals::StringLiterals;

namespace {

QSet<QString> headwordsOf(const QStringList& lines) {
    QSet<QString> set;
    for (const QString& line : lines)
        set.insert(LineHeadword(line));
    return set;
}

} // namespace

TEST(InstalledLexicon, BuildsBothDirectionsWithinBounds) {
    QFile file(u"/usr/share/trans/de-en"_s);
    if (!file.open(QIODevice::ReadOnly)) GTEST_SKIP() << "the lexicon package trans-de-en is not installed";
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    TDictionaryImport import;
    import.importLines(lines);
    const QStringList germanEnglish = import.germanEnglishLines();
    const QStringList englishGerman = import.englishGermanLines();
    import.germanPhraseLines();
    import.englishPhraseLines();
    const TImportStatistics& s = import.statistics();

    EXPECT_GT(s.LinesRead, 150000);
    EXPECT_LT(s.LinesRefused, 100);
    EXPECT_GT(s.GermanHeadwords, 150000);
    EXPECT_LT(s.GermanHeadwords, 400000);
    EXPECT_GT(s.EnglishHeadwords, 120000);
    EXPECT_LT(s.EnglishHeadwords, 400000);
    EXPECT_GT(s.GermanPhrases, 30000);
    // Confident codes outnumber fallbacks; forms the generators do not reproduce stay rare.
    EXPECT_GT(s.NounOwnPlural + s.NounCompoundHead, 2 * s.NounFallback);
    EXPECT_LT(s.NounPluralMismatch * 20, s.NounOwnPlural);
    EXPECT_LT(s.VerbMismatch * 10, s.VerbForms);
    EXPECT_LT(s.AdjectiveMismatch * 3, s.AdjectiveConfirmed);
    EXPECT_LT(s.EnglishPluralMismatch * 10, s.NounOwnPlural + s.NounCompoundHead + s.NounFallback);
    EXPECT_EQ(s.RoundTripMismatches, 0);

    const QSet<QString> german = headwordsOf(germanEnglish);
    for (const char16_t* w : {u"Tisch", u"Haus", u"Frau", u"Kind", u"kommen", u"gehen", u"machen", u"schnell",
                              u"gut", u"gestern", u"mit", u"und", u"aufstehen", u"freuen", u"Wasser"})
        EXPECT_TRUE(german.contains(QString::fromUtf16(w))) << QString::fromUtf16(w).toStdString();
    const QSet<QString> english = headwordsOf(englishGerman);
    for (const char16_t* w : {u"table", u"house", u"woman", u"child", u"come", u"go", u"make", u"fast",
                              u"good", u"yesterday", u"with", u"and", u"get up", u"water", u"first aid"})
        EXPECT_TRUE(english.contains(QString::fromUtf16(w))) << QString::fromUtf16(w).toStdString();

    // Spot checks of codes the lexicon's forms decide.
    for (const QString& line : germanEnglish) {
        const QString head = LineHeadword(line);
        if (head == u"Tisch"_s) {
            EXPECT_TRUE(line.startsWith(u"Tisch_112 "_s)) << line.toStdString();
        }
        if (head == u"kommen"_s) {
            EXPECT_TRUE(line.startsWith(u"kommen_50s "_s)) << line.toStdString();
        }
        if (head == u"aufstehen"_s) {
            EXPECT_TRUE(line.startsWith(u"aufstehen_92s "_s)) << line.toStdString();
        }
    }
}
