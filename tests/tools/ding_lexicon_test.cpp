/*
 * Checks the parser of dictionary lines that hold German and English on either side of " :: ",
 * using small literal entries. ParseDingLine fills a caller's TDingLine and returns a result code.
 * Each side becomes items, and each item becomes alternatives with text, remarks, annotations,
 * labels and abbreviations. ParseDingAlternative handles one alternative by itself. The
 * annotations then go to ReadDingPos for the part of speech, and labels go to SummariseDingLabels,
 * which condenses them into subject numbers and flags.
 */
#include "tools/dictionary-import/ding_lexicon.h"
#include "tools/dictionary-import/import_labels.h"

#include <gtest/gtest.h>

namespace wf::ding_lexicon_test {
using namespace Qt::Literals::StringLiterals;

// Three levels of cutting are checked: " :: " parts the languages, "|" parts items and ";" parts
// alternatives. The two bars on each side give three items, and the item counts of both sides must
// agree.
TEST(DingLexicon, SplitsItemsAlternativesAndGroups) {
    TDingLine line;
    ASSERT_EQ(ParseDingLine(
                  u"Becher {m}; (kleiner) Napf {m} [geh.] | Becher {pl}; Näpfe {pl} | ein Becher voll; "
                  u"zwei Becher {voll} :: mug; beaker (glass) [Br.] | mugs; beakers | a mugful; two mugs"_s,
                  line),
              DingLineResult::Read);
    // ASSERT leaves the test on a mismatch, so the indexing below is not reached with too few
    // items.
    ASSERT_EQ(line.German.size(), 3);
    ASSERT_EQ(line.English.size(), 3);
    const TDingAlternative& napf = line.German[0].Alternatives[1];
    EXPECT_EQ(napf.Text, u"Napf"_s);
    // A parenthesis is filed by its position: "(kleiner) Napf" gives a remark before the word,
    // "beaker (glass)" one after it. Neither stays in Text.
    EXPECT_EQ(napf.RemarksBefore, QStringList{u"kleiner"_s});
    EXPECT_EQ(napf.Annotations, QStringList{u"m"_s});
    EXPECT_EQ(napf.Labels, QStringList{u"geh."_s});
    const TDingAlternative& beaker = line.English[0].Alternatives[1];
    EXPECT_EQ(beaker.Text, u"beaker"_s);
    EXPECT_EQ(beaker.RemarksAfter, QStringList{u"glass"_s});
    EXPECT_EQ(beaker.Labels, QStringList{u"Br."_s});
    EXPECT_EQ(line.German[2].Alternatives.size(), 2);
}

// The semicolon cut has to respect braces. Cutting at the first ";" here would leave "{prp"
// without its closing brace and split the cases over two alternatives.
TEST(DingLexicon, BracesHoldingSemicolonsStayInOneAlternative) {
    TDingLine line;
    ASSERT_EQ(ParseDingLine(u"neben {prp; wo? +Dat.; wohin? +Akk.} :: beside"_s, line), DingLineResult::Read);
    ASSERT_EQ(line.German[0].Alternatives.size(), 1);
    const TDingPos pos = ReadDingPos(line.German[0].Alternatives[0].Annotations);
    EXPECT_EQ(pos.Pos, DingPos::Preposition);
    // One digit per governed case, in the order written: "+Dat." gives 3 and "+Akk." gives 4,
    // hence "34".
    EXPECT_EQ(pos.GovernedCases, u"34"_s);

    // The same TDingLine is parsed into again, so item 0 must now hold "to swim" and not the
    // earlier "beside".
    ASSERT_EQ(ParseDingLine(u"schwimmen {vi} :: to swim {swam; swum}"_s, line), DingLineResult::Read);
    EXPECT_EQ(line.English[0].Alternatives.size(), 1);
    EXPECT_EQ(line.English[0].Alternatives[0].Text, u"to swim"_s);
    EXPECT_EQ(line.English[0].Alternatives[0].Annotations, QStringList{u"swam; swum"_s});
}

// A slash opens an abbreviation group only when a blank precedes it. "/u. U./" is therefore taken
// out of the text, while the slashes in "ich/er/sie" remain part of it.
TEST(DingLexicon, AbbreviationsOnlyAfterABlank) {
    const TDingAlternative a = ParseDingAlternative(u"unter Umständen /u. U./"_s);
    EXPECT_EQ(a.Text, u"unter Umständen"_s);
    EXPECT_EQ(a.Abbreviations, QStringList{u"u. U."_s});
    EXPECT_EQ(ParseDingAlternative(u"ich/er/sie lief"_s).Text, u"ich/er/sie lief"_s);
    // A part in angle brackets is dropped from Text as well.
    EXPECT_EQ(ParseDingAlternative(u"Weg <Wegg>"_s).Text, u"Weg"_s);
}

TEST(DingLexicon, RefusesMalformedLines) {
    TDingLine line;
    EXPECT_EQ(ParseDingLine(u"# Kommentar :: comment"_s, line), DingLineResult::Comment);
    EXPECT_EQ(ParseDingLine(u"   "_s, line), DingLineResult::Comment);
    EXPECT_EQ(ParseDingLine(u"ohne Trenner"_s, line), DingLineResult::NoSeparator);
    // Exactly one separator is required: two give the same result as none.
    EXPECT_EQ(ParseDingLine(u"a :: b :: c"_s, line), DingLineResult::NoSeparator);
    // Two German items face one English item, so they cannot be paired by position.
    EXPECT_EQ(ParseDingLine(u"Ei {n} | Eier {pl} :: egg"_s, line), DingLineResult::UnequalItems);
    // An unclosed bracket must not read past the text.
    EXPECT_EQ(ParseDingAlternative(u"Rest (offen"_s).Text, u"Rest"_s);
    // QString() compares equal to any empty string, so this accepts a null or an empty Text.
    EXPECT_EQ(ParseDingAlternative(u"{"_s).Text, QString());
}

TEST(DingLexicon, PartsOfSpeech) {
    // Each row gives the annotations of one alternative and the full expected reading. Genders
    // join into one string ("m,f" gives "mf"), separate "vt" and "vi" annotations set both flags
    // on one verb, and verb forms such as "came; come" name no part of speech.
    struct Case {
        QStringList annotations;
        DingPos pos;
        const char16_t* genders;
        bool vt, vi, vr;
    } cases[] = {
        {{u"m"_s}, DingPos::Noun, u"m", false, false, false},
        {{u"m,f"_s}, DingPos::Noun, u"mf", false, false, false},
        {{u"pl"_s}, DingPos::PluralNoun, u"", false, false, false},
        {{u"vt"_s, u"vi"_s}, DingPos::Verb, u"", true, true, false},
        {{u"vr"_s}, DingPos::Verb, u"", false, false, true},
        {{u"adj"_s}, DingPos::Adjective, u"", false, false, false},
        {{u"adv"_s}, DingPos::Adverb, u"", false, false, false},
        {{u"Partikel"_s}, DingPos::Particle, u"", false, false, false},
        {{u"ppron"_s}, DingPos::Pronoun, u"", false, false, false},
        {{u"came; come"_s}, DingPos::None, u"", false, false, false},
    };
    for (const Case& c : cases) {
        const TDingPos pos = ReadDingPos(c.annotations);
        EXPECT_EQ(pos.Pos, c.pos) << c.annotations.join(u',').toStdString();
        EXPECT_EQ(pos.Genders, QString::fromUtf16(c.genders));
        EXPECT_EQ(pos.Transitive, c.vt);
        EXPECT_EQ(pos.Intransitive, c.vi);
        EXPECT_EQ(pos.Reflexive, c.vr);
    }
}

TEST(DingLexicon, ObjectPlaceholderCases) {
    // The result is 2, 3 or 4 for a definite case, 0 for a placeholder that fixes none, and -1 for
    // a word that is not accepted as an object placeholder. Joined parts must agree: "jdn./etw."
    // is 4 and 4, so 4, whereas "jdm./jdn." is 3 and 4, so 0. One unfit part, even the empty one
    // after the slash in "sb./", makes the whole -1.
    const struct {
        const char16_t* word;
        int grammaticalCase;
    } cases[] = {{u"etw.", 4},  {u"jdn.", 4},        {u"jdm.", 3},      {u"jds.", 2},  {u"jdn./etw.", 4},
                 {u"sth.", 0},  {u"sb./sth.", 0},    {u"jdm./jdn.", 0}, {u"jd.", -1},  {u"sb.'s", -1},
                 {u"sb./", -1}, {u"jdm./einer", -1}, {u"", -1},         {u"Sache", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(DingObjectPlaceholderCase(QStringView(c.word)), c.grammaticalCase)
            << QString::fromUtf16(c.word).toStdString();
}

TEST(ImportLabels, SubjectsRegisterRegionDated) {
    const TLabelSummary s =
        SummariseDingLabels({u"med."_s, u"ugs."_s, u"Ös."_s, u"veraltet"_s, u"xyz"_s, u"med."_s, u"Am."_s});
    // "med." is passed twice but must not add a repeated number. List equality also fixes the
    // order of the subjects.
    EXPECT_EQ(s.Subjects, (QList<int>{25, 142}));
    EXPECT_TRUE(s.Register);
    EXPECT_TRUE(s.Regional);
    EXPECT_TRUE(s.Dated);
    // Only "xyz" counts as unknown; the register, region and dated labels are recognised although
    // they are not all subjects.
    EXPECT_EQ(s.Unknown, 1);
}

TEST(DingLexicon, AbbreviationGroupsAndVarietyPairs) {
    TDingLine line;
    // " /.../" is a bracket: its "; " cuts no alternative.
    ASSERT_EQ(
        ParseDingLine(u"entweder {conj} /entw.; ew./ | entweder … oder :: either | either … or"_s, line),
        DingLineResult::Read);
    ASSERT_EQ(line.German[0].Alternatives.size(), 1);
    EXPECT_EQ(line.German[0].Alternatives[0].Text, u"entweder"_s);
    EXPECT_EQ(line.German[0].Alternatives[0].Abbreviations, QStringList{u"entw.; ew."_s});
    // A slash inside a word or between blanks is no abbreviation.
    EXPECT_TRUE(ParseDingAlternative(u"und/oder"_s).Abbreviations.isEmpty());
    EXPECT_EQ(ParseDingAlternative(u"a / b"_s).Text, u"a / b"_s);

    // "labour [Br.]/labor [Am.]": two alternatives, each with its label, also inside a longer text.
    ASSERT_EQ(ParseDingLine(u"Arbeit {f}; Arbeitsentgelt {n} :: labour [Br.]/labor [Am.]; "
                            u"pay for labour [Br.]/labor [Am.] done"_s,
                            line),
              DingLineResult::Read);
    // This refers into line, so it holds only until line is parsed again.
    const QList<TDingAlternative>& english = line.English[0].Alternatives;
    // Two alternatives are written, and each expands into a British and an American one: 2 x 2 =
    // 4.
    ASSERT_EQ(english.size(), 4);
    EXPECT_EQ(english[0].Text, u"labour"_s);
    EXPECT_EQ(english[0].Labels, QStringList{u"Br."_s});
    EXPECT_EQ(english[1].Text, u"labor"_s);
    EXPECT_EQ(english[1].Labels, QStringList{u"Am."_s});
    // The words around the pair are copied to both results, so "pay for" and "done" appear with
    // each spelling.
    EXPECT_EQ(english[2].Text, u"pay for labour done"_s);
    EXPECT_EQ(english[3].Text, u"pay for labor done"_s);
    EXPECT_EQ(english[3].Labels, QStringList{u"Am."_s});
}

// AnnotatedWords counts the words before the annotation when more text follows it: "kurze Pause
// {f} vor dem Ziel" gives 2. It is 0 when the annotation ends the text, even after two words as in
// "Erste Hilfe {f}", or when there is none. A label such as "[arch.]" does not count as following
// text.
TEST(DingLexicon, WordTheAnnotationFollows) {
    EXPECT_EQ(ParseDingAlternative(u"Mittel {n} gegen Fieber"_s).AnnotatedWords, 1);
    EXPECT_EQ(ParseDingAlternative(u"kurze Pause {f} vor dem Ziel"_s).AnnotatedWords, 2);
    EXPECT_EQ(ParseDingAlternative(u"Erste Hilfe {f}"_s).AnnotatedWords, 0);
    EXPECT_EQ(ParseDingAlternative(u"Haus {n} [arch.]"_s).AnnotatedWords, 0);
    EXPECT_EQ(ParseDingAlternative(u"ohne Ende"_s).AnnotatedWords, 0);
}

} // namespace wf::ding_lexicon_test
