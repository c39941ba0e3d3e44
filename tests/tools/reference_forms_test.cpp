// Reference lines made by the word-form generators from invented headwords.
#include "dictionary/lookup/reference_line.h"
#include "foundation/language/language_table.h"
#include "tests/tools/reference_lookup.h"
#include "tools/dictionary-import/reference_forms.h"

#include <QTemporaryDir>
#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace wf::reference_forms_test {
using namespace Qt::Literals::StringLiterals;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsSupersetOf;
using ::testing::Not;

namespace {

// A line as the tests write it: "form\" + class + base (+ mark), with the class character spelled
// "<class>" ("Tisches\<2>Tisch").
QString readable(const QString& line) {
    const qsizetype sep = line.indexOf(u'\\');
    if (sep < 0 || sep + 1 >= line.size()) return line;
    return line.left(sep + 1) + u'<' + QString::number(CharToClass(line[sep + 1])) + u'>' + line.mid(sep + 2);
}

std::vector<QString> readableLines(const QStringList& lines) {
    std::vector<QString> result;
    for (const QString& line : lines)
        result.push_back(readable(line));
    return result;
}

std::vector<QString> german(const QString& lemma, const QString& code) {
    return readableLines(ReferenceLinesForCode(lemma, code, lemma, LanguageGerman));
}

std::vector<QString> english(const QString& lemma, const QString& code) {
    return readableLines(ReferenceLinesForCode(lemma, code, lemma, LanguageEnglish));
}

} // namespace

TEST(ReferenceForms, GermanNounFormsGetTheClassOfTheirSlots) {
    // Tische fills the plural slots and, as second spelling, the dative singular: one line of the
    // class of all four.
    EXPECT_THAT(german(u"Tisch"_s, u"112"_s), ElementsAre(u"Tisch\\<13>Tisch"_s, u"Tisches\\<2>Tisch"_s,
                                                          u"Tische\\<20>Tisch"_s, u"Tischen\\<7>Tisch"_s));
    // Forms that are only second spellings get the "‡" mark.
    EXPECT_THAT(german(u"Kind"_s, u"32"_s),
                ElementsAre(u"Kind\\<13>Kind"_s, u"Kindes\\<2>Kind"_s, u"Kinds\\<2>Kind‡"_s,
                            u"Kinde\\<3>Kind‡"_s, u"Kinder\\<10>Kind"_s, u"Kindern\\<7>Kind"_s));
    EXPECT_THAT(german(u"Haus"_s, u"321"_s), Contains(u"Häusern\\<7>Haus"_s));
    EXPECT_THAT(german(u"Frau"_s, u"27"_s), ElementsAre(u"Frau\\<11>Frau"_s, u"Frauen\\<23>Frau"_s));
}

TEST(ReferenceForms, GermanWeakAndAdjectivalNouns) {
    // A weak masculine: one form for every slot but the nominative singular.
    EXPECT_THAT(german(u"Junge"_s, u"15"_s), ElementsAre(u"Junge\\<1>Junge"_s, u"Jungen\\<19>Junge"_s));
    EXPECT_THAT(german(u"Student"_s, u"16o"_s),
                ElementsAre(u"Student\\<1>Student"_s, u"Studenten\\<19>Student"_s));
    // Nouns declined like adjectives get the classes of their endings, per gender.
    EXPECT_THAT(german(u"Beamter"_s, u"10o"_s),
                ElementsAre(u"Beamter\\<30>Beamter"_s, u"Beamten\\<32>Beamter"_s, u"Beamtem\\<33>Beamter"_s,
                            u"Beamte\\<31>Beamter"_s));
    EXPECT_THAT(german(u"Angestellte"_s, u"20o"_s),
                ElementsAre(u"Angestellte\\<36>Angestellte"_s, u"Angestellter\\<37>Angestellte"_s,
                            u"Angestellten\\<38>Angestellte"_s));
}

TEST(ReferenceForms, GermanRegularVerb) {
    const std::vector<QString> lines = german(u"machen"_s, u"40t"_s);
    EXPECT_THAT(
        lines,
        IsSupersetOf({u"machen\\<100>machen"_s, u"mache\\<103>machen"_s, u"machst\\<106>machen"_s,
                      u"macht\\<112>machen"_s, u"machte\\<130>machen"_s, u"machtest\\<132>machen"_s,
                      u"machten\\<134>machen"_s, u"machtet\\<136>machen"_s, u"machest\\<127>machen"_s,
                      u"machet\\<129>machen"_s, u"mach\\<149>machen"_s, u"machend\\<160>machen"_s,
                      u"machende\\<161>machen"_s, u"gemacht\\<170>machen"_s, u"gemachtem\\<175>machen"_s}));
    // Subjunctive rows equal to an indicative form make no line of their own ("machen" as kp46, "machte"
    // as ki13), and the "würde" rows and "zu machen" are not forms.
    EXPECT_EQ(lines.size(), 23u);
    EXPECT_THAT(lines, Not(Contains(u"machen\\<128>machen"_s)));
    EXPECT_THAT(lines, Not(Contains(u"machte\\<140>machen"_s)));
}

TEST(ReferenceForms, GermanIrregularVerb) {
    const std::vector<QString> lines = german(u"kommen"_s, u"50s"_s);
    EXPECT_THAT(lines,
                IsSupersetOf({u"kommen\\<100>kommen"_s, u"komme\\<103>kommen"_s, u"kommst\\<106>kommen"_s,
                              u"kommt\\<112>kommen"_s, u"kam\\<120>kommen"_s, u"kamst\\<122>kommen"_s,
                              u"kamen\\<124>kommen"_s, u"kamt\\<126>kommen"_s, u"käme\\<140>kommen"_s,
                              u"kämen\\<144>kommen"_s, u"komm\\<149>kommen"_s, u"gekommen\\<170>kommen"_s}));
    // "sein": the forms that only it has.
    EXPECT_THAT(
        german(u"sein"_s, u"50s"_s),
        IsSupersetOf({u"bin\\<101>sein"_s, u"ist\\<111>sein"_s, u"sind\\<116>sein"_s, u"seid\\<118>sein"_s,
                      u"sei\\<147>sein"_s, u"seien\\<128>sein"_s, u"wäre\\<140>sein"_s}));
    // A modal: first and third person singular alike.
    EXPECT_THAT(german(u"können"_s, u"50"_s), Contains(u"kann\\<104>können"_s));
}

TEST(ReferenceForms, GermanSeparableVerbInJoinedOrder) {
    const std::vector<QString> lines = german(u"anfangen"_s, u"92t"_s);
    EXPECT_THAT(lines, IsSupersetOf({u"anfangen\\<100>anfangen"_s, u"anfängt\\<111>anfangen"_s,
                                     u"anfing\\<120>anfangen"_s, u"angefangen\\<170>anfangen"_s,
                                     u"anzufangen\\<148>anfangen"_s, u"anfangend\\<160>anfangen"_s,
                                     u"anzufangende\\<191>anfangen"_s, u"anzufangendem\\<195>anfangen"_s}));
    // The imperative stands only split ("fang an"); split forms are read through the simple verb. The
    // one key of two words is the infinitive with its prefix after it, by which the analysis joins them.
    EXPECT_THAT(lines, Contains(u"fangen an\\<195>anfangen"_s));
    for (const QString& line : lines) {
        if (line != u"fangen an\\<195>anfangen"_s) {
            EXPECT_FALSE(line.contains(u' ')) << line.toStdString();
        }
        EXPECT_FALSE(line.startsWith(u"anfang\\"_s)) << line.toStdString();
    }
    // A verb without a prefix has no such key.
    for (const QString& line : german(u"fangen"_s, u"52t"_s))
        EXPECT_FALSE(line.contains(u' ')) << line.toStdString();
}

TEST(ReferenceForms, GermanVerbPhraseKeys) {
    // The infinitive followed by the words before it in the headword.
    const std::vector<QString> rad = german(u"Rad fahren"_s, u"52s"_s);
    EXPECT_THAT(rad, Contains(u"fahren Rad\\<199>Rad fahren"_s));
    EXPECT_THAT(rad, Not(Contains(u"fahren Rad\\<195>Rad fahren"_s)));
    // A phrase with a separable verb gives the phrase key of the joined verb, no prefix key.
    const std::vector<QString> ausdenken = german(u"Märchen ausdenken"_s, u"92t"_s);
    EXPECT_THAT(ausdenken, Contains(u"ausdenken Märchen\\<199>Märchen ausdenken"_s));
    EXPECT_THAT(ausdenken, Not(Contains(u"denken aus\\<195>Märchen ausdenken"_s)));
    EXPECT_THAT(ausdenken, Not(Contains(u"Märchen denken aus\\<195>Märchen ausdenken"_s)));
    // The copula with its predicate gets none: "ist gesund" is read word by word.
    for (const QString& line : german(u"gesund sein"_s, u"50s"_s))
        EXPECT_FALSE(line.startsWith(u"sein gesund\\"_s)) << line.toStdString();
}

TEST(ReferenceForms, GermanAdjectiveWithComparison) {
    const std::vector<QString> lines = german(u"schnell"_s, u"70"_s);
    // "schneller" is both the -er form and the comparative: one line of class 57.
    EXPECT_THAT(lines, IsSupersetOf({u"schnell\\<50>schnell"_s, u"schnelle\\<51>schnell"_s,
                                     u"schneller\\<57>schnell"_s, u"schnellere\\<61>schnell"_s,
                                     u"schnellsten\\<72>schnell"_s}));
    EXPECT_THAT(lines, Not(Contains(u"schneller\\<53>schnell"_s)));
    EXPECT_THAT(lines, Not(Contains(u"schneller\\<60>schnell"_s)));
    EXPECT_THAT(german(u"schön"_s, u"72"_s), Contains(u"schöner\\<57>schön"_s));
    // A lemma in -e: the base and the -e form are one line of class 58.
    const std::vector<QString> leise = german(u"leise"_s, u"70"_s);
    EXPECT_THAT(leise, Contains(u"leise\\<58>leise"_s));
    EXPECT_THAT(leise, Not(Contains(u"leise\\<50>leise"_s)));
    EXPECT_THAT(leise, Not(Contains(u"leise\\<51>leise"_s)));
    // Umlaut in the comparison.
    EXPECT_THAT(german(u"alt"_s, u"72"_s), IsSupersetOf({u"älter\\<60>alt"_s, u"ältesten\\<72>alt"_s}));
    // No comparison: only the positive.
    for (const QString& line : german(u"tot"_s, u"75"_s))
        EXPECT_LT(CharToClass(line[line.indexOf(u'\\') + 1]), 60) << line.toStdString();
}

TEST(ReferenceForms, EnglishIrregularAndRegularForms) {
    EXPECT_THAT(english(u"go"_s, u"7"_s), ElementsAre(u"go\\<31>go"_s, u"goes\\<32>go"_s, u"went\\<52>go"_s,
                                                      u"gone\\<53>go"_s, u"going\\<41>go"_s));
    // Past equal to the participle: one line of the joint type (51, past tense or participle); a participle
    // of its own is 53.
    EXPECT_THAT(english(u"walk"_s, u"6"_s), ElementsAre(u"walk\\<31>walk"_s, u"walks\\<32>walk"_s,
                                                        u"walked\\<51>walk"_s, u"walking\\<41>walk"_s));
    EXPECT_THAT(english(u"child"_s, u"1"_s), ElementsAre(u"child\\<1>child"_s, u"children\\<15>child"_s));
    EXPECT_THAT(english(u"sheep"_s, u"10"_s), ElementsAre(u"sheep\\<1>sheep"_s, u"sheep\\<15>sheep"_s));
    EXPECT_THAT(english(u"good"_s, u"4"_s),
                ElementsAre(u"good\\<21>good"_s, u"better\\<28>good"_s, u"best\\<29>good"_s));
    EXPECT_THAT(english(u"fast"_s, u"4"_s),
                ElementsAre(u"fast\\<21>fast"_s, u"faster\\<28>fast"_s, u"fastest\\<29>fast"_s));
    // Comparison with "more" makes no form.
    EXPECT_THAT(english(u"beautiful"_s, u"4"_s), ElementsAre(u"beautiful\\<21>beautiful"_s));
}

TEST(ReferenceForms, WordClassesWithoutFormsGetTheBaseLine) {
    EXPECT_THAT(german(u"gestern"_s, u"69"_s), ElementsAre(u"gestern\\<250>gestern"_s));
    EXPECT_THAT(german(u"mit"_s, u"61"_s), ElementsAre(u"mit\\<241>mit"_s));
    EXPECT_THAT(german(u"und"_s, u"62"_s), ElementsAre(u"und\\<242>und"_s));
    EXPECT_THAT(english(u"yesterday"_s, u"5"_s), ElementsAre(u"yesterday\\<99>yesterday"_s));
    EXPECT_THAT(english(u"with"_s, u"51"_s), ElementsAre(u"with\\<90>with"_s));
    EXPECT_THAT(english(u"and"_s, u"52"_s), ElementsAre(u"and\\<91>and"_s));
    EXPECT_THAT(english(u"first aid kit"_s, u"591"_s), ElementsAre(u"first aid kit\\<98>first aid kit"_s));
}

TEST(ReferenceForms, HomographLabelsOnlyWhereWordClassesDiffer) {
    TReferenceStatistics statistics;
    // Adjective and adverb: the base carries the label of its subentry.
    const std::vector<QString> schnell = readableLines(
        ReferenceLinesForHeadword({u"schnell"_s, {u"70"_s, u"69"_s}}, LanguageGerman, &statistics));
    EXPECT_THAT(schnell, IsSupersetOf({u"schnell\\<50>schnell÷1"_s, u"schneller\\<57>schnell÷1"_s,
                                       u"schnell\\<250>schnell÷2"_s}));
    // Noun and verb in English: the base form has a line per word type.
    EXPECT_THAT(readableLines(ReferenceLinesForHeadword({u"work"_s, {u"1"_s, u"8"_s}}, LanguageEnglish)),
                IsSupersetOf({u"work\\<1>work÷1"_s, u"works\\<15>work÷1"_s, u"work\\<31>work÷2"_s,
                              u"works\\<32>work÷2"_s}));
    // Two verb subentries (transitive and reflexive): no label, each form once.
    const QStringList freuen = ReferenceLinesForHeadword({u"freuen"_s, {u"40t"_s, u"40r"_s}}, LanguageGerman);
    EXPECT_EQ(freuen, ReferenceLinesForCode(u"freuen"_s, u"40t"_s, u"freuen"_s, LanguageGerman));
    EXPECT_THAT(readableLines(freuen), Contains(u"freut\\<112>freuen"_s));

    EXPECT_EQ(statistics.Headwords, 1);
    EXPECT_EQ(statistics.Lines, qint64(schnell.size()));
    EXPECT_EQ(statistics.OtherLines, 1);
    EXPECT_EQ(statistics.AdjectiveLines + statistics.OtherLines, statistics.Lines);
}

TEST(ReferenceForms, NothingWithoutLemmaOrCode) {
    TReferenceStatistics statistics;
    EXPECT_TRUE(ReferenceLinesForHeadword({u""_s, {u"112"_s}}, LanguageGerman, &statistics).isEmpty());
    EXPECT_TRUE(ReferenceLinesForHeadword({u"Tisch"_s, {}}, LanguageGerman, &statistics).isEmpty());
    // An empty code says nothing about the word: no line, and no label for the other subentries.
    EXPECT_TRUE(ReferenceLinesForHeadword({u"Zebra"_s, {u""_s}}, LanguageGerman, &statistics).isEmpty());
    EXPECT_EQ(ReferenceLinesForHeadword({u"Tisch"_s, {u""_s, u"112"_s}}, LanguageGerman),
              ReferenceLinesForCode(u"Tisch"_s, u"112"_s, u"Tisch"_s, LanguageGerman));
    EXPECT_EQ(statistics.Lines, 0);
}

TEST(ReferenceForms, HeadwordsFromDictionaryLines) {
    const QList<TReferenceHeadword> headwords = HeadwordsFromDictionaryLines(
        {u"schnell_70 fast *4 (speed)#69 fast *5;quickly *5"_s, u"woman_1 {PERS} Frau *27"_s,
         u"freuen_40t please *6#40r (sich) be glad *7"_s, u"no separator"_s, u"_1 x"_s});
    ASSERT_EQ(headwords.size(), 3);
    EXPECT_EQ(headwords[0].Lemma, u"schnell"_s);
    EXPECT_EQ(headwords[0].Codes, QStringList({u"70"_s, u"69"_s}));
    EXPECT_EQ(headwords[1].Lemma, u"woman"_s);
    EXPECT_EQ(headwords[1].Codes, QStringList({u"1"_s}));
    EXPECT_EQ(headwords[2].Codes, QStringList({u"40t"_s, u"40r"_s}));
}

// The written store, sorted and (as the product asks) indexed and scrambled, reaches the base forms
// through the reference dictionary's Find.
class ReferenceStore : public ::testing::TestWithParam<bool> {};

INSTANTIATE_TEST_SUITE_P(Stores, ReferenceStore, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Text" : "Indexed"; });

TEST_P(ReferenceStore, WrittenStoreFindsTheHeadwords) {
    const bool plain = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QList<TReferenceHeadword> germanHeadwords = {
        {u"Haus"_s, {u"321"_s}},   {u"gehen"_s, {u"50s"_s}}, {u"anfangen"_s, {u"92t"_s}},
        {u"schnell"_s, {u"70"_s}}, {u"Tisch"_s, {u"112"_s}}, {u"Beamter"_s, {u"10o"_s}},
    };
    const QList<TReferenceHeadword> englishHeadwords = {
        {u"go"_s, {u"7"_s}}, {u"child"_s, {u"1"_s}}, {u"good"_s, {u"4"_s}}, {u"walk"_s, {u"8"_s}}};
    const QString germanPath = dir.filePath(u"deu1.so"_s);
    const QString englishPath = dir.filePath(u"eng1.so"_s);
    QString error;
    ASSERT_TRUE(WriteReferenceStore(germanPath, BuildReferenceLines(germanHeadwords, LanguageGerman),
                                    LanguageGerman, LanguageEnglish, plain, &error))
        << error.toStdString();
    ASSERT_TRUE(WriteReferenceStore(englishPath, BuildReferenceLines(englishHeadwords, LanguageEnglish),
                                    LanguageEnglish, LanguageGerman, plain, &error))
        << error.toStdString();

    wf::testing::ReferenceLookup deu(germanPath, LanguageGerman, LanguageEnglish, plain);
    ASSERT_TRUE(deu.Opened);
    EXPECT_THAT(deu.readings(u"Häusern"_s), ElementsAre(u"Haus/7"_s));
    EXPECT_THAT(deu.readings(u"ging"_s), ElementsAre(u"gehen/120"_s));
    EXPECT_THAT(deu.readings(u"anfängt"_s), ElementsAre(u"anfangen/111"_s));
    EXPECT_THAT(deu.readings(u"fangen an"_s), ElementsAre(u"anfangen/195"_s));
    EXPECT_THAT(deu.readings(u"schneller"_s), ElementsAre(u"schnell/57"_s));
    EXPECT_THAT(deu.readings(u"Beamten"_s), ElementsAre(u"Beamter/32"_s));
    EXPECT_THAT(deu.readings(u"Tisch"_s), ElementsAre(u"Tisch/13"_s));

    wf::testing::ReferenceLookup eng(englishPath, LanguageEnglish, LanguageGerman, plain);
    ASSERT_TRUE(eng.Opened);
    EXPECT_THAT(eng.readings(u"went"_s), ElementsAre(u"go/52"_s));
    EXPECT_THAT(eng.readings(u"children"_s), ElementsAre(u"child/15"_s));
    EXPECT_THAT(eng.readings(u"better"_s), ElementsAre(u"good/28"_s));
    EXPECT_THAT(eng.readings(u"walked"_s), ElementsAre(u"walk/51"_s));
}

TEST(ReferenceForms, MultiWordNounsAndSeparableVerbPhrases) {
    // The adjective before the head noun is declined with it.
    const std::vector<QString> ersteHilfe =
        readableLines(ReferenceLinesForHeadword({u"Erste Hilfe"_s, {u"27"_s}, 0, {0}}, LanguageGerman));
    auto hasForm = [](const std::vector<QString>& lines, const QString& form) {
        return std::any_of(lines.begin(), lines.end(),
                           [&form](const QString& line) { return line.startsWith(form + u'\\'); });
    };
    EXPECT_TRUE(hasForm(ersteHilfe, u"Erste Hilfe"_s));
    EXPECT_TRUE(hasForm(ersteHilfe, u"Ersten Hilfe"_s));
    EXPECT_TRUE(hasForm(ersteHilfe, u"Erster Hilfe"_s));
    const std::vector<QString> kalterKrieg =
        readableLines(ReferenceLinesForHeadword({u"kalter Krieg"_s, {u"111"_s}, 0, {0}}, LanguageGerman));
    EXPECT_TRUE(hasForm(kalterKrieg, u"kalten Krieges"_s));
    EXPECT_TRUE(hasForm(kalterKrieg, u"kalte Krieg"_s));
    EXPECT_FALSE(hasForm(kalterKrieg, u"kaltes Krieg"_s));
    // The noun the gender mark follows is declined, the words after it stay as they are.
    const std::vector<QString> mittel = readableLines(
        ReferenceLinesForHeadword({u"Mittel gegen Fieber"_s, {u"33"_s}, 1, {}}, LanguageGerman));
    EXPECT_TRUE(hasForm(mittel, u"Mitteln gegen Fieber"_s));
    EXPECT_TRUE(hasForm(mittel, u"Mittels gegen Fieber"_s));
    EXPECT_FALSE(hasForm(mittel, u"Mittel gegen Fiebers"_s));
    // A separable verb after other words: the words, then the verb joined to its prefix.
    const std::vector<QString> ausdenken = german(u"Märchen ausdenken"_s, u"92t"_s);
    EXPECT_TRUE(hasForm(ausdenken, u"Märchen ausdachte"_s));
    EXPECT_TRUE(hasForm(ausdenken, u"Märchen ausgedacht"_s));
    EXPECT_FALSE(hasForm(ausdenken, u"ausdachte Märchen"_s));
}

} // namespace wf::reference_forms_test
