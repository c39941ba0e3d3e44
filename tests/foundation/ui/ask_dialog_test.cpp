/*
 * Puts questions through one dialog class and checks its results, layout, captions and stop flag.
 * Kinds 0 to 2 are modal: Ask blocks in its own event loop, so an action that ends the question
 * has to be queued before the call, or the test would hang. Kinds 3 and 4 return 0 at once and
 * leave a visible panel, which the test then drives directly until it is hidden. The last test
 * asks through the AskInterface reference of a scripted object and reads back the recorded
 * questions.
 */
#include "foundation/ui/ask_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace wf::ask_dialog_test {

namespace {

// Runs action once the modal question is up.
void whenShown(TfrmAskDialog& dialog, std::function<void()> action) {
    // A zero timer fires only once an event loop runs, which here is the one inside Ask, so this
    // must be called before Ask. With the dialog as context object, Qt drops the call if the
    // dialog is destroyed first.
    QTimer::singleShot(0, &dialog, std::move(action));
}

void pressEscape(QWidget& widget) {
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack
    // and its effect can be checked on the next line.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
}

} // namespace

TEST(AskDialog, ResultsOfButtonsEscapeAndClosing) {
    TfrmAskDialog dialog;
    struct Case {
        const char* name;
        int kind;
        std::function<void()> action;
        int result;
    };
    // Esc and closing give the most cautious answer a kind offers: 2 (Cancel) for kind 2, 7 (No)
    // for kind 1, and 6 for kind 0, which has nothing but OK.
    const Case cases[] = {
        {"kind 0, OK", 0, [&] { dialog.btnTak->click(); }, 6},
        {"kind 0, Esc", 0, [&] { pressEscape(dialog); }, 6},
        {"kind 1, Yes", 1, [&] { dialog.btnTak->click(); }, 6},
        {"kind 1, No", 1, [&] { dialog.btnNie->click(); }, 7},
        {"kind 1, Esc", 1, [&] { pressEscape(dialog); }, 7},
        {"kind 1, closed by the window manager", 1, [&] { dialog.close(); }, 7},
        {"kind 2, Cancel", 2, [&] { dialog.btnAnuluj->click(); }, 2},
        {"kind 2, Esc", 2, [&] { pressEscape(dialog); }, 2},
        {"kind 2, closed by the window manager", 2, [&] { dialog.close(); }, 2},
    };
    // The cases share one dialog, so each also checks that the result of the previous question
    // does not leak into the next.
    for (const Case& c : cases) {
        whenShown(dialog, c.action);
        EXPECT_EQ(dialog.Ask(nullptr, QStringLiteral("Question?"), c.kind, 0, false, false), c.result)
            << c.name;
        EXPECT_FALSE(dialog.isVisible()) << c.name;
    }
}

TEST(AskDialog, CheckBoxStateAfterTheQuestion) {
    TfrmAskDialog dialog;
    whenShown(dialog, [&] {
        EXPECT_TRUE(dialog.chbNiePokazuj->isVisible());
        EXPECT_FALSE(dialog.chbNiePokazuj->isChecked());
        dialog.chbNiePokazuj->setChecked(true);
        dialog.btnTak->click();
    });
    EXPECT_EQ(dialog.Ask(nullptr, QStringLiteral("Delete?"), 1, 0, true, false), 6);
    EXPECT_TRUE(dialog.IsDontShowAgainChecked());
    // This question has no check box, yet the flag must still be cleared: the tick set during the
    // first question would otherwise be reported as the answer to this one.
    whenShown(dialog, [&] { dialog.btnNie->click(); });
    dialog.Ask(nullptr, QStringLiteral("Delete?"), 1, 0, false, false);
    EXPECT_FALSE(dialog.IsDontShowAgainChecked()) << "every question starts unchecked";
}

TEST(AskDialog, LayoutOfButtonsAndLabel) {
    TfrmAskDialog dialog;
    struct Case {
        int kind;
        int labelWidth;
        int yesLeft;
    };
    // Kind 1 needs 97 + 8 + 97 pixels, centred under a 300-pixel label; kind 2 needs 307 and widens it.
    for (const Case& c :
         {Case{0, 300, 16 + (300 - 97) / 2}, Case{1, 300, 16 + (300 - 202) / 2}, Case{2, 307, 16}}) {
        // Capturing c by reference works because the lambda runs inside Ask, within the same pass
        // of the loop. The expected left edges come to 16 + 101 = 117 for kind 0, 16 + 49 = 65 for
        // kind 1 and 16 for kind 2, whose three buttons and two gaps fill 3 * 97 + 2 * 8 = 307
        // pixels.
        whenShown(dialog, [&] {
            EXPECT_EQ(dialog.lblPytanie->geometry().left(), 16);
            EXPECT_EQ(dialog.lblPytanie->width(), c.labelWidth) << c.kind;
            EXPECT_EQ(dialog.width(), 2 * 16 + c.labelWidth) << c.kind;
            EXPECT_EQ(dialog.btnTak->x(), c.yesLeft) << c.kind;
            EXPECT_EQ(dialog.btnTak->size(), QSize(97, 23));
            // The positions of the second and third button are checked for every kind, because
            // hidden buttons are laid out too.
            EXPECT_EQ(dialog.btnNie->x(), c.yesLeft + 97 + 8) << c.kind;
            EXPECT_EQ(dialog.btnAnuluj->x(), c.yesLeft + 2 * (97 + 8)) << c.kind;
            EXPECT_EQ(dialog.btnNie->isVisible(), c.kind >= 1) << c.kind;
            EXPECT_EQ(dialog.btnAnuluj->isVisible(), c.kind == 2) << c.kind;
            // From top to bottom: a 16-pixel margin, the label, another 16 pixels, the 23-pixel
            // buttons and 8 pixels below them.
            EXPECT_EQ(dialog.height(), 2 * 16 + dialog.lblPytanie->height() + 23 + 8) << c.kind;
            EXPECT_EQ(dialog.btnTak->y() + 23 + 8, dialog.height());
            pressEscape(dialog);
        });
        dialog.Ask(nullptr, QStringLiteral("Short"), c.kind, 0, false, false);
    }

    // A long question wraps at 400 pixels.
    QString longText;
    for (int i = 0; i < 60; ++i)
        longText += QStringLiteral("question ");
    whenShown(dialog, [&] {
        EXPECT_EQ(dialog.lblPytanie->width(), 400);
        EXPECT_GT(dialog.lblPytanie->height(), 2 * dialog.lblPytanie->fontMetrics().height());
        EXPECT_TRUE(dialog.lblPytanie->wordWrap());
        pressEscape(dialog);
    });
    // The fourth argument is 2 only here, and the label then has to be centred.
    dialog.Ask(nullptr, longText, 1, 2, false, false);
    EXPECT_TRUE(dialog.lblPytanie->alignment() & Qt::AlignHCenter);

    // Check box and progress bar below the label, the buttons below them.
    whenShown(dialog, [&] {
        const int below = 2 * 16 + dialog.lblPytanie->height();
        EXPECT_EQ(dialog.chbNiePokazuj->pos(), QPoint(16, below));
        EXPECT_GE(dialog.prbPostep->y(), dialog.chbNiePokazuj->y() + dialog.chbNiePokazuj->height());
        EXPECT_EQ(dialog.prbPostep->width(), dialog.lblPytanie->width());
        EXPECT_EQ(dialog.height(), dialog.prbPostep->y() + dialog.prbPostep->height() + 16 + 23 + 8);
        pressEscape(dialog);
    });
    dialog.Ask(nullptr, QStringLiteral("Both"), 1, 0, true, true);
}

TEST(AskDialog, YesCaptionIsRestoredAfterOk) {
    TfrmAskDialog dialog;
    // Kind 0 borrows the Yes button and captions it "OK"; the kind 1 question below must put
    // "&Yes" back.
    whenShown(dialog, [&] {
        EXPECT_EQ(dialog.btnTak->text(), QStringLiteral("OK"));
        dialog.btnTak->click();
    });
    EXPECT_EQ(dialog.Ask(nullptr, QStringLiteral("Done."), 0, 0, false, false), 6);
    whenShown(dialog, [&] {
        EXPECT_EQ(dialog.btnTak->text(), QStringLiteral("&Yes"));
        dialog.btnTak->click();
    });
    EXPECT_EQ(dialog.Ask(nullptr, QStringLiteral("Again?"), 1, 0, false, false), 6);
    EXPECT_EQ(dialog.btnTak->text(), QStringLiteral("&Yes"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Attention"));
}

TEST(AskDialog, NonModalKindsAbortAndProgress) {
    TfrmAskDialog dialog;
    int calls = 0;
    dialog.OnButton = [&] { ++calls; };
    EXPECT_EQ(dialog.Ask(nullptr, QStringLiteral("Translating..."), 4, 0, false, true), 0);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(dialog.btnTak->text(), QStringLiteral("&Abort"));
    EXPECT_FALSE(dialog.StopRequested());

    dialog.ShowCounter = true;
    // The range alone moves the bar to its minimum, 3; the last argument, 99, shows up in none of
    // the three values.
    dialog.SetProgressRange(nullptr, 3, 20, 99);
    EXPECT_EQ(dialog.prbPostep->minimum(), 3);
    EXPECT_EQ(dialog.prbPostep->maximum(), 20);
    EXPECT_EQ(dialog.prbPostep->value(), 3);
    // The two zeros leave the range at 3 to 20. The title reads position/minimum-maximum because
    // ShowCounter was set beforehand.
    dialog.SetProgressPosition(nullptr, 0, 0, 7);
    EXPECT_EQ(dialog.prbPostep->value(), 7);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("7/3-20"));

    pressEscape(dialog); // Esc presses Abort
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(dialog.StopRequested());
    dialog.close(); // so does the window manager's close; the owner hides the panel
    EXPECT_EQ(calls, 2);
    dialog.HideQuestion();
    EXPECT_FALSE(dialog.isVisible());

    dialog.OnButton = nullptr;
    EXPECT_EQ(dialog.AskUser(QStringLiteral("Please wait"), 3, 0, false, false), 0);
    EXPECT_FALSE(dialog.StopRequested()) << "a new question clears the stop flag";
    EXPECT_FALSE(dialog.btnTak->isVisible());
    EXPECT_EQ(dialog.lblPytanie->width(), 300);
    // Kind 3 shows no button, so Esc just hides the panel and does not count as a stop request,
    // unlike in kind 4 above.
    pressEscape(dialog);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.StopRequested());
}

TEST(AskDialog, ScriptedStandIn) {
    // The script holds a single answer, 7, which the first question uses up. After that each modal
    // kind gets its cancelling answer: Cancel for yes/no/cancel, and Yes for a plain OK.
    ScriptedAsk ask({7});
    AskInterface& asker = ask;
    EXPECT_EQ(asker.AskUser(QStringLiteral("Overwrite?"), AskKindYesNo, 0, true, false), 7);
    EXPECT_EQ(asker.AskUser(QStringLiteral("Save?"), AskKindYesNoCancel, 0, false, false), AskResultCancel);
    EXPECT_EQ(asker.AskUser(QStringLiteral("Note"), AskKindOk, 0, false, false), AskResultYes);
    EXPECT_EQ(asker.AskUser(QStringLiteral("Working"), AskKindAbort, 0, false, true), 0);
    EXPECT_TRUE(ask.IsShown());
    ask.PressAbort();
    EXPECT_TRUE(asker.StopRequested());
    asker.HideQuestion();
    EXPECT_FALSE(ask.IsShown());
    ASSERT_EQ(ask.Questions().size(), 4);
    EXPECT_EQ(ask.Questions()[0].text, QStringLiteral("Overwrite?"));
    EXPECT_TRUE(ask.Questions()[0].checkBox);
    EXPECT_EQ(AskCancelResult(AskKindYesNo), AskResultNo);
}

} // namespace wf::ask_dialog_test
