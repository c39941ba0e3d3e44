/*
 * Collects what the user wants found or replaced and passes it on as numbered requests, without
 * searching itself. The base class builds the shared parts, and the replace window adds its own
 * row, buttons and progress bar to the layouts the base kept. A busy flag ties the two sides
 * together: a button sets it before the request goes out, the owner clears it through SetBusy when
 * the work is over, and until then the buttons stay disabled and closing turns into a stop
 * request.
 */
#include "translator/main/find_replace_dialog.h"

#include "foundation/settings/trans_settings.h"
#include "foundation/ui/desktop_widgets.h"
#include "foundation/ui/rich_text_routines.h"
#include "help/help_topics.h"
#include "program-ui/interface_texts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <utility>

namespace wf {

namespace {} // namespace

// The replace window does not pass through this constructor: it uses the protected one and then
// sets its own texts and button states, so the whole-document box starts ticked in the find window
// alone.
TfrmFindTextDialog::TfrmFindTextDialog(QWidget* owner) : TfrmFindTextDialog(owner, false) {
    chbSzukajWCalymDokumencie->setChecked(true);
    ApplyGuiTexts();
    updateButtons();
}

TfrmFindTextDialog::TfrmFindTextDialog(QWidget* owner, bool replace) : QDialog(owner) {
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setModal(false);
    build(replace);
}

void TfrmFindTextDialog::build(bool replace) {
    auto* grid = new QGridLayout;
    lblZnajdz = new QLabel(this);
    edtZnajdz = new QLineEdit(this);
    lblZnajdz->setBuddy(edtZnajdz);
    grid->addWidget(lblZnajdz, 0, 0);
    grid->addWidget(edtZnajdz, 0, 1);
    chbTylkoCaleWyrazy = new QCheckBox(this);
    chbUwzgledniajWielkoscLiter = new QCheckBox(this);
    chbSzukajWCalymDokumencie = new QCheckBox(this);
    btnZnajdzNastepny = new QPushButton(this);
    btnZnajdzNastepny->setDefault(true);
    btnAnuluj = new QPushButton(this);
    for (const auto& [part, name] : std::initializer_list<std::pair<QWidget*, const char*>>{
             {lblZnajdz, "lblZnajdz"},
             {edtZnajdz, "edtZnajdz"},
             {chbTylkoCaleWyrazy, "chbTylkoCaleWyrazy"},
             {chbUwzgledniajWielkoscLiter, "chbUwzgledniajWielkoscLiter"},
             {chbSzukajWCalymDokumencie, "chbSzukajWCalymDokumencie"},
             {btnZnajdzNastepny, "btnZnajdzNastepny"},
             {btnAnuluj, "btnAnuluj"}})
        part->setObjectName(QString::fromLatin1(name));
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(btnZnajdzNastepny);
    auto* main = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addLayout(grid);
    if (replace) grid->setRowMinimumHeight(1, 0);
    auto* boxes = new QVBoxLayout;
    boxes->addWidget(chbTylkoCaleWyrazy);
    boxes->addWidget(chbUwzgledniajWielkoscLiter);
    boxes->addWidget(chbSzukajWCalymDokumencie);
    left->addLayout(boxes);
    left->addStretch();
    body->addLayout(left, 1);
    body->addLayout(buttons);
    main->addLayout(body);
    // Kept for the replace constructor, which fills grid row 1 and inserts its buttons into this
    // column.
    m_grid = grid;
    m_buttons = buttons;
    // In the replace window Cancel is placed later by the derived constructor, below the replace
    // buttons.
    if (!replace) buttons->addWidget(btnAnuluj);
    buttons->addStretch();
    connect(edtZnajdz, &QLineEdit::textChanged, this, [this] { updateButtons(); });
    // Busy is set before the request is sent, so an owner that answers within the signal can clear
    // it again. In the opposite order its SetBusy(false) would be overwritten and the button would
    // stay disabled.
    connect(btnZnajdzNastepny, &QPushButton::clicked, this, [this] {
        // The find window is busy until its owner has searched; the replace window keeps its state.
        if (!qobject_cast<TfrmReplaceTextDialog*>(this)) SetBusy(true);
        request(0);
    });
    connect(btnAnuluj, &QPushButton::clicked, this, [this] { reject(); });
}

void TfrmFindTextDialog::ApplyGuiTexts() {
    SetHelpContext(this, 2010);
    setWindowTitle(InterfaceText(TGuiText::FindCaption));
    lblZnajdz->setText(InterfaceText(TGuiText::FindLabel));
    chbTylkoCaleWyrazy->setText(InterfaceText(TGuiText::FindWholeWords));
    chbUwzgledniajWielkoscLiter->setText(InterfaceText(TGuiText::FindMatchCase));
    chbSzukajWCalymDokumencie->setText(InterfaceText(TGuiText::SearchWholeText));
    btnZnajdzNastepny->setText(InterfaceText(TGuiText::FindNext));
    btnAnuluj->setText(InterfaceText(TGuiText::Cancel));
    setMinimumWidth(433);
}

void TfrmFindTextDialog::setupEdit(QLineEdit* edit, int language) {
    if (!TransSettings) return;
    // The property marks an edit that already has its key filter. Later calls change just the
    // language and font; a second filter would handle the same keys twice.
    if (!edit->property("keyMapsInstalled").toBool()) {
        edit->installEventFilter(new TMappedKeyFilter(*TransSettings, edit));
        edit->setProperty("keyMapsInstalled", true);
    }
    edit->setProperty(TMappedKeyFilter::LanguageProperty, int(TTransSettings::EffectiveLanguage(language)));
    AssignEditFont(edit, TransSettings->FontInterface, 1 | 2);
}

QString TfrmFindTextDialog::SearchText() const {
    return edtZnajdz->text();
}

void TfrmFindTextDialog::SetSearchText(const QString& text) {
    edtZnajdz->setText(text);
}

bool TfrmFindTextDialog::WholeWords() const {
    return chbTylkoCaleWyrazy->isChecked();
}

bool TfrmFindTextDialog::MatchCase() const {
    return chbUwzgledniajWielkoscLiter->isChecked();
}

bool TfrmFindTextDialog::WholeDocument() const {
    return chbSzukajWCalymDokumencie->isChecked();
}

void TfrmFindTextDialog::SetEditLanguage(int language) {
    setupEdit(edtZnajdz, language);
}

void TfrmFindTextDialog::SetBusy(bool busy) {
    m_busy = busy;
    updateButtons();
}

void TfrmFindTextDialog::updateButtons() {
    // With text "abc" and no work under way the button is enabled; an empty edit or a busy window
    // disables it. Typing re-evaluates this through textChanged, and SetBusy calls it directly.
    btnZnajdzNastepny->setEnabled(!m_busy && !edtZnajdz->text().isEmpty());
}

void TfrmFindTextDialog::request(int kind) {
    emit actionRequested(kind);
}

void TfrmFindTextDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Typing replaces the previous search text.
    edtZnajdz->selectAll();
    edtZnajdz->setFocus();
}

void TfrmFindTextDialog::closeEvent(QCloseEvent* event) {
    // A busy window that is not visible skips the request and closes, clearing the busy state
    // below.
    if (m_busy && isVisible()) {
        // Closing while busy asks the owner to stop first.
        event->ignore();
        request(3);
        return;
    }
    // Busy has to be cleared before the base handler runs: QDialog closes a visible dialog by
    // calling reject(), which would send a stop request instead of closing while the flag is set.
    SetBusy(false);
    QDialog::closeEvent(event);
}

void TfrmFindTextDialog::reject() {
    // Cancel and the Escape key arrive here. While busy they ask the owner to stop and leave the
    // window open; a second press after the work has ended closes it.
    if (m_busy) {
        request(3);
        return;
    }
    SetBusy(false);
    QDialog::reject();
}

QString TfrmReplaceTextDialog::ReplacementText() const {
    return edtZamien->text();
}

void TfrmReplaceTextDialog::StartProgress(int maximum) {
    prbPostep->setMinimum(0);
    // A maximum of 0 becomes 1, because Qt shows an endless busy indicator for a range of 0 to 0.
    prbPostep->setMaximum(std::max(1, maximum));
    prbPostep->setValue(0);
}

void TfrmReplaceTextDialog::SetProgress(int value) {
    // QProgressBar ignores values outside its range, so they are clamped first: with a maximum of
    // 10, a value of 15 shows a full bar.
    prbPostep->setValue(std::clamp(value, 0, prbPostep->maximum()));
}

void TfrmReplaceTextDialog::EndProgress() {
    prbPostep->setValue(prbPostep->maximum());
}

// The base constructor has already built the shared widgets and layouts when this body starts, but
// not the texts, which are set at the end once the parts made here exist.
TfrmReplaceTextDialog::TfrmReplaceTextDialog(QWidget* owner) : TfrmFindTextDialog(owner, true) {
    lblZamien = new QLabel(this);
    edtZamien = new QLineEdit(this);
    lblZamien->setBuddy(edtZamien);
    m_grid->addWidget(lblZamien, 1, 0);
    m_grid->addWidget(edtZamien, 1, 1);
    btnZamien = new QPushButton(this);
    btnZamienWszystko = new QPushButton(this);
    // The column holds Find next at 0 and a stretch at 1. Inserting at 1, 2 and 3 puts the new
    // buttons and Cancel between them and pushes the stretch to the end.
    m_buttons->insertWidget(1, btnZamien);
    m_buttons->insertWidget(2, btnZamienWszystko);
    m_buttons->insertWidget(3, btnAnuluj);
    prbPostep = new QProgressBar(this);
    for (const auto& [part, name] :
         std::initializer_list<std::pair<QWidget*, const char*>>{{lblZamien, "lblZamien"},
                                                                 {edtZamien, "edtZamien"},
                                                                 {btnZamien, "btnZamien"},
                                                                 {btnZamienWszystko, "btnZamienWszystko"},
                                                                 {prbPostep, "prbPostep"}})
        part->setObjectName(QString::fromLatin1(name));
    prbPostep->setTextVisible(false);
    prbPostep->setMaximumHeight(8);
    // The cast holds because build() installs a QVBoxLayout as the dialog's own layout; changing
    // that type there means changing this line too.
    static_cast<QVBoxLayout*>(layout())->addWidget(prbPostep);
    connect(btnZamien, &QPushButton::clicked, this, [this] {
        SetBusy(true);
        request(1);
    });
    connect(btnZamienWszystko, &QPushButton::clicked, this, [this] {
        SetBusy(true);
        request(2);
    });
    ApplyReplaceTexts();
    updateButtons();
    setReplaceTabOrder();
}

void TfrmReplaceTextDialog::setReplaceTabOrder() {
    // Tab goes from the search text to its replacement, then through the options and the buttons in the
    // order they are shown.
    QWidget* const chain[] = {edtZnajdz,         edtZamien, chbTylkoCaleWyrazy, chbUwzgledniajWielkoscLiter,
                              chbSzukajWCalymDokumencie, btnZnajdzNastepny, btnZamien, btnZamienWszystko, btnAnuluj};
    for (size_t i = 1; i < std::size(chain); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

void TfrmReplaceTextDialog::ApplyReplaceTexts() {
    // The shared texts go first, since they also set the find window's caption, help context and
    // minimum width, which the lines below replace.
    ApplyGuiTexts();
    SetHelpContext(this, 2020);
    setWindowTitle(InterfaceText(TGuiText::ReplaceCaption));
    lblZamien->setText(InterfaceText(TGuiText::ReplaceLabel));
    btnZamien->setText(InterfaceText(TGuiText::ReplaceCaption));
    btnZamienWszystko->setText(InterfaceText(TGuiText::ReplaceAll));
    setMinimumWidth(401);
}

void TfrmReplaceTextDialog::SetEditLanguage(int language) {
    TfrmFindTextDialog::SetEditLanguage(language);
    setupEdit(edtZamien, language);
}

void TfrmReplaceTextDialog::SetBusy(bool busy) {
    TfrmFindTextDialog::SetBusy(busy);
    // The end of the work empties the bar, so a bar filled by EndProgress stays full just until
    // busy is cleared.
    if (!busy) prbPostep->setValue(prbPostep->minimum());
}

void TfrmReplaceTextDialog::updateButtons() {
    TfrmFindTextDialog::updateButtons();
    // The button pointer is null until the constructor has made the button, hence the check.
    if (!btnZamien) return;
    // Both replace buttons copy the state of Find next, so the base update must have run before.
    btnZamien->setEnabled(btnZnajdzNastepny->isEnabled());
    btnZamienWszystko->setEnabled(btnZnajdzNastepny->isEnabled());
}

} // namespace wf
