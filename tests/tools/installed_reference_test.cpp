// Builds the reference dictionaries from the headwords of the main dictionaries made from the installed
// lexicon (package trans-de-en) when it is present, and looks inflected forms up through them.
#include "foundation/language/language_table.h"
#include "tests/tools/reference_lookup.h"
#include "tools/dictionary-import/dictionary_import.h"
#include "tools/dictionary-import/reference_forms.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace wf;
using namespace Qt::Literals::StringLiterals;

namespace {

// The readings' base forms with any homograph label cut off.
QStringList bases(const QStringList& readings) {
    QStringList result;
    for (const QString& reading : readings) {
        QString base = reading.section(u'/', 0, 0);
        const qsizetype label = base.indexOf(u'÷');
        if (label > 0) base.truncate(label);
        result.append(base);
    }
    return result;
}

} // namespace

TEST(InstalledLexicon, ReferenceDictionariesReachTheHeadwords) {
    QFile file(u"/usr/share/trans/de-en"_s);
    if (!file.open(QIODevice::ReadOnly)) GTEST_SKIP() << "the lexicon package trans-de-en is not installed";
    TDictionaryImport import;
    import.importLines(QString::fromUtf8(file.readAll()).split(u'\n'));

    QElapsedTimer timer;
    timer.start();
    TReferenceStatistics germanStatistics;
    TReferenceStatistics englishStatistics;
    const QStringList germanLines = BuildReferenceLines(import.referenceHeadwords(ImportStore::GermanEnglish),
                                                        LanguageGerman, &germanStatistics);
    const QStringList englishLines = BuildReferenceLines(
        import.referenceHeadwords(ImportStore::EnglishGerman), LanguageEnglish, &englishStatistics);
    const qint64 generated = timer.elapsed();

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString germanPath = dir.filePath(u"deu1.so"_s);
    const QString englishPath = dir.filePath(u"eng1.so"_s);
    QString error;
    ASSERT_TRUE(WriteReferenceStore(germanPath, germanLines, LanguageGerman, LanguageEnglish, false, &error))
        << error.toStdString();
    ASSERT_TRUE(
        WriteReferenceStore(englishPath, englishLines, LanguageEnglish, LanguageGerman, false, &error))
        << error.toStdString();
    const qint64 written = timer.elapsed();
    std::printf("%sdeu1.so: %lld bytes\n%seng1.so: %lld bytes\ngenerated in %lld ms, written in %lld ms\n",
                qPrintable(germanStatistics.report()), QFileInfo(germanPath).size(),
                qPrintable(englishStatistics.report()), QFileInfo(englishPath).size(), generated,
                written - generated);

    EXPECT_GT(germanStatistics.Lines, 1000000);
    EXPECT_GT(englishStatistics.Lines, 200000);
    EXPECT_GT(germanStatistics.NounLines, germanStatistics.VerbLines);
    EXPECT_LT(germanStatistics.GeneratorRefusals * 100, germanStatistics.Headwords);
    EXPECT_LT(englishStatistics.GeneratorRefusals * 100, englishStatistics.Headwords);

    wf::testing::ReferenceLookup deu(germanPath, LanguageGerman, LanguageEnglish, false);
    ASSERT_TRUE(deu.Opened);
    struct Case {
        const char16_t* form;
        const char16_t* headword;
    };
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
}
