#include "foundation/text/text_lists.h"

#include "foundation/text/tag_list.h"
#include "foundation/text/text_match.h"

#include <QVarLengthArray>

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace wf {

using textmatch::anyItem;
using textmatch::endsWith;
using textmatch::equalText;
using textmatch::splitRule;
using textmatch::startsWith;

// ---- Tag lists ----

namespace {

// LowerChar with the ASCII letters answered here (most words the rules test are ASCII).
inline QChar lowerChar(QChar ch) {
    const char16_t c = ch.unicode();
    if (c < 0x80) return QChar(c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c);
    return LowerChar(ch);
}

// Eight UTF-16 units; the scan of a tag list compares eight positions at once.
using Units8 = std::uint16_t __attribute__((vector_size(16)));

Units8 loadUnits(const QChar* at) {
    Units8 units;
    std::memcpy(&units, at, sizeof units);
    return units;
}

// One bit per lane (bit 2k for lane k) of a comparison result.
template <typename Mask>
unsigned laneBits(Mask mask) {
    static_assert(sizeof(Mask) == 16);
#if defined(__SSE2__)
    return unsigned(_mm_movemask_epi8(reinterpret_cast<__m128i>(mask))) & 0x5555u;
#else
    unsigned bits = 0;
    for (int lane = 0; lane < 8; ++lane)
        if (mask[lane]) bits |= 1u << (2 * lane);
    return bits;
#endif
}

// Whether the text holds "<" or ">" (0x3C, 0x3E: the same but for bit 1), eight units at a time where
// the text is that long (the last block overlapping the one before).
bool holdsBracket(QStringView text) {
    const qsizetype n = text.size();
    const QChar* at = text.data();
    if (n < 4) {
        bool bracket = false;
        for (qsizetype k = 0; k < n; ++k)
            bracket |= (at[k].unicode() | 2) == u'>';
        return bracket;
    }
    if (n < 8) {
        // Four units a number, the second four overlapping the first: a unit is a bracket when, with bit 1
        // set, it equals ">", that is when its xor with ">" is zero (the zero-lane test is exact for "any").
        const auto fourHold = [](const QChar* units) {
            std::uint64_t four;
            std::memcpy(&four, units, sizeof four);
            const std::uint64_t x = (four | 0x0002000200020002ULL) ^ 0x003E003E003E003EULL;
            return ((x - 0x0001000100010001ULL) & ~x & 0x8000800080008000ULL) != 0;
        };
        return fourHold(at) || fourHold(at + n - 4);
    }
    const Units8 two = {2, 2, 2, 2, 2, 2, 2, 2};
    const Units8 close = {u'>', u'>', u'>', u'>', u'>', u'>', u'>', u'>'};
    const auto blockHolds = [&](qsizetype k) { return laneBits((loadUnits(at + k) | two) == close) != 0; };
    for (qsizetype k = 0; k + 8 <= n; k += 8)
        if (blockHolds(k)) return true;
    return n % 8 != 0 && blockHolds(n - 8);
}

// ScanTagList over "<" + item + ">" (built on the stack: kept out of the callers' quick paths).
[[gnu::noinline]] bool scanOneItemList(QStringView word, QStringView item, bool ignoreCase) {
    QVarLengthArray<QChar, 64> list(item.size() + 2);
    list[0] = u'<';
    std::copy(item.begin(), item.end(), list.begin() + 1);
    list[list.size() - 1] = u'>';
    return ScanTagList(word, QStringView(list.constData(), list.size()), ignoreCase, false);
}

} // namespace

bool ScanTagList(QStringView word, QStringView tagList, bool ignoreCase, bool stripDigits) {
    if (stripDigits) word = textmatch::withoutTrailingDigits(word);
    const qsizetype n = word.size();
    const qsizetype last = tagList.size() - n - 2; // last index where a unit of this length can start
    if (last < 0) return false;
    const QChar* list = tagList.data();
    const QChar* w = word.data();
    // The word lower-cased once, on the stack for ordinary words.
    QVarLengthArray<QChar, 64> lowered;
    if (ignoreCase) {
        lowered.resize(n);
        for (qsizetype k = 0; k < n; ++k)
            lowered[k] = lowerChar(w[k]);
        w = lowered.constData();
    }
    const auto matchesAt = [&](qsizetype i) {
        qsizetype k = 0;
        if (ignoreCase) {
            while (k < n && lowerChar(list[i + 1 + k]) == w[k])
                ++k;
        } else {
            while (k < n && list[i + 1 + k] == w[k])
                ++k;
        }
        return k == n;
    };
    // "<" here and ">" exactly one word length further on rule out almost every position at once, and
    // for a word compared as written its first letter after the "<" nearly all the rest: eight positions
    // are tested together while the blocks of eight lie inside the list.
    const Units8 open = {u'<', u'<', u'<', u'<', u'<', u'<', u'<', u'<'};
    const Units8 close = {u'>', u'>', u'>', u'>', u'>', u'>', u'>', u'>'};
    const bool byFirst = n > 0 && !ignoreCase;
    const std::uint16_t f = n > 0 ? w[0].unicode() : 0;
    const Units8 first = {f, f, f, f, f, f, f, f};
    const auto blockMatches = [&](qsizetype at) {
        auto both = (loadUnits(list + at) == open) & (loadUnits(list + at + n + 1) == close);
        if (byFirst) both &= loadUnits(list + at + 1) == first;
        for (unsigned bits = laneBits(both); bits != 0; bits &= bits - 1)
            if (matchesAt(at + qsizetype(__builtin_ctz(bits) / 2))) return true;
        return false;
    };
    qsizetype i = 0;
    for (; i + 7 <= last; i += 8)
        if (blockMatches(i)) return true;
    // The positions left over: one more block of eight ending at the last position when the list is long
    // enough (positions tested twice answer the same), else one by one.
    if (i <= last && last >= 7) return blockMatches(last - 7);
    for (; i <= last; ++i) {
        if (list[i] != u'<' || list[i + n + 1] != u'>') continue;
        if (matchesAt(i)) return true;
    }
    return false;
}

bool IsWordInTagList(QStringView word, QStringView tagList, bool ignoreCase, bool stripDigits) {
    // A list written into the program (a literal: the rules' fixed lists) is answered by its prepared
    // set; any other list, and a list of a unit or two, is scanned.
    if (tagList.size() >= TTagList::IndexFrom)
        if (const TTagList* prepared = PreparedTagList(tagList))
            return prepared->Contains(word, ignoreCase, stripDigits);
    return ScanTagList(word, tagList, ignoreCase, stripDigits);
}

bool IsWordTagItem(QStringView word, QStringView item, bool ignoreCase, bool stripDigits) {
    if (stripDigits) word = textmatch::withoutTrailingDigits(word);
    const qsizetype n = word.size();
    const qsizetype m = item.size();
    // Inside "<item>" a unit of n letters fits only when n <= m, and one of m letters only as the whole item:
    // the scan of a bracketed item and the plain comparison answer alike there.
    if (n > m) return false;
    if (n == m) {
        if (!ignoreCase) return word == item;
        for (qsizetype k = 0; k < n; ++k)
            if (item[k] != word[k] && lowerChar(item[k]) != lowerChar(word[k])) return false;
        return true;
    }
    // A shorter word matches only a unit of an item holding brackets ("a><b" holds "a" and "b").
    if (!holdsBracket(item)) return false;
    return scanOneItemList(word, item, ignoreCase);
}

bool IsAnyTokenInTagList(QStringView text, QStringView tagList, bool ignoreCase, QStringView delimiters,
                         bool stripDigits) {
    const qsizetype size = text.size();
    qsizetype pos = 0;
    while (pos < size) {
        while (pos < size && delimiters.contains(text[pos]))
            ++pos;
        if (pos >= size) break;
        qsizetype end = pos;
        while (end < size && !delimiters.contains(text[end]))
            ++end;
        const QStringView token = textmatch::trimmed(text.sliced(pos, end - pos));
        if (IsWordInTagList(token, tagList, ignoreCase, stripDigits)) return true;
        pos = end;
    }
    return false;
}

// ---- Comma lists ----

bool IsWordInCommaList(QStringView word, QStringView list) {
    const qsizetype n = word.size();
    if (n == 0) return false;
    for (qsizetype i = list.indexOf(word); i >= 0; i = list.indexOf(word, i + 1)) {
        const bool startsItem = i == 0 || list[i - 1] == u',';
        const bool endsItem = i + n == list.size() || list[i + n] == u',';
        if (startsItem && endsItem) return true;
    }
    return false;
}

bool StartsWithAnyOf(QStringView text, QStringView list, bool caseSensitive) {
    return anyItem(list, u',', [&](QStringView item) { return startsWith(text, item, caseSensitive); });
}

bool EndsWithAnyOf(QStringView text, QStringView list, bool caseSensitive) {
    return anyItem(list, u',', [&](QStringView item) { return endsWith(text, item, caseSensitive); });
}

qsizetype ListItemLengthAt(QStringView text, QStringView list, qsizetype pos, QStringView separators,
                           bool caseSensitive) {
    if (pos < 1 || pos > text.size()) return 0;
    const QStringView rest = text.sliced(pos - 1);
    qsizetype begin = 0;
    while (begin < list.size()) {
        qsizetype end = begin;
        while (end < list.size() && !separators.contains(list[end]))
            ++end;
        const QStringView item = list.sliced(begin, end - begin);
        if (!item.isEmpty() && startsWith(rest, item, caseSensitive)) return item.size();
        begin = end + 1;
    }
    return 0;
}

bool IsListItemAt(QStringView text, QStringView list, qsizetype pos, QStringView separators,
                  bool caseSensitive) {
    return ListItemLengthAt(text, list, pos, separators, caseSensitive) > 0;
}

// ---- Rule lists ----

QString ValueOfKey(QStringView key, QStringView ruleList) {
    QStringView value;
    const bool found = anyItem(ruleList, u',', [&](QStringView item) {
        if (item.size() > key.size() && item[key.size()] == u'=' && item.startsWith(key)) {
            value = item.sliced(key.size() + 1);
            return true;
        }
        return false;
    });
    return found ? value.toString() : QString();
}

bool LookupPairValue(QStringView word, QStringView ruleList, QString& value, bool caseSensitive) {
    return anyItem(ruleList, u',', [&](QStringView item) {
        QStringView key, itemValue;
        splitRule(item, key, itemValue);
        if (!equalText(key, word, caseSensitive)) return false;
        value = itemValue.toString();
        return true;
    });
}

// ---- Prefix and suffix rules ----

QString RemoveAnyPrefix(QStringView text, QStringView list, bool caseSensitive) {
    QStringView result = text;
    anyItem(list, u',', [&](QStringView item) {
        if (!startsWith(text, item, caseSensitive)) return false;
        result = text.sliced(item.size());
        return true;
    });
    return result.toString();
}

QString RemoveAnySuffix(QStringView text, QStringView list, bool caseSensitive) {
    QStringView result = text;
    anyItem(list, u',', [&](QStringView item) {
        if (!endsWith(text, item, caseSensitive)) return false;
        result = text.first(text.size() - item.size());
        return true;
    });
    return result.toString();
}

bool SplitAnyPrefix(QStringView word, QStringView list, QString& prefix, bool caseSensitive, QString& rest) {
    return anyItem(list, u',', [&](QStringView item) {
        if (!startsWith(word, item, caseSensitive)) return false;
        prefix = item.toString();
        rest = word.sliced(item.size()).toString();
        return true;
    });
}

bool SplitAnySuffix(QStringView word, QStringView list, QString& stem, bool caseSensitive, QString& suffix) {
    return anyItem(list, u',', [&](QStringView item) {
        if (!endsWith(word, item, caseSensitive)) return false;
        stem = word.first(word.size() - item.size()).toString();
        suffix = word.last(item.size()).toString();
        return true;
    });
}

QString MatchingSuffix(QStringView word, QStringView list, bool caseSensitive) {
    QStringView suffix;
    anyItem(list, u',', [&](QStringView item) {
        if (!endsWith(word, item, caseSensitive)) return false;
        suffix = word.last(item.size());
        return true;
    });
    return suffix.toString();
}

bool EndsWithSuffixAfterSet(QStringView word, QStringView set, QStringView suffix) {
    return word.size() > suffix.size() && endsWith(word, suffix, false) &&
           set.contains(word[word.size() - suffix.size() - 1]);
}

bool ReplacePrefix(QString& text, QStringView prefix, QStringView replacement) {
    if (!startsWith(text, prefix, true)) return false;
    text.replace(qsizetype(0), prefix.size(), replacement.data(), replacement.size());
    return true;
}

bool ReplaceSuffix(QString& text, QStringView suffix, QStringView replacement, bool caseSensitive) {
    if (!endsWith(text, suffix, caseSensitive)) return false;
    text.replace(text.size() - suffix.size(), suffix.size(), replacement.data(), replacement.size());
    return true;
}

bool ApplyPrefixRules(QStringView word, QStringView ruleList, QString& result, bool caseSensitive) {
    return anyItem(ruleList, u',', [&](QStringView item) {
        QStringView key, value;
        splitRule(item, key, value);
        if (!startsWith(word, key, caseSensitive)) return false;
        result = textmatch::concat(value, word.sliced(key.size()));
        return true;
    });
}

bool ApplySuffixRules(QStringView word, QStringView ruleList, QString& result, bool caseSensitive) {
    // One walk over the list, item by item. An item's ending is its text before the first "=" (the whole
    // item without one); the ending's last letter against the word's last turns most items away before
    // the ending is compared in full. The word generators apply lists of dozens of endings to every new
    // word.
    const QChar* list = ruleList.data();
    const qsizetype size = ruleList.size();
    const qsizetype n = word.size();
    const QChar wordLast = n > 0 ? word[n - 1] : QChar();
    const QChar wordLastLower = caseSensitive ? wordLast : lowerChar(wordLast);
    for (qsizetype pos = 0; pos < size;) {
        qsizetype keyEnd = -1;
        qsizetype end = pos;
        for (; end < size && list[end] != u','; ++end)
            if (keyEnd < 0 && list[end] == u'=') keyEnd = end;
        if (keyEnd < 0) keyEnd = end;
        const qsizetype keySize = keyEnd - pos;
        bool matches = keySize == 0;
        if (!matches && keySize <= n) {
            const QChar keyLast = list[keyEnd - 1];
            if (keyLast == wordLast || (!caseSensitive && lowerChar(keyLast) == wordLastLower))
                matches = endsWith(word, ruleList.sliced(pos, keySize), caseSensitive);
        }
        if (matches) {
            const qsizetype valueFrom = keyEnd < end ? keyEnd + 1 : end;
            result = textmatch::concat(word.first(n - keySize), ruleList.sliced(valueFrom, end - valueFrom));
            return true;
        }
        pos = end + 1;
    }
    return false;
}

bool ApplyPrefixRulesFromEnd(QString& text, QStringView ruleList, qsizetype n) {
    if (n <= 0 || n > text.size()) return false;
    for (qsizetype start = text.size() - n; start >= 0; --start) {
        QString rewritten;
        if (ApplyPrefixRules(QStringView(text).sliced(start, n), ruleList, rewritten, true)) {
            text.replace(start, n, rewritten);
            return true;
        }
    }
    return false;
}

} // namespace wf
