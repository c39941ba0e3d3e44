#include "dictionary/rules/russian_heard_spelling.h"

#include "russian_heard_fixture.h"
#include "tests/qstring_printer.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

using namespace Qt::StringLiterals;

// The fixture dictionaries, made once for the tests of this file.
testing::RussianHeardFixture& heardFixture() {
    static testing::RussianHeardFixture made;
    return made;
}

struct HeardResult {
    bool found = false;
    QString spelling;
    QStringList candidates;
    THeardSpellingContext context;
};

HeardResult heardConvert(const QString& word, TDictionariesSubset* subset = heardFixture().Subset) {
    HeardResult s;
    s.context.Subset = subset;
    s.context.Candidates = &s.candidates;
    s.found = ConvertHeardSpelling(word, 1, s.spelling, 0, HeardModeTop, HeardModeTop, s.context);
    s.context.Candidates = nullptr;
    return s;
}

QString heardConverted(const QString& word) {
    const HeardResult s = heardConvert(word);
    return s.found ? s.spelling : u"<none>"_s;
}

TEST(RussianHeardSpelling, WordLettersAreTheTable) {
    const QStringView letters = WordLetters();
    EXPECT_EQ(letters.size(), 460);
    for (qsizetype i = 1; i < letters.size(); ++i)
        ASSERT_LT(letters[i - 1], letters[i]) << "code-point order at " << i;
    EXPECT_EQ(letters.front(), u'A');
    EXPECT_EQ(letters.back(), QChar(0x04E9));
    for (QChar c : QStringView(u"aZŁżéÿǺəΆЁѐџҐӘ"))
        EXPECT_TRUE(letters.contains(c)) << QString(c).toStdString();
    for (QChar c : QStringView(u"'’0 9-.,×÷ʼ΅·ѝ"))
        EXPECT_FALSE(letters.contains(c)) << QString(c).toStdString();
}

TEST(RussianHeardSpelling, WholeWordsOnlyWhenTheDictionariesKnowThem) {
    EXPECT_EQ(heardConverted(u"z"_s), u"s"_s);
    EXPECT_EQ(heardConverted(u"eta"_s), u"eto"_s);
    EXPECT_EQ(heardConverted(u"pażałusta"_s), u"požalujsta"_s);
    EXPECT_EQ(heardConverted(u"drożżi"_s), u"drožži"_s);
    EXPECT_EQ(heardConverted(u"wożżi"_s), u"vožži"_s);

    testing::RussianHeardFixture empty(false);
    const HeardResult z = heardConvert(u"z"_s, empty.Subset);
    EXPECT_FALSE(z.found);
    EXPECT_EQ(z.candidates, QStringList({u"s"_s, u"s"_s}));
    EXPECT_FALSE(z.context.SilentPassStarted); // "z" has no silent-letter position
    // "t" after a vowel is one: the silent-letter pass starts and its top level spells the whole word again.
    const HeardResult eta = heardConvert(u"Eta"_s, empty.Subset);
    EXPECT_FALSE(eta.found);
    EXPECT_EQ(eta.candidates, QStringList({u"Eto"_s, u"Eto"_s, u"Eto"_s, u"Eto"_s}));
    EXPECT_TRUE(eta.context.SilentPassStarted);
    EXPECT_EQ(ConvertHeardText(u"z eta"_s, empty.Subset), u"z eta"_s);
    EXPECT_EQ(ConvertHeardText(u"z eta"_s, nullptr), u"z eta"_s); // no dictionaries at all
}

TEST(RussianHeardSpelling, TheWordsCasePatternIsKept) {
    EXPECT_EQ(heardConverted(u"Eta"_s), u"Eto"_s);
    EXPECT_EQ(heardConverted(u"ETA"_s), u"ETO"_s);
    EXPECT_EQ(heardConverted(u"Z"_s), u"S"_s);
    EXPECT_EQ(heardConverted(u"Moskwa"_s), u"Moskva"_s);
    EXPECT_EQ(heardConverted(u"MOSKWA"_s), u"MOSKVA"_s);
    EXPECT_EQ(heardConverted(u"CHATA"_s), u"HATA"_s); // the rules read the lower-cased word
    EXPECT_EQ(heardConverted(u"Szyna"_s), u"Šina"_s);
    EXPECT_EQ(heardConverted(u"Pożałsta"_s), u"Požalujsta"_s);
    // Looked up as cased: the first spelling tried of "Moskwa" is already capitalised.
    EXPECT_EQ(heardConvert(u"Moskwa"_s).candidates.value(0), u"Moskva"_s);
}

TEST(RussianHeardSpelling, SoftSignAfterTheHushingEndings) {
    struct Case {
        QString heard;
        QString spelling;
        int lookUps; // the retry looks up in the user, reference and main dictionaries in this order
    };
    const Case cases[] = {
        {u"mysz"_s, u"myš'"_s, 3},    // user dictionary
        {u"reż"_s, u"rež'"_s, 4},     // reference dictionary (a form of "rezat'")
        {u"docz"_s, u"doč'"_s, 5},    // main dictionary
        {u"wieszcz"_s, u"veş'"_s, 5}, // "szcz": the soft sign after its first spelling
    };
    for (const Case& c : cases) {
        const HeardResult s = heardConvert(c.heard);
        EXPECT_TRUE(s.found) << c.heard.toStdString();
        EXPECT_EQ(s.spelling, c.spelling);
        EXPECT_EQ(s.context.DictionaryLookUps, c.lookUps) << c.heard.toStdString();
        EXPECT_EQ(s.context.EndOfWordLookUps, 1) << c.heard.toStdString();
        EXPECT_EQ(s.candidates.mid(0, 2), QStringList({s.spelling.chopped(1), s.spelling.chopped(1)}));
    }
    // A capitalised or all-capital word finds its lower-case entry with the soft sign too.
    EXPECT_EQ(heardConverted(u"Docz"_s), u"Doč'"_s);
    EXPECT_EQ(heardConverted(u"MYSZ"_s), u"MYŠ'"_s);
    EXPECT_EQ(heardConverted(u"Reż"_s), u"Rež'"_s);
    // Other endings get no soft sign.
    const HeardResult other = heardConvert(u"dz"_s);
    EXPECT_FALSE(other.found);
    for (const QString& candidate : other.candidates)
        EXPECT_FALSE(candidate.endsWith(u'\'')) << candidate.toStdString();
}

TEST(RussianHeardSpelling, NoSilentLetterPositionGivesUpAfterOnePass) {
    const HeardResult none = heardConvert(u"duwa"_s);
    EXPECT_FALSE(none.found);
    EXPECT_FALSE(none.context.SilentPassStarted);
    EXPECT_EQ(none.candidates, QStringList({u"duva"_s, u"duva"_s, u"duvo"_s, u"duvo"_s}));
    EXPECT_EQ(none.context.EndOfWordLookUps, 2);

    const HeardResult some = heardConvert(u"duwak"_s);
    EXPECT_FALSE(some.found);
    EXPECT_TRUE(some.context.SilentPassStarted);
}

TEST(RussianHeardSpelling, TheSilentLetterPassInOrder) {
    // Plain pass "bak", "bok"; then the silent-letter pass at the final "k" behind each spelling of "a":
    // the letter itself, voiced, doubled.
    testing::RussianHeardFixture empty(false);
    const HeardResult s = heardConvert(u"bak"_s, empty.Subset);
    EXPECT_FALSE(s.found);
    QStringList ends;
    for (qsizetype i = 0; i < s.candidates.size(); i += 2)
        ends.append(s.candidates[i]); // every end of word looks up in the user and the main dictionary
    EXPECT_EQ(ends, QStringList({u"bak"_s, u"bok"_s, u"bak"_s, u"bag"_s, u"bakk"_s, u"bok"_s, u"bog"_s,
                                 u"bokk"_s}));
    EXPECT_EQ(s.context.EndOfWordLookUps, 8);
    EXPECT_EQ(s.context.DictionaryLookUps, 16);

    EXPECT_EQ(heardConverted(u"juk"_s), u"űg"_s);      // final voicing, behind "ju" at the start
    EXPECT_EQ(heardConverted(u"abiet"_s), u"obed"_s);  // "a" as "o", "ie" as "e", "t" voiced
    EXPECT_EQ(heardConverted(u"choroszo"_s), u"horošo"_s);
    EXPECT_EQ(heardConverted(u"małako"_s), u"moloko"_s);
    EXPECT_EQ(heardConverted(u"spasiba"_s), u"spasibo"_s);
    EXPECT_EQ(heardConverted(u"zdrastwujtie"_s), u"zdravstvujte"_s); // a silent "v" is written
}

TEST(RussianHeardSpelling, TheTopLevelOfTheSilentPassSkipsARepeatedPlainAttempt) {
    // "p" is the only silent-letter position and the letters before it have direct rules: the plain pass
    // looked "dup" up already, so the silent pass goes straight to the voiced "dub".
    const HeardResult s = heardConvert(u"dup"_s);
    EXPECT_TRUE(s.found);
    EXPECT_EQ(s.spelling, u"dub"_s);
    EXPECT_EQ(s.candidates, QStringList({u"dup"_s, u"dup"_s, u"dub"_s, u"dub"_s}));
}

TEST(RussianHeardSpelling, TheGuardDisablesTheBlockOnlyAtItsPosition) {
    testing::RussianHeardFixture& f = heardFixture();
    // At the guard the letter keeps its ordinary rule: "dup" alone is tried.
    THeardSpellingContext guarded;
    guarded.Subset = f.Subset;
    QStringList candidates;
    guarded.Candidates = &candidates;
    QString output = u"du"_s;
    EXPECT_FALSE(ConvertHeardSpelling(u"dup"_s, 3, output, 3, HeardModeSilent, HeardModeSilent, guarded));
    EXPECT_EQ(candidates, QStringList({u"dup"_s, u"dup"_s}));
    // Without it the block voices the "p".
    THeardSpellingContext open;
    open.Subset = f.Subset;
    output = u"du"_s;
    EXPECT_TRUE(ConvertHeardSpelling(u"dup"_s, 3, output, 0, HeardModeSilent, HeardModeSilent, open));
    EXPECT_EQ(output, u"dub"_s);
    // A guard before a later position leaves that position's block in force.
    THeardSpellingContext earlier;
    earlier.Subset = f.Subset;
    output = u"o"_s;
    EXPECT_TRUE(ConvertHeardSpelling(u"abiet"_s, 2, output, 2, HeardModeSilent, HeardModeSilent, earlier));
    EXPECT_EQ(output, u"obed"_s);
}

TEST(RussianHeardSpelling, ChIsHInThePlainPassAndMayDoubleInTheSilentPass) {
    const HeardResult plain = heardConvert(u"chata"_s);
    EXPECT_TRUE(plain.found);
    EXPECT_EQ(plain.spelling, u"hata"_s);
    EXPECT_FALSE(plain.context.SilentPassStarted);
    EXPECT_EQ(plain.candidates.value(0), u"hata"_s);
    for (const QString& candidate : heardConvert(u"chot"_s).candidates) {
        // Never a "c" before "h" in the plain pass; none after "o" at the start either: "c" is no silent
        // position there.
        EXPECT_FALSE(candidate.contains(u"ch"_s)) << candidate.toStdString();
    }

    // "bacha": the "c" after a vowel doubled into "ch" ("c" appended, then "ch" read as "h").
    const HeardResult doubled = heardConvert(u"bacha"_s);
    EXPECT_TRUE(doubled.found);
    EXPECT_EQ(doubled.spelling, u"bacha"_s);
    EXPECT_TRUE(doubled.context.SilentPassStarted);
}

TEST(RussianHeardSpelling, YAfterSzTriesIFirst) {
    const HeardResult s = heardConvert(u"szyna"_s);
    EXPECT_EQ(s.spelling, u"šina"_s);
    EXPECT_EQ(s.candidates.value(0), u"šina"_s);
    const HeardResult unknown = heardConvert(u"szyt"_s);
    EXPECT_FALSE(unknown.found);
    const qsizetype i = unknown.candidates.indexOf(u"šit"_s);
    const qsizetype y = unknown.candidates.indexOf(u"šyt"_s);
    EXPECT_GE(i, 0);
    EXPECT_GT(y, i);
}

TEST(RussianHeardSpelling, TheHardSignOnlyBehindAConsonantAndNeverTwice) {
    const HeardResult s = heardConvert(u"objom"_s);
    EXPECT_TRUE(s.found);
    EXPECT_EQ(s.spelling, u"ob$ëm"_s);
    QStringList ends;
    for (qsizetype i = 0; i < s.candidates.size(); i += 2)
        ends.append(s.candidates[i]);
    // Behind "b" the hard sign comes last; behind it the rule runs again without it.
    EXPECT_EQ(ends, QStringList({u"obëm"_s, u"ob'em"_s, u"obem"_s, u"ob$ëm"_s}));

    for (const QString& word : {u"objux"_s, u"jux"_s, u"ajux"_s}) {
        const HeardResult unknown = heardConvert(word);
        EXPECT_FALSE(unknown.found) << word.toStdString();
        for (const QString& candidate : unknown.candidates) {
            EXPECT_FALSE(candidate.contains(u"$$"_s)) << candidate.toStdString();
            // Behind a vowel or at the start there is no hard sign.
            if (word != u"objux"_s) {
                EXPECT_FALSE(candidate.contains(u'$')) << candidate.toStdString();
            }
        }
    }
}

TEST(RussianHeardSpelling, TheTwoSettledRows) {
    // "d" before "zio": "d" alone, then "dë" and "d'o" over the four letters.
    EXPECT_EQ(heardConverted(u"idziot"_s), u"idët"_s);
    EXPECT_EQ(heardConverted(u"dzio"_s), u"dë"_s);
    const HeardResult d = heardConvert(u"dzioł"_s);
    EXPECT_GT(d.candidates.indexOf(u"d'ol"_s), d.candidates.indexOf(u"dël"_s));
    // "ju" at the start or after a vowel: "ű", "iu", "iű".
    const HeardResult ju = heardConvert(u"jut"_s);
    QStringList ends;
    for (qsizetype i = 0; i < 6 && i < ju.candidates.size(); i += 2)
        ends.append(ju.candidates[i]);
    EXPECT_EQ(ends, QStringList({u"űt"_s, u"iut"_s, u"iűt"_s}));
}

TEST(RussianHeardSpelling, ConvertHeardTextReplacesOnlyConvertedWords) {
    TDictionariesSubset* subset = heardFixture().Subset;
    EXPECT_EQ(ConvertHeardText(QString(), subset), QString());
    EXPECT_EQ(ConvertHeardText(u" 12, 3.5 — '' !"_s, subset), u" 12, 3.5 — '' !"_s);
    EXPECT_EQ(ConvertHeardText(u"Eta kot, 12 doma: qqq's z'eta!"_s, subset), u"Eto kot, 12 doma: qqq's s'eto!"_s);
    // A spelling of another length moves the rest along.
    EXPECT_EQ(ConvertHeardText(u"pożałsta, eta mysz."_s, subset), u"požalujsta, eto myš'."_s);
    EXPECT_EQ(ConvertHeardText(u"(Moskwa)"_s, subset), u"(Moskva)"_s);
}

TEST(RussianHeardSpelling, LongWordsEndWithinTheBound) {
    TDictionariesSubset* subset = heardFixture().Subset;
    // Sixty letters, each vowel with two spellings: far more paths than the bound allows. (Searched in the
    // empty dictionaries, whose look-ups cost nothing: the bound counts look-ups, found or not.)
    const QString sixty = u"pabakadagahajakalamanapasatawazabakadagahajakalamanapasatawa"_s;
    ASSERT_EQ(sixty.size(), 60);
    testing::RussianHeardFixture empty(false);
    const HeardResult s = heardConvert(sixty, empty.Subset);
    EXPECT_FALSE(s.found);
    EXPECT_TRUE(s.context.GaveUp);
    EXPECT_EQ(s.context.EndOfWordLookUps, HeardSpellingLookUpLimit);
    EXPECT_FALSE(s.context.SilentPassStarted); // the bound ends the plain pass: no second pass follows

    // The next word's search starts afresh.
    const HeardResult next = heardConvert(u"eta"_s);
    EXPECT_TRUE(next.found);
    EXPECT_FALSE(next.context.GaveUp);

    // A word longer than the longest searched stays as typed without a search.
    const QString tooLong = QString(HeardSpellingMaxWordLength + 1, u'a');
    EXPECT_EQ(ConvertHeardText(tooLong + u" z"_s, subset), tooLong + u" s"_s);
    const HeardResult refused = heardConvert(tooLong);
    EXPECT_FALSE(refused.found);
    EXPECT_EQ(refused.context.EndOfWordLookUps, 0);

    // A long word the dictionary knows is found well within the bound.
    const HeardResult known = heardConvert(u"dastaprimieczatielnasti"_s);
    EXPECT_TRUE(known.found);
    EXPECT_EQ(known.spelling, u"dostoprimečatel'nosti"_s);
    EXPECT_LT(known.context.EndOfWordLookUps, HeardSpellingLookUpLimit / 10);
}

} // namespace
} // namespace wf
