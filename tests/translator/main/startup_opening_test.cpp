// The translator's start with the dictionaries opening behind the shown window: the window takes input
// while they open, a translate command given meanwhile runs once they are open, and an opening that
// fails is reported and leaves the window usable. The opening is held by a gate the test opens (the
// program's own reading of the fixture dictionaries runs behind it).

#include "dictionary/sets/dictionaries_set.h"
#include "dictionary/sets/dictionaries_sets.h"
#include "dictionary/sets/dictionary_opening.h"
#include "foundation/base/ask_interface.h"
#include "foundation/product/gui_texts.h"
#include "foundation/product/language_pairs.h"
#include "foundation/settings/trans_settings.h"
#include "platform/registry_store.h"
#include "tests/foundation/product_record_guard.h"
#include "tests/translator/dictionary-fixtures/fixture_dictionaries.h"
#include "program-ui/interface_texts.h"
#include "tests/translator/support/window_fixture.h"
#include "translator/main/main_form.h"
#include "translator/main/program_forms.h"
#include "translator/main/program_startup.h"
#include "translator/main/translation_window.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace wf::testing {
namespace {

// Holds every read of a set until the test lets it through; then reads the set (or fails, when told).
class OpeningGate {
public:
    void Release() {
        std::lock_guard lock(m_mutex);
        m_released = true;
        m_changed.notify_all();
    }
    int Reads() const {
        std::lock_guard lock(m_mutex);
        return m_reads;
    }
    // Installed as the program's reading of a set.
    TDictionaryOpening::LoadFunction Reader(bool fails) {
        return [this, fails](TDictionariesSet& set, bool full, bool notes, const QString& pairKey,
                             const QString& userFolder, bool onlyIfNewer, bool inMemory) {
            {
                std::unique_lock lock(m_mutex);
                ++m_reads;
                // A window that blocked on the reading would never let it through: the wait ends anyway
                // after a while, and the test sees that the gate was not what opened it.
                m_changed.wait_for(lock, std::chrono::seconds(30), [this] { return m_released; });
                if (!m_released) m_timedOut = true;
            }
            if (fails) throw std::runtime_error("the index of the main dictionary is damaged");
            set.Load(full, notes, pairKey, userFolder, onlyIfNewer, inMemory);
        };
    }
    bool TimedOut() const {
        std::lock_guard lock(m_mutex);
        return m_timedOut;
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_released = false;
    bool m_timedOut = false;
    int m_reads = 0;
};

class StartupOpeningTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_hadDataHome = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        m_savedDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", m_folder.filePath(u"share"_s).toLocal8Bit());
        setRegistryStore(std::make_shared<MemoryRegistryStore>());
        SetProgramAsk(&ask);
    }
    void TearDown() override {
        // The gate lets a reading still waiting go, so that the program's end does not wait for it.
        gate.Release();
        program.reset();
        SetProgramAsk(nullptr);
        setRegistryStore(nullptr);
        if (m_hadDataHome)
            qputenv("XDG_DATA_HOME", m_savedDataHome);
        else
            qunsetenv("XDG_DATA_HOME");
    }

    // Starts the translator English -> German with its reading of the dictionaries behind the gate.
    bool start(bool readingFails) {
        TOBWAppConst record = ThisBuildAppConst();
        record.TestBuild = true;
        record.TestFeatures.reset();
        record.IndexedStores = false;
        record.TestDataFolder = m_folder.filePath(u"data"_s);
        // The fixture's files are named as the record names them.
        SetAppConst(record, QStringList());
        if (!WriteFixtureDictionaries(m_folder.filePath(u"data"_s), m_folder.filePath(u"user"_s)))
            return false;
        TStartupOptions options;
        options.Arguments = {u"/transende"_s};
        options.DataFolder = m_folder.filePath(u"data"_s);
        options.Record = record;
        program = std::make_unique<TTranslatorProgram>(options);
        if (!program->Start()) return false;
        TDictionaryOpening* opening = ProgramDictionaryOpening();
        if (!opening) return false;
        opening->SetLoader(gate.Reader(readingFails));
        TransSettings->AskIfSaveChanges = false;
        TransSettings->SaveTemporaryFiles = false;
        TransSettings->EndOfTranslationMessage = false;
        TransSettings->CheckTextDirection = false;
        return true;
    }

    // Runs the program; step runs on its first idle and ends the program when it returns.
    int run(const std::function<void()>& step) {
        QTimer::singleShot(0, frmMain, [step] {
            step();
            QCoreApplication::exit(0);
        });
        return program->Run(*qApp);
    }

    // Processes events until the condition holds; false when it never did (the program is stuck).
    static bool waitUntil(const std::function<bool()>& condition) {
        for (int i = 0; i < 3000 && !condition(); ++i)
            QTest::qWait(10);
        return condition();
    }

    QString statusText() const { return part<TStatusPanels>(*frmMain, "stbMain")->PanelText(0); }

    ProductRecordGuard m_record;
    ScriptedAsk ask;
    OpeningGate gate;
    std::unique_ptr<TTranslatorProgram> program;

private:
    QTemporaryDir m_folder;
    QByteArray m_savedDataHome;
    bool m_hadDataHome = false;
};

TEST_F(StartupOpeningTest, TheWindowShowsAndTakesInputWhileTheDictionariesOpen) {
    ASSERT_TRUE(start(false));
    const int result = run([this] {
        ASSERT_TRUE(frmMain->isVisible());
        ASSERT_TRUE(frmMain->currentFrame());
        // The window is up, the reading waits behind the gate, the status bar says so.
        ASSERT_TRUE(waitUntil([this] { return gate.Reads() == 1; }));
        EXPECT_TRUE(program->DictionariesOpening());
        EXPECT_EQ(statusText(), InterfaceText(TGuiText::LoadingData));
        // Typing goes into the source, the caret's word asks the dictionary panel (which waits).
        QTextEdit* source = frmMain->currentFrame()->sourceEditor();
        source->setFocus();
        QTest::keyClicks(source, u"The house"_s);
        EXPECT_EQ(source->toPlainText(), u"The house"_s);
        part<QLineEdit>(*frmMain->currentFrame(), "edtSlownik")->setText(u"house"_s);
        EXPECT_FALSE(gate.TimedOut());

        gate.Release();
        ASSERT_TRUE(waitUntil([this] { return !program->DictionariesOpening(); }));
        EXPECT_TRUE(DictionariesSets().SetForPair(PairEnglishGerman)->IsLoaded());
        EXPECT_TRUE(statusText().isEmpty());
        EXPECT_TRUE(ask.Questions().isEmpty());
    });
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(gate.TimedOut()) << "the window waited for the reading";
}

TEST_F(StartupOpeningTest, ATranslateCommandGivenWhileTheyOpenRunsOnceTheyAreOpen) {
    ASSERT_TRUE(start(false));
    bool ended = false;
    QString target;
    const int result = run([&] {
        ASSERT_TRUE(waitUntil([this] { return gate.Reads() == 1; }));
        frmMain->currentFrame()->sourceEditor()->setPlainText(u"The house is small."_s);
        QObject::connect(frmMain, &TfrmMain::TranslationEnded, frmMain, [&] { ended = true; });
        // F12 twice while waiting: one run.
        part<QAction>(*frmMain, "actTlumacz")->trigger();
        part<QAction>(*frmMain, "actTlumacz")->trigger();
        EXPECT_FALSE(frmMain->isTranslating());
        EXPECT_TRUE(frmMain->currentFrame()->targetEditor()->toPlainText().isEmpty());

        gate.Release();
        ASSERT_TRUE(waitUntil([&] { return ended; }));
        target = frmMain->currentFrame()->targetEditor()->toPlainText();
        // One run only: nothing follows it.
        QTest::qWait(50);
        EXPECT_FALSE(frmMain->isTranslating());
    });
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(target.trimmed().isEmpty());
    EXPECT_NE(target.trimmed(), u"The house is small."_s);
    EXPECT_EQ(gate.Reads(), 1);
}

TEST_F(StartupOpeningTest, AnOpeningThatFailsIsReportedAndTheWindowStaysUsable) {
    ASSERT_TRUE(start(true));
    const int result = run([this] {
        ASSERT_TRUE(waitUntil([this] { return gate.Reads() == 1; }));
        frmMain->currentFrame()->sourceEditor()->setPlainText(u"The house."_s);
        part<QAction>(*frmMain, "actTlumacz")->trigger();
        gate.Release();
        ASSERT_TRUE(waitUntil([this] { return !program->DictionariesOpening(); }));

        // The failure, with the direction and the reason; the command that waited for it is dropped.
        ASSERT_EQ(ask.Questions().size(), 1);
        const ScriptedAsk::Question& message = ask.Questions().first();
        EXPECT_EQ(message.kind, AskKindOk);
        EXPECT_EQ(message.text,
                  FormatGuiText(GetGuiText(TransSettings->GUILang, TGuiText::DictionariesNotOpened),
                                {GetPairDisplayName(PairEnglishGerman),
                                 u"the index of the main dictionary is damaged"_s}));
        EXPECT_FALSE(DictionariesSets().SetForPair(PairEnglishGerman)->IsLoaded());
        EXPECT_FALSE(frmMain->isTranslating());
        EXPECT_TRUE(statusText().isEmpty());

        // The window goes on: typing works, and the next translate command tries the opening again.
        QTextEdit* source = frmMain->currentFrame()->sourceEditor();
        source->moveCursor(QTextCursor::End);
        QTest::keyClicks(source, u" Yes"_s);
        EXPECT_EQ(source->toPlainText(), u"The house. Yes"_s);
        part<QAction>(*frmMain, "actTlumacz")->trigger();
        EXPECT_TRUE(waitUntil([this] { return gate.Reads() == 2 && ask.Questions().size() == 2; }));
        EXPECT_FALSE(frmMain->isTranslating());
    });
    EXPECT_EQ(result, 0);
}

} // namespace
} // namespace wf::testing
