// The window of the words not translated.

#include "translator/side-windows/words_not_translated_window.h"

#include "dictionary/archive/small_dictionaries.h"
#include "dictionary/sets/dictionaries_sets.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "foundation/encodings/text_formats.h"
#include "foundation/product/gui_text_ids.h"
#include "foundation/product/language_pairs.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/text/letter_classes.h"
#include "help/help_topics.h"
#include "translator/side-windows/side_window_texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace wf {

void TfrmWordsNotTranslated::SetDictionaryOpener(TDictionarySetOpener opener) {
    OpenDictionarySet = std::move(opener);
}

TfrmWordsNotTranslated::TfrmWordsNotTranslated(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmWordsNotTranslated"));
    auto* layout = new QVBoxLayout(this);
    auto* direction = new QHBoxLayout;
    lblDirection = new QLabel(this);
    lblDirection->setObjectName(QStringLiteral("lblDirection"));
    cmbDirection = new QComboBox(this);
    cmbDirection->setObjectName(QStringLiteral("cmbDirection"));
    cmbDirection->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    direction->addWidget(lblDirection);
    direction->addWidget(cmbDirection);
    direction->addStretch();
    layout->addLayout(direction);

    auto* grid = new QGridLayout;
    edtSlowo = new QLineEdit(this);
    edtSlowo->setObjectName(QStringLiteral("edtSlowo"));
    btnDodaj = new QPushButton(this);
    btnDodaj->setObjectName(QStringLiteral("btnDodaj"));
    chbIngorujWielkosc = new QCheckBox(this);
    chbIngorujWielkosc->setObjectName(QStringLiteral("chbIngorujWielkosc"));
    chbUwzgledniajFormy = new QCheckBox(this);
    chbUwzgledniajFormy->setObjectName(QStringLiteral("chbUwzgledniajFormy"));
    lsbNieTlum = new QListWidget(this);
    lsbNieTlum->setObjectName(QStringLiteral("lsbNieTlum"));
    btnUsun = new QPushButton(this);
    btnUsun->setObjectName(QStringLiteral("btnUsun"));
    btnZamknij = new QPushButton(this);
    btnZamknij->setObjectName(QStringLiteral("btnZamknij"));
    grid->addWidget(edtSlowo, 0, 0);
    grid->addWidget(btnDodaj, 0, 1);
    grid->addWidget(chbIngorujWielkosc, 1, 0);
    grid->addWidget(chbUwzgledniajFormy, 2, 0);
    grid->addWidget(lsbNieTlum, 3, 0);
    auto* listButtons = new QVBoxLayout;
    listButtons->addWidget(btnUsun);
    listButtons->addStretch();
    listButtons->addWidget(btnZamknij);
    grid->addLayout(listButtons, 3, 1);
    grid->setRowStretch(3, 1);
    layout->addLayout(grid);

    // The activated signal comes from the user's choice and not from setCurrentIndex, so the
    // selection that SetDirection makes in the combo does not lead back here.
    connect(cmbDirection, &QComboBox::activated, this, [this](int index) {
        if (index >= 0) SetDirection(cmbDirection->itemData(index).toInt());
    });
    connect(edtSlowo, &QLineEdit::textChanged, this, [this] { updateButtons(); });
    // Enter goes through the button's enabled state, so it does nothing while the field is blank.
    connect(edtSlowo, &QLineEdit::returnPressed, this, [this] {
        if (btnDodaj->isEnabled()) btnDodajClick();
    });
    connect(btnDodaj, &QPushButton::clicked, this, &TfrmWordsNotTranslated::btnDodajClick);
    connect(btnUsun, &QPushButton::clicked, this, &TfrmWordsNotTranslated::btnUsunClick);
    connect(btnZamknij, &QPushButton::clicked, this, &QWidget::close);
    connect(lsbNieTlum, &QListWidget::itemSelectionChanged, this, [this] { updateButtons(); });

    resize(335, 379);
    FollowSettingsAndLanguage(this);
    ApplyGuiTexts();
    updateButtons();
}

// Reloaded options may list other directions, so the combo is rebuilt around the current Pair,
// which itself does not change.
void TfrmWordsNotTranslated::ApplySettings() {
    FillPairCombo(cmbDirection, Pair);
}

void TfrmWordsNotTranslated::ApplyGuiTexts() {
    ApplyInterfaceFont(this);
    lblDirection->setText(SideText(TGuiText::DictionaryLabel));
    // The names are refreshed only when the combo already holds as many items as there are
    // configured directions. With 4 directions and a still empty combo, as during construction,
    // this is skipped and the filling is left to ApplySettings.
    if (TransSettings && cmbDirection->count() == TransSettings->Pairs.Count()) FillPairCombo(cmbDirection, Pair);
    SetHelpContext(this, 2330);
    setWindowTitle(SideText(TGuiText::WordsNotTranslated));
    btnDodaj->setText(SideText(TGuiText::Add));
    btnUsun->setText(SideText(TGuiText::Delete));
    btnZamknij->setText(SideText(TGuiText::Close));
    chbIngorujWielkosc->setText(SideText(TGuiText::IgnoreCase));
    chbUwzgledniajFormy->setText(SideText(TGuiText::IncludeInflections));
    // The rows contain translated marks, so a language change has to rebuild them. Rebuilding also
    // drops the selection.
    if (Words) FillList();
}

void TfrmWordsNotTranslated::openDictionaries(int source, int target) {
    OpenSideDictionaries(OpenDictionarySet, source, target);
}

// SetDirection returns early when the pair is unchanged, so the list is filled here as well, to
// show words that entered or left the dictionary since the last opening.
void TfrmWordsNotTranslated::Open(int pair) {
    SetDirection(pair);
    FillList();
    show();
    raise();
    edtSlowo->clear();
    edtSlowo->setFocus();
}

// Switches the window to another direction. A pair that is already current, or one that leaves
// either language at -1, changes nothing, so the combo, the word list and the language fields stay
// in step.
void TfrmWordsNotTranslated::SetDirection(int pair) {
    if (pair == Pair) return;
    int source = -1, target = -1;
    DecodeLanguagePair(pair, source, target);
    if (source < 0 || target < 0) return;
    Pair = pair;
    SourceLanguage = source;
    TargetLanguage = target;
    SelectPairInCombo(cmbDirection, pair);
    edtSlowo->setProperty("language", TTransSettings::EffectiveLanguage(source));
    // Opening has to come before the lookup below, which finds only what is loaded by then.
    openDictionaries(source, target);
    TDictionariesSubset* subset = DictionariesSets().SubsetForLanguages(source, target, ArchiveSubsetId);
    // The subset owns the word list and the window merely borrows the pointer until the next
    // change of direction. When it is null, FillList shows an empty list and adding or deleting
    // does nothing.
    Words = subset ? subset->NotTranslatedWords.get() : nullptr;
    FillList();
}

// Builds the text of one row from the word in its script spelling and a mark for each flag set.
// The flags are tested separately, so a word with both gets two bracketed marks, the ignore mark
// first.
QString TfrmWordsNotTranslated::RowText(int index) const {
    if (!Words) return QString();
    QString row = ToScriptSpellingIfNonLatin(Words->GetWord(index), SourceLanguage);
    const int flags = Words->GetFlags(index);
    if (flags & NotTranslatedFlagW) row += QStringLiteral(" [%1]").arg(SideText(TGuiText::IgnoreMark));
    if (flags & NotTranslatedFlagF) row += QStringLiteral(" [%1]").arg(SideText(TGuiText::InflectionsMark));
    return row;
}

// Row i of the list shows word i of the dictionary. Adding and deleting rely on this match,
// because they use the row number as the word index and the other way round.
void TfrmWordsNotTranslated::FillList() {
    lsbNieTlum->clear();
    const int count = Words ? Words->Count() : 0;
    for (int i = 0; i < count; ++i)
        lsbNieTlum->addItem(RowText(i));
    updateButtons();
}

void TfrmWordsNotTranslated::btnDodajClick() {
    if (!Words) return;
    QString word = edtSlowo->text().trimmed();
    if (word.isEmpty()) return;
    // The word is lowered before it is stored, so an entry flagged to ignore case is held in lower
    // case, whatever was typed.
    if (chbIngorujWielkosc->isChecked()) word = LowerText(word);
    const int flags = (chbIngorujWielkosc->isChecked() ? NotTranslatedFlagW : 0) |
                      (chbUwzgledniajFormy->isChecked() ? NotTranslatedFlagF : 0);
    int index = 0;
    // AddWord reports through index where the word stands, and the row goes in at the same place.
    // With index 2, the new word becomes row 2 and the former row 2 moves to 3, as in the
    // dictionary. When it returns false no row is inserted.
    if (Words->AddWord(word, flags, index)) lsbNieTlum->insertItem(index, RowText(index));
    // The selection is attempted even when nothing was added, so the index is first checked
    // against the rows that exist.
    if (index >= 0 && index < lsbNieTlum->count()) lsbNieTlum->setCurrentRow(index);
    edtSlowo->clear();
    updateButtons();
}

void TfrmWordsNotTranslated::btnUsunClick() {
    const int row = lsbNieTlum->currentRow();
    // A list can have a current row with nothing selected, so both are checked before a word is
    // deleted.
    if (!Words || row < 0 || lsbNieTlum->selectedItems().isEmpty()) return;
    // The row goes only after the dictionary has confirmed the deletion, which keeps rows and word
    // indexes aligned. takeItem hands the item over to the caller, hence the delete.
    if (Words->Delete(row)) delete lsbNieTlum->takeItem(row);
    updateButtons();
}

// Uses the same trimmed test as btnDodajClick, so a field holding only spaces leaves the add
// button disabled. It is called after each change to the field, the selection or the list.
void TfrmWordsNotTranslated::updateButtons() {
    btnDodaj->setEnabled(!edtSlowo->text().trimmed().isEmpty());
    btnUsun->setEnabled(!lsbNieTlum->selectedItems().isEmpty());
}

} // namespace wf
