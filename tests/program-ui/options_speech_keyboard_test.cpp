// The speech and keyboard pages of the options dialog, worked with QTest keys: the speech page changes the
// speech component at once, the keyboard page keeps its changes until the dialog is confirmed.

#include "options_fixture.h"
#include "speech_fixture.h"

#include "foundation/language/language_table.h"
#include "program-ui/options_keyboard_frame.h"
#include "program-ui/options_speech_frame.h"
#include "program-ui/text_to_speech.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTreeWidget>

namespace wf::testing {
namespace {

// Gives each test a fresh speech component published through the global Gadanie, which is how the
// page finds it. Tests prepare the component first and call page() afterwards, because the
// controls take their values when the page opens. From then on a changed control goes straight
// through the component to the fake engine, and the tests read the result there.
class SpeechPageTest : public OptionsTest {
protected:
    void SetUp() override {
        OptionsTest::SetUp();
        speech = std::make_unique<TGadanie>();
        // Has to be set before page() is called: with a null Gadanie the page lists no voices and
        // its controls have nothing to act on.
        Gadanie = speech.get();
    }
    void TearDown() override {
        // The base class finishes while Gadanie still points at a live component, so whatever it
        // closes can still use it. The global is then cleared before the component is freed, which
        // leaves no moment where it points at released memory.
        OptionsTest::TearDown();
        Gadanie = nullptr;
        speech.reset();
    }
    TfraOptionsSpeechTemplate& page() {
        open(options_page::Speech);
        return *control<TfraOptionsSpeechTemplate>("fraOptionsSpeechTemplate");
    }
    // Dereferences a pointer that stays null until the component makes its engine. A test has to
    // use the component first, by setting a voice, calling EnsureVoice() or opening the page,
    // before it calls this.
    FakeSpeechEngine& engine() { return *fake.engine; }

    // Its constructor installs the engine factory, so as a member it is in place before SetUp
    // makes the component. It is declared ahead of speech and therefore outlives it, and its
    // destructor takes the factory away again.
    FakeSpeechInstaller fake;
    std::unique_ptr<TGadanie> speech;
};

TEST_F(SpeechPageTest, LoadsTheComponentsVoiceLoudnessAndRate) {
    speech->SetVoiceIndex(2);
    speech->SetVolume(6);
    // Written into the fake's field directly, not through the component, so RateChanges still
    // stands at 0 and the last check can show that opening the page sent no rate back.
    engine().RateValue = -7;
    TfraOptionsSpeechTemplate& frame = page();
    ASSERT_EQ(FormPart<QComboBox>(&frame, "cmbGlos")->count(), 3);
    EXPECT_EQ(FormPart<QComboBox>(&frame, "cmbGlos")->itemText(1), QStringLiteral("English (America)"));
    EXPECT_EQ(FormPart<QComboBox>(&frame, "cmbGlos")->currentIndex(), 2);
    EXPECT_EQ(FormPart<QSlider>(&frame, "trbGlosnosc")->value(), 6);
    // The slider covers half the engine's scale. The engine's -7 halves to -3.5 and is shown as
    // -3, so an odd rate loses its half step on the way to the slider.
    EXPECT_EQ(FormPart<QSlider>(&frame, "trbSzybkosc")->value(), -3);
    EXPECT_EQ(FormPart<QSlider>(&frame, "trbSzybkosc")->minimum(), -5);
    EXPECT_EQ(FormPart<QSlider>(&frame, "trbSzybkosc")->maximum(), 5);
    EXPECT_FALSE(FormPart<QComboBox>(&frame, "cmbFormat")->isVisible());
    // Loading told the component nothing.
    EXPECT_EQ(engine().RateChanges, 0);
}

// Nothing on this page waits for OK. Each control reaches the engine before the dialog closes, and
// cancel() has no earlier values to put back, so the rate and the voice are the same before and
// after it.
TEST_F(SpeechPageTest, EveryChangeAppliesAtOnceAndSurvivesCancel) {
    TfraOptionsSpeechTemplate& frame = page();
    FormPart<QSlider>(&frame, "trbSzybkosc")->setFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(FormPart<QSlider>(&frame, "trbSzybkosc"), Qt::Key_Right);
    EXPECT_EQ(FormPart<QSlider>(&frame, "trbSzybkosc")->value(), 3);
    // Three presses move the slider from 0 to 3, and the component doubles that to 6 for the
    // engine.
    EXPECT_EQ(engine().RateValue, 6);
    QTest::keyClick(FormPart<QSlider>(&frame, "trbGlosnosc"), Qt::Key_Left);
    EXPECT_EQ(engine().VolumeValue, 90);
    FormPart<QComboBox>(&frame, "cmbGlos")->setCurrentIndex(2);
    // Index 2 of the voice list is the third voice the fake was given, whose identifier is "de".
    EXPECT_EQ(engine().CurrentVoice, QStringLiteral("de"));
    cancel();
    EXPECT_EQ(engine().RateValue, 6);
    EXPECT_EQ(engine().CurrentVoice, QStringLiteral("de"));
}

// An index of -1 means no voice is selected in the list. The volume key that follows makes the
// page apply a value in that state, and the confirm closes on it, yet the engine keeps voice 1,
// "en-us", while the new volume of 90 does arrive.
TEST_F(SpeechPageTest, NoVoiceSelectedKeepsTheVoice) {
    speech->SetVoiceIndex(1);
    TfraOptionsSpeechTemplate& frame = page();
    FormPart<QComboBox>(&frame, "cmbGlos")->setCurrentIndex(-1);
    QTest::keyClick(FormPart<QSlider>(&frame, "trbGlosnosc"), Qt::Key_Left);
    confirm();
    EXPECT_EQ(engine().CurrentVoice, QStringLiteral("en-us"));
    EXPECT_EQ(engine().VolumeValue, 90);
}

// The test sentence is a caption until the user types over it. A typed text is left alone when the
// interface language changes, while an emptied edit is filled again with the default sentence of
// the new language.
TEST_F(SpeechPageTest, ATypedTestTextSurvivesALanguageChange) {
    TfraOptionsSpeechTemplate& frame = page();
    EXPECT_EQ(FormPart<QLineEdit>(&frame, "edtTest")->text(),
              QStringLiteral("This is a test of the text-to-speech engine."));
    FormPart<QLineEdit>(&frame, "edtTest")->clear();
    QTest::keyClicks(FormPart<QLineEdit>(&frame, "edtTest"), QStringLiteral("Good morning"));
    settings->SetGuiLanguage(LanguageGerman);
    EXPECT_EQ(FormPart<QLineEdit>(&frame, "edtTest")->text(), QStringLiteral("Good morning"));
    // Shows that the language change really reached the open page, so the unchanged edit above is
    // a decision of the page and not a change that went unnoticed.
    EXPECT_EQ(FormPart<QLabel>(&frame, "lblGlos")->text(), QStringLiteral("Stimme:"));
    FormPart<QLineEdit>(&frame, "edtTest")->clear();
    settings->SetGuiLanguage(LanguageEnglish);
    EXPECT_EQ(FormPart<QLineEdit>(&frame, "edtTest")->text(),
              QStringLiteral("This is a test of the text-to-speech engine."));
}

TEST_F(SpeechPageTest, TheTestSpeaksTheEditAndFollowsItsWords) {
    TfraOptionsSpeechTemplate& frame = page();
    FormPart<QLineEdit>(&frame, "edtTest")->setText(QStringLiteral("Hello brave world"));
    // Puts the cursor inside the first word. The whole text is spoken all the same, so the cursor
    // does not mark a starting point.
    FormPart<QLineEdit>(&frame, "edtTest")->setCursorPosition(3);
    QTest::mouseClick(FormPart<QPushButton>(&frame, "btnTest"), Qt::LeftButton);
    EXPECT_EQ(engine().Spoken, QStringList{QStringLiteral("Hello brave world")});
    // Position 6 and length 5: "Hello " takes characters 0 to 5, so the selection covers "brave".
    // At the end of the speech the selection widens to the whole text.
    engine().EmitWord(6, 5);
    EXPECT_EQ(FormPart<QLineEdit>(&frame, "edtTest")->selectedText(), QStringLiteral("brave"));
    engine().EmitEnd();
    EXPECT_EQ(FormPart<QLineEdit>(&frame, "edtTest")->selectedText(), QStringLiteral("Hello brave world"));
}

TEST_F(SpeechPageTest, WithoutASpeechComponentNothingHappens) {
    // Makes the engine while the component is still reachable. Without it fake.engine would be
    // null and the engine() calls at the end of the test would dereference nothing.
    ASSERT_TRUE(speech->EnsureVoice());
    Gadanie = nullptr; // the plug-in server and the file translator have none
    TfraOptionsSpeechTemplate& frame = page();
    EXPECT_EQ(FormPart<QComboBox>(&frame, "cmbGlos")->count(), 0);
    FormPart<QSlider>(&frame, "trbSzybkosc")->setValue(4);
    QTest::mouseClick(FormPart<QPushButton>(&frame, "btnTest"), Qt::LeftButton);
    confirm();
    // Checks that the page has left its updating state even though there was no component to load
    // from or store to.
    EXPECT_FALSE(frame.Updating());
    EXPECT_EQ(engine().RateChanges, 0);
    EXPECT_TRUE(engine().Spoken.isEmpty());
}

TEST_F(SpeechPageTest, UnavailableSpeechShowsItsValues) {
    InstallSpeechEngineFactory(nullptr);
    // The factory is removed first, so the new component cannot get an engine. The assignment also
    // destroys the component Gadanie pointed at, which is why the global is set again on the next
    // line. As no engine is made here, engine() must not be called in this test.
    speech = std::make_unique<TGadanie>();
    Gadanie = speech.get();
    TfraOptionsSpeechTemplate& frame = page();
    EXPECT_EQ(FormPart<QComboBox>(&frame, "cmbGlos")->count(), 0);
    EXPECT_EQ(FormPart<QSlider>(&frame, "trbGlosnosc")->value(), 0);
    // With no engine the rate slider rests at its minimum of -5, not in the middle, and the volume
    // at 0.
    EXPECT_EQ(FormPart<QSlider>(&frame, "trbSzybkosc")->value(), -5);
    QTest::mouseClick(FormPart<QPushButton>(&frame, "btnTest"), Qt::LeftButton); // nothing to speak with
    EXPECT_FALSE(speech->Speaking());
}

class KeyboardPageTest : public OptionsTest {
protected:
    // Loads the settings, adds Russian if asked and opens the page, in that order: the language
    // list is filled from PairLanguages on opening, so a language added later would be missing
    // from it. Without Russian the list has two entries, English and German.
    TfraOptionsKeyboardTemplate& page(bool withRussian = false) {
        load();
        if (withRussian) settings->PairLanguages.Add(LanguageRussian);
        open(options_page::Keyboard);
        TfraOptionsKeyboardTemplate& frame =
            *control<TfraOptionsKeyboardTemplate>("fraOptionsKeyboardTemplate");
        // Routes the page's questions to the recording object that questions() reads, so a refused
        // combination is noted for the test and no message box waits for an answer.
        frame.SetAsk(&ask);
        return frame;
    }
    // Selects by the language stored as item data, so the order of the list does not matter.
    // findData() gives -1 for a language that is not listed, which would clear the selection;
    // Russian therefore needs page(true).
    void chooseLanguage(TfraOptionsKeyboardTemplate& frame, int language) {
        FormPart<QComboBox>(&frame, "cmbSkrotyJezyk")
            ->setCurrentIndex(FormPart<QComboBox>(&frame, "cmbSkrotyJezyk")->findData(language));
    }
    // The page acts on the current row, so the row is made current before the key is sent. The row
    // must exist, which means choosing a language with rows first: German has rows 0 to 3, English
    // has none.
    void pressOnRow(TfraOptionsKeyboardTemplate& frame, int row, Qt::Key key,
                    Qt::KeyboardModifiers modifiers) {
        FormPart<QTreeWidget>(&frame, "lsvSkroty")->setFocus();
        FormPart<QTreeWidget>(&frame, "lsvSkroty")
            ->setCurrentItem(FormPart<QTreeWidget>(&frame, "lsvSkroty")->topLevelItem(row));
        QTest::keyClick(FormPart<QTreeWidget>(&frame, "lsvSkroty"), key, modifiers);
    }
    // Collects the combinations in row order as displayed, so a letter without one contributes the
    // placeholder text and not an empty string.
    QStringList shortcutColumn(const TfraOptionsKeyboardTemplate& frame) const {
        QStringList column;
        for (int i = 0; i < FormPart<QTreeWidget>(&frame, "lsvSkroty")->topLevelItemCount(); ++i)
            column.append(FormPart<QTreeWidget>(&frame, "lsvSkroty")->topLevelItem(i)->text(1));
        return column;
    }
};

constexpr Qt::KeyboardModifiers CtrlAltKeys = Qt::ControlModifier | Qt::AltModifier;

// A language without special letters leaves the list empty and its switch disabled. German brings
// four rows, from Ä in row 0 to ß in row 3, each with a default combination, and the layout box
// stays hidden because there is no second layout to choose.
TEST_F(KeyboardPageTest, EnglishListsNoRowsGermanFour) {
    TfraOptionsKeyboardTemplate& frame = page();
    ASSERT_EQ(FormPart<QComboBox>(&frame, "cmbSkrotyJezyk")->count(), 2);
    EXPECT_EQ(frame.SelectedLanguage(), LanguageEnglish);
    EXPECT_EQ(FormPart<QTreeWidget>(&frame, "lsvSkroty")->topLevelItemCount(), 0);
    EXPECT_FALSE(FormPart<QCheckBox>(&frame, "chbKlawiaturaWlaczSkroty")->isEnabled());
    EXPECT_FALSE(FormPart<QComboBox>(&frame, "cmbUklad")->isVisible());
    chooseLanguage(frame, LanguageGerman);
    ASSERT_EQ(FormPart<QTreeWidget>(&frame, "lsvSkroty")->topLevelItemCount(), 4);
    EXPECT_EQ(FormPart<QTreeWidget>(&frame, "lsvSkroty")->topLevelItem(0)->text(0), QStringLiteral("  Ä"));
    EXPECT_EQ(FormPart<QTreeWidget>(&frame, "lsvSkroty")->topLevelItem(3)->text(0), QStringLiteral("  ß"));
    EXPECT_EQ(shortcutColumn(frame),
              (QStringList{QStringLiteral("Ctrl+Alt+A"), QStringLiteral("Ctrl+Alt+O"),
                           QStringLiteral("Ctrl+Alt+U"), QStringLiteral("Ctrl+Alt+S")}));
    EXPECT_TRUE(FormPart<QCheckBox>(&frame, "chbKlawiaturaWlaczSkroty")->isChecked());
    EXPECT_TRUE(FormPart<QCheckBox>(&frame, "chbKlawiaturaWlaczSkroty")->isEnabled());
    EXPECT_TRUE(FormPart<QTreeWidget>(&frame, "lsvSkroty")->isEnabled());
}

TEST_F(KeyboardPageTest, ACombinationAnotherLetterHoldsIsRefused) {
    TfraOptionsKeyboardTemplate& frame = page();
    chooseLanguage(frame, LanguageGerman);
    // Row 3 holds Ctrl+Alt+S for ß, while Ctrl+Alt+A belongs to Ä in row 0. The page asks one
    // question and leaves row 3 as it was.
    pressOnRow(frame, 3, Qt::Key_A, CtrlAltKeys);
    EXPECT_EQ(questions(), QStringList{settings->Texts.Text(TGuiText::ShortcutTaken)});
    EXPECT_EQ(FormPart<QTreeWidget>(&frame, "lsvSkroty")->topLevelItem(3)->text(1),
              QStringLiteral("Ctrl+Alt+S"));
    // The row's own combination again is no clash.
    pressOnRow(frame, 3, Qt::Key_S, CtrlAltKeys);
    EXPECT_EQ(questions().size(), 1);
}

TEST_F(KeyboardPageTest, ShiftIsNeverPartOfAStoredCombination) {
    TfraOptionsKeyboardTemplate& frame = page();
    chooseLanguage(frame, LanguageGerman);
    // Shift is dropped before the combination is kept, so Shift+Ctrl+Alt+Q becomes Ctrl+Alt+Q.
    pressOnRow(frame, 1, Qt::Key_Q, Qt::ShiftModifier | CtrlAltKeys);
    EXPECT_EQ(FormPart<QTreeWidget>(&frame, "lsvSkroty")->topLevelItem(1)->text(1),
              QStringLiteral("Ctrl+Alt+Q"));
    // Walking keys move through the rows and change nothing.
    pressOnRow(frame, 1, Qt::Key_Down, Qt::NoModifier);
    EXPECT_EQ(FormPart<QTreeWidget>(&frame, "lsvSkroty")->currentItem(),
              FormPart<QTreeWidget>(&frame, "lsvSkroty")->topLevelItem(2));
    EXPECT_EQ(FormPart<QTreeWidget>(&frame, "lsvSkroty")->topLevelItem(1)->text(1),
              QStringLiteral("Ctrl+Alt+Q"));
    // The row already shows the new combination while the settings hold the old one: the page
    // edits its own copy and writes it back on confirm.
    EXPECT_EQ(settings->KeyMapShortcuts[LanguageGerman][1], QStringLiteral("Ctrl+Alt+O"));
    confirm();
    EXPECT_EQ(settings->KeyMapShortcuts[LanguageGerman][1], QStringLiteral("Ctrl+Alt+Q"));
}

TEST_F(KeyboardPageTest, DeleteLeavesALetterWithoutCombination) {
    TfraOptionsKeyboardTemplate& frame = page();
    chooseLanguage(frame, LanguageGerman);
    pressOnRow(frame, 0, Qt::Key_Delete, Qt::NoModifier);
    EXPECT_EQ(FormPart<QTreeWidget>(&frame, "lsvSkroty")->topLevelItem(0)->text(1),
              QStringLiteral("(not assigned)"));
    // An unassigned letter is an empty string in the page's copy; the words in the list are
    // display text only.
    EXPECT_EQ(frame.WorkingShortcuts(LanguageGerman, 1)[0], QString());
    // Cancelling drops the change.
    cancel();
    EXPECT_EQ(settings->KeyMapShortcuts[LanguageGerman][0], QStringLiteral("Ctrl+Alt+A"));
    open(options_page::Keyboard);
    chooseLanguage(frame, LanguageGerman);
    pressOnRow(frame, 0, Qt::Key_Delete, Qt::NoModifier);
    confirm();
    EXPECT_EQ(settings->KeyMapShortcuts[LanguageGerman][0], QString());
}

TEST_F(KeyboardPageTest, TheSwitchOfALanguage) {
    TfraOptionsKeyboardTemplate& frame = page();
    chooseLanguage(frame, LanguageGerman);
    // The click aims 4 pixels from the left edge at half height, where the box itself is drawn.
    // The default target, the centre of the widget, can lie outside the part of a wide checkbox
    // that reacts.
    QTest::mouseClick(FormPart<QCheckBox>(&frame, "chbKlawiaturaWlaczSkroty"), Qt::LeftButton, {},
                      QPoint(4, FormPart<QCheckBox>(&frame, "chbKlawiaturaWlaczSkroty")->height() / 2));
    EXPECT_FALSE(FormPart<QCheckBox>(&frame, "chbKlawiaturaWlaczSkroty")->isChecked());
    EXPECT_FALSE(FormPart<QTreeWidget>(&frame, "lsvSkroty")->isEnabled());
    // Going to English and back makes the page rebuild its controls from its working copy, which
    // must still hold the cleared switch although the settings say enabled until the confirm.
    chooseLanguage(frame, LanguageEnglish);
    chooseLanguage(frame, LanguageGerman);
    EXPECT_FALSE(FormPart<QCheckBox>(&frame, "chbKlawiaturaWlaczSkroty")->isChecked());
    EXPECT_TRUE(settings->KeyMapEnabled[LanguageGerman]);
    confirm();
    EXPECT_FALSE(settings->KeyMapEnabled[LanguageGerman]);
}

TEST_F(KeyboardPageTest, RussianLayoutTwoIsKeptAcrossALanguageSwitch) {
    TfraOptionsKeyboardTemplate& frame = page(true);
    chooseLanguage(frame, LanguageRussian);
    EXPECT_TRUE(FormPart<QComboBox>(&frame, "cmbUklad")->isVisible());
    EXPECT_EQ(FormPart<QComboBox>(&frame, "cmbUklad")->currentIndex(), 0);
    // Read before the layout changes, because the same list is refilled for layout two and the
    // first count would be lost.
    const int firstLayoutRows = FormPart<QTreeWidget>(&frame, "lsvSkroty")->topLevelItemCount();
    FormPart<QComboBox>(&frame, "cmbUklad")->setCurrentIndex(1);
    ASSERT_EQ(FormPart<QTreeWidget>(&frame, "lsvSkroty")->topLevelItemCount(), 39);
    EXPECT_EQ(FormPart<QTreeWidget>(&frame, "lsvSkroty")->topLevelItem(0)->text(0), QStringLiteral("  А"));
    EXPECT_EQ(FormPart<QTreeWidget>(&frame, "lsvSkroty")->topLevelItem(0)->text(1), QStringLiteral("F"));
    EXPECT_GT(firstLayoutRows, 0);
    chooseLanguage(frame, LanguageGerman);
    EXPECT_FALSE(FormPart<QComboBox>(&frame, "cmbUklad")->isVisible());
    chooseLanguage(frame, LanguageRussian);
    EXPECT_EQ(FormPart<QComboBox>(&frame, "cmbUklad")->currentIndex(), 1);
    EXPECT_EQ(FormPart<QTreeWidget>(&frame, "lsvSkroty")->topLevelItemCount(), 39);
    confirm();
    // The settings count layouts from 1 and the box from 0, so index 1 is stored as 2. German,
    // which was shown without a layout box, keeps 1.
    EXPECT_EQ(settings->KeyboardLayoutChoice[LanguageRussian], 2);
    EXPECT_EQ(settings->KeyboardLayoutChoice[LanguageGerman], 1);
}

// The two directions of this switch differ. Ticking stores the lock and the current layout at
// once, so cancel() does not undo it, while unticking waits for the confirm. page() is not used
// because the settings and the layout have to change between loading and opening.
TEST_F(KeyboardPageTest, TheLayoutLockIsKeptOnCancel) {
    load();
    settings->BlockKeyboardLayout = false;
    keyboard.Layout = 3;
    open(options_page::Keyboard);
    TfraOptionsKeyboardTemplate& frame = *control<TfraOptionsKeyboardTemplate>("fraOptionsKeyboardTemplate");
    EXPECT_FALSE(FormPart<QCheckBox>(&frame, "chbKlawiaturaBlokujUklad")->isChecked());
    QTest::mouseClick(FormPart<QCheckBox>(&frame, "chbKlawiaturaBlokujUklad"), Qt::LeftButton, {},
                      QPoint(4, FormPart<QCheckBox>(&frame, "chbKlawiaturaBlokujUklad")->height() / 2));
    EXPECT_TRUE(settings->BlockKeyboardLayout);
    EXPECT_EQ(settings->SavedKeyboardLayout, 3u);
    cancel();
    EXPECT_TRUE(settings->BlockKeyboardLayout);
    // The lock holds: another layout chosen meanwhile gives way to the remembered one.
    keyboard.Layout = 1;
    settings->RestoreKeyboardLayout();
    EXPECT_EQ(keyboard.Layout, 3u);
    // The layout is already 3 by now, so the second call switches nothing and the counter stays at
    // 1.
    settings->RestoreKeyboardLayout();
    EXPECT_EQ(keyboard.LayoutSwitches, 1);
    // Unticking waits for the confirm.
    open(options_page::Keyboard);
    QTest::mouseClick(FormPart<QCheckBox>(&frame, "chbKlawiaturaBlokujUklad"), Qt::LeftButton, {},
                      QPoint(4, FormPart<QCheckBox>(&frame, "chbKlawiaturaBlokujUklad")->height() / 2));
    EXPECT_TRUE(settings->BlockKeyboardLayout);
    confirm();
    EXPECT_FALSE(settings->BlockKeyboardLayout);
    // With the lock gone the remembered layout no longer applies: layout 1 stays where the locked
    // run above went back to 3.
    keyboard.Layout = 1;
    settings->RestoreKeyboardLayout();
    EXPECT_EQ(keyboard.Layout, 1u);
}

TEST_F(KeyboardPageTest, CaptionsFollowTheInterfaceLanguage) {
    TfraOptionsKeyboardTemplate& frame = page();
    chooseLanguage(frame, LanguageGerman);
    // Leaves one row without a combination before the language changes, so the placeholder in the
    // list has to be translated along with the labels and the header.
    pressOnRow(frame, 2, Qt::Key_Delete, Qt::NoModifier);
    settings->SetGuiLanguage(LanguageGerman);
    EXPECT_EQ(FormPart<QLabel>(&frame, "lblSkrotyJezyk")->text(), QStringLiteral("Sprache:"));
    EXPECT_EQ(FormPart<QTreeWidget>(&frame, "lsvSkroty")->headerItem()->text(1),
              QStringLiteral("Tastenkürzel"));
    EXPECT_EQ(FormPart<QTreeWidget>(&frame, "lsvSkroty")->topLevelItem(2)->text(1),
              QStringLiteral("(nicht zugewiesen)"));
    EXPECT_EQ(FormPart<QComboBox>(&frame, "cmbSkrotyJezyk")->itemText(1),
              settings->Texts.LanguageNames[LanguageGerman]);
}

} // namespace
} // namespace wf::testing
