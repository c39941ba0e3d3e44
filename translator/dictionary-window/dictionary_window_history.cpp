// The history of the dictionary window: adding the words shown, going back and forth, and the menus that
// list the entries (newest first).

#include "translator/dictionary-window/dictionary_window.h"
#include "program-ui/text_to_speech.h"

#include "foundation/encodings/text_formats.h"
#include "foundation/language/language_table.h"
#include "foundation/product/language_pairs.h"
#include "foundation/product/product_record.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/ui/rich_text_routines.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

namespace wf {

namespace {

// Both the user's setting and the 20 used when there are no settings pass through ClampHistoryMax,
// so an odd stored value is limited before it reaches History.Add.
int historyMaximum() {
    return ClampHistoryMax(TransSettings ? TransSettings->DictHistoryMax : 20);
}

} // namespace

// Nothing is added while an entry of the history is being revisited: the lookup that
// GoToHistoryItem runs would otherwise append the word again and move the position to the end.
// Empty words and words without a pair are dropped too.
void TfrmExtDict::AddToHistory(const QString& word) {
    if (History.Navigating() || word.isEmpty() || m_pair == NoLanguagePair) return;
    History.Add(m_pair, word, historyMaximum());
    ResetHistoryPosition();
}

// After an addition or a clearing there is nothing newer to go to. Back needs two entries, because
// the newest one is the word already shown.
void TfrmExtDict::ResetHistoryPosition() {
    History.ResetPosition();
    actHistoriaBack->setEnabled(History.Count() >= 2);
    actHistoriaNext->setEnabled(false);
}

// After a jump the position may lie anywhere in the list, so the history itself is asked, unlike
// in ResetHistoryPosition.
void TfrmExtDict::updateHistoryCommands() {
    actHistoriaBack->setEnabled(History.CanGoBack());
    actHistoriaNext->setEnabled(History.CanGoNext());
}

// Items run from oldest (0) to newest. An index out of range or an entry that cannot be parsed
// changes nothing shown.
void TfrmExtDict::GoToHistoryItem(int index) {
    History.SetNavigating(true);
    int pair = 0;
    QString word;
    if (index >= 0 && index < History.Count() &&
        TDictionaryHistory::ParseEntry(History.Items()[index], pair, word)) {
        History.SetPosition(index);
        // Fast search is switched off around the change of the search text, so that the explicit
        // FindAndShow below is the one lookup made. The user's choice is put back afterwards.
        const bool fast = actSzybkieSzukanie->isChecked();
        actSzybkieSzukanie->setChecked(false);
        // The pair is switched before the word is converted, since the conversion uses the
        // m_source that the switch sets. A pair that is not enabled is not selected, and the word
        // is then looked up in the current one.
        if (pair != m_pair && IsLanguagePairEnabled(pair, false)) SelectLanguagePair(pair);
        setSearchText(ConvertTextScript(word, m_source, TextFormatInternal, TextFormatScript));
        FindAndShow(searchTextInternal(), false);
        actSzybkieSzukanie->setChecked(fast);
        updateHistoryCommands();
    }
    History.SetNavigating(false);
}

void TfrmExtDict::historyBack() {
    if (!History.Navigating() && History.CanGoBack()) GoToHistoryItem(History.Position() - 1);
}

void TfrmExtDict::historyNext() {
    if (!History.Navigating() && History.CanGoNext()) GoToHistoryItem(History.Position() + 1);
}

void TfrmExtDict::clearHistory() {
    History.Clear();
    BuildHistoryMenus();
    ResetHistoryPosition();
}

// Returns null for an entry that cannot be parsed, and the callers skip it. The action keeps the
// index, not the word, so the menus have to be rebuilt once entries shift.
QAction* TfrmExtDict::historyItem(int index, QObject* parent) {
    int pair = 0;
    QString word;
    if (!TDictionaryHistory::ParseEntry(History.Items().value(index), pair, word)) return nullptr;
    // The script follows the entry's own pair and not m_source, because one menu mixes entries of
    // several pairs.
    QString caption = ConvertTextScript(word, PairSourceLanguage(pair), TextFormatInternal, TextFormatScript);
    caption.replace(u'&', QStringLiteral("&&")); // a word, not a mnemonic
    auto* item = new QAction(caption, parent);
    item->setData(index);
    item->setToolTip(GetPairDisplayName(pair));
    connect(item, &QAction::triggered, this, [this, index] { GoToHistoryItem(index); });
    return item;
}

void TfrmExtDict::BuildHistoryMenus() {
    // The history menu also has fixed items, so just the tracked ones are taken out and deleted.
    // The back and next menus hold nothing else and are cleared whole, which deletes the actions
    // they own.
    for (QAction* item : std::as_const(m_historyItems)) {
        mniHistoria->removeAction(item);
        delete item;
    }
    m_historyItems.clear();
    pmnHistoriaBack->clear();
    pmnHistoriaNext->clear();

    // Newest first in the history menu, before its last separator, the current one checked.
    for (int i = History.Count() - 1; i >= 0; --i) {
        QAction* item = historyItem(i, mniHistoria);
        if (!item) continue;
        item->setCheckable(true);
        item->setChecked(i == History.Position());
        mniHistoria->insertAction(m_historySeparator, item);
        m_historyItems.append(item);
    }
    // Older entries in the back list, nearest first; newer in the next list, newest first.
    for (int i = History.Position() - 1; i >= 0; --i) {
        // With five entries and position 2, the back list gets 1 and 0, and the next list gets 4
        // and 3.
        if (QAction* item = historyItem(i, pmnHistoriaBack)) pmnHistoriaBack->addAction(item);
    }
    // The test of the position matters when there is none: with -1 every entry would count as
    // newer.
    for (int i = History.Count() - 1; i > History.Position() && History.Position() >= 0; --i) {
        if (QAction* item = historyItem(i, pmnHistoriaNext)) pmnHistoriaNext->addAction(item);
    }
}

// ---- reading aloud ----

void TfrmExtDict::applySpeechCommands() {
    // The voice reads English only, and only products with speech offer it.
    const bool offered = CurrentAppConst().Features.test(FeatureSpeechOutput) && m_source == LanguageEnglish;
    for (QAction* action : {actGadaj, actGadajSlowo}) {
        action->setVisible(offered);
        action->setEnabled(offered);
    }
}

// A connected receiver of the signal takes precedence over the shared speech object. With neither,
// the word is silently dropped.
void TfrmExtDict::speak(const QString& word) {
    if (connected(&TfrmExtDict::speakRequested)) {
        emit speakRequested(word);
    } else if (Gadanie) {
        Gadanie->Speak(word);
    }
}

// Speaks just while the read-word command is checked, whereas readWord ignores that check and
// needs a shown article instead.
void TfrmExtDict::SpeakWord(const QString& word) {
    if (m_source == LanguageEnglish && actGadajSlowo->isChecked()) speak(word);
}

void TfrmExtDict::readWord() {
    if (m_source == LanguageEnglish && m_articleShown && !CurrentHeadword.isEmpty()) speak(CurrentHeadword);
}

} // namespace wf
