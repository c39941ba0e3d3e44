#include "foundation/text/tag_list.h"

#include "foundation/text/letter_classes.h"
#include "foundation/text/text_lists.h"
#include "foundation/text/text_match.h"

#include <QSet>
#include <QString>
#include <QVarLengthArray>

#include <memory>
#include <vector>

namespace wf {

namespace {

bool isBracket(QChar ch) {
    return ch == u'<' || ch == u'>';
}

QChar lowered(QChar ch) {
    const char16_t c = ch.unicode();
    if (c < 0x80) return QChar(c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c);
    return LowerChar(ch);
}

} // namespace

struct TTagList::Index {
    QSet<QStringView> Items;
    // The items lower-cased character by character, one after the other; LoweredItems views it.
    QString LoweredText;
    QSet<QStringView> LoweredItems;
    qsizetype Longest = 0;
};

TTagList::~TTagList() {
    delete Built;
}

const TTagList::Index* TTagList::index() const {
    std::call_once(Once, [this] {
        if (Text.size() < IndexFrom) return;
        // Plain lists only: "<" item ">" units with bracket-free items, nothing between them.
        std::vector<QStringView> items;
        qsizetype pos = 0;
        while (pos < Text.size()) {
            if (Text[pos] != u'<') return;
            qsizetype end = pos + 1;
            while (end < Text.size() && !isBracket(Text[end]))
                ++end;
            if (end >= Text.size() || Text[end] != u'>') return;
            items.push_back(Text.sliced(pos + 1, end - pos - 1));
            pos = end + 1;
        }
        auto index = std::make_unique<Index>();
        index->Items.reserve(qsizetype(items.size()));
        index->LoweredItems.reserve(qsizetype(items.size()));
        index->LoweredText.reserve(Text.size());
        for (QStringView item : items) {
            index->Items.insert(item);
            index->Longest = qMax(index->Longest, item.size());
            for (QChar ch : item)
                index->LoweredText.append(lowered(ch));
        }
        // Views into the finished text only: it is not appended to any more.
        qsizetype at = 0;
        for (QStringView item : items) {
            index->LoweredItems.insert(QStringView(index->LoweredText).sliced(at, item.size()));
            at += item.size();
        }
        Built = index.release();
    });
    return Built;
}

bool TTagList::Contains(QStringView word, bool ignoreCase, bool stripDigits) const {
    const Index* found = index();
    if (!found) return IsWordInTagList(word, Text, ignoreCase, stripDigits);
    if (stripDigits) word = textmatch::withoutTrailingDigits(word);
    const qsizetype n = word.size();
    if (n > found->Longest) {
        // Longer than every item: only a word spanning several units could match, and that needs brackets.
        for (QChar ch : word)
            if (isBracket(ch)) return IsWordInTagList(word, Text, ignoreCase, false);
        return false;
    }
    QVarLengthArray<QChar, 64> lower;
    if (ignoreCase) lower.resize(n);
    for (qsizetype k = 0; k < n; ++k) {
        const QChar ch = word[k];
        // A word with a bracket can match a run of units ("a><b"): the scan answers.
        if (isBracket(ch)) return IsWordInTagList(word, Text, ignoreCase, false);
        if (ignoreCase) lower[k] = lowered(ch);
    }
    if (!ignoreCase) return found->Items.contains(word);
    return found->LoweredItems.contains(QStringView(lower.constData(), n));
}

} // namespace wf
