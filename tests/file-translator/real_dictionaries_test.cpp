// The batch translator over the real English-German dictionaries (the folder WRENFIELD_DICTIONARY_DIR names;
// skipped without it): a text document and a German web page translated in one batch.

#include "dictionary/sets/dictionaries_sets.h"
#include "dictionary/sets/dictionary_opening.h"
#include "file-translator/batch_controller.h"
#include "foundation/language/language_table.h"
#include "foundation/product/language_pairs.h"
#include "foundation/product/program_modes.h"
#include "foundation/settings/trans_settings.h"
#include "tests/qt_event_loop.h"
#include "tests/translator/support/real_dictionaries_program.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace wf::testing {
namespace {

// An empty array stands both for a file that cannot be opened and for one with no content, so a
// translation that was never written fails the contains checks below.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(FileTranslatorRealDictionaries, TextAndWebPageInOneBatch) {
    const QString folder = RealDictionariesProgram::Folder();
    if (folder.isEmpty()) GTEST_SKIP() << "no real dictionaries (WRENFIELD_DICTIONARY_DIR)";
    RealDictionariesProgram program(folder);
    TransSettings->SetDefaults(ProgramModeFileTranslator, {});
    TDictionaryOpening opening(*TransSettings, DictionariesSets(), program.ask);
    opening.Install();
    TransSettings->LoadAll(false);

    QTemporaryDir documents;
    ASSERT_TRUE(documents.isValid());
    QFile text(documents.filePath(u"letter.txt"_s));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("The house is small.\nThe garden is big.\n");
    // Closing puts the buffered text on disk before the controller opens the file by its path.
    text.close();
    QFile page(documents.filePath(u"seite.html"_s));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<html><head><meta charset=\"utf-8\"></head><body><p>Das Haus ist klein.</p></body></html>\n");
    page.close();

    TListaPlikow list;
    TFileTranslatorController controller(list, program.ask);
    // The checks after the batch read items 0 and 1, so translated entries have to stay in the
    // list.
    controller.SetRemoveTranslated(false);
    // The pair is set before each AddFile, which gives each file its own direction: the letter
    // goes from English to German, the page from German to English, in the same run.
    controller.SetCurrentPair(EncodeLanguagePair(LanguageEnglish, LanguageGerman));
    controller.AddFile(text.fileName());
    controller.SetCurrentPair(EncodeLanguagePair(LanguageGerman, LanguageEnglish));
    controller.AddFile(page.fileName());
    ASSERT_TRUE(controller.TranslateFiles(TranslateKindAll, {}));
    // The batch goes on after TranslateFiles returns, so the event loop is pumped until the
    // controller is no longer busy; the results must not be read earlier.
    ASSERT_TRUE(pumpUntil([&] { return !controller.Busy(); }, 180000));

    EXPECT_TRUE(list.GetItem(0)->Translated);
    EXPECT_TRUE(list.GetItem(1)->Translated);
    // The result lies beside its source with _trans before the extension: letter.txt gives
    // letter_trans.txt.
    const QString german = QString::fromUtf8(readAll(documents.filePath(u"letter_trans.txt"_s)));
    EXPECT_TRUE(german.contains(u"Haus"_s)) << german.toStdString();
    EXPECT_TRUE(german.contains(u"Garten"_s)) << german.toStdString();
    const QByteArray english = readAll(documents.filePath(u"seite_trans.html"_s));
    EXPECT_TRUE(english.contains("house")) << english.constData();
    // The markup has to come through the translation along with the text.
    EXPECT_TRUE(english.contains("<p>")) << english.constData();
    // The hooks are reset while opening and program, both locals of this test, still exist.
    TransSettings->OpenPairDictionariesHook = nullptr;
    TransSettings->SaveUserDataHook = nullptr;
}

} // namespace
} // namespace wf::testing
