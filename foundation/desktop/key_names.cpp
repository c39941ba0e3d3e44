/*
 * Translates between Qt key codes, virtual-key numbers and display texts. A key event goes through
 * VirtualKeyOfQtKey to a number, which ShortCutText turns into a readable shortcut with the help
 * of KeyName. The shift state travels separately from the key number, and the functions share only
 * constant tables.
 */
#include "foundation/desktop/key_names.h"

#include "foundation/desktop/shell_routines.h"

#include <Qt>

#include <array>

namespace wf {

namespace {

struct NamedKey {
    int key;
    const char* name;
};

// The punctuation keys of a US keyboard and the other named keys.
constexpr std::array<NamedKey, 33> NamedKeys{{
    {8, "BkSp"},   {9, "Tab"},    {13, "Enter"}, {27, "Esc"},   {32, "Space"}, {33, "PgUp"}, {34, "PgDn"},
    {35, "End"},   {36, "Home"},  {37, "Left"},  {38, "Up"},    {39, "Right"}, {40, "Down"}, {45, "Ins"},
    {46, "Del"},   {106, "Num *"}, {107, "Num +"}, {109, "Num -"}, {110, "Num Del"}, {111, "Num /"},
    {186, ";"},    {187, "="},    {188, ","},    {189, "-"},    {190, "."},    {191, "/"},   {192, "`"},
    {219, "["},    {220, "\\"},   {221, "]"},    {222, "'"},    {144, "NumLock"}, {145, "ScrollLock"},
}};

// Symbols and the US key that types them: first unshifted, then with Shift.
struct SymbolKey {
    char16_t symbol;
    int key;
};
// Two symbols may share a key: both ";" and ":" give 186. The result does not tell whether Shift
// was needed.
constexpr std::array<SymbolKey, 32> SymbolKeys{{
    {u';', 186}, {u'=', 187}, {u',', 188}, {u'-', 189}, {u'.', 190}, {u'/', 191}, {u'`', 192}, {u'[', 219},
    {u'\\', 220}, {u']', 221}, {u'\'', 222},
    {u'!', '1'}, {u'@', '2'}, {u'#', '3'}, {u'$', '4'}, {u'%', '5'}, {u'^', '6'}, {u'&', '7'}, {u'*', '8'},
    {u'(', '9'}, {u')', '0'}, {u':', 186}, {u'+', 187}, {u'<', 188}, {u'_', 189}, {u'>', 190}, {u'?', 191},
    {u'~', 192}, {u'{', 219}, {u'|', 220}, {u'}', 221}, {u'"', 222},
}};

} // namespace

QString KeyName(int virtualKey) {
    if ((virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9'))
        return QString(QChar(virtualKey));
    if (virtualKey >= 112 && virtualKey <= 135) return QStringLiteral("F%1").arg(virtualKey - 111);
    if (virtualKey >= 96 && virtualKey <= 105) return QStringLiteral("Num %1").arg(virtualKey - 96);
    for (const NamedKey& named : NamedKeys) {
        if (named.key == virtualKey) return QString::fromLatin1(named.name);
    }
    return QString();
}

QString ShortCutText(int virtualKey, int shiftState) {
    const QString name = KeyName(virtualKey);
    // A modifier pressed alone, such as 16 for Shift, has no name, so it gives an empty text
    // instead of a dangling "Shift+".
    if (name.isEmpty()) return QString();
    QString text;
    // The prefixes have a fixed order whatever the bit values are: key 65 with state 5 gives
    // "Shift+Ctrl+A".
    if (shiftState & ShiftStateShift) text += QLatin1String("Shift+");
    if (shiftState & ShiftStateCtrl) text += QLatin1String("Ctrl+");
    if (shiftState & ShiftStateAlt) text += QLatin1String("Alt+");
    return text + name;
}

int VirtualKeyOfQtKey(int qtKey) {
    // Qt numbers letters and digits by their ASCII codes, as virtual keys do, so they pass through
    // unchanged.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) return qtKey;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 112 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    default: break;
    }
    // Qt codes of these symbols equal their character codes, so they compare directly: "@" is 64
    // and gives the key "2", which is 50.
    for (const SymbolKey& symbol : SymbolKeys) {
        if (symbol.symbol == qtKey) return symbol.key;
    }
    return 0;
}

} // namespace wf
