/*
 * Sets up and clears the process-wide state that a batch translator test runs on: registry store,
 * program mode, settings object, question handler and scripted language pair. SetUp and TearDown
 * frame each test, and the other methods let it change the answers, handle files or wait for the
 * controller.
 */
#include "file_translator_fixture.h"

#include "foundation/language/language_table.h"
#include "foundation/product/language_pairs.h"
#include "foundation/product/product_record.h"
#include "foundation/product/program_modes.h"
#include "foundation/settings/trans_settings.h"
#include "tests/qt_event_loop.h"
#include "translator/main/program_forms.h"

#include <QFile>

namespace wf::testing {

void FileTranslatorTest::SetUp() {
    ASSERT_TRUE(m_folder.isValid());
    setRegistryStore(store);
    m_savedMode = ProgramMode();
    answer({});
    CreateTransSettings();
    TransSettings->SetDefaults(ProgramModeFileTranslator, {});
    m_pair = std::make_unique<ScriptedPair>(script);
}

void FileTranslatorTest::TearDown() {
    // A test may end while the script is still held, so it is opened before the pair is destroyed.
    script->Open();
    SetProgramAsk(nullptr);
    m_pair.reset();
    FreeTransSettings();
    setRegistryStore(nullptr);
    SetProgramMode(m_savedMode);
}

void FileTranslatorTest::answer(QList<int> answers) {
    auto ask = std::make_unique<ScriptedAsk>(std::move(answers));
    // The new object is registered before the assignment below destroys the old one, so the
    // registered pointer does not dangle in between.
    SetProgramAsk(ask.get());
    m_ask = std::move(ask);
}

QString FileTranslatorTest::write(const QString& name, const QByteArray& bytes) {
    QFile file(m_folder.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
}

QByteArray FileTranslatorTest::read(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as empty, the same as a file without content.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

bool FileTranslatorTest::waitIdle(const TFileTranslatorController& controller, int milliseconds) {
    return pumpUntil([&] { return !controller.Busy(); }, milliseconds);
}

int FileTranslatorTest::englishGerman() {
    return EncodeLanguagePair(LanguageEnglish, LanguageGerman);
}

int FileTranslatorTest::germanEnglish() {
    return EncodeLanguagePair(LanguageGerman, LanguageEnglish);
}

} // namespace wf::testing
