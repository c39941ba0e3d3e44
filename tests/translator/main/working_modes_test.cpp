// The interactive working modes and the step modes: which dialog the worker shows for which sentence,
// what the target holds after each scripted answer, and the handshake between the waiting worker and the
// dialogs (answers are given from the event loop once a dialog reports that the worker waits for it).

#include "foundation/base/ask_interface.h"
#include "foundation/language/language_table.h"
#include "foundation/settings/trans_settings.h"
#include "platform/ui/text_edit_view.h"
#include "tests/translator/support/window_fixture.h"
#include "translator/main/main_form.h"
#include "translator/main/translation_window.h"
#include "translator/main/translator_thread.h"
#include "translator/main/working_mode_dialogs.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// GoogleTest finds PrintTo by argument-dependent lookup, so it sits in the namespace of Qt's
// types. A failed comparison of two lists then prints as "manual bank" "manual open" instead of
// through the generic container printer.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QStringList& list, std::ostream* out) {
    *out << '"' << list.join(u"\" \""_s).toStdString() << '"';
}
QT_END_NAMESPACE

namespace wf::testing {
namespace {

// Stands in for the translation host. Progress is ignored, while the waiting state is recorded so
// that run() can compare it with the dialogs shown.
class WaitingHost : public TTranslationHost {
public:
    void SetProgressMin(qint32) override {}
    void SetProgressMax(qint32) override {}
    void SetProgressPosition(qint32) override {}
    void SetProgressMoved() override {}
    // Waits counts the calls with true, so a wait and its release together add one.
    void SetWaitingForUser(bool waiting) override {
        Waiting = waiting;
        if (waiting) ++Waits;
    }
    void ShowMessage(const QString& text) override { Messages << text; }
    bool Waiting = false;
    int Waits = 0;
    QStringList Messages;
};

// Answers the dialogs as the worker shows them: each show is logged ("manual bank", "table The bank is
// open", "pick 4", "confirm") and takes the next answer, run from the event loop.
class DialogScript : public QObject {
public:
    using Answer = std::function<void()>;
    // The worker pointer is taken by reference because run() builds this object while the pointer
    // is still null and sets it later. With this object as the context of the connections, they
    // end with it, although the dialogs live on for the next run.
    explicit DialogScript(TTranslatorThread*& worker) : m_worker(worker) {
        connect(ProgramManualDialog(), &TfrmTranslateModeManual::shownForWorker, this, [this] {
            shown(u"manual "_s + part<QLabel>(*ProgramManualDialog(), "lblWyrazTlum")->text());
        });
        // The header texts are read in column order, so the log entry shows the words as the table
        // lists them, for example "table The bank is open".
        connect(ProgramMeaningTable(), &TfrmTranslateModeTable::shownForWorker, this, [this] {
            QStringList words;
            QTableWidget* grid = part<QTableWidget>(*ProgramMeaningTable(), "sgrZnaczenia");
            for (int c = 0; c < grid->columnCount(); ++c)
                words << grid->horizontalHeaderItem(c)->text();
            shown(u"table "_s + words.join(u' '));
        });
        // The number logged is the count of list entries. Two words with two renderings each give
        // 2 x 2 = 4, hence "pick 4".
        connect(ProgramPickSentenceDialog(), &TfrmTranslateModePickSentence::shownForWorker, this, [this] {
            shown(u"pick "_s +
                  QString::number(part<QListWidget>(*ProgramPickSentenceDialog(), "lsbZdania")->count()));
        });
        connect(ProgramSentenceConfirmDialog(), &TfrmSentenceConfirmDialog::shownForWorker, this,
                [this] { shown(u"confirm"_s); });
    }
    QStringList Log;
    // Taken from the front, one per dialog shown. What is left at the end tells run() that fewer
    // dialogs came up than the test scripted.
    QList<Answer> Answers;
    // What a dialog's call found: the worker waiting each time.
    bool AlwaysParked = true;

private:
    // Logs before looking for an answer, so an unexpected dialog still appears in the log. Without
    // an answer nothing here releases the worker.
    void shown(const QString& what) {
        Log << what;
        if (Answers.isEmpty()) return;
        Answer answer = Answers.takeFirst();
        // The zero timer lets the dialog's signal return before the answer clicks anything.
        // Parking is checked before the answer, since the answer may release the worker, and one
        // failure keeps the flag false for the rest of the run.
        QTimer::singleShot(0, this, [this, answer] {
            if (m_worker && !m_worker->IsParked()) AlwaysParked = false;
            answer();
        });
    }
    TTranslatorThread*& m_worker;
};

// The dialog is fetched anew at each call instead of being kept, because
// DestroyWorkingModeDialogs() ends the old instance between tests.
TfrmTranslateModeManual& manual() {
    return *ProgramManualDialog();
}
TfrmTranslateModeTable& table() {
    return *ProgramMeaningTable();
}
TfrmTranslateModePickSentence& pick() {
    return *ProgramPickSentenceDialog();
}

// Drives a worker directly over two plain text edits, without the main window. run() copies what
// the worker and the dialog script leave behind into the fields below, where the tests read it.
class WorkingModesTest : public TranslatorWindowTest {
protected:
    void SetUp() override {
        TranslatorWindowTest::SetUp();
        // These words have one rendering each and so offer no choice. Together with the
        // alternatives below, the first sentence of the default source has 2 x 2 = 4 readings and
        // the second has one.
        script->Renderings = {{u"The"_s, u"Die"_s},     {u"is"_s, u"ist"_s},   {u"house"_s, u"Haus"_s},
                              {u"small"_s, u"klein"_s}, {u"big"_s, u"groß"_s}, {u"My"_s, u"Mein"_s}};
        script->Alternatives = {{u"bank"_s, {u"Bank"_s, u"Ufer"_s}}, {u"open"_s, {u"offen"_s, u"auf"_s}}};
        sourceView.setText(u"The bank is open. My house is small."_s);
    }
    // The dialogs are shared by the whole program, so they are destroyed here to keep their state
    // out of the next test. The hook is cleared because it may hold references to locals of the
    // finished test.
    void TearDown() override {
        DestroyWorkingModeDialogs();
        SetUserWordDialog(nullptr);
        TranslatorWindowTest::TearDown();
    }

    // Runs the source through the worker in the working mode with the answers given.
    void run(int mode, QList<DialogScript::Answer> answers, quint8 stepMode = 0) {
        // Must precede TakeSnapshot() below: the worker is handed the snapshot, so a later change
        // to the mode would not be in it.
        TransSettings->WorkMode = quint8(mode);
        TTranslatorThread* current = nullptr;
        // Connects to the dialogs before the worker runs, so the first one shown is already logged
        // and answered.
        DialogScript dialogs(current);
        dialogs.Answers = std::move(answers);
        auto made = std::make_unique<TTranslatorThread>();
        TTranslatorRunSetup setup;
        setup.SourceEdit = &source;
        setup.TargetEdit = &target;
        setup.Host = &host;
        setup.Position = 0;
        setup.End = sourceView.length();
        setup.StepMode = stepMode;
        made->Configure(setup);
        // The same pair number comes back in the user word hook, where
        // AddButtonGoesThroughTheUserWordHook checks for 14.
        made->SetLanguagePair(14);
        made->Settings = TransSettings->TakeSnapshot();
        // Set before the worker runs, because the script checks its parking through this variable
        // and some answers call the worker through the field.
        current = made.get();
        worker = current;
        // Several tests call run() more than once, and each run has to start with an empty target
        // for the comparisons to hold.
        targetView.setText(QString());
        ASSERT_TRUE(runWorker(*made));
        // The results are copied out because the script and the worker are both destroyed when
        // run() returns.
        log = dialogs.Log;
        unanswered = int(dialogs.Answers.size());
        stopped = made->IsTerminated();
        result = made->result();
        EXPECT_TRUE(dialogs.AlwaysParked);
        EXPECT_FALSE(host.Waiting);
        // One wait per logged dialog: a wait without a dialog, or a dialog without a wait, breaks
        // the equality. The host outlives the run, so its counter is put back to zero for the next
        // one.
        EXPECT_EQ(host.Waits, log.size());
        host.Waits = 0;
        // No dialog stays open once the run has ended.
        for (QWidget* dialog : {static_cast<QWidget*>(&manual()), static_cast<QWidget*>(&table()),
                                static_cast<QWidget*>(&pick()),
                                static_cast<QWidget*>(ProgramSentenceConfirmDialog())})
            EXPECT_FALSE(dialog->isVisible());
        worker = nullptr;
    }
    QString targetText() { return targetView.text(); }

    // The edits are declared before the views that point to them, so they are built first and
    // destroyed last.
    QTextEdit source;
    QTextEdit target;
    TextEditView sourceView{&source};
    TextEditView targetView{&target};
    WaitingHost host;
    TTranslatorThread* worker = nullptr;
    QStringList log;
    int unanswered = 0;
    bool stopped = false;
    int result = 0;
};

// Rows count from 0, so for "bank" row 0 is "Bank" and row 1 is "Ufer". Selecting the row does not
// answer by itself; the click on the button takes the selected entry.
DialogScript::Answer selectRendering(int row) {
    return [row] {
        part<QListWidget>(manual(), "lsbOdpowiedniki")->setCurrentRow(row);
        part<QPushButton>(manual(), "btnWybrane")->click();
    };
}

// Takes a function instead of a button, so the button is looked up when the answer runs and not
// when the list of cases is built.
DialogScript::Answer click(QPushButton* (*button)()) {
    return [button] { button()->click(); };
}

QPushButton* ignoreButton() {
    return part<QPushButton>(manual(), "btnIgnoruj");
}
QPushButton* dontTranslateButton() {
    return part<QPushButton>(manual(), "btnNieTlumacz");
}
QPushButton* finishButton() {
    return part<QPushButton>(manual(), "btnKoniec");
}
QPushButton* continueButton() {
    return part<QPushButton>(manual(), "btnKontynuuj");
}
QPushButton* tableContinue() {
    return part<QPushButton>(table(), "btnZnaczeniaKontynuuj");
}
QPushButton* tableFinish() {
    return part<QPushButton>(table(), "btnZnaczeniaKoniec");
}
QPushButton* pickFinish() {
    return part<QPushButton>(pick(), "btnKoniec");
}
QPushButton* confirmContinue() {
    return part<QPushButton>(*ProgramSentenceConfirmDialog(), "btnKontynuuj");
}

// Calls the Enter handler directly instead of sending a key event, so the answer does not depend
// on keyboard focus.
DialogScript::Answer typed(const QString& text) {
    return [text] {
        part<QLineEdit>(manual(), "edtTlum")->setText(text);
        manual().edtTlumEnter();
    };
}

// In the list of readings the first word changes fastest. For the default sentence row 0 is "Bank
// ... offen", row 1 "Ufer ... offen" and row 3 "Ufer ... auf".
DialogScript::Answer pickRow(int row) {
    return [row] {
        part<QListWidget>(pick(), "lsbZdania")->setCurrentRow(row);
        part<QPushButton>(pick(), "btnWybierz")->click();
    };
}

TEST_F(WorkingModesTest, EachWorkingModeShowsItsDialogForTheSentencesThatHaveChoices) {
    struct Case {
        const char* name;
        int mode;
        QList<DialogScript::Answer> answers;
        QStringList dialogs;
        QString target;
    };
    // Mode 0 writes the further renderings in braces, while the asking modes write just the chosen
    // one. Words with a single rendering are not asked about, except in mode 2, which opens at the
    // first word of every sentence. Finishing leaves the target empty here, since the first
    // sentence is the one being asked about.
    const Case cases[] = {
        {"automatic: nothing asked", 0, {}, {}, u"Die Bank {Ufer} ist offen {auf}. Mein Haus ist klein."_s},
        {"manual: select, ignore",
         3,
         {selectRendering(1), click(ignoreButton)},
         {u"manual bank"_s, u"manual open"_s},
         u"Die Ufer ist offen. Mein Haus ist klein."_s},
        {"manual: typed text, select",
         3,
         {typed(u"Sparkasse"_s), selectRendering(1)},
         {u"manual bank"_s, u"manual open"_s},
         u"Die Sparkasse ist auf. Mein Haus ist klein."_s},
        {"manual: don't translate",
         3,
         {click(dontTranslateButton), selectRendering(0)},
         {u"manual bank"_s, u"manual open"_s},
         u"Die ist offen. Mein Haus ist klein."_s},
        {"manual simplified: finish ends the run before the sentence", 4, {click(finishButton)},
         {u"manual bank"_s}, QString()},
        {"non-context manual", 14, {selectRendering(1), selectRendering(1)},
         {u"manual bank"_s, u"manual open"_s}, u"Die Ufer ist auf. Mein Haus ist klein."_s},
        {"non-context manual simplified", 15, {click(ignoreButton), click(ignoreButton)},
         {u"manual bank"_s, u"manual open"_s}, u"Die Bank ist offen. Mein Haus ist klein."_s},
        {"correction: every sentence, continue", 2, {click(continueButton), click(continueButton)},
         {u"manual The"_s, u"manual My"_s}, u"Die Bank ist offen. Mein Haus ist klein."_s},
        {"meaning table: only the sentence with choices",
         1,
         {[] {
              // Column 1 is "bank" and row 1 its second rendering, "Ufer". The column for "open"
              // is left alone and keeps "offen".
              table().PickCell(1, 1);
              tableContinue()->click();
          }},
         {u"table The bank is open"_s},
         u"Die Ufer ist offen. Mein Haus ist klein."_s},
        {"meaning table: finish", 1, {click(tableFinish)}, {u"table The bank is open"_s}, QString()},
        {"sentence alternatives: the fourth", 5, {pickRow(3)}, {u"pick 4"_s},
         u"Die Ufer ist auf. Mein Haus ist klein."_s},
        {"sentence alternatives: finish", 5, {click(pickFinish)}, {u"pick 4"_s}, QString()},
        {"zone alternatives: one zone", 6, {pickRow(1)}, {u"pick 4"_s}, u"Die Ufer ist offen. Mein Haus ist klein."_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run(c.mode, c.answers);
        EXPECT_EQ(log, c.dialogs);
        // The log catches a dialog too many, and this catches an answer that no dialog took.
        EXPECT_EQ(unanswered, 0);
        EXPECT_EQ(targetText(), c.target);
        // Holds for the finish cases as well: ending a run from a dialog is not reported as an
        // error.
        EXPECT_EQ(result, 0);
    }
}

TEST_F(WorkingModesTest, ManualDialogEnterWithTheFirstEntryDoesNothing) {
    // Starts at a value that no list can have, so an answer that never ran cannot pass for a
    // count.
    int listed = -1;
    bool stillWaiting = false;
    run(3, {[&] {
                manual().edtTlumEnter(); // the edit holds the first rendering
                listed = part<QListWidget>(manual(), "lsbOdpowiedniki")->count();
                stillWaiting = manual().isVisible();
                // The second pair of parentheses runs the answer at once. It is needed because
                // Enter has left the dialog open, and the worker would go on waiting.
                selectRendering(0)();
            },
            click(ignoreButton)});
    // Still "Bank" and "Ufer": Enter on the existing first entry has not appended a duplicate.
    EXPECT_EQ(listed, 2);
    EXPECT_TRUE(stillWaiting);
    EXPECT_EQ(targetText(), u"Die Bank ist offen. Mein Haus ist klein."_s);
}

TEST_F(WorkingModesTest, AddButtonGoesThroughTheUserWordHook) {
    QString asked;
    // The hook fills in the translation through its reference parameter and returns true to have
    // it accepted.
    SetUserWordDialog([&](int pair, const QString& word, QString& translation) {
        EXPECT_EQ(pair, 14);
        asked = word;
        translation = u"Geldhaus"_s;
        return true;
    });
    run(3, {[] {
                EXPECT_TRUE(part<QPushButton>(manual(), "btnDodaj")->isEnabled());
                // No row is selected between the two clicks, so the target below also proves that
                // the added entry becomes the selected one.
                part<QPushButton>(manual(), "btnDodaj")->click();
                part<QPushButton>(manual(), "btnWybrane")->click();
            },
            click(ignoreButton)});
    EXPECT_EQ(asked, u"bank"_s);
    EXPECT_EQ(targetText(), u"Die Geldhaus ist offen. Mein Haus ist klein."_s);
    // The dialog is not destroyed between the two runs, so the button has to follow the hook's
    // current state and not the one it was first shown with.
    SetUserWordDialog(nullptr);
    run(3, {[] {
                EXPECT_FALSE(part<QPushButton>(manual(), "btnDodaj")->isEnabled());
                click(ignoreButton)();
            },
            click(ignoreButton)});
}

TEST_F(WorkingModesTest, CorrectionModeHoverPicksTheWordAndChoosingRendersTheWholePreview) {
    QString preview;
    run(2, {[&] {
                // The mouse over "bank" in the source preview, then its second rendering.
                manual().HoverAt(part<QTextEdit>(manual(), "redZrodlo"), 5);
                EXPECT_EQ(part<QLabel>(manual(), "lblWyrazTlum")->text(), u"bank"_s);
                // Words count from 0. In "The bank is open." position 5 falls in "bank", word 1,
                // and position 13 falls in "open", word 3.
                EXPECT_EQ(manual().hoveredNumber(), 1);
                // A click locks the word: moving on to "open" changes nothing until a second click.
                manual().ClickAt(part<QTextEdit>(manual(), "redZrodlo"), 5);
                EXPECT_TRUE(manual().isLocked());
                manual().HoverAt(part<QTextEdit>(manual(), "redZrodlo"), 13);
                EXPECT_EQ(manual().hoveredNumber(), 1);
                // The unlocking click is made over "bank" again, so the rendering chosen next
                // still belongs to that word.
                manual().ClickAt(part<QTextEdit>(manual(), "redZrodlo"), 5);
                EXPECT_FALSE(manual().isLocked());
                selectRendering(1)();
                // Read before the continue button is clicked. In this mode choosing a rendering
                // updates the preview and leaves the dialog open, unlike in mode 3, where it moves
                // on to the next word.
                preview = part<QTextEdit>(manual(), "redTlumaczenie")->toPlainText();
                part<QPushButton>(manual(), "btnKontynuuj")->click();
            },
            click(continueButton)});
    EXPECT_EQ(preview, u"Die Ufer ist offen."_s);
    EXPECT_EQ(targetText(), u"Die Ufer ist offen. Mein Haus ist klein."_s);
}

TEST_F(WorkingModesTest, ManyAlternativesAreAskedAboutFirst) {
    // 7 x 11 x 13 = 1001 readings of the first sentence.
    QStringList seven, eleven, thirteen;
    for (int i = 0; i < 13; ++i) {
        if (i < 7) seven << u"a%1"_s.arg(i);
        if (i < 11) eleven << u"b%1"_s.arg(i);
        thirteen << u"c%1"_s.arg(i);
    }
    script->Alternatives = {{u"one"_s, seven}, {u"two"_s, eleven}, {u"three"_s, thirteen}};
    sourceView.setText(u"one two three"_s);
    // The wording of the question depends on the interface language; this value gives the English
    // text compared below.
    TransSettings->GUILang = 1;
    // The reply is queued before the run because the question comes up during it. With No, no list
    // is shown and every word takes its first rendering.
    answer({AskResultNo});
    run(5, {});
    EXPECT_TRUE(log.isEmpty());
    // An assertion that ends the test, since the lines after it index into the list.
    ASSERT_EQ(questions().size(), 1);
    EXPECT_TRUE(questions()[0].text.startsWith(u"There are 1,001 possible interpretations"_s))
        << questions()[0].text.toStdString();
    EXPECT_TRUE(questions()[0].text.contains(u"first 1,000 ?"_s));
    EXPECT_EQ(targetText(), u"a0 b0 c0"_s);

    answer({AskResultYes});
    run(5, {pickRow(2)});
    // Of the 1,001 readings, the list offers the first 1,000.
    EXPECT_EQ(log, QStringList{u"pick 1000"_s});
    // The first word changes fastest, so rows 0, 1 and 2 are "a0 b0 c0", "a1 b0 c0" and "a2 b0
    // c0".
    EXPECT_EQ(targetText(), u"a2 b0 c0"_s);

    // The counts are grouped as the interface language writes numbers.
    TransSettings->GUILang = LanguageGerman;
    answer({AskResultNo});
    run(5, {});
    ASSERT_FALSE(questions().isEmpty());
    EXPECT_TRUE(questions().last().text.startsWith(u"Es gibt 1.001 "_s)) << questions().last().text.toStdString();
}

TEST_F(WorkingModesTest, ZoneModesAskOncePerZoneAndFinishInAnyZoneEndsTheRun) {
    // 5 x 5 readings are more than a zone takes: two zones.
    script->Alternatives = {{u"one"_s, u"a b c d e"_s.split(u' ')}, {u"two"_s, u"f g h i j"_s.split(u' ')}};
    sourceView.setText(u"one two"_s);
    QStringList previews;
    // The row is captured by value because the answer runs after this helper has returned. The
    // list of previews is captured by reference so that both answers add to the same one.
    const auto previewed = [&previews](int row) {
        return [&previews, row] {
            part<QListWidget>(pick(), "lsbZdania")->setCurrentRow(row);
            previews << part<QTextEdit>(pick(), "redTlum")->toPlainText();
            part<QPushButton>(pick(), "btnWybierz")->click();
        };
    };
    // Row 1 of the first zone turns "a" into "b", giving "b f". Row 2 of the second zone then
    // turns "f" into "h", giving "b h".
    run(6, {previewed(1), previewed(2)});
    // The zone's span of the translation shows the entry: the first zone's choice stands in the second.
    EXPECT_EQ(previews, (QStringList{u"b f"_s, u"b h"_s}));
    EXPECT_EQ(log, (QStringList{u"pick 5"_s, u"pick 5"_s}));
    EXPECT_EQ(targetText(), u"b h"_s);
    // The second zone is finished instead of answered. The choice already made in the first zone
    // is dropped with it, so nothing of the sentence is written.
    run(10, {pickRow(1), click(pickFinish)});
    EXPECT_EQ(log.size(), 2);
    EXPECT_EQ(targetText(), QString());
    EXPECT_TRUE(stopped);
}

TEST_F(WorkingModesTest, MeaningTableTypedTextsAndDraggedColumns) {
    struct Case {
        const char* name;
        QString source;
        DialogScript::Answer answer;
        QString target;
    };
    const Case cases[] = {
        {"a typed duplicate selects its row", u"The bank is open."_s,
         [] {
             // CellEdited takes the column first, whereas QTableWidget::item takes the row first.
             // This types "Bank" over "Ufer" in row 1, and as row 0 already holds "Bank", that row
             // becomes the chosen, bold one.
             table().CellEdited(1, 1, u"Bank"_s);
             EXPECT_EQ(part<QTableWidget>(table(), "sgrZnaczenia")->item(2, 1)->text(),
                       QString()); // nothing added
             EXPECT_TRUE(part<QTableWidget>(table(), "sgrZnaczenia")->item(0, 1)->font().bold());
             // Column 3 is "open": typing "offen" over "auf" likewise falls back on row 0.
             table().CellEdited(3, 1, u"offen"_s);
             tableContinue()->click();
         },
         u"Die Bank ist offen."_s},
        {"a typed text is the word's new rendering", u"The bank is open."_s,
         [] {
             table().CellEdited(1, 1, u"Geldinstitut"_s);
             // A new text goes to row 0 of its column, the place of the chosen rendering.
             EXPECT_EQ(part<QTableWidget>(table(), "sgrZnaczenia")->item(0, 1)->text(), u"Geldinstitut"_s);
             tableContinue()->click();
         },
         u"Die Geldinstitut ist offen."_s},
        {"a column dragged behind another", u"The bank is open."_s,
         [] {
             part<QTableWidget>(table(), "sgrZnaczenia")->horizontalHeader()->moveSection(1, 3);
             // The table shows the new order.
             EXPECT_EQ(part<QTableWidget>(table(), "sgrZnaczenia")->horizontalHeaderItem(3)->text(),
                       u"bank"_s);
             // A plain header move would leave logical column 1 at visual place 3. Finding 3 here
             // means the table was refilled in the new order and the header's own move undone, so
             // column numbers match what is seen.
             EXPECT_EQ(part<QTableWidget>(table(), "sgrZnaczenia")->horizontalHeader()->logicalIndex(3), 3);
             tableContinue()->click();
         },
         u"Die ist offen Bank."_s},
        {"a nested sentence before the dragged word", u"The (big) bank is open."_s,
         [] {
             // The nested "(big)" takes column 1, which makes "bank" column 2 and the last column
             // 4.
             part<QTableWidget>(table(), "sgrZnaczenia")->horizontalHeader()->moveSection(2, 4);
             tableContinue()->click();
         },
         u"Die (groß) ist offen Bank."_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sourceView.setText(c.source);
        run(1, {c.answer});
        EXPECT_EQ(log.size(), 1);
        EXPECT_EQ(targetText(), c.target);
    }
}

TEST_F(WorkingModesTest, MeaningTableColumnsFitTheirTexts) {
    int width = 0;
    int expected = 0;
    run(1, {[&] {
            QTableWidget* grid = part<QTableWidget>(table(), "sgrZnaczenia");
            width = grid->columnWidth(1);
            // Taken from the cell, because the chosen rendering in row 0 is bold and wider than
            // the same text in the table's font.
            QFont bold = grid->item(0, 1)->font();
            expected = std::max(QFontMetrics(bold).horizontalAdvance(u"Bank"_s),
                                QFontMetrics(grid->font()).horizontalAdvance(u"Ufer"_s)) +
                       2 + 5;
            // The header word counts too, with the same 2 + 5 = 7 pixels added. The widest of the
            // three texts decides the column's width.
            expected = std::max(expected, QFontMetrics(grid->font()).horizontalAdvance(u"bank"_s) + 7);
            EXPECT_GE(grid->rowCount(), 2);
            tableContinue()->click();
        }});
    EXPECT_EQ(width, expected);
}

TEST_F(WorkingModesTest, StepModesAskBetweenSentencesButNotAfterTheLastParagraph) {
    sourceView.setText(u"My house. My house.\rMy house. My house."_s);
    // Mode 0 opens no dialogs of its own, so every entry in the log comes from the step mode. Step
    // mode 1 asks twice over these four sentences in two paragraphs.
    run(0, {click(confirmContinue), click(confirmContinue)}, 1);
    EXPECT_EQ(log, (QStringList{u"confirm"_s, u"confirm"_s}));
    EXPECT_EQ(targetText(), u"Mein Haus. Mein Haus.\rMein Haus. Mein Haus."_s);
    sourceView.setText(u"My house.\rMy house.\rMy house."_s);
    // Step mode 2 asks between paragraphs: three paragraphs have two gaps, and nothing is asked
    // after the third.
    run(0, {click(confirmContinue), click(confirmContinue)}, 2);
    EXPECT_EQ(log.size(), 2);
    EXPECT_EQ(targetText(), u"Mein Haus.\rMein Haus.\rMein Haus."_s);
}

TEST_F(WorkingModesTest, AnEditWhileTheStepDialogWaitsStaysAndTheRunGoesOn) {
    sourceView.setText(u"My house. My house.\rMy house is small. My house.\rMy house."_s);
    bool editable = false;
    // One answer is scripted, so a further step question after the edit would leave the worker
    // waiting.
    run(0,
        {[&] {
             editable = !source.isReadOnly() && !target.isReadOnly();
             // The user cuts the text short behind the run's positions and types into the target.
             sourceView.setText(u"My house."_s);
             // Typing at the very start shifts everything the run has already written, so its old
             // target positions no longer match the text.
             targetView.setSelection(0, 0);
             targetView.replaceSelection(u"Note: "_s);
             confirmContinue()->click();
         }},
        1);
    EXPECT_TRUE(editable);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(sourceView.text(), u"My house."_s);
    // Compares the beginning alone: the typed text stays in front of the sentence written before
    // the wait.
    EXPECT_TRUE(targetText().startsWith(u"Note: Mein Haus."_s)) << targetText().toStdString();
    // The edits are writable for the length of the wait; once the run goes on, the source is
    // locked again.
    EXPECT_TRUE(source.isReadOnly());
}

TEST_F(WorkingModesTest, AStopWhileADialogWaitsEndsTheRunWithoutWritingTheSentence) {
    sourceView.setText(u"My house. The bank is open."_s);
    // Modes with a dialog of their own: table, correction, manual, sentence list and zone list. No
    // button is clicked in any of them, so it is Terminate() that has to wake the waiting worker
    // and close the dialog.
    for (int mode : {1, 2, 3, 5, 6}) {
        SCOPED_TRACE(mode);
        // The main window's stop command while the dialog is up.
        run(mode, {[this] { worker->Terminate(); }});
        EXPECT_EQ(log.size(), 1);
        EXPECT_TRUE(stopped);
        // Mode 2 already asks about "My house.", so the stop comes before anything is written. The
        // other modes pass that sentence without a question and stop at the second, and the first
        // one stays.
        EXPECT_EQ(targetText(), mode == 2 ? QString() : u"Mein Haus."_s);
    }
}

TEST_F(WorkingModesTest, MeaningTableTakesItsBoundsFromTheOptionsOnlyWhenLeftIsAboveZero) {
    // The bounds are read when the table is created, so the old instance has to go before each
    // change of the options.
    DestroyWorkingModeDialogs();
    TransSettings->TableWindowLeft = 0;
    TransSettings->TableWindowTop = 40;
    TransSettings->TableWindowWidth = 600;
    TransSettings->TableWindowHeight = 300;
    // With the left edge at 0, the stored 600 x 300 is ignored and the table keeps its own default
    // size.
    EXPECT_EQ(ProgramMeaningTable()->size(), QSize(524, 287));
    DestroyWorkingModeDialogs();
    TransSettings->TableWindowLeft = 30;
    EXPECT_EQ(ProgramMeaningTable()->geometry(), QRect(30, 40, 600, 300));
    // Stored back when the options are saved.
    ProgramMeaningTable()->setGeometry(50, 60, 610, 310);
    // Writes the current geometry to the options; moving the window alone does not change them
    // here.
    ProgramMeaningTable()->SaveBounds();
    EXPECT_EQ(TransSettings->TableWindowLeft, 50);
    EXPECT_EQ(TransSettings->TableWindowHeight, 310);
}

// Runs through the main window's own commands instead of run(), so the window's clock and waiting
// state can be checked.
class WorkingModesWindowTest : public TranslatorWindowTest {
protected:
    void TearDown() override {
        DestroyWorkingModeDialogs();
        TranslatorWindowTest::TearDown();
    }
};

TEST_F(WorkingModesWindowTest, TheStopCommandWhileADialogWaitsEndsTheRunWithTheClockHeld) {
    script->Renderings = {{u"My"_s, u"Mein"_s}, {u"house"_s, u"Haus"_s}};
    script->Alternatives = {{u"bank"_s, {u"Bank"_s, u"Ufer"_s}}};
    TransSettings->WorkMode = 3;
    TransSettings->CheckTextDirection = false;
    TransSettings->EndOfTranslationMessage = false;
    setSource(u"My house. The bank is open."_s);
    // Both flags start at the opposite of what is expected, so the test fails if the dialog never
    // comes up.
    bool waiting = false;
    bool clockRunning = true;
    // Connected before the run starts. The window is the context object, so the handler runs in
    // its thread, and the flags captured by reference stay alive because waitForEnd() returns
    // before the test body does.
    QObject::connect(ProgramManualDialog(), &TfrmTranslateModeManual::shownForWorker, &window(), [&] {
        QTimer::singleShot(0, &window(), [&] {
            waiting = window().isWaitingForUser();
            // Read before the stop command below, since ending the run could stop the clock as
            // well and hide whether the wait had held it.
            clockRunning = part<QTimer>(window(), "tmrTlumaczenie")->isActive();
            window().actTlumaczExecute(); // the translate command stops a run
        });
    });
    window().actTlumaczExecute();
    ASSERT_TRUE(waitForEnd());
    EXPECT_TRUE(waiting);
    EXPECT_FALSE(clockRunning);
    // The sentence finished before the stop is kept, and nothing of the one being asked about is
    // written.
    EXPECT_EQ(tab().TargetView().text(), u"Mein Haus."_s);
    EXPECT_FALSE(ProgramManualDialog()->isVisible());
    EXPECT_FALSE(window().isTranslating());
}

} // namespace
} // namespace wf::testing
