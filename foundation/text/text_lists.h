#pragma once

// The list notations the dictionary data and the language rules are written in.
//
// Tag list: units each written "<" word ">", one after the other ("<pies><kot>").
// Comma list: items separated by ","; items are taken exactly, spaces included. A comma at the very start
//   gives an empty first item, a comma at the end gives no further item, an empty list has no items.
// Rule list: a comma list of key "=" value items; the key runs to the first "=", the value from after it to
//   the next ",". An item without "=" is a key with an empty value.
// Case-insensitive comparisons lower-case character by character; nothing is copied per call.

#include <QString>
#include <QStringView>

namespace wf {

// ---- Tag lists ----

// The unit "<" + word + ">" occurs in the list. With stripDigits the word first loses its trailing digits
// (StripTrailingDigits: kot2 is found as kot); with ignoreCase both sides are compared lower-cased. The
// empty word is found only when the list holds "<>". A long list that is part of the program's constant
// data (a literal) is answered by its prepared set (PreparedTagList), any other list by a scan of its text.
bool IsWordInTagList(QStringView word, QStringView tagList, bool ignoreCase, bool stripDigits);
// What IsWordInTagList answers, always by a scan of the list's text.
bool ScanTagList(QStringView word, QStringView tagList, bool ignoreCase, bool stripDigits);
// What IsWordInTagList(word, "<" + item + ">", ignoreCase, stripDigits) answers, without building the list:
// the word (stripDigits and ignoreCase as there) equals the item.
bool IsWordTagItem(QStringView word, QStringView item, bool ignoreCase, bool stripDigits);
// Cuts the text into tokens at the delimiter characters (as ExtractToken does, forward); true at the first
// token that IsWordInTagList accepts.
bool IsAnyTokenInTagList(QStringView text, QStringView tagList, bool ignoreCase, QStringView delimiters,
                         bool stripDigits);

// ---- Comma lists ----

// Case-sensitive: the word is one whole item of the list. False for an empty word.
bool IsWordInCommaList(QStringView word, QStringView list);
// Some item is a prefix / suffix of the text (an empty item matches every text).
bool StartsWithAnyOf(QStringView text, QStringView list, bool caseSensitive);
bool EndsWithAnyOf(QStringView text, QStringView list, bool caseSensitive);
// The list is cut at any character of the separator set; the length of the first non-empty item found at
// the position (TextAtEquals); 0 when none.
qsizetype ListItemLengthAt(QStringView text, QStringView list, qsizetype pos, QStringView separators,
                           bool caseSensitive);
bool IsListItemAt(QStringView text, QStringView list, qsizetype pos, QStringView separators,
                  bool caseSensitive);

// ---- Rule lists ----

// The value of the first item that begins exactly with key + "="; empty when there is none.
QString ValueOfKey(QStringView key, QStringView ruleList);
// The first rule whose key equals the word; writes value only when found.
bool LookupPairValue(QStringView word, QStringView ruleList, QString& value, bool caseSensitive);

// ---- Prefix and suffix rules (outputs are written only when the result is true) ----

// Without the first item of the list that matches; unchanged when none does.
QString RemoveAnyPrefix(QStringView text, QStringView list, bool caseSensitive);
QString RemoveAnySuffix(QStringView text, QStringView list, bool caseSensitive);
// First item that is a prefix: prefix := the item, rest := the remainder of the word.
bool SplitAnyPrefix(QStringView word, QStringView list, QString& prefix, bool caseSensitive, QString& rest);
// First item that is a suffix: stem := the word without it, suffix := the word's own last characters.
bool SplitAnySuffix(QStringView word, QStringView list, QString& stem, bool caseSensitive, QString& suffix);
// The word's last characters matched by the first suffix item; empty when none.
QString MatchingSuffix(QStringView word, QStringView list, bool caseSensitive);
// The word ends with the suffix (ignoring case) and the character right before the suffix is in the set.
bool EndsWithSuffixAfterSet(QStringView word, QStringView set, QStringView suffix);
// Case-sensitive: text := replacement + the text after the prefix.
bool ReplacePrefix(QString& text, QStringView prefix, QStringView replacement);
// text := the text before the suffix + replacement.
bool ReplaceSuffix(QString& text, QStringView suffix, QStringView replacement, bool caseSensitive);
// First rule whose key is a prefix of the word: result := value + the word after the key.
bool ApplyPrefixRules(QStringView word, QStringView ruleList, QString& result, bool caseSensitive);
// First rule whose key is a suffix of the word: result := the word without the key + value. A rule with an
// empty key ("=en") always matches.
bool ApplySuffixRules(QStringView word, QStringView ruleList, QString& result, bool caseSensitive);
// A window of n characters starts at position length - n + 1 and moves left one position at a time; the
// first window that ApplyPrefixRules (case-sensitive) rewrites is replaced in place by its result.
bool ApplyPrefixRulesFromEnd(QString& text, QStringView ruleList, qsizetype n);

} // namespace wf
