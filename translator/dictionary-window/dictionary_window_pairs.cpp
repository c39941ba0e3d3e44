// The language pair of the dictionary window: choosing it, the controls that follow it and the entry points
// that look a word up in a pair.

#include "translator/dictionary-window/dictionary_window.h"

#include "dictionary/sets/dictionaries_sets.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "dictionary/stores/dictionary_kinds.h"
#include "foundation/encodings/text_formats.h"
#include "foundation/product/language_pairs.h"
#include "foundation/product/product_record.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/ui/desktop_widgets.h"
#include "foundation/ui/rich_text_routines.h"
#include "platform/ui/text_edit_view.h"
#include "translator/dictionary-window/word_list_model.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

namespace wf {

// A connected receiver of the signal does the opening alone, and the settings' hook is the
// fallback. The hook takes an encoded pair, so languages that form no pair open nothing.
void TfrmExtDict::openPairDictionaries(int sourceLanguage, int targetLanguage) {
    if (connected(&TfrmExtDict::openDictionarySetRequested)) {
        emit openDictionarySetRequested(sourceLanguage, targetLanguage);
        return;
    }
    if (TransSettings && TransSettings->OpenPairDictionariesHook) {
        const int pair = EncodeLanguagePair(sourceLanguage, targetLanguage);
        if (pair != NoLanguagePair) TransSettings->OpenPairDictionariesHook(pair);
    }
}

// Lets go of the dictionaries and returns the pair that was current, or 0, so that the caller can
// select it again later.
int TfrmExtDict::ReleaseLanguagePair() {
    const int pair = m_pair > 0 ? m_pair : 0;
    EditTimer->stop();
    ListTimer->stop();
    // The model drops its list before the subset is let go, so that it does not keep rows of
    // dictionaries no longer held here.
    WordList->SetList(nullptr, m_source);
    ClearArticle();
    m_articleShown = false;
    Subset = nullptr;
    // As before the first pair was chosen: SelectLanguagePair takes a subset again.
    m_pair = 0;
    return pair;
}

// Clears what belongs to the old pair, takes the subset of the new one and fills the list from its
// start. Selecting the current pair again does nothing, so the search text and the article
// survive; ReleaseLanguagePair resets m_pair to get past that test.
void TfrmExtDict::SelectLanguagePair(int pair) {
    if (pair == m_pair) return;
    int source = -1, target = -1;
    DecodeLanguagePair(pair, source, target);
    // The languages are checked before anything is cleared, so a wrong number leaves the window as
    // it was.
    if (source < 0 || target < 0) return; // not a pair

    QToolTip::hideText();
    redSlownik->setToolTip(QString());
    // While this is set, a resize does not refill the list, which has no dictionaries until the
    // new subset is in place.
    SwitchingPair = true;
    EditTimer->stop();
    ListTimer->stop();
    // The result view is closed while the old subset is still in place, since the mark for it sits
    // on that subset's list.
    SetPatternView(false);
    setSearchText(QString());
    WordList->SetList(nullptr, source);
    ClearArticle();
    m_articleShown = false;

    m_pair = pair;
    if (TransSettings) TransSettings->SetDictionaryPair(static_cast<quint8>(pair));
    m_source = source;
    m_target = target;

    // Opening the dictionaries may take the activation away. The window takes it back just when it
    // was active before, so a switch made from another window does not pull this one forward.
    const bool hadFocus = isActiveWindow();
    openPairDictionaries(m_source, m_target);
    Subset = DictionariesSets().SubsetForLanguages(
        m_source, m_target, IsDictionaryProgram ? DictionaryProgramSubset : TranslatorSubset);
    if (hadFocus && !isActiveWindow()) activateWindow();

    WordList->SetList(displayed(), m_source);
    updateCaption();
    // This comes before the rows are counted, because it sets the list's font and the row height
    // depends on that font.
    applyLanguageControls();
    UpdateWordListScrollBar();
    FillWordList(0);
    // No entry is chosen after a switch, so the article stays empty until a lookup or a click.
    SelectRow(-1);
    SwitchingPair = false;
}

void TfrmExtDict::applyLanguageControls() {
    if (TransSettings) {
        constexpr int NameAndSize = FontPartName | FontPartSize;
        AssignEditFont(edtSzukajZew, TransSettings->FontInterface, NameAndSize);
        QFont listFont = lsbSlownik->font();
        // An empty name or a size of 0 in the settings leaves that part of the list's present font
        // unchanged.
        if (!TransSettings->FontWordlist.Name.isEmpty())
            listFont.setFamilies({TransSettings->FontWordlist.Name});
        if (TransSettings->FontWordlist.Size > 0) listFont.setPointSize(TransSettings->FontWordlist.Size);
        lsbSlownik->setFont(listFont);
        AssignRichEditFont(Article.get(), TransSettings->FontDictionary, NameAndSize);
    }
    // The display-dictionaries submenu holds the user dictionary of a pair that has one.
    const bool hasUser = displayed() && displayed()->IndexOfKind(KindUser) >= 0;
    actWyswietlajSlownikUzytkownika->setVisible(hasUser);
    actWyswietlajSlownikUzytkownika->setChecked(hasUser && displayed()->IsKindEnabled(KindUser));
    applyCommandLanguage();
    actCzcionkaListySlow->setVisible(wordListCommandsAvailable());
    BuildWikipediaMenus();
    // The key maps type the source language's letters.
    edtSzukajZew->setProperty(TMappedKeyFilter::LanguageProperty, m_source);
    applySpeechCommands();

    const int defaultPair = CurrentAppConst().DefaultPair;
    // The buttons compare the current source with both ends of the product's default pair. A
    // source that is neither leaves both up, and the first button wins if both ends were the same,
    // so the two are not down together.
    const bool defaultDirection = m_source == PairSourceLanguage(defaultPair);
    const bool reverseDirection = m_source == PairTargetLanguage(defaultPair);
    btnSlownikAng->setChecked(defaultDirection);
    btnSlownikPol->setChecked(reverseDirection && !defaultDirection);
    const bool twoLanguages = TransSettings && TransSettings->PairLanguages.Count() == 2;
    mniSlownik1->setVisible(twoLanguages);
    mniSlownik2->setVisible(twoLanguages);
    mniSlownik1->setChecked(defaultDirection);
    mniSlownik2->setChecked(reverseDirection && !defaultDirection);
    const int index = cmbLanguagePair->findData(m_pair);
    // A pair missing from the box leaves its present choice as it is.
    if (index >= 0) cmbLanguagePair->setCurrentIndex(index);
    UpdateLetterToolbar();
    applyArticleMenus();
}

void TfrmExtDict::fillPairCombo() {
    cmbLanguagePair->clear();
    if (!TransSettings) return;
    const TTranslationPairs& pairs = TransSettings->Pairs;
    for (int i = 0; i < pairs.Count(); ++i) {
        const int pair = pairs.GetItem(i)->Pair;
        cmbLanguagePair->addItem(pairs.GetItem(i)->GetDisplayName(), pair);
    }
    cmbLanguagePair->setMaxVisibleItems(std::max(pairs.Count(), 1));
    // Before the first pair is chosen m_pair is 0, and the box shows the pair kept in the
    // settings.
    const int current = cmbLanguagePair->findData(m_pair != 0 ? m_pair : TransSettings->TranslationPairDict);
    if (current >= 0) cmbLanguagePair->setCurrentIndex(current);
}

void TfrmExtDict::directionButtonClicked(QToolButton* button) {
    // A clicked button stays down; when that no longer matches the direction, the direction turns.
    button->setChecked(true);
    const int defaultPair = CurrentAppConst().DefaultPair;
    const bool wantsDefault = button == btnSlownikAng;
    const bool isDefault = m_source == PairSourceLanguage(defaultPair);
    // A source outside the default pair counts as not default: the first button then turns the
    // direction, and the second does nothing.
    if (wantsDefault != isDefault) actZmienKierunekSlZew->trigger();
}

// Swaps the two languages. When the swapped order forms no pair, the window stays as it is.
void TfrmExtDict::reverseDirectionKeepingText() {
    const int reverse = EncodeLanguagePair(m_target, m_source);
    if (reverse != NoLanguagePair) ChangePairKeepingText(reverse);
}

void TfrmExtDict::ChangePairKeepingText(int pair) {
    // The text is read first, because SelectLanguagePair empties the field.
    const QString kept = edtSzukajZew->text();
    SelectLanguagePair(pair);
    if (kept.isEmpty()) return;
    setSearchText(kept);
    edtSzukajZew->selectAll();
    // With fast search on, putting the text back into the emptied field starts the lookup by
    // itself.
    if (!actSzybkieSzukanie->isChecked()) FindAndShow(searchTextInternal(), false);
}

// The wait is off during the call so that the lookup has finished on return, and the result can
// tell whether an article is shown.
bool TfrmExtDict::ShowWord(const QString& word, int pair) {
    Debounce = false;
    SelectLanguagePair(pair);
    const QString shown = ConvertTextScript(word, m_source, TextFormatInternal, TextFormatScript);
    // Compared after the switch, which may have emptied the field, and before the new text goes
    // in.
    const bool unchanged = edtSzukajZew->text() == shown;
    setSearchText(shown);
    // With fast search the change of the field has looked the word up already (at once: no wait while
    // the debounce is off); the same text again changes nothing, so it is looked up here.
    if (!actSzybkieSzukanie->isChecked() || unchanged) FindAndShow(searchTextInternal(), false);
    Debounce = true;
    return m_articleShown;
}

// Stays in the current pair and, unlike ShowWord, leaves the debounce alone, so with fast search
// the article may come only after the wait.
void TfrmExtDict::ShowText(const QString& text) {
    SetPatternView(false);
    const QString shown = ConvertTextScript(text, m_source, TextFormatInternal, TextFormatScript);
    const bool unchanged = edtSzukajZew->text() == shown;
    setSearchText(shown);
    if (!actSzybkieSzukanie->isChecked() || unchanged) searchButtonClicked();
}

void TfrmExtDict::GoToEntry(const QString& text) {
    // ShowText expects internal spelling and converts it back to the script for the field, so text
    // in the language's own script is converted first.
    ShowText(ToInternalSpellingIfNonLatin(text, m_source));
}

} // namespace wf
