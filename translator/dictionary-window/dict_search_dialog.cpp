/*
 * Builds a small non-modal search window, keeps its two check boxes in step with the shared
 * settings object and passes the typed pattern on as a signal. Execute is the entry: it sets the
 * language pair, loads the boxes from the settings, refreshes the enabled states, then places and
 * shows the window. Typing runs patternChanged, clicking a box runs storeOptions, and the search
 * button runs search, which emits searchRequested and leaves the window open. The settings object
 * is optional, so code that reads or writes it checks the pointer first.
 */
#include "translator/dictionary-window/dict_search_dialog.h"
#include "foundation/product/gui_text_ids.h"

#include "foundation/product/gui_texts.h"
#include "foundation/product/language_pairs.h"
#include "foundation/product/product_record.h"
#include "foundation/product/program_modes.h"
#include "foundation/settings/trans_settings.h"
#include "help/help_topics.h"
#include "foundation/ui/desktop_widgets.h"
#include "foundation/ui/rich_text_routines.h"

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace wf {

namespace {


} // namespace

// The Polish captions set here stand until ApplyGuiTexts replaces them; the two check boxes have
// no caption at all before that call.
TfrmDictSearchDialog::TfrmDictSearchDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmDictSearchDialog"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setModal(false);
    setWindowTitle(QStringLiteral("Szukaj według wzorca"));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* fields = new QVBoxLayout(Panel1);
    fields->setContentsMargins(8, 8, 8, 4);
    fields->setSpacing(4);
    lblSzukaj = new QLabel(QStringLiteral("Wyrażenie:"), Panel1);
    lblSzukaj->setObjectName(QStringLiteral("lblSzukaj"));
    edtSzukaj = new QLineEdit(Panel1);
    edtSzukaj->setObjectName(QStringLiteral("edtSzukaj"));
    edtSzukaj->setMinimumWidth(269);
    lblSzukaj->setBuddy(edtSzukaj);
    lblInfo = new QLabel(QStringLiteral("(? - oznacza dowolny znak)"), Panel1);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setEnabled(false);
    chbMatchCase = new QCheckBox(Panel1);
    chbMatchCase->setObjectName(QStringLiteral("chbMatchCase"));
    chbWholeWord = new QCheckBox(Panel1);
    chbWholeWord->setObjectName(QStringLiteral("chbWholeWord"));
    fields->addWidget(lblSzukaj);
    fields->addWidget(edtSzukaj);
    fields->addWidget(lblInfo);
    fields->addSpacing(2);
    fields->addWidget(chbMatchCase);
    fields->addWidget(chbWholeWord);
    column->addWidget(Panel1, 1);

    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto* buttons = new QHBoxLayout(Panel2);
    buttons->setContentsMargins(8, 4, 8, 8);
    buttons->addStretch(1);
    btnSzukaj = new QPushButton(QStringLiteral("&Szukaj"), Panel2);
    btnSzukaj->setObjectName(QStringLiteral("btnSzukaj"));
    btnSzukaj->setDefault(true);
    // Disabled because the edit starts empty; patternChanged enables it with the first character,
    // and until then Enter has no search to trigger.
    btnSzukaj->setEnabled(false);
    btnZamknij = new QPushButton(QStringLiteral("&Zamknij"), Panel2);
    btnZamknij->setObjectName(QStringLiteral("btnZamknij"));
    buttons->addWidget(btnSzukaj);
    buttons->addWidget(btnZamknij);
    column->addWidget(Panel2);
    // The window follows the size hint of its layout, so it resizes itself when ApplyGuiTexts
    // brings in longer captions or another font.
    column->setSizeConstraint(QLayout::SetFixedSize);

    connect(edtSzukaj, &QLineEdit::textChanged, this, &TfrmDictSearchDialog::patternChanged);
    // The clicked signal fires for user actions only. The setChecked calls in Execute therefore
    // don't run storeOptions, which would write both options back while just the first box had
    // been loaded.
    connect(chbMatchCase, &QCheckBox::clicked, this, &TfrmDictSearchDialog::storeOptions);
    connect(chbWholeWord, &QCheckBox::clicked, this, &TfrmDictSearchDialog::storeOptions);
    connect(btnSzukaj, &QPushButton::clicked, this, &TfrmDictSearchDialog::search);
    // Esc rejects the dialog, which closes it.
    connect(btnZamknij, &QPushButton::clicked, this, &QDialog::reject);

    if (TransSettings && ProgramMode() == ProgramModeDictionary) {
        edtSzukaj->installEventFilter(new TMappedKeyFilter(*TransSettings, edtSzukaj));
        // The settings object keeps these callbacks, so they hold a guarded pointer: once the
        // dialog is destroyed it reads as null and a later notification does nothing.
        const QPointer<TfrmDictSearchDialog> self(this);
        TransSettings->AddLoadListener([self] {
            if (self) self->ApplySettings();
        });
        TransSettings->AddLanguageListener([self] {
            if (self) self->ApplyGuiTexts();
        });
    }
}

// Without a settings object the text comes in the product's default interface language.
QString TfrmDictSearchDialog::text(TGuiText id) const {
    return GetGuiText(TransSettings ? TransSettings->GUILang : CurrentAppConst().DefaultGuiLanguage, id);
}

// PairSourceLanguage is asked only for a real pair; before the first SetPair the pair is 0 and the
// property is set to 0 as well.
void TfrmDictSearchDialog::ApplySettings() {
    // The keys of the edit type the letters of its language (set by SetPair), in the plain text format.
    edtSzukaj->setProperty(TMappedKeyFilter::LanguageProperty,
                           m_pair != 0 ? PairSourceLanguage(m_pair) : 0);
}

void TfrmDictSearchDialog::ApplyGuiTexts() {
    if (TransSettings) {
        QFont dialogFont = font();
        // An empty name or a size of 0 or less leaves that part of the current font as it is; Qt
        // accepts only point sizes above zero.
        if (!TransSettings->FontInterface.Name.isEmpty())
            dialogFont.setFamilies({TransSettings->FontInterface.Name});
        if (TransSettings->FontInterface.Size > 0) dialogFont.setPointSize(TransSettings->FontInterface.Size);
        setFont(dialogFont);
    }
    SetHelpContext(this, 2030);
    setWindowTitle(text(TGuiText::PatternSearchCaption));
    lblSzukaj->setText(text(TGuiText::Expression));
    lblInfo->setText(text(TGuiText::PatternHint));
    chbMatchCase->setText(text(TGuiText::MatchCase));
    chbWholeWord->setText(text(TGuiText::WholeWordsOnly));
    btnSzukaj->setText(text(TGuiText::Search));
    btnZamknij->setText(TransSettings ? TransSettings->Texts.Text(TGuiText::Close) : text(TGuiText::Close));
}

void TfrmDictSearchDialog::Execute(int pair) {
    SetPair(pair);
    if (TransSettings) {
        chbMatchCase->setChecked(TransSettings->EditFindMatchCase);
        chbWholeWord->setChecked(TransSettings->EditFindWholeWord);
    }
    // Called directly because textChanged doesn't fire when the dialog is shown again with its old
    // pattern.
    patternChanged();
    // Centred over the main window (the screen without one).
    adjustSize();
    // Without a parent the active window of the application serves as the owner; a hidden owner is
    // passed over in favour of the primary screen.
    const QWidget* owner = parentWidget() ? parentWidget()->window() : QApplication::activeWindow();
    QRect area;
    if (owner && owner->isVisible())
        area = owner->frameGeometry();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    // Needs the size settled by adjustSize above. An owner at (100, 100) sized 800 by 600 has its
    // centre at (499, 399), so a 300 by 160 dialog moves to (349, 319).
    if (area.isValid()) move(area.center() - QPoint(width() / 2, height() / 2));
    show();
    raise();
    activateWindow();
    edtSzukaj->setFocus();
}

void TfrmDictSearchDialog::SetPair(int pair) {
    // A new dialog holds pair 0, so passing 0 to it also returns here without touching the edit.
    if (pair == m_pair) return;
    m_pair = pair;
    if (TransSettings) {
        constexpr int NameAndSize = FontPartName | FontPartSize;
        AssignEditFont(edtSzukaj, TransSettings->FontInterface, NameAndSize);
    }
    edtSzukaj->setProperty(TMappedKeyFilter::LanguageProperty, PairSourceLanguage(pair));
}

void TfrmDictSearchDialog::patternChanged() {
    const QString pattern = edtSzukaj->text();
    btnSzukaj->setEnabled(!pattern.isEmpty());
    // A pattern with "*" has to match a whole headword anyway, so the box has no say then. It is
    // only greyed: its tick stays and counts again once the "*" is removed.
    chbWholeWord->setEnabled(!pattern.contains(u'*'));
}

void TfrmDictSearchDialog::storeOptions() {
    if (!TransSettings) return;
    TransSettings->EditFindMatchCase = chbMatchCase->isChecked();
    TransSettings->EditFindWholeWord = chbWholeWord->isChecked();
}

// The tick of the whole-words box is sent even while that box is greyed out by a "*" in the
// pattern.
void TfrmDictSearchDialog::search() {
    emit searchRequested(edtSzukaj->text(), chbWholeWord->isChecked(), chbMatchCase->isChecked());
}

} // namespace wf
