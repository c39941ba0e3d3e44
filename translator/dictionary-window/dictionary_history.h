#pragma once

// The history of looked-up words of the dictionary window: texts "[" + pair code + "] " + headword, oldest
// first, a current position and a navigating flag. The window builds its menus from it; this class keeps
// the list and its rules and needs no window.
//
// Entries come from the stored settings too, so every entry is checked before use: one shorter than eight
// characters, without the brackets around its code, or with a code of no pair the product offers is
// never taken.

#include <QString>
#include <QStringList>

namespace wf {

// The number of entries a history keeps: the stored option held to 1-1000.
int ClampHistoryMax(int value);

class TDictionaryHistory {
public:
    // "[" + the pair's four-letter code + "] " + the word.
    static QString MakeEntry(int pair, const QString& word);
    // The pair and the word of a well-formed entry of an enabled pair; false (and both left as they were)
    // for any other text.
    static bool ParseEntry(const QString& entry, int& pair, QString& word);

    // Replaces the list by the usable entries of the stored list, at most the newest maximum of them, and
    // puts the position on the newest.
    void Load(const QStringList& stored, int maximum);
    // Adds a looked-up word (nothing while navigating): entries after a valid position go, an equal entry
    // goes, the entry is appended, the oldest go while more than maximum remain; the position becomes
    // the newest.
    void Add(int pair, const QString& word, int maximum);
    // Empties the list (position -1).
    void Clear();
    // Position := the newest entry (-1 when empty).
    void ResetPosition();

    int Count() const { return int(m_items.size()); }
    bool CanGoBack() const { return m_position > 0; }
    bool CanGoNext() const { return m_position >= 0 && m_position < Count() - 1; }

    // The entries, oldest first.
    const QStringList& Items() const { return m_items; }
    // The entry shown (-1: none).
    int Position() const { return m_position; }
    void SetPosition(int position) { m_position = position; }
    // While the window goes to an entry of the list, the words it looks up are not added.
    bool Navigating() const { return m_navigating; }
    void SetNavigating(bool on) { m_navigating = on; }

private:
    QStringList m_items;
    int m_position = -1;
    bool m_navigating = false;
};

} // namespace wf
