/*
 * Checks the desktop helpers: modifier conversion, key scripts, mail and encyclopedia links,
 * program starts, shortcut texts and desktop-entry quoting. Conversions are compared directly with
 * literal results. Where a routine needs a keyboard or a launcher, the test installs a fake
 * through a global install function, calls the routine, then reads what the fake recorded. The
 * fake is declared before its installer, so the installer is destroyed first and unregisters it
 * while it still exists.
 */
#include "foundation/desktop/key_names.h"
#include "foundation/desktop/shell_routines.h"
#include "foundation/language/language_table.h"
#include "platform/desktop_services.h"

#include "tests/qstring_printer.h"

#include <Qt>

#include <gtest/gtest.h>

namespace wf {
namespace {

using namespace Qt::StringLiterals;

// Installs a fake for the length of a test.
template <typename Service, void (*Install)(Service*)>
struct Installed {
    explicit Installed(Service& service) { Install(&service); }
    // Installs null rather than a previous service, so two of these for one service must not be
    // nested.
    ~Installed() { Install(nullptr); }
};

TEST(ShellRoutines, ShiftStatesAndHotKeyModifiersConvertBothWays) {
    struct Case {
        int shiftState;
        int modifiers;
    };
    // Shift plus Ctrl is 5 as a shift state but 6 as hot key modifiers, so this pair fails if a
    // value is passed through unconverted; 0 and 7 alone would not show it.
    const Case cases[] = {{0, 0}, {ShiftStateShift, HotKeyModShift}, {ShiftStateAlt, HotKeyModAlt},
                          {ShiftStateCtrl, HotKeyModControl}, {5, 6}, {7, 7}};
    for (const Case& c : cases) {
        EXPECT_EQ(ShiftStateToHotKeyModifiers(c.shiftState), c.modifiers) << c.shiftState;
        EXPECT_EQ(HotKeyModifiersToShiftState(c.modifiers), c.shiftState) << c.modifiers;
    }
}

TEST(ShellRoutines, CapsLockTurnsTheShiftMemberAround) {
    FakeKeyboardService keyboard;
    Installed<KeyboardService, InstallKeyboardService> installed(keyboard);
    struct Case {
        bool shift, caps, ctrl, alt;
        int state;
    };
    // Shift counts 1, Alt 2 and Ctrl 4, and Caps Lock inverts only the Shift part: Caps Lock with
    // Ctrl gives 1 + 4 = 5, while all four keys give 2 + 4 = 6.
    const Case cases[] = {
        {false, false, false, false, 0}, {true, false, false, false, 1}, {false, true, false, false, 1},
        {true, true, false, false, 0},   {true, true, true, true, 6},    {false, true, true, false, 5},
    };
    for (const Case& c : cases) {
        // The fake takes Shift, Ctrl, Alt, Caps Lock, which is not the member order of Case.
        keyboard.Keys = {c.shift, c.ctrl, c.alt, c.caps};
        EXPECT_EQ(GetKeyboardShiftState(), c.state) << c.shift << c.caps << c.ctrl << c.alt;
    }
    keyboard.Keys = {false, false, false, true};
    EXPECT_FALSE(AnyModifierDown()); // Caps Lock is no modifier
}

TEST(ShellRoutines, KeyScriptsBecomeKeyStrokes) {
    const QString copy = QString(QChar(KeyScriptCtrlDown)) + u'C' + QChar(KeyScriptCtrlUp);
    const std::vector<TKeyStroke> strokes = ExpandKeyScript(copy);
    // Key 17 is Ctrl: each marker becomes one stroke, the letter a press and a release.
    const std::vector<TKeyStroke> expected{
        {17, QChar(), true, false}, {'C', QChar(), true, false}, {'C', QChar(), false, false}, {17, QChar(), false, false}};
    EXPECT_EQ(strokes, expected);

    // A typed character gets its layout's Shift, except while a marker holds a modifier down.
    const QString typed = u"x"_s + QChar(KeyScriptAltDown) + u'x' + QChar(KeyScriptAltUp) + u'x';
    const std::vector<TKeyStroke> letters = ExpandKeyScript(typed);
    // Three letters at two strokes each plus two markers make 8; the letters are pressed at 0, 3
    // and 6, and only the one at 3 lies between the Alt markers.
    ASSERT_EQ(letters.size(), 8u);
    EXPECT_TRUE(letters[0].AutoShift);
    EXPECT_EQ(letters[0].Character, u'x');
    EXPECT_FALSE(letters[3].AutoShift);
    EXPECT_TRUE(letters[6].AutoShift);

    // F1, F12, Home, Delete and Enter.
    const QString keys = QString(QChar(228)) + QChar(239) + QChar(240) + QChar(249) + QChar(13);
    std::vector<int> pressed;
    // Releases are skipped so that each key counts once. The function keys lie 116 below their
    // script codes: 228 gives 112 and 239 gives 123.
    for (const TKeyStroke& s : ExpandKeyScript(keys))
        if (s.Down) pressed.push_back(s.VirtualKey);
    EXPECT_EQ(pressed, (std::vector<int>{112, 123, 36, 46, 13}));

    // Without a keyboard to drive nothing is sent, and the caller hears so.
    EXPECT_FALSE(SendKeyStrokes(copy));
    FakeKeyboardService keyboard;
    Installed<KeyboardService, InstallKeyboardService> installed(keyboard);
    EXPECT_TRUE(SendMarkerKeyStroke());
    // The marker is a lone release of Alt (18), with no press before it.
    EXPECT_EQ(keyboard.Sent, (std::vector<TKeyStroke>{{18, QChar(), false, false}}));
}

TEST(ShellRoutines, MailAndEncyclopediaLinksKeepTheirTextAsText) {
    // The body mixes CR LF, a lone CR and a lone LF; each must come out as one %0D%0A.
    const QUrl mail = BuildMailUrl(u"a\r\nb & c?\rd\ne #1"_s, u"info@example.org"_s, u"Fish & chips"_s);
    EXPECT_EQ(mail.toString(QUrl::FullyEncoded),
              u"mailto:info@example.org?subject=Fish%20%26%20chips&body=a%0D%0Ab%20%26%20c%3F%0D%0Ad%0D%0Ae%20%231"_s);
    // An empty subject leaves out its parameter, so body follows the question mark directly.
    EXPECT_EQ(BuildMailUrl(u"x"_s, u"a@b.c"_s, QString()).toString(QUrl::FullyEncoded), u"mailto:a@b.c?body=x"_s);
    // An address cannot smuggle in a header of its own.
    EXPECT_FALSE(BuildMailUrl(u""_s, u"a@b.c?bcc=x@y.z"_s, QString()).toString(QUrl::FullyEncoded).contains(u"?bcc"_s));

    EXPECT_EQ(BuildWikipediaUrl(u"Straße"_s, LanguageGerman).toString(QUrl::FullyEncoded),
              u"https://de.wikipedia.org/wiki/Stra%C3%9Fe"_s);

    RecordingShellLauncher launcher;
    Installed<ShellLauncher, InstallShellLauncher> installed(launcher);
    EXPECT_TRUE(OpenMailMessage(u"hi"_s, u"a@b.c"_s, u"s"_s));
    // The blank in the program path does not split it, whereas the parameter string is split at
    // its blank.
    EXPECT_TRUE(ShellOpen(u"/opt/app/update tool"_s, u"/lang:en /s"_s));
    ASSERT_EQ(launcher.Programs.size(), 1u);
    EXPECT_EQ(launcher.Programs[0].Program, u"/opt/app/update tool"_s);
    EXPECT_EQ(launcher.Programs[0].Arguments, (QStringList{u"/lang:en"_s, u"/s"_s}));
    EXPECT_TRUE(ShellOpen(u"/home/me/a;rm -rf ~.txt"_s));
    ASSERT_EQ(launcher.Urls.size(), 2u);
    // Index 1, because the mail link opened above was recorded first.
    EXPECT_EQ(launcher.Urls[1].toLocalFile(), u"/home/me/a;rm -rf ~.txt"_s);
}

TEST(KeyNames, ShortcutTextsAndEditorKeys) {
    struct Case {
        int key, state;
        const char16_t* text;
    };
    // State 6 is Alt 2 plus Ctrl 4. Names come out in the order Shift, Ctrl, Alt, and a key
    // without a name gives an empty text even with no modifier.
    const Case cases[] = {{'A', 6, u"Ctrl+Alt+A"}, {'2', 1, u"Shift+2"}, {191, 1, u"Shift+/"}, {'T', 4, u"Ctrl+T"},
                          {112, 7, u"Shift+Ctrl+Alt+F1"}, {192, 0, u"`"}, {220, 0, u"\\"}, {250, 0, u""}};
    for (const Case& c : cases) EXPECT_EQ(ShortCutText(c.key, c.state), QString::fromUtf16(c.text)) << c.key;

    // What the editor reports for Shift+2 and Shift+/ is the key they are on.
    EXPECT_EQ(VirtualKeyOfQtKey(Qt::Key_At), '2');
    EXPECT_EQ(VirtualKeyOfQtKey(Qt::Key_Question), 191);
    EXPECT_EQ(VirtualKeyOfQtKey(Qt::Key_QuoteDbl), 222);
    EXPECT_EQ(VirtualKeyOfQtKey(Qt::Key_F), 'F');
    EXPECT_EQ(VirtualKeyOfQtKey(Qt::Key_F5), 116);
    // A letter with no key in this mapping gives 0.
    EXPECT_EQ(VirtualKeyOfQtKey(Qt::Key_Adiaeresis), 0);
}

TEST(ShellRoutines, CharsetNamesAndDesktopEntryQuoting) {
    EXPECT_EQ(CharsetName(238), u"EASTEUROPE_CHARSET"_s);
    EXPECT_EQ(CharsetName(77), u"MAC_CHARSET"_s);
    EXPECT_EQ(CharsetName(99), u"Unknown charset 99"_s);
    EXPECT_EQ(CharsetOfName(u"BALTIC_CHARSET"_s), 186);
    EXPECT_EQ(CharsetOfName(u"nonsense"_s), -1);

    const QStringList arguments{u"/opt/My Programs/100% sure/\"Wren\" $HOME `x` \\n/prog"_s, u"/extdictende"_s,
                                u"/m"_s};
    QStringList quoted;
    for (const QString& argument : arguments) quoted << QuoteDesktopExecArgument(argument);
    const QString exec = quoted.join(u' ');
    EXPECT_EQ(quoted[1], u"/extdictende"_s);
    // Reading undoes writing in reverse order: unescape the value first, then split it into
    // arguments. The first argument holds blanks, a percent sign, quotes, a dollar sign, backticks
    // and a backslash, so a missed escape in either layer changes the list.
    EXPECT_EQ(SplitDesktopExec(UnescapeDesktopValue(EscapeDesktopValue(exec))), arguments);
    EXPECT_TRUE(SplitDesktopExec(u"prog %f"_s).isEmpty());   // a field code is no argument of ours
    EXPECT_TRUE(SplitDesktopExec(u"\"open quote"_s).isEmpty());
}

} // namespace
} // namespace wf
