// The reference dictionaries the test fixture builds from the headwords of the main dictionaries made from
// the installed lexicon (package trans-de-en): their figures, and inflected forms looked up through them.
#include "foundation/language/language_table.h"
#include "tests/tools/installed_dictionaries.h"
#include "tests/tools/reference_lookup.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace wf::installed_reference_test {
using namespace Qt::Literals::StringLiterals;

namespace {

// The readings' base forms with any homograph label cut off.
QStringList bases(const QStringList& readings) {
    // A reading is slash-separated, and its first field is the base form. If two homographs are
    // labelled, say "Bank÷1" and "Bank÷2", both come out as "Bank", so the checks below can name
    // the plain headword. The result keeps the order and number of the readings, duplicates
    // included.
    QStringList result;
    for (const QString& reading : readings) {
        QString base = reading.section(u'/', 0, 0);
        // indexOf gives -1 when there is no label. Asking for more than 0 also leaves a base that
        // starts with the sign whole instead of cutting it to nothing.
        const qsizetype label = base.indexOf(u'÷');
        if (label > 0) base.truncate(label);
        result.append(base);
    }
    return result;
}

} // namespace

TEST(InstalledLexicon, ReferenceDictionariesReachTheHeadwords) {
    // Skipping comes before the folder is touched. Once the package is there, a missing import
    // report counts as a failure, not as a reason to skip.
    if (!QFile::exists(u"/usr/share/trans/de-en"_s))
        GTEST_SKIP() << "the lexicon package trans-de-en is not installed";
    const QDir dir = wf::testing::InstalledDictionariesFolder();
    wf::testing::ImportReport report;
    ASSERT_TRUE(report.read(dir.filePath(u"import-report.txt"_s)))
        << "no import report in " << dir.path().toStdString() << " (the fixture real_dictionaries_build)";
    const QString germanPath = dir.filePath(u"deu1.so"_s);
    const QString englishPath = dir.filePath(u"eng1.so"_s);
    std::printf("deu1.so: %lld bytes\neng1.so: %lld bytes\n", QFileInfo(germanPath).size(),
                QFileInfo(englishPath).size());
    // These two bind the report to one dictionary each, so the same label can be asked of both.
    // They hold the report by reference and read it at each call.
    auto german = [&report](const char* label) { return report.value(u"deu1.so"_s, QString::fromLatin1(label)); };
    auto english = [&report](const char* label) { return report.value(u"eng1.so"_s, QString::fromLatin1(label)); };

    EXPECT_GT(german("reference lines"), 1000000);
    EXPECT_GT(english("reference lines"), 200000);
    EXPECT_GT(german("noun forms"), german("verb forms"));
    // Fewer than one headword in a hundred may be refused, written without a division. With 1000
    // headwords, 9 refusals pass (900 < 1000) and 10 fail (1000 < 1000 is false). A headword count
    // of zero fails as well.
    EXPECT_LT(german("codes refused by generators") * 100, german("reference headwords"));
    EXPECT_LT(english("codes refused by generators") * 100, english("reference headwords"));
    // A negative figure would slip through the two percentage checks above, so the lower bound is
    // tested separately.
    EXPECT_GE(german("codes refused by generators"), 0);
    EXPECT_GE(english("codes refused by generators"), 0);

    wf::testing::ReferenceLookup deu(germanPath, LanguageGerman, LanguageEnglish, false);
    ASSERT_TRUE(deu.Opened);
    struct Case {
        const char16_t* form;
        const char16_t* headword;
    };
    // The headword only has to be among the bases found, so further readings of a form do no harm.
    // The pairs cover vowel change, strong verbs, a separable prefix, a comparative, two plurals
    // of one noun (Wörter and Worte, Bänke and Banken) and a group inflected in its first word.
    for (const Case& c : {Case{u"Häusern", u"Haus"}, Case{u"ging", u"gehen"}, Case{u"anfängt", u"anfangen"},
                          Case{u"schneller", u"schnell"}, Case{u"Kinder", u"Kind"}, Case{u"freut", u"freuen"},
                          Case{u"kam", u"kommen"}, Case{u"Tische", u"Tisch"}, Case{u"Wörter", u"Wort"},
                          Case{u"Worte", u"Wort"}, Case{u"Bänke", u"Bank"}, Case{u"Banken", u"Bank"},
                          Case{u"bereitete", u"bereiten"}, Case{u"Kongresses", u"Kongress"},
                          Case{u"Herrn", u"Herr"}, Case{u"Ersten Hilfe", u"Erste Hilfe"}}) {
        const QString form = QString::fromUtf16(c.form);
        EXPECT_TRUE(bases(deu.readings(form)).contains(QString::fromUtf16(c.headword)))
            << form.toStdString() << ": " << deu.readings(form).join(u' ').toStdString();
    }

    // Forms the fallback codes must not make.
    for (const char16_t* wrong : {u"Kongresss", u"Kaffeen", u"beritt", u"gutesten", u"geerbaut"})
        EXPECT_TRUE(deu.readings(QString::fromUtf16(wrong)).isEmpty())
            << QString::fromUtf16(wrong).toStdString() << ": "
            << deu.readings(QString::fromUtf16(wrong)).join(u' ').toStdString();

    wf::testing::ReferenceLookup eng(englishPath, LanguageEnglish, LanguageGerman, false);
    ASSERT_TRUE(eng.Opened);
    for (const Case& c : {Case{u"went", u"go"}, Case{u"children", u"child"}, Case{u"better", u"good"},
                          Case{u"women", u"woman"}, Case{u"came", u"come"}, Case{u"tables", u"table"}}) {
        const QString form = QString::fromUtf16(c.form);
        EXPECT_TRUE(bases(eng.readings(form)).contains(QString::fromUtf16(c.headword)))
            << form.toStdString() << ": " << eng.readings(form).join(u' ').toStdString();
    }

    // The core lexicon's codes reach the reference too: the lexicon calls "his" and "my" pronouns, the core
    // determiners (class 80), so they open a noun group; "her" is both, and a core pseudo-word is found.
    struct Classes {
        const char16_t* form;
        // Must be listed in sorted order, because the classes found are sorted before the
        // comparison.
        QStringList classes;
    };
    for (const Classes& c : {Classes{u"his", {u"80"_s}}, Classes{u"my", {u"80"_s}}, Classes{u"your", {u"80"_s}},
                             Classes{u"her", {u"80"_s, u"82"_s}}, Classes{u"RELAT1", {u"82"_s}}}) {
        const QString form = QString::fromUtf16(c.form);
        QStringList found;
        // Here the second slash field counts, the class, where bases() takes the first.
        for (const QString& reading : eng.readings(form))
            found << reading.section(u'/', 1, 1);
        found.sort();
        // Unlike the headword checks, this wants the exact list: an extra class, a missing one or
        // the same class from two readings fails. A form without readings gives an empty list and
        // fails too.
        EXPECT_EQ(found, c.classes) << form.toStdString() << ": " << eng.readings(form).join(u' ').toStdString();
    }
}

} // namespace wf::installed_reference_test
