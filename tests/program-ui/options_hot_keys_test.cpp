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

constexpr int CtrlAlt = HotKeyModControl | HotKeyModAlt;

class HotKeyTest : public OptionsTest {
protected:
    TfrmOptionsTrans& openHotKeys(bool enabled = true, bool separate = false) {
        load();
        settings->HotKeyEnabled = enabled;
        settings->HotKeySeparate = separate;
        return open(options_page::HotKey);
    }
};

TEST_F(HotKeyTest, CapturedKeysWithAFakeKeyboard) {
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
    keyboard.Taken.push_back({HotKeyModControl, 'J'});
    TfrmOptionsTrans& options = openHotKeys();
    for (const auto& c : cases) {
        options.edtHotKey->setText(QStringLiteral("Ctrl+T"));
        ask = ScriptedAsk();
        QTest::keyClick(options.edtHotKey, c.key, c.modifiers);
        EXPECT_EQ(options.edtHotKey->text(), c.shown) << c.what;
        EXPECT_EQ(questions().isEmpty(), c.key != Qt::Key_J) << c.what;
    }
    EXPECT_EQ(questions(), QStringList{settings->Texts.Text(texts::HotKeyTaken)});
    // The test registrations are given back at once.
    EXPECT_TRUE(keyboard.Registered.empty());
}

TEST_F(HotKeyTest, TheSameKeyAgainChangesNothingAndAsksNothing) {
    TfrmOptionsTrans& options = openHotKeys();
    const int registrations = keyboard.Registrations;
    QTest::keyClick(options.edtHotKey, Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(options.edtHotKey->text(), "Ctrl+T");
    EXPECT_EQ(keyboard.Registrations, registrations);
    EXPECT_TRUE(questions().isEmpty());
}

TEST_F(HotKeyTest, TheFirstEditsKeysInTheSecondAreRefused) {
    TfrmOptionsTrans& options = openHotKeys(true, true);
    ASSERT_TRUE(options.edtHotKey2->isVisible());
    EXPECT_EQ(options.lblHotkeyPara1->text(), "English -> German");
    EXPECT_EQ(options.lblHotkeyPara2->text(), "German -> English");
    QTest::keyClick(options.edtHotKey2, Qt::Key_T, Qt::ControlModifier); // hot key 1's stored keys
    EXPECT_EQ(options.edtHotKey2->text(), "Ctrl+E");
    // The first edit's new keys, not yet stored, are refused as well.
    QTest::keyClick(options.edtHotKey, Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
    ASSERT_EQ(options.edtHotKey->text(), "Ctrl+Alt+K");
    QTest::keyClick(options.edtHotKey2, Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(options.edtHotKey2->text(), "Ctrl+E");
    EXPECT_EQ(questions(), (QStringList{settings->Texts.Text(texts::HotKeyTaken),
                                        settings->Texts.Text(texts::HotKeyTaken)}));
    EXPECT_EQ(settings->Texts.Text(texts::HotKeyTaken),
              "The selected shortcut is used by another application");
}

TEST_F(HotKeyTest, ConfirmingStoresNewKeysAndRegistersThem) {
    TfrmOptionsTrans& options = openHotKeys(false);
    options.chbHotKeyWlacz->click();
    QTest::keyClick(options.edtHotKey, Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
    confirm();
    EXPECT_FALSE(options.isVisible());
    EXPECT_EQ(settings->HotKey1, 'K');
    EXPECT_EQ(settings->HotKeyModifier1, CtrlAlt);
    EXPECT_TRUE(settings->HotKeyEnabled);
    ASSERT_EQ(keyboard.Registered.count(1), 1u);
    EXPECT_EQ(keyboard.Registered[1], (std::pair<int, int>{CtrlAlt, 'K'}));
    EXPECT_EQ(keyboard.Registered.count(2), 0u); // not separate
    EXPECT_EQ(settings->GetHotKeyText(1), "Ctrl+Alt+K");
}

TEST_F(HotKeyTest, AChangedKeyThatIsTakenOnConfirmKeepsTheDialogOpen) {
    TfrmOptionsTrans& options = openHotKeys();
    QTest::keyClick(options.edtHotKey, Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
    ASSERT_EQ(options.edtHotKey->text(), "Ctrl+Alt+K");
    // Another program takes it meanwhile; the dialog says so and stores nothing.
    keyboard.Taken.push_back({CtrlAlt, 'K'});
    options.chbHotKeyAktywujOkno->setChecked(false);
    confirm();
    EXPECT_TRUE(options.isVisible());
    EXPECT_EQ(questions(), QStringList{settings->Texts.Text(texts::HotKeyTaken)});
    EXPECT_EQ(settings->HotKey1, 'T');
    EXPECT_TRUE(settings->HotKeyActivateWindow);
    cancel();
}

TEST_F(HotKeyTest, WithoutKeyGrabsUntouchedHotKeysStillLetTheOptionsBeStored) {
    InstallKeyboardService(nullptr); // the null keyboard: every key reports as taken
    TfrmOptionsTrans& options = openHotKeys(false);
    QTest::keyClick(options.edtHotKey, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(options.edtHotKey->text(), "Ctrl+T"); // the edit keeps its text
    EXPECT_EQ(questions().size(), 1);
    options.chbHotKeyAktywujOkno->setChecked(false);
    options.rdbHotKeyTlumacz->setChecked(true);
    control<QCheckBox>("chbDrugieZnaczenie")->setChecked(false);
    confirm();
    EXPECT_FALSE(options.isVisible());
    EXPECT_EQ(questions().size(), 1);
    EXPECT_FALSE(settings->HotKeyActivateWindow);
    EXPECT_TRUE(settings->HotKeyTranslator);
    EXPECT_FALSE(settings->HotKeyDictionary);
    EXPECT_FALSE(settings->SencondMeaning);
    EXPECT_EQ(settings->HotKey1, 'T');
}

TEST_F(HotKeyTest, TheCheckBoxesEnableThePage) {
    TfrmOptionsTrans& options = openHotKeys(false);
    EXPECT_FALSE(options.edtHotKey->isEnabled());
    EXPECT_FALSE(options.rdbHotKeySlownik->isEnabled());
    EXPECT_FALSE(options.chbHotKeyOsobny->isEnabled());
    EXPECT_TRUE(options.chbHotKeyOsobny->isVisible()); // two pairs
    EXPECT_FALSE(options.edtHotKey2->isVisible());
    options.chbHotKeyWlacz->click();
    EXPECT_TRUE(options.edtHotKey->isEnabled());
    EXPECT_TRUE(options.chbHotKeyTlumaczOdRazu->isEnabled());
    EXPECT_TRUE(options.chbHotKeyOsobny->isEnabled());
    options.chbHotKeyOsobny->click();
    EXPECT_TRUE(options.edtHotKey2->isVisible());
    EXPECT_TRUE(options.edtHotKey2->isEnabled());
    EXPECT_TRUE(options.lblHotkeyPara1->isVisible());
    options.chbHotKeyWlacz->click();
    EXPECT_TRUE(options.edtHotKey2->isVisible());
    EXPECT_FALSE(options.edtHotKey2->isEnabled());
    confirm();
    EXPECT_TRUE(settings->HotKeySeparate);
    EXPECT_FALSE(settings->HotKeyEnabled);
}

TEST_F(HotKeyTest, TheEditsAreReadOnlyAndShowTheStoredKeys) {
    load();
    settings->HotKey2 = 'Q';
    settings->HotKeyModifier2 = HotKeyModShift | HotKeyModControl;
    TfrmOptionsTrans& options = open(options_page::HotKey);
    EXPECT_TRUE(options.edtHotKey->isReadOnly());
    EXPECT_EQ(options.edtHotKey->text(), "Ctrl+T");
    EXPECT_EQ(options.edtHotKey2->text(), "Shift+Ctrl+Q");
    // Every key is a hot key that replaces the text, never typed into it.
    QTest::keyClicks(options.edtHotKey, QStringLiteral("abc"));
    EXPECT_EQ(options.edtHotKey->text(), "C");
}

TEST(ShortCutText, BackToKeyAndShiftState) {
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
        int key = -1;
        int state = -1;
        EXPECT_EQ(ShortCutFromText(c.text, key, state), c.known) << c.text.toStdString();
        EXPECT_EQ(key, c.key) << c.text.toStdString();
        EXPECT_EQ(state, c.state) << c.text.toStdString();
        if (c.known) {
            EXPECT_EQ(ShortCutText(key, state), c.text);
        }
    }
}

} // namespace
} // namespace wf::testing
