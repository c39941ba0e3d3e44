// The sentence archive browser.

#include "translator/side-windows/sentence_archive_window.h"

#include "dictionary/archive/sentences_dictionary.h"
#include "dictionary/sets/dictionaries_set.h"
#include "dictionary/sets/dictionaries_sets.h"
#include "foundation/base/ask_interface.h"
#include "foundation/encodings/text_formats.h"
#include "foundation/product/gui_text_ids.h"
#include "foundation/product/gui_texts.h"
#include "foundation/product/language_pairs.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/ui/ask_dialog.h"
#include "help/help_topics.h"
#include "translator/dictionary-window/word_list_model.h"
#include "translator/side-windows/sentence_pair_dialog.h"
#include "translator/side-windows/side_window_texts.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaObject>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace wf {

namespace {

// The stored text of a translation row (the row shows the plain text).
constexpr int StoredTextRole = Qt::UserRole + 1;

// Makes a push button owned by its parent, with the object name by which it can be found. Its text
// comes later from ApplyGuiTexts.
QPushButton* button(QWidget* parent, const char* name) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

} // namespace

// Builds the controls first and connects them afterwards, so the values set while building do not
// reach the settings. No archive is chosen yet: that happens in SetDirection, and until then the
// methods meet a null Archive.
TfrmSentenceArchive::TfrmSentenceArchive(QWidget* parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmSentenceArchive"));
    auto* layout = new QVBoxLayout(this);

    auto* direction = new QHBoxLayout;
    lblDirection = new QLabel(this);
    cmbDirection = new QComboBox(this);
    cmbDirection->setObjectName(QStringLiteral("cmbDirection"));
    cmbDirection->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    direction->addWidget(lblDirection);
    direction->addWidget(cmbDirection);
    direction->addStretch();
    layout->addLayout(direction);

    auto* search = new QGridLayout;
    lblSzukaj = new QLabel(this);
    edtSzukaj = new QLineEdit(this);
    edtSzukaj->setObjectName(QStringLiteral("edtSzukaj"));
    lblSzukaj->setBuddy(edtSzukaj);
    btnSzukaj = button(this, "btnSzukaj");
    btnPokazWszystkie = button(this, "btnPokazWszystkie");
    chbCaleSlowa = new QCheckBox(this);
    chbMatchCase = new QCheckBox(this);
    search->addWidget(lblSzukaj, 0, 0);
    search->addWidget(edtSzukaj, 0, 1);
    search->addWidget(btnSzukaj, 0, 2);
    auto* searchBoxes = new QHBoxLayout;
    searchBoxes->addWidget(chbCaleSlowa);
    searchBoxes->addWidget(chbMatchCase);
    searchBoxes->addStretch();
    search->addLayout(searchBoxes, 1, 1);
    search->addWidget(btnPokazWszystkie, 1, 2);
    layout->addLayout(search);

    lblZdania = new QLabel(this);
    layout->addWidget(lblZdania);
    auto* sentences = new QHBoxLayout;
    sentences->setSpacing(0);
    lsbZdania = new QListWidget(this);
    lsbZdania->setObjectName(QStringLiteral("lsbZdania"));
    lsbZdania->setUniformItemSizes(true);
    // The list holds just one page of sentences, so its own bar would be of no use. scbZdania
    // beside it counts in sentences of the whole archive.
    lsbZdania->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lsbZdania->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lsbZdania->setTextElideMode(Qt::ElideRight);
    // Lets eventFilter see the keys before the list does; otherwise the list would move its
    // selection without loading the translations.
    lsbZdania->installEventFilter(this);
    scbZdania = new QScrollBar(Qt::Vertical, this);
    scbZdania->setObjectName(QStringLiteral("scbZdania"));
    sentences->addWidget(lsbZdania, 1);
    sentences->addWidget(scbZdania);
    auto* sentenceButtons = new QVBoxLayout;
    btnDodaj = button(this, "btnDodaj");
    btnUsun = button(this, "btnUsun");
    sentenceButtons->addWidget(btnDodaj);
    sentenceButtons->addWidget(btnUsun);
    sentenceButtons->addStretch();
    sentences->addSpacing(8);
    sentences->addLayout(sentenceButtons);
    layout->addLayout(sentences, 3);

    lblTlum = new QLabel(this);
    layout->addWidget(lblTlum);
    auto* translations = new QHBoxLayout;
    lsbTlum = new QListWidget(this);
    lsbTlum->setObjectName(QStringLiteral("lsbTlum"));
    translations->addWidget(lsbTlum, 1);
    auto* translationButtons = new QVBoxLayout;
    btnDodajTlum = button(this, "btnDodajTlum");
    btnUsunTlum = button(this, "btnUsunTlum");
    btnEdytujTlum = button(this, "btnEdytujTlum");
    translationButtons->addWidget(btnDodajTlum);
    translationButtons->addWidget(btnUsunTlum);
    translationButtons->addWidget(btnEdytujTlum);
    translationButtons->addStretch();
    translations->addLayout(translationButtons);
    layout->addLayout(translations, 2);

    auto* options = new QGridLayout;
    chbUzywajArchiwum = new QCheckBox(this);
    chbTlumaczenieDoArchiwum = new QCheckBox(this);
    lblProcent = new QLabel(this);
    updProcent = new QSpinBox(this);
    updProcent->setObjectName(QStringLiteral("updProcent"));
    updProcent->setRange(50, 100);
    updProcent->setSingleStep(10);
    // Set before valueChanged is connected, so this starting value does not overwrite the stored
    // percentage.
    updProcent->setValue(100);
    updProcent->setSuffix(QStringLiteral(" %"));
    // Only the steps of ten: typing is off, the arrows move by 10.
    if (auto* edit = updProcent->findChild<QLineEdit*>()) edit->setReadOnly(true);
    lblProcent->setBuddy(updProcent);
    btnZamknij = button(this, "btnZamknij");
    options->addWidget(chbUzywajArchiwum, 0, 0, 1, 3);
    options->addWidget(chbTlumaczenieDoArchiwum, 1, 0, 1, 3);
    auto* percent = new QHBoxLayout;
    percent->addWidget(lblProcent);
    percent->addWidget(updProcent);
    percent->addStretch();
    options->addLayout(percent, 2, 0, 1, 2);
    options->addWidget(btnZamknij, 2, 2, Qt::AlignRight);
    layout->addLayout(options);

    stbZdania = new QStatusBar(this);
    stbZdania->setSizeGripEnabled(false);
    layout->addWidget(stbZdania);
    // Names the parts that were not named when they were made.
    for (const auto& [part, name] : std::initializer_list<std::pair<QWidget*, const char*>>{
             {lblDirection, "lblDirection"},
             {lblSzukaj, "lblSzukaj"},
             {chbCaleSlowa, "chbCaleSlowa"},
             {chbMatchCase, "chbMatchCase"},
             {lblZdania, "lblZdania"},
             {lblTlum, "lblTlum"},
             {chbUzywajArchiwum, "chbUzywajArchiwum"},
             {chbTlumaczenieDoArchiwum, "chbTlumaczenieDoArchiwum"},
             {lblProcent, "lblProcent"},
             {stbZdania, "stbZdania"}})
        part->setObjectName(QString::fromLatin1(name));

    // activated comes from the user's choice only, so SelectPairInCombo inside SetDirection does
    // not lead back here.
    connect(cmbDirection, &QComboBox::activated, this, [this](int index) {
        if (index >= 0) SetDirection(cmbDirection->itemData(index).toInt());
    });
    connect(edtSzukaj, &QLineEdit::textChanged, this,
            [this](const QString& text) { btnSzukaj->setEnabled(!text.trimmed().isEmpty()); });
    connect(edtSzukaj, &QLineEdit::returnPressed, this, [this] {
        if (btnSzukaj->isEnabled()) btnSzukaj->click();
    });
    connect(btnSzukaj, &QPushButton::clicked, this, &TfrmSentenceArchive::btnSzukajClick);
    connect(btnPokazWszystkie, &QPushButton::clicked, this, [this] { ShowSearchResults(false); });
    // UpdateCount and ShowPage move the bar themselves and set m_filling meanwhile; without the
    // check they would re-enter ShowPage in the middle of their work. Scrolling by the bar leaves
    // no sentence selected.
    connect(scbZdania, &QScrollBar::valueChanged, this, [this](int value) {
        if (!m_filling) ShowPage(value, -1);
    });
    // Selecting the clicked row again through SelectSentenceRow is what loads its translations.
    connect(lsbZdania, &QListWidget::itemClicked, this, [this] { SelectSentenceRow(SelectedSentenceRow()); });
    connect(lsbTlum, &QListWidget::itemSelectionChanged, this, &TfrmSentenceArchive::UpdateButtons);
    connect(btnDodaj, &QPushButton::clicked, this, &TfrmSentenceArchive::btnDodajClick);
    connect(btnUsun, &QPushButton::clicked, this, &TfrmSentenceArchive::btnUsunClick);
    connect(btnDodajTlum, &QPushButton::clicked, this, &TfrmSentenceArchive::btnDodajTlumClick);
    connect(btnEdytujTlum, &QPushButton::clicked, this, &TfrmSentenceArchive::btnEdytujTlumClick);
    connect(btnUsunTlum, &QPushButton::clicked, this, &TfrmSentenceArchive::btnUsunTlumClick);
    connect(btnZamknij, &QPushButton::clicked, this, &TfrmSentenceArchive::btnZamknijClick);
    // clicked is not sent by setChecked, so Open can show the stored values without writing them
    // back.
    connect(chbUzywajArchiwum, &QCheckBox::clicked, this, [](bool on) {
        if (TransSettings) TransSettings->UseArchive = on;
    });
    connect(chbTlumaczenieDoArchiwum, &QCheckBox::clicked, this, [](bool on) {
        if (TransSettings) TransSettings->AddTranslationToArchive = on;
    });
    // valueChanged is also sent when the program sets the value, which is why Open blocks the
    // box's signals.
    connect(updProcent, &QSpinBox::valueChanged, this, [](int value) {
        if (TransSettings) TransSettings->ArchivePercent = value;
    });

    resize(593, 435);
    // The edit starts empty and has sent no textChanged yet, so the button is disabled by hand.
    btnSzukaj->setEnabled(false);

    FollowSettingsAndLanguage(this);
    ApplyGuiTexts();
    UpdateButtons();
}

// Undoes what the window left in objects that it does not own: the archive goes back to its main
// store, and the set loses the callback that SetDirection installed.
TfrmSentenceArchive::~TfrmSentenceArchive() {
    if (Archive && m_searchResults) Archive->UseSecondaryStore(false);
    if (Pair != NoLanguagePair) {
        TDictionariesSet* set = DictionariesSets().SetForLanguages(SourceLanguage, TargetLanguage);
        if (set) set->OnArchiveChange = nullptr;
    }
}

void TfrmSentenceArchive::ApplySettings() {
    FillPairCombo(cmbDirection, Pair);
}

void TfrmSentenceArchive::ApplyGuiTexts() {
    ApplyInterfaceFont(this);
    SetHelpContext(this, 2320);
    setWindowTitle(SideText(TGuiText::SentenceArchive));
    lblDirection->setText(SideText(TGuiText::DictionaryLabel));
    // The entries are refilled in the new language only if the combo already holds one per pair of
    // the settings. A list of another length is left to ApplySettings.
    if (TransSettings && cmbDirection->count() == TransSettings->Pairs.Count()) FillPairCombo(cmbDirection, Pair);
    lblZdania->setText(SideText(TGuiText::ArchiveSentences));
    lblTlum->setText(SideText(TGuiText::ArchiveTranslations));
    lblSzukaj->setText(SideText(TGuiText::SearchText));
    chbUzywajArchiwum->setText(SideText(TGuiText::UseArchive));
    chbTlumaczenieDoArchiwum->setText(SideText(TGuiText::AddTranslatedToArchive));
    chbCaleSlowa->setText(SideText(TGuiText::WholeWordsOnly));
    chbMatchCase->setText(SideText(TGuiText::MatchCase));
    btnSzukaj->setText(SideText(TGuiText::Search));
    btnPokazWszystkie->setText(SideText(TGuiText::ShowAll));
    btnDodaj->setText(SideText(TGuiText::Add));
    btnUsun->setText(SideText(TGuiText::Delete));
    btnDodajTlum->setText(SideText(TGuiText::AddTranslation));
    btnUsunTlum->setText(SideText(TGuiText::DeleteTranslation));
    btnEdytujTlum->setText(SideText(TGuiText::EditTranslation));
    btnZamknij->setText(SideText(TGuiText::Close));
    lblProcent->setText(SideText(TGuiText::SimilarityFactor));
    // Rewrites the status line in the new language and measures the rows again for the new font.
    // During search results the line keeps its match message.
    if (Archive && !m_searchResults) UpdateCount();
}

void TfrmSentenceArchive::openDictionaries(int source, int target) {
    OpenSideDictionaries(OpenDictionarySet, source, target);
}

// The second UpdateCount and ShowPage must follow show(): ShowPage does nothing while the window
// is hidden, and the number of rows depends on the list's height. Results of an earlier search are
// dropped first.
void TfrmSentenceArchive::Open(int pair) {
    SetDirection(pair);
    if (TransSettings) {
        chbUzywajArchiwum->setChecked(TransSettings->UseArchive);
        chbTlumaczenieDoArchiwum->setChecked(TransSettings->AddTranslationToArchive);
        QSignalBlocker block(updProcent);
        // Rounds down to a step of ten within the box's range: 75 becomes 70, and 45 becomes 40
        // and then 50. The blocker keeps this rounded value from replacing the stored one.
        updProcent->setValue(std::clamp((TransSettings->ArchivePercent / 10) * 10, 50, 100));
    }
    ShowSearchResults(false);
    show();
    raise();
    UpdateCount();
    ShowPage(0, 0);
}

// Moves the window to another pair. The same pair, or one that does not decode, changes nothing.
// The old archive and the old set must be released before Archive and the two languages are
// overwritten, since they are what leads to them.
void TfrmSentenceArchive::SetDirection(int pair) {
    if (pair == Pair) return;
    int source = -1, target = -1;
    DecodeLanguagePair(pair, source, target);
    if (source < 0 || target < 0) return;
    if (Archive && m_searchResults) Archive->UseSecondaryStore(false);
    m_searchResults = false;
    if (Pair != NoLanguagePair) {
        if (TDictionariesSet* old = DictionariesSets().SetForLanguages(SourceLanguage, TargetLanguage))
            old->OnArchiveChange = nullptr;
    }
    Pair = pair;
    SourceLanguage = source;
    TargetLanguage = target;
    SelectPairInCombo(cmbDirection, pair);
    edtSzukaj->setProperty("language", TTransSettings::EffectiveLanguage(source));
    // Comes before the set and its archive are asked for, so that they can be found already
    // loaded.
    openDictionaries(source, target);
    // The callback is kept by the set, not by the window. The guarded pointer turns null when the
    // window is deleted, and a late call then does nothing.
    QPointer self(this);
    if (TDictionariesSet* set = DictionariesSets().SetForLanguages(source, target)) {
        set->OnArchiveChange = [self](TTransDictionary* dictionary, int kind, int index) {
            if (self) self->ArchiveChanged(dictionary, kind, index);
        };
    }
    // May be null; the count is then 0 and both lists stay empty.
    Archive = PairSentenceArchive(source, target);
    UpdateCount();
    ShowPage(0, 0);
}

// Counts the store in use: after UseSecondaryStore(true) these are the matches, otherwise the
// whole archive.
int TfrmSentenceArchive::sentenceCount() const {
    return Archive ? Archive->Count() : 0;
}

// Brings the count, the rows per page and the range of the bar up to date. It does not fill the
// list, so a caller whose page may have changed calls ShowPage afterwards.
void TfrmSentenceArchive::UpdateCount() {
    m_count = sentenceCount();
    if (FixedRows > 0) {
        m_rows = FixedRows;
    } else {
        // Must agree with the row height ShowPage gives its items. With a font height of 17 a row
        // takes 21, and a viewport of 210 holds 10 rows. A list too low for one row still counts
        // as one, so a page is never empty by measure.
        const int rowHeight = std::max(lsbZdania->fontMetrics().height() + 4, 1);
        m_rows = std::max(lsbZdania->viewport()->height() / rowHeight, 1);
    }
    // A smaller maximum can pull the bar's value down and send valueChanged, hence the guard. With
    // 95 sentences and 10 rows the maximum is 85, the first sentence of the last full page.
    m_filling = true;
    scbZdania->setPageStep(m_rows);
    scbZdania->setMaximum(std::max(0, m_count - m_rows));
    m_filling = false;
    if (!m_searchResults)
        stbZdania->showMessage(FormatGuiText(SideText(TGuiText::ArchiveCount), {QString::number(m_count)}));
}

// The bar's value is the one record of which sentence stands at the top of the page. Adding a row
// of the list gives the index in the archive.
int TfrmSentenceArchive::Position() const {
    return scbZdania->value();
}

// Fills the list with the page that starts at sentence first and selects a row of it: -1 selects
// none, -2 the last. Nothing happens while the window is hidden, so Open shows it first.
void TfrmSentenceArchive::ShowPage(int first, int select) {
    if (!isVisible()) return;
    // Keeps the last page full: with 95 sentences and 10 rows, 90 becomes 85 and the page holds 85
    // to 94. An archive shorter than a page starts at 0.
    first = std::clamp(first, 0, std::max(0, m_count - m_rows));
    m_filling = true;
    scbZdania->setValue(first);
    lsbZdania->clear();
    lsbTlum->clear();
    const int rowHeight = lsbZdania->fontMetrics().height() + 4;
    const int last = std::min(m_count - 1, first + m_rows - 1);
    for (int i = first; i <= last && Archive; ++i) {
        const TTransSentenceDictionarySentence& sentence = Archive->GetSentence(i);
        auto* item = new QListWidgetItem(ToScriptSpellingIfNonLatin(sentence.PlainText, SourceLanguage));
        // The row shows the script's spelling, while deleting and editing need the text as stored,
        // so it travels with the item.
        item->setData(StoredTextRole, sentence.PlainText);
        item->setSizeHint(QSize(0, rowHeight));
        lsbZdania->addItem(item);
    }
    m_filling = false;
    SelectSentenceRow(select);
    UpdateButtons();
}

// row counts within the page. -2 or a row past the end means the last one: in a page of 4 rows, 7
// becomes 3. In an empty list that gives -1 and so no selection. Clearing the selection does not
// empty the translations; ShowPage has done that when it calls here.
void TfrmSentenceArchive::SelectSentenceRow(int row) {
    const int rows = lsbZdania->count();
    if (row == -2 || row >= rows) row = rows - 1;
    if (row >= 0 && row < rows) {
        lsbZdania->setCurrentRow(row);
        ShowTranslations(Position() + row, 0);
    } else {
        lsbZdania->setCurrentRow(-1);
        lsbZdania->clearSelection();
    }
    UpdateButtons();
}

// Asks for the selection, not the current row, because a list can have a current row that is not
// selected.
int TfrmSentenceArchive::SelectedSentenceRow() const {
    const QList<QListWidgetItem*> selected = lsbZdania->selectedItems();
    return selected.isEmpty() ? -1 : lsbZdania->row(selected.first());
}

int TfrmSentenceArchive::SelectedTranslationRow() const {
    const QList<QListWidgetItem*> selected = lsbTlum->selectedItems();
    return selected.isEmpty() ? -1 : lsbTlum->row(selected.first());
}

// The index belongs to the store in use, so it must be read again after a switch between archive
// and search results.
int TfrmSentenceArchive::selectedIndex() const {
    const int row = SelectedSentenceRow();
    return row < 0 ? -1 : Position() + row;
}

// Returns the stored text, by which the archive and the add dialog identify the sentence.
QString TfrmSentenceArchive::selectedSentence() const {
    const int row = SelectedSentenceRow();
    return row < 0 ? QString() : lsbZdania->item(row)->data(StoredTextRole).toString();
}

// select follows the rule of SelectTranslationRow: -2 takes the last translation, a row past the
// end falls back to it. An index outside the archive leaves the list empty.
void TfrmSentenceArchive::ShowTranslations(int index, int select) {
    lsbTlum->clear();
    if (Archive && index >= 0 && index < sentenceCount()) {
        const TTransSentenceDictionarySentence& sentence = Archive->GetSentence(index);
        for (int i = 0; i < sentence.Translations.Count(); ++i) {
            const TTransSentenceDictionaryTranslation* translation = sentence.Translations.Items(i);
            auto* item = new QListWidgetItem(ToScriptSpellingIfNonLatin(translation->PlainText, TargetLanguage));
            item->setData(StoredTextRole, translation->PlainText);
            lsbTlum->addItem(item);
        }
    }
    SelectTranslationRow(select);
}

void TfrmSentenceArchive::SelectTranslationRow(int row) {
    const int rows = lsbTlum->count();
    if (row == -2 || row >= rows) row = rows - 1;
    if (row >= 0 && row < rows)
        lsbTlum->setCurrentRow(row);
    else
        lsbTlum->clearSelection();
    UpdateButtons();
}

// Nothing is connected to a change of selection in the sentence list, so code that changes it has
// to call this itself. A translation can be edited or deleted only while its sentence is selected
// too.
void TfrmSentenceArchive::UpdateButtons() {
    btnPokazWszystkie->setEnabled(m_searchResults);
    const bool sentence = SelectedSentenceRow() >= 0;
    btnUsun->setEnabled(sentence);
    btnDodajTlum->setEnabled(sentence);
    const bool translation = sentence && SelectedTranslationRow() >= 0;
    btnUsunTlum->setEnabled(translation);
    btnEdytujTlum->setEnabled(translation);
}

// WordListKey comes first and may scroll the archive; what it leaves alone is tried as a move
// within the page. Returns true when the list must not see the key.
bool TfrmSentenceArchive::SentenceListKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    TWordListKeyState state;
    state.Row = SelectedSentenceRow();
    state.Scroll = Position();
    // The last page can hold fewer rows than fit; the lower bound of 1 covers an empty list.
    state.Visible = std::min(m_rows, std::max(lsbZdania->count(), 1));
    state.Maximum = scbZdania->maximum();
    state.Large = m_rows;
    const TWordListKeyStep step = WordListKey(state, key, modifiers.testFlag(Qt::ControlModifier));
    if (step.Handled) {
        // After a scroll ShowPage refills the page and selects the row itself; otherwise the page
        // can stay and only the selection moves.
        if (step.Scroll != state.Scroll) ShowPage(step.Scroll, step.Row);
        else SelectSentenceRow(step.Row);
        return true;
    }
    const int row = WordListOwnMove(state.Row, lsbZdania->count(), m_rows, key);
    // A navigation key that leads nowhere still counts as handled, so that the list does not move
    // on its own. Left and Right are returned to the list.
    if (row < 0) return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
                        key == Qt::Key_PageDown || key == Qt::Key_Home || key == Qt::Key_End;
    SelectSentenceRow(row);
    return true;
}

bool TfrmSentenceArchive::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lsbZdania && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
            if (SentenceListKeyDown(key->key(), key->modifiers())) return true;
            break;
        default: break;
        }
    }
    if (watched == lsbZdania && event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        // A usual wheel notch reports 120 and so moves three sentences. Turning up gives a
        // positive number, which lowers the position.
        const int steps = wheel->angleDelta().y() / 40;
        if (steps != 0) scbZdania->setValue(scbZdania->value() - steps);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmSentenceArchive::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (isVisible() && Archive) keepSelectionInView();
}

// A new height changes the rows per page. The selected row and the position are read first,
// because ShowPage clears the list and may have to clamp the position. WordListRefreshPlacement
// then works out from the old and new positions where the selection belongs; without a row to
// keep, the first one is selected.
void TfrmSentenceArchive::keepSelectionInView() {
    const int row = SelectedSentenceRow();
    const int oldScroll = Position();
    UpdateCount();
    ShowPage(oldScroll, -1);
    const TWordListPlacement placement = WordListRefreshPlacement(row, oldScroll, Position(), m_rows);
    if (placement.Scroll != Position()) ShowPage(placement.Scroll, -1);
    SelectSentenceRow(placement.Row < 0 ? 0 : placement.Row);
}

// Leaves the archive on its main store, so that a closed window does not hold it on search
// results.
void TfrmSentenceArchive::closeEvent(QCloseEvent* event) {
    ShowSearchResults(false);
    QWidget::closeEvent(event);
}

// Goes back to the whole archive first, so a second search does not run on the results of the one
// before. Without a match the window stays there and only the status line tells it.
void TfrmSentenceArchive::btnSzukajClick() {
    if (!Archive) return;
    ShowSearchResults(false);
    // Lets the window draw the restored list before the search blocks the thread.
    QApplication::processEvents();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Written after ShowSearchResults(false), whose UpdateCount may put the sentence count into
    // the same line.
    stbZdania->showMessage(SideText(TGuiText::SearchInProgress));
    const int hits = Archive->FindPatternConverted(edtSzukaj->text(), chbCaleSlowa->isChecked(),
                                                   chbMatchCase->isChecked());
    QApplication::restoreOverrideCursor();
    if (hits <= 0) {
        stbZdania->showMessage(SideText(TGuiText::NoMatchingSentences));
        return;
    }
    ShowSearchResults(true);
    stbZdania->showMessage(FormatGuiText(SideText(TGuiText::MatchesFound), {QString::number(hits)}));
}

// Switches between the whole archive and the matches of the last search. The store has to change
// before UpdateCount and ShowPage, since both read from the one in use. If nothing changes, or
// there is no archive, only the button is brought in line.
void TfrmSentenceArchive::ShowSearchResults(bool on) {
    if (on == m_searchResults || !Archive) {
        btnPokazWszystkie->setEnabled(m_searchResults);
        return;
    }
    Archive->UseSecondaryStore(on);
    m_searchResults = on;
    UpdateCount();
    ShowPage(0, 0);
    btnPokazWszystkie->setEnabled(on);
}

// To be called before the first SetDirection and before the add dialog is first needed: both take
// the opener as it is at that moment.
void TfrmSentenceArchive::SetDictionaryOpener(TDictionarySetOpener opener) {
    OpenDictionarySet = std::move(opener);
}

// Made at first use and then kept; the window owns it as its parent.
TfrmSentenceArchiveAdd* TfrmSentenceArchive::addDialog() {
    if (!AddDialog) {
        AddDialog = new TfrmSentenceArchiveAdd(this);
        AddDialog->SetDictionaryOpener(OpenDictionarySet);
    }
    return AddDialog;
}

// The list is not refreshed here: a change the set reports arrives through ArchiveChanged.
void TfrmSentenceArchive::btnDodajClick() {
    addDialog()->Execute(Pair, QString(), TfrmSentenceArchiveAdd::ModeNewSentence, QString());
}

void TfrmSentenceArchive::btnUsunClick() {
    if (!Archive || SelectedSentenceRow() < 0) return;
    // The sentence is named by its stored text, not by its index.
    Archive->DeleteSentence(selectedSentence());
}

// The index is taken before the dialog runs. After a confirmed entry the translations are read
// again and -2 selects the last one.
void TfrmSentenceArchive::btnDodajTlumClick() {
    const int index = selectedIndex();
    if (index < 0) return;
    if (addDialog()->Execute(Pair, selectedSentence(), TfrmSentenceArchiveAdd::ModeNewTranslation, QString()) ==
        QDialog::Accepted)
        ShowTranslations(index, -2);
}

void TfrmSentenceArchive::btnEdytujTlumClick() {
    const int index = selectedIndex();
    const int row = SelectedTranslationRow();
    if (index < 0 || row < 0) return;
    const QString translation = lsbTlum->item(row)->data(StoredTextRole).toString();
    addDialog()->Execute(Pair, selectedSentence(), TfrmSentenceArchiveAdd::ModeEditTranslation, translation);
    // Confirmed or not, the list shows what is stored: an edit of a translation that went meanwhile
    // stored nothing.
    ShowTranslations(index, row);
}

// A sentence is not left without a translation: deleting the last one means deleting the whole
// sentence, which the user has to confirm.
void TfrmSentenceArchive::btnUsunTlumClick() {
    const int index = selectedIndex();
    const int row = SelectedTranslationRow();
    if (!Archive || index < 0 || row < 0) return;
    if (lsbTlum->count() < 2) {
        int answer = AskResultNo;
        const QString question = SideText(TGuiText::DeleteOnlyTranslationQuestion);
        // The program's shared question interface is used when there is one, otherwise a dialog of
        // this window's own.
        if (Ask) {
            answer = Ask->AskUser(question, AskKindYesNo, AskAlignLeft, false, false);
        } else {
            TfrmAskDialog dialog(this);
            answer = dialog.Ask(this, question, AskKindYesNo, AskAlignLeft, false, false);
        }
        // An answer other than yes leaves the archive as it is.
        if (answer == AskResultYes) Archive->DeleteSentence(selectedSentence());
        return;
    }
    // Keeping the row number selects the following translation, or the last one if none follows:
    // deleting row 2 of 3 leaves 2 rows, and row 1 is selected.
    if (Archive->DeleteTranslation(selectedSentence(), lsbTlum->item(row)->data(StoredTextRole).toString()))
        ShowTranslations(index, row);
}

void TfrmSentenceArchive::btnZamknijClick() {
    close();
}

// Can be called on a thread other than the window's, where widgets must not be touched. The call
// is then queued to the window's thread with the two numbers alone, and the guarded pointer covers
// a window deleted before it runs.
void TfrmSentenceArchive::ArchiveChanged(TTransDictionary* dictionary, int kind, int index) {
    (void)dictionary;
    if (QThread::currentThread() != thread()) {
        QPointer self(this);
        QMetaObject::invokeMethod(
            this, [self, kind, index] { if (self) self->archiveChangedHere(kind, index); }, Qt::QueuedConnection);
        return;
    }
    archiveChangedHere(kind, index);
}

// A hidden window needs no update because Open fills it anew. During search results the reported
// change concerns another list than the one shown. The count is refreshed first, since ShowPage
// clamps by it.
void TfrmSentenceArchive::archiveChangedHere(int kind, int index) {
    if (!isVisible() || m_searchResults || !Archive) return;
    UpdateCount();
    const int row = SelectedSentenceRow();
    const int position = Position();
    if (kind == TTransSentencesDictionary::ChangeAdded) {
        // An addition further down alters only the count and the bar: at position 20 with 10 rows,
        // index 30 still refills the page and 31 does not. The row number stays selected,
        // whichever sentence now stands there.
        if (index <= position + m_rows) ShowPage(position, row);
        return;
    }
    if (index > position + m_rows) return;
    // For other changes the page starts one sentence earlier, except at the top, where there is
    // none.
    if (position == 0)
        ShowPage(0, -1);
    else
        ShowPage(position - 1, -1);
    // Restores the row after the refill. If the page has become shorter, SelectSentenceRow falls
    // back to its last row, and this also loads the translations again.
    SelectSentenceRow(row);
}

} // namespace wf
