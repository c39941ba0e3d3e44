/*
 * Maps the parts of speech read from the lexicon's annotations to the code strings of the
 * dictionary lines. EnglishCodeForPos gives nouns a plain "1", while EnglishNounCode can choose a
 * finer code from the plural. The functions keep no state between calls.
 */
#include "tools/dictionary-import/english_coding.h"

#include "morphology/english_noun_forms.h"

namespace wf {

QString EnglishCodeForPos(const TDingPos& pos, const QString& englishText) {
    switch (pos.Pos) {
    case DingPos::Noun:
    case DingPos::PluralNoun: return QStringLiteral("1");
    case DingPos::Verb:
        // "oneself" anywhere in the text outranks the {vt}, {vi} and {vr} flags, so this test has
        // to come first.
        if (englishText.contains(u"oneself")) return QStringLiteral("71");
        if (pos.Transitive && !pos.Intransitive && !pos.Reflexive) return QStringLiteral("6");
        if ((pos.Intransitive || pos.Reflexive) && !pos.Transitive) return QStringLiteral("7");
        // Reached with no flag set, or with {vt} beside {vi} or {vr}.
        return QStringLiteral("8");
    case DingPos::Adjective: return QStringLiteral("4");
    case DingPos::Adverb: return QStringLiteral("5");
    case DingPos::Pronoun: return QStringLiteral("50");
    case DingPos::Preposition: return QStringLiteral("51");
    case DingPos::Conjunction: return QStringLiteral("52");
    case DingPos::Interjection: return QStringLiteral("53");
    case DingPos::Particle: return QStringLiteral("54");
    case DingPos::Numeral: return QStringLiteral("55");
    case DingPos::Article: return QStringLiteral("56");
    case DingPos::None: break;
    }
    return QStringLiteral("591");
}

QString EnglishNounCode(const QString& singular, const QString& plural, bool pluralOnly, bool& mismatch) {
    mismatch = false;
    // A given plural is ignored here: "scissors" gives "0" and "people" gives "1".
    if (pluralOnly) return singular.endsWith(u's') ? QStringLiteral("0") : QStringLiteral("1");
    if (plural.isEmpty()) return QStringLiteral("1");
    if (plural == singular) return QStringLiteral("10");
    const EnglishNounForms forms = BuildEnglishNounForms(singular, QStringLiteral("1"));
    // Either generated plural may match. A mismatch is only reported; the code stays "1".
    mismatch = forms.Plural != plural && forms.Plural2 != plural;
    return QStringLiteral("1");
}

QString GermanClosedClassCode(DingPos pos) {
    switch (pos) {
    case DingPos::Adverb: return QStringLiteral("69");
    case DingPos::Pronoun:
    case DingPos::Article: return QStringLiteral("60");
    case DingPos::Preposition: return QStringLiteral("61");
    case DingPos::Conjunction: return QStringLiteral("62");
    case DingPos::Particle: return QStringLiteral("63");
    case DingPos::Interjection: return QStringLiteral("64");
    case DingPos::Numeral: return QStringLiteral("65");
    default: return {};
    }
}

} // namespace wf
