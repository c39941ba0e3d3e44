// The start-up of the dictionary program ("/extdict" and the pair letters) under a product record that
// offers it, and under one that refuses it: which window is the main form, what is shown at start, and
// what ends the program.

#include "foundation/base/ask_interface.h"
#include "foundation/language/language_table.h"
#include "foundation/product/language_pairs.h"
#include "foundation/product/program_modes.h"
#include "foundation/settings/trans_settings.h"
#include "help/help_viewer.h"
#include "platform/registry_store.h"
#include "tests/form_parts.h"
#include "tests/foundation/product_record_guard.h"
#include "tests/translator/dictionary-fixtures/fixture_dictionaries.h"
#include "tests/translator/dictionary-window/fake_notification_icon.h"
#include "translator/dictionary-window/dictionary_window.h"
#include "translator/main/dictionary_program.h"
#include "program-ui/intro_form.h"
#include "translator/main/main_form.h"
#include "translator/main/program_forms.h"
#include "translator/main/program_startup.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace wf::testing {
namespace {

class DictionaryProgramStartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_savedMode = ProgramMode();
        m_hadDataHome = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        m_savedDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", m_folder.filePath(u"share"_s).toLocal8Bit());
        setRegistryStore(std::make_shared<MemoryRegistryStore>());
        ASSERT_TRUE(WriteFixtureDictionaries(m_folder.filePath(u"data"_s), m_folder.filePath(u"user"_s)));
        SetProgramAsk(&ask);
    }
    void TearDown() override {
        program.reset();
        SetProgramAsk(nullptr);
        setRegistryStore(nullptr);
        SetProgramMode(m_savedMode);
        if (m_hadDataHome)
            qputenv("XDG_DATA_HOME", m_savedDataHome);
        else
            qunsetenv("XDG_DATA_HOME");
    }

    // Starts the program with the arguments under this build's record, with or without feature 7.
    bool start(const QStringList& arguments, bool refusesDictionaryProgram) {
        TOBWAppConst record = ThisBuildAppConst();
        record.TestBuild = true;
        record.TestFeatures.reset();
        record.IndexedStores = false;
        record.TestDataFolder = m_folder.filePath(u"data"_s);
        record.Features.set(FeatureNoDictionaryModeSwitch, refusesDictionaryProgram);
        TStartupOptions options;
        options.Arguments = arguments;
        options.DataFolder = m_folder.filePath(u"data"_s);
        options.Record = record;
        program = std::make_unique<TTranslatorProgram>(options);
        return program->Start();
    }

    ProductRecordGuard m_record;
    InstalledFakeIcon icons;
    ScriptedAsk ask;
    std::unique_ptr<TTranslatorProgram> program;

private:
    QTemporaryDir m_folder;
    int m_savedMode = 0;
    QByteArray m_savedDataHome;
    bool m_hadDataHome = false;
};

TEST_F(DictionaryProgramStartupTest, TheDictionaryWindowIsTheMainFormAndEndsTheProgram) {
    ASSERT_TRUE(start({u"/extdictdeen"_s}, false));
    EXPECT_EQ(ProgramMode(), ProgramModeDictionary);
    TfrmExtDict* dictionary = DictionaryProgramWindow();
    ASSERT_NE(dictionary, nullptr);
    EXPECT_TRUE(dictionary->IsDictionaryProgramWindow());
    EXPECT_EQ(ProgramMainForm(), dictionary);
    // The one dictionary window of the program: the translator window's dictionary command shows it too.
    EXPECT_EQ(frmExtDict, dictionary);
    EXPECT_EQ(frmMain->dictionaryWindow(), dictionary);
    int dictionaryWindows = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<TfrmExtDict*>(widget)) ++dictionaryWindows;
    EXPECT_EQ(dictionaryWindows, 1);
    // Its notes and pattern search, and the help files after the Help menu's items.
    EXPECT_NE(dictionary->NotesWindow(), nullptr);
    EXPECT_NE(dictionary->PatternSearchDialog(), nullptr);
    // Help opens the program's book in the viewer.
    FormPart<QAction>(dictionary, "actPomocSpis")->trigger();
    EXPECT_NE(ExistingHelpViewer(), nullptr);
    CloseHelpViewer();
    // The options and dictionaries are read: the intro is gone before anything is shown.
    ASSERT_NE(frmIntro, nullptr);
    EXPECT_FALSE(frmIntro->isVisible());
    EXPECT_EQ(TransSettings->TranslationPairDict, PairGermanEnglish);

    bool translatorClosed = false;
    bool stillRunning = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(2); });
    guard.start(20000);
    QTimer::singleShot(0, dictionary, [&] {
        EXPECT_TRUE(dictionary->isVisible());
        EXPECT_FALSE(frmMain->isVisible()) << "the translator window is not shown";
        EXPECT_EQ(dictionary->CurrentPair(), PairGermanEnglish);
        // The translator window comes and goes; the program runs on.
        frmMain->show();
        frmMain->close();
        translatorClosed = !frmMain->isVisible();
        QTimer::singleShot(100, dictionary, [&] {
            stillRunning = true;
            TransSettings->MinimizeToTray = false;
            dictionary->close();
        });
    });
    const int result = program->Run(*qApp);
    guard.stop();
    EXPECT_EQ(result, 0) << "closing the dictionary window ends the program";
    EXPECT_TRUE(translatorClosed);
    EXPECT_TRUE(stillRunning) << "closing the translator window does not";
}

TEST_F(DictionaryProgramStartupTest, WithSlashMNoWindowOnlyTheIcon) {
    ASSERT_TRUE(start({u"/extdictende"_s, u"/m"_s}, false));
    TfrmExtDict* dictionary = DictionaryProgramWindow();
    ASSERT_NE(dictionary, nullptr);
    EXPECT_TRUE(TransSettings->StartedHidden);
    TransSettings->TranslationPairDict = PairGermanEnglish;

    bool checked = false;
    QTimer::singleShot(0, dictionary, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            EXPECT_FALSE(widget->isVisible()) << widget->objectName().toStdString();
        ASSERT_NE(icons.Last, nullptr);
        EXPECT_TRUE(icons.Last->Shown);
        // A double click shows the window with the pair of "TranslationPairDict".
        icons.Last->DoubleClick();
        EXPECT_TRUE(dictionary->isVisible());
        EXPECT_EQ(dictionary->CurrentPair(), PairGermanEnglish);
        EXPECT_FALSE(icons.Last->Shown);
        checked = true;
        FormPart<QAction>(dictionary, "actKoniec")->trigger();
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(2); });
    guard.start(20000);
    EXPECT_EQ(program->Run(*qApp), 0);
    guard.stop();
    EXPECT_TRUE(checked);
}

TEST_F(DictionaryProgramStartupTest, ARecordWithFeatureSevenStartsTheTranslator) {
    ASSERT_TRUE(start({u"/extdictdeen"_s}, true));
    EXPECT_EQ(ProgramMode(), ProgramModeTranslator);
    EXPECT_EQ(DictionaryProgramWindow(), nullptr);
    EXPECT_EQ(ProgramMainForm(), frmMain);
    EXPECT_EQ(TransSettings->TranslationPairTrans, CurrentAppConst().DefaultPair);
    EXPECT_TRUE(QApplication::quitOnLastWindowClosed());
}

} // namespace
} // namespace wf::testing
