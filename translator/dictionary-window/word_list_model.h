#pragma once

// The word list of the dictionary window: a model over the merged list of a pair's displayed
// dictionaries (TDictionaryList) that holds only the rows on view. A row is named by its global position
// in the merged list; the model keeps the position of its first row (the scroll position), the number of
// rows that fit the view, the total and, for the rows it holds, their headwords and their references
// "<list index>=<entry index>".
//
// The placement rules the window applies to it (the keys of the list, the refresh after a resize) are
// plain functions here, so they can be checked without a window.

#include <QAbstractListModel>
#include <QStringList>

#include <functional>

namespace wf {

class TDictionaryList;

class TWordListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit TWordListModel(QObject* parent = nullptr);

    // The merged list of the current pair (not owned; null: no pair) and its source language. Clears the
    // rows; the caller resets and fills.
    void SetList(TDictionaryList* list, int sourceLanguage);
    TDictionaryList* List() const { return m_list; }

    // The mark after the headword of a user-dictionary row (the interface's "user dict.").
    void SetUserDictionaryMark(const QString& text);
    // The mark after a headword that has a note (the interface's "note"), and whether one has (the
    // dictionary program's notes; no mark without it).
    void SetNoteMark(const QString& text);
    void SetNoteQuery(std::function<bool(const QString& headword)> hasNote) {
        m_hasNote = std::move(hasNote);
    }

    // Scroll position 0, total from the list (0 without one), maximum := max(total - visible, 0).
    void ResetState();
    // The total again from the list and the maximum from it; the scroll position is kept.
    void Recount();
    // Fetches the rows from the global position (the scroll position becomes it): at most VisibleRows.
    // Nothing is fetched without a list.
    void Fill(int position);
    // Drops the rows (the state stays).
    void ClearRows();

    void SetVisibleRows(int rows);
    int VisibleRows() const { return m_visible; }
    int ScrollPosition() const { return m_scroll; }
    int Total() const { return m_total; }
    int Maximum() const { return m_maximum; }
    int RowCount() const { return int(m_headwords.size()); }

    // The headword of a fetched row in the dictionaries' spelling; empty outside.
    QString Headword(int row) const;
    // The list index of the row's dictionary and the entry index in it; false outside the rows or for a
    // reference that does not read as two numbers.
    bool RowReference(int row, int& listIndex, int& entryIndex) const;
    // The row showing the entry of the dictionary at the list index, -1 when none does.
    int RowOfEntry(int listIndex, int entryIndex) const;
    // What the row shows: the headword in its own script with the Spanish opening mark where the language
    // needs one, and the mark of a user-dictionary row.
    QString DisplayText(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    TDictionaryList* m_list = nullptr;
    int m_language = 0;
    QString m_userMark;
    QString m_noteMark;
    int m_scroll = 0;
    int m_visible = 1;
    int m_total = 0;
    int m_maximum = 0;
    QStringList m_headwords;
    QStringList m_references;
    std::function<bool(const QString& headword)> m_hasNote;
};

// ---- the keys of the list ----

// The list as a key finds it: the selected row (-1 none), the scroll position, the visible rows, the
// maximum scroll position, the large change of the scroll bar.
struct TWordListKeyState {
    int Row = -1;
    int Scroll = 0;
    int Visible = 1;
    int Maximum = 0;
    int Large = 1;
};

// What the key does: whether the list handles it (a handled key is swallowed) and, when it does, the new
// scroll position and the row to select (before it is limited to the last row fetched).
struct TWordListKeyStep {
    bool Handled = false;
    int Scroll = 0;
    int Row = -1;
};

// Page Up, Page Down, Home, End (each with or without Ctrl), Up, Left, Down and Right at the edges of the
// view; every other key and the keys inside the view are left to the list's own moves.
TWordListKeyStep WordListKey(const TWordListKeyState& state, int key, bool ctrl);

// The list's own move for a key the step left unhandled: the row it moves to within the fetched rows
// (rows of them), or -1 when the key moves nothing.
int WordListOwnMove(int row, int rows, int visible, int key);

// ---- the refresh after a resize or a change of the list ----

struct TWordListPlacement {
    int Scroll = 0;
    int Row = -1; // -1: no row selected
};

// The selected row r (-1 none) at the old scroll position s, the scroll position the fill clamped to and
// the visible rows: the old global row g = r + s stays on view (above: it becomes the first row; below:
// the last).
TWordListPlacement WordListRefreshPlacement(int row, int oldScroll, int clampedScroll, int visible);

} // namespace wf
