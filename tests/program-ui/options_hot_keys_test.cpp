// The hot-key page: capturing keys in the read-only edits with a fake desktop keyboard, refusing keys that
// are taken or equal to the other hot key, and confirming without the desktop's key grabs.

#include "foundation/product/gui_text_ids.h"
#include "options_fixture.h"

#include "foundation/desktop/key_names.h"
#include "foundation/desktop/shell_routines.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace wf::testing {
namespace {

// Presses keys on the options dialog's hot-key page and checks what the edits show, what is asked,
// what the keyboard service holds and what reaches the settings. The dialog is built over the
// settings object, so a test first loads the settings, then changes fields, then opens the page,
// and at last confirms or cancels. The fixture's fake keyboard and scripted ask dialog are the
// shared state: one decides whether a key is free, the other records the refusals. The closing
// test needs no dialog and converts shortcut texts to key codes and back.
constexpr int CtrlAlt = HotKeyModControl | HotKeyModAlt;

// The tests count on what loading from the empty store gives: Ctrl+T as the first hot key and
// Ctrl+E as the second.
class HotKeyTest : public OptionsTest {
protected:
    // The order matters: load() drops any dialog and replaces the settings object, so fields set
    // before this call are lost, while fields set after open() come too late for the dialog being
    // built.
    TfrmOptionsTrans& openHotKeys(bool enabled = true, bool separate = false) {
        load();
        settings->HotKeyEnabled = enabled;
        settings->HotKeySeparate = separate;
        return open(options_page::HotKey);
    }
};

TEST_F(HotKeyTest, CapturedKeysWithAFakeKeyboard) {
    // Modifiers alone and navigation keys leave the text as it was and ask nothing; a free key
    // replaces the text; a key held elsewhere leaves the text and asks.
    const struct {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString shown; // what the first edit shows afterwards
    } cases[] = {
        {"Shift alone", Qt::Key_Shift, Qt::ShiftModifier, "Ctrl+T"},
        {"Ctrl alone", Qt::Key_Control, Qt::ControlModifier, "Ctrl+T"},
        {"an arrow", Qt::Key_Left, Qt::ControlModifier, "Ctrl+T"},
        {"Page Up", Qt::Key_PageUp, Qt::NoModifier, "Ctrl+T"},
        {"Home", Qt::Key_Home, Qt::AltModifier, "Ctrl+T"},
        {"Ctrl+Alt+K", Qt::Key_K, Qt::ControlModifier | Qt::AltModifier, "Ctrl+Alt+K"},
        {"Shift+F5", Qt::Key_F5, Qt::ShiftModifier, "Shift+F5"},
        {"Ctrl+Space", Qt::Key_Space, Qt::ControlModifier, "Ctrl+Space"},
        {"a key another program holds", Qt::Key_J, Qt::ControlModifier, "Ctrl+T"},
    };
    // The pair is modifiers first, then the key code.
    keyboard.Taken.push_back({HotKeyModControl, 'J'});
    openHotKeys();
    for (const auto& c : cases) {
        // Every case starts from the same text. Without this, an ignored key would show the result
        // of the case before it.
        control<QLineEdit>("edtHotKey")->setText(QStringLiteral("Ctrl+T"));
        // Emptied in place, because the dialog keeps the address of this very object from SetAsk.
        ask = ScriptedAsk();
        QTest::keyClick(control<QLineEdit>("edtHotKey"), c.key, c.modifiers);
        EXPECT_EQ(control<QLineEdit>("edtHotKey")->text(), c.shown) << c.what;
        // Both sides are false for J and true for the other keys, so one line covers asking and
        // not asking.
        EXPECT_EQ(questions().isEmpty(), c.key != Qt::Key_J) << c.what;
    }
    // Holds because J is the last case; a case after it would have emptied the questions.
    EXPECT_EQ(questions(), QStringList{settings->Texts.Text(TGuiText::HotKeyTaken)});
    // The test registrations are given back at once.
    EXPECT_TRUE(keyboard.Registered.empty());
}

TEST_F(HotKeyTest, TheSameKeyAgainChangesNothingAndAsksNothing) {
    openHotKeys();
    // The counter is compared because Registered could not show a trial registration: it is given
    // back at once and leaves the map empty either way.
    const int registrations = keyboard.Registrations;
    QTest::keyClick(control<QLineEdit>("edtHotKey"), Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(control<QLineEdit>("edtHotKey")->text(), "Ctrl+T");
    EXPECT_EQ(keyboard.Registrations, registrations);
    EXPECT_TRUE(questions().isEmpty());
}

TEST_F(HotKeyTest, TheFirstEditsKeysInTheSecondAreRefused) {
    openHotKeys(true, true);
    ASSERT_TRUE(control<QLineEdit>("edtHotKey2")->isVisible());
    EXPECT_EQ(control<QLabel>("lblHotkeyPara1")->text(), "English -> German");
    EXPECT_EQ(control<QLabel>("lblHotkeyPara2")->text(), "German -> English");
    // Nothing is listed in Taken here, so the refusal can come only from the comparison with the
    // other hot key.
    QTest::keyClick(control<QLineEdit>("edtHotKey2"), Qt::Key_T,
                    Qt::ControlModifier); // hot key 1's stored keys
    EXPECT_EQ(control<QLineEdit>("edtHotKey2")->text(), "Ctrl+E");
    // The first edit's new keys, not yet stored, are refused as well.
    QTest::keyClick(control<QLineEdit>("edtHotKey"), Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
    // The next press proves something only if the first edit really took this key.
    ASSERT_EQ(control<QLineEdit>("edtHotKey")->text(), "Ctrl+Alt+K");
    QTest::keyClick(control<QLineEdit>("edtHotKey2"), Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(control<QLineEdit>("edtHotKey2")->text(), "Ctrl+E");
    // One question for each of the two refused presses; the accepted press in the first edit added
    // none.
    EXPECT_EQ(questions(), (QStringList{settings->Texts.Text(TGuiText::HotKeyTaken),
                                        settings->Texts.Text(TGuiText::HotKeyTaken)}));
    EXPECT_EQ(settings->Texts.Text(TGuiText::HotKeyTaken),
              "The selected shortcut is used by another application");
}

TEST_F(HotKeyTest, ConfirmingStoresNewKeysAndRegistersThem) {
    // Opened switched off, so that HotKeyEnabled being true at the end is the work of the click
    // and the confirm.
    TfrmOptionsTrans& options = openHotKeys(false);
    control<QCheckBox>("chbHotKeyWlacz")->click();
    QTest::keyClick(control<QLineEdit>("edtHotKey"), Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
    confirm();
    EXPECT_FALSE(options.isVisible());
    EXPECT_EQ(settings->HotKey1, 'K');
    EXPECT_EQ(settings->HotKeyModifier1, CtrlAlt);
    EXPECT_TRUE(settings->HotKeyEnabled);
    // Registrations are filed under the hot key's number. The entry is asserted first, since
    // reading a missing one with [] would create it.
    ASSERT_EQ(keyboard.Registered.count(1), 1u);
    EXPECT_EQ(keyboard.Registered[1], (std::pair<int, int>{CtrlAlt, 'K'}));
    EXPECT_EQ(keyboard.Registered.count(2), 0u); // not separate
    EXPECT_EQ(settings->GetHotKeyText(1), "Ctrl+Alt+K");
}

TEST_F(HotKeyTest, AChangedKeyThatIsTakenOnConfirmKeepsTheDialogOpen) {
    TfrmOptionsTrans& options = openHotKeys();
    // The key is still free at this moment, so the capture accepts it without a question.
    QTest::keyClick(control<QLineEdit>("edtHotKey"), Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
    ASSERT_EQ(control<QLineEdit>("edtHotKey")->text(), "Ctrl+Alt+K");
    // Another program takes it meanwhile; the dialog says so and stores nothing.
    keyboard.Taken.push_back({CtrlAlt, 'K'});
    // A second, unrelated change: HotKeyActivateWindow staying true below shows that the refusal
    // stops the whole confirm, not just the hot key.
    control<QCheckBox>("chbHotKeyAktywujOkno")->setChecked(false);
    confirm();
    EXPECT_TRUE(options.isVisible());
    EXPECT_EQ(questions(), QStringList{settings->Texts.Text(TGuiText::HotKeyTaken)});
    EXPECT_EQ(settings->HotKey1, 'T');
    EXPECT_TRUE(settings->HotKeyActivateWindow);
    cancel();
}

TEST_F(HotKeyTest, WithoutKeyGrabsUntouchedHotKeysStillLetTheOptionsBeStored) {
    // Replaces the fake from SetUp before the dialog opens. TearDown installs null as well, so
    // nothing has to be put back.
    InstallKeyboardService(nullptr); // the null keyboard: every key reports as taken
    TfrmOptionsTrans& options = openHotKeys(false);
    QTest::keyClick(control<QLineEdit>("edtHotKey"), Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(control<QLineEdit>("edtHotKey")->text(), "Ctrl+T"); // the edit keeps its text
    EXPECT_EQ(questions().size(), 1);
    control<QCheckBox>("chbHotKeyAktywujOkno")->setChecked(false);
    control<QRadioButton>("rdbHotKeyTlumacz")->setChecked(true);
    control<QCheckBox>("chbDrugieZnaczenie")->setChecked(false);
    confirm();
    EXPECT_FALSE(options.isVisible());
    // Still the one question from the capture: confirming the unchanged Ctrl+T adds none, although
    // this keyboard would report it as taken.
    EXPECT_EQ(questions().size(), 1);
    EXPECT_FALSE(settings->HotKeyActivateWindow);
    // This flag and the next are the two sides of one radio choice, so choosing the translator
    // also clears the dictionary.
    EXPECT_TRUE(settings->HotKeyTranslator);
    EXPECT_FALSE(settings->HotKeyDictionary);
    EXPECT_FALSE(settings->SencondMeaning);
    EXPECT_EQ(settings->HotKey1, 'T');
}

TEST_F(HotKeyTest, TheCheckBoxesEnableThePage) {
    openHotKeys(false);
    EXPECT_FALSE(control<QLineEdit>("edtHotKey")->isEnabled());
    EXPECT_FALSE(control<QRadioButton>("rdbHotKeySlownik")->isEnabled());
    EXPECT_FALSE(control<QCheckBox>("chbHotKeyOsobny")->isEnabled());
    EXPECT_TRUE(control<QCheckBox>("chbHotKeyOsobny")->isVisible()); // two pairs
    EXPECT_FALSE(control<QLineEdit>("edtHotKey2")->isVisible());
    control<QCheckBox>("chbHotKeyWlacz")->click();
    EXPECT_TRUE(control<QLineEdit>("edtHotKey")->isEnabled());
    EXPECT_TRUE(control<QCheckBox>("chbHotKeyTlumaczOdRazu")->isEnabled());
    EXPECT_TRUE(control<QCheckBox>("chbHotKeyOsobny")->isEnabled());
    control<QCheckBox>("chbHotKeyOsobny")->click();
    EXPECT_TRUE(control<QLineEdit>("edtHotKey2")->isVisible());
    EXPECT_TRUE(control<QLineEdit>("edtHotKey2")->isEnabled());
    EXPECT_TRUE(control<QLabel>("lblHotkeyPara1")->isVisible());
    // Switching the hot keys off greys the second edit but does not hide it: showing follows the
    // separate box, enabling needs both boxes.
    control<QCheckBox>("chbHotKeyWlacz")->click();
    EXPECT_TRUE(control<QLineEdit>("edtHotKey2")->isVisible());
    EXPECT_FALSE(control<QLineEdit>("edtHotKey2")->isEnabled());
    confirm();
    EXPECT_TRUE(settings->HotKeySeparate);
    EXPECT_FALSE(settings->HotKeyEnabled);
}

TEST_F(HotKeyTest, TheEditsAreReadOnlyAndShowTheStoredKeys) {
    load();
    settings->HotKey2 = 'Q';
    settings->HotKeyModifier2 = HotKeyModShift | HotKeyModControl;
    open(options_page::HotKey);
    EXPECT_TRUE(control<QLineEdit>("edtHotKey")->isReadOnly());
    EXPECT_EQ(control<QLineEdit>("edtHotKey")->text(), "Ctrl+T");
    // The text has a fixed order, Shift before Ctrl, whatever the order in which the flags were
    // combined.
    EXPECT_EQ(control<QLineEdit>("edtHotKey2")->text(), "Shift+Ctrl+Q");
    // Every key is a hot key that replaces the text, never typed into it.
    QTest::keyClicks(control<QLineEdit>("edtHotKey"), QStringLiteral("abc"));
    // Three presses without modifiers, each replacing the last: A, then B, then C.
    EXPECT_EQ(control<QLineEdit>("edtHotKey")->text(), "C");
}

TEST(ShortCutText, BackToKeyAndShiftState) {
    // In "Alt+Num +" the plus sign belongs to the key's name, so the text cannot simply be cut at
    // every plus. A text ending after its modifier, an empty one and an unknown key name are all
    // refused.
    const struct {
        QString text;
        bool known;
        int key;
        int state;
    } cases[] = {
        {"Ctrl+T", true, 'T', ShiftStateCtrl},
        {"Shift+Ctrl+Alt+F12", true, 123, ShiftStateShift | ShiftStateCtrl | ShiftStateAlt},
        {"Alt+Num +", true, 107, ShiftStateAlt},
        {"Space", true, 32, 0},
        {"Ctrl+", false, 0, 0},
        {"", false, 0, 0},
        {"Ctrl+Nothing", false, 0, 0},
    };
    for (const auto& c : cases) {
        // Started at -1 so that a refused text is seen to set both results to 0 rather than leave
        // them untouched.
        int key = -1;
        int state = -1;
        EXPECT_EQ(ShortCutFromText(c.text, key, state), c.known) << c.text.toStdString();
        EXPECT_EQ(key, c.key) << c.text.toStdString();
        EXPECT_EQ(state, c.state) << c.text.toStdString();
        // A refused text yields key 0, which has no text to compare with.
        if (c.known) {
            EXPECT_EQ(ShortCutText(key, state), c.text);
        }
    }
}

} // namespace
} // namespace wf::testing
