// The dictionary program's configuration dialog: capturing hot keys, the enabling rules of the hot-key
// page, the update check without the updater, colours, applying and cancelling, and the speech page.

#include "dictionary_window_fixture.h"

#include "foundation/desktop/shell_routines.h"
#include "foundation/product/gui_text_ids.h"
#include "foundation/product/product_record.h"
#include "foundation/product/program_modes.h"
#include "platform/desktop_services.h"
#include "translator/dictionary-window/dict_options_dialog.h"
#include "program-ui/option_texts.h"
#include "program-ui/option_widgets.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace wf::testing {
namespace {

// Works the options dialog against scripted questions and a fake keyboard service, and checks what
// reaches its controls and TransSettings. open() copies the settings into the controls and shows
// the dialog without blocking; a test then changes controls found by form name and presses
// btnZatwierdz to store them or btnAnuluj to drop them. Settings that a test wants to see in the
// dialog must therefore be set before open(). The applied signal is counted in refreshes, which
// tells whether the window was asked to render again.
class DictOptionsTest : public DictionaryWindowTest {
protected:
    int programMode() const override { return ProgramModeDictionary; }
    void changeRecord(TOBWAppConst& record) override { record.Features.set(FeatureSpeechOutput, speech); }
    void beforeWindow() override { InstallKeyboardService(&keyboard); }
    void SetUp() override {
        DictionaryWindowTest::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, so without this return
        // the lines below could use a window that was never made.
        if (HasFailure()) return;
        // Messages go to the scripted object instead of a blocking box, and questions() later
        // reads them from there.
        window->SetAsk(&env->Ask);
        dialog = window->OptionsDialog();
        ASSERT_NE(dialog, nullptr);
        QObject::connect(dialog, &TfrmOptionsExtDict::applied, [this] { ++refreshes; });
    }
    void TearDown() override {
        DictionaryWindowTest::TearDown();
        // Cleared after the base teardown, so the fake stays installed while that runs, and before
        // the member it points to is destroyed with the test object.
        InstallKeyboardService(nullptr);
    }
    // Loads the values and shows the dialog without its modal run, on the page.
    void open(QWidget* page = nullptr) {
        // Every open() reads the settings again, so edits left in the controls by an earlier run
        // are overwritten.
        dialog->LoadFromSettings();
        pgcKonfiguracja()->setCurrentWidget(page ? page : tabOpcje());
        dialog->show();
        // Lets pending show and layout events run before a test types into the controls.
        QCoreApplication::processEvents();
    }
    // Texts of the questions in the order they were asked. The record grows through the whole
    // test, so comparisons must count earlier messages too.
    QStringList questions() const {
        QStringList texts;
        for (const auto& question : env->Ask.Questions())
            texts.append(question.text);
        return texts;
    }

    // The dialog's controls by their form names.
    QTabWidget* pgcKonfiguracja() const { return FormPart<QTabWidget>(dialog, "pgcKonfiguracja"); }
    QWidget* tabOpcje() const { return FormPart<QWidget>(dialog, "tabOpcje"); }
    QWidget* tabKolory() const { return FormPart<QWidget>(dialog, "tabKolory"); }
    QWidget* tabHotKey() const { return FormPart<QWidget>(dialog, "tabHotKey"); }
    QWidget* tabGadanie() const { return FormPart<QWidget>(dialog, "tabGadanie"); }
    TRadioGroup* rdgJezyk() const { return FormPart<TRadioGroup>(dialog, "rdgJezyk"); }
    QCheckBox* chbDrukujHaslo() const { return FormPart<QCheckBox>(dialog, "chbDrukujHaslo"); }
    QCheckBox* chbNotatkiPodHaslem() const { return FormPart<QCheckBox>(dialog, "chbNotatkiPodHaslem"); }
    QCheckBox* chbSprawdzajAktualizacje() const {
        return FormPart<QCheckBox>(dialog, "chbSprawdzajAktualizacje");
    }
    QSpinBox* edtSprawdzajAktualizacje() const {
        return FormPart<QSpinBox>(dialog, "edtSprawdzajAktualizacje");
    }
    QSpinBox* edtHistoria() const { return FormPart<QSpinBox>(dialog, "edtHistoria"); }
    QCheckBox* chbHotKeyWlacz() const { return FormPart<QCheckBox>(dialog, "chbHotKeyWlacz"); }
    QCheckBox* chbHotKeyOsobny() const { return FormPart<QCheckBox>(dialog, "chbHotKeyOsobny"); }
    QLabel* lblHotKey() const { return FormPart<QLabel>(dialog, "lblHotKey"); }
    QLineEdit* edtHotKey() const { return FormPart<QLineEdit>(dialog, "edtHotKey"); }
    QLineEdit* edtHotKey2() const { return FormPart<QLineEdit>(dialog, "edtHotKey2"); }
    QLabel* lblHotkeyPara1() const { return FormPart<QLabel>(dialog, "lblHotkeyPara1"); }
    QLabel* lblHotkeyPara2() const { return FormPart<QLabel>(dialog, "lblHotkeyPara2"); }
    QCheckBox* chbHotKeyAktywujOkno() const { return FormPart<QCheckBox>(dialog, "chbHotKeyAktywujOkno"); }
    QCheckBox* chbHotKeyZawszeOtwierajOkno() const {
        return FormPart<QCheckBox>(dialog, "chbHotKeyZawszeOtwierajOkno");
    }
    QCheckBox* chbHotKeyMinimalizujAktywneOkno() const {
        return FormPart<QCheckBox>(dialog, "chbHotKeyMinimalizujAktywneOkno");
    }
    QPushButton* btnZatwierdz() const { return FormPart<QPushButton>(dialog, "btnZatwierdz"); }
    QPushButton* btnAnuluj() const { return FormPart<QPushButton>(dialog, "btnAnuluj"); }
    QPushButton* button(const char* name) const { return FormPart<QPushButton>(dialog, name); }

    // changeRecord reads this during SetUp, so a derived test must change it before calling
    // DictOptionsTest::SetUp.
    bool speech = true;
    // Taken holds the combinations another program is said to own; Registered receives those the
    // program registers itself.
    FakeKeyboardService keyboard;
    // Obtained from the window in SetUp and not deleted here.
    TfrmOptionsExtDict* dialog = nullptr;
    int refreshes = 0;
};

TEST_F(DictOptionsTest, CapturingHotKeys) {
    TransSettings->HotKeyEnabled = true;
    TransSettings->HotKeySeparate = true;
    // Ctrl+Alt+J counts as held elsewhere; the second edit tries it below and must be refused.
    keyboard.Taken.push_back({HotKeyModControl | HotKeyModAlt, 'J'});
    open(tabHotKey());
    // The steps below rest on these two starting combinations, so the test stops if they differ.
    ASSERT_EQ(edtHotKey()->text(), u"Ctrl+T"_s);
    ASSERT_EQ(edtHotKey2()->text(), u"Ctrl+E"_s);

    // The combination already shown changes nothing and asks nothing; page keys and modifiers are no keys.
    QTest::keyClick(edtHotKey(), Qt::Key_T, Qt::ControlModifier);
    QTest::keyClick(edtHotKey(), Qt::Key_Control, Qt::ControlModifier);
    QTest::keyClick(edtHotKey(), Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(edtHotKey()->text(), u"Ctrl+T"_s);
    EXPECT_TRUE(questions().isEmpty());

    // Hot key 2 cannot take hot key 1's combination, nor one another program holds.
    QTest::keyClick(edtHotKey2(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(edtHotKey2()->text(), u"Ctrl+E"_s);
    QTest::keyClick(edtHotKey2(), Qt::Key_J, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(edtHotKey2()->text(), u"Ctrl+E"_s);
    // Nor hot key 1 the second's while that edit is shown.
    QTest::keyClick(edtHotKey(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(edtHotKey()->text(), u"Ctrl+T"_s);
    const QString taken = TransSettings->Texts.Text(TGuiText::HotKeyTaken);
    ASSERT_FALSE(taken.isEmpty());
    // One message for each refusal: Ctrl+T and Ctrl+Alt+J in the second edit, then Ctrl+E in the
    // first. The keys ignored earlier added none.
    EXPECT_EQ(questions(), (QStringList{taken, taken, taken}));

    // A free combination replaces the text in the edit at once, but reaches the settings only with
    // the button below.
    QTest::keyClick(edtHotKey2(), Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(edtHotKey2()->text(), u"Ctrl+Alt+K"_s);
    btnZatwierdz()->click();
    EXPECT_EQ(TransSettings->GetHotKeyText(2), u"Ctrl+Alt+K"_s);
    EXPECT_EQ(TransSettings->GetHotKeyText(1), u"Ctrl+T"_s);
    EXPECT_TRUE(TransSettings->HotKeyEnabled);
    // With the hot keys enabled and separate, applying registers both, the unchanged Ctrl+T as
    // well as the new Ctrl+Alt+K.
    EXPECT_EQ(keyboard.Registered.size(), 2u);
}

TEST_F(DictOptionsTest, EnablingRulesOfTheHotKeyPage) {
    TransSettings->HotKeyEnabled = true;
    // With one shared hot key the second edit and the pair labels are hidden, although the second
    // combination still exists.
    TransSettings->HotKeySeparate = false;
    open(tabHotKey());
    EXPECT_FALSE(edtHotKey2()->isVisible());
    EXPECT_FALSE(lblHotkeyPara1()->isVisible());

    // The separate box shows the second edit and the pair labels.
    chbHotKeyOsobny()->click();
    EXPECT_TRUE(edtHotKey2()->isVisible());
    EXPECT_TRUE(edtHotKey2()->isEnabled());
    EXPECT_TRUE(lblHotkeyPara1()->isVisible());
    EXPECT_TRUE(lblHotkeyPara2()->isVisible());
    EXPECT_FALSE(lblHotkeyPara1()->text().isEmpty());
    EXPECT_NE(lblHotkeyPara1()->text(), lblHotkeyPara2()->text());

    // Unchecking the enable box disables every control but keeps the combinations.
    QTest::keyClick(edtHotKey(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    const QString captured = edtHotKey()->text();
    EXPECT_NE(captured, u"Ctrl+T"_s);
    chbHotKeyWlacz()->click();
    // The element type is spelled out because the list mixes check boxes, labels and line edits,
    // from which no common pointer type would be deduced.
    for (QWidget* control : std::initializer_list<QWidget*>{
             chbHotKeyOsobny(), lblHotKey(), edtHotKey(), edtHotKey2(), lblHotkeyPara1(), lblHotkeyPara2(),
             chbHotKeyAktywujOkno(), chbHotKeyZawszeOtwierajOkno(), chbHotKeyMinimalizujAktywneOkno()})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    EXPECT_EQ(edtHotKey()->text(), captured);
    EXPECT_EQ(edtHotKey2()->text(), u"Ctrl+E"_s);
    // Enabling again brings back the captured, still unsaved combination, not the stored one.
    chbHotKeyWlacz()->click();
    EXPECT_TRUE(edtHotKey()->isEnabled());
    EXPECT_EQ(edtHotKey()->text(), captured);
}

TEST_F(DictOptionsTest, WithoutTheUpdaterTheCheckShowsOffAndThirtyDaysAndStoresNothing) {
    // The expectations hold only without the updater, so the test stops at once if one is present.
    ASSERT_FALSE(TransSettings->IsUpdaterPresent());
    open();
    EXPECT_FALSE(chbSprawdzajAktualizacje()->isChecked());
    EXPECT_EQ(edtSprawdzajAktualizacje()->value(), 30);
    // The controls are given values that differ from both expected ones, so a stored 7 or a stored
    // check mark would show up below.
    chbSprawdzajAktualizacje()->setChecked(true);
    edtSprawdzajAktualizacje()->setValue(7);
    btnZatwierdz()->click();
    // Both variables start with values opposite to the expected result, so a call that left them
    // untouched would fail the checks.
    bool autoCheck = true;
    int days = 0;
    TransSettings->GetUpdateCheckOptions(autoCheck, days);
    EXPECT_FALSE(autoCheck);
    EXPECT_EQ(days, 30);
    // The second open() must bring back off and 30, not the 7 typed before.
    open();
    EXPECT_FALSE(chbSprawdzajAktualizacje()->isChecked());
    EXPECT_EQ(edtSprawdzajAktualizacje()->value(), 30);
}

TEST_F(DictOptionsTest, ColoursReachTheLabelsAndAreStoredOnApply) {
    open(tabKolory());
    // Labels are addressed by tag; tags 2 and 3 start with blue and purple text.
    EXPECT_EQ(dialog->LabelTextColour(2), QColor(0, 0, 255));
    EXPECT_EQ(dialog->LabelTextColour(3), QColor(128, 0, 128));
    QColor next(10, 20, 30);
    // Stands in for the modal colour dialog: the colour is returned through the reference and true
    // means accepted. next is captured by reference, so assigning it later changes what the
    // following button press picks.
    dialog->SetColourChooser([&next](QColor& colour) {
        colour = next;
        return true;
    });
    // The background button colours every label's background; a text button its own label's text.
    button("btnKolor6")->click();
    for (int tag = 1; tag <= 6; ++tag)
        EXPECT_EQ(dialog->LabelBackground(tag), QColor(10, 20, 30)) << tag;
    next = QColor(200, 100, 0);
    button("btnKolor2")->click();
    EXPECT_EQ(dialog->LabelTextColour(2), QColor(200, 100, 0));
    // Label 1 keeps its black text, which shows that btnKolor2 touched no text but that of label
    // 2.
    EXPECT_EQ(dialog->LabelTextColour(1), QColor(0, 0, 0));
    // A cancelled colour dialog changes nothing.
    dialog->SetColourChooser([](QColor&) { return false; });
    button("btnKolor1")->click();
    EXPECT_EQ(dialog->LabelTextColour(1), QColor(0, 0, 0));

    btnZatwierdz()->click();
    // The settings hold colours in the form RgbColour makes, while the labels answer with QColor.
    // Button 6 ends in DictColorBackground and button 2 in DictColorPOS; DictColorEntry, which
    // belongs to label 1, stays black.
    EXPECT_EQ(TransSettings->DictColorBackground, RgbColour(10, 20, 30));
    EXPECT_EQ(TransSettings->DictColorPOS, RgbColour(200, 100, 0));
    EXPECT_EQ(TransSettings->DictColorEntry, clBlack);
    // Several colours changed, but applying signals once, not once for each colour.
    EXPECT_EQ(refreshes, 1) << "the article is rendered again";
}

TEST_F(DictOptionsTest, CancelStoresNothingAndApplyStoresEveryPage) {
    // These starting values differ from the edits made below, so finding them unchanged proves
    // that cancelling wrote nothing.
    TransSettings->PrintEntry = true;
    TransSettings->DictHistoryMax = 20;
    TransSettings->HotKeyMinimizeActive = false;
    open();
    chbDrukujHaslo()->setChecked(false);
    chbNotatkiPodHaslem()->setChecked(false);
    edtHistoria()->setValue(5);
    chbHotKeyMinimalizujAktywneOkno()->setChecked(true);
    // The colour is accepted in its own chooser and must still be dropped when the dialog as a
    // whole is cancelled.
    dialog->SetColourChooser([](QColor& colour) {
        colour = Qt::red;
        return true;
    });
    button("btnKolor1")->click();
    btnAnuluj()->click();
    EXPECT_TRUE(TransSettings->PrintEntry);
    // The test never sets NotesUnderEntry itself, so this relies on its being true from the start.
    EXPECT_TRUE(TransSettings->NotesUnderEntry);
    EXPECT_EQ(TransSettings->DictHistoryMax, 20);
    EXPECT_FALSE(TransSettings->HotKeyMinimizeActive);
    EXPECT_EQ(TransSettings->DictColorEntry, clBlack);
    EXPECT_EQ(refreshes, 0);

    // Shown again, the dialog starts from the stored values.
    open();
    // The same dialog object is shown again, so the values edited before the cancel would still be
    // in its controls if loading did not replace them.
    EXPECT_TRUE(chbDrukujHaslo()->isChecked());
    EXPECT_EQ(edtHistoria()->value(), 20);
    EXPECT_EQ(dialog->LabelTextColour(1), QColor(0, 0, 0));
    chbDrukujHaslo()->setChecked(false);
    edtHistoria()->setValue(5);
    chbHotKeyMinimalizujAktywneOkno()->setChecked(true);
    btnZatwierdz()->click();
    EXPECT_FALSE(TransSettings->PrintEntry);
    EXPECT_EQ(TransSettings->DictHistoryMax, 5);
    // The box belongs to the hot-key page while the dialog was opened on another, so applying must
    // store pages that are not in front.
    EXPECT_TRUE(TransSettings->HotKeyMinimizeActive);
}

TEST_F(DictOptionsTest, LanguagesOneColumnEachAndTheChoiceIsKeptForTheWindow) {
    const int languages = TransSettings->GuiLanguages.Count();
    // Picking a language other than the current one needs at least two.
    ASSERT_GE(languages, 2);
    dialog->ArrangeForOptions();
    open();
    EXPECT_EQ(rdgJezyk()->Count(), languages);
    const int current = TransSettings->GuiLanguages.IndexOfLanguage(TransSettings->GUILang);
    EXPECT_EQ(rdgJezyk()->ItemIndex(), current);
    // Takes the first language that is not current: index 1 if the current one is 0, otherwise
    // index 0.
    const int other = current == 0 ? 1 : 0;
    rdgJezyk()->Button(other)->click();
    btnZatwierdz()->click();
    EXPECT_EQ(dialog->ChosenGuiLanguage(), TransSettings->GuiLanguages.GetItem(other)->Language);
    // The dialog only remembers it; the window sets it.
    EXPECT_EQ(TransSettings->GuiLanguages.IndexOfLanguage(TransSettings->GUILang), current);
    // The test takes over the window's part here. The title must then follow without another
    // open(), and is compared with the caption for the language set after this call.
    TransSettings->SetGuiLanguage(dialog->ChosenGuiLanguage());
    EXPECT_EQ(dialog->windowTitle(),
              OptionCaption(TransSettings->GUILang, TGuiText::DictionaryConfiguration));
    EXPECT_FALSE(dialog->windowTitle().isEmpty());
    // The help numbers are kept as dynamic properties; a missing property would read as 0 and
    // fail.
    EXPECT_EQ(dialog->property("helpContext").toInt(), 2050);
    EXPECT_EQ(tabHotKey()->property("helpContext").toInt(), 2054);
}

TEST_F(DictOptionsTest, TheConfigurationCommandIsEnabledInTheDictionaryProgram) {
    EXPECT_TRUE(actKonfiguracja()->isVisible());
    EXPECT_TRUE(actKonfiguracja()->isEnabled());
    EXPECT_EQ(actKonfiguracja()->shortcut(), QKeySequence(Qt::Key_F2));
}

TEST_F(DictOptionsTest, TheSpeechPageWithTheSpeechFeature) {
    // A hidden page remains in the tab widget and keeps its index, so its visibility is asked for
    // instead of its presence.
    EXPECT_TRUE(pgcKonfiguracja()->isTabVisible(pgcKonfiguracja()->indexOf(tabGadanie())));
}

class DictOptionsNoSpeechTest : public DictOptionsTest {
protected:
    void SetUp() override {
        // Set before the base SetUp, because the product record takes its speech feature from this
        // value there.
        speech = false;
        DictOptionsTest::SetUp();
    }
};

TEST_F(DictOptionsNoSpeechTest, NoSpeechPageWithoutTheSpeechFeature) {
    // Confirms that the changed record really took effect; otherwise the missing page would prove
    // nothing about the feature.
    ASSERT_FALSE(HasAppFeature(FeatureSpeechOutput));
    EXPECT_FALSE(pgcKonfiguracja()->isTabVisible(pgcKonfiguracja()->indexOf(tabGadanie())));
}

} // namespace
} // namespace wf::testing
