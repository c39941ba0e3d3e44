// The word list of the dictionary window: the rows on view, the scroll bar, the keys and the wheel, the
// letter bar and the pattern-search view.

#include "translator/dictionary-window/dictionary_window.h"

#include "dictionary/lookup/main_dictionary.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "foundation/base/ask_interface.h"
#include "foundation/encodings/text_formats.h"
#include "foundation/ui/ask_dialog.h"
#include "translator/dictionary-window/letter_table.h"
#include "translator/dictionary-window/word_list_model.h"

#include <QAction>
#include <QApplication>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <initializer_list>

namespace wf {

// ---- rows on view ----

int TfrmExtDict::itemHeight() const {
    // Two pixels are added to the font height for spacing. The result is at least 1 because
    // countVisibleRows divides by it.
    return std::max(QFontMetrics(lsbSlownik->font()).height() + 2, 1);
}

int TfrmExtDict::countVisibleRows() const {
    // The list's own height once it is laid out; otherwise (hidden, or never shown) the height the
    // client area has, or failing that the window's: never less than one row.
    int height = 0;
    if (lsbSlownik->isVisible() && lsbSlownik->viewport()->height() > 0)
        height = lsbSlownik->viewport()->height();
    else if (pnlSlownikMain->isVisible() && pnlSlownikMain->height() > 0)
        height = pnlSlownikMain->height();
    else
        height = this->height();
    // A partly visible row is not counted: a height of 205 with rows of 20 gives 10.
    return std::max(height / itemHeight(), 1);
}

// Setting the range or the value makes the scroll bar report a move. The flag makes scrollBarMoved
// ignore it; otherwise each fill of the list would start another one.
void TfrmExtDict::syncScrollBar() {
    m_scrolling = true;
    scbSlownik->setRange(0, WordList->Maximum());
    scbSlownik->setPageStep(std::max(WordList->VisibleRows(), 1));
    scbSlownik->setSingleStep(1);
    scbSlownik->setValue(WordList->ScrollPosition());
    m_scrolling = false;
}

// The position is the global row that comes first on view. The scroll bar is synchronised after
// the fill, so that it shows the position the model really took. Callers that want a row selected
// call SelectRow afterwards.
void TfrmExtDict::FillWordList(int position) {
    if (!Subset) {
        WordList->ClearRows();
        return;
    }
    WordList->Fill(position);
    syncScrollBar();
}

// For a change of what the list contains: the old headword and row no longer mean anything and are
// forgotten. It fills no rows itself, so the callers follow it with FillWordList.
void TfrmExtDict::UpdateWordListScrollBar() {
    CurrentHeadword.clear();
    CurrentRow = 0;
    WordList->SetVisibleRows(countVisibleRows());
    WordList->ResetState();
    syncScrollBar();
}

void TfrmExtDict::pnlSlownikMainResize() {
    // During a change of pair the model has no list for a while, and SelectLanguagePair recounts
    // the rows itself at the end.
    if (!isVisible() || SwitchingPair) return;
    // The selection and the scroll position are read before the recount and the refill, which may
    // change both.
    const int row = SelectedRow();
    const int oldScroll = WordList->ScrollPosition();
    const int visible = countVisibleRows();
    if (visible <= 0) return;
    WordList->SetVisibleRows(visible);
    WordList->Recount();
    // A taller window lowers the maximum. With an old position of 95 and a new maximum of 90,
    // filling starts at 90, and the placement below works out where the selected entry belongs.
    const int clamped = std::clamp(oldScroll, 0, WordList->Maximum());
    FillWordList(clamped);
    const TWordListPlacement placement = WordListRefreshPlacement(row, oldScroll, clamped, visible);
    if (placement.Row < 0) return;
    if (placement.Scroll != WordList->ScrollPosition()) FillWordList(placement.Scroll);
    // With no rows at all the minimum is -1, which SelectRow takes as no selection.
    SelectRow(std::min(placement.Row, WordList->RowCount() - 1));
}

// Puts the wanted entry at the top when the list can scroll that far. With a maximum of 90, global
// row 40 gives position 40 and row 0, while global row 95 gives position 90 and row 5.
void TfrmExtDict::SelectGlobalRow(int globalRow) {
    if (globalRow < 0) return;
    WordList->SetVisibleRows(countVisibleRows());
    WordList->Recount();
    const int position = std::min(globalRow, WordList->Maximum());
    FillWordList(position);
    SelectRow(std::min(globalRow - position, WordList->RowCount() - 1));
}

// The row counts from the first one on view, not from the start of the dictionaries. A row outside
// the filled ones, such as -1, clears both the selection and the current index.
void TfrmExtDict::SelectRow(int row) {
    m_selecting = true;
    if (row < 0 || row >= WordList->RowCount()) {
        lsbSlownik->selectionModel()->clear();
    } else {
        const QModelIndex index = WordList->index(row);
        lsbSlownik->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        lsbSlownik->scrollTo(index);
    }
    m_selecting = false;
}

int TfrmExtDict::SelectedRow() const {
    const QModelIndex current = lsbSlownik->selectionModel()->currentIndex();
    // The current index can outlive the selection, so a row counts as selected just when both
    // agree.
    if (!current.isValid() || !lsbSlownik->selectionModel()->isSelected(current)) return -1;
    return current.row();
}

void TfrmExtDict::scrollBarMoved(int value) {
    if (m_scrolling) return;
    scrollListKeepingSelection(value);
}

void TfrmExtDict::scrollListKeepingSelection(int position) {
    // The entry selected stays selected while it is on view.
    const int row = SelectedRow();
    // The row on view is turned into a global one before the refill. With position 100 and row 3
    // the entry is 103: scrolling to 101 selects row 2, and scrolling to 104 gives -1, so nothing
    // is selected again.
    const int global = row >= 0 ? WordList->ScrollPosition() + row : -1;
    FillWordList(std::clamp(position, 0, WordList->Maximum()));
    const int newRow = global - WordList->ScrollPosition();
    if (global >= 0 && newRow >= 0 && newRow < WordList->RowCount()) SelectRow(newRow);
}

// ---- keys and clicks ----

bool TfrmExtDict::WordListKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    // WordListKey decides from this snapshot alone and touches no widget. When it does not handle
    // the key, false is returned and nothing here has changed.
    TWordListKeyState state;
    state.Row = SelectedRow();
    state.Scroll = WordList->ScrollPosition();
    state.Visible = WordList->VisibleRows();
    state.Maximum = WordList->Maximum();
    state.Large = std::max(scbSlownik->pageStep(), 1);
    const TWordListKeyStep step = WordListKey(state, key, modifiers.testFlag(Qt::ControlModifier));
    if (!step.Handled) return false;
    // The refill comes before the selection, since step.Row counts from the new scroll position.
    if (step.Scroll != state.Scroll) FillWordList(step.Scroll);
    SelectRow(std::min(step.Row, WordList->RowCount() - 1));
    WordListClick();
    return true;
}

// Moves within the rows already filled, without scrolling. The result tells the caller whether the
// key is used up.
bool TfrmExtDict::wordListOwnMove(int key) {
    const int row = WordListOwnMove(SelectedRow(), WordList->RowCount(), WordList->VisibleRows(), key);
    if (row < 0) {
        // A key of the list that moves nothing here is still the list's.
        return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Home || key == Qt::Key_End ||
               key == Qt::Key_PageUp || key == Qt::Key_PageDown;
    }
    SelectRow(row);
    WordListClick();
    return true;
}

// Shows the article of the selected row, either at once when ClickNow is set or after the wait of
// ListTimer. ClickNow is spent by each call, also when no row is selected, so that it cannot hurry
// a later move.
void TfrmExtDict::WordListClick() {
    if (SelectedRow() < 0) {
        ClickNow = false;
        return;
    }
    // A typed search still waiting would replace the entry just chosen.
    EditTimer->stop();
    if (ClickNow) {
        ClickNow = false;
        ListTimer->stop();
        if (!Busy) ShowArticleOfRow(SelectedRow(), true, true);
        return;
    }
    if (Busy) return;
    ListTimer->start(); // a further move while it runs starts the wait again
}

void TfrmExtDict::listTimerElapsed() {
    // The state is checked again here, because the window may have become busy or lost its
    // selection since the timer was started.
    if (Busy) return;
    const int row = SelectedRow();
    if (row >= 0) ShowArticleOfRow(row, true, true);
}

// ---- letters ----

void TfrmExtDict::UpdateLetterToolbar() {
    const QString letters = DictionaryLetters(m_source).toUpper();
    for (QToolButton* button : LetterButtons) {
        // Tags count from 1, so tag 1 takes the first letter. Buttons beyond the alphabet of the
        // language are hidden and lose their letter.
        const int tag = button->property("tag").toInt();
        if (tag >= 1 && tag <= letters.size()) {
            const QString letter = letters.mid(tag - 1, 1);
            // The property keeps the internal letter, which letterClicked looks up, while the
            // caption shows it in the language's script.
            button->setProperty("letter", letter);
            button->setText(ConvertTextFormat(letter, m_source, TextFormatInternal, TextFormatScript));
            button->setVisible(true);
        } else {
            button->setProperty("letter", QString());
            button->setText(QString());
            button->setVisible(false);
        }
    }
}

void TfrmExtDict::letterClicked(QToolButton* button) {
    // The result view is left first, because the global row computed below belongs to the full
    // list.
    SetPatternView(false);
    QString letter = button ? button->property("letter").toString().trimmed() : QString();
    if (letter.isEmpty()) letter = QStringLiteral("A");
    TTransMainDictionary* main = mainDictionary();
    TDictionaryList* list = displayed();
    if (!main || !list) return;
    const int index = main->IndexOfLetter(letter);
    if (index < 0) return;
    // The letter is found in the main dictionary, but the list mixes the displayed dictionaries,
    // so the index is converted to a row of the whole list.
    const int global = list->GlobalIndex(index, true);
    WordList->SetVisibleRows(countVisibleRows());
    WordList->Recount();
    // With a maximum of 980 and global row 995, the list stops at 980 and row 15 is selected.
    FillWordList(std::min(global, WordList->Maximum()));
    // Row 0, unless the list could not scroll that far (the last letters).
    SelectRow(std::clamp(global - WordList->ScrollPosition(), 0, std::max(WordList->RowCount() - 1, 0)));
    ClickNow = true;
    WordListClick();
}

// ---- pattern-search view ----

void TfrmExtDict::SetPatternView(bool on) {
    TDictionaryList* list = displayed();
    // A call that changes nothing returns early, so callers may ask for the full list at any time
    // without losing the place in it.
    if (!list || list->AnySecondary() == on) return;
    btnPokazWszystkie->setVisible(on);
    btnPokazWszystkie->setEnabled(on);
    list->SetSecondary(on);
    UpdateWordListScrollBar();
    FillWordList(WordList->ScrollPosition());
    // Entering the view selects the first match and starts its article. Leaving it selects
    // nothing, since the callers go on to choose a row or clear the window.
    if (on) {
        SelectRow(0);
        WordListClick();
    }
}

} // namespace wf

// ---- pattern search ----

namespace wf {

namespace {

// The most matches the result view shows.
constexpr int PatternMatchLimit = 1000;

// Fills the placeholders from left to right, one number each. Surplus numbers are ignored, and
// surplus placeholders stay in the text.
QString withNumbers(QString format, std::initializer_list<int> numbers) {
    for (const int number : numbers) {
        const qsizetype at = format.indexOf(QStringLiteral("%d"));
        if (at < 0) break;
        format.replace(at, 2, QString::number(number));
    }
    return format;
}

} // namespace

// Clears the search field and the article, counts the matches, cuts them to the limit, opens the
// result view and reports the number. An empty pattern stops after the clearing, without a
// message.
void TfrmExtDict::SearchByPattern(TfrmDictSearchDialog* dialog, const QString& pattern, bool wholeWords,
                                  bool matchCase) {
    (void)dialog;
    EditTimer->stop();
    ListTimer->stop();
    Busy = true;
    setSearchText(QString());
    Busy = false;
    ClearArticle();
    m_articleShown = false;
    m_articleHeadword.clear();
    m_articleWordForm.clear();
    // The results of an earlier search have to be left here: SetPatternView(true) below does
    // nothing when the view is already on, and the new matches would not be filled in.
    SetPatternView(false);
    // Lets the cleared window paint itself before the count blocks it. The list is fetched after
    // that, as handled events may have changed it.
    QCoreApplication::processEvents();
    TDictionaryList* list = displayed();
    if (pattern.isEmpty() || !list) return;

    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int count = list->CountMatches(pattern, wholeWords, matchCase);
    QApplication::restoreOverrideCursor();

    QString message;
    if (count <= 0) {
        message = text(TGuiText::NoEntriesFound);
    } else {
        if (count > PatternMatchLimit) {
            // The main dictionary's last matches go; when it holds fewer than are too many, the last ones
            // of the other dictionaries too, so that the list shows the limit.
            int excess = count - PatternMatchLimit;
            TTransMainDictionary* main = mainDictionary();
            const auto trim = [&excess](TTransDictionary* dictionary) {
                // With 1300 matches, 200 of them in the main dictionary, the excess is 300: the
                // main one gives up 200, and the remaining 100 come from the others, starting with
                // the last in the list.
                const int n = std::min(excess, dictionary->Results->Count());
                dictionary->TrimUndo(n);
                excess -= n;
            };
            if (main) trim(main);
            for (int i = list->Count() - 1; i >= 0 && excess > 0; --i) {
                // The main dictionary has been trimmed already. Entries of another type and
                // dictionaries not displayed are passed over.
                auto* other = dynamic_cast<TTransMainDictionary*>(list->Items(i));
                if (other && other != main && other->Displayed) trim(other);
            }
        }
        // The view opens after the trimming, because opening it counts and fills the rows.
        SetPatternView(true);
        // The count is still the full one from before the trimming: 1000 gives the plain message,
        // 1001 the one that names the limit twice.
        message = count <= PatternMatchLimit ? withNumbers(text(TGuiText::EntriesFound), {count})
                                             : withNumbers(text(TGuiText::EntriesFoundFirstShown),
                                                           {PatternMatchLimit, PatternMatchLimit});
    }
    if (m_ask) {
        m_ask->AskUser(message, AskKindOk, AskAlignLeft, false, false);
    } else {
        TfrmAskDialog box(this);
        box.ApplyTexts();
        box.Ask(this, message, AskKindOk, AskAlignLeft, false, false);
    }
}

} // namespace wf
