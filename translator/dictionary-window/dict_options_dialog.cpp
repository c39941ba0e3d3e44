/*
 * Builds the tabbed configuration dialog of the dictionary program and moves values between the
 * settings object and the controls. Execute fills the controls through LoadFromSettings and runs
 * the dialog; the confirming button calls SaveToSettings, emits applied and closes it. Colours
 * picked meanwhile live in m_textColours and m_background, and the labels of the colour page
 * preview them. Pages are created without captions: ApplyLanguage supplies these, in the
 * constructor and again when the language listener calls it. All pages must exist before
 * ApplyLanguage or ArrangeForOptions runs, as both use their controls unchecked.
 */
#include "translator/dictionary-window/dict_options_dialog.h"

#include "foundation/base/ask_interface.h"
#include "foundation/language/language_table.h"
#include "foundation/product/gui_text_ids.h"
#include "foundation/product/product_record.h"
#include "foundation/product/program_modes.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/ui/ask_dialog.h"
#include "program-ui/hot_key_capture.h"
#include "program-ui/option_texts.h"
#include "program-ui/option_widgets.h"
#include "program-ui/options_dialog.h"
#include "program-ui/options_keyboard_frame.h"
#include "program-ui/options_speech_frame.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QColorDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace wf {

namespace {

// Position i belongs to colour tag i + 1. The label names, lblKolory and m_textColours use the
// same order, so a change of order has to be made in all of them.
constexpr std::array<TGuiText, 6> TextColourLabels = {
    TGuiText::EntryColour,        TGuiText::PartOfSpeechColour, TGuiText::GenusColour,
    TGuiText::OtherGrammarColour, TGuiText::TranslationColour,  TGuiText::BackgroundColour};

// Help contexts of the dialog and of its first four pages.
constexpr int HelpDialog = 2050;
constexpr int HelpOptions = 2051;
constexpr int HelpColours = 2052;
constexpr int HelpKeyboard = 2053;
constexpr int HelpHotKey = 2054;

constexpr char ColourTag[] = "colourTag"; // 1-6

// The language's own name in that language, as the language radio group shows it.
TGuiText LanguageItemTextId(int language) {
    // A language without a case here yields None. ArrangeForOptions still adds an item for it, so
    // the radio buttons keep the same indexes as GuiLanguages.
    switch (language) {
    case LanguagePolish: return TGuiText::InterfacePolski;
    case LanguageEnglish: return TGuiText::InterfaceEnglish;
    case LanguageFrench: return TGuiText::InterfaceFrancais;
    case LanguageGerman: return TGuiText::InterfaceDeutsch;
    case LanguageItalian: return TGuiText::InterfaceItaliano;
    case LanguageSpanish: return TGuiText::InterfaceEspanol;
    case LanguageRussian: return TGuiText::InterfaceRusskij;
    default: return TGuiText::None;
    }
}

// Tags 1 to 5 are text colours and tag 6, the last, is the background they share.
constexpr int LastColourTag = 6;
constexpr int BackgroundTag = 6;

} // namespace

// The settings are held by reference and have to outlive the dialog. The tabs are added in the
// order options, colours, keyboard, hot key, speech, and later code finds them by widget through
// indexOf, not by number.
TfrmOptionsExtDict::TfrmOptionsExtDict(TTransSettings& settings, QWidget* parent)
    : QDialog(parent), m_settings(settings) {
    setObjectName(QStringLiteral("frmOptionsExtDict"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    pgcKonfiguracja = new QTabWidget(this);
    pgcKonfiguracja->setObjectName(QStringLiteral("pgcKonfiguracja"));
    layout->addWidget(pgcKonfiguracja, 1);
    createOptionsPage();
    createColoursPage();
    tabKlawiatura = new QWidget();
    tabKlawiatura->setObjectName(QStringLiteral("tabKlawiatura"));
    fraKeyboard = new TfraOptionsKeyboardTemplate(m_settings, tabKlawiatura);
    (new QVBoxLayout(tabKlawiatura))->addWidget(fraKeyboard);
    pgcKonfiguracja->addTab(tabKlawiatura, QString());
    createHotKeyPage();
    tabGadanie = new QWidget();
    tabGadanie->setObjectName(QStringLiteral("tabGadanie"));
    fraSpeech = new TfraOptionsSpeechTemplate(m_settings, tabGadanie);
    auto* speechLayout = new QVBoxLayout(tabGadanie);
    speechLayout->addWidget(fraSpeech);
    speechLayout->addStretch(1);
    pgcKonfiguracja->addTab(tabGadanie, QString());

    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    btnZatwierdz = new QPushButton(this);
    btnZatwierdz->setObjectName(QStringLiteral("btnZatwierdz"));
    // Enter confirms the dialog unless the focused control takes the key.
    btnZatwierdz->setDefault(true);
    btnAnuluj = new QPushButton(this);
    btnAnuluj->setObjectName(QStringLiteral("btnAnuluj"));
    buttons->addWidget(btnZatwierdz);
    buttons->addWidget(btnAnuluj);
    layout->addLayout(buttons);
    connect(btnZatwierdz, &QPushButton::clicked, this, &TfrmOptionsExtDict::btnZatwierdzClick);
    connect(btnAnuluj, &QPushButton::clicked, this, &QDialog::reject);

    m_chosenGuiLanguage = m_settings.GUILang;
    if (ProgramMode() == ProgramModeDictionary) {
        // The settings object keeps these listeners with no removal here; the QPointer turns them
        // into no-ops once the dialog is destroyed.
        const QPointer<TfrmOptionsExtDict> self(this);
        m_settings.AddLoadListener([self] {
            if (self) self->ArrangeForOptions();
        });
        m_settings.AddLanguageListener([self] {
            if (self) self->ApplyLanguage();
        });
    }
    ArrangeForOptions();
    ApplyLanguage();
}

TfrmOptionsExtDict::~TfrmOptionsExtDict() = default;

// GUILang is read at each call, so running ApplyLanguage after a language change is enough to get
// the new captions.
QString TfrmOptionsExtDict::text(TGuiText id) const {
    return OptionCaption(m_settings.GUILang, id);
}

void TfrmOptionsExtDict::createOptionsPage() {
    tabOpcje = new QWidget();
    tabOpcje->setObjectName(QStringLiteral("tabOpcje"));
    auto* page = new QVBoxLayout(tabOpcje);
    rdgJezyk = new TRadioGroup(tabOpcje);
    rdgJezyk->setObjectName(QStringLiteral("rdgJezyk"));
    // One column per language: the items stand side by side.
    if (auto* box = qobject_cast<QBoxLayout*>(rdgJezyk->layout())) box->setDirection(QBoxLayout::LeftToRight);
    page->addWidget(rdgJezyk);

    gbxDrukowanie = new QGroupBox(tabOpcje);
    gbxDrukowanie->setObjectName(QStringLiteral("gbxDrukowanie"));
    auto* print = new QHBoxLayout(gbxDrukowanie);
    chbDrukujHaslo = new QCheckBox(gbxDrukowanie);
    chbDrukujHaslo->setObjectName(QStringLiteral("chbDrukujHaslo"));
    chbDrukujNotatki = new QCheckBox(gbxDrukowanie);
    chbDrukujNotatki->setObjectName(QStringLiteral("chbDrukujNotatki"));
    print->addWidget(chbDrukujHaslo);
    print->addWidget(chbDrukujNotatki);
    print->addStretch(1);
    page->addWidget(gbxDrukowanie);

    gbxAplikacja = new QGroupBox(tabOpcje);
    gbxAplikacja->setObjectName(QStringLiteral("gbxAplikacja"));
    auto* grid = new QGridLayout(gbxAplikacja);
    // The empty fourth column takes the spare width, so the spin boxes stay next to their texts.
    grid->setColumnStretch(3, 1);
    const auto check = [this](const char* name) {
        auto* box = new QCheckBox(gbxAplikacja);
        box->setObjectName(QString::fromLatin1(name));
        return box;
    };
    chbUruchamiajPrzyStarcie = check("chbUruchamiajPrzyStarcie");
    chbMinimalizujDoTraya = check("chbMinimalizujDoTraya");
    chbPrzechodzeniePrzezKlik = check("chbPrzechodzeniePrzezKlik");
    chbNotatkiPodHaslem = check("chbNotatkiPodHaslem");
    chbSprawdzajAktualizacje = check("chbSprawdzajAktualizacje");
    edtSprawdzajAktualizacje = new QSpinBox(gbxAplikacja);
    edtSprawdzajAktualizacje->setObjectName(QStringLiteral("edtSprawdzajAktualizacje"));
    // QSpinBox clamps what LoadFromSettings puts in: a stored 0 days would show as 1, and
    // confirming would then save 1.
    edtSprawdzajAktualizacje->setRange(1, 1000);
    lblSprawdzajAktualizacje = new QLabel(gbxAplikacja);
    lblSprawdzajAktualizacje->setObjectName(QStringLiteral("lblSprawdzajAktualizacje"));
    lblHistoria = new QLabel(gbxAplikacja);
    lblHistoria->setObjectName(QStringLiteral("lblHistoria"));
    edtHistoria = new QSpinBox(gbxAplikacja);
    edtHistoria->setObjectName(QStringLiteral("edtHistoria"));
    // The same clamping applies to the history length: a stored 5000 would be shown, and saved on
    // confirming, as 1000.
    edtHistoria->setRange(1, 1000);
    lblHistoria->setBuddy(edtHistoria);
    // The four check boxes take rows 0 to 3 across all columns. The update check shares row 4
    // among its three controls, so row advances only at the last of them, and the history length
    // lands in row 5.
    int row = 0;
    for (QCheckBox* box : {chbUruchamiajPrzyStarcie, chbMinimalizujDoTraya, chbPrzechodzeniePrzezKlik,
                           chbNotatkiPodHaslem})
        grid->addWidget(box, row++, 0, 1, 4);
    grid->addWidget(chbSprawdzajAktualizacje, row, 0);
    grid->addWidget(edtSprawdzajAktualizacje, row, 1);
    grid->addWidget(lblSprawdzajAktualizacje, row++, 2);
    grid->addWidget(lblHistoria, row, 0);
    grid->addWidget(edtHistoria, row++, 1);
    page->addWidget(gbxAplikacja);
    page->addStretch(1);
    pgcKonfiguracja->addTab(tabOpcje, QString());
}

void TfrmOptionsExtDict::createColoursPage() {
    tabKolory = new QWidget();
    tabKolory->setObjectName(QStringLiteral("tabKolory"));
    auto* page = new QVBoxLayout(tabKolory);
    gbxKolory = new QGroupBox(tabKolory);
    gbxKolory->setObjectName(QStringLiteral("gbxKolory"));
    auto* grid = new QGridLayout(gbxKolory);
    grid->setColumnStretch(0, 1);
    static constexpr std::array<const char*, 6> labelNames = {"lblKolorHaslo", "lblKolorGramCzescMowy",
                                                              "lblKolorGramRodzaj", "lblKolorGramInne",
                                                              "lblKolorOdpowiednik", "lblKolorTlo"};
    // Index i runs from 0 to 5 while handlers and setLabelColours count tags from 1, hence i + 1
    // for the button name, the property and the click.
    for (int i = 0; i < LastColourTag; ++i) {
        auto* label = new QLabel(gbxKolory);
        label->setObjectName(QString::fromLatin1(labelNames[std::size_t(i)]));
        // A label does not paint its palette's Window colour by default; without this the
        // background set by setLabelColours would not show.
        label->setAutoFillBackground(true);
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setMinimumHeight(24);
        auto* button = new QPushButton(QStringLiteral("..."), gbxKolory);
        button->setObjectName(QStringLiteral("btnKolor%1").arg(i + 1));
        button->setProperty(ColourTag, i + 1);
        button->setFixedWidth(32);
        connect(button, &QPushButton::clicked, this, [this, i] { btnKolorClick(i + 1); });
        grid->addWidget(label, i, 0);
        grid->addWidget(button, i, 1);
        lblKolory[std::size_t(i)] = label;
        btnKolory[std::size_t(i)] = button;
    }
    // These are second names for the labels in the array, not further widgets.
    lblKolorHaslo = lblKolory[0];
    lblKolorGramCzescMowy = lblKolory[1];
    lblKolorGramRodzaj = lblKolory[2];
    lblKolorGramInne = lblKolory[3];
    lblKolorOdpowiednik = lblKolory[4];
    lblKolorTlo = lblKolory[5];
    page->addWidget(gbxKolory);
    page->addStretch(1);
    pgcKonfiguracja->addTab(tabKolory, QString());
}

void TfrmOptionsExtDict::createHotKeyPage() {
    tabHotKey = new QWidget();
    tabHotKey->setObjectName(QStringLiteral("tabHotKey"));
    auto* page = new QVBoxLayout(tabHotKey);
    gbxHotKey = new QGroupBox(tabHotKey);
    gbxHotKey->setObjectName(QStringLiteral("gbxHotKey"));
    // The controls shared with other hot key pages come ready-made in the group's grid; NextRow is
    // the first free row, where this dialog adds its own check box.
    const THotKeyGroupControls common = CreateHotKeyGroupControls(gbxHotKey, this);
    chbHotKeyWlacz = common.Enable;
    chbHotKeyOsobny = common.Separate;
    lblHotKey = common.KeyLabel;
    edtHotKey = common.Key;
    edtHotKey2 = common.Key2;
    lblHotkeyPara1 = common.Para1;
    lblHotkeyPara2 = common.Para2;
    chbHotKeyAktywujOkno = common.Activate;
    chbHotKeyZawszeOtwierajOkno = common.AlwaysShow;
    chbHotKeyMinimalizujAktywneOkno = new QCheckBox(gbxHotKey);
    chbHotKeyMinimalizujAktywneOkno->setObjectName(QStringLiteral("chbHotKeyMinimalizujAktywneOkno"));
    common.Grid->addWidget(chbHotKeyMinimalizujAktywneOkno, common.NextRow, 0, 1, 4);
    page->addWidget(gbxHotKey);
    page->addStretch(1);
    pgcKonfiguracja->addTab(tabHotKey, QString());
    // clicked is emitted for the user's action but not for setChecked, so LoadFromSettings has to
    // call the handler itself after setting the boxes.
    connect(chbHotKeyWlacz, &QCheckBox::clicked, this, [this] { chbHotKeyWlaczClick(); });
    connect(chbHotKeyOsobny, &QCheckBox::clicked, this, [this] { chbHotKeyWlaczClick(); });
}

// Decides both whether the speech tab is visible and whether SaveToSettings stores its values, so
// a hidden page cannot overwrite the settings.
bool TfrmOptionsExtDict::SpeechPageShown() const {
    return ProgramMode() == ProgramModeDictionary && HasAppFeature(FeatureSpeechOutput);
}

// Runs at construction, after settings are loaded and from ApplyLanguage. The language items
// follow the order of GuiLanguages, which lets loading and saving use the radio index as the index
// in that list.
void TfrmOptionsExtDict::ArrangeForOptions() {
    QStringList items;
    for (int i = 0; i < m_settings.GuiLanguages.Count(); ++i)
        items.append(text(LanguageItemTextId(m_settings.GuiLanguages.GetItem(i)->Language)));
    rdgJezyk->SetItems(items);
    const int index = pgcKonfiguracja->indexOf(tabGadanie);
    // Hiding a tab instead of removing it keeps its page in the tab widget, so indexOf still finds
    // it when the captions are set.
    pgcKonfiguracja->setTabVisible(index, SpeechPageShown());
    pgcKonfiguracja->setTabEnabled(index, SpeechPageShown());
}

void TfrmOptionsExtDict::ApplyLanguage() {
    setProperty("helpContext", HelpDialog);
    tabOpcje->setProperty("helpContext", HelpOptions);
    tabKolory->setProperty("helpContext", HelpColours);
    tabKlawiatura->setProperty("helpContext", HelpKeyboard);
    tabHotKey->setProperty("helpContext", HelpHotKey);
    // Starts from the dialog's present font and replaces only a set name and a size above 0. Child
    // widgets without a font of their own inherit the result.
    QFont shown = font();
    if (!m_settings.FontInterface.Name.isEmpty()) shown.setFamily(m_settings.FontInterface.Name);
    if (m_settings.FontInterface.Size > 0) shown.setPointSize(m_settings.FontInterface.Size);
    setFont(shown);
    setWindowTitle(text(TGuiText::DictionaryConfiguration));
    btnZatwierdz->setText(text(TGuiText::Apply));
    btnAnuluj->setText(text(TGuiText::Cancel));
    lblHistoria->setText(text(TGuiText::HistoryLength));
    pgcKonfiguracja->setTabText(pgcKonfiguracja->indexOf(tabOpcje), text(TGuiText::Options));
    rdgJezyk->setTitle(text(TGuiText::InterfaceLanguageGroup));
    ArrangeForOptions();
    gbxDrukowanie->setTitle(text(TGuiText::PrintGroup));
    chbDrukujHaslo->setText(text(TGuiText::PrintEntry));
    chbDrukujNotatki->setText(text(TGuiText::PrintNotes));
    gbxAplikacja->setTitle(text(TGuiText::ApplicationGroup));
    chbMinimalizujDoTraya->setText(text(TGuiText::MinimizeToTray));
    chbUruchamiajPrzyStarcie->setText(text(TGuiText::RunOnStartup));
    chbPrzechodzeniePrzezKlik->setText(text(TGuiText::ClickToDefine));
    chbNotatkiPodHaslem->setText(text(TGuiText::NotesUnderEntry));
    chbSprawdzajAktualizacje->setText(text(TGuiText::CheckUpdatesEvery));
    lblSprawdzajAktualizacje->setText(text(TGuiText::Days));
    pgcKonfiguracja->setTabText(pgcKonfiguracja->indexOf(tabKolory), text(TGuiText::Colours));
    gbxKolory->setTitle(text(TGuiText::ColoursGroup));
    // The leading space keeps the caption off the edge of the coloured panel.
    for (std::size_t i = 0; i < lblKolory.size(); ++i)
        lblKolory[i]->setText(QLatin1Char(' ') + text(TextColourLabels[i]));
    pgcKonfiguracja->setTabText(pgcKonfiguracja->indexOf(tabKlawiatura), text(TGuiText::KeyboardPage));
    fraKeyboard->ApplyLanguage();
    pgcKonfiguracja->setTabText(pgcKonfiguracja->indexOf(tabHotKey), text(TGuiText::HotKeyPage));
    gbxHotKey->setTitle(text(TGuiText::HotKeyGroup));
    lblHotKey->setText(text(TGuiText::HotKey));
    chbHotKeyWlacz->setText(text(TGuiText::HotKeyEnable));
    chbHotKeyAktywujOkno->setText(text(TGuiText::HotKeyActivate));
    chbHotKeyZawszeOtwierajOkno->setText(text(TGuiText::HotKeyAlwaysShow));
    chbHotKeyMinimalizujAktywneOkno->setText(text(TGuiText::HotKeyMinimizeActive));
    chbHotKeyOsobny->setText(text(TGuiText::HotKeySeparate));
    // The two hot keys are labelled with the first two translation pairs. With a single pair the
    // second label is empty, and the count is checked before GetItem is called.
    const TTranslationPairs& pairs = m_settings.Pairs;
    lblHotkeyPara1->setText(pairs.Count() > 0 ? GetPairDisplayName(pairs.GetItem(0)->Pair) : QString());
    lblHotkeyPara2->setText(pairs.Count() > 1 ? GetPairDisplayName(pairs.GetItem(1)->Pair) : QString());
    pgcKonfiguracja->setTabText(pgcKonfiguracja->indexOf(tabGadanie), text(TGuiText::SpeechPage));
    fraSpeech->ApplyLanguage();
}

// Loading before every run drops whatever an earlier cancelled run left in the controls. The
// result is that of exec: accepted after confirming, rejected after cancelling.
int TfrmOptionsExtDict::Execute() {
    pgcKonfiguracja->setCurrentWidget(tabOpcje);
    LoadFromSettings();
    return exec();
}

void TfrmOptionsExtDict::LoadFromSettings() {
    chbDrukujHaslo->setChecked(m_settings.PrintEntry);
    chbDrukujNotatki->setChecked(m_settings.PrintNotes);
    chbMinimalizujDoTraya->setChecked(m_settings.MinimizeToTray);
    chbUruchamiajPrzyStarcie->setChecked(m_settings.RunOnStartup);
    chbPrzechodzeniePrzezKlik->setChecked(m_settings.DictClickToDefine);
    chbNotatkiPodHaslem->setChecked(m_settings.NotesUnderEntry);
    // These values are shown if GetUpdateCheckOptions leaves its arguments untouched.
    bool autoCheck = false;
    int days = 30;
    m_settings.GetUpdateCheckOptions(autoCheck, days);
    chbSprawdzajAktualizacje->setChecked(autoCheck);
    edtSprawdzajAktualizacje->setValue(days);
    edtHistoria->setValue(m_settings.DictHistoryMax);
    m_chosenGuiLanguage = m_settings.GUILang;
    rdgJezyk->SetItemIndex(m_settings.GuiLanguages.IndexOfLanguage(m_settings.GUILang));
    // Same order as tags 1 to 5; SaveToSettings writes the array back by the same positions.
    const std::array<TColor, 5> colours = {m_settings.DictColorEntry, m_settings.DictColorPOS,
                                           m_settings.DictColorGender, m_settings.DictColorOther,
                                           m_settings.DictColorTranslation};
    for (std::size_t i = 0; i < colours.size(); ++i)
        m_textColours[i] = QColourOf(colours[i]);
    // The sixth slot is only the text colour of the background label, fixed to black and not
    // saved. The background colour itself is kept in m_background.
    m_textColours[BackgroundTag - 1] = QColourOf(clBlack);
    m_background = QColourOf(m_settings.DictColorBackground);
    for (int tag = 1; tag <= LastColourTag; ++tag)
        setLabelColours(tag, m_textColours[std::size_t(tag - 1)], m_background);
    fraKeyboard->LoadSettings();
    fraSpeech->LoadSettings();
    ShowHotKeys();
    chbHotKeyWlacz->setChecked(m_settings.HotKeyEnabled);
    chbHotKeyOsobny->setChecked(m_settings.HotKeySeparate);
    chbHotKeyAktywujOkno->setChecked(m_settings.HotKeyActivateWindow);
    chbHotKeyZawszeOtwierajOkno->setChecked(m_settings.HotKeyAlwaysShowWindow);
    chbHotKeyMinimalizujAktywneOkno->setChecked(m_settings.HotKeyMinimizeActive);
    // Has to follow the setChecked calls, since it reads the two boxes to enable and show the
    // rest.
    chbHotKeyWlaczClick();
}

// Execute loads the frames' settings before exec shows the dialog, so the frames are arranged with
// their loaded values.
void TfrmOptionsExtDict::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    fraKeyboard->ArrangeControls();
    fraSpeech->ArrangeControls();
}

// SaveToSettings compares the edits with these same texts to see whether the user changed a key.
void TfrmOptionsExtDict::ShowHotKeys() {
    edtHotKey->setText(m_settings.GetHotKeyText(1));
    edtHotKey2->setText(m_settings.GetHotKeyText(2));
}

// Two separate conditions: the first box enables the controls, the second shows those of the
// second key. With the first off and the second on, the second edit is visible but greyed.
void TfrmOptionsExtDict::chbHotKeyWlaczClick() {
    const bool on = chbHotKeyWlacz->isChecked();
    const bool separate = chbHotKeyOsobny->isChecked();
    for (QWidget* control : std::initializer_list<QWidget*>{chbHotKeyOsobny, lblHotKey, edtHotKey,
                                                            chbHotKeyAktywujOkno, chbHotKeyZawszeOtwierajOkno,
                                                            chbHotKeyMinimalizujAktywneOkno})
        control->setEnabled(on);
    edtHotKey2->setVisible(separate);
    lblHotkeyPara1->setVisible(separate);
    lblHotkeyPara2->setVisible(separate);
    edtHotKey2->setEnabled(on && separate);
    lblHotkeyPara1->setEnabled(on);
    lblHotkeyPara2->setEnabled(on);
}

bool TfrmOptionsExtDict::eventFilter(QObject* watched, QEvent* event) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    // Only the two hot key edits are treated specially; events of other watched objects go to
    // QDialog unchanged.
    if (edit && (edit == edtHotKey || edit == edtHotKey2)) {
        int virtualKey = 0;
        int shiftState = 0;
        // virtualKey and shiftState are used for a Pressed event only. PassOn leaves the switch
        // and reaches the base class below.
        switch (ClassifyHotKeyEditEvent(event, virtualKey, shiftState)) {
        case HotKeyEditEvent::PassOn:
            break;
        case HotKeyEditEvent::Consumed:
            return true;
        case HotKeyEditEvent::Pressed:
            edtHotKeyKeyDown(edit, virtualKey, shiftState);
            return true; // the edit itself never sees the key
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmOptionsExtDict::edtHotKeyKeyDown(QLineEdit* edit, int virtualKey, int shiftState) {
    // The number of the hot key comes from a property on the edit, so one handler serves both
    // edits.
    const int which = edit->property(HotKeyEditProperty).toInt();
    // Hot key 2 differs from hot key 1; hot key 1 from hot key 2 while its edit is shown.
    const QString other =
        edit == edtHotKey2 ? edtHotKey->text() : (chbHotKeyOsobny->isChecked() ? edtHotKey2->text() : QString());
    QString shown;
    // A refused or unchanged key leaves the edit's text as it was. An accepted one changes the
    // text, and SaveToSettings later parses that text back into key and modifiers.
    switch (CaptureHotKey(m_settings, which, virtualKey, shiftState, edit->text(), other,
                          chbHotKeyOsobny->isChecked(), shown)) {
    case HotKeyCapture::Ignored:
    case HotKeyCapture::Unchanged:
        return;
    case HotKeyCapture::Taken: message(m_settings.Texts.Text(TGuiText::HotKeyTaken)); return;
    case HotKeyCapture::Accepted:
        edit->setText(shown);
        return;
    }
}

// Does not check the tag: callers must pass 1 to 6, as tag - 1 indexes the array. The label's own
// palette is copied and altered, so its other colours stay.
void TfrmOptionsExtDict::setLabelColours(int tag, const QColor& textColour, const QColor& background) {
    QLabel* label = lblKolory[std::size_t(tag - 1)];
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, textColour);
    palette.setColor(QPalette::Window, background);
    label->setPalette(palette);
}

// Reads the colour from the label's palette, which is what is on display, not from m_textColours.
QColor TfrmOptionsExtDict::LabelTextColour(int tag) const {
    return lblKolory[std::size_t(tag - 1)]->palette().color(QPalette::WindowText);
}

QColor TfrmOptionsExtDict::LabelBackground(int tag) const {
    return lblKolory[std::size_t(tag - 1)]->palette().color(QPalette::Window);
}

void TfrmOptionsExtDict::btnKolorClick(int tag) {
    if (tag < 1 || tag > LastColourTag) return;
    const bool background = tag == BackgroundTag;
    QColor colour = background ? m_background : m_textColours[std::size_t(tag - 1)];
    // A chooser set in m_chooseColour takes the place of the colour dialog. In the dialog's case a
    // cancel yields an invalid colour, which is reported as false and leaves everything unchanged.
    const bool chosen = m_chooseColour ? m_chooseColour(colour) : [&] {
        const QColor picked = QColorDialog::getColor(colour, this);
        if (!picked.isValid()) return false;
        colour = picked;
        return true;
    }();
    if (!chosen || !colour.isValid()) return;
    if (background) {
        m_background = colour;
        // The labels share one background, so all six are repainted. A text colour touches one
        // label only: tag 3 changes m_textColours[2] and the third label.
        for (int each = 1; each <= LastColourTag; ++each)
            setLabelColours(each, m_textColours[std::size_t(each - 1)], m_background);
    } else {
        m_textColours[std::size_t(tag - 1)] = colour;
        setLabelColours(tag, colour, m_background);
    }
}

void TfrmOptionsExtDict::SaveToSettings() {
    m_settings.DictHistoryMax = edtHistoria->value();
    fraKeyboard->SaveSettings();
    if (SpeechPageShown()) fraSpeech->SaveSettings();
    // Only red, green and blue are stored; the alpha part of a picked colour is dropped.
    const auto store = [](const QColor& colour) { return RgbColour(colour.red(), colour.green(), colour.blue()); };
    m_settings.DictColorEntry = store(m_textColours[0]);
    m_settings.DictColorPOS = store(m_textColours[1]);
    m_settings.DictColorGender = store(m_textColours[2]);
    m_settings.DictColorOther = store(m_textColours[3]);
    m_settings.DictColorTranslation = store(m_textColours[4]);
    m_settings.DictColorBackground = store(m_background);
    m_settings.PrintEntry = chbDrukujHaslo->isChecked();
    m_settings.PrintNotes = chbDrukujNotatki->isChecked();
    m_settings.MinimizeToTray = chbMinimalizujDoTraya->isChecked();
    // The setter is called only when the box differs from the setting, so confirming without a
    // change does not touch the startup registration.
    if (chbUruchamiajPrzyStarcie->isChecked() != m_settings.RunOnStartup)
        m_settings.SetRunOnStartup(chbUruchamiajPrzyStarcie->isChecked());
    m_settings.DictClickToDefine = chbPrzechodzeniePrzezKlik->isChecked();
    m_settings.NotesUnderEntry = chbNotatkiPodHaslem->isChecked();
    // Written only where the updater is present.
    m_settings.SetUpdateCheckOptions(chbSprawdzajAktualizacje->isChecked(), edtSprawdzajAktualizacje->value());
    // Without a valid selection the earlier m_chosenGuiLanguage stays. The choice goes into this
    // member only; GUILang is not written here.
    const int language = rdgJezyk->ItemIndex();
    if (language >= 0 && language < m_settings.GuiLanguages.Count())
        m_chosenGuiLanguage = m_settings.GuiLanguages.GetItem(language)->Language;
    // The hot keys from the edits' texts; both are kept as they were when either cannot be had.
    int key1 = 0;
    int state1 = 0;
    int key2 = 0;
    int state2 = 0;
    // Both texts are parsed first, which fills the four values, and then at least one must differ
    // from the settings. If only the first key was changed, the second is passed along with its
    // present value. The second edit is read even while hidden.
    if (ShortCutFromText(edtHotKey->text(), key1, state1) && ShortCutFromText(edtHotKey2->text(), key2, state2) &&
        (edtHotKey->text() != m_settings.GetHotKeyText(1) || edtHotKey2->text() != m_settings.GetHotKeyText(2)))
        m_settings.SetHotKeys(key1, state1, key2, state2);
    m_settings.HotKeySeparate = chbHotKeyOsobny->isChecked();
    // Comes after the keys and the separate flag have been written, so the call finds the new
    // values in the settings.
    m_settings.SetHotKeysActive(chbHotKeyWlacz->isChecked());
    m_settings.HotKeyActivateWindow = chbHotKeyAktywujOkno->isChecked();
    m_settings.HotKeyAlwaysShowWindow = chbHotKeyZawszeOtwierajOkno->isChecked();
    m_settings.HotKeyMinimizeActive = chbHotKeyMinimalizujAktywneOkno->isChecked();
}

void TfrmOptionsExtDict::btnZatwierdzClick() {
    SaveToSettings();
    // Emitted after saving, so slots read the new settings, and before accept() ends the exec()
    // call in Execute.
    emit applied();
    accept();
}

void TfrmOptionsExtDict::message(const QString& shown) {
    if (m_ask) {
        m_ask->AskUser(shown, AskKindOk, AskAlignCentre, false, false);
        return;
    }
    // The box is created at the first message and reused for later ones; as a child of the dialog
    // it is destroyed with it.
    if (!m_ownAsk) {
        m_ownAsk = new TfrmAskDialog(this);
        m_ownAsk->ApplyTexts();
    }
    m_ownAsk->Ask(this, shown, AskKindOk, AskAlignCentre, false, false);
}

} // namespace wf
