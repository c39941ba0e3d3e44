/*
 * Drives the batch translator's main window through its actions, menus, drops and dialogs, and
 * compares the visible rows with the list behind them. Most tests call make(), add files from the
 * fixture's private folder, trigger a command and read the widgets back by object name. The window
 * and the test share one list, while settings and the scripted translation come from the fixture.
 * Tests of a running batch hold the script first, so that the batch cannot finish before the
 * window has been checked.
 */
#include "file_translator_fixture.h"

#include "file-translator/ui/file_translator_help.h"
#include "file-translator/ui/file_translator_program.h"
#include "file-translator/ui/file_translator_window.h"
#include "foundation/language/language_table.h"
#include "foundation/product/app_functions.h"
#include "foundation/product/gui_texts.h"
#include "foundation/product/program_modes.h"
#include "foundation/settings/trans_settings.h"
#include "help/help_topics.h"
#include "tests/form_parts.h"
#include "help/help_viewer.h"
#include "tests/qt_event_loop.h"
#include "translator/main/program_forms.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace wf::testing {
namespace {

class WindowTest : public FileTranslatorTest {
protected:
    void SetUp() override {
        FileTranslatorTest::SetUp();
        script->Renderings = {{u"house"_s, u"Haus"_s}};
    }
    // The window goes before the base class frees the settings it works with. The script is opened
    // first, because a test that failed early may have left a batch held.
    void TearDown() override {
        script->Open();
        window.reset();
        FileTranslatorTest::TearDown();
    }
    // The window exists before LoadAll, because it takes part in loading: the test of saving and
    // loading sees LoadAll refill both the list and the rows.
    TfrmMainFileTrans& make() {
        window = std::make_unique<TfrmMainFileTrans>(list);
        TransSettings->LoadAll(false);
        window->show();
        (void)QTest::qWaitForWindowExposed(window.get());
        return *window;
    }
    // Clears the old selection first, so exactly the given rows end up selected. Each row must
    // exist, since topLevelItem gives null past the end.
    void select(const QList<int>& rows) {
        FormPart<QTreeWidget>(window, "lsvMain")->clearSelection();
        for (const int row : rows)
            FormPart<QTreeWidget>(window, "lsvMain")->topLevelItem(row)->setSelected(true);
    }
    int pairIndex(int pair) const { return TransSettings->Pairs.IndexOfPair(pair); }

    // Declared before the window, which works on this very object, so that it is destroyed after
    // it.
    TListaPlikow list;
    std::unique_ptr<TfrmMainFileTrans> window;
};

TEST_F(WindowTest, RowsShowTheEntriesAndTheCommandsFollowTheSelection) {
    TfrmMainFileTrans& w = make();
    EXPECT_EQ(FormPart<QTreeWidget>(&w, "lsvMain")->headerItem()->text(0), u"Input file"_s);
    EXPECT_FALSE(FormPart<QAction>(&w, "actTlumaczWszystkie")->isEnabled());
    w.AddFiles({write(u"a.txt"_s, "The house."), write(u"b.txt"_s, "The house.")});
    ASSERT_EQ(FormPart<QTreeWidget>(&w, "lsvMain")->topLevelItemCount(), 2);
    EXPECT_TRUE(FormPart<QTreeWidget>(&w, "lsvMain")->topLevelItem(0)->text(0).startsWith(u"a.txt ("_s));
    EXPECT_TRUE(
        FormPart<QTreeWidget>(&w, "lsvMain")->topLevelItem(0)->text(1).startsWith(u"a_trans.txt ("_s));
    EXPECT_EQ(FormPart<QTreeWidget>(&w, "lsvMain")->topLevelItem(0)->text(3), u"Not translated"_s);
    EXPECT_TRUE(FormPart<QAction>(&w, "actTlumaczWszystkie")->isEnabled());
    // Files are listed but no row is selected yet, so only the command for all files is enabled.
    EXPECT_FALSE(FormPart<QAction>(&w, "actTlumaczBiezacy")->isEnabled());
    select({1});
    EXPECT_TRUE(FormPart<QAction>(&w, "actTlumaczBiezacy")->isEnabled());
    EXPECT_TRUE(FormPart<QMenu>(&w, "mniKierunekTlumaczenia")->isEnabled());
}

TEST_F(WindowTest, DirectionMenuChangesTheSelectedRowsAndLaterFiles) {
    TfrmMainFileTrans& w = make();
    w.AddFiles({write(u"a.txt"_s, "a"), write(u"b.txt"_s, "b")});
    select({1});
    const int index = pairIndex(germanEnglish());
    // The menu is addressed by the pair's position in the settings and not by its code, so the
    // pair has to be found there first.
    ASSERT_GE(index, 0);
    w.PairMenuClick(index);
    EXPECT_EQ(list.GetItem(1)->Pair, germanEnglish());
    EXPECT_NE(list.GetItem(0)->Pair, germanEnglish());
    EXPECT_EQ(FormPart<QTreeWidget>(&w, "lsvMain")->topLevelItem(1)->text(2),
              GetPairDisplayName(germanEnglish()));
    // The direction chosen for row 1 also becomes that of files added later, while row 0 keeps its
    // own.
    w.AddFiles({write(u"c.txt"_s, "c")});
    EXPECT_EQ(list.GetItem(2)->Pair, germanEnglish());
}

TEST_F(WindowTest, StoredLeftOfZeroIsIgnored) {
    TransSettings->Left = 0;
    TransSettings->Top = 5;
    TransSettings->Width = 300;
    TransSettings->Height = 200;
    window = std::make_unique<TfrmMainFileTrans>(list);
    const QRect designed = window->geometry();
    // Top, Width and Height hold usable values here, yet a Left of 0 makes the call leave the
    // whole geometry alone. With 40 further down, all four values apply.
    window->ApplySettings();
    EXPECT_EQ(window->geometry(), designed);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The designed place follows the primary screen: at a width of 1000 the window starts at 200
    // and is 600 wide.
    EXPECT_EQ(designed.left(), qRound(0.2 * screen.width()));
    EXPECT_EQ(designed.width(), qRound(0.6 * screen.width()));
    TransSettings->Left = 40;
    window->ApplySettings();
    EXPECT_EQ(window->geometry(), QRect(40, 5, 300, 200));
}

TEST_F(WindowTest, DropsTakeLocalFilesInDropOrderEvenDuringABatch) {
    TfrmMainFileTrans& w = make();
    w.AddFiles({write(u"first.txt"_s, "The house.")});
    // Keeps the batch busy until Open, so the checks of the disabled and renamed actions and the
    // drop all fall within it.
    script->Hold();
    w.TranslateFiles(TranslateKindAll);
    ASSERT_TRUE(w.Controller().Busy());
    EXPECT_FALSE(FormPart<QAction>(&w, "actOtworz")->isEnabled());
    EXPECT_EQ(FormPart<QAction>(&w, "actTlumaczBiezacy")->text(), u"Stop translation"_s);

    // z comes before y, so a sorted list would fail the test. The web address between them is not
    // a local file and adds no entry, which makes three with first.txt.
    w.DropFiles({QUrl::fromLocalFile(write(u"z.txt"_s, "z")), QUrl(u"https://example.org/a.txt"_s),
                 QUrl::fromLocalFile(write(u"y.txt"_s, "y"))});
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(QFileInfo(list.GetItem(1)->Source).fileName(), u"z.txt"_s);
    EXPECT_EQ(QFileInfo(list.GetItem(2)->Source).fileName(), u"y.txt"_s);

    script->Open();
    ASSERT_TRUE(waitIdle(w.Controller()));
    // The dropped files were not part of the batch.
    EXPECT_FALSE(QFileInfo::exists(path(u"z_trans.txt"_s)));
    EXPECT_EQ(FormPart<QProgressBar>(&w, "prbPostep")->value(),
              FormPart<QProgressBar>(&w, "prbPostep")->maximum());
    EXPECT_EQ(FormPart<QStatusBar>(&w, "stbMain")->currentMessage(), u"Translation process has finished"_s);
}

TEST_F(WindowTest, CloseDuringABatchWaitsForItsEndThenSavesTheList) {
    TfrmMainFileTrans& w = make();
    w.AddFiles({write(u"a.txt"_s, "The house."), write(u"b.txt"_s, "The house.")});
    // Switches off the removal of translated entries; otherwise an entry finished before the close
    // could leave the list and the stored count would not be 2.
    FormPart<QAction>(&w, "actUsuwajPrzetlumaczone")->trigger();
    ASSERT_FALSE(w.Controller().RemoveTranslated());
    script->Hold();
    select({0, 1});
    w.TranslateFiles(TranslateKindSelected);
    // Waits until a translation has reached the script, so that the close meets work under way and
    // not a batch that is just starting.
    ASSERT_TRUE(pumpUntil([&] { return script->Arrived() >= 1; }));
    // Prepares the Yes for the question that closing during a batch raises.
    answer({AskResultYes});
    // The first close is refused and only noted as pending; the window hides itself once the batch
    // is over.
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.ClosePending());
    EXPECT_TRUE(w.isVisible());
    // The test does not open the script here, so the batch has to end because of the close and not
    // by finishing its files.
    ASSERT_TRUE(pumpUntil([&] { return !w.isVisible(); }));
    EXPECT_FALSE(w.Controller().Busy());
    // The list went to the store with the window's close.
    TListaPlikow stored;
    stored.LoadFromRegistry(AppFunctions().GetModeKey(ProgramModeFileTranslator));
    EXPECT_EQ(stored.Count(), 2);
}

// The viewer is closed after each test, also after a failed assertion.
struct HelpViewerCloser {
    ~HelpViewerCloser() { CloseHelpViewer(); }
};

// Gives an empty string when no viewer exists, so the comparisons fail with a readable message and
// not on a null pointer.
QString helpPageShown() {
    const THelpViewer* viewer = ExistingHelpViewer();
    return viewer ? viewer->CurrentPage().toString() : QString();
}

TEST_F(WindowTest, HelpOnAListWithoutAContextOpensTheWindowsPage) {
    HelpViewerCloser closer;
    TfrmMainFileTrans& w = make();
    w.activateWindow();
    FormPart<QTreeWidget>(&w, "lsvMain")->setFocus();
    // Qt reports a focus widget only for the active window, so the focus checks and the F1 key
    // depend on this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ASSERT_EQ(QApplication::focusWidget(), FormPart<QTreeWidget>(&w, "lsvMain"));
    EXPECT_EQ(HelpContextFromFocus(&w), FileTranslatorHelpContext);
    EXPECT_TRUE(FormPart<QAction>(&w, "actPomocTematy")->shortcuts().contains(QKeySequence(Qt::Key_F1)));
    QTest::keyClick(FormPart<QTreeWidget>(&w, "lsvMain"), Qt::Key_F1);
    EXPECT_TRUE(helpPageShown().endsWith(u"/help/trans_en/file_translator.html#top"_s))
        << helpPageShown().toStdString();
    // The same topic now has to come from the German help folder, without a new window.
    TransSettings->SetGuiLanguage(LanguageGerman);
    EXPECT_EQ(OpenFileTranslatorHelp(&w), 4800);
    EXPECT_TRUE(helpPageShown().endsWith(u"/help/trans_de/file_translator.html#top"_s))
        << helpPageShown().toStdString();
    // A control naming a context of its own gives that.
    SetHelpContext(FormPart<QTreeWidget>(&w, "lsvMain"), 2700);
    EXPECT_EQ(HelpContextFromFocus(&w), 2700);
}

TEST_F(WindowTest, InterfaceInGerman) {
    TfrmMainFileTrans& w = make();
    // The window is already open, so its texts must change in place.
    TransSettings->SetGuiLanguage(LanguageGerman);
    EXPECT_EQ(FormPart<QTreeWidget>(&w, "lsvMain")->headerItem()->text(0), u"Eingabedatei"_s);
    EXPECT_EQ(FormPart<QAction>(&w, "actTlumaczWszystkie")->text(), u"A&lle übersetzen"_s);
}

TEST_F(WindowTest, StartUpMakesTheFormsInOrderWithTheWindowFirst) {
    TFileTranslatorOptions options;
    options.InstallEngine = false;
    {
        // The inner block destroys the program at its end, so that the check after it can see the
        // global window pointer back at null.
        auto program = std::make_unique<TFileTranslatorProgram>(options);
        FreeTransSettings(); // the program makes its own
        ASSERT_TRUE(program->Start());
        ASSERT_NE(frmMainFileTrans, nullptr);
        EXPECT_EQ(program->FormOrder(),
                  (QStringList{u"TfrmOptionsTrans"_s, u"TfrmAskDialog"_s, u"TfrmInfo"_s, u"TfrmFun"_s,
                               u"TfrmIntro"_s, u"TfrmProfileAdd"_s, u"TfrmHTMLEncodingDialog"_s,
                               u"TfrmUnitConversionList"_s}));
        EXPECT_EQ(ProgramMode(), ProgramModeFileTranslator);
        EXPECT_FALSE(frmMainFileTrans->windowTitle().isEmpty());
    }
    EXPECT_EQ(frmMainFileTrans, nullptr);
    // The program worked with settings of its own. These are made anew because the fixture's
    // TearDown frees the settings object once more.
    CreateTransSettings();
    TransSettings->SetDefaults(ProgramModeFileTranslator, {});
}

} // namespace
} // namespace wf::testing

namespace wf::testing {
namespace {

TEST_F(WindowTest, RenameAsksForEachSelectedRowAndACancelDoesNotStopTheNext) {
    TfrmMainFileTrans& w = make();
    w.AddFiles({write(u"a.txt"_s, "a"), write(u"b.rtf"_s, "b"), write(u"c.txt"_s, "c")});
    select({0, 1});
    QStringList titles;
    QList<int> filterIndexes;
    struct Host : FileTranslatorHost {
        // Set by the test below, so that the host's answer can depend on how many times it has
        // been asked.
        std::function<QString(const QString&, int)> Save;
        std::optional<QString> ChooseSaveFile(const QString& title, const QString&,
                                              int filterIndex) override {
            return Save(title, filterIndex);
        }
    } host;
    host.Save = [&](const QString& title, int filterIndex) {
        titles << title;
        filterIndexes << filterIndex;
        // The title is appended before this test, so the first call sees a size of 1 and answers
        // with an empty name, which counts as a cancel. The second call gets the new name.
        return titles.size() == 1 ? QString() : path(u"renamed.rtf"_s);
    };
    w.SetHost(&host);
    FormPart<QAction>(&w, "actZmienNazwe")->trigger();
    ASSERT_EQ(titles.size(), 2);
    EXPECT_EQ(titles[0], u"Save the translation result of 'a.txt' as"_s);
    // The cancelled row keeps the target proposed when the file was added.
    EXPECT_EQ(list.GetItem(0)->Target, path(u"a_trans.txt"_s));
    EXPECT_EQ(list.GetItem(1)->Target, path(u"renamed.rtf"_s));
    EXPECT_TRUE(
        FormPart<QTreeWidget>(&w, "lsvMain")->topLevelItem(1)->text(1).startsWith(u"renamed.rtf ("_s));
    // The filter of the proposed name's format.
    EXPECT_NE(filterIndexes[0], filterIndexes[1]);
    // The proposed names end in .txt and .rtf, so their filters differ, and the index starts at 1,
    // not at 0.
    EXPECT_GE(filterIndexes[0], 1);
}

TEST_F(WindowTest, OptionsOpenThePreferencesPageAndTheChosenLanguageApplies) {
    TfrmMainFileTrans& w = make();
    struct Host : FileTranslatorHost {
        int Page = 0;
        // Records the page asked for and returns a language, which the window then takes over for
        // its own texts.
        int ShowOptions(int page) override {
            Page = page;
            return LanguageGerman;
        }
    } host;
    w.SetHost(&host);
    int& page = host.Page;
    FormPart<QAction>(&w, "actOpcjeTlumaczenia")->trigger();
    EXPECT_EQ(page, 4);
    EXPECT_EQ(FormPart<QMenu>(&w, "mniPlik")->title(), u"&Datei"_s);
}

TEST_F(WindowTest, InterfaceLanguageMenuOffersTheProductsLanguages) {
    TfrmMainFileTrans& w = make();
    ASSERT_TRUE(FormPart<QMenu>(&w, "mniJezykInterfejsu")->menuAction()->isVisible());
    const QList<QAction*> items = FormPart<QMenu>(&w, "mniJezykInterfejsu")->actions();
    ASSERT_EQ(items.size(), TransSettings->GuiLanguages.Count());
    // The menu items stand in the order of GuiLanguages, so one index serves for the item, its
    // text and the click.
    const int german = TransSettings->GuiLanguages.IndexOfLanguage(LanguageGerman);
    ASSERT_GE(german, 0);
    EXPECT_EQ(items[german]->text(), u"Deutsch"_s);
    w.InterfaceLanguageClick(german);
    EXPECT_EQ(TransSettings->GUILang, LanguageGerman);
    EXPECT_TRUE(items[german]->isChecked());
    EXPECT_EQ(FormPart<QTreeWidget>(&w, "lsvMain")->topLevelItemCount(), 0);
}

TEST_F(WindowTest, TheListAndTheWindowPlaceSurviveASaveAndALoad) {
    TfrmMainFileTrans& w = make();
    w.AddFiles({write(u"a.txt"_s, "a"), write(u"b.txt"_s, "b")});
    w.setGeometry(50, 60, 700, 300);
    TransSettings->SaveAll();
    // Empties the list and the rows, so whatever shows up after LoadAll must have come from the
    // store.
    list.Clear();
    w.RefreshList();
    TransSettings->LoadAll(false);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(FormPart<QTreeWidget>(&w, "lsvMain")->topLevelItemCount(), 2);
    // Compares with the place the window reports and not with 50, because the platform may have
    // moved the window.
    EXPECT_EQ(TransSettings->Left, w.geometry().left());
    EXPECT_EQ(TransSettings->Width, 700);
}

TEST_F(WindowTest, TheStatusCellShowsTheWholeReasonAsItsTooltip) {
    TfrmMainFileTrans& w = make();
    // The two files fail for different reasons: 4096 zero bytes count as binary content, while the
    // other file is deleted after it was added and cannot be opened.
    w.AddFiles({write(u"data.txt"_s, QByteArray(4096, '\0')), write(u"gone.txt"_s, "The house.")});
    QFile::remove(path(u"gone.txt"_s));
    EXPECT_EQ(FormPart<QTreeWidget>(&w, "lsvMain")->topLevelItem(0)->toolTip(3), u"Not translated"_s);
    w.TranslateFiles(TranslateKindAll);
    ASSERT_TRUE(waitIdle(w.Controller()));
    ASSERT_EQ(FormPart<QTreeWidget>(&w, "lsvMain")->topLevelItemCount(), 2);
    const QString binary = GetGuiText(LanguageEnglish, TGuiText::BinaryFile);
    ASSERT_TRUE(binary.contains(u"\r\n"_s));
    // The cell shows the part before the first line break, the tooltip the whole text: "A\r\nB"
    // would give "A" in the cell.
    EXPECT_EQ(FormPart<QTreeWidget>(&w, "lsvMain")->topLevelItem(0)->text(3),
              binary.section(u"\r\n"_s, 0, 0));
    EXPECT_EQ(FormPart<QTreeWidget>(&w, "lsvMain")->topLevelItem(0)->toolTip(3), binary);
    const QString unread = GetGuiText(LanguageEnglish, TGuiText::OpenFailed);
    // This reason has a single line, so cell and tooltip are equal.
    EXPECT_EQ(FormPart<QTreeWidget>(&w, "lsvMain")->topLevelItem(1)->text(3), unread);
    EXPECT_EQ(FormPart<QTreeWidget>(&w, "lsvMain")->topLevelItem(1)->toolTip(3), unread);
}

TEST_F(WindowTest, ANameTypedPastTheFileTypeIsAddedWhenItsKindTranslatesElseTheUserIsToldWhy) {
    TfrmMainFileTrans& w = make();
    w.Controller().SetEncodingChooser(nullptr);
    write(u"a.txt"_s, "The house.");
    write(u"page.html"_s, "<p>The house.</p>");
    write(u"report.pdf"_s, "%PDF-1.4");
    answer({AskResultYes});
    QString filter;
    bool stillOpen = false;
    bool listed = false;
    // The action below runs the file dialog in its own event loop and returns only when it closes.
    // The timer is therefore set beforehand and fires inside that loop.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        filter = dialog->selectedNameFilter();
        dialog->setDirectory(QFileInfo(path(u"a.txt"_s)).absolutePath());
        // The folder is listed (a.txt only: the file type hides the others) before a name is typed.
        auto* view = dialog->findChild<QListView*>(u"listView"_s);
        // The folder holds three files and the first file type lets only a.txt through, so one row
        // means the listing is complete.
        if (!view || !QTest::qWaitFor([&] { return view->model()->rowCount(view->rootIndex()) == 1; }))
            return;
        auto* edit = dialog->findChild<QLineEdit*>(u"fileNameEdit"_s);
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        if (edit && buttons) {
            // Names in quotes, parted by a space, are how Qt's dialog takes several files at once.
            edit->setText(u"\"page.html\" \"report.pdf\""_s);
            buttons->button(QDialogButtonBox::Open)->click();
        }
        // A dialog that refused the names is rejected here, so that the action can return; the
        // flag keeps the refusal for the check after it.
        stillOpen = dialog->isVisible();
        if (stillOpen) dialog->reject();
        listed = true;
    });
    FormPart<QAction>(&w, "actOtworz")->trigger();
    // The flag is set on the last line of the timer's function, so it proves that the dialog was
    // found and the names were handled before anything else is judged.
    ASSERT_TRUE(listed);
    // The first file type shows RTF and text files only.
    EXPECT_TRUE(filter.contains(u"*.txt"_s)) << filter.toStdString();
    EXPECT_FALSE(filter.contains(u"*.htm"_s)) << filter.toStdString();
    EXPECT_FALSE(stillOpen);
    // page.html is added although the file type hid it. report.pdf is not, and causes the one
    // question that names it.
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(QFileInfo(list.GetItem(0)->Source).fileName(), u"page.html"_s);
    ASSERT_EQ(questions().size(), 1);
    EXPECT_EQ(questions()[0].text,
              FormatGuiText(GetGuiText(LanguageEnglish, TGuiText::KindNotTranslated), {u"report.pdf"_s}));
    EXPECT_TRUE(TranslatableKind(u"notes.log"_s));
    // Unlike .log, a Word document is not a kind that translates, and the upper-case suffix makes
    // no difference.
    EXPECT_FALSE(TranslatableKind(u"letter.DOCX"_s));
}

} // namespace
} // namespace wf::testing
