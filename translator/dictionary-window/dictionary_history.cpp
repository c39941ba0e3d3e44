/*
 * Keeps the looked-up words as bracketed texts and turns such a text back into a pair and a word.
 * Stored texts enter the list only through the check in ParseEntry. Load and Add both trim from
 * the old end and finish with the position on the newest entry.
 */
#include "translator/dictionary-window/dictionary_history.h"

#include "foundation/product/language_pairs.h"

#include <algorithm>

namespace wf {

namespace {

// "[" + four code letters + "] ": the word starts at the eighth character.
constexpr int HistoryWordStart = 7;

} // namespace

int ClampHistoryMax(int value) {
    return std::clamp(value, 1, 1000);
}

QString TDictionaryHistory::MakeEntry(int pair, const QString& word) {
    return u'[' + GetLanguagePairCode(pair) + QStringLiteral("] ") + word;
}

bool TDictionaryHistory::ParseEntry(const QString& entry, int& pair, QString& word) {
    // The size test comes first so that the indexes up to 6 can be read, and it demands a word:
    // "[abcd] x" has 8 characters and goes on, "[abcd] " has 7 and fails.
    if (entry.size() < HistoryWordStart + 1 || entry[0] != u'[' || entry[5] != u']' || entry[6] != u' ')
        return false;
    const int parsed = LanguagePairOfCode(QStringView(entry).mid(1, 4));
    if (parsed == NoLanguagePair || !IsLanguagePairEnabled(parsed, false)) return false;
    pair = parsed;
    word = entry.mid(HistoryWordStart);
    return true;
}

void TDictionaryHistory::Load(const QStringList& stored, int maximum) {
    m_items.clear();
    int pair = 0;
    QString word;
    for (const QString& entry : stored) {
        if (ParseEntry(entry, pair, word)) m_items.append(entry);
    }
    const int keep = ClampHistoryMax(maximum);
    if (m_items.size() > keep) m_items = m_items.mid(m_items.size() - keep);
    ResetPosition();
}

void TDictionaryHistory::Add(int pair, const QString& word, int maximum) {
    if (m_navigating) return;
    // With five entries and position 2, entries 3 and 4 are dropped here; at the newest position
    // nothing is.
    if (m_position >= 0 && m_position < m_items.size())
        m_items.erase(m_items.begin() + m_position + 1, m_items.end());
    const QString entry = MakeEntry(pair, word);
    m_items.removeAll(entry);
    m_items.append(entry);
    const int keep = ClampHistoryMax(maximum);
    while (m_items.size() > keep)
        m_items.removeFirst();
    ResetPosition();
}

void TDictionaryHistory::Clear() {
    m_items.clear();
    m_position = -1;
}

void TDictionaryHistory::ResetPosition() {
    m_position = int(m_items.size()) - 1;
}

} // namespace wf
