/*
 * Keeps a window of rows over a merged dictionary list and works out where scroll position and
 * selection go on keys and refreshes. SetList only attaches the list; ResetState or Recount then
 * takes the total, and Fill fetches headwords and references into two parallel lists, which the
 * row lookups and DisplayText read. The maximum scroll position depends on the total and the
 * visible rows, so it is recomputed whenever either is set. The free functions at the end hold no
 * state: they take positions and return new ones for the caller to apply.
 */
#include "translator/dictionary-window/word_list_model.h"

#include "dictionary/lookup/trans_dictionary.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "dictionary/stores/dictionary_kinds.h"
#include "foundation/encodings/text_formats.h"
#include "foundation/language/word_form_helpers.h"

#include <algorithm>

namespace wf {

TWordListModel::TWordListModel(QObject* parent) : QAbstractListModel(parent) {}

// Scroll position, total and maximum still describe the former list until ResetState is called.
void TWordListModel::SetList(TDictionaryList* list, int sourceLanguage) {
    beginResetModel();
    m_list = list;
    m_language = sourceLanguage;
    m_headwords.clear();
    m_references.clear();
    endResetModel();
}

void TWordListModel::SetUserDictionaryMark(const QString& text) {
    if (m_userMark == text) return;
    m_userMark = text;
    // Display text is composed on request, so announcing the change is enough to show the new
    // mark. With no rows there is no valid index range to announce.
    if (!m_headwords.isEmpty()) emit dataChanged(index(0), index(int(m_headwords.size()) - 1));
}

void TWordListModel::SetNoteMark(const QString& text) {
    if (m_noteMark == text) return;
    m_noteMark = text;
    if (!m_headwords.isEmpty()) emit dataChanged(index(0), index(int(m_headwords.size()) - 1));
}

void TWordListModel::ResetState() {
    m_scroll = 0;
    Recount();
}

void TWordListModel::Recount() {
    m_total = m_list ? std::max(m_list->TotalCount(), 0) : 0;
    // With 100 entries and 20 visible rows the last scroll position is 80; with 5 entries it is 0,
    // since all fit.
    m_maximum = std::max(m_total - m_visible, 0);
}

void TWordListModel::Fill(int position) {
    beginResetModel();
    // Only the lower end is limited here; a position beyond m_maximum is kept and passed to the
    // list as it is.
    m_scroll = std::max(position, 0);
    m_headwords.clear();
    m_references.clear();
    if (m_list) m_list->CollectEntries(m_scroll, m_visible, m_headwords, m_references);
    // Both lists name the same rows; a list that came back uneven is cut to the shorter.
    const qsizetype rows = std::min(m_headwords.size(), m_references.size());
    m_headwords.resize(rows);
    m_references.resize(rows);
    endResetModel();
}

void TWordListModel::ClearRows() {
    beginResetModel();
    m_headwords.clear();
    m_references.clear();
    endResetModel();
}

void TWordListModel::SetVisibleRows(int rows) {
    // At least one row keeps the index of the last visible row from going negative. Nothing is
    // fetched here, so the rows held stay as they are until the next Fill.
    m_visible = std::max(rows, 1);
    m_maximum = std::max(m_total - m_visible, 0);
}

QString TWordListModel::Headword(int row) const {
    return row >= 0 && row < m_headwords.size() ? m_headwords[row] : QString();
}

bool TWordListModel::RowReference(int row, int& listIndex, int& entryIndex) const {
    if (row < 0 || row >= m_references.size()) return false;
    const QString& reference = m_references[row];
    // "2=17" gives list index 2 and entry index 17. The output arguments are written only after
    // both halves have parsed, so on false they keep the caller's values.
    const qsizetype separator = reference.indexOf(u'=');
    if (separator < 0) return false;
    bool listOk = false, entryOk = false;
    const int l = reference.left(separator).toInt(&listOk);
    const int e = reference.mid(separator + 1).toInt(&entryOk);
    if (!listOk || !entryOk) return false;
    listIndex = l;
    entryIndex = e;
    return true;
}

int TWordListModel::RowOfEntry(int listIndex, int entryIndex) const {
    // The search compares whole strings, so this has to build the same form the fetched references
    // have; indexOf supplies the -1 when nothing matches.
    const QString reference = QStringLiteral("%1=%2").arg(listIndex).arg(entryIndex);
    return int(m_references.indexOf(reference));
}

QString TWordListModel::DisplayText(int row) const {
    QString headword = Headword(row);
    if (headword.isEmpty()) return headword;
    // back() needs a non-empty string, which the return above ensures. The mark is added while the
    // text is still in the internal format, before the conversion to script.
    headword = AddSpanishOpeningMark(headword, headword.back(), m_language);
    QString text = ConvertTextFormat(headword, m_language, TextFormatInternal, TextFormatScript);
    int listIndex = 0, entryIndex = 0;
    if (m_list && RowReference(row, listIndex, entryIndex)) {
        const TTransDictionary* dictionary = m_list->Items(listIndex);
        if (dictionary && dictionary->Kind == KindUser) text += QStringLiteral("  [%1]").arg(m_userMark);
    }
    // The query gets the headword as fetched, not the converted text with its marks. An empty
    // function counts as no note.
    if (m_hasNote && m_hasNote(Headword(row))) text += QStringLiteral("  [%1]").arg(m_noteMark);
    return text;
}

int TWordListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_headwords.size());
}

QVariant TWordListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_headwords.size()) return QVariant();
    if (role == Qt::DisplayRole) return DisplayText(index.row());
    return QVariant();
}

// ---- keys ----

TWordListKeyStep WordListKey(const TWordListKeyState& state, int key, bool ctrl) {
    const int r = state.Row;
    const int s = state.Scroll;
    const int v = std::max(state.Visible, 1);
    const int m = std::max(state.Maximum, 0);
    const int large = std::max(state.Large, 1);
    TWordListKeyStep step{false, s, r};
    switch (key) {
    case Qt::Key_PageUp:
        if (r == 0 && s == 0) return step;
        step.Handled = true;
        if (s > 0)
            step.Scroll = std::max(s - large, 0);
        else
            step.Row = 0;
        return step;
    case Qt::Key_PageDown:
        if (r == v - 1 && s == m) return step;
        step.Handled = true;
        if (s == m)
            step.Row = v - 1;
        else
            step.Scroll = std::min(s + large, m);
        return step;
    case Qt::Key_End:
        if (ctrl) {
            if (r == v - 1 && s == m) return step;
            step = {true, m, v - 1};
        } else if (r < v - 1) {
            step = {true, s, v - 1};
        }
        return step;
    case Qt::Key_Home:
        if (ctrl) {
            if (r != 0 || s != 0) step = {true, 0, 0};
        } else if (r > 0) {
            step = {true, s, 0};
        }
        return step;
    case Qt::Key_Up:
    case Qt::Key_Left:
        // Only the top row scrolls, by one, and the selection stays on row 0, so it lands on the
        // previous entry.
        if (r == 0 && s > 0) step = {true, s - 1, 0};
        return step;
    case Qt::Key_Down:
    case Qt::Key_Right:
        // The mirror case: the selection stays on the bottom row while the list moves on by one
        // entry.
        if (r == v - 1 && s < m) step = {true, s + 1, v - 1};
        return step;
    default: return step;
    }
}

int WordListOwnMove(int row, int rows, int visible, int key) {
    if (rows <= 0) return -1;
    const int last = rows - 1;
    // A page is one row short of the view, so one row stays as overlap: with 10 visible, row 3
    // goes to 12 or to the last row if that comes first.
    const int page = std::max(visible - 1, 1);
    switch (key) {
    case Qt::Key_Up: return row < 0 ? 0 : (row > 0 ? row - 1 : -1);
    case Qt::Key_Down: return row < 0 ? 0 : (row < last ? row + 1 : -1);
    case Qt::Key_Home: return row != 0 ? 0 : -1;
    case Qt::Key_End: return row != last ? last : -1;
    case Qt::Key_PageUp: return row != 0 ? std::max(row - page, 0) : -1;
    // Without a selection row is -1, and the page is counted from row 0 instead.
    case Qt::Key_PageDown: return row != last ? std::min(std::max(row, 0) + page, last) : -1;
    default: return -1;
    }
}

// ---- refresh ----

TWordListPlacement WordListRefreshPlacement(int row, int oldScroll, int clampedScroll, int visible) {
    TWordListPlacement placement{clampedScroll, -1};
    if (row < 0) return placement;
    const int v = std::max(visible, 1);
    // Row 3 at old scroll 40 is global row 43. With 10 visible rows, a clamped scroll of 45 gives
    // scroll 43 and row 0, one of 38 keeps the scroll and gives row 5, and one of 30 gives scroll
    // 34 and row 9.
    const int g = row + oldScroll;
    if (g < clampedScroll) {
        placement = {g, 0};
    } else if (g < clampedScroll + v) {
        placement.Row = g - clampedScroll;
    } else {
        placement = {g - v + 1, v - 1};
    }
    return placement;
}

} // namespace wf
