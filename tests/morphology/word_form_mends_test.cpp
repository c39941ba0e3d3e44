// Word forms that once came out wrong, each with the wrong form and the form a speaker writes.

#include "morphology/english_comparison.h"
#include "morphology/english_noun_forms.h"
#include "morphology/english_verb_forms.h"
#include "morphology/english_word_forms.h"
#include "morphology/german_adjective.h"
#include "morphology/german_verb.h"
#include "morphology/german_word_forms.h"

#include "tests/qstring_printer.h"

#include <gtest/gtest.h>

#include <functional>

namespace wf {
namespace {

// One form to check. The probe is only the label printed on failure, and make computes the form
// when the loop calls it, so building the table runs no inflection and a failing row does not keep
// the later ones from being tried.
struct Mend {
    const char* probe;
    const char* wrong;
    const char* right;
    std::function<QString()> make;
};

// Persons run from 1 to 6, and the number argument is derived from them: person 3 passes 1, person
// 4 and above pass 2. Rows therefore cannot ask for a person and number that disagree. In the
// tables below form kind 1 is the present, 6 the perfect, 8 the future and 19 the infinitive with
// "zu".
QString germanVerb(const char* lemma, const char* code, int formKind, int person, int negation = 0) {
    return GenerateGermanVerbText(QString::fromUtf8(lemma), QString::fromUtf8(code), formKind, 0, person, 1,
                                  person >= 4 ? 2 : 1, 1, 0, 0, negation, false);
}

// An attributive adjective: case, number, gender, article kind, degree.
QString germanAdjective(const char* lemma, const char* code, int grammaticalCase, int articleKind,
                        int degree) {
    // Number and gender are fixed at 1, so rows vary only in case, article kind and degree. For
    // "typisch" case 3, article kind 1 and degree 2 give the dative superlative "typischsten".
    return DeclineGermanAdjective(QString::fromUtf8(lemma), QString::fromUtf8(code), grammaticalCase, 1, 1,
                                  articleKind, degree, false, false);
}

// Case, number and gender stay at 1 and the article kind at 0, because the predicative form does
// not decline. The first flag set to true is what separates it from the attributive call above:
// degree 2 of "viel" gives "am meisten" with its "am".
QString germanPredicative(const char* lemma, const char* code, int degree) {
    return DeclineGermanAdjective(QString::fromUtf8(lemma), QString::fromUtf8(code), 1, 1, 1, 0, degree, true,
                                  false);
}

// The entry carries its code in the same string, as in "andere *60", unlike the German helpers
// above, which take lemma and code apart. Gender comes before case in the parameters: 1, 1 is the
// masculine nominative "anderer", 3, 1 the neuter "anderes", and 1, 2 the genitive "eines".
QString germanEntry(const char* entry, int gender, int grammaticalCase) {
    return GenerateGermanForm(QString::fromUtf8(entry), gender, 1, 3, grammaticalCase, 0, 0, 0, 0, 0, 0, 0,
                              false, false, false, false);
}

// The verb code is appended here, so rows pass bare text and "must go" is sent as "must go *6".
// The number argument stays 1 even for person 6; the plural "have been written" has to come from
// the person alone. The passive is requested through the group kind and not through the form code,
// which still selects the tense.
QString englishVerb(const char* text, int formCode, int person, bool passive = false) {
    return GenerateEnglishForm(QString::fromUtf8(text) + QStringLiteral(" *6"), 0, 1, 0, 0, person, formCode,
                               1, 0, passive ? EnglishPassiveGroupKind : 0, FeatureSet(), 0, 0);
}

// Builds all forms of the verb and picks one. The slot is an index into that result, so it has to
// be one of the named constants such as EnPresent3Sg or EnIng.
QString englishVerbSlot(const char* verb, int slot) {
    return BuildEnglishVerbForms(QString::fromUtf8(verb), false, 0)[std::size_t(slot)];
}

// Joins a second plural with a bar, so that one comparison covers both the number of plurals and
// their order: "halo" gives "halos|haloes", "potato" just "potatoes". A surplus plural cannot
// hide, since "radio" would then read "radios|radioes".
QString englishPlurals(const char* noun) {
    const EnglishNounForms forms = BuildEnglishNounForms(QString::fromUtf8(noun), QString());
    return forms.Plural2.isEmpty() ? forms.Plural : forms.Plural + u'|' + forms.Plural2;
}

TEST(WordFormMends, EachWrongFormBecomesTheRightOne) {
    // Several rows mark the limits of a rule and have a partner that goes the other way.
    // "praktisch" and "typisch" drop the e of the superlative, while "frisch" keeps it; "simple"
    // and "gentle" lose their -le before -ly, while "sole" in the next test does not; "happy"
    // changes its y in the next test, while "shy" and "dry" keep theirs here. Loosening a rule for
    // one row should be checked against its partner.
    const Mend mends[] = {
        // German phrase verbs: the phrase before the non-finite forms, after the finite verb.
        {"in Verlegenheit bringen, perfect", "hat gebracht in Verlegenheit", "hat in Verlegenheit gebracht",
         [] { return germanVerb("in Verlegenheit bringen", "5", 6, 3); }},
        {"in Verlegenheit bringen, zu-infinitive", "zu bringen in Verlegenheit", "in Verlegenheit zu bringen",
         [] { return germanVerb("in Verlegenheit bringen", "5", 19, 3); }},
        {"Rad fahren, perfect", "ist gefahren Rad", "ist Rad gefahren",
         [] { return germanVerb("Rad fahren", "5s", 6, 3); }},
        {"Rad fahren, future", "wirst fahren Rad", "wirst Rad fahren",
         [] { return germanVerb("Rad fahren", "5s", 8, 2); }},
        {"Rad fahren, negated present", "Rad nicht fährt", "fährt nicht Rad",
         [] { return germanVerb("Rad fahren", "5s", 1, 3, 1); }},
        {"in Verlegenheit bringen, present", "in Verlegenheit bringt", "bringt in Verlegenheit",
         [] { return germanVerb("in Verlegenheit bringen", "5", 1, 3); }},
        // German comparison.
        {"viel, comparative", "viler", "mehr", [] { return germanPredicative("viel", "70", 1); }},
        {"viel, superlative", "am vielsten", "am meisten", [] { return germanPredicative("viel", "70", 2); }},
        {"viel, attributive comparative", "vieler", "mehr",
         [] { return germanAdjective("viel", "70", 1, 0, 1); }},
        {"praktisch, superlative", "am praktischesten", "am praktischsten",
         [] { return germanPredicative("praktisch", "70", 2); }},
        {"typisch, dative superlative", "typischesten", "typischsten",
         [] { return germanAdjective("typisch", "70", 3, 1, 2); }},
        {"frisch keeps its e", "frischste", "frischeste",
         [] { return germanAdjective("frisch", "70", 1, 1, 2); }},
        // German pronouns and numerals.
        {"andere, nominative masculine", "andere", "anderer", [] { return germanEntry("andere *60", 1, 1); }},
        {"andere, nominative neuter", "andere", "anderes", [] { return germanEntry("andere *60", 3, 1); }},
        {"ein, genitive numeral", "eine", "eines", [] { return germanEntry("ein *65", 1, 2); }},
        // English adverbs and -ness nouns.
        {"full, adverb", "fullly", "fully", [] { return DeriveEnglishAdverb("full"); }},
        {"small, adverb", "smallly", "smally", [] { return DeriveEnglishAdverb("small"); }},
        {"dull, adverb", "dullly", "dully", [] { return DeriveEnglishAdverb("dull"); }},
        {"simple, adverb", "simplely", "simply", [] { return DeriveEnglishAdverb("simple"); }},
        {"gentle, adverb", "gentlely", "gently", [] { return DeriveEnglishAdverb("gentle"); }},
        {"true, adverb", "truely", "truly", [] { return DeriveEnglishAdverb("true"); }},
        {"good, adverb", "goodly", "well", [] { return DeriveEnglishAdverb("good"); }},
        {"fast, adverb", "fastly", "fast", [] { return DeriveEnglishAdverb("fast"); }},
        {"early, adverb", "earlily", "early", [] { return DeriveEnglishAdverb("early"); }},
        {"hard, adverb", "hardly", "hard", [] { return DeriveEnglishAdverb("hard"); }},
        {"shy, adverb", "shily", "shyly", [] { return DeriveEnglishAdverb("shy"); }},
        {"dry, -ness noun", "driness", "dryness", [] { return DeriveEnglishNessNoun("dry"); }},
        {"shy, -ness noun", "shiness", "shyness", [] { return DeriveEnglishNessNoun("shy"); }},
        // English verbs and nouns.
        {"quiz, third person", "quizs", "quizzes", [] { return englishVerbSlot("quiz", EnPresent3Sg); }},
        {"radio, third person", "radioes", "radios", [] { return englishVerbSlot("radio", EnPresent3Sg); }},
        {"video, third person", "videoes", "videos", [] { return englishVerbSlot("video", EnPresent3Sg); }},
        {"toe, -ing", "toing", "toeing", [] { return englishVerbSlot("toe", EnIng); }},
        {"radio, plurals", "radios|radioes", "radios", [] { return englishPlurals("radio"); }},
        {"piano, plurals", "pianos|pianoes", "pianos", [] { return englishPlurals("piano"); }},
        {"video, plurals", "videos|videoes", "videos", [] { return englishPlurals("video"); }},
        {"must, conditional", "would must go", "would have to go",
         [] { return englishVerb("must go", 4, 3); }},
        {"passive present perfect", "was written", "has been written",
         [] { return englishVerb("write", 9, 3, true); }},
        {"passive present perfect, plural", "were written", "have been written",
         [] { return englishVerb("write", 9, 6, true); }},
        {"passive past perfect", "was written", "had been written",
         [] { return englishVerb("write", 10, 3, true); }},
        // English comparison.
        {"wet, comparative", "more wet", "wetter", [] { return GetEnglishComparison("wet", 1); }},
        {"slim, comparative", "more slim", "slimmer", [] { return GetEnglishComparison("slim", 1); }},
        {"slim, superlative", "most slim", "slimmest", [] { return GetEnglishComparison("slim", 2); }},
        {"dirty, comparative", "more dirty", "dirtier", [] { return GetEnglishComparison("dirty", 1); }},
        {"free, comparative", "more free", "freer", [] { return GetEnglishComparison("free", 1); }},
        {"free, superlative", "most free", "freest", [] { return GetEnglishComparison("free", 2); }},
    };
    for (const Mend& m : mends) {
        // The form is computed once, so both checks judge the same result.
        const QString form = m.make();
        EXPECT_EQ(form, QString::fromUtf8(m.right)) << m.probe;
        // Follows from the check above as long as the two columns differ. It adds a guard on the
        // table itself: a row whose wrong and right forms were the same could not pass.
        EXPECT_NE(form, QString::fromUtf8(m.wrong)) << m.probe;
    }
}

// The rules keep the forms they were right for.
TEST(WordFormMends, FormsTheRulesGotRightStay) {
    // These words lie next to the ones in the table above, where a rule made too broad would
    // change them. "go" and "echo" take -es while "radio" does not, "potato" has one plural and
    // "volcano" two, and "can swim" turns into "could swim" where "must go" needs "would have to
    // go". "was written" is right for the passive past, form code 2, but wrong for the present
    // perfect, form code 9. "friendly" takes an ending in the comparative, while "daily", also in
    // -ly, takes "more".
    const Mend kept[] = {
        {"anfangen, present", "", "fängt nicht an", [] { return germanVerb("anfangen", "9", 1, 3, 1); }},
        {"alt, superlative", "", "am ältesten", [] { return germanPredicative("alt", "70", 2); }},
        {"rasch, superlative", "", "am raschesten", [] { return germanPredicative("rasch", "70", 2); }},
        {"dieser, nominative masculine", "", "dieser", [] { return germanEntry("dieser *60", 1, 1); }},
        {"go, third person", "", "goes", [] { return englishVerbSlot("go", EnPresent3Sg); }},
        {"echo, third person", "", "echoes", [] { return englishVerbSlot("echo", EnPresent3Sg); }},
        {"buzz, third person", "", "buzzes", [] { return englishVerbSlot("buzz", EnPresent3Sg); }},
        {"quiz, -ing", "", "quizzing", [] { return englishVerbSlot("quiz", EnIng); }},
        {"see, -ing", "", "seeing", [] { return englishVerbSlot("see", EnIng); }},
        {"make, -ing", "", "making", [] { return englishVerbSlot("make", EnIng); }},
        {"volcano, plurals", "", "volcanoes|volcanos", [] { return englishPlurals("volcano"); }},
        {"halo, plurals", "", "halos|haloes", [] { return englishPlurals("halo"); }},
        {"potato, plurals", "", "potatoes", [] { return englishPlurals("potato"); }},
        {"can, conditional", "", "could swim", [] { return englishVerb("can swim", 4, 3); }},
        {"passive past", "", "was written", [] { return englishVerb("write", 2, 3, true); }},
        {"quick, adverb", "", "quickly", [] { return DeriveEnglishAdverb("quick"); }},
        {"happy, adverb", "", "happily", [] { return DeriveEnglishAdverb("happy"); }},
        {"possible, adverb", "", "possibly", [] { return DeriveEnglishAdverb("possible"); }},
        {"sole, adverb", "", "solely", [] { return DeriveEnglishAdverb("sole"); }},
        {"vague, adverb", "", "vaguely", [] { return DeriveEnglishAdverb("vague"); }},
        {"happy, -ness noun", "", "happiness", [] { return DeriveEnglishNessNoun("happy"); }},
        {"beautiful, comparative", "", "more beautiful", [] { return GetEnglishComparison("beautiful", 1); }},
        {"cool, comparative", "", "cooler", [] { return GetEnglishComparison("cool", 1); }},
        {"tired, comparative", "", "more tired", [] { return GetEnglishComparison("tired", 1); }},
        {"real, comparative", "", "more real", [] { return GetEnglishComparison("real", 1); }},
        {"daily, comparative", "", "more daily", [] { return GetEnglishComparison("daily", 1); }},
        {"friendly, comparative", "", "friendlier", [] { return GetEnglishComparison("friendly", 1); }},
        {"French, comparative", "", "more French", [] { return GetEnglishComparison("French", 1); }},
    };
    // Only the right form is compared. The wrong column is left empty in this table and is not
    // read, so both tests can share one struct.
    for (const Mend& m : kept)
        EXPECT_EQ(m.make(), QString::fromUtf8(m.right)) << m.probe;
}

} // namespace
} // namespace wf
