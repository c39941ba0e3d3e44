// The inflection window.

#include "translator/side-windows/inflection_window.h"

#include "dictionary/entry/dictionary_entry.h"
#include "dictionary/grammar/form_records.h"
#include "dictionary/lookup/main_dictionary.h"
#include "dictionary/sets/dictionaries_sets.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "foundation/encodings/text_formats.h"
#include "foundation/language/language_table.h"
#include "foundation/product/gui_text_ids.h"
#include "foundation/product/language_pairs.h"
#include "foundation/product/product_record.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/text/text_lists.h"
#include "morphology/german_form_tables.h"
#include "translator/side-windows/side_window_texts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace wf {

namespace {

// The subset of a pair's dictionary set whose main dictionary edtSlowoChange asks for grammar
// codes.
constexpr int LookupSubset = 2;

// Words that get no table although the dictionary may hold them, as a tag list with each word in
// angle brackets. A language without such words gives an empty string, and InflectionGrammarCode
// then skips the check.
QString excludedWords(int language) {
    if (language == LanguageSpanish)
        return QStringLiteral("<abolir><asir><ata\u0144er><balbucir><concernir><placer><reponer>");
    return QString();
}

} // namespace

// The excluded list is checked before lookup is called, so an excluded word costs no dictionary
// access. lookup must tell "not found" (no value) from "found without codes" (an empty string),
// because only the first leads on to the reflexive attempt.
QString InflectionGrammarCode(int language, const QString& word,
                              const std::function<std::optional<QString>(const QString& word)>& lookup) {
    if (word.isEmpty()) return QString();
    const QString excluded = excludedWords(language);
    if (!excluded.isEmpty() && IsWordInTagList(word, excluded, false, false)) return QString();
    std::optional<QString> codes = lookup(word);
    bool reflexive = false;
    // A length above 3 demands at least one letter before the ending, so a bare "rsi" is not taken
    // for a verb.
    if (!codes && language == LanguageItalian && word.size() > 3 &&
        word.endsWith(QStringLiteral("rsi"), Qt::CaseInsensitive)) {
        // "lavarsi" has 7 letters: cutting 2 leaves "lavar", and the "e" makes "lavare".
        QString infinitive = word.left(word.size() - 2) + u'e'; // lavarsi -> lavare
        codes = lookup(infinitive);
        if (!codes) {
            // For "porsi" the first attempt was "pore": without its last letter it is "por", and
            // "re" makes "porre".
            infinitive = infinitive.left(infinitive.size() - 1) + QStringLiteral("re"); // porsi -> porre
            codes = lookup(infinitive);
        }
        // Set only when one of the infinitives was found, so an unknown word leaves through the
        // next check.
        reflexive = codes.has_value();
    }
    if (!codes) return QString();
    // A numeric range test: it depends on the language constants of the three Romance languages
    // lying together, from French to Spanish.
    const bool romance = language >= LanguageFrench && language <= LanguageSpanish;
    if (romance) {
        if (reflexive) return codes->contains(QStringLiteral("<71>")) ? QStringLiteral("71") : QString();
        // The brackets belong to the search: "<7>" does not match inside "<71>", so a reflexive
        // code is not mistaken for the plain one.
        if (codes->contains(QStringLiteral("<7>"))) return QStringLiteral("7");
    }
    if (reflexive) return QString();
    // Takes the text of the first tag: for "<5><12>" the first ">" is at 2, the left part is "<5",
    // and the result is "5". A word found without codes gives an empty string here, which the
    // caller treats as no code.
    const qsizetype close = codes->indexOf(u'>');
    QString first = close < 0 ? *codes : codes->left(close);
    if (first.startsWith(u'<')) first.remove(0, 1);
    return first;
}

// An empty opener is allowed: edtSlowoChange then falls back to the hook of the settings.
void TfrmInflectionGenerator::SetDictionaryOpener(TDictionarySetOpener opener) {
    OpenDictionarySet = std::move(opener);
}

// The controls are made before resize and ApplyGuiTexts run, because resizeEvent reaches the table
// through fitColumns and ApplyGuiTexts writes to the label and the button.
TfrmInflectionGenerator::TfrmInflectionGenerator(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmInflectionGenerator"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    lblSlowo = new QLabel(this);
    lblSlowo->setObjectName(QStringLiteral("lblSlowo"));
    edtSlowo = new QLineEdit(this);
    edtSlowo->setObjectName(QStringLiteral("edtSlowo"));
    lblSlowo->setBuddy(edtSlowo);
    top->addWidget(lblSlowo);
    top->addWidget(edtSlowo, 1);
    layout->addLayout(top);
    sgrOdmiana = new QTableWidget(20, 3, this);
    sgrOdmiana->setObjectName(QStringLiteral("sgrOdmiana"));
    sgrOdmiana->horizontalHeader()->hide();
    sgrOdmiana->verticalHeader()->hide();
    sgrOdmiana->verticalHeader()->setDefaultSectionSize(24);
    sgrOdmiana->horizontalHeader()->setDefaultSectionSize(150);
    sgrOdmiana->setShowGrid(false);
    sgrOdmiana->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgrOdmiana->setSelectionMode(QAbstractItemView::NoSelection);
    // A verb's forms run past the window's height: Tab reaches the table, the arrow and page keys scroll it.
    sgrOdmiana->setFocusPolicy(Qt::StrongFocus);
    sgrOdmiana->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // No sideways scrolling is needed, as fitColumns spreads the second and third column over the
    // width the first one leaves.
    sgrOdmiana->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(sgrOdmiana, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    btnZamknij = new QPushButton(this);
    btnZamknij->setObjectName(QStringLiteral("btnZamknij"));
    bottom->addWidget(btnZamknij);
    layout->addLayout(bottom);
    connect(edtSlowo, &QLineEdit::textChanged, this, &TfrmInflectionGenerator::edtSlowoChange);
    connect(btnZamknij, &QPushButton::clicked, this, &QWidget::close);
    resize(480, 560);
    FollowSettingsAndLanguage(this);
    ApplyGuiTexts();
}

void TfrmInflectionGenerator::ApplySettings() {}

// The pair is set before the window is shown, so it appears with the title of its language. The
// word typed earlier stays in the edit.
void TfrmInflectionGenerator::Open(int pair) {
    SetPair(pair);
    show();
    raise();
    edtSlowo->setFocus();
}

// Chooses the language whose forms are shown and the pair whose dictionaries are asked. An
// unchanged pair, or one that does not decode to two languages, leaves the state as it was. The
// table is not rebuilt here but at the next change of the word.
void TfrmInflectionGenerator::SetPair(int pair) {
    if (pair == Pair) return;
    int source = -1, target = -1;
    DecodeLanguagePair(pair, source, target);
    if (source < 0 || target < 0) return;
    Pair = pair;
    Language = source;
    LookupPair = pair;
    constexpr int InflectionLanguageSet = 3;
    // The source language is preferred. Only when it is outside the inflection set and the target
    // is inside does the window turn to the target; the pair is then reversed so that the words
    // typed are looked up as source words.
    if (!InAppLanguageSet(source, InflectionLanguageSet) && InAppLanguageSet(target, InflectionLanguageSet)) {
        LookupPair = ReverseLanguagePair(pair);
        Language = target;
    }
    edtSlowo->setProperty("language", TTransSettings::EffectiveLanguage(Language));
    ApplyGuiTexts();
}

// Also called by SetPair, since the title depends on the language. A language without a caption of
// its own, or a caption without text, keeps the title the window had.
void TfrmInflectionGenerator::ApplyGuiTexts() {
    ApplyInterfaceFont(this);
    TGuiText captionId = TGuiText::None;
    switch (Language) {
    case LanguageGerman: captionId = TGuiText::GermanWordForms; break;
    case LanguageFrench: captionId = TGuiText::Verbs; break;
    case LanguageItalian: captionId = TGuiText::ItalianVerbs; break;
    case LanguageSpanish: captionId = TGuiText::SpanishVerbs; break;
    case LanguageRussian: captionId = TGuiText::RussianVerbs; break;
    default: break;
    }
    if (captionId != TGuiText::None) {
        const QString caption = SideText(captionId);
        if (!caption.isEmpty()) setWindowTitle(caption);
    }
    lblSlowo->setText(SideText(TGuiText::EnterWord));
    btnZamknij->setText(SideText(TGuiText::Close));
}

// Runs at each change of the text: the word goes through lookup to a grammar code, from the code
// to the German table, and from there into the cells.
void TfrmInflectionGenerator::edtSlowoChange() {
    // Dictionary and generator work with the internal spelling; the cells are turned back into the
    // script's spelling when they are filled.
    const QString word = ToInternalSpellingIfNonLatin(edtSlowo->text(), Language);
    TConjugatorTabArray table;
    if (!word.isEmpty() && LookupPair != NoLanguagePair) {
        int source = -1, target = -1;
        DecodeLanguagePair(LookupPair, source, target);
        // The dictionaries are opened inside the lookup, so an empty or excluded word does not
        // load them. It captures local variables by reference and must not be kept beyond this
        // call.
        auto lookup = [&](const QString& candidate) -> std::optional<QString> {
            if (OpenDictionarySet)
                OpenDictionarySet(source, target);
            else if (TransSettings && TransSettings->OpenPairDictionariesHook)
                TransSettings->OpenPairDictionariesHook(LookupPair);
            TDictionariesSubset* subset = DictionariesSets().SubsetForPair(LookupPair, LookupSubset);
            if (!subset || !subset->MainDictionary) return std::nullopt;
            int index = 0;
            if (!subset->MainDictionary->FindWord(candidate, index)) return std::nullopt;
            const TTransDictionaryEntry* entry = subset->MainDictionary->GetEntry(index);
            if (!entry) return std::nullopt;
            QString codes;
            // Joins the codes in subentry order: "12", an empty one and "7" become "<12><7>". The
            // order matters, because a plain word may take the first code.
            for (int i = 0; i < entry->Subentries.Count(); ++i) {
                const TTransDictionarySubentry* subentry = entry->Subentries.Items(i);
                if (subentry && !subentry->Code.isEmpty()) codes += u'<' + subentry->Code + u'>';
            }
            return codes;
        };
        const QString code = InflectionGrammarCode(Language, word, lookup);
        if (!code.isEmpty() && Language == LanguageGerman) BuildGermanInflectionTable(word, code, table);
    }
    if (table.isEmpty()) return; // the previous table stays
    sgrOdmiana->setRowCount(int(table.size()));
    for (int row = 0; row < table.size(); ++row) {
        const TConjugatorTab& tab = table[row];
        const QString cells[3] = {tab.Caption, tab.Singular, tab.Plural};
        // The heading row and the rows naming a tense or section stand out.
        const bool heading = row == 0 || (!tab.Caption.isEmpty() && tab.Singular.isEmpty() && tab.Plural.isEmpty());
        for (int column = 0; column < 3; ++column) {
            // The table takes ownership of the item and deletes the one that stood in the cell
            // before.
            auto* item = new QTableWidgetItem(ToScriptSpellingIfNonLatin(cells[column], Language));
            if (heading) {
                QFont font = sgrOdmiana->font();
                font.setBold(true);
                item->setFont(font);
            }
            sgrOdmiana->setItem(row, column, item);
        }
    }
    fitColumns();
}

void TfrmInflectionGenerator::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitColumns();
}

// Shares what the first column leaves between the other two: a viewport of 461 with a first column
// of 150 leaves 311, split into 155 and 156. Giving the third column the remainder fills the width
// exactly when it is odd. A first column wider than the viewport leaves 0 for both.
void TfrmInflectionGenerator::fitColumns() {
    const int rest = std::max(sgrOdmiana->viewport()->width() - sgrOdmiana->columnWidth(0), 0);
    sgrOdmiana->setColumnWidth(1, rest / 2);
    sgrOdmiana->setColumnWidth(2, rest - rest / 2);
}

} // namespace wf
