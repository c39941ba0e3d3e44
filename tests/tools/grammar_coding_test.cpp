/*
 * Pins the grammar codes that the coding functions of the dictionary import give to German nouns,
 * verbs and adjectives and to English entries. Most of the German noun and verb checks run a table
 * through one function and print the word when a row fails, so a bad row does not hide the rest.
 * The noun tests go from a known plural to the bare ending, and the verb tests from known forms to
 * a related verb and then to a fallback. The adjective and English noun calls also report through
 * bool arguments, which are shared by consecutive calls and therefore have to be checked right
 * after the call they belong to.
 */
#include "tools/dictionary-import/english_coding.h"
#include "tools/dictionary-import/german_coding.h"

#include <gtest/gtest.h>

namespace wf::grammar_coding_test {
using namespace Qt::Literals::StringLiterals;

// The gender decides the first digit of the code in this table: 1 for m, 2 for f, 3 for n. The
// digits after it follow from how the plural differs from the lemma, so "Hund" with "Hunde" gives
// 11 and "Kind" with "Kinder" gives 32.
TEST(GermanCoding, NounClassFromPlural) {
    struct Case {
        const char16_t* lemma;
        char16_t gender;
        const char16_t* plural;
        const char16_t* code;
    } cases[] = {
        {u"Tisch", u'm', u"Tische", u"112"},      // +e, monosyllable in -sch: genitive -es
        {u"Hund", u'm', u"Hunde", u"11"},         // +e, monosyllable: -es or -s
        {u"Teppich", u'm', u"Teppiche", u"113"},  // +e, polysyllable: -s
        {u"Baum", u'm', u"Bäume", u"111"},        // +e with umlaut
        {u"Lehrer", u'm', u"Lehrer", u"13"},      // no ending
        {u"Vogel", u'm', u"Vögel", u"131"},       // umlaut only
        {u"Junge", u'm', u"Jungen", u"15"},       // weak in -e
        {u"Name", u'm', u"Namen", u"191"},        // genitive -ns
        {u"Student", u'm', u"Studenten", u"16"},  // weak suffix
        {u"Motor", u'm', u"Motoren", u"183"},     // -or
        {u"Staat", u'm', u"Staaten", u"18"},      // mixed
        {u"Kind", u'n', u"Kinder", u"32"},        // +er
        {u"Haus", u'n', u"Häuser", u"324"},       // +er with umlaut after a sibilant
        {u"Auto", u'n', u"Autos", u"34"},         // +s
        {u"Museum", u'n', u"Museen", u"394"},     // -um -> -en
        {u"Zeugnis", u'n', u"Zeugnisse", u"316"}, // -nis -> -nisse
        {u"Frau", u'f', u"Frauen", u"27"},        // the feminine default rule
        {u"Gabel", u'f', u"Gabeln", u"27"},         {u"Lehrerin", u'f', u"Lehrerinnen", u"21"},
        {u"Hand", u'f', u"Hände", u"231"},          {u"Mutter", u'f', u"Mütter", u"241"},
        {u"Kamera", u'f', u"Kameras", u"25"},       {u"Firma", u'f', u"Firmen", u"291"},
        {u"Kenntnis", u'f', u"Kenntnisse", u"236"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GermanNounCodeFromPlural(QString::fromUtf16(c.lemma), QChar(c.gender),
                                           QString::fromUtf16(c.plural)),
                  QString::fromUtf16(c.code))
            << QString::fromUtf16(c.lemma).toStdString();
    }
    // A plural no class gives, and no plural at all.
    EXPECT_EQ(GermanNounCodeFromPlural(u"Tisch"_s, u'm', u"Tischxyz"_s), QString());
    // A null and an empty QString compare equal, so these two checks accept either as the sign for
    // "no class".
    EXPECT_EQ(GermanNounCodeFromPlural(u"Tisch"_s, u'm', QString()), QString());
}

// Here the code comes from the lemma's ending and the gender alone, without a plural to confirm
// it.
TEST(GermanCoding, NounDefaultsAndAdjectivalNouns) {
    struct Case {
        const char16_t* lemma;
        char16_t gender;
        const char16_t* code;
    } cases[] = {
        {u"Zeitung", u'f', u"27"},   {u"Ärztin", u'f', u"21"},  {u"Wildnis", u'f', u"236"},
        {u"Bote", u'm', u"15"},      {u"Wagen", u'm', u"13"},   {u"Realismus", u'm', u"193"},
        {u"Traktor", u'm', u"183"},  {u"Pianist", u'm', u"16"}, {u"Fuchs", u'm', u"112"},
        {u"Berg", u'm', u"11"},      {u"Mädchen", u'n', u"33"}, {u"Zentrum", u'n', u"394"},
        {u"Gebirge", u'n', u"33"},   {u"Auge", u'n', u"37"},    {u"Boot", u'n', u"31"},
        {u"Dokument", u'n', u"313"},
    };
    // This call leaves out the person argument, so the rows also pin its default: "Pianist" must
    // come out weak (16) without the caller saying that it is a person.
    for (const Case& c : cases)
        EXPECT_EQ(DefaultGermanNounCode(QString::fromUtf16(c.lemma), QChar(c.gender)),
                  QString::fromUtf16(c.code))
            << QString::fromUtf16(c.lemma).toStdString();
    // Endings the fallback must not misread: a sibilant after several syllables takes "-es", nouns in
    // -ee are strong, "Herr" has its own class, the weak suffixes hold for persons only.
    const struct {
        const char16_t* lemma;
        char16_t gender;
        // Separates nouns with the same ending: "Orient" with false gives the strong 113,
        // "Patient" with true gives the weak 16. "Mensch" gives 16 even with false, so its class
        // does not hang on this flag.
        bool person;
        const char16_t* code;
    } endings[] = {
        {u"Kongress", u'm', false, u"112"}, {u"Aalspieß", u'm', false, u"112"},
        {u"Reflex", u'm', false, u"112"},   {u"Gefäß", u'n', false, u"312"},
        {u"Kaffee", u'm', false, u"14"},    {u"Komitee", u'n', false, u"34"},
        {u"Herr", u'm', true, u"1983"},     {u"Bauherr", u'm', true, u"1983"},
        {u"Orient", u'm', false, u"113"},   {u"Patient", u'm', true, u"16"},
        {u"Mensch", u'm', false, u"16"},    {u"Diabetes", u'm', false, u"19"},
        {u"Chaos", u'n', false, u"39"},
    };
    for (const auto& c : endings)
        EXPECT_EQ(DefaultGermanNounCode(QString::fromUtf16(c.lemma), QChar(c.gender), c.person),
                  QString::fromUtf16(c.code))
            << QString::fromUtf16(c.lemma).toStdString();
    // With the plural given, the class that fits the ending is tried first.
    EXPECT_EQ(GermanNounCodeFromPlural(u"Kongress"_s, u'm', u"Kongresse"_s), u"112"_s);
    // The same ending as "Kongresse" but with a changed vowel, which moves the code from 112 to
    // 114.
    EXPECT_EQ(GermanNounCodeFromPlural(u"Genuss"_s, u'm', u"Genüsse"_s), u"114"_s);
    // An added -n alone does not make a masculine noun weak: "Junge" with "Jungen" is 15, but
    // "See" with "Seen" is 17.
    EXPECT_EQ(GermanNounCodeFromPlural(u"See"_s, u'm', u"Seen"_s), u"17"_s);
    EXPECT_EQ(GermanNounCodeFromPlural(u"Herr"_s, u'm', u"Herren"_s), u"1983"_s);
    // An adjectival noun shows in the pair of endings, -er in the lemma and -en in the plural.
    // "Lehrer" also ends in -er, but its plural is unchanged, so the ending of the lemma is not
    // enough.
    EXPECT_TRUE(IsGermanAdjectivalNoun(u"Reisender"_s, u'm', u"Reisenden"_s));
    EXPECT_FALSE(IsGermanAdjectivalNoun(u"Lehrer"_s, u'm', u"Lehrer"_s));
    // Neighbouring vowels such as "au" count once: "Bauer" has three vowel letters but two
    // syllables. The count matters for the genitive, where "Tisch" gets 112 and the longer
    // "Teppich" 113.
    EXPECT_EQ(CountGermanSyllables(u"Bauer"_s), 2);
    EXPECT_EQ(CountGermanSyllables(u"Tisch"_s), 1);
}

TEST(GermanCoding, VerbCodesReproduceTheGivenForms) {
    struct Case {
        const char16_t* infinitive;
        // The three flags choose the letter at the end of the code: vt gives t, vi gives i or s,
        // vr gives r. With vt and vi both set, as for "singen", the code stays without a letter.
        bool vt, vi, vr;
        const char16_t* pp;
        const char16_t* p3;
        const char16_t* past;
        // The two rows with 2 are the ones coded s; "arbeiten", intransitive with 0, gets i.
        int aux;
        const char16_t* code;
    } cases[] = {
        {u"machen", true, false, false, u"gemacht", u"macht", u"machte", 0, u"40t"},
        {u"arbeiten", false, true, false, u"gearbeitet", u"arbeitet", u"arbeitete", 0, u"40i"},
        {u"erzählen", true, false, false, u"erzählt", u"erzählt", u"erzählte", 0, u"41t"},
        {u"aufstehen", false, true, false, u"aufgestanden", u"steht auf", u"stand auf", 2, u"92s"},
        {u"abholen", true, false, false, u"abgeholt", u"holt ab", u"holte ab", 0, u"82t"},
        {u"kommen", false, true, false, u"gekommen", u"kommt", u"kam", 2, u"50s"},
        {u"singen", true, true, false, u"gesungen", u"singt", u"sang", 0, u"50"},
        {u"freuen", false, false, true, u"gefreut", u"", u"", 1, u"40r"},
    };
    for (const Case& c : cases) {
        // An empty string means that the form is not known. "freuen" has only its participle, and
        // that must still count as coded from forms, without a mismatch.
        TDingVerbForms forms{QString::fromUtf16(c.pp), QString::fromUtf16(c.p3), QString::fromUtf16(c.past),
                             c.aux};
        // The lookup for related verbs is left empty, so the class has to come from the forms
        // themselves.
        const TVerbCoding coding =
            CodeGermanVerb(QString::fromUtf16(c.infinitive), c.vt, c.vi, c.vr, forms, {});
        EXPECT_EQ(coding.Code, QString::fromUtf16(c.code)) << QString::fromUtf16(c.infinitive).toStdString();
        // The code alone would not prove that the forms were used, because the plain fallback for
        // "machen" is 40t as well.
        EXPECT_EQ(coding.Source, CodeSource::Forms);
        EXPECT_FALSE(coding.Mismatch);
    }
}

TEST(GermanCoding, VerVerbsNeverSeparate) {
    // "ver" is on the generator's prefix list, but a lexicon verb with "ver-" keeps it: a participle that
    // happens to start "verge" ("vergessen", "vergeben") is no separable "ge" participle.
    const VerbClassLookup related = [](const QString& v) { return v == u"machen" ? u"40"_s : QString(); };
    // "vermachen" has no forms, and the lookup knows "machen". Splitting off "ver" would therefore
    // yield a separable class, just as "feilen" with 40 turns "abfeilen" into 82.
    struct Case {
        const char16_t* infinitive;
        TDingVerbForms forms;
    } cases[] = {
        {u"vergessen", {u"vergessen"_s, u"vergisst"_s, u"vergaß"_s, 1}},
        {u"vergeben", {u"vergeben"_s, u"vergibt"_s, u"vergab"_s, 1}},
        {u"vermachen", {}},
    };
    for (const Case& c : cases) {
        const TVerbCoding coding = CodeGermanVerb(QString::fromUtf16(c.infinitive), true, false, false, c.forms,
                                                  related);
        // The separable verbs in these tests have classes starting with 8 or 9 (82, 92). Only that
        // is ruled out here; the exact class is left open.
        EXPECT_FALSE(coding.Class.startsWith(u'8') || coding.Class.startsWith(u'9'))
            << QString::fromUtf16(c.infinitive).toStdString() << " " << coding.Code.toStdString();
    }
    QString prefix, rest;
    EXPECT_FALSE(SplitLexiconSeparablePrefix(u"vergessen"_s, prefix, rest));
    // "verlorengehen" starts with "ver" too, but its separable prefix is the longer "verloren", so
    // refusing "ver" must not block it.
    EXPECT_TRUE(SplitLexiconSeparablePrefix(u"verlorengehen"_s, prefix, rest));
    EXPECT_EQ(prefix, u"verloren"_s);
}

TEST(GermanCoding, VerbFallbacks) {
    // No forms: the class of the same verb elsewhere, then of the core after a separable prefix.
    const VerbClassLookup related = [](const QString& v) {
        // The lookup returns the bare class; the letter is added from the flags of the verb being
        // coded, so 40 becomes 40t for a transitive verb.
        if (v == u"feilen") return u"40"_s;
        if (v == u"laufen") return u"50"_s;
        // An empty result means that the verb is unknown. "abfeilen" and "weglaufen" both get it,
        // which sends the coder on to their cores.
        return QString();
    };
    EXPECT_EQ(CodeGermanVerb(u"feilen"_s, true, false, false, {}, related).Code, u"40t"_s);
    // The class changes with the split: the core's 40 becomes 82 in the separable verb, and below
    // the 50 of "laufen" becomes 92 in "weglaufen".
    EXPECT_EQ(CodeGermanVerb(u"abfeilen"_s, true, false, false, {}, related).Code, u"82t"_s);
    const TVerbCoding weglaufen = CodeGermanVerb(u"weglaufen"_s, false, true, false, {}, related);
    EXPECT_EQ(weglaufen.Source, CodeSource::Related);
    EXPECT_EQ(weglaufen.Class, u"92"_s);
    // The sein list decides the auxiliary of an intransitive verb without a perfect form.
    EXPECT_TRUE(TakesSeinByList(u"fallen"_s));
    EXPECT_TRUE(TakesSeinByList(u"hinfallen"_s));
    EXPECT_FALSE(TakesSeinByList(u"stehen"_s));
    // With neither forms nor a lookup, both parts of the code come from the verb itself; the list
    // supplies the s.
    EXPECT_EQ(CodeGermanVerb(u"fallen"_s, false, true, false, {}, {}).Code, u"50s"_s);
    // Forms that no candidate reproduces are reported.
    TDingVerbForms wrong{u"gezzz"_s, {}, {}, 0};
    const TVerbCoding bad = CodeGermanVerb(u"machen"_s, true, false, false, wrong, {});
    // A mismatch is reported beside the code and does not replace it: the caller still gets 40t
    // and can tell from Source that the given participle did not lead to it.
    EXPECT_TRUE(bad.Mismatch);
    EXPECT_EQ(bad.Source, CodeSource::Fallback);
    EXPECT_EQ(bad.Code, u"40t"_s);
}

TEST(GermanCoding, AdjectiveCodes) {
    // Both flags are outputs reused by the calls below, so each check speaks for the call just
    // before it.
    bool confirmed = false;
    bool mismatch = false;
    EXPECT_EQ(CodeGermanAdjective(u"schnell"_s, u"schneller"_s, u"am schnellsten"_s, confirmed, mismatch),
              u"70"_s);
    EXPECT_TRUE(confirmed);
    EXPECT_EQ(CodeGermanAdjective(u"gut"_s, u"besser"_s, u"am besten"_s, confirmed, mismatch), u"71"_s);
    EXPECT_TRUE(confirmed);
    // A comparative that does not fit raises mismatch, but the code stays the regular 70.
    EXPECT_EQ(CodeGermanAdjective(u"rot"_s, u"xyz"_s, QString(), confirmed, mismatch), u"70"_s);
    EXPECT_TRUE(mismatch);
    EXPECT_EQ(CodeGermanAdjective(u"ganz klar"_s, QString(), QString(), confirmed, mismatch), u"74"_s);
    EXPECT_EQ(CodeGermanAdjective(u"tot"_s, QString(), QString(), confirmed, mismatch), u"75"_s);
    EXPECT_EQ(CodeGermanAdjective(u"blühend"_s, QString(), QString(), confirmed, mismatch), u"75"_s);
    // It was true after "gut", so this also shows that a call without compared forms does not
    // leave an old confirmation standing.
    EXPECT_FALSE(confirmed);
}

TEST(EnglishCoding, CodesByPartOfSpeech) {
    TDingPos pos;
    pos.Pos = DingPos::Verb;
    // The same object is changed step by step, so the order of the lines matters: transitive only
    // gives 6, both flags give 8, intransitive only gives 7.
    pos.Transitive = true;
    EXPECT_EQ(EnglishCodeForPos(pos, u"read"_s), u"6"_s);
    pos.Intransitive = true;
    EXPECT_EQ(EnglishCodeForPos(pos, u"read"_s), u"8"_s);
    pos.Transitive = false;
    EXPECT_EQ(EnglishCodeForPos(pos, u"sleep"_s), u"7"_s);
    // The flags are those of "sleep"; the word "oneself" in the headword alone moves the code from
    // 7 to 71.
    EXPECT_EQ(EnglishCodeForPos(pos, u"wash oneself"_s), u"71"_s);
    // Clears the verb flags, so that the phrase is coded from a default part of speech.
    pos = TDingPos{};
    EXPECT_EQ(EnglishCodeForPos(pos, u"by the way"_s), u"591"_s);
    pos.Pos = DingPos::Preposition;
    EXPECT_EQ(EnglishCodeForPos(pos, u"with"_s), u"51"_s);
    EXPECT_EQ(GermanClosedClassCode(DingPos::Adverb), u"69"_s);
    EXPECT_EQ(GermanClosedClassCode(DingPos::Article), u"60"_s);
    // Nouns are not a closed class, so the result is empty and the code must come from the noun
    // functions.
    EXPECT_EQ(GermanClosedClassCode(DingPos::Noun), QString());

    bool mismatch = false;
    EXPECT_EQ(EnglishNounCode(u"sheep"_s, u"sheep"_s, false, mismatch), u"10"_s);
    EXPECT_EQ(EnglishNounCode(u"box"_s, u"boxes"_s, false, mismatch), u"1"_s);
    EXPECT_FALSE(mismatch);
    // "boxen" is not the plural that code 1 produces; the code is kept and the mismatch is
    // reported, as for German adjectives.
    EXPECT_EQ(EnglishNounCode(u"box"_s, u"boxen"_s, false, mismatch), u"1"_s);
    EXPECT_TRUE(mismatch);
    EXPECT_EQ(EnglishNounCode(u"trousers"_s, QString(), true, mismatch), u"0"_s);
}

} // namespace wf::grammar_coding_test
