#include "morphology/german_rule_text.h"

#include "dictionary/grammar/grammar_codes.h"
#include "dictionary/rules/surface_rules.h"
#include "foundation/language/language_table.h"
#include "foundation/text/text_primitives.h"
#include "foundation/language/word_form_helpers.h"
#include "foundation/text/letter_classes.h"
#include "morphology/suffix_rules.h"

namespace wf::germanrules {

bool isConsonant(QChar c) {
    return IsCharOfSet(c, ConsonantSet);
}

bool apply(QStringView word, QStringView rules, QString& result) {
    return ApplyIndexedSuffixRules(word, rules, result, false);
}

bool applyCaseSensitive(QStringView word, QStringView rules, QString& result) {
    return ApplyIndexedSuffixRules(word, rules, result, true);
}

bool lookupPair(QStringView word, QStringView pairs, QString& value) {
    return LookupPairValue(word, pairs, value, true);
}

QString applyOr(QStringView word, QStringView rules, const QString& fallback) {
    QString result = fallback;
    ApplyIndexedSuffixRules(word, rules, result, false);
    return result;
}

QString umlaut(const QString& stem) {
    return UmlautLastVowel(stem);
}

bool inTagList(QStringView word, QStringView tagList) {
    return IsWordInTagList(word, tagList, false, false);
}

bool startsWithAny(QStringView text, QStringView commaList) {
    return StartsWithAnyOf(text, commaList, true);
}

bool endsWithAny(QStringView text, QStringView commaList) {
    return EndsWithAnyOf(text, commaList, false);
}

bool startsWithUpper(QStringView text) {
    return StartsWithUpper(text);
}

QString capitalized(const QString& text) {
    return CapitalizeText(text, true);
}

QString withoutHomonymNumber(const QString& word) {
    // Homonym numbers are the trailing digits of a headword ("Bank2"); digits that belong to the token
    // ("mp3", "Base64") stay. A word that does not end in a digit (nearly every lemma) is handed back as it
    // is, shared rather than copied.
    if (!word.isEmpty() && !IsDigitChar(word.back())) return word;
    return KeepProtectedToken(word);
}

bool isAdjectiveCode(const QString& code) {
    return ClassifyGrammarCode(code, LanguageGerman, true, true) == CategoryAdjective;
}

} // namespace wf::germanrules
