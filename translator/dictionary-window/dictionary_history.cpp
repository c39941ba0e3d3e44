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
    if (entry.size() < HistoryWordStart + 1 || entry[0] != u'[' || entry[5] != u']' || entry[6] != u' ')
        return false;
    const int parsed = LanguagePairOfCode(QStringView(entry).mid(1, 4));
    if (parsed == NoLanguagePair || !IsLanguagePairEnabled(parsed, false)) return false;
    pair = parsed;
    word = entry.mid(HistoryWordStart);
    return true;
}

void TDictionaryHistory::Load(const QStringList& stored, int maximum) {
    Items.clear();
    int pair = 0;
    QString word;
    for (const QString& entry : stored) {
        if (ParseEntry(entry, pair, word)) Items.append(entry);
    }
    const int keep = ClampHistoryMax(maximum);
    if (Items.size() > keep) Items = Items.mid(Items.size() - keep);
    ResetPosition();
}

void TDictionaryHistory::Add(int pair, const QString& word, int maximum) {
    if (Navigating) return;
    if (Position >= 0 && Position < Items.size()) Items.erase(Items.begin() + Position + 1, Items.end());
    const QString entry = MakeEntry(pair, word);
    Items.removeAll(entry);
    Items.append(entry);
    const int keep = ClampHistoryMax(maximum);
    while (Items.size() > keep)
        Items.removeFirst();
    ResetPosition();
}

void TDictionaryHistory::Clear() {
    Items.clear();
    Position = -1;
}

void TDictionaryHistory::ResetPosition() {
    Position = int(Items.size()) - 1;
}

} // namespace wf
