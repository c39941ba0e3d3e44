#pragma once

// Small conveniences shared by the German word-form generators: the consonant set and the ways the
// generators apply ending rules. The rule lists are comma lists of "ending=replacement" items; the first
// item whose ending the word ends in wins.

#include "foundation/text/tag_list.h"

#include <QString>
#include <QStringView>

namespace wf {

// Letters that count as consonants when the generators look at the letter before an ending.
inline constexpr char16_t ConsonantSet[] = u"bcdfghjklmnpqrsßtvwxzBCDFGHJKLMNPQRSßTVWXZ";

// Prefixes (a comma list) after which a regular past participle takes no "ge".
inline constexpr char16_t GermanInseparablePrefixes[] =
    u"be,ent,emp,ver,zer,ge,durch,über,unter,voll,wider,wieder";

namespace germanrules {

// True when the character is one of the consonant set.
bool isConsonant(QChar c);

// Applies the rule list to the word, ignoring case; writes result only when a rule matched.
bool apply(QStringView word, QStringView rules, QString& result);

// Applies the rule list to the word, comparing endings exactly; writes result only when a rule matched.
bool applyCaseSensitive(QStringView word, QStringView rules, QString& result);

// The value of the first "key=value" pair whose key equals the whole word (exact); writes value only
// when found.
bool lookupPair(QStringView word, QStringView pairs, QString& value);

// The word rewritten by the rule list, or `fallback` when no rule matches.
QString applyOr(QStringView word, QStringView rules, const QString& fallback);

// The word rewritten by the rule list, or the word itself when no rule matches.
inline QString applyOrKeep(const QString& word, const QString& rules) {
    return applyOr(word, rules, word);
}

// The word rewritten by the rule list, or the empty text when no rule matches.
inline QString applyOrEmpty(const QString& word, const QString& rules) {
    return applyOr(word, rules, QString());
}

// The text with the ending after it, made in one allocation (the text itself when the ending is empty).
inline QString plusEnding(const QString& text, QStringView ending) {
    if (ending.isEmpty()) return text;
    QString result;
    result.reserve(text.size() + ending.size());
    result.append(QStringView(text));
    result.append(ending);
    return result;
}

// Puts the umlaut on the last a, o or u of the stem.
QString umlaut(const QString& stem);

// Whole-item membership in a tag list ("<a><b>..."), exact case.
bool inTagList(QStringView word, QStringView tagList);
// The same on a constant list with its own index (a `_tags` literal).
inline bool inTagList(QStringView word, const TTagList& tagList) {
    return tagList.Contains(word);
}

// The text begins (exactly) with one of the items of the comma list.
bool startsWithAny(QStringView text, QStringView commaList);

// The text ends (ignoring case) with one of the items of the comma list.
bool endsWithAny(QStringView text, QStringView commaList);

// The text is non-empty and begins with an upper-case letter.
bool startsWithUpper(QStringView text);

// First letter upper case, the rest lower case.
QString capitalized(const QString& text);

// A headword without its homonym digits ("Bank2" gives "Bank").
QString withoutHomonymNumber(const QString& word);

// The grammar code is an adjective code (word-class category 2 for German).
bool isAdjectiveCode(const QString& code);

} // namespace germanrules
} // namespace wf
