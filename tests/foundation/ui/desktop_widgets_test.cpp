/*
 * Exercises three helpers for desktop input and layout: copying the selection of another program,
 * typing a language's letters with Ctrl+Alt keys, and placing a control below another. A fake
 * keyboard and directly sent key events stand in for real input, so no other program has to run.
 * The clipboard is the application's own, and its text is checked after each copy.
 */
#include "foundation/desktop/shell_routines.h"
#include "foundation/language/language_table.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/ui/desktop_widgets.h"
#include "platform/desktop_services.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>

#include <gtest/gtest.h>

namespace wf {
namespace {

using namespace Qt::StringLiterals;

TEST(DesktopWidgets, ACopiedSelectionLeavesTheUsersClipboardAsItWas) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(u"the user's own text"_s);

    // No keyboard to drive (and no primary selection offscreen): nothing, clipboard kept.
    EXPECT_EQ(CopyForeignSelection(false), QString());
    EXPECT_EQ(clipboard->text(), u"the user's own text"_s);

    FakeKeyboardService keyboard;
    // Plays the other program: when the C key goes down, the selected text lands on the clipboard,
    // where CopyForeignSelection can pick it up.
    keyboard.OnSend = [&](const std::vector<TKeyStroke>& strokes) {
        for (const TKeyStroke& s : strokes)
            if (s.VirtualKey == 'C' && s.Down) clipboard->setText(u"selected elsewhere"_s);
    };
    InstallKeyboardService(&keyboard);
    EXPECT_EQ(CopyForeignSelection(true), u"selected elsewhere"_s);
    // The keyboard is a local variable, so its pointer must be taken out before the test ends.
    InstallKeyboardService(nullptr);
    EXPECT_EQ(clipboard->text(), u"the user's own text"_s);
    // Ctrl up first, then Ctrl+C.
    ASSERT_GE(keyboard.Sent.size(), 5u);
    EXPECT_EQ(keyboard.Sent[0], (TKeyStroke{17, QChar(), false, false}));
    EXPECT_EQ(keyboard.Sent[1], (TKeyStroke{17, QChar(), true, false}));
}

TEST(DesktopWidgets, MappedKeysTypeTheLanguagesLettersIntoEditableFields) {
    TTransSettings settings;
    settings.SetDefaults(1, {});
    settings.KeyMapEnabled[LanguagePolish] = true;
    TMappedKeyFilter filter(settings);
    QLineEdit edit;
    // The property names the language whose key map applies to this field: Ctrl+Alt+A gives "ą",
    // and with Shift, Ctrl+Alt+L gives the capital "Ł".
    edit.setProperty(TMappedKeyFilter::LanguageProperty, LanguagePolish);
    edit.installEventFilter(&filter);

    QKeyEvent ctrlAltA(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier | Qt::AltModifier, u"a"_s);
    QApplication::sendEvent(&edit, &ctrlAltA);
    QKeyEvent shifted(QEvent::KeyPress, Qt::Key_L, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier, u"L"_s);
    QApplication::sendEvent(&edit, &shifted);
    EXPECT_EQ(edit.text(), u"ąŁ"_s);
    EXPECT_FALSE(settings.KeyMapped);

    QLineEdit readOnly;
    readOnly.setReadOnly(true);
    readOnly.installEventFilter(&filter);
    QApplication::sendEvent(&readOnly, &ctrlAltA);
    EXPECT_EQ(readOnly.text(), QString());
}

TEST(DesktopWidgets, ControlsArePlacedBelowTheOneAbove) {
    QWidget form;
    QCheckBox check(&form);
    QComboBox combo(&form);
    QLineEdit below(&form);
    check.setGeometry(10, 20, 100, 16);
    combo.setGeometry(10, 60, 100, 22);
    below.setGeometry(10, 0, 100, 22);
    // Showing the form makes its children visible, so the hide() further down is all that
    // separates the first result, 40, from the third, 20.
    form.show();
    PlaceBelowControl(&below, &check);
    EXPECT_EQ(below.y(), 20 + 16 + 4);
    PlaceBelowControl(&below, &combo);
    // A combo box gets a wider gap than a check box, 24 pixels instead of 4, which gives 106.
    EXPECT_EQ(below.y(), 60 + 22 + 24);
    check.hide();
    PlaceBelowControl(&below, &check);
    // A hidden control takes no room, so the lower one moves up to its top edge.
    EXPECT_EQ(below.y(), 20);
    QLineEdit other(&form);
    other.setGeometry(0, 200, 10, 10);
    // A child added to a form that is already visible stays hidden until it is shown itself.
    other.show();
    PlaceBelowControl(&below, &other); // any other class: unchanged
    EXPECT_EQ(below.y(), 20);
}

} // namespace
} // namespace wf
