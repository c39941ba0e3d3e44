/*
 * Checks German verb forms at each level where they can be requested. ParseGermanVerb fills a
 * whole table of rows, BuildGermanVerbForm picks and arranges rows into separate sentence parts,
 * GenerateGermanVerbText joins such parts into one string, and GenerateGermanForm does the same
 * from a dictionary entry. Most tests compare literal forms through the helpers form, text,
 * persons and table. The last two instead compare results with a freshly parsed table, once for
 * repeated and concurrent requests and once for rows computed singly, so they catch results that
 * depend on earlier calls.
 */
#include "morphology/german_verb.h"
#include "morphology/german_word_forms.h"

#include "tests/qstring_printer.h"

#include <gtest/gtest.h>

#include <iterator>
#include <thread>
#include <vector>

namespace wf::german_verb_test {

namespace {

// The number follows from the person: 1 to 3 are singular, 4 to 6 plural. Case and gender are
// fixed to nominative and masculine, which matters only for kinds that decline.
TDeuCzasRozbior form(const QString& lemma, const QString& code, int kind, int person, int voice = 0,
                     int negation = 0) {
    // The voice comes before the person here, but after it in the helper's own parameters. Both
    // are plain ints, so swapping them would still compile.
    return BuildGermanVerbForm(lemma, code, kind, voice, person, 1, person >= 4 ? 2 : 1, 1, 0, 0, negation,
                               false);
}

// Takes the same arguments as form but returns the parts as one string. The order depends on the
// auxiliary: "hat nicht gemacht" puts the middle part before the main form, "fängt nicht an" puts
// it after.
QString text(const QString& lemma, const QString& code, int kind, int person, int voice = 0,
             int negation = 0) {
    return GenerateGermanVerbText(lemma, code, kind, voice, person, 1, person >= 4 ? 2 : 1, 1, 0, 0, negation,
                                  false);
}

// The six persons of one form kind, joined.
std::vector<QString> persons(const QString& lemma, const QString& code, int kind) {
    std::vector<QString> out;
    // Person p lands at index p - 1, so the expected lists read ich, du, er, wir, ihr, sie.
    for (int p = 1; p <= 6; ++p)
        out.push_back(text(lemma, code, kind, p));
    return out;
}

ConjugationTable table(const QString& lemma, const QString& code) {
    ConjugationTable t;
    TOdmianaCzasDeuInfo info;
    // An ASSERT macro cannot be used in a function that returns a value, so a refused verb is
    // recorded as a failure and the table is returned all the same.
    EXPECT_EQ(ParseGermanVerb(lemma, code, t, info), 0) << lemma.toStdString();
    return t;
}

} // namespace

// Kind 1 is the present, 2 the past, 4 the first subjunctive and 5 the second. For a regular verb
// kinds 2 and 5 give the same forms.
TEST(GermanVerbConjugation, RegularVerbs) {
    using V = std::vector<QString>;
    EXPECT_EQ(persons("machen", "40", 1), (V{"mache", "machst", "macht", "machen", "macht", "machen"}));
    EXPECT_EQ(persons("machen", "40", 2),
              (V{"machte", "machtest", "machte", "machten", "machtet", "machten"}));
    EXPECT_EQ(persons("machen", "40", 4), (V{"mache", "machest", "mache", "machen", "machet", "machen"}));
    EXPECT_EQ(persons("machen", "40", 5),
              (V{"machte", "machtest", "machte", "machten", "machtet", "machten"}));
    // The stem "red" ends in d, so an e goes before st and t: "red" + "e" + "st".
    EXPECT_EQ(persons("reden", "40", 1), (V{"rede", "redest", "redet", "reden", "redet", "reden"}));
    EXPECT_EQ(persons("reden", "40", 2),
              (V{"redete", "redetest", "redete", "redeten", "redetet", "redeten"}));
    // A stem ending in s or ss absorbs the s of the ending: "reis" + "st" gives "reist", which
    // makes persons 2 and 3 equal.
    EXPECT_EQ(persons("reisen", "40s", 1), (V{"reise", "reist", "reist", "reisen", "reist", "reisen"}));
    // Verbs in -eln and -ern take a plain n in the plural, "lächeln" and not "lächelen", but keep
    // the e of the stem in "lächele".
    EXPECT_EQ(persons("lächeln", "40", 1),
              (V{"lächele", "lächelst", "lächelt", "lächeln", "lächelt", "lächeln"}));
    EXPECT_EQ(persons("wandern", "40s", 2),
              (V{"wanderte", "wandertest", "wanderte", "wanderten", "wandertet", "wanderten"}));
    EXPECT_EQ(persons("küssen", "40", 1), (V{"küsse", "küsst", "küsst", "küssen", "küsst", "küssen"}));
}

TEST(GermanVerbConjugation, EInsertion) {
    // After d and t, and after m or n that follow a consonant other than j, l, r, m, h, n (but after "ch").
    for (const char* verb :
         {"reden", "arbeiten", "atmen", "rechnen", "öffnen", "regnen", "zeichnen", "widmen"})
        EXPECT_TRUE(EInsertion(verb)) << verb;
    // These cover the exclusions one by one: m after l in "filmen", n after a plain h in "wohnen",
    // doubled consonants in "spannen". In "zeichnen" above, the h belongs to "ch", so the e is
    // inserted.
    for (const char* verb :
         {"machen", "lernen", "filmen", "wohnen", "kämmen", "spannen", "brennen", "gewinnen", "tun"})
        EXPECT_FALSE(EInsertion(verb)) << verb;

    EXPECT_EQ(text("rechnen", "40", 1, 2), "rechnest");
    EXPECT_EQ(text("rechnen", "40", 1, 3), "rechnet");
    EXPECT_EQ(text("lernen", "40", 1, 2), "lernst");
    EXPECT_EQ(text("atmen", "40", 1, 3), "atmet");
    // The participle follows the same rule as the finite forms: "ge" + "atm" + "et".
    EXPECT_EQ(text("atmen", "40", 6, 3), "hat geatmet");
    // A double n takes no e: "er spannt", "ihr brennt", "ihr beginnt".
    EXPECT_EQ(text("spannen", "40", 1, 3), "spannt");
    EXPECT_EQ(text("spannen", "40", 1, 5), "spannt");
    EXPECT_EQ(text("spannen", "40", 2, 1), "spannte");
    // Irregular verbs obey the rule as well, in the present and, with "kennt" below, in the
    // imperative.
    EXPECT_EQ(text("brennen", "5", 1, 5), "brennt");
    EXPECT_EQ(text("beginnen", "51", 1, 5), "beginnt");
    EXPECT_EQ(text("kennen", "5", 3, 5), "kennt");
}

// With code 40 the verb's own shape decides about "ge": "machen" gets it, while "studieren" and
// "besuchen" do not. A separable verb takes it between prefix and stem, as in "aufgemacht".
TEST(GermanVerbConjugation, PastParticipleMarkers) {
    EXPECT_EQ(table("machen", "40")[VerbPp].JoinedOrder, "gemacht");
    EXPECT_EQ(table("studieren", "40")[VerbPp].JoinedOrder, "studiert");
    EXPECT_EQ(table("besuchen", "40")[VerbPp].JoinedOrder, "besucht");
    // The second digit overrides the shape of the verb: 2 forces "ge" even after "be", and 1
    // suppresses it even for "machen". The results are not German words, which is what proves that
    // the marker wins.
    EXPECT_EQ(table("besuchen", "42")[VerbPp].JoinedOrder, "gebesucht");
    EXPECT_EQ(table("machen", "41")[VerbPp].JoinedOrder, "macht");
    EXPECT_EQ(table("arbeiten", "40")[VerbPp].JoinedOrder, "gearbeitet");
    EXPECT_EQ(table("aufmachen", "80")[VerbPp].JoinedOrder, "aufgemacht");
    // Irregular verbs found without their first letters: the marker decides about "ge".
    EXPECT_EQ(table("verstehen", "51")[VerbPp].JoinedOrder, "verstanden");
    // Without the 1 the "ge" goes between "ver" and the participle of "stehen", so an entry for an
    // inseparable irregular verb has to carry 51.
    EXPECT_EQ(table("verstehen", "5")[VerbPp].JoinedOrder, "vergestanden");
    EXPECT_EQ(table("bekommen", "51")[VerbPp].JoinedOrder, "bekommen");
}

// In a simple tense the prefix leaves the verb and becomes TrailingPart. It stays attached in the
// infinitive and the participle, where "zu" and "ge" slip in behind it: "an" + "zu" + "fangen".
TEST(GermanVerbConjugation, SeparablePrefixAnfangen) {
    const TDeuCzasRozbior present = form("anfangen", "9", 1, 3);
    EXPECT_EQ(present.MainForm, "fängt");
    EXPECT_EQ(present.TrailingPart, "an");
    EXPECT_TRUE(present.Auxiliary.isEmpty());
    EXPECT_EQ(form("anfangen", "9", 17, 3).MainForm, "anfangen");
    EXPECT_EQ(form("anfangen", "9", 19, 3).MainForm, "anzufangen");
    const TDeuCzasRozbior conditional = form("anfangen", "9", 10, 1);
    EXPECT_EQ(conditional.Auxiliary, "würde");
    EXPECT_EQ(conditional.MainForm, "anfangen");
    const TDeuCzasRozbior perfect = form("anfangen", "9", 6, 3);
    EXPECT_EQ(perfect.Auxiliary, "hat");
    EXPECT_EQ(perfect.MainForm, "angefangen");
    EXPECT_EQ(text("anfangen", "9", 2, 1), "fing an");
    EXPECT_EQ(text("anfangen", "9", 3, 2), "fange an");

    // A row stores two word orders. For the present, SplitOrder is the main clause "fängt an" and
    // JoinedOrder the unsplit "anfängt". The VerbInfPor row is different: its JoinedOrder already
    // has the prefix behind the verb.
    const ConjugationTable t = table("anfangen", "9");
    EXPECT_EQ(t[VerbInfPor].JoinedOrder, "fangen an");
    EXPECT_EQ(t[VerbKond46].JoinedOrder, "würden anfangen");
    EXPECT_EQ(t[VerbPresent1 + 2].SplitOrder, "fängt an");
    EXPECT_EQ(t[VerbPresent1 + 2].JoinedOrder, "anfängt");

    // The s after the code selects "sein" for the perfect, hence "ist aufgestanden".
    EXPECT_EQ(text("aufstehen", "9s", 1, 1), "stehe auf");
    EXPECT_EQ(text("aufstehen", "9s", 6, 3), "ist aufgestanden");
    EXPECT_EQ(text("zurückkommen", "9s", 2, 3), "kam zurück");
    EXPECT_EQ(text("einladen", "9", 1, 3), "lädt ein");
}

TEST(GermanVerbConjugation, SeparablePrefixList) {
    struct Split {
        const char* verb;
        const char* prefix;
        const char* rest;
    };
    // Several verbs begin with a shorter prefix too, and the longer one must win: "aufeinander"
    // before "auf", "zusammen" before "zu", "überein" before "über". Length alone is not enough,
    // though: "vorherrschen" also starts with "vorher", which would leave "rschen". In "stillegen"
    // the second l serves both halves, so the rest is "legen" and not "egen".
    const Split splits[] = {
        {"abfahren", "ab", "fahren"},
        {"anheimstellen", "anheim", "stellen"},
        {"aufeinanderfolgen", "aufeinander", "folgen"},
        {"zurückgeben", "zurück", "geben"},
        {"zusammenarbeiten", "zusammen", "arbeiten"},
        {"vorbeikommen", "vorbei", "kommen"},
        {"vorherrschen", "vor", "herrschen"},
        {"stillegen", "still", "legen"},
        {"frischhalten", "frisch", "halten"},
        {"übereinstimmen", "überein", "stimmen"},
    };
    for (const Split& s : splits) {
        QString prefix, rest;
        // Stops the test on a failed split, since prefix and rest would hold nothing worth
        // comparing.
        ASSERT_TRUE(SplitGermanSeparablePrefix(s.verb, prefix, rest)) << s.verb;
        EXPECT_EQ(prefix, s.prefix) << s.verb;
        EXPECT_EQ(rest, s.rest) << s.verb;
    }
    // The fill values show that a refused split leaves both output strings untouched.
    QString prefix = "x", rest = "y";
    EXPECT_FALSE(SplitGermanSeparablePrefix("machen", prefix, rest));
    EXPECT_FALSE(SplitGermanSeparablePrefix("stehen", prefix, rest)); // a prefix must leave a verb
    EXPECT_EQ(prefix, "x");
    EXPECT_EQ(rest, "y");
}

// Kind 3 is the imperative. Person 4 adds "wir" after the verb, and person 1 gives the same "gehe"
// as person 2.
TEST(GermanVerbConjugation, Imperative) {
    EXPECT_EQ(text("gehen", "5s", 3, 4), "gehen wir");
    EXPECT_EQ(text("gehen", "5s", 3, 2), "gehe");
    EXPECT_EQ(text("gehen", "5s", 3, 5), "geht");
    EXPECT_EQ(text("gehen", "5s", 3, 1), "gehe");
    EXPECT_EQ(text("gehen", "5s", 3, 6), "gehen");
    // "wir" belongs to MainForm, not to TrailingPart; otherwise the separated prefix could not
    // follow it in "fangen wir an".
    const TDeuCzasRozbior wir = form("anfangen", "9", 3, 4);
    EXPECT_EQ(wir.MainForm, "fangen wir");
    EXPECT_EQ(wir.TrailingPart, "an");
    EXPECT_EQ(text("anfangen", "9", 3, 4), "fangen wir an");
    EXPECT_EQ(text("sprechen", "5", 3, 2), "sprich");
    EXPECT_EQ(text("sein", "5s", 3, 5), "seid");

    // The table row holds the short imperative "geh", while the text for person 2 above is the
    // longer "gehe".
    const ConjugationTable gehen = table("gehen", "5s");
    EXPECT_EQ(gehen[VerbIvSII].JoinedOrder, "geh");
    EXPECT_EQ(table("lassen", "5")[VerbIvSII].JoinedOrder, "lass");
    EXPECT_EQ(table("machen", "40")[VerbIvSII].JoinedOrder, "mach");
}

// The auxiliary carries the person and the main form stays fixed. The s after the code makes it
// "sein" instead of "haben", in the perfect (6) and the pluperfect (7) alike.
TEST(GermanVerbConjugation, CompoundTenses) {
    EXPECT_EQ(text("gehen", "5s", 6, 3), "ist gegangen");
    EXPECT_EQ(text("machen", "40", 6, 1), "habe gemacht");
    EXPECT_EQ(text("studieren", "40", 6, 4), "haben studiert");
    EXPECT_EQ(text("machen", "40n", 6, 3), "machte"); // no perfect auxiliary: the past
    EXPECT_EQ(text("gehen", "5s", 7, 2), "warst gegangen");
    EXPECT_EQ(text("machen", "40", 7, 5), "hattet gemacht");
    // Kind 72 keeps the infinitive where the pluperfect, kind 7, has the participle.
    EXPECT_EQ(text("machen", "40", 72, 3), "hatte machen");
    EXPECT_EQ(text("machen", "40", 8, 2), "wirst machen");
    EXPECT_EQ(text("machen", "40", 10, 6), "würden machen");
    // Kind 15 adds a second auxiliary as an infinitive behind the participle, and the s marker
    // chooses between "sein" and "haben" here too. Kinds 62 and 63 put that infinitive in front of
    // the participle.
    EXPECT_EQ(text("gehen", "5s", 15, 1), "würde gegangen sein");
    EXPECT_EQ(text("machen", "40", 15, 3), "würde gemacht haben");
    EXPECT_EQ(text("machen", "40", 62, 3), "zu haben gemacht");
    EXPECT_EQ(text("gehen", "5s", 63, 3), "sein gegangen");

    // The adverb sits in MiddlePart, so it lands between auxiliary and participle when the parts
    // are joined.
    const TDeuCzasRozbior justNow = form("machen", "40", 61, 3);
    EXPECT_EQ(justNow.Auxiliary, "hat");
    EXPECT_EQ(justNow.MiddlePart, "soeben");
    EXPECT_EQ(justNow.MainForm, "gemacht");
    EXPECT_TRUE(form("machen", "40", 9, 3).MainForm.isEmpty()); // a kind without rule gives nothing
}

TEST(GermanVerbConjugation, Participles) {
    // Puts the article kind directly after the form kind and the gender before the number, unlike
    // GenerateGermanVerbText, which takes case, number, gender and then the article kind.
    auto participle = [](int kind, int articleKind, int grammaticalCase, int gender, int number,
                         bool predicative, int degree = 0) {
        return GenerateGermanVerbText("machen", "40", kind, 0, 3, grammaticalCase, number, gender,
                                      articleKind, degree, 0, predicative);
    };
    // Kind 25 declines the past participle like an adjective. The article kind selects the
    // endings: 1 weak ("gemachte"), 0 strong ("gemachtem"), 2 mixed ("gemachtes"). The predicative
    // flag drops the ending altogether.
    EXPECT_EQ(participle(25, 1, 1, 1, 1, false), "gemachte");
    EXPECT_EQ(participle(25, 0, 3, 1, 1, false), "gemachtem");
    EXPECT_EQ(participle(25, 2, 1, 3, 1, false), "gemachtes");
    EXPECT_EQ(participle(25, 0, 2, 2, 2, false), "gemachter");
    EXPECT_EQ(participle(25, 1, 1, 0, 1, false), "gemachten"); // gender 0 is the plural column
    EXPECT_EQ(participle(25, 0, 1, 1, 1, true), "gemacht");
    EXPECT_EQ(participle(30, 1, 1, 1, 1, false), "machende");
    EXPECT_EQ(participle(30, 0, 4, 1, 1, false), "machenden");
    EXPECT_EQ(participle(30, 0, 1, 1, 1, true), "machend");
    // Degree 1 is the comparative, and the predicative flag leaves it without a case ending:
    // "spannend" + "er".
    EXPECT_EQ(GenerateGermanVerbText("spannen", "40", 30, 0, 3, 1, 1, 1, 0, 1, 0, true), "spannender");
    // Kind 50 is the infinitive used as a neuter noun, so it is capitalised and takes s in the
    // genitive.
    EXPECT_EQ(GenerateGermanVerbText("lesen", "5", 50, 0, 3, 2, 1, 3, 1, 0, 0, false), "Lesens");
    // The infinitive ends in a bare n, so the participle needs the full "end" after "tu".
    EXPECT_EQ(GenerateGermanVerbText("tun", "5", 30, 0, 3, 1, 1, 1, 0, 0, 0, true), "tuend");
}

// Voice 2 is the passive with "werden", voice 3 the one with "sein". The perfect of both takes
// "sein", even for "machen", whose active perfect takes "haben".
TEST(GermanVerbConjugation, Passive) {
    const TDeuCzasRozbior perfect = form("machen", "40", 6, 1, 2);
    EXPECT_EQ(perfect.Auxiliary, "bin");
    // MainForm holds both participles, and the finite verb is left alone in Auxiliary.
    EXPECT_EQ(perfect.MainForm, "gemacht worden");
    EXPECT_EQ(text("machen", "40", 1, 3, 2), "wird gemacht");
    EXPECT_EQ(text("machen", "40", 2, 6, 2), "wurden gemacht");
    EXPECT_EQ(text("machen", "40", 10, 1, 2), "würde gemacht");
    // The future closes with the infinitive "werden", whereas the conditional above stops at the
    // participle.
    EXPECT_EQ(text("machen", "40", 8, 3, 2), "wird gemacht werden");
    EXPECT_EQ(text("machen", "40", 1, 3, 3), "ist gemacht");
    EXPECT_EQ(text("machen", "40", 6, 3, 3), "ist gemacht gewesen");
    EXPECT_EQ(text("anfangen", "9", 6, 3, 2), "ist angefangen worden");
    // An adjective rendering is the participle itself; "besorgt" takes "sein".
    EXPECT_EQ(text("geöffnet", "70", 1, 3, 2), "wird geöffnet");
    EXPECT_EQ(text("besorgt", "70", 1, 3, 2), "ist besorgt");
    EXPECT_EQ(text("machen", "40", 1, 3, 2, 1), "wird nicht gemacht");
}

TEST(GermanVerbConjugation, Negation) {
    const TDeuCzasRozbior present = form("machen", "40", 1, 3, 0, 1);
    EXPECT_EQ(present.MainForm, "macht");
    EXPECT_EQ(present.MiddlePart, "nicht");
    EXPECT_EQ(text("anfangen", "9", 1, 3, 0, 1), "fängt nicht an");
    // An infinitive has no finite verb for "nicht" to follow, so the negation goes in front,
    // inside MainForm.
    EXPECT_EQ(form("machen", "40", 17, 3, 0, 1).MainForm, "nicht machen");
    EXPECT_EQ(text("machen", "40", 6, 3, 0, 2), "hat nicht gemacht");
    EXPECT_EQ(text("machen", "40", 61, 3, 0, 2), "hat nicht soeben gemacht");
    // Values outside the negations in use count as no negation and do not fail.
    for (int none : {0, -1, 5, 6})
        EXPECT_EQ(text("machen", "40", 1, 3, 0, none), "macht") << none;
}

// The last word is the verb to conjugate, and the words before it form the phrase. The phrase
// follows a finite verb but precedes an infinitive or participle: "fährt Rad", "Rad gefahren".
TEST(GermanVerbConjugation, PhraseVerbs) {
    const TDeuCzasRozbior present = form("Rad fahren", "5s", 1, 1);
    EXPECT_EQ(present.MainForm, "fahre");
    EXPECT_EQ(present.TrailingPart, "Rad");
    const ConjugationTable t = table("Rad fahren", "5s");
    EXPECT_EQ(t[VerbInfZwrot].JoinedOrder, "fahren Rad");
    EXPECT_EQ(t[VerbPp].JoinedOrder, "Rad gefahren");
    EXPECT_EQ(t[VerbPresent1 + 2].SplitOrder, "fährt Rad");
    EXPECT_EQ(t[VerbKond13].JoinedOrder, "würde Rad fahren");
    // A separable verb with a phrase: the phrase goes between the verb and its prefix.
    const TDeuCzasRozbior separable = form("mit der Arbeit anfangen", "9", 1, 3, 0, 1);
    EXPECT_EQ(separable.MainForm, "fängt");
    // The phrase and the separated prefix share TrailingPart, and the negation requested here is
    // kept out of it.
    EXPECT_EQ(separable.TrailingPart, "mit der Arbeit an");
    EXPECT_EQ(text("mit der Arbeit anfangen", "9", 19, 3), "mit der Arbeit anzufangen");
    EXPECT_EQ(text("mit der Arbeit anfangen", "9", 6, 3), "hat mit der Arbeit angefangen");
}

// Irregular present forms cannot be built from the infinitive: "können" has "kann" in persons 1
// and 3 with no ending, and its plural goes back to the stem "könn".
TEST(GermanVerbConjugation, ModalAndAuxiliaryVerbs) {
    using V = std::vector<QString>;
    EXPECT_EQ(persons("sein", "52s", 1), (V{"bin", "bist", "ist", "sind", "seid", "sind"}));
    EXPECT_EQ(persons("sein", "52s", 4), (V{"sei", "seiest", "sei", "seien", "seiet", "seien"}));
    EXPECT_EQ(persons("sein", "52s", 5), (V{"wäre", "wärest", "wäre", "wären", "wäret", "wären"}));
    EXPECT_EQ(persons("haben", "5", 1), (V{"habe", "hast", "hat", "haben", "habt", "haben"}));
    EXPECT_EQ(persons("haben", "5", 2), (V{"hatte", "hattest", "hatte", "hatten", "hattet", "hatten"}));
    EXPECT_EQ(persons("werden", "52s", 1), (V{"werde", "wirst", "wird", "werden", "werdet", "werden"}));
    EXPECT_EQ(persons("können", "5", 1), (V{"kann", "kannst", "kann", "können", "könnt", "können"}));
    EXPECT_EQ(persons("müssen", "5", 5),
              (V{"müsste", "müsstest", "müsste", "müssten", "müsstet", "müssten"}));
    EXPECT_EQ(persons("wissen", "5", 1), (V{"weiß", "weißt", "weiß", "wissen", "wisst", "wissen"}));
    EXPECT_EQ(persons("tun", "5", 1), (V{"tue", "tust", "tut", "tun", "tut", "tun"}));
    EXPECT_EQ(text("sein", "52s", 6, 3), "ist gewesen");
    EXPECT_EQ(text("werden", "52s", 6, 3), "ist geworden");
}

// Result 1 means an empty lemma, 3 an empty code or one that is not a verb's, and 0 success.
TEST(GermanVerbConjugation, RefusedInput) {
    ConjugationTable t;
    TOdmianaCzasDeuInfo info;
    EXPECT_EQ(ParseGermanVerb("", "40", t, info), 1);
    EXPECT_EQ(ParseGermanVerb("machen", "", t, info), 3);
    EXPECT_EQ(ParseGermanVerb("machen", "70", t, info), 3);
    // The digit that tells equal lemmas apart is removed before conjugation, so info.Lemma is the
    // plain verb.
    EXPECT_EQ(ParseGermanVerb("machen2", "40", t, info), 0);
    EXPECT_EQ(info.Lemma, "machen");
    EXPECT_TRUE(info.Available.all());

    // With a refused code the form degrades to the bare lemma as MainForm, so the caller still
    // gets a word to show.
    const TDeuCzasRozbior bad = form("machen", "", 1, 3);
    EXPECT_EQ(bad.MainForm, "machen");
    EXPECT_TRUE(bad.Auxiliary.isEmpty());
    // An irregular verb missing from the table keeps its regular rows and leaves the others empty.
    const ConjugationTable unknown = table("quatschen", "5");
    // Only the first person is certain without the irregular table; the second could change its
    // vowel, so it stays empty and is not guessed.
    EXPECT_EQ(unknown[VerbPresent1].JoinedOrder, "quatsche");
    EXPECT_TRUE(unknown[VerbPresent1 + 1].JoinedOrder.isEmpty());
    EXPECT_TRUE(unknown[VerbPast1 + 1].JoinedOrder.isEmpty());
    EXPECT_TRUE(unknown[VerbKi2].JoinedOrder.isEmpty());
    // A verb that parsed but lacks the row gives an empty text here, not the lemma that a refused
    // code gives.
    EXPECT_EQ(text("quatschen", "5", 1, 2), "");
}

TEST(GermanVerbConjugation, ThroughTheGenerator) {
    // The sixth argument of GenerateGermanForm is the form kind; the code after the star goes on
    // to the verb functions. The lemma replaces an empty result only at this level.
    auto generate = [](const QString& entry, int kind, int person) {
        return GenerateGermanForm(entry, 1, person >= 4 ? 2 : 1, person, 1, kind, 0, 0, 0, 0, 0, 0, false,
                                  false, false, false);
    };
    EXPECT_EQ(generate("machen *40", 1, 3), "macht");
    EXPECT_EQ(generate("anfangen *91", 1, 3), "fängt an");
    EXPECT_EQ(generate("gehen *5s", 6, 1), "bin gegangen");
    EXPECT_EQ(generate("gehen *5s", 99, 1), "gehen"); // nothing for the kind: the lemma
}

// The noun is the capitalised stem plus "er". "sammeln" loses the e of its stem ("Sammler") while
// "wandern" keeps it ("Wanderer"), and "sein" has no such noun.
TEST(GermanVerbDerivation, AgentNounAndBarAdjective) {
    EXPECT_EQ(DeriveGermanAgentNoun("lehren"), "Lehrer");
    EXPECT_EQ(DeriveGermanAgentNoun("sammeln"), "Sammler");
    EXPECT_EQ(DeriveGermanAgentNoun("wandern"), "Wanderer");
    EXPECT_EQ(DeriveGermanAgentNoun("tun"), "Tuer");
    EXPECT_EQ(DeriveGermanAgentNoun("sein"), "");
    EXPECT_EQ(DeriveGermanBarAdjective("trennen", "trennst"), "trennbar");
    // Where no adjective in "bar" is offered, a phrase with the infinitive takes its place.
    EXPECT_EQ(DeriveGermanBarAdjective("machen", "machst"), "zu machen möglich");
    EXPECT_EQ(text("lehren", "40", 31, 3), "Lehrer");
    EXPECT_EQ(text("trennen", "40", 33, 3), "trennbar");
}

// The generator keeps the last verbs each thread parsed. Forms asked for in any order, for more verbs than
// it keeps and from several threads at once, must equal the forms of a freshly parsed table.
TEST(GermanVerbConjugation, RepeatedRequestsGiveTheFormsOfAFreshTable) {
    // Several entries differ from "machen" with code 40 only by a digit, a leading blank or the
    // code, so a kept table found under too loose a key would give wrong forms. The last two are
    // refused by the parser.
    const QString verbs[][2] = {{"anfangen", "9"},  {"machen", "40"},  {"gehen", "5s"},   {"lesen", "5"},
                                {"arbeiten", "40"}, {"aufhören", "8"}, {"machen2", "40"}, {" machen", "40"},
                                {"machen", "42"},   {"machen", "70"},  {"", "40"}};
    const int kinds[] = {0, 1, 2, 3, 5, 6, 7, 15, 19, 25};
    auto expected = [&](const QString& lemma, const QString& code, int kind, int person) {
        ConjugationTable t;
        TOdmianaCzasDeuInfo info;
        // A refused verb yields the lemma unchanged, blanks and digits included, which is what
        // text must return too.
        if (ParseGermanVerb(lemma, code, t, info) != 0) return lemma;
        return GermanVerbFormText(lemma, code, t, info, kind, 0, person, 1, person >= 4 ? 2 : 1, 1, 0, 0, 0,
                                  false);
    };
    // Returns a count so that each thread can report through its own slot and the main thread does
    // the checking.
    auto checkAll = [&](int round) {
        int mismatches = 0;
        for (int kind : kinds) {
            for (int person = 1; person <= 6; ++person) {
                // A step of 5 visits each of the 11 verbs once, because 5 and 11 share no factor:
                // round 0 goes 0, 5, 10, 4, 9 and so on. With a multiple of 5 entries, some verbs
                // would be skipped.
                for (std::size_t i = 0; i < std::size(verbs); ++i) {
                    // Every round walks the verbs in another order.
                    const auto& verb = verbs[(i * 5 + round) % std::size(verbs)];
                    if (text(verb[0], verb[1], kind, person) != expected(verb[0], verb[1], kind, person))
                        ++mismatches;
                }
            }
        }
        return mismatches;
    };
    // The second round runs on the same thread, so it meets whatever tables the first one left
    // behind.
    EXPECT_EQ(checkAll(0), 0);
    EXPECT_EQ(checkAll(3), 0);

    // The -1 marks a slot that no thread has written, which would then fail the final comparison
    // with zeros.
    std::vector<int> mismatches(4, -1);
    std::vector<std::thread> threads;
    // t is captured by value because the loop changes it while threads start. The rest is captured
    // by reference, which holds because all threads are joined before those locals go away, and
    // each writes only its own element.
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] { mismatches[t] = checkAll(t); });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(mismatches, std::vector<int>(4, 0));
}

// Rows computed on demand, one at a time or in any order, equal the rows of the full table, for regular,
// irregular, separable, phrase and reflexive verbs and for codes that fail to parse.
TEST(GermanVerbConjugation, RowsOnDemandEqualTheFullTable) {
    const QString verbs[][2] = {
        {"machen", "40"},       {"reden", "40"},       {"lächeln", "40"},       {"reisen", "40s"},
        {"studieren", "43"},    {"arbeiten", "42"},    {"atmen", "40"},         {"sein", "52s"},
        {"werden", "52s"},      {"haben", "50"},       {"gehen", "5s"},         {"lesen", "5"},
        {"wissen", "5"},        {"tun", "5"},          {"verstehen", "5"},      {"anfangen", "9"},
        {"aufhören", "8"},      {"ankommen", "9s"},    {"abschließen", "9"},    {"sich freuen", "40"},
        {"sich anziehen", "9"}, {"Rad fahren", "5s"},  {"in Verlegenheit bringen", "5"},
        {"mit der Arbeit anfangen", "9"},              {"machen2", "40"},       {"", "40"},
        {"machen", "70"},       {"machen", ""}};
    for (const auto& verb : verbs) {
        ConjugationTable full;
        TOdmianaCzasDeuInfo fullInfo;
        const int result = ParseGermanVerb(verb[0], verb[1], full, fullInfo);
        const std::string name = verb[0].toStdString() + " " + verb[1].toStdString();

        // Parse only prepares this object; each Row call then returns one row, to be compared with
        // the table filled in one go.
        TGermanVerbRows reversed;
        TOdmianaCzasDeuInfo info;
        ASSERT_EQ(reversed.Parse(verb[0], verb[1], info), result) << name;
        EXPECT_EQ(info.Lemma, fullInfo.Lemma) << name;
        EXPECT_EQ(info.PerfectWithSein, fullInfo.PerfectWithSein) << name;
        EXPECT_EQ(info.PerfectWithHaben, fullInfo.PerfectWithHaben) << name;
        EXPECT_EQ(info.Available, fullInfo.Available) << name;
        // Going from the last row down asks for a row before any lower-numbered one it may build
        // on.
        for (int row = VerbRowCount - 1; row >= 0; --row) {
            EXPECT_EQ(reversed.Row(row).JoinedOrder, full[row].JoinedOrder) << name << " row " << row;
            EXPECT_EQ(reversed.Row(row).SplitOrder, full[row].SplitOrder) << name << " row " << row;
            // Each row alone, with nothing computed before it.
            TGermanVerbRows single;
            // The result was already checked above for the same input, so it is ignored here.
            single.Parse(verb[0], verb[1], info);
            EXPECT_EQ(single.Row(row).JoinedOrder, full[row].JoinedOrder) << name << " row " << row;
            EXPECT_EQ(single.Row(row).SplitOrder, full[row].SplitOrder) << name << " row " << row;
        }
    }
}

} // namespace wf::german_verb_test
