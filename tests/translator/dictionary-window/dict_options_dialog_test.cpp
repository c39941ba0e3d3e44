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

class DictOptionsTest : public DictionaryWindowTest {
protected:
    int programMode() const override { return ProgramModeDictionary; }
    void changeRecord(TOBWAppConst& record) override { record.Features.set(FeatureSpeechOutput, speech); }
    void beforeWindow() override { InstallKeyboardService(&keyboard); }
    void SetUp() override {
        DictionaryWindowTest::SetUp();
        if (HasFailure()) return;
        window->SetAsk(&env->Ask);
        dialog = window->OptionsDialog();
        ASSERT_NE(dialog, nullptr);
        dialog->RefreshArticle = [this] { ++refreshes; };
    }
    void TearDown() override {
        DictionaryWindowTest::TearDown();
        InstallKeyboardService(nullptr);
    }
    // Loads the values and shows the dialog without its modal run, on the page.
    void open(QWidget* page = nullptr) {
        dialog->LoadFromSettings();
        dialog->pgcKonfiguracja->setCurrentWidget(page ? page : dialog->tabOpcje);
        dialog->show();
        QCoreApplication::processEvents();
    }
    QStringList questions() const {
        QStringList texts;
        for (const auto& question : env->Ask.Questions())
            texts.append(question.text);
        return texts;
    }

    bool speech = true;
    FakeKeyboardService keyboard;
    TfrmOptionsExtDict* dialog = nullptr;
    int refreshes = 0;
};

TEST_F(DictOptionsTest, CapturingHotKeys) {
    TransSettings->HotKeyEnabled = true;
    TransSettings->HotKeySeparate = true;
    keyboard.Taken.push_back({HotKeyModControl | HotKeyModAlt, 'J'});
    open(dialog->tabHotKey);
    ASSERT_EQ(dialog->edtHotKey->text(), u"Ctrl+T"_s);
    ASSERT_EQ(dialog->edtHotKey2->text(), u"Ctrl+E"_s);

    // The combination already shown changes nothing and asks nothing; page keys and modifiers are no keys.
    QTest::keyClick(dialog->edtHotKey, Qt::Key_T, Qt::ControlModifier);
    QTest::keyClick(dialog->edtHotKey, Qt::Key_Control, Qt::ControlModifier);
    QTest::keyClick(dialog->edtHotKey, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(dialog->edtHotKey->text(), u"Ctrl+T"_s);
    EXPECT_TRUE(questions().isEmpty());

    // Hot key 2 cannot take hot key 1's combination, nor one another program holds.
    QTest::keyClick(dialog->edtHotKey2, Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(dialog->edtHotKey2->text(), u"Ctrl+E"_s);
    QTest::keyClick(dialog->edtHotKey2, Qt::Key_J, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(dialog->edtHotKey2->text(), u"Ctrl+E"_s);
    // Nor hot key 1 the second's while that edit is shown.
    QTest::keyClick(dialog->edtHotKey, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(dialog->edtHotKey->text(), u"Ctrl+T"_s);
    const QString taken = TransSettings->Texts.Text(texts::HotKeyTaken);
    ASSERT_FALSE(taken.isEmpty());
    EXPECT_EQ(questions(), (QStringList{taken, taken, taken}));

    QTest::keyClick(dialog->edtHotKey2, Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(dialog->edtHotKey2->text(), u"Ctrl+Alt+K"_s);
    dialog->btnZatwierdz->click();
    EXPECT_EQ(TransSettings->GetHotKeyText(2), u"Ctrl+Alt+K"_s);
    EXPECT_EQ(TransSettings->GetHotKeyText(1), u"Ctrl+T"_s);
    EXPECT_TRUE(TransSettings->HotKeyEnabled);
    EXPECT_EQ(keyboard.Registered.size(), 2u);
}

TEST_F(DictOptionsTest, EnablingRulesOfTheHotKeyPage) {
    TransSettings->HotKeyEnabled = true;
    TransSettings->HotKeySeparate = false;
    open(dialog->tabHotKey);
    EXPECT_FALSE(dialog->edtHotKey2->isVisible());
    EXPECT_FALSE(dialog->lblHotkeyPara1->isVisible());

    // The separate box shows the second edit and the pair labels.
    dialog->chbHotKeyOsobny->click();
    EXPECT_TRUE(dialog->edtHotKey2->isVisible());
    EXPECT_TRUE(dialog->edtHotKey2->isEnabled());
    EXPECT_TRUE(dialog->lblHotkeyPara1->isVisible());
    EXPECT_TRUE(dialog->lblHotkeyPara2->isVisible());
    EXPECT_FALSE(dialog->lblHotkeyPara1->text().isEmpty());
    EXPECT_NE(dialog->lblHotkeyPara1->text(), dialog->lblHotkeyPara2->text());

    // Unchecking the enable box disables every control but keeps the combinations.
    QTest::keyClick(dialog->edtHotKey, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    const QString captured = dialog->edtHotKey->text();
    EXPECT_NE(captured, u"Ctrl+T"_s);
    dialog->chbHotKeyWlacz->click();
    for (QWidget* control : std::initializer_list<QWidget*>{
             dialog->chbHotKeyOsobny, dialog->lblHotKey, dialog->edtHotKey, dialog->edtHotKey2,
             dialog->lblHotkeyPara1, dialog->lblHotkeyPara2, dialog->chbHotKeyAktywujOkno,
             dialog->chbHotKeyZawszeOtwierajOkno, dialog->chbHotKeyMinimalizujAktywneOkno})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    EXPECT_EQ(dialog->edtHotKey->text(), captured);
    EXPECT_EQ(dialog->edtHotKey2->text(), u"Ctrl+E"_s);
    dialog->chbHotKeyWlacz->click();
    EXPECT_TRUE(dialog->edtHotKey->isEnabled());
    EXPECT_EQ(dialog->edtHotKey->text(), captured);
}

TEST_F(DictOptionsTest, WithoutTheUpdaterTheCheckShowsOffAndThirtyDaysAndStoresNothing) {
    ASSERT_FALSE(TransSettings->IsUpdaterPresent());
    open();
    EXPECT_FALSE(dialog->chbSprawdzajAktualizacje->isChecked());
    EXPECT_EQ(dialog->edtSprawdzajAktualizacje->value(), 30);
    dialog->chbSprawdzajAktualizacje->setChecked(true);
    dialog->edtSprawdzajAktualizacje->setValue(7);
    dialog->btnZatwierdz->click();
    bool autoCheck = true;
    int days = 0;
    TransSettings->GetUpdateCheckOptions(autoCheck, days);
    EXPECT_FALSE(autoCheck);
    EXPECT_EQ(days, 30);
    open();
    EXPECT_FALSE(dialog->chbSprawdzajAktualizacje->isChecked());
    EXPECT_EQ(dialog->edtSprawdzajAktualizacje->value(), 30);
}

TEST_F(DictOptionsTest, ColoursReachTheLabelsAndAreStoredOnApply) {
    open(dialog->tabKolory);
    EXPECT_EQ(dialog->LabelTextColour(2), QColor(0, 0, 255));
    EXPECT_EQ(dialog->LabelTextColour(3), QColor(128, 0, 128));
    QColor next(10, 20, 30);
    dialog->ChooseColour = [&next](QColor& colour) {
        colour = next;
        return true;
    };
    // The background button colours every label's background; a text button its own label's text.
    dialog->btnKolory[5]->click();
    for (int tag = 1; tag <= 6; ++tag)
        EXPECT_EQ(dialog->LabelBackground(tag), QColor(10, 20, 30)) << tag;
    next = QColor(200, 100, 0);
    dialog->btnKolory[1]->click();
    EXPECT_EQ(dialog->LabelTextColour(2), QColor(200, 100, 0));
    EXPECT_EQ(dialog->LabelTextColour(1), QColor(0, 0, 0));
    // A cancelled colour dialog changes nothing.
    dialog->ChooseColour = [](QColor&) { return false; };
    dialog->btnKolory[0]->click();
    EXPECT_EQ(dialog->LabelTextColour(1), QColor(0, 0, 0));

    dialog->btnZatwierdz->click();
    EXPECT_EQ(TransSettings->DictColorBackground, RgbColour(10, 20, 30));
    EXPECT_EQ(TransSettings->DictColorPOS, RgbColour(200, 100, 0));
    EXPECT_EQ(TransSettings->DictColorEntry, clBlack);
    EXPECT_EQ(refreshes, 1) << "the article is rendered again";
}

TEST_F(DictOptionsTest, CancelStoresNothingAndApplyStoresEveryPage) {
    TransSettings->PrintEntry = true;
    TransSettings->DictHistoryMax = 20;
    TransSettings->HotKeyMinimizeActive = false;
    open();
    dialog->chbDrukujHaslo->setChecked(false);
    dialog->chbNotatkiPodHaslem->setChecked(false);
    dialog->edtHistoria->setValue(5);
    dialog->chbHotKeyMinimalizujAktywneOkno->setChecked(true);
    dialog->ChooseColour = [](QColor& colour) {
        colour = Qt::red;
        return true;
    };
    dialog->btnKolory[0]->click();
    dialog->btnAnuluj->click();
    EXPECT_TRUE(TransSettings->PrintEntry);
    EXPECT_TRUE(TransSettings->NotesUnderEntry);
    EXPECT_EQ(TransSettings->DictHistoryMax, 20);
    EXPECT_FALSE(TransSettings->HotKeyMinimizeActive);
    EXPECT_EQ(TransSettings->DictColorEntry, clBlack);
    EXPECT_EQ(refreshes, 0);

    // Shown again, the dialog starts from the stored values.
    open();
    EXPECT_TRUE(dialog->chbDrukujHaslo->isChecked());
    EXPECT_EQ(dialog->edtHistoria->value(), 20);
    EXPECT_EQ(dialog->LabelTextColour(1), QColor(0, 0, 0));
    dialog->chbDrukujHaslo->setChecked(false);
    dialog->edtHistoria->setValue(5);
    dialog->chbHotKeyMinimalizujAktywneOkno->setChecked(true);
    dialog->btnZatwierdz->click();
    EXPECT_FALSE(TransSettings->PrintEntry);
    EXPECT_EQ(TransSettings->DictHistoryMax, 5);
    EXPECT_TRUE(TransSettings->HotKeyMinimizeActive);
}

TEST_F(DictOptionsTest, LanguagesOneColumnEachAndTheChoiceIsKeptForTheWindow) {
    const int languages = TransSettings->GuiLanguages.Count();
    ASSERT_GE(languages, 2);
    dialog->ArrangeForOptions();
    open();
    EXPECT_EQ(dialog->rdgJezyk->Count(), languages);
    const int current = TransSettings->GuiLanguages.IndexOfLanguage(TransSettings->GUILang);
    EXPECT_EQ(dialog->rdgJezyk->ItemIndex(), current);
    const int other = current == 0 ? 1 : 0;
    dialog->rdgJezyk->Button(other)->click();
    dialog->btnZatwierdz->click();
    EXPECT_EQ(dialog->ChosenGuiLanguage(), TransSettings->GuiLanguages.GetItem(other)->Language);
    // The dialog only remembers it; the window sets it.
    EXPECT_EQ(TransSettings->GuiLanguages.IndexOfLanguage(TransSettings->GUILang), current);
    TransSettings->SetGuiLanguage(dialog->ChosenGuiLanguage());
    EXPECT_EQ(dialog->windowTitle(), OptionCaption(TransSettings->GUILang, 1451));
    EXPECT_FALSE(dialog->windowTitle().isEmpty());
    EXPECT_EQ(dialog->property("helpContext").toInt(), 2050);
    EXPECT_EQ(dialog->tabHotKey->property("helpContext").toInt(), 2054);
}

TEST_F(DictOptionsTest, TheConfigurationCommandIsEnabledInTheDictionaryProgram) {
    EXPECT_TRUE(actKonfiguracja()->isVisible());
    EXPECT_TRUE(actKonfiguracja()->isEnabled());
    EXPECT_EQ(actKonfiguracja()->shortcut(), QKeySequence(Qt::Key_F2));
}

TEST_F(DictOptionsTest, TheSpeechPageWithTheSpeechFeature) {
    EXPECT_TRUE(dialog->pgcKonfiguracja->isTabVisible(dialog->pgcKonfiguracja->indexOf(dialog->tabGadanie)));
}

class DictOptionsNoSpeechTest : public DictOptionsTest {
protected:
    void SetUp() override {
        speech = false;
        DictOptionsTest::SetUp();
    }
};

TEST_F(DictOptionsNoSpeechTest, NoSpeechPageWithoutTheSpeechFeature) {
    ASSERT_FALSE(HasAppFeature(FeatureSpeechOutput));
    EXPECT_FALSE(dialog->pgcKonfiguracja->isTabVisible(dialog->pgcKonfiguracja->indexOf(dialog->tabGadanie)));
}

} // namespace
} // namespace wf::testing
