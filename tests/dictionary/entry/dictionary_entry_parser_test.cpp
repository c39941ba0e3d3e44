/*
 * Tests how one line of dictionary text becomes an entry tree: the entry holds subentries, a
 * subentry holds meanings, and a meaning holds translation slots with parallel lists of notes,
 * prefixes, suffixes and grammars. A test builds a fake dictionary for a language pair, adjusts
 * its Syntax where the case needs it, parses a line and reads the tree back. The language pair
 * decides which brackets, strip characters and merges apply, so the same text can give different
 * trees. Later tests cover the joining of subentries, the writer AsLine with its way back through
 * the parser, and settings taken from the product record. Many tests parse several lines into one
 * entry, so they also rely on a new parse replacing the old result.
 */
#include "dictionary/entry/dictionary_entry.h"
#include "dictionary/grammar/grammar_codes.h"
#include "fake_parse_dictionary.h"
#include "foundation/language/language_table.h"
#include "tests/foundation/product_record_guard.h"

#include <gtest/gtest.h>

#include <utility>

namespace wf {
namespace {

using testing::codesOf;
using testing::FakeParseDictionary;
using testing::meaningsOf;

// Returns the entry it was given, refilled, not a copy. Callers pass the same entry again for the
// next line, often with a dictionary of another language pair, so pointers and references taken
// from it before the call must be fetched anew.
TTransDictionaryEntry& parse(TTransDictionaryEntry& entry, FakeParseDictionary& dictionary,
                             const QString& line, bool phrases = false) {
    entry.ParseLine(line, phrases, dictionary);
    return entry;
}

// ---- Headword and article ----

TEST(DictionaryLineParser, HeadwordAndTail) {
    FakeParseDictionary enpl(LanguageEnglish, LanguagePolish); // tail "{", headword strip "αβγλκπδεζ"
    TTransDictionaryEntry entry;
    // Dropping α and β from the raw headword leaves three blanks between "ba" and "nk", and they
    // come out as one. The "{US}" group leaves the headword and is kept with its braces as the
    // tail.
    parse(entry, enpl, u"  baα  β nk {US} _#0 bank"_qs);
    EXPECT_EQ(entry.Headword, u"ba nk");
    EXPECT_EQ(entry.HeadwordTail, u"{US}");
    EXPECT_EQ(codesOf(entry), QStringList{u"0"_qs});

    // From here on a "(" in the headword opens a group that goes to HeadwordBracket, brackets
    // included. The blanks on both sides of the removed group stay, so "bank (river) x" gives
    // "bank", two blanks and "x".
    enpl.Syntax.HeadwordBracketChars = u"("_qs;
    parse(entry, enpl, u"bank (river) x_#0 brzeg"_qs);
    EXPECT_EQ(entry.Headword, u"bank  x"); // only the ends are trimmed
    EXPECT_EQ(entry.HeadwordBracket, u"(river)");
    parse(entry, enpl, u"bank (river_#0 brzeg"_qs); // unclosed: the group runs to the end
    EXPECT_EQ(entry.Headword, u"bank");
    EXPECT_EQ(entry.HeadwordBracket, u"(river");
}

TEST(DictionaryLineParser, LineWithoutSeparatorIsAllArticle) {
    FakeParseDictionary ende(LanguageEnglish, LanguageGerman);
    TTransDictionaryEntry entry;
    // Without "_" nothing can be told apart as a headword, so the headword stays empty and the
    // text is read as "#0" with two meanings.
    parse(entry, ende, u"#0 Hund, Köter"_qs);
    EXPECT_TRUE(entry.Headword.isEmpty());
    ASSERT_EQ(entry.Subentries.Count(), 1);
    EXPECT_EQ(meaningsOf(entry.Subentries.Items(0)), (QStringList{u"Hund"_qs, u"Köter"_qs}));
    // A "#" followed by blanks only brings neither a code nor a text, so no subentry comes of it.
    // This differs from a bare "#0", which has a code and survives as a subentry without meanings
    // when it is the only one.
    parse(entry, ende, u"dog_  #  # "_qs);
    EXPECT_EQ(entry.Subentries.Count(), 0);
}

TEST(DictionaryLineParser, SingleWordArticleBySourceLanguage) {
    TTransDictionaryEntry entry;
    FakeParseDictionary ende(LanguageEnglish, LanguageGerman);
    // An article of one word without "#" depends on the source language. For English "b" is taken
    // as a code, which gives one subentry coded "b" with no meanings; for Polish and German the
    // same line gives no subentry.
    parse(entry, ende, u"a_b"_qs);
    EXPECT_EQ(entry.Headword, u"a");
    EXPECT_EQ(codesOf(entry), QStringList{u"b"_qs});
    EXPECT_EQ(entry.Subentries.Items(0)->Meanings.Count(), 0);
    for (int source : {LanguagePolish, LanguageGerman}) {
        FakeParseDictionary dictionary(source, LanguageEnglish);
        parse(entry, dictionary, u"a_b"_qs);
        EXPECT_EQ(entry.Headword, u"a");
        EXPECT_EQ(entry.Subentries.Count(), 0) << source;
    }
}

TEST(DictionaryLineParser, CodeAndMeaningSeparators) {
    FakeParseDictionary ende(LanguageEnglish, LanguageGerman);
    TTransDictionaryEntry entry;
    // The code needs no "#" here: the first word "51" is the code and the text after the blank is
    // split at both "," and ";".
    parse(entry, ende, u"x_51 x,y;z"_qs);
    ASSERT_EQ(codesOf(entry), QStringList{u"51"_qs});
    EXPECT_EQ(meaningsOf(entry.Subentries.Items(0)), (QStringList{u"x"_qs, u"y"_qs, u"z"_qs}));
    // "|" and "¦" separate too; separators inside context groups do not.
    parse(entry, ende, u"x_#0 a (b, c) d | e ¦ f"_qs);
    ASSERT_EQ(entry.Subentries.Count(), 1);
    // The meaning "a (b, c) d" stays whole because its comma stands inside the group. The group
    // becomes the suffix of slot 0, the one holding "a", and "d" opens slot 1; TranslationsText
    // then joins the slot words with a blank and leaves the group out.
    EXPECT_EQ(meaningsOf(entry.Subentries.Items(0)), (QStringList{u"a d"_qs, u"e"_qs, u"f"_qs}));
    EXPECT_EQ(entry.Subentries.Items(0)->Meanings.Items(0)->GetSuffix(0), u"(b, c)");
}

TEST(DictionaryLineParser, ArticleCleanUpAndNoPriority) {
    FakeParseDictionary ende(LanguageEnglish, LanguageGerman);
    TTransDictionaryEntry entry;
    // The marker and the slashes vanish from the text in different ways: " // " leaves one blank
    // between its neighbours, while "/-/" leaves nothing, so "zwei/-/drei" becomes one word.
    // {NOPRIOR} sets both flags.
    parse(entry, ende, u"x_#0 {NOPRIOR}eins // zwei/-/drei"_qs);
    EXPECT_TRUE(entry.NoPriorityA);
    EXPECT_TRUE(entry.NoPriorityB);
    ASSERT_EQ(entry.Subentries.Count(), 1);
    EXPECT_EQ(meaningsOf(entry.Subentries.Items(0)), QStringList{u"eins zweidrei"_qs});

    FakeParseDictionary depl(LanguageGerman, LanguagePolish); // article cut at "{±Ę"
    parse(entry, depl, u"Hund_#1 pies {±Ę #2 nie"_qs);
    EXPECT_EQ(codesOf(entry), QStringList{u"1"_qs});
    // The entry still had this flag set from the line before, so the check also shows that a parse
    // clears it.
    EXPECT_FALSE(entry.NoPriorityA);
}

TEST(DictionaryLineParser, EntryQualifiersAndVisibility) {
    FakeParseDictionary ende(LanguageEnglish, LanguageGerman);
    // Visibility follows from the features: the parsed entry carries PERS, PERS is among the
    // hidden features of this dictionary, and so Visible is false. The later "{xyz}" line goes
    // through the same dictionary, brings no hidden feature and is visible again.
    ende.Syntax.HiddenFeatures.set(PERS);
    TTransDictionaryEntry entry;
    parse(entry, ende, u"Smith_{surname} #0 Smith {HIDE}, Schmied"_qs);
    EXPECT_TRUE(entry.Features.test(184));
    EXPECT_TRUE(entry.Features.test(PERS));
    EXPECT_FALSE(entry.Visible);
    ASSERT_EQ(entry.Subentries.Count(), 1);
    // The meaning group stays for the meaning parser.
    const TTransDictionaryMeanings& meanings = entry.Subentries.Items(0)->Meanings;
    ASSERT_EQ(meanings.Count(), 2);
    // {HIDE} belongs to the first meaning only. It is dropped from the translation text but leaves
    // its trace in Hidden and in the features of that meaning.
    EXPECT_TRUE(meanings.Items(0)->Hidden);
    EXPECT_TRUE(meanings.Items(0)->Features.test(2));
    EXPECT_EQ(meanings.Items(0)->TranslationsText(), u"Smith");
    // The first meaning's features join the entry's.
    EXPECT_TRUE(entry.Features.test(2));
    parse(entry, ende, u"Smith_{xyz} #0 Smith"_qs); // an unknown entry qualifier is dropped
    EXPECT_TRUE(entry.Visible);
    EXPECT_EQ(meaningsOf(entry.Subentries.Items(0)), QStringList{u"Smith"_qs});
}

TEST(DictionaryLineParser, KeywordPhrasesAndBraceTags) {
    FakeParseDictionary ende(LanguageEnglish, LanguageGerman);
    TTransDictionaryEntry entry;
    // Two keywords stand in the line and the later one, "hound", is kept; neither shows up in a
    // meaning. Each "×" starts a phrase, "_" ends its key, and what follows up to the first blank
    // is the code. So "Chef", with no blank after it, is a code with an empty text.
    parse(entry, ende, u"dog_``first #0 Hund ``hound ×dog days_ 0 Hundstage×top dog_Chef"_qs, true);
    EXPECT_EQ(entry.Keyword, u"hound");
    EXPECT_EQ(meaningsOf(entry.Subentries.Items(0)), QStringList{u"Hund"_qs});
    ASSERT_EQ(entry.Phrases.Count(), 2);
    EXPECT_EQ(entry.Phrases.Items(0)->Key, u"dog days");
    EXPECT_TRUE(entry.Phrases.Items(0)->Code.isEmpty());
    EXPECT_EQ(entry.Phrases.Items(0)->Text, u" 0 Hundstage"); // a blank first: no code
    EXPECT_EQ(entry.Phrases.Items(1)->Key, u"top dog");
    EXPECT_EQ(entry.Phrases.Items(1)->Code, u"Chef");
    EXPECT_TRUE(entry.Phrases.Items(1)->Text.isEmpty());

    // Without the flag the article is cut at the phrase separator.
    parse(entry, ende, u"dog_#0 Hund ×dog days_0 Hundstage"_qs, false);
    EXPECT_EQ(entry.Phrases.Count(), 0);
    EXPECT_EQ(meaningsOf(entry.Subentries.Items(0)), QStringList{u"Hund"_qs});

    // With a phrase dictionary the phrases come from its line of the headword.
    FakeParseDictionary phrases(LanguageEnglish, LanguageGerman, 2);
    // Only the line whose headword equals that of the parsed entry counts: "dog" takes "hot dog"
    // from the second line, and the two phrases under "cat" stay out. The parsed line itself has
    // no phrase.
    phrases.Lines = {u"cat_×cat burglar_0 Fassadenkletterer ×fat cat_0 Bonze"_qs,
                     u"dog_×hot dog_0 Hotdog"_qs};
    ende.Syntax.PhraseDictionary = &phrases;
    parse(entry, ende, u"dog_#0 Hund"_qs, true);
    ASSERT_EQ(entry.Phrases.Count(), 1);
    EXPECT_EQ(entry.Phrases.Items(0)->Key, u"hot dog");
    EXPECT_EQ(entry.Phrases.Items(0)->Code, u"0");
    EXPECT_EQ(entry.Phrases.Items(0)->Text, u"Hotdog");

    FakeParseDictionary plen(LanguagePolish, LanguageEnglish);
    // The names of {Tzool}, {Rx} and {V1} are strung together in line order with no separator,
    // from the start of the article as well as from inside the meanings. {Xyz} and the unclosed
    // "{Tunclosed" add nothing to the tags, and neither leaves text in a meaning.
    parse(entry, plen, u"pies_{Tzool}#0 dog {Rx} {V1}, {Xyz} hound {Tunclosed"_qs);
    EXPECT_EQ(entry.BraceTags, u"TzoolRxV1");
    ASSERT_EQ(entry.Subentries.Count(), 1);
    EXPECT_EQ(meaningsOf(entry.Subentries.Items(0)), (QStringList{u"dog"_qs, u"hound"_qs}));
}

// The article is looked through once, eight units at a time, for the characters the marker steps look for:
// a marker is found wherever it stands, in short and long articles, at the first and the last unit.
TEST(DictionaryLineParser, MarkersAtAnyPlaceOfTheArticle) {
    struct Case {
        const char16_t* line;
        bool noPriority;
        const char16_t* keyword;
        QStringList meanings; // of the one subentry; none when empty
    };
    // Positions count from the start of the article, after "_". In "#0 abcdef{NOPRIOR}" the brace
    // is at index 9, past the first block of eight units; in "#0 abcdefgh×" the mark is the last
    // unit, at index 11. "``k" is shorter than one block, "#0 abc×d" fills exactly one, and "/-/#0
    // a" has its marker on the very first unit. Keep such spread when adding rows, since a block
    // scan can go wrong at its edges.
    const Case cases[] = {
        {u"x_{NOPRIOR}", true, u"", {}},
        {u"x_#0 a{NOPRIOR}", true, u"", {u"a"_qs}},
        {u"x_#0 abcdef{NOPRIOR}", true, u"", {u"abcdef"_qs}},
        {u"x_``k", false, u"k", {}},
        {u"x_#0 ab ``k", false, u"k", {u"ab"_qs}},
        {u"x_#0 abc×d", false, u"", {u"abc"_qs}},
        {u"x_#0 abcdefgh×", false, u"", {u"abcdefgh"_qs}},
        {u"x_#0 a/-/b", false, u"", {u"ab"_qs}},
        {u"x_/-/#0 a", false, u"", {u"a"_qs}},
    };
    FakeParseDictionary ende(LanguageEnglish, LanguageGerman);
    for (const Case& c : cases) {
        // A fresh entry for each row keeps a flag or keyword found in one row from passing the
        // check of the next.
        TTransDictionaryEntry entry;
        parse(entry, ende, QString::fromUtf16(c.line));
        const std::string name = QString::fromUtf16(c.line).toStdString();
        EXPECT_EQ(entry.NoPriorityA, c.noPriority) << name;
        EXPECT_EQ(entry.Keyword, QString::fromUtf16(c.keyword)) << name;
        if (c.meanings.isEmpty()) {
            EXPECT_EQ(entry.Subentries.Count(), 0) << name;
        } else {
            ASSERT_EQ(entry.Subentries.Count(), 1) << name;
            EXPECT_EQ(meaningsOf(entry.Subentries.Items(0)), c.meanings) << name;
        }
    }
}

TEST(DictionaryLineParser, PhraseItemsHiddenForTheProduct) {
    FakeParseDictionary ende(LanguageEnglish, LanguageGerman);
    TTransDictionaryPhrases phrases;
    // "‰" hides the item it follows, and the comma goes with it so that the rest still reads well.
    // For a later item it is the comma before: ", hochkommen" is cut out of the text. For the
    // first item it is the comma after: "weiterkommen," is cut, and the blank behind it stays at
    // the front of Text. The leading "×" is optional and not part of the key.
    phrases.Add(u"×get up_8 aufstehen, hochkommen ‰, sich erheben"_qs, ende);
    phrases.Add(u"get on_8 weiterkommen ‰, vorankommen"_qs, ende);
    phrases.Add(u"get by_8 zurechtkommen"_qs, ende);
    EXPECT_EQ(phrases.Items(0)->Key, u"get up");
    EXPECT_EQ(phrases.Items(0)->Code, u"8");
    EXPECT_EQ(phrases.Items(0)->HiddenItem, u", hochkommen");
    EXPECT_EQ(phrases.Items(0)->Text, u"aufstehen, sich erheben");
    EXPECT_EQ(phrases.Items(1)->HiddenFirstItem, u"weiterkommen,");
    EXPECT_EQ(phrases.Items(1)->Text, u" vorankommen");
    EXPECT_TRUE(phrases.Items(2)->HiddenItem.isEmpty() && phrases.Items(2)->HiddenFirstItem.isEmpty());
    EXPECT_EQ(phrases.Items(2)->Text, u"zurechtkommen");
}

TEST(DictionaryLineParser, PolishDefaultCodesAndLabels) {
    FakeParseDictionary plen(LanguagePolish, LanguageEnglish, 4); // no merges
    TTransDictionaryEntry entry;
    // "#0#*t" is one subentry, as the code and the label after it belong together. "#*R" and the
    // bare "#" name no code and come out with "0", and the label is stored in lower case as "*r".
    // Since this dictionary does not merge, the three equal codes stay three subentries.
    parse(entry, plen, u"kot_#0#*t cat #*R tomcat #  kitty"_qs);
    ASSERT_EQ(codesOf(entry), (QStringList{u"0"_qs, u"0"_qs, u"0"_qs}));
    EXPECT_EQ(entry.Subentries.Items(0)->Label, u"*t");
    EXPECT_EQ(entry.Subentries.Items(1)->Label, u"*r");
    EXPECT_TRUE(entry.Subentries.Items(2)->Label.isEmpty());
    EXPECT_EQ(meaningsOf(entry.Subentries.Items(2)), QStringList{u"kitty"_qs});
    parse(entry, plen, u"x_#5ř a"_qs);
    EXPECT_TRUE(entry.Subentries.Items(0)->RMarked);
    // The letter right behind the code is a mark and not part of it: "5ď" is stored as code "5"
    // with DMarked set, as "ř" sets RMarked in the line before.
    parse(entry, plen, u"x_#5ď a"_qs);
    EXPECT_EQ(codesOf(entry), QStringList{u"5"_qs});
    EXPECT_TRUE(entry.Subentries.Items(0)->DMarked);
}

TEST(DictionaryLineParser, GermanLabelsAndReflexive) {
    FakeParseDictionary deen(LanguageGerman, LanguageEnglish, 4);
    TTransDictionaryEntry entry;
    // The first label is written out as "#*s", while the second comes from the letter at the end
    // of "41r", which gives the label "*r" and RMarked although the code keeps its "r". "(sich)"
    // sets Reflexive, and a doubled one does no more than a single one.
    parse(entry, deen, u"freuen_#41#*s be glad (sich) #41r rejoice (sich)(sich)"_qs);
    ASSERT_EQ(codesOf(entry), (QStringList{u"41"_qs, u"41r"_qs}));
    EXPECT_EQ(entry.Subentries.Items(0)->Label, u"*s");
    EXPECT_TRUE(entry.Subentries.Items(0)->Reflexive);
    EXPECT_EQ(meaningsOf(entry.Subentries.Items(0)), QStringList{u"be glad"_qs});
    EXPECT_EQ(entry.Subentries.Items(1)->Label, u"*r");
    EXPECT_TRUE(entry.Subentries.Items(1)->RMarked);
    EXPECT_TRUE(entry.Subentries.Items(1)->Reflexive);
    EXPECT_EQ(meaningsOf(entry.Subentries.Items(1)), QStringList{u"rejoice"_qs});
}

TEST(DictionaryLineParser, EnglishLabels) {
    FakeParseDictionary ende(LanguageEnglish, LanguageGerman, 4);
    TTransDictionaryEntry entry;
    // The label has to open the text of the subentry, blanks before it aside. "%==%" contains the
    // same signs but begins with "%", so it gives no label.
    parse(entry, ende, u"x_#0 ===% eins #0  ==% zwei #0 %==% drei"_qs);
    ASSERT_EQ(entry.Subentries.Count(), 3);
    EXPECT_EQ(entry.Subentries.Items(0)->Label, u"===%");
    EXPECT_EQ(meaningsOf(entry.Subentries.Items(0)), QStringList{u"eins"_qs});
    EXPECT_EQ(entry.Subentries.Items(1)->Label, u"==%");
    EXPECT_EQ(meaningsOf(entry.Subentries.Items(1)), QStringList{u"zwei"_qs});
    EXPECT_TRUE(entry.Subentries.Items(2)->Label.isEmpty());
}

TEST(DictionaryLineParser, HomographLabels) {
    FakeParseDictionary user(LanguageEnglish, LanguageGerman, 4);
    TTransDictionaryEntry entry;
    parse(entry, user, u"x_#0 a #0 b"_qs);
    EXPECT_EQ(entry.Subentries.Items(0)->HomographLabel, u"÷1");
    EXPECT_EQ(entry.Subentries.Items(1)->HomographLabel, u"÷1");
    // The number goes up whenever the code differs from that of the subentry before, not once per
    // distinct code. With codes 0, 1, 0 the second "0" therefore gets "÷3" and does not return to
    // "÷1", while two neighbouring zeros above share "÷1".
    parse(entry, user, u"x_#0 a #1 b #0 c"_qs);
    EXPECT_EQ(entry.Subentries.Items(0)->HomographLabel, u"÷1");
    EXPECT_EQ(entry.Subentries.Items(1)->HomographLabel, u"÷2");
    EXPECT_EQ(entry.Subentries.Items(2)->HomographLabel, u"÷3");
}

// ---- Meanings ----

TEST(DictionaryLineParser, SubjectsAndPreference) {
    FakeParseDictionary ende(LanguageEnglish, LanguageGerman);
    TTransDictionaryEntry entry;
    // A "+" alone or doubled sets Preferred; a "+" with a number sets that qualifier bit. A
    // meaning with no number gets bit 0 as its default: "+ Haus" and "Stall" have just bit 0,
    // while "+12 Bau" has bit 12 and not bit 0.
    parse(entry, ende, u"x_#0 + Haus ; +12 Bau ; ++ +7 Heim; Stall"_qs);
    const TTransDictionaryMeanings& meanings = entry.Subentries.Items(0)->Meanings;
    ASSERT_EQ(meanings.Count(), 4);
    EXPECT_TRUE(meanings.Items(0)->Preferred);
    EXPECT_TRUE(meanings.Items(0)->Qualifiers.test(0));
    EXPECT_EQ(meanings.Items(0)->Qualifiers.count(), 1u);
    EXPECT_FALSE(meanings.Items(1)->Preferred);
    EXPECT_TRUE(meanings.Items(1)->Qualifiers.test(12));
    EXPECT_FALSE(meanings.Items(1)->Qualifiers.test(0));
    EXPECT_TRUE(meanings.Items(2)->Preferred);
    EXPECT_TRUE(meanings.Items(2)->Qualifiers.test(7));
    EXPECT_EQ(meanings.Items(3)->Qualifiers.count(), 1u);
    EXPECT_TRUE(meanings.Items(3)->Qualifiers.test(0));
    EXPECT_EQ(meanings.Items(2)->TranslationsText(), u"Heim");
}

TEST(DictionaryLineParser, SlotsWithContextNotesAndGrammar) {
    FakeParseDictionary enpl(LanguageEnglish, LanguagePolish); // grammar "{", context "({"
    TTransDictionaryEntry entry;
    // With the pair's markup "{" also opens qualifier groups, which the entry takes first.
    parse(entry, enpl, u"x_#0 dom {gen} chata"_qs);
    EXPECT_TRUE(entry.Subentries.Items(0)->Meanings.Items(0)->Grammars.at(0).isEmpty());
    EXPECT_EQ(meaningsOf(entry.Subentries.Items(0)), QStringList{u"dom chata"_qs});

    // With the qualifier brackets emptied, "{gen}" is no longer taken by the entry and reaches the
    // meaning parser, which reads it as grammar.
    enpl.Syntax.QualifierBrackets.clear();
    // Traced in order: "(o)" comes before any word and is the prefix of slot 0, "dom" is its
    // translation, "*m" its note, "{gen}x" its grammar with the rest of the word, and "(dla
    // kogoś)" its suffix. "chata" then opens slot 1, and its "@ż" is stored as the note "*ż".
    // FullTranslations puts prefixes, words and suffixes together but leaves out notes and
    // grammar.
    parse(entry, enpl, u"x_#0 (o) dom *m {gen}x (dla kogoś) chata @ż"_qs);
    const TTransDictionaryMeaning* meaning = entry.Subentries.Items(0)->Meanings.Items(0);
    ASSERT_NE(meaning, nullptr);
    ASSERT_EQ(meaning->Count(), 2);
    EXPECT_EQ(meaning->GetPrefix(0), u"(o)");
    EXPECT_EQ(meaning->GetTranslation(0), u"dom");
    EXPECT_EQ(meaning->GetNote(0), u"*m");
    EXPECT_EQ(meaning->Grammars.at(0), u"{gen}x");
    EXPECT_EQ(meaning->GetSuffix(0), u"(dla kogoś)");
    EXPECT_EQ(meaning->GetTranslation(1), u"chata");
    EXPECT_EQ(meaning->GetNote(1), u"*ż");
    EXPECT_EQ(meaning->FullTranslations(), u"(o) dom (dla kogoś) chata");

    // "[" and "{" context groups are stored with round brackets.
    FakeParseDictionary enhu(LanguageEnglish, LanguageHungarian); // context "({["
    parse(entry, enhu, u"x_#0 [a] ház {b}"_qs);
    // The entry was filled again, so the pointer to the earlier meaning is replaced before use.
    meaning = entry.Subentries.Items(0)->Meanings.Items(0);
    EXPECT_EQ(meaning->GetPrefix(0), u"(a)");
    EXPECT_EQ(meaning->GetSuffix(0), u"(b)");
}

// Meanings whose slots carry no context, note or grammar text share those lists (of every size, up to
// many slots); an edit of one meaning's slot never shows in another's, nor in a later parse.
TEST(DictionaryLineParser, SlotListsWithoutTextsStayApart) {
    FakeParseDictionary ende(LanguageEnglish, LanguageGerman);
    TTransDictionaryEntry entry;
    // Words are slots of their own, so the four meanings have 1, 1, 6 and 2 slots. That gives
    // shared lists of several lengths.
    parse(entry, ende, u"x_#0 Haus, Hütte ; a b c d e f, g h"_qs);
    TTransDictionaryMeanings& meanings = entry.Subentries.Items(0)->Meanings;
    ASSERT_EQ(meanings.Count(), 4);
    TTransDictionaryMeaning* house = meanings.Items(0);
    const TTransDictionaryMeaning* hut = meanings.Items(1);
    EXPECT_EQ(meanings.Items(2)->Count(), 6);
    EXPECT_EQ(meanings.Items(3)->Count(), 2);
    for (int m = 0; m < meanings.Count(); ++m) {
        const TTransDictionaryMeaning* meaning = meanings.Items(m);
        // The four lists run parallel to the translations: an index valid for one slot must be
        // valid in each of them, even when there is no text. A missing text is null, not just
        // empty.
        for (const QStringList* list :
             {&meaning->Notes, &meaning->Prefixes, &meaning->Suffixes, &meaning->Grammars}) {
            EXPECT_EQ(list->size(), meaning->Count()) << m;
            for (const QString& text : *list)
                EXPECT_TRUE(text.isNull()) << m;
        }
    }

    // These edits write straight into lists that may be shared with other meanings, so they have
    // to detach first. Qt's implicit sharing does that on non-const access; code that hands out
    // raw storage would break the checks below.
    house->Prefixes[0] = u"(alt)"_qs;
    house->SetNote(0, u"*n"_qs);
    house->AddTranslationSlot();
    // The slot just added is empty and adds neither a word nor a trailing blank, and the note
    // stays out of this text.
    EXPECT_EQ(house->FullTranslations(), u"(alt) Haus"_qs);
    EXPECT_TRUE(hut->GetPrefix(0).isNull());
    EXPECT_TRUE(hut->GetNote(0).isNull());
    // The added slot made the lists of the first meaning longer; the second must still have
    // exactly one place per slot.
    EXPECT_EQ(hut->Prefixes.size(), 1);

    TTransDictionaryEntry again;
    parse(again, ende, u"y_#0 Baum"_qs);
    const TTransDictionaryMeaning* tree = again.Subentries.Items(0)->Meanings.Items(0);
    EXPECT_TRUE(tree->GetPrefix(0).isNull());
    EXPECT_TRUE(tree->GetNote(0).isNull());
    EXPECT_EQ(tree->Prefixes.size(), 1);
}

// A meaning slot by slot: "prefix|translation|note|grammar|suffix" with "-" for a null text, slots joined
// by " / ".
QString slotsOf(const TTransDictionaryMeaning& meaning) {
    // Null and empty are kept apart on purpose: null prints as "-", while an empty text would
    // print as nothing between the bars, so a row can tell which one the parser stored.
    const auto text = [](const QStringList& list, int i) { return list.at(i).isNull() ? u"-"_qs : list.at(i); };
    QStringList slotTexts;
    for (int i = 0; i < meaning.Count(); ++i)
        slotTexts.append(QStringList{text(meaning.Prefixes, i), text(meaning.Translations, i), text(meaning.Notes, i),
                                     text(meaning.Grammars, i), text(meaning.Suffixes, i)}
                             .join(u'|'));
    return slotTexts.join(u" / "_qs);
}

// The meaning scan and the slots read the characters through the classes of the dictionary's sets:
// separators inside context and grammar groups, skip brackets inside and outside groups, word strip
// characters, code strip characters in notes, several meanings and subentries. Each meaning also parses
// the same on its own, into a fresh meaning and into a used one.
TEST(DictionaryLineParser, MeaningScanTable) {
    struct Case {
        int source, target;
        const char16_t* line;
        QStringList meanings; // of every subentry, in order
    };
    // In the first row the comma in "(a, b)" does not split, but the one in "[x, y]" does, since
    // only context and grammar groups hold a meaning together. This gives "Hütte [x", whose
    // unclosed group is skipped, and "y] *f", where the stray "y]" stays a word. "§" and "¤" go
    // from "B§a¤u", and the trailing "; ," adds no meaning. In the second row "(x; y ; small"
    // never closes, so the line ends in one meaning with the slots "a]" and "tall".
    const Case cases[] = {
        // English-German: context "({", skip "[<", word strip "§¤".
        {LanguageEnglish,
         LanguageGerman,
         u"x_#0 (alt) Haus *m (a, b) ; Hütte [x, y] *f, B§a¤u #8 bauen (auf, an) ; ,",
         {u"(alt)|Haus|*m|-|(a, b)"_qs, u"-|Hütte|-|-|-"_qs, u"-|y]|*f|-|-"_qs, u"-|Bau|-|-|-"_qs,
          u"-|bauen|-|-|(auf, an)"_qs}},
        // German-English: skip "[" only; an unclosed context group runs to the end.
        {LanguageGerman,
         LanguageEnglish,
         u"x_#1 big *1 house *1 ; [old, a] tall (x; y ; small",
         {u"-|big|*1|-|- / -|house|*1|-|-"_qs, u"-|a]|-|-|- / -|tall|-|-|(x; y ; small"_qs}},
        // English-Polish: grammar "{" with the rest of its word, notes lose the code strip characters.
        {LanguageEnglish,
         LanguagePolish,
         u"x_#0 dom *m {a, b}c ; chata @ż",
         {u"-|dom|*m|{a, b}c|-"_qs, u"-|chata|*ż|-|-"_qs}},
        // Polish-English: code strip "ÝŮŰµ" goes from notes.
        {LanguagePolish,
         LanguageEnglish,
         u"x_#0 cat *µnÝ1 ; dog *ďx",
         {u"-|cat|*n1|-|-"_qs, u"-|dog|*x|-|-"_qs}},
    };
    for (const Case& c : cases) {
        FakeParseDictionary dictionary(c.source, c.target);
        // The rows use "{" for context and grammar; with qualifier brackets in force the entry
        // would take these groups before the meanings are read.
        dictionary.Syntax.QualifierBrackets.clear();
        TTransDictionaryEntry entry;
        parse(entry, dictionary, QString::fromUtf16(c.line));
        const std::string name = QString::fromUtf16(c.line).toStdString();
        QStringList meanings;
        // Declared outside both loops so that it carries what the last meaning left behind into
        // the next Parse. If Parse failed to clear a list or a slot, it would differ from the
        // meaning added to a fresh list below.
        TTransDictionaryMeaning used;
        for (int s = 0; s < entry.Subentries.Count(); ++s) {
            const TTransDictionaryMeanings& list = entry.Subentries.Items(s)->Meanings;
            for (int m = 0; m < list.Count(); ++m) {
                const TTransDictionaryMeaning& meaning = *list.Items(m);
                meanings.append(slotsOf(meaning));
                // On its own, from the meaning's written form.
                const QString written = meaning.TranslationsWithNotes();
                TTransDictionaryMeanings alone;
                alone.Add(written, false, false, false, dictionary, true);
                used.Parse(written, false, false, dictionary);
                // The two readings of the written form are compared with each other, not with the
                // meaning from the line, so the check is about fresh against used state.
                EXPECT_EQ(slotsOf(*alone.Items(0)), slotsOf(used)) << name << " meaning " << m;
            }
        }
        EXPECT_EQ(meanings, c.meanings) << name;
    }

    // Equal notes and note lists are shared between meanings and entries: an edit of one stays its own.
    FakeParseDictionary deen(LanguageGerman, LanguageEnglish);
    TTransDictionaryEntry entry;
    parse(entry, deen, u"x_#1 a *1 ; b *1"_qs);
    TTransDictionaryMeanings& list = entry.Subentries.Items(0)->Meanings;
    list.Items(0)->SetNote(0, u"*2"_qs);
    // SetNote replaces the text and the append then changes it in place, so both ways of editing
    // are tried on a shared "*1". The second meaning and the later parse must still see "*1".
    list.Items(0)->Notes[0].append(u'3');
    EXPECT_EQ(list.Items(0)->GetNote(0), u"*23");
    EXPECT_EQ(list.Items(1)->GetNote(0), u"*1");
    TTransDictionaryEntry again;
    parse(again, deen, u"y_#1 c *1"_qs);
    EXPECT_EQ(again.Subentries.Items(0)->Meanings.Items(0)->Notes, QStringList{u"*1"_qs});
}

TEST(DictionaryLineParser, SkippedGroupsExclusionAndProductHiding) {
    FakeParseDictionary ende(LanguageEnglish, LanguageGerman); // skip "[<"
    TTransDictionaryEntry entry;
    // "///" and "‰" only set a flag, so the meanings stay in the list and keep their index; code
    // that counts or walks meanings has to look at the flags itself. "[alt]" by contrast is
    // dropped from its meaning.
    parse(entry, ende, u"x_#0 Haus [alt] ; /// Bau ; ‰ Heim ; Stall"_qs);
    const TTransDictionaryMeanings& meanings = entry.Subentries.Items(0)->Meanings;
    ASSERT_EQ(meanings.Count(), 4);
    EXPECT_EQ(meanings.Items(0)->TranslationsText(), u"Haus");
    EXPECT_TRUE(meanings.Items(1)->Excluded);
    EXPECT_EQ(meanings.Items(1)->TranslationsText(), u"Bau");
    EXPECT_TRUE(meanings.Items(2)->ProductHidden);
    EXPECT_EQ(meanings.Items(2)->TranslationsText(), u"Heim");
    EXPECT_FALSE(meanings.Items(3)->Excluded || meanings.Items(3)->ProductHidden);
}

TEST(DictionaryLineParser, Alternatives) {
    FakeParseDictionary deen(LanguageGerman, LanguageEnglish); // skip "[" only, "<" reaches the parser
    TTransDictionaryEntry entry;
    // A group in "<>" stands in for the word before it and yields a further meaning right behind
    // the plain one: "big <large> house" gives "big house" and "large house", the latter with
    // AlternativeA. "±" at the start sets AlternativeB instead, and "µ±" also hides the new
    // meaning. "<µ b>" yields no second reading, so the four written meanings become seven.
    parse(entry, deen, u"x_#0 big <large> house ; tall <±high> tree ; red <µ±ruby> ; a <µ b>"_qs);
    const TTransDictionaryMeanings& meanings = entry.Subentries.Items(0)->Meanings;
    QStringList texts;
    for (int i = 0; i < meanings.Count(); ++i) {
        const TTransDictionaryMeaning* m = meanings.Items(i);
        texts.append(m->TranslationsText() + u'|' + (m->AlternativeA ? u'A' : u'-') +
                     (m->AlternativeB ? u'B' : u'-') + (m->Hidden ? u'H' : u'-'));
    }
    EXPECT_EQ(texts, (QStringList{u"big house|---"_qs, u"large house|A--"_qs, u"tall tree|---"_qs,
                                  u"high tree|-B-"_qs, u"red|---"_qs, u"ruby|-BH"_qs, u"a|---"_qs}));
    // The preferred reading skips to the alternative right after it when asked.
    EXPECT_EQ(meanings.PreferredIndex(true, false), 1);
    EXPECT_EQ(meanings.PreferredIndex(false, false), 0);
    // A Polish source makes no alternatives (the group stays a word unless "<" skips groups).
    FakeParseDictionary plen(LanguagePolish, LanguageEnglish);
    parse(entry, plen, u"x_#0 big <large> house"_qs);
    EXPECT_EQ(meaningsOf(entry.Subentries.Items(0)), QStringList{u"big <large> house"_qs});
    FakeParseDictionary plde(LanguagePolish, LanguageGerman);
    // For this pair "<" is among the skip brackets, so the group is gone before it could count as
    // a word, whereas Polish to English above keeps it.
    parse(entry, plde, u"x_#0 big <large> house"_qs);
    EXPECT_EQ(meaningsOf(entry.Subentries.Items(0)), QStringList{u"big house"_qs});
}

TEST(DictionaryLineParser, MarkedEndCharacters) {
    FakeParseDictionary plit(LanguagePolish, LanguageItalian, 4); // ";" ends a marked meaning
    TTransDictionaryEntry entry;
    // What counts is the character that ends the meaning. "casa" ends at ";" and is marked;
    // "palazzo" ends at a comma and "villa" at the end of the line, so neither is.
    parse(entry, plit, u"x_#0 casa; palazzo, villa"_qs);
    const TTransDictionaryMeanings& meanings = entry.Subentries.Items(0)->Meanings;
    ASSERT_EQ(meanings.Count(), 3);
    EXPECT_TRUE(meanings.Items(0)->Marked);
    EXPECT_FALSE(meanings.Items(1)->Marked);
    EXPECT_FALSE(meanings.Items(2)->Marked);
}

TEST(DictionaryLineParser, UnclosedGroupsConsumeTheRest) {
    FakeParseDictionary ende(LanguageEnglish, LanguageGerman);
    TTransDictionaryEntry entry;
    // The scan for separators passes over a context group as a whole. With no ")" it finds no end,
    // so the comma, the ";" and "Bau" all land in the suffix, which is stored without a closing
    // bracket.
    parse(entry, ende, u"x_#0 Haus (alt, selten ; Bau"_qs);
    ASSERT_EQ(entry.Subentries.Count(), 1);
    const TTransDictionaryMeanings& meanings = entry.Subentries.Items(0)->Meanings;
    ASSERT_EQ(meanings.Count(), 1);
    EXPECT_EQ(meanings.Items(0)->GetSuffix(0), u"(alt, selten ; Bau");
    // Skipped groups are removed per meaning: an unclosed one ends with its meaning.
    parse(entry, ende, u"x_#0 Haus [alt ; Bau"_qs);
    EXPECT_EQ(meaningsOf(entry.Subentries.Items(0)), (QStringList{u"Haus"_qs, u"Bau"_qs}));
}

TEST(DictionaryLineParser, StrayMarksNeverStallTheWordLoop) {
    FakeParseDictionary ende(LanguageEnglish, LanguageGerman);
    ende.Syntax.SubjectMarks.clear(); // "+" is then neither a subject nor a word
    TTransDictionaryEntry entry;
    // The word has to be stepped over even though nothing claims it, or the loop would stand
    // still. "+zool" leaves no text, and "Bau" after it is still read.
    parse(entry, ende, u"x_#0 Haus +zool Bau"_qs);
    EXPECT_EQ(meaningsOf(entry.Subentries.Items(0)), QStringList{u"Haus Bau"_qs});
}

TEST(DictionaryLineParser, Rections) {
    struct Case {
        int source, target;
        const char16_t* word;
        const char16_t *sourcePreposition, *sourceCase, *targetPreposition, *targetCase;
        bool j, e;
    };
    // A colon parts source from target; without one the word is all target. A missing target case
    // becomes "1", as with "z". Final "j" or "e" sets its flag, but "je" together sets neither and
    // is still cut off. A German "in2" keeps its digit in the preposition, while "in4" is split
    // into "in" and "4". Run-together words are opened: "zpowodu" becomes "z powodu". On the
    // Hungarian side "nek" and "vel" leave no preposition but a case, "3" and "4".
    const Case cases[] = {
        {LanguagePolish, LanguageGerman, u"na4:do2", u"na", u"4", u"do", u"2", false, false},
        {LanguagePolish, LanguageGerman, u"na4", u"", u"", u"na", u"4", false, false},
        {LanguagePolish, LanguageGerman, u"z", u"", u"", u"z", u"1", false, false},
        {LanguagePolish, LanguageGerman, u"mit3j", u"", u"", u"mit", u"3", true, false},
        {LanguagePolish, LanguageGerman, u"an4e", u"", u"", u"an", u"4", false, true},
        {LanguagePolish, LanguageGerman, u"an4je", u"", u"", u"an", u"4", false, false},
        {LanguageGerman, LanguagePolish, u"in2:w6", u"in2", u"", u"w", u"6", false, false},
        {LanguageGerman, LanguagePolish, u"in4:zpowodu2", u"in", u"4", u"z powodu", u"2", false, false},
        {LanguageGerman, LanguageEnglish, u"aus3:outof", u"aus", u"3", u"out of", u"1", false, false},
        {LanguageEnglish, LanguageGerman, u"x:y", u"x", u"", u"y", u"1", false, false},
        {LanguageHungarian, LanguageEnglish, u"nek:to", u"", u"3", u"to", u"1", false, false},
        {LanguageEnglish, LanguageHungarian, u"with:vel", u"with", u"", u"", u"4", false, false},
    };
    for (const Case& c : cases) {
        FakeParseDictionary dictionary(c.source, c.target);
        TTransDictionaryRections rections;
        // The view does not copy the text. The words are literals, which live for the whole
        // program, so it stays valid.
        rections.Add(QStringView(c.word), dictionary);
        const TTransDictionaryRection* r = rections.Items(0);
        const std::string name = QString::fromUtf16(c.word).toStdString();
        ASSERT_NE(r, nullptr);
        // An empty expected text also matches a null one, because QString compares the two as
        // equal.
        EXPECT_EQ(r->SourcePreposition, QString::fromUtf16(c.sourcePreposition)) << name;
        EXPECT_EQ(r->SourceCaseText, QString::fromUtf16(c.sourceCase)) << name;
        EXPECT_EQ(r->TargetPreposition, QString::fromUtf16(c.targetPreposition)) << name;
        EXPECT_EQ(r->TargetCaseText, QString::fromUtf16(c.targetCase)) << name;
        EXPECT_EQ(r->JFlag, c.j) << name;
        EXPECT_EQ(r->EFlag, c.e) << name;
    }
    // Inside a meaning, after the rection mark.
    FakeParseDictionary plde(LanguagePolish, LanguageGerman);
    TTransDictionaryEntry entry;
    // The bare "$" after "warten" carries no rection and adds none, so the count is 1. The rection
    // word is also kept out of the translation.
    parse(entry, plde, u"czekać_#6 $na4:auf4 warten $ ; harren"_qs);
    const TTransDictionaryMeaning* meaning = entry.Subentries.Items(0)->Meanings.Items(0);
    ASSERT_EQ(meaning->Rections.Count(), 1);
    EXPECT_EQ(meaning->Rections.Items(0)->TargetPreposition, u"auf");
    // TargetCase gives the case as a number, where the table above compares the stored text.
    EXPECT_EQ(meaning->Rections.Items(0)->TargetCase(), 4);
    EXPECT_EQ(meaning->TranslationsText(), u"warten");
}

TEST(DictionaryLineParser, SharedCodeAndRectionTextsStayApart) {
    // Equal codes and rection texts are shared between subentries and entries: an edit of one stays its own.
    FakeParseDictionary user(LanguageEnglish, LanguageGerman, 4);
    const auto codeOf = [](const TTransDictionaryEntry& entry, int i) {
        return std::as_const(entry.Subentries).Items(i)->Code;
    };
    // Hands out the pointer held by the meaning, so an edit through it changes the entry itself,
    // while codeOf returns the text by value and can only be used for reading.
    const auto rectionOf = [](const TTransDictionaryEntry& entry, int i) {
        return std::as_const(entry.Subentries).Items(i)->Meanings.Items(0)->Rections.Items(0);
    };
    TTransDictionaryEntry entry;
    // Both subentries have the same code and rection, which gives the parser texts it may share.
    // Merging would fold them into one, so the dictionary is of the kind that keeps them apart.
    parse(entry, user, u"x_#61 $for:auf4 a #61 $for:auf4 b"_qs);
    ASSERT_EQ(entry.Subentries.Count(), 2);
    ASSERT_NE(rectionOf(entry, 0), nullptr);
    ASSERT_NE(rectionOf(entry, 1), nullptr);
    entry.Subentries.Items(0)->Code.append(u'x');
    rectionOf(entry, 0)->SourcePreposition[0] = u'F';
    rectionOf(entry, 0)->TargetPreposition.append(u'x');
    rectionOf(entry, 0)->TargetCaseText.append(u'5');
    EXPECT_EQ(codeOf(entry, 0), u"61x");
    EXPECT_EQ(rectionOf(entry, 0)->SourcePreposition, u"For");
    EXPECT_EQ(rectionOf(entry, 0)->TargetPreposition, u"aufx");
    EXPECT_EQ(rectionOf(entry, 0)->TargetCaseText, u"45");
    TTransDictionaryEntry again;
    parse(again, user, u"y_#61 $for:auf4 c"_qs);
    for (const TTransDictionaryEntry* other : {&entry, &again}) {
        // In the edited entry the untouched subentry is the second one; in the newly parsed entry
        // there is only index 0.
        const int i = other == &entry ? 1 : 0;
        EXPECT_EQ(codeOf(*other, i), u"61");
        EXPECT_EQ(rectionOf(*other, i)->SourcePreposition, u"for");
        EXPECT_EQ(rectionOf(*other, i)->TargetPreposition, u"auf");
        EXPECT_EQ(rectionOf(*other, i)->TargetCaseText, u"4");
    }
}

TEST(DictionaryLineParser, GermanTargetWords) {
    FakeParseDictionary ende(LanguageEnglish, LanguageGerman);
    TTransDictionaryEntry entry;
    // "÷" turns into a hyphen, while "§" and "¤" are word strip characters for this pair and
    // disappear.
    parse(entry, ende, u"x_#0 Haus÷ §Bau¤"_qs);
    EXPECT_EQ(meaningsOf(entry.Subentries.Items(0)), QStringList{u"Haus- Bau"_qs});
}

// ---- Merges of main dictionaries ----

struct MergeCase {
    int source, target;
    const char16_t* line;
    // The codes left after merging, in the order of the subentries, so a row fixes their number as
    // well as their names.
    QStringList codes;
    // The list at index i belongs to the subentry with the code at index i.
    QList<QStringList> meanings;
};

// The dictionary is built without a third argument, so that merging takes place, unlike in the
// tests that pass 4. The parse goes into a new entry, and nothing carries over from one row to the
// next.
void checkMerge(const MergeCase& c) {
    FakeParseDictionary dictionary(c.source, c.target);
    TTransDictionaryEntry entry;
    entry.ParseLine(QString::fromUtf16(c.line), false, dictionary);
    const std::string name = QString::fromUtf16(c.line).toStdString();
    EXPECT_EQ(codesOf(entry), c.codes) << name;
    for (int i = 0; i < c.meanings.size(); ++i)
        EXPECT_EQ(meaningsOf(entry.Subentries.Items(i)), c.meanings.at(i)) << name << " subentry " << i;
}

TEST(DictionaryLineParser, LanguageMerges) {
    // Where subentries join, the earlier one keeps its place and the joining meanings go behind
    // its own in line order: "#0 a #5 b #X c" puts "c" after "a" although "b" stands between them.
    // The code stays that of the earlier one, except in the Spanish row, where "6" is renamed "8".
    // In the Hungarian row nothing joins; one subentry becomes two, and both carry the meaning.
    const MergeCase cases[] = {
        // Polish: labelled subentries take the code before them and join it.
        {LanguagePolish,
         LanguageEnglish,
         u"kot_#0 cat #*t puss #1 a #*i b",
         {u"0"_qs, u"1"_qs},
         {{u"cat"_qs, u"puss"_qs}, {u"a"_qs, u"b"_qs}}},
        // Polish: "X" joins the first subentry.
        {LanguagePolish,
         LanguageEnglish,
         u"x_#0 a #5 b #X c",
         {u"0"_qs, u"5"_qs},
         {{u"a"_qs, u"c"_qs}, {u"b"_qs}}},
        // Italian: codes beginning with 1 join; "X" joins the first.
        {LanguageItalian,
         LanguageEnglish,
         u"x_#1 a #12 b #X c #5 d",
         {u"1"_qs, u"5"_qs},
         {{u"a"_qs, u"b"_qs, u"c"_qs}, {u"d"_qs}}},
        // Italian: a 7 takes a later 6 under its own code.
        {LanguageItalian, LanguageEnglish, u"x_#7 a #6 b", {u"7"_qs}, {{u"a"_qs, u"b"_qs}}},
        // Hungarian: "71" is split into 7 and a copy coded 1; "5†9" into 5 and 9.
        {LanguageHungarian,
         LanguageEnglish,
         u"x_#71 a #5†9 b",
         {u"7"_qs, u"1"_qs, u"5"_qs, u"9"_qs},
         {{u"a"_qs}, {u"a"_qs}, {u"b"_qs}, {u"b"_qs}}},
        // English: "31" into an earlier "1", "341" into the first earlier noun, verb, ... code; a lone
        // "341" stays.
        {LanguageEnglish,
         LanguageGerman,
         u"x_#1 a #0 n #31 b #341 c",
         {u"1"_qs, u"0"_qs},
         {{u"a"_qs, u"b"_qs, u"c"_qs}, {u"n"_qs}}},
        {LanguageEnglish,
         LanguageGerman,
         u"x_#5 a #4 n #341 c",
         {u"5"_qs, u"4"_qs},
         {{u"a"_qs}, {u"n"_qs, u"c"_qs}}},
        {LanguageEnglish, LanguageGerman, u"x_#341 c #8 d", {u"341"_qs, u"8"_qs}, {{u"c"_qs}, {u"d"_qs}}},
        // English: "Z" joins the first subentry whose code is not excluded.
        {LanguageEnglish,
         LanguageGerman,
         u"x_#91 a #8 b #Z c",
         {u"91"_qs, u"8"_qs},
         {{u"a"_qs}, {u"b"_qs, u"c"_qs}}},
        // German to Polish: same code, "*i" joins the "*h" before it; "*r" joins an unlabelled "1r"; "X"
        // joins the first.
        {LanguageGerman,
         LanguagePolish,
         u"x_#1 a #*h b #*i c #X d",
         {u"1"_qs, u"1"_qs},
         {{u"a"_qs, u"d"_qs}, {u"b"_qs, u"c"_qs}}},
        {LanguageGerman, LanguagePolish, u"x_#1r a #*r b", {u"1r"_qs}, {{u"a"_qs, u"b"_qs}}},
        // French: 6 and 7 join the first 6 or 7.
        {LanguageFrench,
         LanguageEnglish,
         u"x_#6 a #0 n #7 b",
         {u"6"_qs, u"0"_qs},
         {{u"a"_qs, u"b"_qs}, {u"n"_qs}}},
        // Spanish (second stage): 6 and 7 become one "8".
        {LanguageSpanish,
         LanguageEnglish,
         u"x_#6 a #7 b #0 n #8V c",
         {u"8"_qs, u"0"_qs},
         {{u"a"_qs, u"b"_qs, u"c"_qs}, {u"n"_qs}}},
        // Empty subentries go while others remain.
        {LanguageEnglish, LanguageGerman, u"x_#0 #8 b", {u"8"_qs}, {{u"b"_qs}}},
        {LanguageEnglish, LanguageGerman, u"x_#0", {u"0"_qs}, {{}}},
    };
    for (const MergeCase& c : cases)
        checkMerge(c);
}

TEST(DictionaryLineParser, LoneEnglish341IsMarked) {
    FakeParseDictionary ende(LanguageEnglish, LanguageGerman);
    TTransDictionaryEntry entry;
    // The only other code is "8", which "341" does not join. It therefore keeps its code and gets
    // DMarked, the same flag that "ď" sets after a Polish code.
    entry.ParseLine(u"x_#341 c #8 d"_qs, false, ende);
    EXPECT_TRUE(entry.Subentries.Items(0)->DMarked);
    EXPECT_FALSE(entry.Subentries.Items(1)->DMarked);
}

TEST(DictionaryLineParser, GermanToEnglishDativeNotes) {
    FakeParseDictionary deen(LanguageGerman, LanguageEnglish);
    TTransDictionaryEntry entry;
    // "#*d" gives a second subentry labelled "*d". A meaning there without a note gets "*5", as
    // "aid" does, while "help" keeps the "*x" it already had. The subentry without the label gets
    // no such note.
    entry.ParseLine(u"helfen_#41 help #*d help *x, aid"_qs, false, deen);
    ASSERT_EQ(entry.Subentries.Count(), 2);
    const TTransDictionarySubentry* dative = entry.Subentries.Items(1);
    EXPECT_EQ(dative->Label, u"*d");
    EXPECT_EQ(dative->Meanings.Items(0)->GetNote(0), u"*x");
    EXPECT_EQ(dative->Meanings.Items(1)->GetNote(0), u"*5");
    EXPECT_TRUE(entry.Subentries.Items(0)->Meanings.Items(0)->GetNote(0).isEmpty());
}

TEST(DictionaryLineParser, GermanSecondStageMarksTheJoinedMeaning) {
    FakeParseDictionary deen(LanguageGerman, LanguageEnglish);
    TTransDictionaryEntry entry;
    // "*i" joins the "*h" before it, as in the merge table. Marked then falls on "a", the last
    // meaning before the join, and not on "b", which was added.
    entry.ParseLine(u"x_#1#*h a #*i b"_qs, false, deen);
    ASSERT_EQ(codesOf(entry), QStringList{u"1"_qs});
    const TTransDictionaryMeanings& meanings = entry.Subentries.Items(0)->Meanings;
    ASSERT_EQ(meanings.Count(), 2);
    EXPECT_TRUE(meanings.Items(0)->Marked);
    EXPECT_FALSE(meanings.Items(1)->Marked);
}

TEST(DictionaryLineParser, InfinitiveDuplicatesFold) {
    // The code is asked for and then checked to classify as a verb, so the test does not depend on
    // how a verb code is spelled.
    const QString verb = CategoryCodeList(CategoryVerb, LanguageGerman);
    ASSERT_EQ(ClassifyGrammarCode(verb, LanguageGerman, true, false), CategoryVerb);
    FakeParseDictionary deen(LanguageGerman, LanguageEnglish);
    // The folding of "to go" into "go" happens during the parse only with this setting; the second
    // half of the test turns it off.
    deen.Syntax.CrossReferencesExpanded = true;
    TTransDictionaryEntry entry;
    // Three of the four meanings fold into the first "go", which collects what they carried: bit 3
    // of its own, bit 5 and Preferred from "to go", and bit 0, the default of the last "go" with
    // no number. "walk" has no duplicate and moves up to second place.
    entry.ParseLine(u"gehen_#"_qs + verb + u" +3 go ; +5 + to go ; walk ; go"_qs, false, deen);
    const TTransDictionaryMeanings& meanings = entry.Subentries.Items(0)->Meanings;
    ASSERT_EQ(meaningsOf(entry.Subentries.Items(0)), (QStringList{u"go"_qs, u"walk"_qs}));
    EXPECT_TRUE(meanings.Items(0)->Qualifiers.test(3));
    EXPECT_TRUE(meanings.Items(0)->Qualifiers.test(5));
    EXPECT_TRUE(meanings.Items(0)->Qualifiers.test(0));
    EXPECT_TRUE(meanings.Items(0)->Preferred);
    // Without expanded references the line keeps its meanings; a noun never folds "to".
    deen.Syntax.CrossReferencesExpanded = false;
    entry.ParseLine(u"gehen_#"_qs + verb + u" go ; to go"_qs, false, deen);
    EXPECT_EQ(entry.Subentries.Items(0)->Meanings.Count(), 2);
    // The code is swapped by hand and the fold is called directly, without a new parse, so "go"
    // and "to go" from the line above are still in place when it runs.
    entry.Subentries.Items(0)->Code = CategoryCodeList(CategoryNoun, LanguageGerman);
    entry.Subentries.Items(0)->MergeDuplicateMeanings(deen.Syntax);
    EXPECT_EQ(entry.Subentries.Items(0)->Meanings.Count(), 2);
}

TEST(DictionaryLineParser, GermanSpellingPairs) {
    FakeParseDictionary ende(LanguageEnglish, LanguageGerman);
    TTransDictionaryEntry entry;
    // The two remarks say "old spelling" and "new spelling" in Polish. They tie "daß" to "dass"
    // even with "weil" between them, and they do not show in the meaning texts.
    entry.ParseLine(u"that_#6 (stara pisownia) daß ; weil ; (nowa pisownia) dass"_qs, false, ende);
    const TTransDictionaryMeanings& meanings = entry.Subentries.Items(0)->Meanings;
    // The old form leaves its first place and moves right behind the new one, so the order is
    // "weil", "dass", "daß". The flags tell the two apart: HasSpellingPair is on the new form and
    // SpellingPaired on the old one.
    ASSERT_EQ(meaningsOf(entry.Subentries.Items(0)), (QStringList{u"weil"_qs, u"dass"_qs, u"daß"_qs}));
    EXPECT_TRUE(meanings.Items(1)->NewSpelling);
    EXPECT_TRUE(meanings.Items(1)->HasSpellingPair);
    EXPECT_TRUE(meanings.Items(2)->OldSpelling);
    EXPECT_TRUE(meanings.Items(2)->SpellingPaired);
}

// ---- User dictionaries: user info and the writer ----

TEST(DictionaryLineParser, UserInfoGroups) {
    FakeParseDictionary user(LanguageEnglish, LanguageGerman, 4);
    TTransDictionaryEntry entry;
    // The group after the code belongs to the subentry and the one after the translation to the
    // meaning. Both are in round brackets but are taken out before context is read, so "Hund" is
    // left as a single slot. "_##0" with a blank before it reads like "_#0".
    entry.ParseLine(
        u"dog _##0 (PODSUINFO pos:0 qual:0 forms:-1 inflqual: )  Hund (ZNACZSUINFO pos:13 qual: forms:0 inflqual:m1 ) "_qs,
        false, user);
    ASSERT_EQ(entry.Subentries.Count(), 1);
    const TTransDictionarySubentry* subentry = entry.Subentries.Items(0);
    EXPECT_EQ(subentry->UserInfo.pos, 0);
    // The number -1 in the text stands for true.
    EXPECT_TRUE(subentry->UserInfo.forms);
    const TTransDictionaryMeaning* meaning = subentry->Meanings.Items(0);
    ASSERT_EQ(meaning->Count(), 1);
    EXPECT_EQ(meaning->GetTranslation(0), u"Hund");
    EXPECT_EQ(meaning->UserInfo.inflqual, u"m1");
    EXPECT_EQ(meaning->GetNote(0), u"*m1"); // derived from the inflection qualifier
    // Unclosed: the group runs to the end.
    entry.ParseLine(u"dog_#0 (PODSUINFO pos:2 qual:x"_qs, false, user);
    EXPECT_EQ(entry.Subentries.Items(0)->UserInfo.pos, 2);
    EXPECT_EQ(entry.Subentries.Items(0)->UserInfo.qual, u"x");
    // The values were read up to the end of the line, and the group left nothing that could become
    // a meaning.
    EXPECT_EQ(entry.Subentries.Items(0)->Meanings.Count(), 0);
}

TEST(DictionaryLineParser, AsLineRoundTrip) {
    FakeParseDictionary user(LanguageEnglish, LanguageGerman, 4);
    TTransDictionaryEntry entry(4);
    entry.ParseLine(
        u"dog_#0 + +3 +12 Hund (Tier) ; Köter *m $mit3 ; +zool Rüde #8 jagen (hinter) her, verfolgen"_qs,
        false, user);
    // The parsed line has no user info groups, so the values are set here to give the writer
    // something to write for one subentry and one meaning. The others keep their defaults and are
    // compared as well.
    entry.Subentries.Items(0)->UserInfo.Parse(u"pos:0 qual:0 forms:-1 inflqual:"_qs);
    entry.Subentries.Items(1)->Meanings.Items(1)->UserInfo.Parse(u"pos:1 qual:8 forms:0 inflqual:v"_qs);
    const QString line = entry.AsLine(user);
    // Only the start is compared as text, which fixes the blank before "_", the doubled "#" and
    // the qualifiers following the user info. The rest is checked by reading the line back.
    EXPECT_TRUE(
        line.startsWith(u"dog _##0 (PODSUINFO pos:0 qual:0 forms:-1 inflqual: )  + +3 +12  Hund (Tier) "))
        << line.toStdString();

    TTransDictionaryEntry back(4);
    back.ParseLine(line, false, user);
    // Has to hold before the loop, which uses the subentry index of one entry in the other; the
    // count of meanings is asserted below for the same reason.
    ASSERT_EQ(codesOf(back), codesOf(entry));
    EXPECT_EQ(back.Headword, entry.Headword);
    for (int s = 0; s < entry.Subentries.Count(); ++s) {
        const TTransDictionarySubentry* a = entry.Subentries.Items(s);
        const TTransDictionarySubentry* b = back.Subentries.Items(s);
        EXPECT_EQ(b->UserInfo.AsText(), a->UserInfo.AsText());
        ASSERT_EQ(b->Meanings.Count(), a->Meanings.Count());
        for (int m = 0; m < a->Meanings.Count(); ++m) {
            const TTransDictionaryMeaning* x = a->Meanings.Items(m);
            const TTransDictionaryMeaning* y = b->Meanings.Items(m);
            EXPECT_EQ(y->Translations, x->Translations);
            EXPECT_EQ(y->Suffixes, x->Suffixes);
            EXPECT_EQ(y->Grammars, x->Grammars);
            EXPECT_EQ(y->Qualifiers, x->Qualifiers);
            EXPECT_EQ(y->Preferred, x->Preferred);
            EXPECT_EQ(y->UserInfo.AsText(), x->UserInfo.AsText());
        }
    }
    // What the writer drops: notes (but the one derived from the inflection qualifier), rections.
    EXPECT_EQ(entry.Subentries.Items(0)->Meanings.Items(1)->GetNote(0), u"*m");
    EXPECT_TRUE(back.Subentries.Items(0)->Meanings.Items(1)->GetNote(0).isEmpty());
    EXPECT_EQ(back.Subentries.Items(0)->Meanings.Items(1)->Rections.Count(), 0);
    // The writer puts no note in the line; this one comes back because the user info of the
    // meaning has "inflqual:v".
    EXPECT_EQ(back.Subentries.Items(1)->Meanings.Items(1)->GetNote(0), u"*v");
    // A second round trip is stable.
    EXPECT_EQ(back.AsLine(user), line);
}

TEST(DictionaryLineParser, AsLineMovesALonePrefixToTheSlotBefore) {
    FakeParseDictionary user(LanguageEnglish, LanguageGerman, 4);
    TTransDictionaryEntry entry(4);
    entry.ParseLine(u"x_#0 eins (vor) zwei"_qs, false, user);
    const TTransDictionaryMeaning* meaning = entry.Subentries.Items(0)->Meanings.Items(0);
    ASSERT_EQ(meaning->Count(), 2);
    EXPECT_EQ(meaning->GetSuffix(0), u"(vor)"); // read as the first slot's context after
    // The local pointer is to a const meaning, so the edit goes through the owning list, whose
    // first item is this same meaning. The context moves from behind slot 0 to the front of slot
    // 1.
    meaning->Owner->Items(0)->Suffixes[0].clear();
    meaning->Owner->Items(0)->Prefixes[1] = u"(vor)"_qs;
    TTransDictionaryEntry back(4);
    back.ParseLine(entry.AsLine(user), false, user);
    // In the written line a group between two words looks the same for either slot, and the parser
    // gives it to the slot before. A prefix on a later slot therefore comes back as the suffix of
    // its predecessor.
    EXPECT_EQ(back.Subentries.Items(0)->Meanings.Items(0)->GetSuffix(0), u"(vor)");
    EXPECT_TRUE(back.Subentries.Items(0)->Meanings.Items(0)->GetPrefix(1).isEmpty());
}

// ---- Product record and internal spelling ----

TEST(DictionaryLineParser, TestBuildMarkers) {
    FakeParseDictionary ende(LanguageEnglish, LanguageGerman); // skip "[<", context "({"
    ende.Syntax.QualifierBrackets.clear();
    TTransDictionaryEntry entry;
    const QString line = u"x_#0 <!!Haus!!> <% alt> Heim {µ y} Bau"_qs;
    // Looks the meaning up at each call, so it shows the result of the latest parse and keeps no
    // pointer across parses.
    const auto fullText = [&] { return entry.Subentries.Items(0)->Meanings.Items(0)->FullTranslations(); };
    entry.ParseLine(line, false, ende);
    // Without the test record both "<" groups are skipped like any other, and the "{" group is
    // context, stored with round brackets.
    EXPECT_EQ(fullText(), u"Heim (µ y) Bau");
    TOBWAppConst record = testing::testBuildRecord();
    record.DefaultPair = 2;
    {
        // The inner block ends the life of this guard before the next one is made, so the two
        // records are not in force on top of each other. With pair 2 the text inside "<!!" and
        // "!!>" becomes a word, while "<% alt>" is still skipped.
        testing::ProductRecordGuard guard(record);
        entry.ParseLine(line, false, ende);
        EXPECT_EQ(fullText(), u"Haus Heim (µ y) Bau");
    }
    record.DefaultPair = 1;
    testing::ProductRecordGuard guard(record);
    entry.ParseLine(line, false, ende);
    // With pair 1 the group beginning with "µ" goes as well, which is the one difference from pair
    // 2.
    EXPECT_EQ(fullText(), u"Haus Heim Bau");
}

TEST(DictionaryLineParser, ProductsWithoutHidingOrAlternatives) {
    FakeParseDictionary deen(LanguageGerman, LanguageEnglish);
    TTransDictionaryEntry entry;
    TOBWAppConst record = ThisBuildAppConst();
    record.ProductId = 13;
    testing::ProductRecordGuard guard(record);
    // With this product id the marks lose their effect: "<large>" stays a plain word, so there is
    // no second reading "large house", and "‰" hides nothing. The same language pair makes
    // alternatives in the test further up.
    entry.ParseLine(u"x_#0 big <large> house ; ‰ red"_qs, false, deen);
    const TTransDictionaryMeanings& meanings = entry.Subentries.Items(0)->Meanings;
    ASSERT_EQ(meanings.Count(), 2);
    EXPECT_EQ(meanings.Items(0)->TranslationsText(), u"big <large> house");
    EXPECT_FALSE(meanings.Items(1)->ProductHidden);
}

TEST(DictionaryLineParser, InternalSpelling) {
    FakeParseDictionary fren(LanguageFrench, LanguageEnglish);
    // The source flag concerns the headword: the French "í" in "naíf" is turned into "ï".
    fren.Syntax.SourceInternalSpelling = true;
    TTransDictionaryEntry entry;
    entry.ParseLine(u"naíf_#4 naive"_qs, false, fren);
    EXPECT_EQ(entry.Headword, u"naïf");
    FakeParseDictionary enfr(LanguageEnglish, LanguageFrench);
    // The target flag does the same for the meanings. With it switched off below, the text keeps
    // the "í" it was written with.
    enfr.Syntax.TargetInternalSpelling = true;
    entry.ParseLine(u"naive_#4 naíf"_qs, false, enfr);
    EXPECT_EQ(meaningsOf(entry.Subentries.Items(0)), QStringList{u"naïf"_qs});
    enfr.Syntax.TargetInternalSpelling = false;
    entry.ParseLine(u"naive_#4 naíf"_qs, false, enfr);
    EXPECT_EQ(meaningsOf(entry.Subentries.Items(0)), QStringList{u"naíf"_qs});
}

} // namespace
} // namespace wf
