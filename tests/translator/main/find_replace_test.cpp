// The editing commands of a tab: find and replace through their dialogs (wrapping, replace all started
// mid-text, Cancel during a run), the case commands, extending a selection and the paste marker.

#include "foundation/base/ask_interface.h"
#include "foundation/language/language_table.h"
#include "foundation/product/language_pairs.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/tracking/track_window.h"
#include "platform/desktop_services.h"
#include "platform/rich_text_view.h"
#include "tests/translator/support/window_fixture.h"
#include "translator/main/find_replace_dialog.h"
#include "translator/main/main_form.h"
#include "translator/main/program_forms.h"
#include "translator/main/translation_window.h"
#include "tests/translator/main/main_tools_fake.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QClipboard>
#include <QFontDatabase>
#include <QMenu>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QTextEdit>
#include <QTextLayout>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace wf::testing {
namespace {

// Drives the editing commands of one tab through the window's actions, the two dialogs or direct
// calls on the tab, then reads the result back from the source view's text and selection and from
// the messages recorded in questions(). A test loads text with setSource(), places the caret or
// selection with caretAt() and only then runs the command, because most commands work from that
// position. Several tests also change program-wide state, such as TransSettings, the clipboard and
// the shell launcher, and rely on the order in which it is set and put back.
class FindReplaceTest : public TranslatorWindowTest {
protected:
    // Position and length count characters; a length of 0 sets a bare caret. The focus comes first
    // and its events are processed before the selection is set, so that commands that follow the
    // active editor act on the source text.
    void caretAt(int position, int length = 0) {
        tab().sourceEditor()->setFocus();
        QApplication::processEvents();
        tab().SourceView().setSelection(position, length);
    }
    // Both accessors dereference the window's pointer unchecked, so the dialog has to exist by the
    // time a test asks for it.
    TfrmFindTextDialog& findDialog() { return *window().findDialog(); }
    TfrmReplaceTextDialog& replaceDialog() { return *window().replaceDialog(); }
    QString sourceText() { return tab().SourceView().text(); }
    // With no message recorded this gives an empty string, so a missing message shows up as a
    // failed comparison instead of a read from an empty list.
    QString lastQuestion() { return questions().isEmpty() ? QString() : questions().last().text; }
};

TEST_F(FindReplaceTest, FindNextWrapsFromMidText) {
    setSource(u"cat dog cat bird"_s);
    // Position 9 lies inside the second "cat", which covers 8 to 10. From there on only "at
    // dog"-like remains of it are left, so no complete hit follows and the search has to wrap.
    caretAt(9);
    part<QAction>(window(), "actSzukaj")->trigger();
    ASSERT_TRUE(findDialog().isVisible());
    part<QLineEdit>(findDialog(), "edtZnajdz")->setText(u"cat"_s);
    part<QPushButton>(findDialog(), "btnZnajdzNastepny")->click();
    // Nothing after the caret's word: the hit at the start is found after the end.
    EXPECT_EQ(tab().SourceView().selectionStart(), 0);
    EXPECT_EQ(tab().SourceView().selectionLength(), 3);
    // The selected hit at 0 is not found again: the search goes on behind it and reaches the "cat"
    // at 8.
    part<QPushButton>(findDialog(), "btnZnajdzNastepny")->click();
    EXPECT_EQ(tab().SourceView().selectionStart(), 8);
    // Wrapping happens without a message; the user is told only when nothing is found.
    EXPECT_TRUE(questions().isEmpty());
    EXPECT_FALSE(findDialog().Busy());

    // Without the whole-document option the search ends at the end of the text.
    part<QCheckBox>(findDialog(), "chbSzukajWCalymDokumencie")->setChecked(false);
    // The hit at 8 is still selected and only " bird" follows it. With wrapping switched off the
    // "cat" at 0 is out of reach, so the message appears.
    part<QPushButton>(findDialog(), "btnZnajdzNastepny")->click();
    EXPECT_EQ(lastQuestion(), u"Cannot find 'cat'"_s);

    // An empty search text cannot be searched.
    part<QLineEdit>(findDialog(), "edtZnajdz")->clear();
    EXPECT_FALSE(part<QPushButton>(findDialog(), "btnZnajdzNastepny")->isEnabled());
}

// Calls FindNext directly to pin down two of its flags. The second argument asks for whole words
// and the last one for matching case; "Cat" stands at 0, "category" at 4 and "cat" at 13, so each
// combination lands on a different position.
TEST_F(FindReplaceTest, FindOptionsWholeWordsAndCase) {
    setSource(u"Cat category cat"_s);
    bool wrapped = false;
    caretAt(0);
    // Both flags are on: "Cat" at 0 fails on its capital, "category" at 4 is not a whole word, and
    // the hit is the last word.
    ASSERT_TRUE(tab().FindNext(u"cat"_s, true, wrapped, true, true));
    EXPECT_EQ(tab().SourceView().selectionStart(), 13);
    caretAt(0);
    ASSERT_TRUE(tab().FindNext(u"cat"_s, false, wrapped, true, false));
    EXPECT_EQ(tab().SourceView().selectionStart(), 0);
    caretAt(1);
    // Matching case without whole words accepts the first three letters of "category". Starting at
    // 1 also keeps the search off the first word.
    ASSERT_TRUE(tab().FindNext(u"cat"_s, false, wrapped, true, true));
    EXPECT_EQ(tab().SourceView().selectionStart(), 4);
}

// Runs replace all from different carets, where the run goes to the end and, with wholeDocument
// set, continues from the start up to where it began. Replacements change the text's length and
// may contain the search text, so a run that lost track of its starting point would replace its
// own output or miss a hit. For "a b a b a" with the caret at 4 the hits at 4 and 8 come first and
// the one at 0 last, which makes 3.
TEST_F(FindReplaceTest, ReplaceAllFromMidTextReplacesEachHitOnce) {
    struct Case {
        const char* name;
        QString text;
        int caret;
        QString search;
        QString replacement;
        // False limits the run to the text from the caret on. In the last row the hits at 4 and 8
        // are replaced, the one at 0 stays, and the count is 2.
        bool wholeDocument;
        QString expected;
        int count;
    };
    const Case cases[] = {
        {"longer", u"a b a b a b"_s, 4, u"a"_s, u"xyz"_s, true, u"xyz b xyz b xyz b"_s, 3},
        {"shorter", u"abc x abc x abc"_s, 6, u"abc"_s, u"q"_s, true, u"q x q x q"_s, 3},
        {"containing the search", u"a b a b a"_s, 4, u"a"_s, u"aa"_s, true, u"aa b aa b aa"_s, 3},
        {"containing it, caret on a hit", u"a b a b a"_s, 4, u"a"_s, u"ba"_s, true, u"ba b ba b ba"_s, 3},
        {"nothing after the caret", u"a b a b"_s, 6, u"a"_s, u"aa"_s, true, u"aa b aa b"_s, 2},
        {"from the start", u"a b a"_s, 0, u"a"_s, u"aa"_s, true, u"aa b aa"_s, 2},
        {"not the whole text", u"a b a b a"_s, 4, u"a"_s, u"x"_s, false, u"a b x b x"_s, 2},
    };
    for (const Case& c : cases) {
        answer({});
        setSource(c.text);
        caretAt(c.caret);
        // These calls go straight to the tab without a dialog, so the stop flag is cleared by
        // hand; each row then starts without a pending request to stop.
        TranslationWindowTestAccess::setReplaceCancelled(tab(), false);
        // The third argument is whole words, the fifth asks for every hit instead of one, and the
        // last one is matching case.
        EXPECT_TRUE(tab().ReplaceText(c.search, c.replacement, false, c.wholeDocument, true, false))
            << c.name;
        EXPECT_EQ(sourceText(), c.expected) << c.name;
        EXPECT_EQ(tab().lastReplaceCount(), c.count) << c.name;
        EXPECT_EQ(lastQuestion(), u"Replaced occurences: %1"_s.arg(c.count)) << c.name;
    }
}

// Cancel has two meanings in the replace dialog: during a run it stops the run and leaves the
// dialog open, and when nothing runs it closes the dialog. The replacements made before the stop
// are kept and counted.
TEST_F(FindReplaceTest, CancelStopsReplaceAllAndTheNextCancelClosesTheDialog) {
    setSource(u"a a a a a a"_s);
    caretAt(0);
    part<QAction>(window(), "actZamien")->trigger();
    ASSERT_TRUE(replaceDialog().isVisible());
    part<QLineEdit>(replaceDialog(), "edtZnajdz")->setText(u"a"_s);
    part<QLineEdit>(replaceDialog(), "edtZamien")->setText(u"b"_s);
    // The user presses Cancel as soon as the first replacement shows.
    int changes = 0;
    // The slot runs directly inside the first text change, so the click arrives while replace all
    // is still working. The counter limits it to one click, since a second Cancel could close the
    // dialog that the test wants to find open.
    auto connection = QObject::connect(tab().sourceEditor(), &QTextEdit::textChanged, [&] {
        if (++changes == 1) part<QPushButton>(replaceDialog(), "btnAnuluj")->click();
    });
    part<QPushButton>(replaceDialog(), "btnZamienWszystko")->click();
    // The connection has no receiver object to end it and its lambda refers to the local counter,
    // so it must be cut before the test returns.
    QObject::disconnect(connection);
    // Only the first of six hits is replaced: the stop takes effect before the next one, and the
    // message reports the same single replacement.
    EXPECT_EQ(sourceText(), u"b a a a a a"_s);
    EXPECT_EQ(lastQuestion(), u"Replaced occurences: 1"_s);
    EXPECT_TRUE(replaceDialog().isVisible());
    EXPECT_FALSE(replaceDialog().Busy());
    // A stopped run has to put the progress bar back to its start, just as it has to leave the
    // busy state.
    EXPECT_EQ(part<QProgressBar>(replaceDialog(), "prbPostep")->value(),
              part<QProgressBar>(replaceDialog(), "prbPostep")->minimum());
    // The stop request did not outlive its run.
    EXPECT_FALSE(tab().replaceCancelled());
    part<QPushButton>(replaceDialog(), "btnAnuluj")->click();
    EXPECT_FALSE(replaceDialog().isVisible());
}

// Walks Qt's focus chain instead of pressing Tab, so the whole order is compared at once and a
// failure shows where it differs.
TEST_F(FindReplaceTest, TabGoesFromTheSearchTextToItsReplacement) {
    part<QAction>(window(), "actZamien")->trigger();
    TfrmReplaceTextDialog& dialog = replaceDialog();
    ASSERT_TRUE(dialog.isVisible());
    // The widgets Tab reaches, in order, starting after the search text.
    QList<QWidget*> order;
    QWidget* widget = part<QLineEdit>(dialog, "edtZnajdz");
    // The focus chain is a ring, so the walk normally ends on returning to the search edit. The
    // limit of 100 keeps a broken chain from looping endlessly.
    for (int guard = 0; guard < 100; ++guard) {
        widget = widget->nextInFocusChain();
        if (widget == part<QLineEdit>(dialog, "edtZnajdz")) break;
        // The chain also holds widgets the Tab key does not stop at. Only those that accept Tab
        // focus, are not hidden within the dialog and lie inside it count.
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(&dialog) && dialog.isAncestorOf(widget))
            order.append(widget);
    }
    const QList<QWidget*> expected = {part<QLineEdit>(dialog, "edtZamien"),
                                      part<QCheckBox>(dialog, "chbTylkoCaleWyrazy"),
                                      part<QCheckBox>(dialog, "chbUwzgledniajWielkoscLiter"),
                                      part<QCheckBox>(dialog, "chbSzukajWCalymDokumencie"),
                                      part<QPushButton>(dialog, "btnZnajdzNastepny"),
                                      part<QPushButton>(dialog, "btnZamien"),
                                      part<QPushButton>(dialog, "btnZamienWszystko"),
                                      part<QPushButton>(dialog, "btnAnuluj")};
    EXPECT_EQ(order, expected);
}

// Checks the undo grouping and the placing of the closing message in one run. Because the dialog
// stays on top of other windows, the message needs the same flag and has to lie over the dialog,
// or the user could not see what is waiting for an answer.
TEST_F(FindReplaceTest, ReplaceAllIsOneUndoStepAndItsMessageShowsOverTheDialog) {
    setSource(u"a b a b a"_s);
    caretAt(0);
    QTextDocument* document = tab().sourceEditor()->document();
    // Taken after the text is loaded, so that the comparison at the end counts only what replace
    // all added to the undo stack.
    const int stepsBefore = document->availableUndoSteps();
    part<QAction>(window(), "actZamien")->trigger();
    TfrmReplaceTextDialog& dialog = replaceDialog();
    ASSERT_TRUE(dialog.isVisible());
    ASSERT_TRUE(dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    part<QLineEdit>(dialog, "edtZnajdz")->setText(u"a"_s);
    part<QLineEdit>(dialog, "edtZamien")->setText(u"x"_s);
    // The real message window answers this time.
    AskInterface& standIn = ProgramAsk();
    SetProgramAsk(nullptr);
    bool shown = false;
    bool onTop = false;
    bool overDialog = false;
    // The replacements let events through: the watch waits for the message itself.
    QTimer watch;
    // The click on replace all does not return until the modal message is closed, so something
    // inside the event loop must close it. A timer with interval 0 fires whenever the loop has
    // nothing else to do.
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* message = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!message) return;
        // Stopping first keeps the timer from firing again while the message is being examined and
        // closed.
        watch.stop();
        shown = true;
        onTop = message->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        // The geometry of a top-level window is in screen coordinates, so the dialog's own
        // rectangle is mapped to the screen before the two are compared. The message counts as
        // over the dialog when its centre lies inside that rectangle.
        const QRect area(dialog.mapToGlobal(QPoint(0, 0)), dialog.size());
        overDialog = area.contains(message->geometry().center());
        message->done(AskResultYes);
    });
    watch.start();
    part<QPushButton>(dialog, "btnZamienWszystko")->click();
    // If no message came up, the watch is still running here and must not touch a later modal
    // window.
    watch.stop();
    SetProgramAsk(&standIn);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(onTop);
    EXPECT_TRUE(overDialog);
    EXPECT_EQ(sourceText(), u"x b x b x"_s);
    // One Undo takes every replacement back.
    tab().sourceEditor()->undo();
    EXPECT_EQ(sourceText(), u"a b a b a"_s);
    EXPECT_EQ(document->availableUndoSteps(), stepsBefore);
}

// Replace once must make progress when pressed repeatedly. In "one two one two" the selected "two"
// at 4 is passed over and the "one" at 8 is replaced; with that replacement selected, the second
// call finds nothing behind it, wraps and replaces the "one" at 0.
TEST_F(FindReplaceTest, ReplaceOnceSkipsASelectedReplacement) {
    setSource(u"one two one two"_s);
    caretAt(4, 3); // "two" selected
    // The false in the fifth place asks for a single replacement, and the true before it lets the
    // search wrap.
    EXPECT_TRUE(tab().ReplaceText(u"one"_s, u"two"_s, false, true, false, false));
    // The selected replacement is passed over: the next "one" is replaced and selected.
    EXPECT_EQ(sourceText(), u"one two two two"_s);
    EXPECT_EQ(tab().SourceView().selectedText(), u"two"_s);
    EXPECT_EQ(tab().SourceView().selectionStart(), 8);
    EXPECT_TRUE(tab().ReplaceText(u"one"_s, u"two"_s, false, true, false, false));
    EXPECT_EQ(sourceText(), u"two two two two"_s);
}

TEST_F(FindReplaceTest, ASearchAfterAStaleCancelRuns) {
    setSource(u"cat dog"_s);
    caretAt(0);
    part<QAction>(window(), "actSzukaj")->trigger();
    part<QLineEdit>(findDialog(), "edtZnajdz")->setText(u"dog"_s);
    // A stop request that came when nothing ran is left over.
    tab().FindDialogAction(3);
    // Makes sure that the leftover flag really is set; without it the click below would prove
    // nothing.
    ASSERT_TRUE(tab().findCancelled());
    // The new run must not obey the old request. If it did, "dog" would stay unselected although
    // it is in the text.
    part<QPushButton>(findDialog(), "btnZnajdzNastepny")->click();
    EXPECT_EQ(tab().SourceView().selectedText(), u"dog"_s);
    EXPECT_TRUE(questions().isEmpty());
}

// Opening a dialog fills its search edit, from the selection or from the other dialog. The two
// dialogs are not shown together: opening replace hides find.
TEST_F(FindReplaceTest, OpeningOneDialogTakesTheOthersText) {
    setSource(u"cat dog"_s);
    caretAt(4, 3);
    part<QAction>(window(), "actSzukaj")->trigger();
    EXPECT_EQ(part<QLineEdit>(findDialog(), "edtZnajdz")->text(), u"dog"_s);
    // The filled-in text is selected as well, so typing at once replaces it.
    EXPECT_EQ(part<QLineEdit>(findDialog(), "edtZnajdz")->selectedText(), u"dog"_s);
    part<QLineEdit>(findDialog(), "edtZnajdz")->setText(u"bird"_s);
    // "dog" is still selected in the editor, yet the text typed into the find dialog wins over it.
    part<QAction>(window(), "actZamien")->trigger();
    EXPECT_FALSE(findDialog().isVisible());
    EXPECT_TRUE(replaceDialog().isVisible());
    EXPECT_EQ(part<QLineEdit>(replaceDialog(), "edtZnajdz")->text(), u"bird"_s);
}

// Tests the conversion first as a plain function on strings and then as commands on a selection.
// The rows show kind 0 as upper case, 1 as a capital only at the start, 2 as lower case, 3 as a
// capital on each word and 5 as swapped case.
TEST_F(FindReplaceTest, CaseChanges) {
    struct Case {
        QString text;
        int kind;
        // True picks the next form from the present one instead of obeying the kind: "hello"
        // becomes "Hello", then "HELLO", then "hello" again. With two words the step from "Hello
        // world" goes through "Hello World" before upper case, and the mixed "hELLO" goes to
        // "Hello".
        bool automatic;
        QString expected;
    };
    const Case cases[] = {
        {u"hello"_s, 0, true, u"Hello"_s},
        {u"Hello"_s, 0, true, u"HELLO"_s},
        {u"HELLO"_s, 0, true, u"hello"_s},
        {u"Hello World"_s, 0, true, u"HELLO WORLD"_s},
        {u"Hello world"_s, 0, true, u"Hello World"_s},
        {u"hELLO"_s, 0, true, u"Hello"_s},
        {u"\u201Ehallo\u201C"_s, 0, true, u"\u201EHallo\u201C"_s},
        {u"(\"big tree\")"_s, 0, false, u"(\"BIG TREE\")"_s},
        {u"[über]"_s, 0, false, u"[ÜBER]"_s},
        {u"'Big Tree'"_s, 2, false, u"'big tree'"_s},
        {u"big tree"_s, 3, false, u"Big Tree"_s},
        {u"Big tree"_s, 5, false, u"bIG TREE"_s},
        {u"BIG TREE"_s, 1, false, u"Big tree"_s},
        {u"\"...\""_s, 0, true, u"\"...\""_s},
        // Upper case spells ß as SS; the automatic command goes on from a capitalised word to upper case.
        {u"Straße"_s, 0, false, u"STRASSE"_s},
        {u"Straße"_s, 0, true, u"STRASSE"_s},
        {u"„große Straße“"_s, 0, false, u"„GROSSE STRASSE“"_s},
        {u"straße"_s, 1, false, u"Straße"_s},
    };
    // Quotes and brackets around the words are skipped when the first letter is looked for, and
    // text without letters, such as the quoted dots, comes back unchanged.
    for (const Case& c : cases)
        EXPECT_EQ(TfraTranslationWindow::ChangeCaseOf(c.text, c.kind, c.automatic, 0), c.expected)
            << c.text.toStdString();

    // In the window: the selection is changed in place and stays selected; the automatic command cycles.
    setSource(u"a (word) here"_s);
    // Selects "(word)" with its brackets, six characters from position 2. The selection must
    // survive each step, because the next press works on it again.
    caretAt(2, 6);
    const QString expected[] = {u"a (Word) here"_s, u"a (WORD) here"_s, u"a (word) here"_s};
    for (const QString& text : expected) {
        part<QAction>(window(), "actAutoLitery")->trigger();
        EXPECT_EQ(sourceText(), text);
        EXPECT_EQ(tab().SourceView().selectionStart(), 2);
        EXPECT_EQ(tab().SourceView().selectionLength(), 6);
    }
    // A longer upper-case form stays selected whole.
    setSource(u"die straße hier"_s);
    // "straße" has six characters and its upper-case form seven, so the selection has to be set
    // from the new length; keeping the old one would leave the last E out.
    caretAt(4, 6);
    part<QAction>(window(), "actWielkieLitery")->trigger();
    EXPECT_EQ(sourceText(), u"die STRASSE hier"_s);
    EXPECT_EQ(tab().SourceView().selectedText(), u"STRASSE"_s);
}

// Each press widens the selection by one sentence: first the one around the caret, then the next
// in the same paragraph, then across the paragraph break that \r makes. The start stays at 0
// throughout.
TEST_F(FindReplaceTest, ExtendSelectionGoesSentenceBySentence) {
    setSource(u"One two. Three four.\rFive six."_s);
    caretAt(1);
    part<QAction>(window(), "actRozszerzZaznaczenie")->trigger();
    EXPECT_EQ(tab().SourceView().selectedText(), u"One two."_s);
    part<QAction>(window(), "actRozszerzZaznaczenie")->trigger();
    EXPECT_EQ(tab().SourceView().selectedText(), u"One two. Three four."_s);
    part<QAction>(window(), "actRozszerzZaznaczenie")->trigger();
    // Only the end is compared here, so the test does not depend on how the break between the
    // paragraphs appears in the selected text.
    EXPECT_TRUE(tab().SourceView().selectedText().endsWith(u"Five six."_s));
    EXPECT_EQ(tab().SourceView().selectionStart(), 0);
}

// PreparePaste() rewrites the clipboard and the editor's ordinary paste then reads it, so the
// order of the two calls matters. The marker is the run of four letters in front of the text, and
// it has to go before the text reaches the editor.
TEST_F(FindReplaceTest, PastedTextLosesTheHandOverMarker) {
    setSource(u""_s);
    QApplication::clipboard()->setText(u"\u0119\u0119\u0142\u0119Pasted text"_s);
    tab().sourceEditor()->setFocus();
    tab().PreparePaste();
    tab().sourceEditor()->paste();
    EXPECT_EQ(sourceText(), u"Pasted text"_s);

    // Text without the marker stays as it is.
    setSource(u""_s);
    // The same four letters at the end of the text are not a marker; only a leading run is
    // removed.
    QApplication::clipboard()->setText(u"plain \u0119\u0119\u0142\u0119"_s);
    tab().PreparePaste();
    tab().sourceEditor()->paste();
    EXPECT_EQ(sourceText(), u"plain \u0119\u0119\u0142\u0119"_s);

    // Formatted text keeps its formatting behind the marker.
    setSource(u""_s);
    auto* data = new QMimeData;
    // In the HTML form the marker stands inside the paragraph, behind the opening tag, so it is
    // not at the start of the raw string. Both forms must be cleaned without dropping the HTML, or
    // the bold would be lost.
    data->setHtml(u"<p>\u0119\u0119\u0142\u0119<b>Bold</b> text</p>"_s);
    data->setText(u"\u0119\u0119\u0142\u0119Bold text"_s);
    // The clipboard takes ownership of the data object, so the test does not delete it.
    QApplication::clipboard()->setMimeData(data);
    tab().PreparePaste();
    tab().sourceEditor()->paste();
    EXPECT_EQ(sourceText(), u"Bold text"_s);
    EXPECT_TRUE(tab().sourceEditor()->toHtml().contains(u"font-weight"_s));
}

// The order in which a program offers its formats decides the outcome: HTML ahead of RTF makes
// PreparePaste() drop the HTML, while RTF ahead of HTML leaves it in place.
TEST_F(FindReplaceTest, HtmlOfferedBeforeRtfPastesPlainText) {
    const auto offer = [](bool htmlFirst) {
        auto* data = new QMimeData;
        // QMimeData lists its formats in the order they were set, so the RTF is added either
        // before or after the HTML to produce the two orders from the same content.
        if (!htmlFirst) data->setData(u"text/rtf"_s, QByteArray("{\\rtf1 \\b Bold\\b0  text}"));
        data->setHtml(u"<p><b>Bold</b> text</p>"_s);
        if (htmlFirst) data->setData(u"text/rtf"_s, QByteArray("{\\rtf1 \\b Bold\\b0  text}"));
        data->setText(u"Bold text"_s);
        QApplication::clipboard()->setMimeData(data);
    };
    setSource(u""_s);
    offer(true);
    tab().PreparePaste();
    EXPECT_FALSE(QApplication::clipboard()->mimeData()->hasHtml());
    tab().sourceEditor()->paste();
    EXPECT_EQ(sourceText(), u"Bold text"_s);
    QTextCursor inBold(tab().sourceEditor()->document());
    // A cursor's character format is that of the character before it, so position 2 reads the "o"
    // of "Bold", which would be bold if the HTML had been pasted.
    inBold.setPosition(2);
    EXPECT_LE(inBold.charFormat().fontWeight(), int(QFont::Normal));
    // RTF first: the formatted text stays.
    setSource(u""_s);
    offer(false);
    tab().PreparePaste();
    EXPECT_TRUE(QApplication::clipboard()->mimeData()->hasHtml());
}

TEST_F(FindReplaceTest, ClipboardTranslationOfAnEmptyClipboardOpensNoTab) {
    window();
    QApplication::clipboard()->clear();
    // A data object without formats takes the place of the clipboard's content, so the command
    // finds nothing to translate. It has to say so before it creates a tab, which the unchanged
    // tab count shows.
    QApplication::clipboard()->setMimeData(new QMimeData);
    const int tabs = part<QTabWidget>(window(), "pgcTrans")->count();
    window().TlumaczSchowek(2);
    EXPECT_EQ(part<QTabWidget>(window(), "pgcTrans")->count(), tabs);
    EXPECT_EQ(lastQuestion(), u"The clipboard is empty!"_s);
}

// The selection comes first, then the word held in Hover.Text; with neither, the call returns
// false and opens nothing. The argument is a language, or -1 for that of the editor, which here
// gives the English address.
TEST_F(FindReplaceTest, AnEncyclopediaItemTakesTheSelectionElseTheHintedWord) {
    RecordingShellLauncher launcher;
    // The recorder collects the addresses instead of opening a browser. It is a local object
    // installed by pointer, so it has to be taken out again before the test ends.
    InstallShellLauncher(&launcher);
    setSource(u"the big tree"_s);
    caretAt(4, 4); // "big " trimmed
    EXPECT_TRUE(tab().WikiItemClick(-1));
    // A bare caret leaves no selection, so the hinted word set next is the one used.
    caretAt(0);
    TranslationWindowTestAccess::editor(tab(), TfraTranslationWindow::SourceEditor).Hover.Text =
        u"Stra\u00dfe & Co"_s;
    EXPECT_TRUE(tab().WikiItemClick(LanguageGerman));
    TranslationWindowTestAccess::editor(tab(), TfraTranslationWindow::SourceEditor).Hover.Text.clear();
    EXPECT_FALSE(tab().WikiItemClick(-1));
    InstallShellLauncher(nullptr);
    // Comes after the launcher is removed, because a failed ASSERT leaves the function at once and
    // would otherwise leave a pointer to a dead object behind. Two addresses for three calls also
    // show that the refused call opened nothing.
    ASSERT_EQ(launcher.Urls.size(), 2u);
    EXPECT_EQ(launcher.Urls[0].toString(QUrl::FullyEncoded), u"https://en.wikipedia.org/wiki/big"_s);
    // The word is percent-encoded into the address.
    EXPECT_EQ(launcher.Urls[1].toString(QUrl::FullyEncoded),
              u"https://de.wikipedia.org/wiki/Stra%C3%9Fe%20%26%20Co"_s);
}

// Covers the submenu of the main popup, which the tabs share, and that of the meanings popup,
// which belongs to a tab. It checks their entries, which word each one looks up, which tab the
// shared one serves after a new tab opens, and the captions after a change of interface language.
TEST_F(FindReplaceTest, EncyclopediaSubmenusOfferTheCurrentLanguageThenTheProductsLanguages) {
    RecordingShellLauncher launcher;
    InstallShellLauncher(&launcher);
    QMenu* main = part<QMenu>(window(), "pmiWiki");
    ASSERT_NE(main, nullptr);
    ASSERT_NE(part<QMenu>(tab(), "pmiWiki"), nullptr);
    EXPECT_EQ(main->title(), u"Open in Wikipedia"_s);
    const qint32 enabled = GetEnabledLanguagesMask();
    ASSERT_TRUE(enabled & (1 << LanguageEnglish));
    ASSERT_TRUE(enabled & (1 << LanguageGerman));
    // Bit n of the mask stands for language n, so this list gives the entries expected behind the
    // first one, in ascending order.
    QList<int> languages;
    for (int language = 0; language <= 16; ++language)
        if (enabled & (1 << language)) languages << language;
    for (QMenu* menu : {main, part<QMenu>(tab(), "pmiWiki")}) {
        const QList<QAction*> items = menu->actions();
        ASSERT_EQ(items.size(), languages.size() + 1);
        EXPECT_EQ(items[0]->text(), u"Open in Wikipedia (current)"_s);
        // The main popup's first item follows the editor the user is in; the meanings popup's is the source.
        EXPECT_EQ(items[0]->data().toInt(), menu == main ? -1 : int(tab().sourceLanguage()));
        for (int i = 0; i < languages.size(); ++i)
            EXPECT_EQ(items[i + 1]->data().toInt(), languages[i]);
        // Each with its language's flag.
        for (QAction* action : items)
            EXPECT_FALSE(action->icon().isNull());
    }
    // Finds an entry by its language number, so it works whatever the language of the captions. In
    // the meanings popup the first entry carries the source language too, so asking for that
    // language returns this first entry and not the later one.
    const auto item = [](QMenu* menu, int language) -> QAction* {
        for (QAction* action : menu->actions())
            if (action->data().toInt() == language) return action;
        return nullptr;
    };
    EXPECT_EQ(item(main, LanguageGerman)->text(), u"Open in Wikipedia (German)"_s);

    // The main popup's items: the selection of the active editor.
    setSource(u"the tree"_s);
    // Selects "tree". The German entry must open the German address although the word is in the
    // English source text, while -1 follows the editor.
    caretAt(4, 4);
    item(main, LanguageGerman)->trigger();
    item(main, -1)->trigger();
    // The meanings popup's items: its headword, none while it holds no meanings.
    item(part<QMenu>(tab(), "pmiWiki"), LanguageEnglish)->trigger();
    // The ampersand marks a shortcut letter in a Qt menu text and is not part of the word, so the
    // address must end in plain "Baum". The entry is inserted ahead of pmiPrzerwa.
    auto* headword = new QAction(u"&Baum"_s, part<QMenu>(tab(), "pmnZnaczenia"));
    part<QMenu>(tab(), "pmnZnaczenia")->insertAction(part<QAction>(tab(), "pmiPrzerwa"), headword);
    item(part<QMenu>(tab(), "pmiWiki"), LanguageGerman)->trigger();
    InstallShellLauncher(nullptr);
    // Four entries were triggered but only three addresses are expected: the one triggered before
    // the headword was inserted had no word to look up.
    ASSERT_EQ(launcher.Urls.size(), 3u);
    EXPECT_EQ(launcher.Urls[0].toString(), u"https://de.wikipedia.org/wiki/tree"_s);
    EXPECT_EQ(launcher.Urls[1].toString(), u"https://en.wikipedia.org/wiki/tree"_s);
    EXPECT_EQ(launcher.Urls[2].toString(), u"https://de.wikipedia.org/wiki/Baum"_s);

    // A new tab takes the main popup's submenu over; the first one no longer fills it.
    TfraTranslationWindow* first = &tab();
    window().NewTab();
    ASSERT_NE(&tab(), first);
    // Building the menus again from the tab that is no longer current must not take the shared
    // submenu back. If it did, the entry below would act on the first tab's text instead of
    // "house".
    first->BuildWikiMenus();
    RecordingShellLauncher second;
    InstallShellLauncher(&second);
    tab().sourceEditor()->setPlainText(u"house"_s);
    tab().sourceEditor()->setFocus();
    tab().SourceView().setSelection(0, 5);
    item(main, -1)->trigger();
    InstallShellLauncher(nullptr);
    // Exactly one address also shows that the entry is not connected to both tabs at once.
    ASSERT_EQ(second.Urls.size(), 1u);
    EXPECT_EQ(second.Urls[0].toString(), u"https://en.wikipedia.org/wiki/house"_s);

    // German interface: the captions and the language names follow it.
    TransSettings->SetGuiLanguage(LanguageGerman);
    window().ApplyGuiTexts();
    EXPECT_EQ(main->title(), u"In Wikipedia öffnen"_s);
    EXPECT_TRUE(item(main, LanguageGerman)->text().startsWith(u"In Wikipedia öffnen ("_s));
    // The interface language is a shared setting, so it is set back to English and the captions
    // are rebuilt.
    TransSettings->SetGuiLanguage(LanguageEnglish);
    window().ApplyGuiTexts();
}

// TextFormatIn tells how the text is written now, and the argument of ConvertSelectedText() tells
// the wanted form, where 4 is the Latin transliteration and 0 is Cyrillic. Only the selection
// changes, and the result stays selected.
TEST_F(FindReplaceTest, RussianSelectionChangesItsScript) {
    setSource(u"Жук и ёж"_s);
    TranslationWindowTestAccess::editor(tab(), TfraTranslationWindow::SourceEditor).Language =
        LanguageRussian;
    // Nothing without a selection.
    caretAt(2);
    tab().ConvertSelectedText(4);
    EXPECT_EQ(sourceText(), u"Жук и ёж"_s);
    caretAt(0, 3);
    tab().ConvertSelectedText(4);
    // Three letters become four, since Ж is written Zh. The selection must grow with them, because
    // the conversion back works on it.
    EXPECT_EQ(sourceText(), u"Zhuk и ёж"_s);
    EXPECT_EQ(tab().SourceView().selectedText(), u"Zhuk"_s);
    // Text typed in a transliteration goes back to Cyrillic.
    TransSettings->TextFormatIn = 4;
    tab().ConvertSelectedText(0);
    // Put back at once, so that later conversions read their text as Cyrillic again.
    TransSettings->TextFormatIn = 0;
    EXPECT_EQ(sourceText(), u"Жук и ёж"_s);
    EXPECT_EQ(tab().SourceView().selectionLength(), 3);
}

// Checks which font a pasted Russian text ends up in. A missing family whose name ends in "Cyr"
// gives the family without that ending, another missing family gives the font from the settings,
// and an installed one is kept.
TEST_F(FindReplaceTest, PastedRussianTextInAMissingFontGetsOneWithCyrillicLetters) {
    // The expected names depend on the fonts of the machine, so the test stops here when the main
    // one is missing.
    ASSERT_TRUE(QFontDatabase::hasFamily(u"DejaVu Sans"_s));
    TransSettings->CyrillicFontName = u"DejaVu Serif"_s;
    struct Case {
        const char* name;
        QString font;
        int source;
        QString expected;
    };
    const Case cases[] = {
        {"an old Cyr font", u"DejaVu Sans Cyr"_s, LanguageRussian, u"DejaVu Sans"_s},
        {"an unknown font", u"Nowhere Font"_s, LanguageRussian, u"DejaVu Serif"_s},
        {"an installed font", u"DejaVu Sans Mono"_s, LanguageRussian, u"DejaVu Sans Mono"_s},
        {"not Russian", u"Nowhere Font"_s, LanguageEnglish, u"Nowhere Font"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setSource(u""_s);
        TranslationWindowTestAccess::setSourceLanguage(tab(), c.source);
        auto* data = new QMimeData;
        data->setHtml(u"<p><span style=\"font-family:'%1'\">Привет мир</span></p>"_s.arg(c.font));
        data->setText(u"Привет мир"_s);
        QApplication::clipboard()->setMimeData(data);
        tab().sourceEditor()->setFocus();
        QApplication::processEvents();
        tab().PreparePaste();
        tab().sourceEditor()->paste();
        EXPECT_EQ(sourceText(), u"Привет мир"_s);
        QTextCursor inText(tab().sourceEditor()->document());
        // Position 2 is behind the second letter, so the format read is that of a pasted character
        // and not of the paragraph's start.
        inText.setPosition(2);
        EXPECT_EQ(inText.charFormat().fontFamilies().toStringList().value(0), c.expected);
    }
    // Setting the present pair again restores the source language that the rows overwrote.
    tab().SetLanguagePair(tab().pair());
}

// The search edits take their language from the editor that last had the focus, so that the key
// map of that language works in them too. With the German target editor active, Ctrl+Alt+A has to
// type ä.
TEST_F(FindReplaceTest, SearchEditsTypeTheLettersOfTheEditorsLanguage) {
    TransSettings->KeyMapEnabled[LanguageGerman] = true;
    tab().targetEditor()->setFocus();
    // The focus change has to be processed before the dialog opens, since the dialog's edits
    // follow the active editor.
    QApplication::processEvents();
    ASSERT_EQ(tab().activeEditorIndex(), TfraTranslationWindow::TargetEditor);
    part<QAction>(window(), "actZamien")->trigger();
    for (QLineEdit* edit :
         {part<QLineEdit>(replaceDialog(), "edtZnajdz"), part<QLineEdit>(replaceDialog(), "edtZamien")}) {
        EXPECT_EQ(edit->property("language").toInt(), LanguageGerman);
        edit->clear();
        // The event itself carries a plain "a", so an ä in the edit can only come from the key
        // map. sendEvent() delivers at once and does not take ownership, so an event on the stack
        // is fine.
        QKeyEvent ctrlAltA(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier | Qt::AltModifier, u"a"_s);
        QApplication::sendEvent(edit, &ctrlAltA);
        EXPECT_EQ(edit->text(), u"ä"_s);
    }
    replaceDialog().close();
    // The source editor: English, which has no key map.
    tab().sourceEditor()->setFocus();
    QApplication::processEvents();
    // The find dialog was not opened here, yet its edit already follows the change of focus.
    EXPECT_EQ(part<QLineEdit>(findDialog(), "edtZnajdz")->property("language").toInt(), LanguageEnglish);
}

// Fakes stand in for the tools and record what the tab hands over. The sentence pair dialog gets
// the selected parts of both texts, while the spell check gets the tab itself and so sees the
// whole source.
TEST_F(FindReplaceTest, TheTabStartsTheSpellCheckAndTheSentencePairDialog) {
    QStringList calls;
    FakeTools(window()).CheckSpelling = [&](TfraTranslationWindow& frame) {
        calls << u"spell "_s + frame.sourceEditor()->toPlainText();
    };
    FakeTools(window()).AddSentencePair = [&](int pair, const QString& sentence, const QString& translation) {
        // The two texts go into a single arg() call, which fills both places at once; a percent
        // sign and digit inside the first text is then not taken for a place to fill.
        calls << u"pair %1 %2|%3"_s.arg(pair).arg(sentence, translation);
        return 1;
    };
    window().updateTableActions();
    // Nothing to check in an empty source.
    setSource(QString());
    window().Command(TMainCommand::actNarzedziaSprawdzPisownie)->trigger();
    EXPECT_TRUE(calls.isEmpty());
    setSource(u"One two."_s);
    tab().targetEditor()->setPlainText(u"Eins zwei."_s);
    tab().SourceView().setSelection(0, 3);
    tab().TargetView().setSelection(0, 4);
    window().Command(TMainCommand::actArchiwumZdanDodaj)->trigger();
    window().Command(TMainCommand::actNarzedziaSprawdzPisownie)->trigger();
    // The list also fixes the order of the calls and shows that the command on the empty source
    // left no entry.
    EXPECT_EQ(calls, (QStringList{u"pair %1 One|Eins"_s.arg(tab().pair()), u"spell One two."_s}));
}

} // namespace
} // namespace wf::testing

namespace wf::testing {
namespace {

// Tests the view that shows source and translated sentences side by side. The scripted translation
// turns each long word into "x", so a long source sentence meets a very short translation; the two
// sides then wrap to different heights, and the view has to fill up the shorter one to keep the
// pairs level.
class SentenceViewTest : public TranslatorWindowTest {
protected:
    void SetUp() override {
        TranslatorWindowTest::SetUp();
        // The renderings must be in the script before translate() runs, as the translation is made
        // from them.
        for (const QString& word : longWords())
            script->Renderings.insert(word, u"x"_s);
        script->Renderings.insert(u"Short"_s, u"Kurz"_s);
        TransSettings->CheckTextDirection = false;
    }
    static QStringList longWords() {
        return {u"Extraordinarily"_s, u"comprehensive"_s, u"international"_s, u"negotiations"_s,
                u"characteristically"_s};
    }
    static QString longSentence() { return longWords().join(u' ') + u'.'; }
    // Translates sentences: "Short." and the long one, in turn.
    void translate(int pairs) {
        QStringList sentences;
        // Even numbers give "Short." and odd ones the long sentence, so three pairs are short,
        // long, short.
        for (int i = 0; i < pairs; ++i)
            sentences << (i % 2 == 1 ? longSentence() : u"Short."_s);
        setSource(sentences.join(u' '));
        window().actTlumaczExecute();
        // In a helper a failed ASSERT leaves only the helper: the test is marked as failed but
        // carries on.
        ASSERT_TRUE(waitForEnd());
    }
    static void settle() {
        // Handling one event can post others, for instance a resize that leads to a new alignment
        // of the panes, so several rounds are run.
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
    // The display line each non-empty paragraph of the pane starts on, and how many lines each takes.
    struct Lines {
        // Numbers count wrapped display lines from 0, not paragraphs, since only these can be
        // compared between panes of different widths.
        QList<int> starts;
        QList<int> counts;
        int blankAfterLast = 0;
    };
    // Adds up the wrapped lines of the paragraphs from the top. With "Short.", an empty paragraph
    // and a sentence wrapped to 3 lines, the starts are 0 and 2 and the counts 1 and 3. Empty
    // paragraphs are not listed but still move the line number on.
    static Lines lines(QTextEdit* pane) {
        Lines result;
        int line = 0;
        pane->document()->documentLayout(); // laid out at the pane's width
        for (QTextBlock block = pane->document()->begin(); block.isValid(); block = block.next()) {
            // A paragraph takes up at least one line, even when its layout reports none.
            const int count = std::max(1, block.layout()->lineCount());
            if (!block.text().isEmpty()) {
                result.starts << line;
                result.counts << count;
            }
            line += count;
        }
        return result;
    }
    void setLeftWidth(int percent) {
        QSplitter* splitter = part<QSplitter>(tab(), "splZdania");
        // The handle takes part of the splitter's width, so it is left out before the percentage
        // is applied. With 600 pixels to share, 15 percent gives 90 and 510; the right side gets
        // the rest, so rounding loses nothing.
        const int total = splitter->width() - splitter->handleWidth();
        splitter->setSizes({total * percent / 100, total - total * percent / 100});
        settle();
    }
};

TEST_F(SentenceViewTest, PairsStartOnTheSameLineAtEveryWidth) {
    translate(2);
    // Set before the view is shown, so that it opens with a narrow left pane.
    tab().SetSentencesRatio(15);
    tab().SetSentenceView(true);
    settle();
    ASSERT_TRUE(part<QWidget>(tab(), "pnlZdania")->isVisible());
    EXPECT_FALSE(tab().sourceEditor()->isEnabled());
    const auto check = [&](const char* name) {
        const Lines left = lines(tab().leftSentencePane());
        const Lines right = lines(tab().rightSentencePane());
        ASSERT_EQ(left.starts.size(), 2) << name;
        ASSERT_EQ(right.starts.size(), 2) << name;
        EXPECT_EQ(left.starts, right.starts) << name;
        // The next pair starts one blank line after the longer side of the pair before it.
        EXPECT_EQ(left.starts[1], std::max(left.counts[0], right.counts[0]) + 1) << name;
    };
    // Narrow: the long source sentence wraps to several lines, its short translation gets empty lines.
    check("narrow");
    const Lines narrowLeft = lines(tab().leftSentencePane());
    const Lines narrowRight = lines(tab().rightSentencePane());
    // Checked again because an ASSERT inside the lambda returns only from the lambda, and the
    // indexes below would run past the end of a shorter list.
    ASSERT_EQ(narrowLeft.counts.size(), 2);
    ASSERT_EQ(narrowRight.counts.size(), 2);
    // Paragraph 0 is "Short.", 1 the blank line and 2 the long sentence, which wraps on screen but
    // stays one paragraph.
    EXPECT_EQ(tab().leftSentencePane()->toPlainText().split(u'\n').value(2), longSentence());
    EXPECT_GE(narrowLeft.counts[1], 3);
    EXPECT_EQ(narrowRight.counts[1], 1);
    // The right pane holds "Kurz.", a blank, the translation, one empty paragraph for each further
    // line of the source and a closing blank. If the source takes 3 lines, that is 1 + 1 + 1 + 2 +
    // 1 = 6, or 3 + 3.
    EXPECT_EQ(tab().rightSentencePane()->document()->blockCount(), 3 + narrowLeft.counts[1]);
    // Wide: the long sentence fits on one line, and the empty lines are gone again.
    setLeftWidth(85);
    check("wide");
    EXPECT_EQ(tab().rightSentencePane()->toPlainText(), u"Kurz.\n\nX x x x x.\n"_s);
    // With one line on each side nothing is filled up: two sentences and a blank after each make 4
    // paragraphs.
    EXPECT_EQ(tab().leftSentencePane()->document()->blockCount(), 4);
    // Never narrower than 50 pixels.
    setLeftWidth(0);
    EXPECT_GE(tab().leftSentencePane()->parentWidget()->width(), 50);

    // Closing gives the editors back.
    part<QToolButton>(tab(), "btnZdaniaZamknij")->click();
    EXPECT_FALSE(tab().sentenceViewShown());
    EXPECT_TRUE(tab().sourceEditor()->isEnabled());
    // The panes are emptied on closing, so they hold no old sentences while the view is hidden.
    EXPECT_TRUE(tab().leftSentencePane()->toPlainText().isEmpty());
}

// When the source has more sentences than the translation, the view stops at the last one that has
// a partner.
TEST_F(SentenceViewTest, SurplusSourceSentencesAreNotShown) {
    translate(3);
    TTrackWindow& target = tab().TargetTrack();
    // Copied before the list is cleared, since the two segments are put back from these copies.
    const TTrackSegment first = target.SegmentOfList(0);
    const TTrackSegment second = target.SegmentOfList(1);
    target.Clear();
    target.AddSegment(first.start, first.end, {});
    target.AddSegment(second.start, second.end, {});
    part<QAction>(window(), "actZdania")->trigger();
    settle();
    EXPECT_EQ(lines(tab().leftSentencePane()).starts.size(), 2);
    // The source has "Short." as its first and third sentence, so a count of 1 shows that the
    // third one is missing.
    EXPECT_EQ(tab().leftSentencePane()->toPlainText().count(u"Short."_s), 1);
}

TEST_F(SentenceViewTest, PageKeysAndTheWheelScrollBothPanesAndTypingChangesNothing) {
    // Forty pairs make the text much taller than the panes, so there is something to scroll.
    translate(40);
    tab().SetSentenceView(true);
    settle();
    QTextEdit* left = tab().leftSentencePane();
    QTextEdit* right = tab().rightSentencePane();
    const QString before = left->toPlainText();
    // The panes only display the sentences; keys that would edit the text must leave it as it is.
    QTest::keyClicks(left, u"abc"_s);
    EXPECT_EQ(left->toPlainText(), before);
    QTest::keyClick(left, Qt::Key_PageDown);
    EXPECT_GT(left->verticalScrollBar()->value(), 0);
    EXPECT_EQ(left->verticalScrollBar()->value(), right->verticalScrollBar()->value());
    // The key goes to the other pane this time, as scrolling has to work in both directions.
    QTest::keyClick(right, Qt::Key_PageDown);
    const int twoPages = left->verticalScrollBar()->value();
    EXPECT_EQ(right->verticalScrollBar()->value(), twoPages);
    // A wheel turn away from the user is a page up on both.
    QWheelEvent wheel(QPointF(10, 10), left->viewport()->mapToGlobal(QPointF(10, 10)), {}, {0, 120},
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(right->viewport(), &wheel);
    EXPECT_LT(left->verticalScrollBar()->value(), twoPages);
    EXPECT_EQ(left->verticalScrollBar()->value(), right->verticalScrollBar()->value());
}

// Follows the font through the life of the view: the panes start with the editors' fonts, a font
// chosen while the view is shown goes to both panes and leaves the source editor alone, and
// closing the view drops it.
TEST_F(SentenceViewTest, PanesTakeTheEditorsFontsOrTheOneChosenForThem) {
    translate(2);
    QFont edition = tab().sourceEditor()->document()->defaultFont();
    tab().SetSentenceView(true);
    settle();
    EXPECT_EQ(tab().leftSentencePane()->document()->defaultFont().family(), edition.family());
    EXPECT_EQ(tab().rightSentencePane()->document()->defaultFont().family(),
              tab().targetEditor()->document()->defaultFont().family());
    // The font command acts on both panes while they are shown, and the pairs stay level.
    QFont chosen(u"DejaVu Serif"_s);
    // The large size makes the sentences wrap differently, so the pairs have to be aligned again;
    // the starts compared further down show that they are.
    chosen.setPointSize(22);
    chosen.setBold(true);
    tab().SetSelectionFont(chosen);
    settle();
    for (QTextEdit* pane : {tab().leftSentencePane(), tab().rightSentencePane()}) {
        EXPECT_EQ(pane->document()->defaultFont().family(), u"DejaVu Serif"_s);
        EXPECT_EQ(pane->document()->defaultFont().pointSize(), 22);
        EXPECT_TRUE(pane->document()->defaultFont().bold());
    }
    QFont read;
    tab().GetSelectionFont(read);
    EXPECT_EQ(read.family(), u"DejaVu Serif"_s);
    EXPECT_EQ(lines(tab().leftSentencePane()).starts, lines(tab().rightSentencePane()).starts);
    EXPECT_EQ(tab().sourceEditor()->document()->defaultFont().family(), edition.family());
    // Closed and opened again: the editors' fonts.
    tab().SetSentenceView(false);
    tab().SetSentenceView(true);
    settle();
    EXPECT_EQ(tab().leftSentencePane()->document()->defaultFont().family(), edition.family());
    // The font command starts from the panes' font and gives both the chosen one; a new width keeps it.
    FakeTools(window()).ChooseFont = [](QFont& font) {
        font.setPointSize(19);
        font.setItalic(true);
        return true;
    };
    window().Command(TMainCommand::actCzcionka)->trigger();
    // A new width aligns the panes again, and that must not reset them to the editors' fonts.
    setLeftWidth(70);
    for (QTextEdit* pane : {tab().leftSentencePane(), tab().rightSentencePane()}) {
        EXPECT_EQ(pane->document()->defaultFont().pointSize(), 19);
        EXPECT_TRUE(pane->document()->defaultFont().italic());
    }
    EXPECT_EQ(lines(tab().leftSentencePane()).starts, lines(tab().rightSentencePane()).starts);
    FakeTools(window()).ChooseFont = nullptr;
    tab().SetSentenceView(false);

    // The spell check closes the view first (also after a translation has run).
    int checks = 0;
    FakeTools(window()).CheckSpelling = [&](TfraTranslationWindow& frame) {
        // Checked inside the call, because the view has to be closed before the spell check starts
        // and not just by the end of the command.
        EXPECT_FALSE(frame.sentenceViewShown());
        ++checks;
    };
    window().updateTableActions();
    tab().SetSentenceView(true);
    window().Command(TMainCommand::actNarzedziaSprawdzPisownie)->trigger();
    EXPECT_EQ(checks, 1);
    EXPECT_TRUE(tab().sourceEditor()->isEnabled());

    // Without the view the font is that of the active editor's selection.
    tab().SourceView().setSelection(0, 5);
    QFont editorFont(u"DejaVu Sans Mono"_s);
    editorFont.setPointSize(15);
    tab().SetSelectionFont(editorFont);
    tab().GetSelectionFont(read);
    EXPECT_EQ(read.family(), u"DejaVu Sans Mono"_s);
    EXPECT_EQ(read.pointSize(), 15);
    // Position 1 lies inside the selected "Short", so this shows that the font reached the text
    // itself and not only the value read back.
    EXPECT_EQ(tab().SourceView().formatAt(1).fontName, u"DejaVu Sans Mono"_s);
}

// The source editor is disabled while the view is shown, so the find command has to close the view
// to give the search an editor to work in.
TEST_F(SentenceViewTest, FindClosesTheView) {
    translate(2);
    tab().SetSentenceView(true);
    part<QAction>(window(), "actSzukaj")->trigger();
    EXPECT_FALSE(tab().sentenceViewShown());
    EXPECT_TRUE(tab().sourceEditor()->isEnabled());
    window().findDialog()->close();
}

} // namespace
} // namespace wf::testing
