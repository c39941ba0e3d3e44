// The standard edit helpers: which clipboards count as a web page's copy, the paste keys, the edit
// control behind a focused widget, and the trimmed paste of a marked one-line edit.

#include "foundation/ui/standard_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace wf::standard_edit_test {

using namespace Qt::StringLiterals;

TEST(StandardEdit, HtmlCountsAsAWebPageOnlyAheadOfRtf) {
    // Both formats have to be present, with HTML ahead of RTF. HTML need not come first of all, as
    // the second case shows with plain text before it, and either RTF type name counts.
    const QList<std::pair<QStringList, bool>> cases = {
        {{u"text/html"_s, u"text/rtf"_s, u"text/plain"_s}, true},
        {{u"text/plain"_s, u"text/html"_s, u"application/rtf"_s}, true},
        {{u"text/rtf"_s, u"text/html"_s}, false},
        {{u"text/html"_s, u"text/plain"_s}, false}, // the editors' own copy
        {{u"text/plain"_s}, false},
        {{}, false},
    };
    for (const auto& [formats, htmlFirst] : cases) {
        QMimeData data;
        // QMimeData lists its formats in the order they were set, so the order of each case
        // reaches the function unchanged.
        for (const QString& format : formats)
            data.setData(format, QByteArray("x"));
        EXPECT_EQ(ClipboardHasHtmlFirst(&data), htmlFirst) << formats.join(u',').toStdString();
    }
    EXPECT_FALSE(ClipboardHasHtmlFirst(nullptr));
}

TEST(StandardEdit, PasteKeysAreCtrlVAndShiftInsert) {
    // The modifiers must match exactly: Ctrl+Shift+V is refused although it contains Ctrl+V.
    const QList<std::tuple<Qt::Key, Qt::KeyboardModifiers, bool>> keys = {
        {Qt::Key_V, Qt::ControlModifier, true},    {Qt::Key_Insert, Qt::ShiftModifier, true},
        {Qt::Key_V, Qt::NoModifier, false},        {Qt::Key_Insert, Qt::ControlModifier, false},
        {Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier, false},
    };
    for (const auto& [key, modifiers, paste] : keys) {
        const QKeyEvent event(QEvent::KeyPress, key, modifiers);
        EXPECT_EQ(IsPasteKey(event), paste) << int(key) << " " << int(modifiers);
    }
}

TEST(StandardEdit, TargetsAndTheTrimmedPaste) {
    QTextEdit rich;
    QLineEdit line;
    QComboBox combo;
    combo.setEditable(true);
    QLabel label;
    EXPECT_EQ(StandardEditTarget(&rich), &rich);
    EXPECT_EQ(StandardEditTarget(&line), &line);
    // For a combo box the target is the line edit inside it, which exists only because the box was
    // made editable.
    EXPECT_EQ(StandardEditTarget(&combo), combo.lineEdit());
    EXPECT_EQ(StandardEditTarget(&label), nullptr);
    EXPECT_EQ(StandardEditTarget(nullptr), nullptr);

    QApplication::clipboard()->setText(u"  two words "_s);
    StandardEditPaste(&line);
    EXPECT_EQ(line.text(), u"  two words "_s); // an unmarked edit pastes as it is
    line.clear();
    line.setProperty(PasteTrimmedProperty, true);
    StandardEditPaste(&line);
    EXPECT_EQ(line.text(), u"two words"_s);
    // A trimmed paste also writes the trimmed text back to the clipboard, so later pastes anywhere
    // get it without the blanks.
    EXPECT_EQ(QApplication::clipboard()->text(), u"two words"_s);

    // A read-only control takes nothing and offers only copy.
    line.setReadOnly(true);
    // With everything selected, a delete that got through would empty the line.
    line.selectAll();
    const TStandardEditState state = StandardEditState(&line);
    EXPECT_FALSE(state.Editable);
    EXPECT_TRUE(state.HasSelection);
    // Undo is refused because of the read-only state, even though the line has just taken a paste.
    EXPECT_FALSE(state.CanUndo);
    StandardEditPaste(&line);
    StandardEditDelete(&line);
    EXPECT_EQ(line.text(), u"two words"_s);
}

} // namespace wf::standard_edit_test
