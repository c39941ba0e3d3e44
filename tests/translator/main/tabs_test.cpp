// The main window's tabs: tabs kept from one run to the next in temporary files, the pair of each tab,
// closing tabs and the window, switching during a run, layouts and ratios, workplaces and auto-save.

#include "foundation/base/ask_interface.h"
#include "foundation/language/language_table.h"
#include "foundation/product/app_functions.h"
#include "foundation/product/gui_text_ids.h"
#include "foundation/product/language_pairs.h"
#include "foundation/product/product_record.h"
#include "foundation/product/program_modes.h"
#include "foundation/settings/settings_collections.h"
#include "foundation/settings/settings_lists.h"
#include "foundation/settings/trans_settings.h"
#include "platform/registry_accessor.h"
#include "platform/rich_text_view.h"
#include "tests/translator/support/window_fixture.h"
#include "tests/translator/support/main_system_fake.h"
#include "translator/main/main_form.h"
#include "translator/main/translation_window.h"
#include "translator/main/translator_thread.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace wf::testing {
namespace {

// Fixture for the tests of the main window's tabs. Each test gets its own temporary folder as the
// data folder, so files listed or stored by one test cannot turn up in another. The helpers read
// back what the window left in the registry and on disk, and can start a second window over the
// same state.
class TabsTest : public TranslatorWindowTest {
protected:
    // The base set-up runs first, so these values are laid over whatever it leaves in the
    // settings. With AskIfSaveChanges off, tabs are stored at a close without a question unless a
    // test turns it on or a store fails.
    void SetUp() override {
        TranslatorWindowTest::SetUp();
        ASSERT_TRUE(data.isValid());
        // QTemporaryDir::path() ends without a separator, so the slash is added here.
        TransSettings->DataFolder = data.path() + u'/';
        TransSettings->SaveTemporaryFiles = true;
        TransSettings->AskIfSaveChanges = false;
    }

    // Runs after the window's first load of the options, which sets the data folder again.
    TfrmMain& shown() {
        // window() has to come before the assignment below: the other way round, the load of the
        // options would replace the temporary folder, and tabs would be stored elsewhere.
        TfrmMain& main = window();
        TransSettings->DataFolder = data.path() + u'/';
        return main;
    }
    QString dataFile(const QString& name) const { return data.filePath(name); }
    static int frameCount(const TfrmMain& main) { return part<QTabWidget>(main, "pgcTrans")->count(); }
    static int otherPair() { return EncodeLanguagePair(2, 1); } // German to English
    // Reads an integer below the key of the current program mode; an empty subKey means the mode
    // key itself. A missing key or value gives -999, which no test expects, so a value that was
    // never written fails the comparison instead of passing for a real count.
    qint32 registryInteger(const QString& subKey, const QString& name) {
        RegistryAccessor registry(RegistryRoot::CurrentUser, RegistryAccessor::Access::Read);
        const QString key = TransSettings->ModeKey() + (subKey.isEmpty() ? QString() : u'\\' + subKey);
        if (!registry.openKey(key, false) || !registry.valueExists(name)) return -999;
        return registry.readInteger(name);
    }
    bool registryKeyExists(const QString& subKey) {
        RegistryAccessor registry(RegistryRoot::CurrentUser, RegistryAccessor::Access::Read);
        return registry.openKey(TransSettings->ModeKey(), false) && registry.keyExists(subKey);
    }
    // A window of the next run over the same store and data folder.
    std::unique_ptr<TfrmMain> nextRun() {
        // The caller owns this second window, and it lives in the same process as the fixture's
        // own, sharing TransSettings with it. The update check is replaced before show(), so that
        // showing the window cannot start a real one.
        auto main = std::make_unique<TfrmMain>(nullptr, QSize(1024, 768));
        FakeSystem(*main).CheckUpdates = [] {};
        main->show();
        (void)QTest::qWaitForWindowExposed(main.get());
        return main;
    }
    // A workplace file of the frame with its product id replaced.
    QString workplaceOfProduct(TfraTranslationWindow& frame, const QString& name, qint32 productId,
                               qint32 minorDelta = 0) {
        // The frame is first saved as a proper workplace, and only then are four-byte fields
        // overwritten in place: the product id at offset 0 and the minor version at offset 12.
        // With minorDelta 0 the current minor version is written, so the product id alone can
        // cause a refusal.
        const QString path = dataFile(name);
        EXPECT_TRUE(frame.SaveWorkplaceNamed(path));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        // Writes the value with its lowest byte first, whatever the byte order of the machine. For
        // example, 258 at offset 0 becomes the bytes 2, 1, 0, 0.
        const auto put = [&](int at, qint32 value) {
            for (int i = 0; i < 4; ++i)
                bytes[at + i] = char((quint32(value) >> (8 * i)) & 0xff);
        };
        put(0, productId);
        put(12, CurrentAppConst().VersionMinor + minorDelta);
        // readAll() left the position at the end, so without this seek the patched copy would be
        // appended after the original. The length is unchanged, so writing from the start replaces
        // the whole content.
        file.seek(0);
        file.write(bytes);
        file.close();
        return path;
    }

    // The folder and its files are deleted when the fixture object is destroyed, at the end of
    // each test.
    QTemporaryDir data;
};

// ---- tabs kept across runs ----

TEST_F(TabsTest, ClosingStoresOnlyTabsWithTextAndTheNextStartShowsThemWithTheFileGone) {
    TfrmMain& main = shown();
    // The first tab stays empty and only the new one gets text, so two tabs are open but one file
    // is expected.
    main.NewTab();
    setSource(u"The house is small."_s);
    ASSERT_EQ(frameCount(main), 2);
    EXPECT_TRUE(main.close());
    EXPECT_EQ(registryInteger(QString(), u"TempFilesCount"_s), 1);
    const QString stored = dataFile(u"tmp.ort"_s);
    EXPECT_TRUE(QFileInfo::exists(stored));
    EXPECT_EQ(TransSettings->TempFiles.Count(), 1);

    auto next = nextRun();
    TransSettings->DataFolder = data.path() + u'/';
    // One tab, not two: the restored text does not come up beside an extra empty tab.
    ASSERT_EQ(frameCount(*next), 1);
    EXPECT_EQ(next->currentFrame()->SourceView().text(), u"The house is small."_s);
    // Once its text is back in a tab, the temporary file is removed, so a later start cannot load
    // it a second time.
    EXPECT_FALSE(QFileInfo::exists(stored));
}

// Two tabs of text, the second failing to be stored at the first close: the cancelled close leaves both
// tabs in the window with their texts (none only in a file the next close would forget), and the close
// that follows keeps both for the next run, in their order.
TEST_F(TabsTest, TwoTabsComeBackAfterACloseAndAFailedStoreLosesNeitherText) {
    TfrmMain& main = shown();
    setSource(u"The first tab's text."_s);
    main.NewTab();
    setSource(u"The second tab's text."_s);
    ASSERT_EQ(frameCount(main), 2);

    // The first tab is stored; once it is gone the data folder vanishes, so the second cannot be.
    const QString folder = TransSettings->DataFolder;
    // The handler acts only when a single tab is left, so the first store succeeds and the second
    // meets a folder that does not exist. It captures locals by reference and is disconnected as
    // soon as the close returns.
    const QMetaObject::Connection failLater =
        QObject::connect(part<QTabWidget>(main, "pgcTrans"), &QTabWidget::currentChanged, [&] {
            if (frameCount(main) == 1) TransSettings->DataFolder = data.filePath(u"missing/folder/"_s);
        });
    // The answers are used in the order of the questions: Yes to the message about the failed
    // store, then Cancel to the question after it, which stops the close.
    answer({AskResultYes, AskResultCancel});
    EXPECT_FALSE(main.close());
    QObject::disconnect(failLater);
    ASSERT_EQ(questions().size(), 2);
    EXPECT_EQ(questions()[0].text, TransSettings->Texts.Text(TGuiText::SaveFailed));
    // The first tab had already left the window when the second failed, so a count of two proves
    // that it was brought back, in its old place and with the second tab still current.
    ASSERT_EQ(frameCount(main), 2);
    EXPECT_EQ(main.TabFrame(0)->SourceView().text(), u"The first tab's text."_s);
    EXPECT_EQ(main.TabFrame(1)->SourceView().text(), u"The second tab's text."_s);
    EXPECT_EQ(main.currentFrame(), main.TabFrame(1));
    EXPECT_FALSE(QFileInfo::exists(dataFile(u"tmp.ort"_s)));

    // The handler overwrote the setting, so the folder remembered earlier is put back before the
    // close that should succeed.
    TransSettings->DataFolder = folder;
    EXPECT_TRUE(main.close());
    EXPECT_EQ(registryInteger(QString(), u"TempFilesCount"_s), 2);
    auto next = nextRun();
    ASSERT_EQ(frameCount(*next), 2);
    EXPECT_EQ(next->TabFrame(0)->SourceView().text(), u"The first tab's text."_s);
    EXPECT_EQ(next->TabFrame(1)->SourceView().text(), u"The second tab's text."_s);
    EXPECT_TRUE(QDir(data.path()).entryList({u"*.ort"_s}, QDir::Files).isEmpty());
}

TEST_F(TabsTest, AFileThatCannotBeLoadedGivesAnEmptyTabWithItsPairAndLayoutAndStays) {
    TfrmMain& main = shown();
    setSource(u"Another product wrote this."_s);
    struct Case {
        const char* name;
        qint32 productDelta;
        qint32 minorDelta;
    };
    // One case changes only the product id, the other only the minor version, so each reason for
    // refusing a file is tested by itself.
    for (const Case c : {Case{"product", 1, 0}, Case{"version", 0, 1}}) {
        SCOPED_TRACE(c.name);
        const QString path = workplaceOfProduct(*main.currentFrame(), QString::fromLatin1(c.name) + u".ort"_s,
                                                CurrentProductId() + c.productDelta, c.minorDelta);
        TPlikTymczasowyItem item;
        item.TempFileName = path;
        item.Direction = quint8(otherPair());
        item.HorizontalView = false;
        TfraTranslationWindow* frame = main.NewTab();
        // Loading fails, yet the pair and the layout come from the list item and not from the
        // file, so they still apply to the empty tab. The file is left on disk because its text
        // was not taken over.
        EXPECT_FALSE(frame->LoadFromTemporaryFile(item));
        EXPECT_EQ(frame->pair(), otherPair());
        EXPECT_FALSE(frame->horizontalView());
        // QSplitter's orientation names the direction in which the panes are lined up.
        // HorizontalView false therefore goes with Qt::Horizontal, the panes side by side, and
        // true with one above the other.
        EXPECT_EQ(part<QSplitter>(*frame, "splTrans")->orientation(), Qt::Horizontal);
        EXPECT_TRUE(frame->IsEmpty());
        EXPECT_TRUE(QFileInfo::exists(path));
    }
    // Restoring a listed file of another product keeps it on disk as well.
    const QString path = workplaceOfProduct(*main.currentFrame(), u"listed.ort"_s, CurrentProductId() + 1);
    TPlikTymczasowyItem item;
    item.TempFileName = path;
    item.Direction = quint8(otherPair());
    // The same single item is put in the list in memory and in the registry, so both agree when
    // RestoreTabs runs.
    TransSettings->TempFiles.Items = {item};
    TransSettings->TempFiles.SaveToRegistry(TransSettings->ModeKey());
    // Answers of No are queued in advance for questions about the tabs already open. How many of
    // them are used is not checked.
    answer({AskResultNo, AskResultNo, AskResultNo, AskResultNo});
    main.RestoreTabs();
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(main.TabFrame(0)->pair(), otherPair());
}

TEST_F(TabsTest, ATabOfTheDefaultPairIsAddedOnlyWithTheRecordsFlag) {
    TfrmMain& main = shown();
    for (const bool flag : {true, false}) {
        SCOPED_TRACE(flag);
        TPlikTymczasowyItem item;
        // The item names no file, yet it still gives a tab with its pair.
        item.Direction = quint8(otherPair());
        TransSettings->TempFiles.Items = {item};
        TransSettings->TempFiles.SaveToRegistry(TransSettings->ModeKey());
        // The flag is captured by value because the function stays in the fake after this pass of
        // the loop has ended.
        FakeSystem(main).UsesDefaultPair = [flag] { return flag; };
        main.RestoreTabs();
        // The second pass starts with the two tabs of the first and must end with one, which also
        // shows that RestoreTabs replaces the open tabs and does not add to them.
        ASSERT_EQ(frameCount(main), flag ? 2 : 1);
        EXPECT_EQ(main.TabFrame(0)->pair(), otherPair());
        if (flag) {
            EXPECT_EQ(main.TabFrame(1)->pair(), TransSettings->TranslationPairTrans);
        }
    }
}

TEST_F(TabsTest, TheListIsWrittenWholeAndOlderEntriesBeyondItGo) {
    TfrmMain& main = shown();
    TransSettings->TempFiles.Items.resize(3);
    TransSettings->TempFiles.SaveToRegistry(TransSettings->ModeKey());
    // Makes sure three entries really were written; otherwise the missing keys at the end would
    // prove nothing.
    ASSERT_TRUE(registryKeyExists(u"TempFile2"_s));
    setSource(u"One tab to keep."_s);
    EXPECT_TRUE(main.close());
    EXPECT_EQ(registryInteger(QString(), u"TempFilesCount"_s), 1);
    EXPECT_TRUE(registryKeyExists(u"TempFile0"_s));
    EXPECT_FALSE(registryKeyExists(u"TempFile1"_s));
    EXPECT_FALSE(registryKeyExists(u"TempFile2"_s));
}

TEST_F(TabsTest, ATabThatCannotBeStoredIsReportedAndOfferedForSavingEvenWithoutQuestions) {
    TfrmMain& main = shown();
    setSource(u"Text that must not be lost."_s);
    // The folder is changed only after shown(), which would set it back to the valid one.
    TransSettings->DataFolder = data.filePath(u"missing/folder/"_s);
    answer({AskResultYes, AskResultCancel});
    EXPECT_FALSE(main.close());
    // AskIfSaveChanges is still off here, so both questions come from the failed store and not
    // from the usual question about changes.
    ASSERT_EQ(questions().size(), 2);
    EXPECT_EQ(questions()[0].text, TransSettings->Texts.Text(TGuiText::SaveFailed));
    EXPECT_EQ(questions()[1].kind, AskKindYesNoCancel);
    // The cancelled close kept the tab with its text, and lists nothing.
    ASSERT_EQ(frameCount(main), 1);
    EXPECT_EQ(main.currentFrame()->SourceView().text(), u"Text that must not be lost."_s);
}

// ---- closing and switching ----

TEST_F(TabsTest, CloseAllStopsAtACancelAndLeavesTheRemainingTabs) {
    TfrmMain& main = shown();
    // SetUp turned the questions off; they are needed here, since a Cancel can only be given to a
    // question.
    TransSettings->AskIfSaveChanges = true;
    setSource(u"First."_s);
    main.NewTab();
    setSource(u"Second."_s);
    main.NewTab();
    setSource(u"Third."_s);
    answer({AskResultNo, AskResultCancel});
    // From the current tab on: the third is closed, the second's question is cancelled.
    main.actZamknijWszystkieZakladkiExecute();
    EXPECT_EQ(questions().size(), 2);
    ASSERT_EQ(frameCount(main), 2);
    EXPECT_EQ(main.TabFrame(0)->SourceView().text(), u"First."_s);
    EXPECT_EQ(main.TabFrame(1)->SourceView().text(), u"Second."_s);
    // Closing the last tab leaves an empty one.
    answer({AskResultNo, AskResultNo});
    // The two tabs left, First and Second, each take one No. The window is never without a tab, so
    // the count ends at one and not at zero.
    main.actZamknijWszystkieZakladkiExecute();
    ASSERT_EQ(frameCount(main), 1);
    EXPECT_TRUE(main.currentFrame()->IsEmpty());
}

TEST_F(TabsTest, SwitchingTabsIsRefusedDuringARunButAllowedWhileADialogWaits) {
    TfrmMain& main = shown();
    main.NewTab();
    QTabBar* bar = part<QTabWidget>(main, "pgcTrans")->tabBar();
    ASSERT_EQ(part<QTabWidget>(main, "pgcTrans")->currentIndex(), 1);
    // From here the test tries each way to another tab in turn: left and right click, Ctrl+Tab
    // from the editor and an arrow key on the bar. The index has to stay 1 after all of them.
    main.SetTranslating(true);
    const QPoint first = bar->tabRect(0).center();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, first);
    QTest::mouseClick(bar, Qt::RightButton, Qt::NoModifier, first);
    EXPECT_EQ(part<QTabWidget>(main, "pgcTrans")->currentIndex(), 1);
    QTest::keyClick(main.currentFrame()->sourceEditor(), Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyClick(bar, Qt::Key_Left);
    EXPECT_EQ(part<QTabWidget>(main, "pgcTrans")->currentIndex(), 1);
    // The run is still on, but with the user being waited for the same left click now goes
    // through, and currentFrame() follows the tab.
    main.SetWaitingForUser(true);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, first);
    EXPECT_EQ(part<QTabWidget>(main, "pgcTrans")->currentIndex(), 0);
    EXPECT_EQ(main.currentFrame(), main.TabFrame(0));
    main.SetTranslating(false);
    main.SetWaitingForUser(false);
    // Idle, a right press makes the tab under the mouse the current one (its menu acts on it).
    QTest::mousePress(bar, Qt::RightButton, Qt::NoModifier, bar->tabRect(1).center());
    EXPECT_EQ(main.currentFrame(), main.TabFrame(1));
}

// ---- pairs ----

TEST_F(TabsTest, EachTabKeepsItsOwnPair) {
    TfrmMain& main = shown();
    const quint8 settingsPair = TransSettings->TranslationPairTrans;
    // Choosing the pair the tab already has is no change: the call returns false and asks nothing.
    EXPECT_FALSE(main.ChangeTabPair(main.currentFrame()->pair()));
    EXPECT_TRUE(questions().isEmpty());
    ASSERT_TRUE(main.ChangeTabPair(otherPair()));
    EXPECT_EQ(main.currentFrame()->pair(), otherPair());
    // A pair chosen in a tab belongs to that tab and does not reach the pair kept in the settings.
    EXPECT_EQ(TransSettings->TranslationPairTrans, settingsPair);
    TfraTranslationWindow* second = main.NewTab();
    // As a change to a tab's own pair returns false, success here also shows that the new tab did
    // not start with the pair of the settings.
    ASSERT_TRUE(main.ChangeTabPair(settingsPair));
    EXPECT_EQ(second->pair(), settingsPair);
    part<QTabWidget>(main, "pgcTrans")->setCurrentIndex(0);
    EXPECT_EQ(part<QComboBox>(main, "cmbLanguagePair")->currentData().toInt(), otherPair());
    part<QTabWidget>(main, "pgcTrans")->setCurrentIndex(1);
    EXPECT_EQ(part<QComboBox>(main, "cmbLanguagePair")->currentData().toInt(), int(settingsPair));
}

TEST_F(TabsTest, TheBoxAndTheMenuShowTheTabsPairAfterEveryChange) {
    TfrmMain& main = shown();
    const quint8 settingsPair = TransSettings->TranslationPairTrans;
    // With equal pairs the checks below could not tell the tab's pair from that of the settings.
    ASSERT_NE(settingsPair, otherPair());
    ASSERT_TRUE(main.ChangeTabPair(otherPair()));
    // Compares both places where the window shows the pair. If no menu item is checked, checked
    // stays -1 and the comparison fails.
    const auto shows = [&main](int pair) {
        EXPECT_EQ(part<QComboBox>(main, "cmbLanguagePair")->currentData().toInt(), pair);
        int checked = -1;
        for (QAction* item : part<QMenu>(main, "mniKierunekTlumaczenia")->actions())
            if (item->isChecked()) checked = item->data().toInt();
        EXPECT_EQ(checked, pair);
    };
    // The interface language, there and back.
    TransSettings->SetGuiLanguage(LanguageGerman);
    shows(otherPair());
    TransSettings->SetGuiLanguage(LanguageEnglish);
    shows(otherPair());
    // The options applied again.
    main.ApplySettings();
    shows(otherPair());
    // A tab switch while the run waits for the user.
    TfraTranslationWindow* second = main.NewTab();
    shows(second->pair());
    main.SetTranslating(true);
    main.SetWaitingForUser(true);
    part<QTabWidget>(main, "pgcTrans")->setCurrentIndex(0);
    shows(otherPair());
    part<QTabWidget>(main, "pgcTrans")->setCurrentIndex(1);
    shows(second->pair());
    main.SetWaitingForUser(false);
    main.SetTranslating(false);
    // A workplace of the other pair opened into the tab.
    const QString path = dataFile(u"other.ort"_s);
    TfraTranslationWindow* first = main.TabFrame(0);
    ASSERT_TRUE(first->SaveWorkplaceNamed(path));
    ASSERT_TRUE(second->OpenWorkplaceNamed(path));
    // The workplace was opened directly on the frame, so the window is asked to take over the
    // tab's new pair before the box and the menu are checked.
    main.UpdateCurrentTab();
    EXPECT_EQ(second->pair(), otherPair());
    shows(otherPair());
    EXPECT_EQ(TransSettings->TranslationPairTrans, settingsPair);
}

TEST_F(TabsTest, APairChangeRefusedDuringARunPutsTheComboBack) {
    TfrmMain& main = shown();
    const int own = main.currentFrame()->pair();
    // Both the window and its frame are put in the state of a run, and both are set back at the
    // end.
    main.SetTranslating(true);
    main.currentFrame()->SetTranslating(true);
    const int other = part<QComboBox>(main, "cmbLanguagePair")->findData(otherPair());
    ASSERT_GE(other, 0);
    part<QComboBox>(main, "cmbLanguagePair")->setCurrentIndex(other);
    // QComboBox sends activated only when the user picks an entry, not for setCurrentIndex, so the
    // signal is sent by hand to stand for a pick.
    emit part<QComboBox>(main, "cmbLanguagePair")->activated(other);
    EXPECT_EQ(main.currentFrame()->pair(), own);
    EXPECT_EQ(part<QComboBox>(main, "cmbLanguagePair")->currentData().toInt(), own);
    main.currentFrame()->SetTranslating(false);
    main.SetTranslating(false);
}

// ---- layouts, ratios and view values ----

TEST(TabPanes, TheFirstPaneFollowsTheRatioKeepingTheMinimums) {
    struct Case {
        int total, ratio, minimum, first;
    };
    // At ratio 100 the first pane would get all 400 but stops at 400 - 30 = 370, leaving the
    // second its minimum. With a total of 50 there is no room for two minimums of 30: the half,
    // 25, is raised to 30 and the second pane gets the remaining 20. A total of 0 gives 0, without
    // any minimum.
    for (const Case c :
         {Case{400, 0, 30, 30}, Case{400, 50, 30, 200}, Case{400, 100, 30, 370}, Case{400, 0, 50, 50},
          Case{400, 100, 50, 350}, Case{50, 50, 30, 30}, Case{0, 50, 30, 0}}) {
        SCOPED_TRACE(::testing::Message() << c.total << " " << c.ratio << " " << c.minimum);
        EXPECT_EQ(FirstPaneSize(c.total, c.ratio, c.minimum), c.first);
    }
}

TEST_F(TabsTest, LayoutsAndThePanelKeepTheirMinimumsOnScreen) {
    TfrmMain& main = shown();
    TfraTranslationWindow& frame = *main.currentFrame();
    for (const bool horizontal : {true, false})
        for (const int ratio : {0, 50, 100}) {
            SCOPED_TRACE(::testing::Message() << horizontal << " " << ratio);
            // Each layout has a ratio of its own, the main ratio for panes one above the other and
            // the width ratio for panes side by side. Both are set so that either layout meets the
            // tested value.
            frame.SetMainRatio(ratio);
            frame.SetWidthRatio(ratio);
            frame.SetLayout(horizontal);
            const QList<int> sizes = part<QSplitter>(frame, "splTrans")->sizes();
            EXPECT_GE(sizes.value(0), 30);
            EXPECT_GE(sizes.value(1), 30);
            if (ratio == 50) {
                // An odd size cannot be halved exactly, so a difference of up to two pixels is
                // accepted.
                EXPECT_LE(std::abs(sizes.value(0) - sizes.value(1)), 2);
            }
        }
    for (const int place : {1, 2}) {
        // Ratio 0 asks for no width at all, so the panel's width comes from its minimum of 50.
        frame.SetDictionaryRatio(0);
        frame.SetDictionaryPanel(place);
        EXPECT_TRUE(part<QWidget>(frame, "pnlDictionary")->isVisible());
        EXPECT_GE(part<QWidget>(frame, "pnlDictionary")->width(), 50);
        EXPECT_EQ(part<QSplitter>(frame, "splDictionary")->indexOf(part<QWidget>(frame, "pnlDictionary")),
                  place == 1 ? 0 : 1);
    }
    // Only places 1 and 2 show the panel; 3 hides it and is kept as 0.
    frame.SetDictionaryPanel(3);
    EXPECT_FALSE(part<QWidget>(frame, "pnlDictionary")->isVisible());
    EXPECT_EQ(frame.dictionaryInWindow(), 0);
    // The layout command flips the current tab and names the other layout.
    const bool horizontal = frame.horizontalView();
    part<QAction>(main, "actUklad")->trigger();
    EXPECT_EQ(frame.horizontalView(), !horizontal);
    const QString named = part<QAction>(main, "actUklad")->text();
    part<QAction>(main, "actUklad")->trigger();
    EXPECT_EQ(frame.horizontalView(), horizontal);
    EXPECT_NE(part<QAction>(main, "actUklad")->text(), named);
}

TEST_F(TabsTest, ARestoredTabMatchesSentencesWhenBothAreOnANewOneWords) {
    TfrmMain& main = shown();
    TPlikTymczasowyItem item;
    item.MatchSentences = true;
    item.MatchWords = true;
    // Matching sentences and matching words exclude each other. When both are on, a stored tab
    // ends up with sentences, while the defaults applied further down end up with words.
    main.currentFrame()->LoadViewSettings(item);
    EXPECT_TRUE(main.currentFrame()->matchSentences());
    EXPECT_FALSE(main.currentFrame()->matchWords());
    TransSettings->WindowDefaults.DefMatchSentences = true;
    TransSettings->WindowDefaults.DefMatchWords = true;
    main.currentFrame()->ApplyViewDefaults();
    EXPECT_TRUE(main.currentFrame()->matchWords());
    EXPECT_FALSE(main.currentFrame()->matchSentences());
    // The view stored and read back.
    main.currentFrame()->SetLayout(false);
    main.currentFrame()->SetDictionaryPanel(2);
    // A drag: side by side the source's width, one above the other the target's height.
    QSplitter* panes = part<QSplitter>(*main.currentFrame(), "splTrans");
    const int total = panes->sizes().value(0) + panes->sizes().value(1);
    panes->setSizes({total / 4, total - total / 4});
    // setSizes() does not send splitterMoved, so the signal is sent by hand, as a drag would do
    // it. A quarter of the total for the source gives a width ratio of 25, and the main ratio,
    // which belongs to the other layout, stays at 50.
    emit panes->splitterMoved(total / 4, 1);
    TPlikTymczasowyItem stored;
    main.currentFrame()->StoreViewSettings(stored);
    EXPECT_NEAR(stored.WindowWidthRatio, 25, 1);
    EXPECT_EQ(stored.MainRatio, 50);
    EXPECT_FALSE(stored.HorizontalView);
    EXPECT_EQ(stored.DictionaryInWindow, 2);
    EXPECT_TRUE(stored.MatchWords);
    main.currentFrame()->SetLayout(true);
    const int height = panes->sizes().value(0) + panes->sizes().value(1);
    // Here the ratio counts the lower pane: with a height of 500 the source gets 400 and the
    // target 100, which is stored as 20 and not 80.
    panes->setSizes({height - height / 5, height / 5});
    emit panes->splitterMoved(height - height / 5, 1);
    main.currentFrame()->StoreViewSettings(stored);
    EXPECT_NEAR(stored.MainRatio, 20, 1);
}

TEST_F(TabsTest, StoredBoundsApplyOnlyFromAPositiveLeftAndAreStoredOnlyInTheNormalState) {
    TfrmMain& main = shown();
    const QRect before = main.geometry();
    TransSettings->Left = 0;
    main.ApplySettings();
    EXPECT_EQ(main.geometry(), before);
    TransSettings->RememberWindowPosition = true;
    // A marker that is only put in the settings and not applied to the window. If it is still
    // there after StoreSettings, the bounds of the maximized window were not stored.
    TransSettings->Left = 12345;
    main.showMaximized();
    QTest::qWait(20);
    // Not every platform really maximizes a window, so this part is checked only where it
    // happened.
    if (main.isMaximized()) {
        main.StoreSettings();
        EXPECT_EQ(TransSettings->Left, 12345);
    }
    main.showNormal();
    QTest::qWait(20);
    main.StoreSettings();
    EXPECT_EQ(TransSettings->Left, main.geometry().left());
}

// ---- workplaces and auto-save ----

TEST_F(TabsTest, AWorkplaceRoundTripsAndAnotherProductsIsRefused) {
    TfrmMain& main = shown();
    ASSERT_TRUE(main.ChangeTabPair(otherPair()));
    setSource(u"Das Haus ist klein."_s);
    main.currentFrame()->TargetView().setText(u"The house is small."_s);
    const QString path = dataFile(u"work.ort"_s);
    ASSERT_TRUE(main.currentFrame()->SaveWorkplaceNamed(path));
    TfraTranslationWindow* frame = main.NewTab();
    ASSERT_TRUE(frame->OpenWorkplaceNamed(path));
    EXPECT_EQ(frame->pair(), otherPair());
    EXPECT_EQ(frame->SourceView().text(), u"Das Haus ist klein."_s);
    EXPECT_EQ(frame->TargetView().text(), u"The house is small."_s);
    // The name offered for the text is made from the workplace's name, work.ort giving work.rtf.
    // No such file was written, so FileKnown is false, and a freshly opened text does not count as
    // modified.
    EXPECT_EQ(frame->editorData(0).FileName, u"work.rtf"_s);
    EXPECT_FALSE(frame->editorData(0).FileKnown);
    EXPECT_FALSE(frame->editorData(0).Modified);

    const QString other = workplaceOfProduct(*frame, u"other.ort"_s, CurrentProductId() + 1);
    TfraTranslationWindow* empty = main.NewTab();
    answer({AskResultYes});
    // Even with Yes as the answer the file is refused after a single question, and the tab stays
    // empty.
    EXPECT_FALSE(empty->OpenWorkplaceNamed(other));
    ASSERT_EQ(questions().size(), 1);
    EXPECT_EQ(questions()[0].text, TransSettings->Texts.Text(TGuiText::OtherVersionFile));
    EXPECT_TRUE(empty->IsEmpty());
}

TEST_F(TabsTest, AutoSaveWritesTheSafetyFilesAndKeepsTheTextsChanged) {
    TfrmMain& main = shown();
    TfraTranslationWindow& frame = *main.currentFrame();
    setSource(u"Source text."_s);
    frame.TargetView().setText(u"Zieltext."_s);
    // Both editors are marked as changed by hand, so the later checks can show that auto-save
    // leaves the marks alone.
    TranslationWindowTestAccess::editor(frame, 0).Modified = true;
    TranslationWindowTestAccess::editor(frame, 1).Modified = true;
    // Gives the path of the safety file for the source (top) or the target. The name depends on
    // the frame's languages and tab number, so it is worked out anew at each call.
    const auto safety = [&](bool top) {
        return dataFile(TTranslatorThread::SafetyFileName(frame.sourceLanguage(), frame.targetLanguage(), top,
                                                          frame.tabNumber()));
    };
    // The translation alone is saved first; after a full save the source's safety file would exist
    // and its absence could not be checked.
    TransSettings->AutosaveOnlyTranslation = true;
    main.AutoSaveTabs();
    EXPECT_FALSE(QFileInfo::exists(safety(true)));
    EXPECT_TRUE(QFileInfo::exists(safety(false)));
    // A safety file does not replace saving by the user, so the text still counts as changed.
    EXPECT_TRUE(frame.editorData(1).Modified);
    TransSettings->AutosaveOnlyTranslation = false;
    main.AutoSaveTabs();
    EXPECT_TRUE(QFileInfo::exists(safety(true)));
    EXPECT_TRUE(frame.editorData(0).Modified);
}

TEST_F(TabsTest, TheAutoSaveTimerRunsOnlyInTheTranslatorWithAutosaveOn) {
    TfrmMain& main = shown();
    struct Case {
        int mode;
        bool autosave;
        bool running;
    };
    for (const Case c :
         {Case{ProgramModeTranslator, true, true}, Case{ProgramModeTranslator, false, false},
          Case{ProgramModePlugin, true, false}, Case{ProgramModeFileTranslator, true, false}}) {
        SCOPED_TRACE(::testing::Message() << c.mode << " " << c.autosave);
        SetProgramMode(c.mode);
        TransSettings->Autosave = c.autosave;
        TransSettings->AutosaveTimeMin = 3;
        // The mode and the settings are set before this call, which decides from them whether the
        // timer runs.
        main.ApplyAutosaveTimer();
        EXPECT_EQ(part<QTimer>(main, "tmrAutozapis")->isActive(), c.running);
        // The interval is set even when the timer stays off: 3 minutes are 3 * 60000 = 180000
        // milliseconds.
        EXPECT_EQ(part<QTimer>(main, "tmrAutozapis")->interval(), 3 * 60000);
    }
}

} // namespace
} // namespace wf::testing
