// Commands of the dictionary window's menus: the word-list font, the user dictionary's rows in the word
// list, the menus' texts.

#include "tests/translator/dictionary-window/dictionary_window_fixture.h"

#include <QAction>
#include <QMenu>

namespace wf::testing {
namespace {

using namespace Qt::StringLiterals;

// Runs the word-list fixture with the window already on screen, at a known size and on the
// English-German pair. The tests can therefore trigger an action at once and read the outcome from
// the window, the word list or TransSettings.
class DictionaryCommandsTest : public DictionaryWindowListTest {
protected:
    // The base SetUp uses ASSERT, which returns only from the base function. The HasFailure check
    // stops here too, because window is still null when the environment turned out not to be
    // valid.
    void SetUp() override {
        DictionaryWindowListTest::SetUp();
        if (HasFailure()) return;
        // Replaces the 646 by 422 of the base fixture before the window is shown, so the number of
        // rows that fit is settled by the first layout.
        window->resize(500, 400);
        show();
        window->SelectLanguagePair(EnglishGerman);
        settle();
    }
};

TEST_F(DictionaryCommandsTest, ALargerWordListFontLowersTheRowsOnViewAndKeepsTheSelection) {
    // The row count depends on font and screen, so it is measured and not fixed. More than 4 rows
    // are needed so that before - 2 is a real row near the bottom: with 12 rows on view, row 10 is
    // selected, and it would drop out of sight once the larger font leaves room for fewer.
    const int before = window->WordListModel()->VisibleRows();
    ASSERT_GT(before, 4);
    window->SelectRow(before - 2);
    const QString selected = selectedRowText();
    int offeredSize = 0;
    // The fake dialog answers through the same reference it is given: it notes the offered size,
    // doubles it and returns true for accepted. An offered 9 points must then end up as 18 in
    // FontWordlist.
    desktop.Font = [&](QFont& font, bool effects) {
        EXPECT_FALSE(effects) << "the word-list font is chosen without effects";
        offeredSize = font.pointSize();
        font.setPointSize(font.pointSize() * 2);
        return true;
    };
    actCzcionkaListySlow()->trigger();
    settle();
    EXPECT_GT(offeredSize, 0);
    EXPECT_EQ(TransSettings->FontWordlist.Size, offeredSize * 2);
    EXPECT_LT(window->WordListModel()->VisibleRows(), before);
    EXPECT_EQ(selectedRowText(), selected) << "the selected entry stays on view";
    // Cancelling changes nothing.
    desktop.Font = [](QFont& font, bool) {
        // The font is changed although the answer is false, so the check below fails if the window
        // takes over the font without looking at the returned value.
        font.setPointSize(40);
        return false;
    };
    actCzcionkaListySlow()->trigger();
    EXPECT_EQ(TransSettings->FontWordlist.Size, offeredSize * 2);
}

TEST_F(DictionaryCommandsTest, TheUserDictionarysRowsAreToggled) {
    ASSERT_TRUE(actWyswietlajSlownikUzytkownika()->isVisible());
    ASSERT_TRUE(actWyswietlajSlownikUzytkownika()->isChecked());
    // contains compares whole rows, so the marked "house  [user dict.]" and the plain "house" are
    // two different entries. The first must go and come back with the toggle, while the second has
    // to remain when the user dictionary is off.
    EXPECT_TRUE(allRows().contains(u"house  [user dict.]"_s));
    actWyswietlajSlownikUzytkownika()->trigger();
    settle();
    EXPECT_FALSE(actWyswietlajSlownikUzytkownika()->isChecked());
    EXPECT_FALSE(allRows().contains(u"house  [user dict.]"_s));
    EXPECT_TRUE(allRows().contains(u"house"_s));
    actWyswietlajSlownikUzytkownika()->trigger();
    settle();
    EXPECT_TRUE(allRows().contains(u"house  [user dict.]"_s));
}

TEST_F(DictionaryCommandsTest, TheMenusCarryTheirTexts) {
    EXPECT_EQ(actDodajSlowo()->text(), u"&Add to dictionary"_s);
    EXPECT_EQ(actDodajSlowo()->shortcut(), QKeySequence(Qt::Key_F10));
    EXPECT_EQ(actCzcionkaSlownika()->text(), u"&Dictionary font..."_s);
    EXPECT_EQ(mniWyswietlajSlowniki()->title(), u"Display dictionaries"_s);
    EXPECT_FALSE(actKopiujHaslo()->isVisible()) << "copy entry belongs to the dictionary program";
    EXPECT_EQ(actEditCopy()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    EXPECT_EQ(actEditCopy2()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Insert));
}

} // namespace
} // namespace wf::testing

#include "platform/desktop_services.h"

namespace wf::testing {
namespace {

// Swaps in a recording launcher, so triggering the menu item yields a URL to inspect and no
// browser is started. The text holds a blank, an ampersand, a hash and a slash, characters that
// would change the meaning of a URL if they were left bare.
TEST_F(DictionaryCommandsTest, TheWikipediaItemsOpenTheSearchTextEncoded) {
    RecordingShellLauncher launcher;
    InstallShellLauncher(&launcher);
    const QList<QAction*> items = mniWikipedia()->actions();
    ASSERT_GE(items.size(), 2);
    EXPECT_EQ(items[0]->text(), u"Open in Wikipedia (current)"_s);
    edtSzukajZew()->setText(u"rock & roll #1/2"_s);
    items[0]->trigger();
    // Uninstalled before the ASSERT_EQ below, which can leave the test early while the installed
    // pointer still refers to a local object.
    InstallShellLauncher(nullptr);
    ASSERT_EQ(launcher.Urls.size(), 1u);
    const QByteArray sent = launcher.Urls[0].toEncoded();
    EXPECT_TRUE(sent.startsWith("https://en.wikipedia.org/wiki/")) << sent.constData();
    // Cuts off the fixed prefix so that only the article name is examined; the slashes of the
    // prefix would otherwise trip the check for a bare slash.
    const QByteArray path = sent.mid(int(qstrlen("https://en.wikipedia.org/wiki/")));
    EXPECT_FALSE(path.contains('&') || path.contains('#') || path.contains('/')) << path.constData();
    // Decoding must give back the typed text exactly, which also catches characters that were
    // dropped or encoded twice.
    EXPECT_EQ(QUrl::fromPercentEncoding(path), u"rock & roll #1/2"_s);
}

} // namespace
} // namespace wf::testing

#include "dictionary/sets/dictionaries_subset.h"
#include "foundation/base/ask_interface.h"
#include "foundation/language/language_table.h"
#include "foundation/product/gui_texts.h"
#include "foundation/product/program_modes.h"
#include "translator/dictionary-window/dict_notes.h"
#include "program-ui/trans_dialogs.h"

#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTemporaryDir>

namespace wf::testing {
namespace {

TEST_F(DictionaryCommandsTest, PhrasesAndTheCurrentWordAreTogglesOfTheirOptions) {
    EXPECT_TRUE(mniHaslo()->actions().contains(actWyswietlajZwroty()));
    ASSERT_EQ(actWyswietlajZwroty()->isChecked(), TransSettings->ShowPhrases);
    // Read before the trigger and compared with its negation after it, so the test holds whichever
    // value the option starts with.
    const bool phrases = TransSettings->ShowPhrases;
    actWyswietlajZwroty()->trigger();
    EXPECT_EQ(TransSettings->ShowPhrases, !phrases);
    EXPECT_EQ(actWyswietlajZwroty()->text(), u"Display phrases under the entry"_s);
    ASSERT_TRUE(actPokazujBiezaceSlowo()->isVisible()) << "a command of the translator's window";
    const bool current = TransSettings->ShowCurrentWordInDictionary;
    actPokazujBiezaceSlowo()->trigger();
    EXPECT_EQ(TransSettings->ShowCurrentWordInDictionary, !current);
    // The dictionary program's commands are not the translator's.
    EXPECT_FALSE(actDrukuj()->isVisible());
    EXPECT_FALSE(actCzcionkaInterfejsu()->isVisible());
    EXPECT_FALSE(actWyswietlajSlownikNazwisk()->isEnabled());
}

TEST_F(DictionaryCommandsTest, ProperNamesAreShownOnlyAfterAYes) {
    // Sends the window's questions to the scripted answers of the environment, so no message box
    // waits for a user.
    window->SetAsk(&env->Ask);
    // The pointer is kept for the whole test, which relies on the toggles switching kinds inside
    // this list and not putting another list in its place.
    TDictionaryList* list = window->PairSubset()->Displayed.get();
    EXPECT_FALSE(actWyswietlajSlownikNazw()->isEnabled()) << "proper names belong to Polish sources";
    EXPECT_EQ(actWyswietlajSlownikNazw()->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F9));
    ASSERT_FALSE(list->IsKindEnabled(13));

    // Assigning a new ScriptedAsk also clears the recorded questions, so the count starts from
    // zero. The object keeps its address, and the pointer given to SetAsk stays good.
    env->Ask = ScriptedAsk({AskResultNo});
    // Called directly because the action is disabled for this pair, and a disabled QAction ignores
    // trigger().
    window->ToggleProperNames();
    ASSERT_EQ(env->Ask.Questions().size(), 1);
    EXPECT_EQ(env->Ask.Questions()[0].text, GetGuiText(LanguageEnglish, TGuiText::ShowProperNamesQuestion));
    EXPECT_EQ(env->Ask.Questions()[0].kind, AskKindYesNo);
    EXPECT_FALSE(actWyswietlajSlownikNazw()->isChecked());
    EXPECT_FALSE(list->IsKindEnabled(13));

    env->Ask = ScriptedAsk({AskResultYes});
    window->ToggleProperNames();
    EXPECT_TRUE(actWyswietlajSlownikNazw()->isChecked());
    // Kinds 13 and 14 go on and off together, so both are checked after the Yes and again after
    // switching off.
    EXPECT_TRUE(list->IsKindEnabled(13) && list->IsKindEnabled(14));
    // Off again without a question.
    window->ToggleProperNames();
    // The one question counted is still that of the Yes above; a second one would show that
    // switching off asks as well.
    EXPECT_EQ(env->Ask.Questions().size(), 1);
    EXPECT_FALSE(list->IsKindEnabled(13) || list->IsKindEnabled(14));
}

TEST_F(DictionaryCommandsTest, TheTabsPanelCopiesWithoutItsHiddenRangesOnlyWithFeature0) {
    QTextEdit panel;
    panel.setPlainText(u"house [1] Haus"_s);
    // The range runs from its first position up to, but not including, its second. In "house [1]
    // Haus" positions 5 to 8 hold the blank and "[1]", so taking them out leaves "house" and "
    // Haus", joined as "house Haus".
    const QList<QPair<int, int>> hidden = {{5, 9}};
    // A known clipboard text makes a refused copy visible: the call must return false and also
    // leave "before" in place.
    QGuiApplication::clipboard()->setText(u"before"_s);
    EXPECT_FALSE(window->CopyArticleText(&panel, hidden, nullptr, 14, 0));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"before"_s);
    QTextEdit print;
    EXPECT_TRUE(window->CopyArticleText(&panel, hidden, &print, 0, 0)) << "a target always gets it";
    EXPECT_EQ(print.toPlainText(), u"house Haus"_s);

    // The product record is shared by the whole program, so it is saved here and put back at the
    // end. The checks in between are EXPECT, which carry on after a failure and so still reach the
    // restoring call.
    const TOBWAppConst saved = CurrentAppConst();
    TOBWAppConst record = saved;
    record.Features.set(0);
    SetAppConst(record, {});
    EXPECT_TRUE(window->CopyArticleText(&panel, hidden, nullptr, 14, 0));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"house Haus"_s);
    // The blank at position 5 belongs to the hidden range, so only the "s" and "e" at 3 and 4 come
    // through. A copy that ignored a range lying partly outside the selection would give a
    // trailing blank.
    EXPECT_TRUE(window->CopyArticleText(&panel, hidden, nullptr, 6, 3)) << "ending inside the range";
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"se"_s);
    SetAppConst(saved, {});
    EXPECT_EQ(panel.toPlainText(), u"house [1] Haus"_s) << "the panel keeps its text";
}

TEST_F(DictionaryCommandsTest, ThePrintedArticleLeavesOutTheHiddenText) {
    QTemporaryDir folder;
    const QString pdf = folder.filePath(u"article.pdf"_s);
    desktop.Printers = [] { return true; };
    // Takes the place of running dialogs modally. The print dialog is accepted after the shared
    // printer has been pointed at a PDF file, and other dialogs are turned down, so the print path
    // runs to its end without a user or a real printer.
    TransDialogs().SetModalRunner([pdf](QDialog* dialog) {
        if (!qobject_cast<QPrintDialog*>(dialog)) return int(QDialog::Rejected);
        TransDialogs().Printer().setOutputFormat(QPrinter::PdfFormat);
        TransDialogs().Printer().setOutputFileName(pdf);
        return int(QDialog::Accepted);
    });
    window->ShowWord(u"house"_s, EnglishGerman);
    settle();
    // The fixture's articles hide nothing: the start of the first line stands for a hidden piece.
    ASSERT_GT(article().size(), 8);
    // Hides the characters at 2, 3 and 4. The size check above makes sure that they exist and that
    // text remains after them.
    window->HideArticleRange(2, 5);
    QString visible = article();
    // Goes from the last range to the first, because removing text shifts what follows it. With
    // ranges 2 to 5 and 8 to 10, taking out the later one first leaves the positions of the
    // earlier one valid.
    for (auto it = window->ArticleHiddenRanges().crbegin(); it != window->ArticleHiddenRanges().crend(); ++it)
        visible.remove(it->first, it->second - it->first);
    window->PrintArticle();
    TransDialogs().SetModalRunner(nullptr);
    EXPECT_EQ(redPrint()->toPlainText(), visible);
    // Guards the comparison above: if no text had been hidden, both strings would be equal and the
    // test would prove nothing.
    EXPECT_NE(visible, article());
    EXPECT_TRUE(QFileInfo::exists(pdf));
}

// The dictionary program: printing, always on top, the interface font.
class DictionaryProgramCommandsTest : public DictionaryCommandsTest {
protected:
    // The base SetUp reads this while it builds the environment, so the settings and the window
    // start in dictionary mode and not in the translator's.
    int programMode() const override { return ProgramModeDictionary; }

    // Adds a notes window to the dictionary window and links the two in both directions, since
    // printing can take in the note as well as the article. Questions from both go to the same
    // scripted object, so their count covers both windows.
    void SetUp() override {
        DictionaryCommandsTest::SetUp();
        if (HasFailure()) return;
        window->SetAsk(&env->Ask);
        notes = std::make_unique<TfrmDictNotes>();
        QObject::connect(notes.get(), &TfrmDictNotes::openDictionarySetRequested,
                         [this](int source, int target) { env->OpenDictionarySet(source, target); });
        notes->SetDictionaryWindow(window.get());
        notes->SetAsk(&env->Ask);
        window->SetNotesWindow(notes.get());
        desktop.Printers = [] { return true; };
        pdf = folder.filePath(u"printed.pdf"_s);
        // Notes the class of each dialog before answering it. Tests can thus tell that no dialog
        // came up, which the printed text alone would not show.
        TransDialogs().SetModalRunner([this](QDialog* dialog) {
            dialogs.append(dialog->metaObject()->className());
            if (!qobject_cast<QPrintDialog*>(dialog)) return int(QDialog::Rejected);
            QPrinter& printer = TransDialogs().Printer();
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return int(QDialog::Accepted);
        });
    }
    // Undoes the links in dependency order: first the runner, which captures this fixture, then
    // the dictionary window's pointer to the notes, then the notes themselves. The base TearDown
    // destroys the dictionary window last.
    void TearDown() override {
        TransDialogs().SetModalRunner(nullptr);
        window->SetNotesWindow(nullptr);
        notes.reset();
        DictionaryCommandsTest::TearDown();
    }
    // The article as it should be printed. The ranges are removed from the back so that the
    // earlier positions still fit the shortened string.
    QString visibleArticle() const {
        QString visible = article();
        for (auto it = window->ArticleHiddenRanges().crbegin(); it != window->ArticleHiddenRanges().crend();
             ++it)
            visible.remove(it->first, it->second - it->first);
        return visible;
    }

    std::unique_ptr<TfrmDictNotes> notes;
    QTemporaryDir folder;
    QString pdf;
    QStringList dialogs;
};

TEST_F(DictionaryProgramCommandsTest, PrintingTheArticleAndTheNote) {
    window->ShowWord(u"light"_s, EnglishGerman);
    settle();
    ASSERT_FALSE(article().isEmpty());
    EXPECT_TRUE(actDrukuj()->isVisible());
    EXPECT_EQ(actDrukuj()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));

    // Without a printer only the message, before any dialog.
    desktop.Printers = [] { return false; };
    actDrukuj()->trigger();
    actUstawieniaDrukarki()->trigger();
    // One message for each of the two commands; the empty dialog list below shows that the printer
    // check comes before any dialog is made.
    ASSERT_EQ(env->Ask.Questions().size(), 2);
    EXPECT_EQ(env->Ask.Questions()[0].text, u"There are no installed printers."_s);
    EXPECT_TRUE(dialogs.isEmpty());
    desktop.Printers = [] { return true; };

    // Neither the entry nor a note to print: no dialog.
    TransSettings->PrintEntry = false;
    actDrukuj()->trigger();
    EXPECT_TRUE(dialogs.isEmpty());

    // The note alone.
    notes->SetPair(EnglishGerman);
    notes->AddNote(u"light"_s);
    // Typed as key presses into the memo and not set in code, so the note reaches the window the
    // way a user's text does.
    QTest::keyClicks(FormPart<QPlainTextEdit>(notes, "memNotatki"), u"a roof"_s);
    actDrukuj()->trigger();
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(redPrint()->toPlainText(), u"a roof"_s);
    QFile printed(pdf);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    EXPECT_TRUE(printed.readAll().startsWith("%PDF"));
    // Closed before the following triggers print to the same file again.
    printed.close();

    // The entry without its hidden text, an empty line, the note.
    TransSettings->PrintEntry = true;
    actDrukuj()->trigger();
    // Two line breaks give one empty line between article and note. With notes switched off
    // further down, the breaks must vanish too and leave just the article.
    EXPECT_EQ(redPrint()->toPlainText(), visibleArticle() + u"\n\na roof"_s);
    TransSettings->PrintNotes = false;
    actDrukuj()->trigger();
    EXPECT_EQ(redPrint()->toPlainText(), visibleArticle());
    TransSettings->PrintNotes = true;
}

TEST_F(DictionaryProgramCommandsTest, AlwaysOnTopFollowsItsCheck) {
    ASSERT_TRUE(actZawszeNaWierzchu()->isVisible());
    const bool onTop = TransSettings->DictStayOnTop;
    EXPECT_EQ(actZawszeNaWierzchu()->isChecked(), onTop);
    actZawszeNaWierzchu()->trigger();
    EXPECT_EQ(TransSettings->DictStayOnTop, !onTop);
    EXPECT_EQ(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint), !onTop);
    // Qt hides a widget when its window flags change, so the window has to be shown again after
    // the flag is switched.
    EXPECT_TRUE(window->isVisible()) << "the window stays shown";
    actZawszeNaWierzchu()->trigger();
    EXPECT_EQ(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint), onTop);
}

TEST_F(DictionaryProgramCommandsTest, TheInterfaceFontIsStoredAndAppliedToTheWindow) {
    ASSERT_TRUE(actCzcionkaInterfejsu()->isVisible());
    int offered = 0;
    desktop.Font = [&](QFont& font, bool effects) {
        EXPECT_FALSE(effects) << "the interface font is chosen without effects";
        offered = font.pointSize();
        font.setPointSize(17);
        return true;
    };
    actCzcionkaInterfejsu()->trigger();
    EXPECT_GT(offered, 0);
    EXPECT_EQ(TransSettings->FontInterface.Size, 17);
    // The stored size alone would not show that the font is in use, so the window's own font is
    // read as well.
    EXPECT_EQ(window->font().pointSize(), 17) << "the texts are applied again in the new font";
}

} // namespace
} // namespace wf::testing
