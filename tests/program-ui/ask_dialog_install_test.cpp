/*
 * Drives the install question dialog through its own widgets and checks captions, answers,
 * geometry and placement. AskInstall does not return until the question is answered, so a test
 * first queues its checks and its click with whenShown, and they run while the dialog is up.
 * Arrange can be called directly, which lets the layout be measured without showing anything. The
 * last test covers the shared install modules, reached through global pointers that are set by one
 * call and cleared by another.
 */
#include "program-ui/ask_dialog_install.h"

#include "foundation/language/language_table.h"
#include "installation/install_texts.h"
#include "program-ui/install_modules.h"
#include "installation/zip_extraction.h"
#include "tests/form_parts.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace wf::ask_dialog_install_test {

namespace {

using testing::FormPart;

QLabel* lblPytanie(const TfrmAskDialogInstall& dialog) {
    return FormPart<QLabel>(&dialog, "lblPytanie");
}
QPushButton* btnTak(const TfrmAskDialogInstall& dialog) {
    return FormPart<QPushButton>(&dialog, "btnTak");
}
QPushButton* btnNie(const TfrmAskDialogInstall& dialog) {
    return FormPart<QPushButton>(&dialog, "btnNie");
}
QPushButton* btnAnuluj(const TfrmAskDialogInstall& dialog) {
    return FormPart<QPushButton>(&dialog, "btnAnuluj");
}

// Must be called before the blocking call: the zero timer fires once the dialog's event loop runs.
// The action has to close the dialog, or that call never returns. With the dialog as context
// object, the action is dropped if the dialog is destroyed first.
void whenShown(QDialog& dialog, std::function<void()> action) {
    QTimer::singleShot(0, &dialog, std::move(action));
}

// The event is delivered directly and handled before sendEvent returns, so the result does not
// depend on which widget has the keyboard focus.
void pressEscape(QWidget& widget) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
}

// Finds a button only while the dialog is on screen, because isVisible is false for children of a
// hidden window. Gives null when no visible button has the caption.
QPushButton* buttonCaptioned(TfrmAskDialogInstall& dialog, const QString& caption) {
    for (QPushButton* button : {btnTak(dialog), btnNie(dialog), btnAnuluj(dialog)})
        if (button->isVisible() && button->text() == caption) return button;
    return nullptr;
}

} // namespace

TEST(AskDialogInstall, TextsOfTheLanguage) {
    TfrmAskDialogInstall dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Uwaga"));
    EXPECT_EQ(btnAnuluj(dialog)->text(), QStringLiteral("Anuluj"));
    dialog.SetLanguage(LanguageGerman);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Achtung"));
    EXPECT_EQ(btnTak(dialog)->text(), QStringLiteral("Ja"));
    EXPECT_EQ(btnNie(dialog)->text(), QStringLiteral("Nein"));
    EXPECT_EQ(btnAnuluj(dialog)->text(), QStringLiteral("Abbrechen"));
}

// Kind 2 borrows the No button for Cancel, so cancelling gives 7, the answer of No. The real
// cancel button, whose answer is 2, stays hidden.
TEST(AskDialogInstall, KindTwoGivesSevenForTheCancelButton) {
    TfrmAskDialogInstall dialog;
    dialog.SetLanguage(LanguageEnglish);
    whenShown(dialog, [&] {
        EXPECT_EQ(btnTak(dialog)->text(), QStringLiteral("OK"));
        QPushButton* cancel = buttonCaptioned(dialog, QStringLiteral("Cancel"));
        ASSERT_NE(cancel, nullptr);
        EXPECT_EQ(cancel, btnNie(dialog));
        EXPECT_FALSE(btnAnuluj(dialog)->isVisible());
        cancel->click();
    });
    EXPECT_EQ(AskInstall(&dialog, nullptr, QStringLiteral("Continue?"), AskInstallOkCancel), 7);
    // The captions are as they were before the question.
    EXPECT_EQ(btnTak(dialog)->text(), QStringLiteral("Yes"));
    EXPECT_EQ(btnNie(dialog)->text(), QStringLiteral("No"));
}

TEST(AskDialogInstall, ResultsOfButtonsAndEscape) {
    TfrmAskDialogInstall dialog;
    dialog.SetLanguage(LanguageEnglish);
    struct Case {
        const char* name;
        int kind;
        std::function<void()> action;
        int result;
    };
    // Escape answers like the last button shown: 6 when OK stands alone, 7 with two buttons, 2
    // when the third one is there.
    const Case cases[] = {
        {"kind 0, OK", AskInstallOk, [&] { btnTak(dialog)->click(); }, 6},
        {"kind 0, Esc", AskInstallOk, [&] { pressEscape(dialog); }, 6},
        {"kind 1, Yes", AskInstallYesNo, [&] { btnTak(dialog)->click(); }, 6},
        {"kind 1, No", AskInstallYesNo, [&] { btnNie(dialog)->click(); }, 7},
        {"kind 1, Esc", AskInstallYesNo, [&] { pressEscape(dialog); }, 7},
        {"kind 2, Esc", AskInstallOkCancel, [&] { pressEscape(dialog); }, 7},
        {"kind 3, No", AskInstallYesNoCancel, [&] { btnNie(dialog)->click(); }, 7},
        {"kind 3, Cancel", AskInstallYesNoCancel, [&] { btnAnuluj(dialog)->click(); }, 2},
        {"kind 3, Esc", AskInstallYesNoCancel, [&] { pressEscape(dialog); }, 2},
    };
    // One dialog serves all the cases in turn, so each question must also leave it closed and
    // ready for the next.
    for (const Case& c : cases) {
        whenShown(dialog, c.action);
        EXPECT_EQ(AskInstall(&dialog, nullptr, QStringLiteral("Question?"), c.kind), c.result) << c.name;
        EXPECT_FALSE(dialog.isVisible()) << c.name;
    }
}

TEST(AskDialogInstall, LayoutArithmetic) {
    TfrmAskDialogInstall dialog;
    dialog.SetLanguage(LanguageEnglish);
    constexpr int left = TfrmAskDialogInstall::LabelLeft;
    struct Case {
        int kind;
        // A button is 97 wide with 8 between neighbours: 97 for one, 97 + 8 + 97 = 202 for two, 3
        // * 97 + 2 * 8 = 307 for three.
        int rowWidth;
        bool noShown;
        bool cancelShown;
    };
    // A very short message still gets a dialog wide enough for its buttons.
    for (const Case& c : {Case{0, 97, false, false}, Case{1, 202, true, false}, Case{2, 202, true, false},
                          Case{3, 307, true, true}}) {
        dialog.Arrange(QStringLiteral("Ok?"), c.kind);
        const QRect label = lblPytanie(dialog)->geometry();
        EXPECT_EQ(label.width(), c.rowWidth) << c.kind;
        EXPECT_EQ(dialog.width(), 2 * left + c.rowWidth) << c.kind;
        // From top to bottom: LabelTop, the label, LabelTop again, the button height of 23 and 8
        // below the buttons.
        EXPECT_EQ(dialog.height(), 2 * TfrmAskDialogInstall::LabelTop + label.height() + 23 + 8) << c.kind;
        EXPECT_EQ(btnTak(dialog)->x(), left) << c.kind;
        EXPECT_EQ(btnTak(dialog)->y(), dialog.height() - 8 - 23) << c.kind;
        // Positions hold for hidden buttons too: the second is at left + 105 and the third at left
        // + 210 for each kind.
        EXPECT_EQ(btnNie(dialog)->x(), left + 97 + 8) << c.kind;
        EXPECT_EQ(btnAnuluj(dialog)->x(), left + 2 * (97 + 8)) << c.kind;
        // The dialog is not shown in this test, so isVisible would be false throughout; isHidden
        // tells whether the button itself was switched off.
        EXPECT_EQ(!btnNie(dialog)->isHidden(), c.noShown) << c.kind;
        EXPECT_EQ(!btnAnuluj(dialog)->isHidden(), c.cancelShown) << c.kind;
    }

    // A long message wraps at 400 pixels and the buttons are centred under it.
    dialog.Arrange(GetInstallText(LanguageEnglish, TInstallText::PluginsInstruction) + u' ' +
                       GetInstallText(LanguageEnglish, TInstallText::PluginsInstruction),
                   AskInstallYesNo);
    const QRect label = lblPytanie(dialog)->geometry();
    EXPECT_EQ(label.width(), 400);
    EXPECT_GT(label.height(), 2 * lblPytanie(dialog)->fontMetrics().height()) << "wrapped onto several lines";
    // The row of two buttons is narrower than the label, so half the difference, (400 - 202) / 2 =
    // 99, is left on each side.
    EXPECT_EQ(btnTak(dialog)->x(), left + (400 - 202) / 2);
    EXPECT_EQ(dialog.width(), 2 * left + 400);

    // A message between the row and the limit keeps its natural width.
    const QString middle = QStringLiteral("A message of middling length here.");
    dialog.Arrange(middle, AskInstallOk);
    // The text's own width is kept between 97, the row of the single OK button, and 400. The
    // expected value is computed from the label's font, since fonts differ between machines.
    EXPECT_EQ(lblPytanie(dialog)->width(),
              std::min(400, std::max(97, lblPytanie(dialog)->fontMetrics().horizontalAdvance(middle))));
}

TEST(AskDialogInstall, CentredOnItsOwner) {
    QWidget owner;
    owner.setGeometry(100, 100, 800, 600);
    owner.show();
    TfrmAskDialogInstall dialog;
    whenShown(dialog, [&] {
        // Measured while both windows are up, and from the owner's frame, which includes the title
        // bar and borders if the window system draws them.
        const QRect frame = owner.frameGeometry();
        EXPECT_EQ(dialog.x(), frame.left() + (frame.width() - dialog.width()) / 2);
        EXPECT_EQ(dialog.y(), frame.top() + (frame.height() - dialog.height()) / 2);
        btnTak(dialog)->click();
    });
    AskInstall(&dialog, &owner, QStringLiteral("Centred?"), AskInstallYesNo);
}

TEST(InstallModules, CreatedOnceAndFreed) {
    CreateInstallModules();
    ASSERT_NE(frmAskDialogInstall, nullptr);
    ASSERT_NE(dmCompress, nullptr);
    EXPECT_FALSE(InstallFontName().isEmpty());
    // Kept to show that a second call leaves the existing dialog in place instead of replacing it.
    // It must not be used once the modules are freed.
    TfrmAskDialogInstall* first = frmAskDialogInstall;
    CreateInstallModules();
    EXPECT_EQ(frmAskDialogInstall, first);
    EXPECT_EQ(frmAskDialogInstall->font().family(), InstallFontName());
    FreeInstallModules();
    EXPECT_EQ(frmAskDialogInstall, nullptr);
    EXPECT_EQ(dmCompress, nullptr);
}

} // namespace wf::ask_dialog_install_test
