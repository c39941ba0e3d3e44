/*
 * Decides from the first letters of the next word, or from short word lists, whether a preposition
 * needs an extra vowel. The Polish function lower-cases the next word and answers yes or no, while
 * the Russian one returns just the letters to append, so its caller joins them to the preposition.
 * Both test the pronoun forms that cut across several prepositions first, then branch on the
 * single preposition. They keep no state between calls.
 */
#include "dictionary/rules/preposition_rules.h"

#include "foundation/text/letter_classes.h"
#include "foundation/text/text_primitives.h"

namespace wf {

namespace {

constexpr QStringView PolishVowels = u"aąeęioóuyAĄEĘIOÓUY";

// Both cases are listed because the Russian rules test the next word as it comes, without
// lower-casing it.
constexpr QStringView RussianConsonants = u"pbtdkgcčfvszšşžśhmnlrjPBTDKGCČFVSZŠŞŽŚHMNLRJ";
constexpr QStringView RussianVowels = u"aáâäeéěęoóëiíyýuúuűüAÁÂÄEÉĚĘOÓËIÍYÝUÚUŰÜ";

bool polishClusterAfterZOrW(QStringView next) {
    // "ze wszystkimi", "we wszystkich", "ze względu", "ze wschodu".
    return next.startsWith(u"wzgl") || next.startsWith(u"wsch") || next.startsWith(u"wsz");
}

bool isOneOf(QStringView word, QStringView tagList) {
    return IsWordInTagList(word, tagList, true, false);
}

bool samePreposition(QStringView preposition, QStringView word) {
    return preposition.compare(word, Qt::CaseInsensitive) == 0;
}

// The word begins with a letter of the first set followed by a consonant.
bool beginsWithBeforeConsonant(QStringView word, QStringView firstLetters) {
    return CharAtInSet(firstLetters, word, 1) && CharAtInSet(RussianConsonants, word, 2);
}

} // namespace

bool PolishVocalicPreposition(QStringView preposition, QStringView nextWord) {
    const QString prep = TextAfterLastOf(preposition, u" ");
    const QString next = LowerText(nextWord.toString());
    // These pronouns need their own test: "mnie" starts with "m", which no cluster rule below
    // covers, and for prepositions other than "z" and "w" this is the one way to get true.
    if (IsWordInTagList(prep, u"<przez><bez><z><w><od><przed><nad><pod>", true, false) &&
        (next == u"mnie" || next == u"mną"))
        return true;
    if (prep == u"z") {
        // k is the 1-based position of the letter that must not be a vowel; "sz" counts as one
        // sound, so "szkoły" gives k = 3 and tests "k" (true), while "sama" gives k = 2 and tests
        // "a" (no match).
        qsizetype k = 1;
        if (next.startsWith(u"sz"))
            k = 3;
        else if (CharAtInSet(u"szżśź", next, 1))
            k = 2;
        // The size test keeps a bare "s" or "sz", with nothing at position k, from counting as a
        // cluster.
        if (k >= 2 && next.size() >= k && !CharAtInSet(PolishVowels, next, k)) return true;
        return polishClusterAfterZOrW(next) ||
               IsWordInTagList(next, u"<wszech><wspólnego><wspólnym><wspólnoty><wspólnotą>", false, false);
    }
    if (prep == u"w") {
        if (next.size() >= 2 && CharAtInSet(u"wf", next, 1) && !CharAtInSet(PolishVowels, next, 2))
            return true;
        // "lwowie" begins with "l", so the w/f test above cannot catch it.
        return polishClusterAfterZOrW(next) || next == u"lwowie";
    }
    return false;
}

QString RussianPrepositionForm(QStringView preposition, QStringView nextWord, QStringView nextBaseForm) {
    if (isOneOf(preposition, u"<v><nad><pod><bez><pered><s>") && isOneOf(nextWord, u"<mne><mnoj><mnoű>"))
        return QStringLiteral("o");
    if (samePreposition(preposition, u"o")) {
        // Listed words come out as "obo"; "mne" is handled here because the shared test at the top
        // leaves out "o" and "k".
        if (isOneOf(nextWord, u"<mne><mnoj><mnoű><čto><vsem><vsëm>")) return QStringLiteral("bo");
        if (CharAtInSet(RussianVowels, nextWord, 1)) return QStringLiteral("b");
        return QString();
    }
    if (samePreposition(preposition, u"v")) {
        if (beginsWithBeforeConsonant(nextWord, u"VvFf") ||
            isOneOf(nextWord, u"<rtu><sne><dvor><mnoj><mnoű>"))
            return QStringLiteral("o");
        return QString();
    }
    if (samePreposition(preposition, u"s")) {
        if (beginsWithBeforeConsonant(nextWord, u"SsZz") || isOneOf(nextWord, u"<mnoj><mnoű>"))
            return QStringLiteral("o");
        return QString();
    }
    if (samePreposition(preposition, u"k")) {
        return isOneOf(nextWord, u"<mne><rtu><vsem>") ? QStringLiteral("o") : QString();
    }
    if (samePreposition(preposition, u"bez")) {
        if (isOneOf(nextBaseForm, u"<vsâkij>")) return QStringLiteral("o");
        // The base form alone is not enough: "vsego" from "ves'" gives "bezo", but "ves'" itself
        // starts with "ve" and adds nothing.
        if (isOneOf(nextBaseForm, u"<ves'>") && StartsWithText(nextWord, u"vs", false))
            return QStringLiteral("o");
    }
    return QString();
}

} // namespace wf
