#include "morphology/suffix_rules.h"

#include "foundation/text/letter_classes.h"
#include "foundation/text/text_lists.h"

#include <QHash>
#include <QList>

#include <unordered_map>

namespace wf {

namespace {

// Lists shorter than this are walked whole: the walk costs less than finding the index.
constexpr qsizetype IndexedListMinimum = 48;
// Lists indexed per thread before the index starts afresh.
constexpr std::size_t IndexedListsKept = 256;

// ApplySuffixRules's lowering of a last letter (ASCII answered here, others by LowerChar).
QChar lowerChar(QChar ch) {
    const char16_t c = ch.unicode();
    if (c < 0x80) return QChar(c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c);
    return LowerChar(ch);
}

struct IndexedList {
    QString rules;                    // the list's text, to confirm a later list at the same place is it
    QString anyWord;                  // the items with no ending
    QHash<char16_t, QString> byLast;  // by (lowered) last letter: the items that can fit, in order
};

// The items of the list as ApplySuffixRules reads them: comma-separated; the ending is the text before the
// first "=" (the whole item without one). An empty item fits every word and gives the word itself: it is
// kept as "=", which reads alike and stays an item at the end of a shorter list.
IndexedList indexList(QStringView list, bool caseSensitive) {
    struct Item {
        QStringView text;
        bool anyWord;
        char16_t last;
    };
    QList<Item> items;
    QList<char16_t> lasts;
    const qsizetype size = list.size();
    for (qsizetype pos = 0; pos < size;) {
        qsizetype end = pos;
        qsizetype keyEnd = -1;
        for (; end < size && list[end] != u','; ++end)
            if (keyEnd < 0 && list[end] == u'=') keyEnd = end;
        if (keyEnd < 0) keyEnd = end;
        Item item{list.sliced(pos, end - pos), keyEnd == pos, 0};
        if (!item.anyWord) {
            const QChar keyLast = list[keyEnd - 1];
            item.last = (caseSensitive ? keyLast : lowerChar(keyLast)).unicode();
            if (!lasts.contains(item.last)) lasts.append(item.last);
        }
        items.append(item);
        pos = end + 1;
    }
    const auto joined = [&items](auto fits) {
        QString out;
        for (const Item& item : items) {
            if (!fits(item)) continue;
            if (!out.isEmpty()) out += u',';
            out += item.text.isEmpty() ? QStringView(u"=") : item.text;
        }
        return out;
    };
    IndexedList indexed;
    indexed.rules = list.toString();
    indexed.anyWord = joined([](const Item& item) { return item.anyWord; });
    for (const char16_t last : lasts)
        indexed.byLast.insert(last, joined([last](const Item& item) { return item.anyWord || item.last == last; }));
    return indexed;
}

struct ListKey {
    const QChar* data;
    qsizetype size;
    bool caseSensitive;
    bool operator==(const ListKey&) const = default;
};

struct ListKeyHash {
    std::size_t operator()(const ListKey& key) const noexcept {
        return std::hash<const void*>()(key.data) ^ (std::size_t(key.size) << 1) ^ std::size_t(key.caseSensitive);
    }
};

} // namespace

bool ApplyIndexedSuffixRules(QStringView word, QStringView ruleList, QString& result, bool caseSensitive) {
    if (ruleList.size() < IndexedListMinimum) return ApplySuffixRules(word, ruleList, result, caseSensitive);
    // Keyed by where the list is; an entry is used only while the text there is still the list indexed.
    thread_local std::unordered_map<ListKey, IndexedList, ListKeyHash> indexes;
    const ListKey key{ruleList.data(), ruleList.size(), caseSensitive};
    auto found = indexes.find(key);
    if (found == indexes.end() || QStringView(found->second.rules) != ruleList) {
        if (found != indexes.end()) {
            found->second = indexList(ruleList, caseSensitive);
        } else {
            if (indexes.size() >= IndexedListsKept) indexes.clear();
            found = indexes.emplace(key, indexList(ruleList, caseSensitive)).first;
        }
    }
    const IndexedList& indexed = found->second;
    const qsizetype n = word.size();
    const QChar wordLast = n > 0 ? word[n - 1] : QChar();
    const char16_t last = (caseSensitive ? wordLast : lowerChar(wordLast)).unicode();
    const auto items = indexed.byLast.constFind(last);
    return ApplySuffixRules(word, items == indexed.byLast.cend() ? indexed.anyWord : *items, result,
                            caseSensitive);
}

} // namespace wf
