/*
 * Lets the user manage the user dictionaries of one language pair, with a table dialog and a small
 * second dialog that asks for a file and a description. The current pair decides everything:
 * SetPair stores it, has its dictionaries opened through a hook and refills the table, and List
 * looks up the matching settings list each time it is needed. Table rows and list entries share
 * the same index, so each button handler turns the selected row directly into an entry. Handlers
 * change the list first and then call FillList, which redraws the rows, restores a selection and
 * ends in UpdateButtons. Row 0 can be made active but not edited or removed.
 */
#include "translator/dictionary-window/user_dictionaries_list.h"
#include "foundation/product/gui_text_ids.h"

#include "dictionary/sets/dictionaries_set.h"
#include "dictionary/sets/dictionaries_sets.h"
#include "dictionary/sets/dictionary_opening.h"
#include "dictionary/sets/user_dictionaries_settings.h"
#include "foundation/base/ask_interface.h"
#include "foundation/product/gui_texts.h"
#include "foundation/settings/trans_settings.h"
#include "help/help_topics.h"
#include "translator/dictionary-window/user_word_dialog.h"
#include "program-ui/trans_dialogs.h"

#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <utility>

namespace wf {

namespace {

// Changes only what the settings give: an empty name keeps the widget's family, and a size of 0 or
// less keeps its point size.
void applyInterfaceFont(QWidget* widget, const TTransSettings& settings) {
    QFont shown = widget->font();
    if (!settings.FontInterface.Name.isEmpty()) shown.setFamily(settings.FontInterface.Name);
    if (settings.FontInterface.Size > 0) shown.setPointSize(settings.FontInterface.Size);
    widget->setFont(shown);
}

// "Name (*.x)|*.x|..." as a Qt filter list.
QStringList qtFilters(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    // Parts are taken in pairs of name and pattern, and a single part left at the end is dropped.
    // "Text (*.txt)|*.txt|All|*.*" gives "Text (*.txt)" and "All (*.*)": the pattern is appended
    // only when the name has no bracket, since Qt reads the patterns from the brackets.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString name = parts[i];
        filters << (name.contains(u'(') ? name : name + " (" + parts[i + 1] + ")");
    }
    return filters;
}

} // namespace

TfrmUserDictionariesAdd::TfrmUserDictionariesAdd(TTransSettings& settings, QWidget* parent)
    : QDialog(parent), m_settings(settings) {
    setObjectName(QStringLiteral("frmUserDictionariesAdd"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    lblPlik = new QLabel(this);
    lblPlik->setObjectName(QStringLiteral("lblPlik"));
    edtPlik = new QLineEdit(this);
    edtPlik->setObjectName(QStringLiteral("edtPlik"));
    // The path cannot be typed; it comes from btnPlikClick or SetFileName. Both set the text of
    // this field, so textChanged keeps the OK button in step.
    edtPlik->setReadOnly(true);
    edtPlik->setMinimumWidth(360);
    btnPlik = new QPushButton(QStringLiteral("..."), this);
    btnPlik->setFixedWidth(32);
    lblOpis = new QLabel(this);
    edtOpis = new QLineEdit(this);
    btnDodaj = new QPushButton(QStringLiteral("OK"), this);
    btnDodaj->setDefault(true);
    btnAnuluj = new QPushButton(this);
    lblPlik->setBuddy(edtPlik);
    lblOpis->setBuddy(edtOpis);
    const std::pair<QWidget*, const char*> parts[] = {{btnPlik, "btnPlik"},
                                                      {lblOpis, "lblOpis"},
                                                      {edtOpis, "edtOpis"},
                                                      {btnDodaj, "btnDodaj"},
                                                      {btnAnuluj, "btnAnuluj"}};
    for (const auto& [part, name] : parts)
        part->setObjectName(QLatin1String(name));

    auto* grid = new QGridLayout;
    grid->addWidget(lblPlik, 0, 0);
    grid->addWidget(edtPlik, 0, 1);
    grid->addWidget(btnPlik, 0, 2);
    grid->addWidget(lblOpis, 1, 0);
    grid->addWidget(edtOpis, 1, 1, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnDodaj);
    buttons->addWidget(btnAnuluj);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    // The dialog keeps the size its layout asks for, so it adapts when a language change makes the
    // labels longer, and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(btnDodaj, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnAnuluj, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnPlik, &QPushButton::clicked, this, [this] { btnPlikClick(); });
    connect(edtPlik, &QLineEdit::textChanged, this, [this] { editsChanged(); });
    connect(edtOpis, &QLineEdit::textChanged, this, [this] { editsChanged(); });
    // The settings keep the listener after this dialog is gone; the QPointer is null by then and
    // the call is skipped.
    QPointer<TfrmUserDictionariesAdd> self(this);
    m_settings.AddLanguageListener([self] {
        if (self) self->ApplyLanguage();
    });
    ApplyLanguage();
    editsChanged();
}

// Only the file is required. The description may stay empty.
void TfrmUserDictionariesAdd::editsChanged() {
    btnDodaj->setEnabled(!edtPlik->text().isEmpty());
}

void TfrmUserDictionariesAdd::ApplyLanguage() {
    const int language = m_settings.GUILang;
    applyInterfaceFont(this, m_settings);
    // The mode is added to the id of the first caption, so the caption texts must follow one
    // another in the order of the mode values.
    setWindowTitle(GetGuiText(language, TGuiText::AddUserDictionary + m_mode));
    lblPlik->setText(GetGuiText(language, TGuiText::LocationLabel));
    lblOpis->setText(GetGuiText(language, TGuiText::DescriptionLabel));
    btnAnuluj->setText(m_settings.Texts.Text(TGuiText::Cancel));
}

// A mode outside ModeNew to ModeEdit is treated as ModeNew. The fields are not cleared here: the
// caller fills or empties them first, and reads them afterwards only if the result is
// QDialog::Accepted.
int TfrmUserDictionariesAdd::Execute(int mode) {
    m_mode = mode < ModeNew || mode > ModeEdit ? ModeNew : mode;
    ApplyLanguage();
    editsChanged();
    edtPlik->setFocus();
    return m_modalRun ? m_modalRun(this) : exec();
}

QString TfrmUserDictionariesAdd::FileName() const {
    return edtPlik->text();
}

void TfrmUserDictionariesAdd::SetFileName(const QString& name) {
    edtPlik->setText(name);
}

QString TfrmUserDictionariesAdd::Description() const {
    return edtOpis->text();
}

void TfrmUserDictionariesAdd::SetDescription(const QString& description) {
    edtOpis->setText(description);
}

// ModeOpen asks for an existing file, while the other modes use a save dialog, where a name that
// does not exist yet is allowed. Cancelling leaves the previous path in place.
void TfrmUserDictionariesAdd::btnPlikClick() {
    const bool open = m_mode == ModeOpen;
    QString chosen;
    if (m_chooseFile) {
        chosen = m_chooseFile(open, edtPlik->text());
    } else {
        const int language = m_settings.GUILang;
        QFileDialog dialog(this, GetGuiText(language, open ? TGuiText::OpenFile : TGuiText::SaveFileAs));
        dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
        dialog.setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        const QStringList filters = qtFilters(GetGuiText(language, TGuiText::UserDictionaryFilter));
        dialog.setNameFilters(filters);
        const QString extension = GetGuiText(language, TGuiText::UserDictionaryExtension);
        dialog.setDefaultSuffix(extension);
        // The default extension belongs to the first filter only.
        connect(
            &dialog, &QFileDialog::filterSelected, &dialog, [&dialog, filters, extension](const QString& f) {
                // The list is captured by value and compared with the chosen filter text. With any
                // filter but the first the suffix is emptied, so a name typed without an extension
                // stays as typed.
                dialog.setDefaultSuffix(!filters.isEmpty() && f == filters.first() ? extension : QString());
            });
        // Starts from the path already entered, which matters mostly when an existing entry is
        // edited.
        if (!edtPlik->text().isEmpty()) dialog.selectFile(edtPlik->text());
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            chosen = dialog.selectedFiles().first();
    }
    if (!chosen.isEmpty()) edtPlik->setText(chosen);
}

TfrmUserDictionaries::TfrmUserDictionaries(TTransSettings& settings, TDictionaryOpening* opening,
                                           QWidget* parent)
    : QDialog(parent), m_settings(settings), m_opening(opening) {
    setObjectName(QStringLiteral("frmUserDictionaries"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // One child dialog serves adding, opening and editing. It keeps its field texts between uses,
    // which is why the handlers set both fields before each Execute.
    m_addDialog = new TfrmUserDictionariesAdd(settings, this);
    lblDirection = new QLabel(this);
    lblDirection->setObjectName(QStringLiteral("lblDirection"));
    cmbDirection = new QComboBox(this);
    cmbDirection->setObjectName(QStringLiteral("cmbDirection"));
    cmbDirection->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    lsvSlowniki = new QTreeWidget(this);
    lsvSlowniki->setObjectName(QStringLiteral("lsvSlowniki"));
    lsvSlowniki->setRootIsDecorated(false);
    lsvSlowniki->setColumnCount(4);
    lsvSlowniki->setSelectionMode(QAbstractItemView::SingleSelection);
    lsvSlowniki->setSelectionBehavior(QAbstractItemView::SelectRows);
    lsvSlowniki->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // resizeColumns shares out the whole width itself; a stretched last section would override the
    // share of the last column.
    lsvSlowniki->header()->setStretchLastSection(false);
    lsvSlowniki->setMinimumSize(620, 220);
    lsvSlowniki->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Resizes of the viewport arrive at the viewport and not at this dialog, so eventFilter has to
    // watch it to keep the column widths right.
    lsvSlowniki->viewport()->installEventFilter(this);
    btnDodaj = new QPushButton(this);
    btnOtworz = new QPushButton(this);
    btnEdytuj = new QPushButton(this);
    btnUsun = new QPushButton(this);
    btnUstawBiezacy = new QPushButton(this);
    btnZamknij = new QPushButton(this);
    const std::pair<QWidget*, const char*> parts[] = {{btnDodaj, "btnDodaj"},
                                                      {btnOtworz, "btnOtworz"},
                                                      {btnEdytuj, "btnEdytuj"},
                                                      {btnUsun, "btnUsun"},
                                                      {btnUstawBiezacy, "btnUstawBiezacy"},
                                                      {btnZamknij, "btnZamknij"}};
    for (const auto& [part, name] : parts)
        part->setObjectName(QLatin1String(name));

    auto* top = new QHBoxLayout;
    top->setSpacing(8);
    top->addWidget(lblDirection);
    top->addWidget(cmbDirection);
    top->addStretch();
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {btnDodaj, btnOtworz, btnEdytuj, btnUsun, btnUstawBiezacy})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(btnZamknij);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(lsvSlowniki, 1);
    layout->addLayout(buttons);

    connect(btnDodaj, &QPushButton::clicked, this, [this] { btnDodajClick(); });
    connect(btnOtworz, &QPushButton::clicked, this, [this] { btnOtworzClick(); });
    connect(btnEdytuj, &QPushButton::clicked, this, [this] { btnEdytujClick(); });
    connect(btnUsun, &QPushButton::clicked, this, [this] { btnUsunClick(); });
    connect(btnUstawBiezacy, &QPushButton::clicked, this, [this] { btnUstawBiezacyClick(); });
    connect(btnZamknij, &QPushButton::clicked, this, &QDialog::accept);
    connect(lsvSlowniki, &QTreeWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });
    // activated is emitted for a choice by the user and not for setCurrentIndex, so SetPair can
    // move the box without coming back here. Item data that is no number reads as 0 and is
    // ignored.
    connect(cmbDirection, &QComboBox::activated, this, [this](int row) {
        const int pair = cmbDirection->itemData(row).toInt();
        if (pair > 0) SetPair(pair);
    });

    // Both listeners outlive the dialog inside the settings, so each tests the QPointer before it
    // calls a method.
    QPointer<TfrmUserDictionaries> self(this);
    m_settings.AddLoadListener([self] {
        if (self) self->ApplyOptions();
    });
    m_settings.AddLanguageListener([self] {
        if (self) self->ApplyLanguage();
    });
    ApplyOptions();
    ApplyLanguage();
}

// Rebuilds the pair box whenever the settings are loaded. Signals are blocked because clearing and
// filling would otherwise report index changes nobody made. If the current pair is no longer
// offered, findData gives -1 and the box shows no choice, while m_pair keeps its value.
void TfrmUserDictionaries::ApplyOptions() {
    const QSignalBlocker block(cmbDirection);
    cmbDirection->clear();
    for (int pair : m_settings.Pairs.PairNumbers())
        cmbDirection->addItem(GetPairDisplayName(pair), pair);
    cmbDirection->setCurrentIndex(cmbDirection->findData(m_pair));
}

void TfrmUserDictionaries::ApplyLanguage() {
    const int language = m_settings.GUILang;
    applyInterfaceFont(this, m_settings);
    SetHelpContext(this, 2310);
    setWindowTitle(GetGuiText(language, TGuiText::UserDictionaries));
    lblDirection->setText(GetGuiText(language, TGuiText::DictionaryLabel));
    QStringList columns;
    // The four headings are read from consecutive text ids starting at LocationColumn, in the
    // column order FillList uses: file, description, line count, active mark.
    for (int i = 0; i < 4; ++i)
        columns << GetGuiText(language, TGuiText::LocationColumn + i);
    lsvSlowniki->setHeaderLabels(columns);
    lsvSlowniki->headerItem()->setTextAlignment(2, Qt::AlignCenter);
    lsvSlowniki->headerItem()->setTextAlignment(3, Qt::AlignCenter);
    // The order here must match the text ids that follow NewDictionary, since button i gets the
    // text NewDictionary + i.
    const QList<QPushButton*> buttons{btnDodaj, btnOtworz, btnEdytuj, btnUsun, btnUstawBiezacy};
    for (int i = 0; i < buttons.size(); ++i)
        buttons[i]->setText(GetGuiText(language, TGuiText::NewDictionary + i));
    btnZamknij->setText(m_settings.Texts.Text(TGuiText::Close));
    // Each name is made again from the pair number stored in its item, which keeps the selection.
    // If the box and the settings differ in count, the names are left until ApplyOptions rebuilds
    // the box.
    if (cmbDirection->count() == static_cast<int>(m_settings.Pairs.PairNumbers().size()))
        for (int i = 0; i < cmbDirection->count(); ++i)
            cmbDirection->setItemText(i, GetPairDisplayName(cmbDirection->itemData(i).toInt()));
}

void TfrmUserDictionaries::Execute(int pair) {
    SetPair(pair);
    if (m_modalRun)
        m_modalRun(this);
    else
        exec();
}

// A pair that is already current returns at once, with no hook call and no refill. Otherwise the
// order matters: m_pair is stored first because List reads it, and the hook opens the pair's
// dictionaries before FillList asks for them.
void TfrmUserDictionaries::SetPair(int pair) {
    if (pair == m_pair) return;
    m_pair = pair;
    cmbDirection->setCurrentIndex(cmbDirection->findData(pair));
    if (m_settings.OpenPairDictionariesHook) m_settings.OpenPairDictionariesHook(pair);
    FillList(0);
}

// Null when no pair is set or no set exists for it, so each caller tests the result. The pointer
// is borrowed from the set, which owns the list; it is looked up anew for each action and not kept
// in a member.
TUserDictionariesSettings* TfrmUserDictionaries::List() const {
    TDictionariesSet* set = m_pair > 0 ? DictionariesSets().SetForPair(m_pair) : nullptr;
    return set ? set->UserDictionaries.get() : nullptr;
}

// Gives the index of the entry in List, or -1 when nothing is selected.
int TfrmUserDictionaries::SelectedRow() const {
    const QList<QTreeWidgetItem*> selected = lsvSlowniki->selectedItems();
    return selected.size() == 1 ? lsvSlowniki->indexOfTopLevelItem(selected.first()) : -1;
}

// Builds the table again from the list, or leaves it empty when there is none. An index past the
// last row finds no item and so selects nothing.
void TfrmUserDictionaries::FillList(int selectRow) {
    lsvSlowniki->clear();
    if (TUserDictionariesSettings* list = List()) {
        for (int i = 0; i < list->Count(); ++i) {
            const TUserDictionarySettings& entry = *list->Items(i);
            const QFileInfo info(entry.Location);
            auto* item = new QTreeWidgetItem(lsvSlowniki);
            // Both values go into one arg call, so a file name that itself contains "%2" is not
            // taken for a placeholder. On Windows, "C:/data/a.txt" is shown as "a.txt (C:\data)".
            item->setText(
                0, QStringLiteral("%1 (%2)").arg(info.fileName(), QDir::toNativeSeparators(info.path())));
            item->setToolTip(0, entry.Location);
            item->setText(1, entry.Description);
            item->setText(2, QString::number(CountUserDictionaryLines(entry)));
            item->setText(3, i == list->Active ? QStringLiteral("*") : QString());
            item->setTextAlignment(2, Qt::AlignCenter);
            item->setTextAlignment(3, Qt::AlignCenter);
        }
    }
    if (QTreeWidgetItem* item = lsvSlowniki->topLevelItem(selectRow)) {
        lsvSlowniki->setCurrentItem(item);
        item->setSelected(true);
    }
    // Called directly because an empty table or an unchanged selection need not emit
    // itemSelectionChanged.
    UpdateButtons();
}

// Without a selected entry the last three buttons are off. Editing and removing also need an entry
// that is neither marked IsDefault nor in row 0, and an entry can be made current only if it is
// not so already. With Active at 0 and row 0 selected, all three are off.
void TfrmUserDictionaries::UpdateButtons() {
    const TUserDictionariesSettings* list = List();
    const int row = SelectedRow();
    const TUserDictionarySettings* entry = list && row >= 0 ? list->Items(row) : nullptr;
    btnEdytuj->setEnabled(entry && !entry->IsDefault && row != 0);
    btnUsun->setEnabled(entry && !entry->IsDefault && row != 0);
    btnUstawBiezacy->setEnabled(entry && row != list->Active);
    btnDodaj->setEnabled(true);
    btnOtworz->setEnabled(true);
}

// Shows the last error the list recorded, so it must be called right after the failed operation,
// before another call on the list.
void TfrmUserDictionaries::showError(const TUserDictionariesSettings& list) {
    AskUserDictQuestion(this, list.LastErrorText(m_settings.GUILang), AskKindOk, AskAlignCentre);
}

// Shared by the new and open buttons; the mode selects the captions and the kind of file dialog,
// and tells AddDictionary whether the file is to be opened. A refused entry is reported and leaves
// Modified and the table untouched. On success the last row is selected.
void TfrmUserDictionaries::addDictionary(int mode) {
    TUserDictionariesSettings* list = List();
    if (!list) return;
    m_addDialog->SetFileName(QString());
    m_addDialog->SetDescription(QString());
    if (m_addDialog->Execute(mode) != QDialog::Accepted) return;
    if (!list->AddDictionary(m_addDialog->FileName(), m_addDialog->Description(),
                             mode == TfrmUserDictionariesAdd::ModeOpen)) {
        showError(*list);
        return;
    }
    list->Modified = true;
    FillList(list->Count() - 1);
}

void TfrmUserDictionaries::btnDodajClick() {
    addDictionary(TfrmUserDictionariesAdd::ModeNew);
}
void TfrmUserDictionaries::btnOtworzClick() {
    addDictionary(TfrmUserDictionariesAdd::ModeOpen);
}

void TfrmUserDictionaries::btnEdytujClick() {
    TUserDictionariesSettings* list = List();
    const int row = SelectedRow();
    // Tests again what UpdateButtons already expresses, as the handler can also be called
    // directly. A row of 0 or less covers both no selection and the first entry, which must stay.
    if (!list || row <= 0 || !list->Items(row)) return;
    m_addDialog->SetFileName(list->Items(row)->Location);
    m_addDialog->SetDescription(list->Items(row)->Description);
    if (m_addDialog->Execute(TfrmUserDictionariesAdd::ModeEdit) != QDialog::Accepted) return;
    if (!list->RenameDictionary(row, m_addDialog->FileName(), m_addDialog->Description())) {
        showError(*list);
        return;
    }
    list->Modified = true;
    FillList(row);
}

// Removes the selected entry after a yes. If it is the active one, entry 0 is made active first;
// row is at least 1 here, so the replacement is never the entry being removed.
void TfrmUserDictionaries::btnUsunClick() {
    TUserDictionariesSettings* list = List();
    const int row = SelectedRow();
    if (!list || row <= 0 || !list->Items(row)) return;
    if (AskUserDictQuestion(this, GetGuiText(m_settings.GUILang, TGuiText::RemoveDictionaryQuestion),
                            AskKindYesNo, AskAlignCentre) != AskResultYes)
        return;
    // The store must let go of the file before it goes: the default dictionary becomes active first.
    if (row == list->Active && m_opening) m_opening->SetActiveUserDictionary(m_pair, 0, true, true);
    // Looked up again because the switch above ran code outside this dialog; the earlier pointer
    // is not used past that point.
    list = List();
    if (!list) return;
    list->RemoveDictionary(row, false);
    list->Modified = true;
    // A removal is passed to the save hook at once, whereas adding and editing only set Modified.
    if (m_settings.SaveUserDataHook) m_settings.SaveUserDataHook(false, false);
    // The same index now selects the entry that moved up. With three entries, removing row 1
    // selects the former row 2, while removing row 2 leaves nothing selected and the buttons that
    // need an entry off.
    FillList(row);
}

// Any row may be made active, the first included. The refill moves the "*" to the new active entry
// and keeps the row selected, after which its button turns off.
void TfrmUserDictionaries::btnUstawBiezacyClick() {
    const int row = SelectedRow();
    if (row < 0) return;
    if (m_opening) m_opening->SetActiveUserDictionary(m_pair, row, false, true);
    FillList(row);
}

void TfrmUserDictionaries::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    resizeColumns();
}

bool TfrmUserDictionaries::eventFilter(QObject* watched, QEvent* event) {
    // The list's own size is known only once the layout placed it.
    if (watched == lsvSlowniki->viewport() && event->type() == QEvent::Resize) resizeColumns();
    // The event is passed on, not consumed, so the table still handles its own resize.
    return QDialog::eventFilter(watched, event);
}

// The shares add up to 100 and each width is rounded down, so the columns never exceed the
// viewport; this matters because the horizontal scroll bar is off. A width of 620 gives 217, 248,
// 93 and 62, while 333 gives 116, 133, 49 and 33, leaving 2 pixels free.
void TfrmUserDictionaries::resizeColumns() {
    const int width = lsvSlowniki->viewport()->width();
    const int percent[] = {35, 40, 15, 10};
    for (int i = 0; i < 4; ++i)
        lsvSlowniki->setColumnWidth(i, width * percent[i] / 100);
}

} // namespace wf
