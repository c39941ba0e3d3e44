// The sentence-pair dialog of the sentence archive.

#include "translator/side-windows/sentence_pair_dialog.h"

#include "dictionary/archive/sentences_dictionary.h"
#include "dictionary/sets/dictionaries_sets.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "foundation/encodings/text_formats.h"
#include "foundation/product/gui_text_ids.h"
#include "foundation/product/language_pairs.h"
#include "foundation/settings/trans_settings.h"
#include "help/help_topics.h"
#include "translator/side-windows/side_window_texts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace wf {

// The subset keeps ownership of the archive handed out here. Null comes back both when the pair
// has no such subset and when the subset holds no archive, so callers test the result before use.
TTransSentencesDictionary* PairSentenceArchive(int sourceLanguage, int targetLanguage) {
    TDictionariesSubset* subset = DictionariesSets().SubsetForLanguages(sourceLanguage, targetLanguage, ArchiveSubsetId);
    return subset ? subset->SentenceArchive.get() : nullptr;
}

TfrmSentenceArchiveAdd::TfrmSentenceArchiveAdd(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSentenceArchiveAdd"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    lblZdanie = new QLabel(this);
    lblZdanie->setObjectName(QStringLiteral("lblZdanie"));
    edtZdanie = new QLineEdit(this);
    edtZdanie->setObjectName(QStringLiteral("edtZdanie"));
    lblZdanie->setBuddy(edtZdanie);
    lblTlumaczenie = new QLabel(this);
    lblTlumaczenie->setObjectName(QStringLiteral("lblTlumaczenie"));
    edtTlumaczenie = new QLineEdit(this);
    edtTlumaczenie->setObjectName(QStringLiteral("edtTlumaczenie"));
    lblTlumaczenie->setBuddy(edtTlumaczenie);
    grid->addWidget(lblZdanie, 0, 0);
    grid->addWidget(edtZdanie, 1, 0);
    grid->addWidget(lblTlumaczenie, 2, 0);
    grid->addWidget(edtTlumaczenie, 3, 0);
    layout->addLayout(grid);
    chbDodajDoOdwrotnego = new QCheckBox(this);
    chbDodajDoOdwrotnego->setObjectName(QStringLiteral("chbDodajDoOdwrotnego"));
    layout->addWidget(chbDodajDoOdwrotnego);
    layout->addStretch();
    auto* buttons = new QDialogButtonBox(this);
    btnDodaj = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
    btnDodaj->setObjectName(QStringLiteral("btnDodaj"));
    btnDodaj->setDefault(true);
    btnAnuluj = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
    btnAnuluj->setObjectName(QStringLiteral("btnAnuluj"));
    layout->addWidget(buttons);
    // Store decides the dialog's result. When it returns false the dialog still closes, with the
    // same Rejected result that Cancel gives.
    connect(btnDodaj, &QPushButton::clicked, this, [this] { done(Store() ? Accepted : Rejected); });
    connect(btnAnuluj, &QPushButton::clicked, this, &QDialog::reject);
    connect(edtZdanie, &QLineEdit::textChanged, this, &TfrmSentenceArchiveAdd::edtZdanieChange);
    connect(edtTlumaczenie, &QLineEdit::textChanged, this, &TfrmSentenceArchiveAdd::edtZdanieChange);

    setMinimumWidth(390);
    resize(520, 197);
    // This replaces the height of 197 set just above with the layout's own height. The width stays
    // free: it starts at 520 and can shrink to 390.
    setFixedHeight(sizeHint().height());

    // This only registers for later changes, so the first texts and the first button state are set
    // by the two calls that follow.
    FollowSettingsAndLanguage(this);
    ApplyGuiTexts();
    edtZdanieChange();
}

// FollowSettingsAndLanguage calls this on whatever window type it is given, so the method must
// exist even though the dialog takes nothing from the options.
void TfrmSentenceArchiveAdd::ApplySettings() {}

void TfrmSentenceArchiveAdd::SetDictionaryOpener(TDictionarySetOpener opener) {
    OpenDictionarySet = std::move(opener);
}

void TfrmSentenceArchiveAdd::SetModalRunner(TModalRunner runner) {
    RunModal = std::move(runner);
}

// The title and the add button depend on Mode, so Execute sets Mode before calling this. A
// language change also lands here and keeps the texts of the current mode.
void TfrmSentenceArchiveAdd::ApplyGuiTexts() {
    ApplyInterfaceFont(this);
    SetHelpContext(this, 2320);
    setWindowTitle(SideText(Mode == ModeNewTranslation    ? TGuiText::AddTranslationToArchive
                            : Mode == ModeEditTranslation ? TGuiText::EditSentenceTranslation
                                                          : TGuiText::AddSentenceToArchive));
    lblZdanie->setText(SideText(TGuiText::SentenceLabel));
    lblTlumaczenie->setText(SideText(TGuiText::TranslationLabel));
    chbDodajDoOdwrotnego->setText(SideText(TGuiText::AlsoAddReverse));
    btnDodaj->setText(Mode == ModeEditTranslation ? QStringLiteral("OK") : SideText(TGuiText::Add));
    btnAnuluj->setText(SideText(TGuiText::Cancel));
}

void TfrmSentenceArchiveAdd::openDictionaries(int source, int target) {
    OpenSideDictionaries(OpenDictionarySet, source, target);
}

TTransSentencesDictionary* TfrmSentenceArchiveAdd::archive(int source, int target) {
    return PairSentenceArchive(source, target);
}

// The new direction is taken over only after both languages have decoded. With a pair that leaves
// either at -1, the earlier direction stays in force and nothing is opened. A repeated pair
// returns at once without opening its dictionaries again.
void TfrmSentenceArchiveAdd::SetDirection(int pair) {
    if (pair == Pair) return;
    int source = -1, target = -1;
    DecodeLanguagePair(pair, source, target);
    if (source < 0 || target < 0) return;
    Pair = pair;
    SourceLanguage = source;
    TargetLanguage = target;
    openDictionaries(source, target);
}

void TfrmSentenceArchiveAdd::edtZdanieChange() {
    btnDodaj->setEnabled(!edtZdanie->text().isEmpty() && !edtTlumaczenie->text().isEmpty());
}

// Prepares the dialog for one call and then runs it. The direction and mode come first because the
// texts and the enabled state of the controls follow from them.
int TfrmSentenceArchiveAdd::Execute(int pair, const QString& sentence, int mode, const QString& translation) {
    SetDirection(pair);
    Mode = mode;
    ApplyGuiTexts();
    edtZdanie->setText(sentence);
    edtTlumaczenie->setText(translation);
    // The text as it was handed in is kept because the edit will change, and Store needs the old
    // wording to find the translation to replace.
    OldTranslation = translation;
    // In the two translation modes the sentence identifies the archive entry, so it can be read
    // but not altered.
    edtZdanie->setReadOnly(mode != ModeNewSentence);
    chbDodajDoOdwrotnego->setEnabled(mode != ModeEditTranslation);
    // Setting an edit to the text it already holds emits no textChanged, so the button state is
    // worked out here in any case.
    edtZdanieChange();
    if (mode == ModeNewSentence)
        edtZdanie->setFocus();
    else
        edtTlumaczenie->setFocus();
    if (RunModal) return RunModal(*this);
    return exec();
}

// Repeats the empty test of edtZdanieChange because it is public and can be called without the
// button. The archive is looked up anew on each call, after SetDirection has asked for its
// dictionaries to be opened.
bool TfrmSentenceArchiveAdd::Store() {
    const QString sentenceText = edtZdanie->text();
    const QString translationText = edtTlumaczenie->text();
    if (sentenceText.isEmpty() || translationText.isEmpty()) return false;
    TTransSentencesDictionary* sentences = archive(SourceLanguage, TargetLanguage);
    if (!sentences) return false;
    const QString sentence = ToInternalSpellingIfNonLatin(sentenceText, SourceLanguage);
    const QString translation = ToInternalSpellingIfNonLatin(translationText, TargetLanguage);
    // An edit returns from this branch, so the reverse box, which may still be ticked while
    // disabled, has no effect on it.
    if (Mode == ModeEditTranslation) {
        // The translation may have gone meanwhile (deleted from another window): nothing is stored and the
        // caller must not show the edit as stored.
        return sentences->ReplaceTranslation(sentence, ToInternalSpellingIfNonLatin(OldTranslation, TargetLanguage),
                                             translation);
    }
    sentences->AddSentence(sentence, translation);
    if (chbDodajDoOdwrotnego->isChecked()) {
        // SetDirection opened only the forward direction, so the reverse one is opened before its
        // archive is looked up. Both texts are already in internal spelling and just swap places.
        // If there is no reverse archive, the forward pair stays stored and the result is still
        // true.
        openDictionaries(TargetLanguage, SourceLanguage);
        if (TTransSentencesDictionary* reverse = archive(TargetLanguage, SourceLanguage))
            reverse->AddSentence(translation, sentence);
    }
    return true;
}

} // namespace wf
