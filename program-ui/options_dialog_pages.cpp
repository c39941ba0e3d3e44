// The options dialog's work-mode and kind-of-text pages, and the controls of the other pages that are
// more than a binding: the interface language, loading all dictionaries, the update check, the highlight
// fonts and the French accent boxes.

#include "program-ui/options_dialog.h"
#include "foundation/product/gui_text_ids.h"
#include "program-ui/option_texts.h"

#include "program-ui/font_style_dialog.h"
#include "program-ui/option_widgets.h"
#include "program-ui/profile_add_dialog.h"

#include "foundation/base/ask_interface.h"
#include "foundation/product/gui_texts.h"
#include "foundation/product/program_modes.h"
#include "foundation/settings/trans_settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace wf {

namespace {


} // namespace

// Creates the two radio groups without entries; captionOwnPages and loadOwnPages fill them, as the
// mode names come from the settings and the speed names from the language.
void TfrmOptionsTrans::createWorkModePage() {
    auto* layout = new QVBoxLayout(pnlMode);
    rdgTrybPracy = new TRadioGroup(pnlMode);
    rdgTrybPracy->setObjectName(QStringLiteral("rdgTrybPracy"));
    rdgTrybTlum = new TRadioGroup(pnlMode);
    rdgTrybTlum->setObjectName(QStringLiteral("rdgTrybTlum"));
    chbUzywajAutokorekty = new QCheckBox(pnlMode);
    chbUzywajAutokorekty->setObjectName(QStringLiteral("chbUzywajAutokorekty"));
    layout->addWidget(rdgTrybPracy);
    layout->addWidget(rdgTrybTlum);
    layout->addWidget(chbUzywajAutokorekty);
    layout->addStretch(1);
    connect(rdgTrybTlum, &TRadioGroup::Clicked, this, [this] { rdgTrybTlumClick(); });
}

// Builds the profile list with its three buttons and the automatic detection box below the group.
// The list stays empty until FillProfileList runs, from either captionOwnPages or loadOwnPages.
void TfrmOptionsTrans::createKindOfTextPage() {
    auto* layout = new QVBoxLayout(pnlTopic);
    gbxRodzajTekstu = new QGroupBox(pnlTopic);
    gbxRodzajTekstu->setObjectName(QStringLiteral("gbxRodzajTekstu"));
    auto* inside = new QVBoxLayout(gbxRodzajTekstu);
    lsbRodzajTekstu = new TCheckListBox(3, gbxRodzajTekstu);
    lsbRodzajTekstu->setObjectName(QStringLiteral("lsbRodzajTekstu"));
    lsbRodzajTekstu->SetVisibleRows(8);
    lsbRodzajTekstu->setMinimumWidth(540);
    inside->addWidget(lsbRodzajTekstu, 1);
    auto* buttons = new QHBoxLayout();
    // The stretch comes before the buttons and so pushes them to the right edge.
    buttons->addStretch(1);
    btnProfilDodaj = new QPushButton(gbxRodzajTekstu);
    btnProfilDodaj->setObjectName(QStringLiteral("btnProfilDodaj"));
    btnProfilModyfikuj = new QPushButton(gbxRodzajTekstu);
    btnProfilModyfikuj->setObjectName(QStringLiteral("btnProfilModyfikuj"));
    btnProfilUsun = new QPushButton(gbxRodzajTekstu);
    btnProfilUsun->setObjectName(QStringLiteral("btnProfilUsun"));
    for (QPushButton* button : {btnProfilDodaj, btnProfilModyfikuj, btnProfilUsun}) {
        // Push buttons in a QDialog are auto-default unless told otherwise, so Enter could press
        // one of these in place of the dialog's main button.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    inside->addLayout(buttons);
    layout->addWidget(gbxRodzajTekstu);
    chbRodzajTekstuAuto = new QCheckBox(pnlTopic);
    chbRodzajTekstuAuto->setObjectName(QStringLiteral("chbRodzajTekstuAuto"));
    layout->addWidget(chbRodzajTekstuAuto);
    layout->addStretch(1);
    connect(lsbRodzajTekstu, &QListWidget::currentRowChanged, this, [this] { lsbRodzajTekstuClick(); });
    connect(btnProfilDodaj, &QPushButton::clicked, this, [this] { btnProfilDodajClick(); });
    connect(btnProfilModyfikuj, &QPushButton::clicked, this, [this] { btnProfilModyfikujClick(); });
    connect(btnProfilUsun, &QPushButton::clicked, this, [this] { btnProfilUsunClick(); });
    // The toggled signal also fires when loadOwnPages sets the box, which is why the handler looks
    // at m_loading before it shows its warning.
    connect(chbRodzajTekstuAuto, &QCheckBox::toggled, this, [this] { chbRodzajTekstuAutoClick(); });
}

// Sets the texts in the current interface language and can run while the controls already hold
// values. It ends with the hot-key page, whose captions are set in the other source file.
void TfrmOptionsTrans::captionOwnPages() {
    const int language = m_settings.GUILang;
    rdgTrybPracy->setTitle(OptionCaption(language, TGuiText::TranslationModeGroup));
    QStringList modes;
    // The entries keep the order of WorkModes, so a position in the group is also an index into
    // that vector; saveOwnPages relies on it.
    for (const TTrybRecord& entry : m_settings.WorkModes)
        modes.append(entry.Name);
    rdgTrybPracy->SetItems(modes);
    rdgTrybTlum->setTitle(OptionCaption(language, TGuiText::SpeedGroup));
    // The order carries meaning: 0 is accurate and 1 is fast, and loading, saving and
    // rdgTrybTlumClick all test these positions.
    rdgTrybTlum->SetItems({OptionCaption(language, TGuiText::AccurateTranslation),
                           OptionCaption(language, TGuiText::FastTranslation)});
    chbUzywajAutokorekty->setText(OptionCaption(language, TGuiText::UseAutocorrection));

    gbxRodzajTekstu->setTitle(OptionCaption(language, TGuiText::KindOfTextGroup));
    btnProfilDodaj->setText(m_settings.Texts.Text(TGuiText::Add));
    btnProfilModyfikuj->setText(m_settings.Texts.Text(TGuiText::Modify));
    btnProfilUsun->setText(m_settings.Texts.Text(TGuiText::Delete));
    chbRodzajTekstuAuto->setText(OptionCaption(language, TGuiText::DetectKindOfText));
    // The profiles' names follow the language; their check marks stay.
    if (lsbRodzajTekstu->count() == m_settings.Topics.Count()) {
        for (int i = 0; i < lsbRodzajTekstu->count(); ++i)
            lsbRodzajTekstu->item(i)->setText(m_settings.Topics.GetItem(i)->Name);
    } else {
        // With a differing count, as when the list is still empty, rows and topics cannot be
        // matched by position. The list is then rebuilt, with its ticks taken from the settings.
        FillProfileList();
    }
    captionHotKeyPage();
}

// Copies the settings into the controls and then refreshes the dependent states by hand, since
// setting a control to the value it already has emits no signal.
void TfrmOptionsTrans::loadOwnPages() {
    // Work mode: the entry of the current mode (the settings object accepts no other).
    QStringList modes;
    // Stays -1 if no entry matches, which selects nothing and makes saveOwnPages leave the work
    // mode alone. With modes 3, 5 and 7 and a current mode of 5, it becomes 1.
    int selected = -1;
    for (std::size_t i = 0; i < m_settings.WorkModes.size(); ++i) {
        modes.append(m_settings.WorkModes[i].Name);
        if (m_settings.WorkModes[i].Mode == m_settings.WorkMode) selected = static_cast<int>(i);
    }
    rdgTrybPracy->SetItems(modes);
    rdgTrybPracy->SetItemIndex(selected);
    rdgTrybTlum->SetItemIndex(m_settings.QuickTranslation ? 1 : 0);
    chbUzywajAutokorekty->setChecked(m_settings.UseAutocorrection);
    rdgTrybTlumClick();

    // Kind of text.
    FillProfileList();
    chbRodzajTekstuAuto->setChecked(m_settings.AutodetectTopic);
    // Settles the list's state after the box's own handler may have run. Unlike that handler, it
    // also asks whether the box is enabled: a ticked but disabled box leaves the list usable.
    lsbRodzajTekstu->setEnabled(!(chbRodzajTekstuAuto->isChecked() && chbRodzajTekstuAuto->isEnabled()));

    loadHotKeys();
}

// The counterpart of loadOwnPages, except that the hot keys are not included: saveHotKeys has to
// be called separately for them.
void TfrmOptionsTrans::saveOwnPages() {
    const int mode = rdgTrybPracy->ItemIndex();
    // Guards the index into WorkModes: -1, for no selection, would turn into a huge value in the
    // cast to size_t.
    if (mode >= 0 && mode < static_cast<int>(m_settings.WorkModes.size()))
        m_settings.SetWorkMode(m_settings.WorkModes[static_cast<std::size_t>(mode)].Mode);
    // No selection counts as accurate, because -1 is not 1.
    m_settings.QuickTranslation = rdgTrybTlum->ItemIndex() == 1;
    m_settings.UseAutocorrection = chbUzywajAutokorekty->isChecked();
    StoreChosenProfiles();
    m_settings.AutodetectTopic = chbRodzajTekstuAuto->isChecked();
}

// ---- work mode ----

void TfrmOptionsTrans::rdgTrybTlumClick() {
    // Autocorrection can be chosen only with accurate translation. Just the enabling changes: the
    // tick stays, and saveOwnPages stores it even while the box is grey.
    chbUzywajAutokorekty->setEnabled(rdgTrybTlum->ItemIndex() == 0);
}

// ---- kind of text ----

void TfrmOptionsTrans::FillProfileList() {
    QStringList names;
    for (int i = 0; i < m_settings.Topics.Count(); ++i)
        names.append(m_settings.Topics.GetItem(i)->Name);
    // Holds back currentRowChanged during the rebuild, so the buttons are not worked out from a
    // half-filled list. They are updated once at the end instead.
    const QSignalBlocker block(lsbRodzajTekstu);
    lsbRodzajTekstu->SetItems(names);
    for (int i = 0; i < m_settings.Topics.Count(); ++i)
        lsbRodzajTekstu->SetChecked(i, m_settings.Topics.GetItem(i)->Chosen);
    updateProfileButtons();
}

void TfrmOptionsTrans::StoreChosenProfiles() {
    // Bounded by both counts, so neither side is read past its end if the list and the topics
    // differ in length. Topics without a row keep their flag.
    for (int i = 0; i < m_settings.Topics.Count() && i < lsbRodzajTekstu->count(); ++i)
        m_settings.Topics.GetItem(i)->Chosen = lsbRodzajTekstu->Checked(i);
}

void TfrmOptionsTrans::updateProfileButtons() {
    // The product's built-in profiles come first and can be neither changed nor deleted.
    const int index = lsbRodzajTekstu->ItemIndex();
    // With 10 built-in topics and 12 in all, rows 10 and 11 are the user's own. Row 9 is built in,
    // and -1, for no selection, fails the first comparison.
    const bool userProfile = index >= CurrentAppConst().TopicCount && index < m_settings.Topics.Count();
    btnProfilModyfikuj->setEnabled(userProfile);
    btnProfilUsun->setEnabled(userProfile);
    // Adding does not depend on the selected row, just on a new code being available; a negative
    // result disables the button.
    btnProfilDodaj->setEnabled(NewProfileCode(m_settings.Topics) >= 0);
}

// Runs on changes of the current row, so moving through the list by keyboard or from code updates
// the buttons as well as a click does.
void TfrmOptionsTrans::lsbRodzajTekstuClick() {
    updateProfileButtons();
}

void TfrmOptionsTrans::btnProfilDodajClick() {
    // The profile dialog does the adding itself. With a result other than OK, the list is left as
    // it is.
    if (frmProfileAdd->AddProfile() == ProfileResultOk) FillProfileList();
}

void TfrmOptionsTrans::btnProfilModyfikujClick() {
    const int index = lsbRodzajTekstu->ItemIndex();
    if (frmProfileAdd->EditProfile(index) == ProfileResultOk) {
        FillProfileList();
        // Returns to the edited profile after the rebuild. Signals are no longer blocked here, so
        // a change of row also updates the Modify and Delete buttons.
        lsbRodzajTekstu->setCurrentRow(index);
    }
}

void TfrmOptionsTrans::btnProfilUsunClick() {
    const int index = lsbRodzajTekstu->ItemIndex();
    // Besides the built-in profiles this stops -1, the index when no row is selected, from
    // reaching Delete.
    if (index < CurrentAppConst().TopicCount) return;
    if (m_settings.Topics.Delete(index)) FillProfileList();
}

void TfrmOptionsTrans::chbRodzajTekstuAutoClick() {
    const bool on = chbRodzajTekstuAuto->isChecked();
    lsbRodzajTekstu->setEnabled(!on);
    // The warning is meant for a user's click; without the m_loading test it would also pop up
    // when a load ticks the box.
    if (on && !m_loading) message(m_settings.Texts.Text(TGuiText::AutodetectWarning));
}

// ---- controls of the bound pages with code of their own ----

void TfrmOptionsTrans::loadSpecial(const TOptionBinding& row) {
    switch (row.Special) {
    case TSpecialBinding::GuiLanguage:
        // Looks for the language value in the item data, so the order of the combo box does not
        // matter. An unknown language gives -1, which clears the selection.
        cmbGUILang->setCurrentIndex(cmbGUILang->findData(static_cast<int>(m_settings.GUILang)));
        break;
    case TSpecialBinding::AllDictionaries:
        chbWszystkieSlowniki->setChecked(m_settings.UsesAllDictionaries());
        break;
    case TSpecialBinding::UpdateCheck: {
        bool autoCheck = false;
        int days = 30;
        m_settings.GetUpdateCheckOptions(autoCheck, days);
        chbSprawdzajAktualizacje->setChecked(autoCheck);
        updSprawdzajAktualizacje->setValue(days);
        break;
    }
    case TSpecialBinding::FrDifferentiateA:
        chbFrWlaczRozroznianieA->setChecked(m_settings.FrDifferentiateA);
        break;
    // The number of days has a row of its own but is loaded, and likewise saved, together with the
    // update-check box, because the settings handle both values in one call.
    case TSpecialBinding::UpdateDays:
    case TSpecialBinding::None: break;
    }
}

void TfrmOptionsTrans::saveSpecial(const TOptionBinding& row) {
    switch (row.Special) {
    case TSpecialBinding::AllDictionaries:
        m_settings.TransAllDictionaries = chbWszystkieSlowniki->isChecked();
        break;
    case TSpecialBinding::UpdateCheck:
        // Written to the store at once, and only where the updater is.
        m_settings.SetUpdateCheckOptions(chbSprawdzajAktualizacje->isChecked(),
                                         updSprawdzajAktualizacje->value());
        break;
    case TSpecialBinding::FrDifferentiateA:
        // A disabled box counts as off even if its tick is still showing. updateFrenchAccents
        // disables it when chbFrBezAkcentowMale is off.
        m_settings.FrDifferentiateA =
            chbFrWlaczRozroznianieA->isEnabled() && chbFrWlaczRozroznianieA->isChecked();
        break;
    case TSpecialBinding::GuiLanguage: // taken last, as the chosen interface language
    case TSpecialBinding::UpdateDays:
    case TSpecialBinding::None: break;
    }
}

void TfrmOptionsTrans::btnKolorClick(const TOptionBinding& row) {
    const QString sample = QString::fromLatin1(row.Label);
    // A copy of the sample's current font serves as the starting point for the font dialog, which
    // changes it in place. If the dialog is cancelled, the copy is dropped and the sample keeps
    // its font.
    TFontSpec font = m_binder->SampleFont(sample);
    // Only the sample changes here; the option font takes it when the options are confirmed.
    if (dlgCzcionka->Execute(font)) m_binder->SetSampleFont(sample, font);
}

// Together with chbFrBezAkcentowDuzeClick keeps one rule: chbFrBezAkcentowMale is never on without
// chbFrBezAkcentowDuze. From both off, ticking the former also ticks the latter; clearing the
// latter then clears both. The two handlers cannot chase each other, since one reacts to a tick
// and the other to a cleared box.
void TfrmOptionsTrans::chbFrBezAkcentowMaleClick() {
    if (chbFrBezAkcentowMale->isChecked()) chbFrBezAkcentowDuze->setChecked(true);
    updateFrenchAccents();
}

void TfrmOptionsTrans::chbFrBezAkcentowDuzeClick() {
    if (!chbFrBezAkcentowDuze->isChecked()) chbFrBezAkcentowMale->setChecked(false);
    updateFrenchAccents();
}

void TfrmOptionsTrans::updateFrenchAccents() {
    // Changes just the enabling and leaves the tick, so turning chbFrBezAkcentowMale off and on
    // again brings the earlier choice back.
    chbFrWlaczRozroznianieA->setEnabled(chbFrBezAkcentowMale->isChecked());
}

} // namespace wf
