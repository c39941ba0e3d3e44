/*
 * Lets the user type the name of a text profile and tick the profiles it contains, then writes
 * both into the settings object. Adding and editing go through the same three steps: a Prepare
 * method fills the controls, the modal run lets the user change them, and on OK a Commit method
 * reads them back. Between Prepare and Commit, row i of the check list stands for profile i of the
 * settings, so that list must keep its order meanwhile. Ticks are stored as a set of profile
 * codes, not of row numbers.
 */
#include "program-ui/profile_add_dialog.h"
#include "foundation/product/gui_text_ids.h"

#include "program-ui/option_widgets.h"

#include "foundation/product/gui_texts.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/ui/desktop_widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace wf {

namespace {

bool codeTaken(TProfileTekstu& profiles, int code) {
    for (int i = 0; i < profiles.Count(); ++i) {
        if (profiles.GetItem(i)->Code == code) return true;
    }
    return false;
}

} // namespace

int NewProfileCode(TProfileTekstu& profiles) {
    int code = FirstUserProfileCode;
    if (profiles.Count() > 0) {
        // The last entry alone decides the first proposal: a last code of 200 gives 201 and a last
        // code of 20 leaves 141. A last code of 255 gives 256, which fails the range test below
        // and starts the search for a gap.
        const int last = profiles.GetItem(profiles.Count() - 1)->Code;
        if (last >= FirstUserProfileCode) code = last + 1;
    }
    if (code <= LastProfileSetCode) return code;
    for (int free = FirstUserProfileCode; free <= LastProfileSetCode; ++free) {
        if (!codeTaken(profiles, free)) return free;
    }
    return -1;
}

TfrmProfileAdd::TfrmProfileAdd(TTransSettings& settings, QWidget* parent)
    : QDialog(parent), m_settings(settings) {
    setObjectName(QStringLiteral("frmProfileAdd"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    lblProfilNazwa = new QLabel(this);
    lblProfilNazwa->setObjectName(QStringLiteral("lblProfilNazwa"));
    edtProfilNazwa = new QLineEdit(this);
    edtProfilNazwa->setObjectName(QStringLiteral("edtProfilNazwa"));
    lblProfilNazwa->setBuddy(edtProfilNazwa);
    lblProfilObejmuje = new QLabel(this);
    lblProfilObejmuje->setObjectName(QStringLiteral("lblProfilObejmuje"));
    lsbProfile = new TCheckListBox(2, this);
    lsbProfile->setObjectName(QStringLiteral("lsbProfile"));
    lsbProfile->SetVisibleRows(10);
    lsbProfile->setMinimumWidth(440);
    lblProfilObejmuje->setBuddy(lsbProfile);
    layout->addWidget(lblProfilNazwa);
    layout->addWidget(edtProfilNazwa);
    layout->addSpacing(4);
    layout->addWidget(lblProfilObejmuje);
    layout->addWidget(lsbProfile, 1);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    btnOK = new QPushButton(this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnAnuluj = new QPushButton(this);
    btnAnuluj->setObjectName(QStringLiteral("btnAnuluj"));
    buttons->addWidget(btnOK);
    buttons->addWidget(btnAnuluj);
    layout->addLayout(buttons);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnAnuluj, &QPushButton::clicked, this, &QDialog::reject);
    connect(edtProfilNazwa, &QLineEdit::textChanged, this, [this] { edtProfilNazwaChange(); });

    // The settings object keeps these callbacks and may call them after the dialog is gone; the
    // QPointer is null by then and the call does nothing.
    QPointer<TfrmProfileAdd> self(this);
    m_settings.AddLoadListener([self] {
        if (self) self->HookKeyHandlers();
    });
    m_settings.AddLanguageListener([self] {
        if (self) self->ApplyLanguage();
    });
    HookKeyHandlers();
    ApplyLanguage();
    edtProfilNazwaChange();
}

void TfrmProfileAdd::HookKeyHandlers() {
    // The constructor and every load of the settings come here. The flag keeps a second filter off
    // the field, which would otherwise see the same keys again.
    if (m_keysHooked) return;
    // The special-letter shortcuts of the keyboard options type in the name.
    edtProfilNazwa->installEventFilter(new TMappedKeyFilter(m_settings, this));
    m_keysHooked = true;
}

void TfrmProfileAdd::ApplyLanguage() {
    const int language = m_settings.GUILang;
    // Starts from the present font, so an empty family or a size of 0 in the settings leaves that
    // part as it is.
    QFont shown = font();
    if (!m_settings.FontInterface.Name.isEmpty()) shown.setFamily(m_settings.FontInterface.Name);
    if (m_settings.FontInterface.Size > 0) shown.setPointSize(m_settings.FontInterface.Size);
    setFont(shown);
    setWindowTitle(GetGuiText(language, TGuiText::ProfileEdition));
    lblProfilNazwa->setText(GetGuiText(language, TGuiText::ProfileName));
    lblProfilObejmuje->setText(GetGuiText(language, TGuiText::ProfileContains));
    btnOK->setText(m_settings.Texts.Text(TGuiText::Add));
    btnAnuluj->setText(m_settings.Texts.Text(TGuiText::Cancel));
    // The field carries its language as a property named by the key filter's class; it is set here
    // so that it follows a change of the interface language.
    edtProfilNazwa->setProperty(TMappedKeyFilter::LanguageProperty,
                                TTransSettings::EffectiveLanguage(language));
}

void TfrmProfileAdd::edtProfilNazwaChange() {
    btnOK->setEnabled(!edtProfilNazwa->text().isEmpty());
}

// Rows are made in list order without sorting or filtering, because the Prepare and Commit methods
// find a row's profile by its number.
void TfrmProfileAdd::fillProfiles() {
    QStringList names;
    for (int i = 0; i < m_settings.Topics.Count(); ++i)
        names.append(m_settings.Topics.GetItem(i)->Name);
    lsbProfile->SetItems(names);
}

void TfrmProfileAdd::PrepareAdd() {
    edtProfilNazwa->clear();
    fillProfiles();
    // Clearing a field that is already empty sends no textChanged, so the state of the OK button
    // is set directly.
    edtProfilNazwaChange();
    edtProfilNazwa->setFocus();
}

void TfrmProfileAdd::CommitAdd() {
    TProfileTekstu& profiles = m_settings.Topics;
    const int code = NewProfileCode(profiles);
    // The OK button is disabled for an empty name, but a caller that drives the two halves itself
    // can get here without it. The code is -1 when no free one is left.
    if (code < 0 || edtProfilNazwa->text().isEmpty()) return;
    // The codes are gathered before the new profile joins the list, while rows and profiles still
    // match.
    std::vector<int> contained;
    for (int i = 0; i < lsbProfile->count() && i < profiles.Count(); ++i) {
        if (lsbProfile->Checked(i)) contained.push_back(profiles.GetItem(i)->Code);
    }
    const int index = profiles.Add(edtProfilNazwa->text(), code);
    TProfilTekstu* added = profiles.GetItem(index);
    for (int member : contained) {
        // A code outside 0 to 255 has no place in the set and is passed over.
        if (member >= 0 && member <= LastProfileSetCode)
            added->Contains.set(static_cast<std::size_t>(member));
    }
}

int TfrmProfileAdd::AddProfile() {
    PrepareAdd();
    if (exec() != QDialog::Accepted) return ProfileResultCancel;
    CommitAdd();
    return ProfileResultOk;
}

bool TfrmProfileAdd::PrepareEdit(int index) {
    if (index < 0 || index >= m_settings.Topics.Count()) return false;
    const TProfilTekstu* profile = m_settings.Topics.GetItem(index);
    const QString name = profile->Name;
    const ByteSet contains = profile->Contains;
    edtProfilNazwa->setText(name);
    fillProfiles();
    for (int i = 0; i < m_settings.Topics.Count(); ++i) {
        const int code = m_settings.Topics.GetItem(i)->Code;
        // Every row is set, ticked or not, so ticks from an earlier run do not stay. A row whose
        // profile has code 150 is ticked when the set holds 150; the range is tested first because
        // the set cannot be asked about other codes.
        lsbProfile->SetChecked(i, code >= 0 && code <= LastProfileSetCode &&
                                      contains.test(static_cast<std::size_t>(code)));
    }
    edtProfilNazwaChange();
    edtProfilNazwa->setFocus();
    return true;
}

void TfrmProfileAdd::CommitEdit(int index) {
    TProfileTekstu& profiles = m_settings.Topics;
    // The index is tested again here, since this half can be called without PrepareEdit.
    if (index < 0 || index >= profiles.Count()) return;
    // The set is built anew from the ticks and replaces the old one whole, so a removed tick takes
    // its code out.
    ByteSet contains;
    for (int i = 0; i < lsbProfile->count() && i < profiles.Count(); ++i) {
        const int code = profiles.GetItem(i)->Code;
        if (lsbProfile->Checked(i) && code >= 0 && code <= LastProfileSetCode)
            contains.set(static_cast<std::size_t>(code));
    }
    TProfilTekstu* profile = profiles.GetItem(index);
    // An edited profile contains itself even when the user took the tick off its own row.
    if (profile->Code >= 0 && profile->Code <= LastProfileSetCode)
        contains.set(static_cast<std::size_t>(profile->Code));
    profile->Name = edtProfilNazwa->text();
    profile->Contains = contains;
}

int TfrmProfileAdd::EditProfile(int index) {
    if (!PrepareEdit(index)) return ProfileResultCancel;
    if (exec() != QDialog::Accepted) return ProfileResultCancel;
    CommitEdit(index);
    return ProfileResultOk;
}

} // namespace wf
