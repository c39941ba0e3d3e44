/*
 * Covers a single word of a sentence list: its start values, the spare word and group handed out
 * for bad indexes, the choice of class and category, feature and option bits, output text, case
 * tests and nested sentences. The tests build words with the sentence builder, write fields or
 * call methods, and read the state back. A word depends on its list for its index, its group and
 * the texts around it. Some calls clear or cache state, so the order of the steps within a test
 * matters.
 */
#include "dictionary/grammar/word_types.h"
#include "engine/sentences/expressions.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/language/language_table.h"
#include "tests/engine/support/engine_test_support.h"
#include "tests/engine/support/sentence_builder.h"
#include "tests/foundation/product_record_guard.h"

#include <gtest/gtest.h>

namespace wf::base_expr_word_test {
namespace {

using namespace Qt::StringLiterals;
using testing::SentenceBuilder;

// A sentence list of the English-German pair with no dictionaries behind it.
struct Fixture {
    // Settings stay null unless a test depends on them; the debug marker test passes a snapshot of
    // its own.
    explicit Fixture(std::shared_ptr<const TSettingsSnapshot> settings = nullptr)
        : list(LanguageEnglish, LanguageGerman, nullptr, std::move(settings)), builder(list) {}
    TBaseExprWords& words() { return *builder.words(); }
    TBaseExprWord& word(int i) { return *words().GetWord(i); }

    TExpressions list;
    SentenceBuilder builder;
};

TEST(BaseExprWord, CreationValues) {
    Fixture f;
    f.builder.word(u"x"_s);
    // An index outside the list gives a placeholder in its start state, which shows the defaults
    // without anything the builder wrote into a real word.
    TBaseExprWord& fresh = *f.words().GetWord(-1);
    EXPECT_EQ(fresh.WordClass, ClassNotSet);
    EXPECT_EQ(fresh.SubClass, 255);
    EXPECT_EQ(fresh.Category, CatNone);
    EXPECT_EQ(fresh.ForcedCategory, CatNone);
    EXPECT_EQ(fresh.SecondCategory, CatNone);
    // Output and translation start switched on, so a rule has to turn them off explicitly. Many
    // other fields start at -1, which keeps "not set" apart from a real 0.
    EXPECT_EQ(fresh.ProducesOutput, 1);
    EXPECT_EQ(fresh.Translate, 1);
    EXPECT_EQ(fresh.CurrentTranslation, -1);
    EXPECT_EQ(fresh.ParenthesisWord, -1);
    EXPECT_EQ(fresh.TargetGender, -1);
    EXPECT_EQ(fresh.TargetFormCode, -1);
    EXPECT_EQ(fresh.MappingValue, -1);
    EXPECT_EQ(fresh.RuleValue2, CaseUnset);
    EXPECT_EQ(fresh.RuleValue10, -1);
    EXPECT_EQ(fresh.Negation1, -1);
    EXPECT_EQ(fresh.RuleValue5, 0);
    EXPECT_EQ(fresh.OutputLanguage, LanguageGerman);
    EXPECT_EQ(fresh.SourceLanguage, LanguageEnglish);
    EXPECT_TRUE(fresh.Features.none());
    EXPECT_EQ(fresh.Meanings.GetCount(), 0);
    EXPECT_EQ(fresh.GetGroup(), f.words().GetEmptyGroup());
}

TEST(BaseExprWord, PlaceholderForgetsWhatARuleWrote) {
    Fixture f;
    f.builder.word(u"one"_s).word(u"two"_s);
    // With two words in the list these probe below the start, just past the end and far beyond it.
    // Each round leaves the placeholder dirty, so the next one also proves that the lookup cleans
    // it.
    for (int probe : {-1, 2, 100}) {
        TBaseExprWord* placeholder = f.words().GetWord(probe);
        EXPECT_TRUE(placeholder->Text.isEmpty());
        EXPECT_EQ(placeholder->WordClass, ClassNotSet);
        EXPECT_TRUE(placeholder->Features.none());
        EXPECT_EQ(placeholder->Meanings.GetCount(), 0);
        placeholder->Text = u"ghost"_s;
        placeholder->WordClass = ClassEnVerbBase;
        placeholder->AddFeature(FeatGroupHead);
        placeholder->Meanings.Add();
        placeholder->Translations.Add();
        placeholder->EnsureSubExpressions();
        // The placeholder's group is written to as well, since it must come back clean along with
        // the word.
        placeholder->GetGroup()->Kind = KindSubject;
    }
    TBaseExprWord* again = f.words().GetWord(-1);
    EXPECT_TRUE(again->Text.isEmpty());
    EXPECT_FALSE(again->HasSubExpressions());
    EXPECT_EQ(again->Translations.GetCount(), 0);
    EXPECT_EQ(again->GetGroup()->Kind, KindNoFunction);
    EXPECT_EQ(f.words().GetCount(), 2);
    EXPECT_EQ(f.word(0).Text, u"one"_s);
}

TEST(BaseExprWord, EmptyGroupIsHandedOutFresh) {
    Fixture f;
    f.builder.word(u"a"_s).word(u"b"_s);
    // A word without a group gets the shared empty group. Whatever one caller writes there must be
    // gone for the next, whether it asks through a word or through a group index out of range.
    TBaseExprGroup* empty = f.word(0).GetGroup();
    empty->Kind = KindObject;
    empty->IncludeFlag(GFlagChainContinuesLater);
    empty->TextsBefore << u"x"_s;
    EXPECT_EQ(f.word(1).GetGroup()->Kind, KindNoFunction);
    EXPECT_FALSE(f.words().GetGroup(-1)->HasFlag(GFlagChainContinuesLater));
    EXPECT_TRUE(f.words().GetGroup(7)->TextsBefore.isEmpty());
    EXPECT_EQ(f.words().GetGroup(7)->First, -1);
}

TEST(BaseExprWord, SetWordClassMinusOne) {
    struct Case {
        QString text;
        int wordClass;
        TCategory category;
        int guessed;
    };
    const int noun = ClassCode(DefaultClassOf(CatNoun, LanguageEnglish));
    const Case cases[] = {
        {u"house"_s, noun, CatNoun, 1},
        {u"42"_s, noun, CatNoun, 1},
        {u","_s, -1, CatNone, 0},
        {u""_s, -1, CatNone, 0},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.builder.word(c.text);
        TBaseExprWord& w = f.word(0);
        // Starting from the opposite of the expected value keeps a row from passing on a leftover:
        // "house" begins with 0 and must end at 1, the comma begins with 1 and must end at 0.
        w.Guessed = 1 - c.guessed; // SetWordClass clears it first
        w.SetWordClass(ClassNotSet);
        EXPECT_EQ(ClassCode(w.WordClass), c.wordClass) << c.text.toStdString();
        EXPECT_EQ(w.Category, c.category) << c.text.toStdString();
        EXPECT_EQ(w.Guessed, c.guessed) << c.text.toStdString();
    }
}

TEST(BaseExprWord, SetWordClassCategories) {
    struct Case {
        std::vector<TFeature> features;
        TEnClass wordClass;
        TCategory category;
    };
    // The two usage features outrank the class, and pronoun outranks determiner: a singular noun
    // carrying both becomes a pronoun. The features must be added before SetWordClass, which
    // derives the category when it is called.
    const Case cases[] = {
        {{}, ClassEnVerbBase, CatVerb},
        {{FeatUsedAsPronoun}, ClassEnVerbBase, CatPronoun},
        {{FeatUsedAsDeterminer}, ClassEnVerbBase, CatDeterminer},
        {{FeatUsedAsPronoun, FeatUsedAsDeterminer}, ClassEnNounSingular, CatPronoun},
        {{}, ClassEnNounSingular, CatNoun},
        {{FeatUsedAsDeterminer}, ClassEnDefiniteArticle, CatDeterminer},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.builder.word(u"word"_s);
        TBaseExprWord& w = f.word(0);
        for (TFeature bit : c.features)
            w.AddFeature(bit);
        w.SetWordClass(c.wordClass);
        EXPECT_EQ(w.Category, c.category) << ClassCode(c.wordClass);
        EXPECT_EQ(w.ProducesOutput, 1);
    }
    Fixture f;
    f.builder.word(u"gone"_s);
    f.word(0).SetWordClass(ClassNoOutput);
    EXPECT_EQ(f.word(0).ProducesOutput, 0);
    // A class beyond 255 is stored but never in a class set.
    f.word(0).SetWordClass(WordClassFromCode(300));
    EXPECT_EQ(ClassCode(f.word(0).WordClass), 300);
    // 44 is 300 modulo 256, so the set would also match if the code were cut down to eight bits.
    // The direct comparison below still finds 300.
    EXPECT_FALSE(f.builder.sentence()->WordClassInSet(
        0, WordClassSetOf({WordClassFromCode(300), WordClassFromCode(44)})));
    EXPECT_TRUE(f.builder.sentence()->WordClassIs(0, WordClassFromCode(300)));
}

TEST(BaseExprWord, ResetKeepsTheUntranslatedMarks) {
    Fixture f;
    f.builder.word(u"Gizmo"_s);
    TBaseExprWord& w = f.word(0);
    for (TFeature bit : {FeatQuestionWord, FeatClauseStart, FeatKeptUntranslated, FeatNoMeanings,
                         FeatGroupHead, FeatRussianKeptUntranslated, FeatWordWithoutWordChars})
        w.AddFeature(bit);
    w.Meanings.Add();
    w.EntryOptions = 0xFF;
    w.Number = 2;
    w.Voice = 1;
    w.RuleText3 = u"r3"_s;
    w.WordsBefore = u"kept "_s;
    w.RuleValue1 = 9;
    w.CapitalizedMark = 1;
    // Reset puts the new text into Text, SourceToken and BaseForm and drops meanings and grammar
    // values, but what rules stored in WordsBefore and RuleValue1 has to survive it.
    w.Reset(u"gizmo"_s);
    QStringList kept;
    // Reading all 256 bits shows a feature that stayed by mistake as well as one that was lost.
    for (int bit = 0; bit < 256; ++bit)
        if (w.HasFeature(FeatureFromCode(bit))) kept << QString::number(bit);
    EXPECT_EQ(kept.join(u' '), u"93 94 95 231 232"_s);
    EXPECT_EQ(w.Meanings.GetCount(), 0);
    EXPECT_EQ(w.Text, u"gizmo"_s);
    EXPECT_EQ(w.SourceToken, u"gizmo"_s);
    EXPECT_EQ(w.BaseForm, u"gizmo"_s);
    EXPECT_EQ(w.EntryOptions, 0u);
    EXPECT_EQ(w.Number, -1);
    EXPECT_EQ(w.Voice, 0);
    EXPECT_EQ(w.CapitalizedMark, 0);
    EXPECT_TRUE(w.RuleText3.isEmpty());
    EXPECT_EQ(w.WordsBefore, u"kept "_s); // rule texts stay
    EXPECT_EQ(w.RuleValue1, 9);
    EXPECT_EQ(w.Category, CatNoun); // guessed as a noun
    EXPECT_EQ(w.Guessed, 1);

    Fixture g;
    g.builder.word(u"plain"_s);
    g.word(0).Reset(u"plain"_s);
    EXPECT_TRUE(g.word(0).HasFeature(FeatNoReading));
    // A first word starts with its first-word mark. Reset clears that and sets FeatNoReading, so
    // exactly one feature is left.
    EXPECT_EQ(g.word(0).Features.count(), 1u);
}

TEST(BaseExprWord, FeaturesAndEntryOptions) {
    Fixture f;
    f.builder.word(u"w"_s);
    TBaseExprWord& w = f.word(0);
    // The empty set is the edge case: all of nothing is present, but there is not any one feature
    // to find.
    EXPECT_TRUE(w.HasAllFeatures(FeatureSet()));
    EXPECT_FALSE(w.HasAnyFeature(FeatureSet()));
    w.IncludeFeatures(FeatureSetOf({FeatPredicativeForm, FeatTranslationSetByRule}));
    EXPECT_TRUE(w.HasAllFeatures(FeatureSetOf({FeatPredicativeForm, FeatTranslationSetByRule})));
    EXPECT_FALSE(w.HasAllFeatures(FeatureSetOf({FeatPredicativeForm, FeatNationalityWord})));
    w.ExcludeFeatures(FeatureSetOf({FeatPredicativeForm}));
    // Codes outside 0-255 are ignored when added, removed or asked for, so the set stays as it
    // was.
    w.AddFeature(FeatureFromCode(256));
    w.ExcludeFeature(FeatureFromCode(-1));
    EXPECT_FALSE(w.HasFeature(FeatPredicativeForm));
    EXPECT_TRUE(w.HasFeature(FeatTranslationSetByRule));
    EXPECT_FALSE(w.HasFeature(FeatureFromCode(256)));
    EXPECT_EQ(w.Features.count(), 2u); // 200 and the first-word mark 59

    // Entry options run from 0 to 31. Codes beyond that must leave the value alone; options 31 and
    // 0 together make 0x80000001, and removing 31 leaves 1.
    w.IncludeEntryOption(32);
    w.IncludeEntryOption(-1);
    EXPECT_EQ(w.EntryOptions, 0u);
    EXPECT_FALSE(w.HasEntryOption(40));
    w.IncludeEntryOption(31);
    w.IncludeEntryOption(0);
    EXPECT_TRUE(w.HasEntryOption(31));
    EXPECT_TRUE(w.HasAllEntryOptions(0x80000001u));
    w.ExcludeEntryOption(40);
    w.ExcludeEntryOption(31);
    EXPECT_EQ(w.EntryOptions, 1u);
    EXPECT_FALSE(w.IsKeptUntranslated());
    w.AddFeature(FeatKeptUntranslated);
    EXPECT_TRUE(w.IsKeptUntranslated());
}

TEST(BaseExprWord, DebugMarkers) {
    struct Case {
        bool testBuild;
        QString filter;
        QStringList names;
        QString expected;
    };
    // Markers are trimmed, then stored between blanks, and a name already contained in the text is
    // skipped. That is why "Rule" is added before "Rule1" but not after it. The filter is searched
    // for pieces too: "Rule" passes "Rule1,Rule2", while "Rule3" does not.
    const Case cases[] = {
        {false, u""_s, {u"Rule1"_s}, u""_s},
        {true, u""_s, {u"Rule1"_s, u" Rule2 "_s, u"Rule1"_s}, u" Rule1 Rule2 "_s},
        {true, u"Rule2"_s, {u"Rule1"_s, u"Rule2"_s}, u" Rule2 "_s},
        {true, u""_s, {u"Rule"_s, u"Rule1"_s}, u" Rule Rule1 "_s},
        {true, u""_s, {u"Rule1"_s, u"Rule"_s}, u" Rule1 "_s}, // found as a piece of the text
        {true, u"Rule1,Rule2"_s, {u"Rule"_s, u"Rule3"_s}, u" Rule "_s},
    };
    for (const Case& c : cases) {
        TOBWAppConst record = testing::testBuildRecord();
        record.TestBuild = c.testBuild;
        // The guard comes before the fixture, so it is still alive while the markers are added and
        // when the fixture is destroyed.
        testing::ProductRecordGuard guard(record);
        const QString filter = c.filter;
        Fixture f(testing::makeSnapshot([&](TSettingsSnapshot& s) { s.DiagnosticMarkerFilter = filter; }));
        f.builder.word(u"w"_s);
        for (const QString& name : c.names)
            f.word(0).AddDebugMarker(name);
        EXPECT_EQ(f.word(0).DebugMarkers, c.expected) << c.names.join(u',').toStdString();
    }
}

TEST(BaseExprWord, TextsBeforeAfterAndOutputOrder) {
    Fixture f;
    f.builder.word(u"house"_s).before(u"("_s).after(u") "_s);
    TBaseExprWord& w = f.word(0);
    // The text is trimmed and gets one blank towards the word, giving "the "; an empty text adds
    // nothing, not even a blank.
    w.AddTextBefore(u"  the "_s);
    w.AddTextBefore(QString());
    w.AddTextAfter(u" itself"_s);
    w.LeadingText = u"\""_s;
    w.TrailingText = u"'"_s;
    w.OutputText = u"Haus"_s;
    EXPECT_EQ(w.WordsBefore, u"the "_s);
    EXPECT_EQ(w.WordsAfter, u" itself"_s);
    // From the outside in, the parts are the list's own texts, the added words, then the leading
    // and trailing text right at the rendering.
    EXPECT_EQ(w.GetOutputText(), u"(the \"Haus' itself) "_s);
    // The part from " *" on is not written, so "Gebäude *n" comes out as "Gebäude". The text
    // around it is the same as for OutputText.
    w.Translations.GetItem(w.Translations.Add()).Words = {u"Gebäude *n"_s};
    w.Translations.InsertText(1, u"Heim"_s);
    EXPECT_EQ(w.GetOutputTextFor(0), u"(the \"Gebäude' itself) "_s);
    EXPECT_EQ(w.GetOutputTextFor(1), u"(the \"Heim' itself) "_s);
    EXPECT_TRUE(w.HasAlternatives());
    // Both translations are still stored; a word that is not to be translated simply offers no
    // choice.
    w.Translate = 0;
    EXPECT_FALSE(w.HasAlternatives());
}

// The output text is the rendering itself when nothing stands around it, else every part in its place;
// the one-item text test reads texts of any length.
TEST(BaseExprWord, OutputTextAloneOrJoinedAndLongTextTest) {
    Fixture f;
    f.builder.word(u"house"_s).after(QString()).word(u"garden"_s).after(u"."_s);
    TBaseExprWord& alone = f.word(0);
    alone.OutputText = u"Haus"_s;
    EXPECT_EQ(alone.GetOutputText(), u"Haus"_s);
    alone.OutputText.clear();
    EXPECT_TRUE(alone.GetOutputText().isEmpty());
    TBaseExprWord& joined = f.word(1);
    joined.OutputText = u"Garten"_s;
    EXPECT_EQ(joined.GetOutputText(), u"Garten."_s);
    joined.TrailingText = u"'"_s;
    joined.AddTextBefore(u"im"_s);
    EXPECT_EQ(joined.GetOutputText(), u"im Garten'."_s);
    const QString longText = QString(100, u'a');
    joined.Text = longText;
    EXPECT_TRUE(joined.IsText(longText));
    EXPECT_TRUE(joined.IsText(longText.toUpper(), true));
    // One letter more must fail, which shows that long texts are compared to their full length.
    EXPECT_FALSE(joined.IsText(longText + u'a'));
}

// The output written straight into a text is the output text, whatever stands around the word (its own
// texts, the list's texts before and after it or their overrides).
TEST(BaseExprWord, AppendOutputTextWritesTheOutputText) {
    struct Case {
        QString leading, trailing, beforeOverride, afterOverride;
        // Separate flags are needed because an override may be empty: the last row replaces both
        // list texts with nothing, which differs from not overriding them.
        bool overrideBefore, overrideAfter;
    };
    const Case cases[] = {
        {QString(), QString(), QString(), QString(), false, false},
        {u"\""_s, u"'"_s, QString(), QString(), false, false},
        {QString(), QString(), u"[ "_s, QString(), true, false},
        {u"\""_s, QString(), QString(), u" ]"_s, false, true},
        {QString(), u"'"_s, QString(), QString(), true, true},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.builder.word(u"house"_s).before(u"("_s).after(u") "_s).word(u"garden"_s);
        TBaseExprWord& w = f.word(0);
        w.OutputText = u"Haus"_s;
        w.LeadingText = c.leading;
        w.TrailingText = c.trailing;
        w.AddTextBefore(u"the"_s);
        TBeforeAfter& record = f.words().GetBeforeAfter(0);
        if (c.overrideBefore) record.SetBefore(c.beforeOverride);
        if (c.overrideAfter) record.SetAfter(c.afterOverride);
        // The output starts with some text, so a method that overwrote it instead of appending
        // would fail.
        QString out = u"> "_s;
        w.AppendOutputText(out);
        EXPECT_EQ(out, u"> "_s + w.GetOutputText());
    }
}

TEST(BaseExprWord, FirstOutputOfGroup) {
    Fixture f;
    f.builder.word(u"alone"_s).word(u"the"_s).word(u"old"_s).word(u"house"_s).group(1, 3);
    TBaseExprWords& words = f.words();
    // The argument says whether a real group is required. With false, a word outside any group
    // counts as its own group and is first in it, as long as it produces output.
    EXPECT_FALSE(words.GetWord(0)->IsFirstOutputOfGroup(true));
    EXPECT_TRUE(words.GetWord(0)->IsFirstOutputOfGroup(false));
    words.GetWord(0)->ProducesOutput = 0;
    EXPECT_FALSE(words.GetWord(0)->IsFirstOutputOfGroup(false));
    EXPECT_TRUE(words.GetWord(1)->IsFirstOutputOfGroup(true));
    EXPECT_FALSE(words.GetWord(2)->IsFirstOutputOfGroup(false));
    // Once word 1 is silent, the role passes to word 2, the next word in the group that writes
    // something.
    words.GetWord(1)->ProducesOutput = 0;
    EXPECT_FALSE(words.GetWord(1)->IsFirstOutputOfGroup(false));
    EXPECT_TRUE(words.GetWord(2)->IsFirstOutputOfGroup(false));
    EXPECT_FALSE(words.GetWord(3)->IsFirstOutputOfGroup(false));
}

// A word had upper case when its text is its own upper case: ASCII texts are read letter by letter, any
// other text against its upper-case copy; both agree with the copy.
TEST(BaseExprWord, HadUpperCaseAgreesWithTheUpperCaseCopy) {
    // The texts reach both ways of reading: "NATo" fails on its last ASCII letter, while "OKé" has
    // to go through the copy and fails on the é.
    const QString texts[] = {u"NATO"_s,          u"NATo"_s,          u"A"_s,
                             u"IT'S"_s,          u"U.S."_s,          u"A-1"_s,
                             u"\u00dcBER"_s,     u"\u00dcber"_s,     u"STRA\u00dfE"_s,
                             u"\u00c9T\u00c9"_s, u"\u00c9t\u00e9"_s, u"OK\u00e9"_s};
    Fixture f;
    for (const QString& text : texts)
        f.builder.word(text);
    for (int i = 0; i < int(std::size(texts)); ++i) {
        f.word(i).UpperCaseMark = 0; // the text alone answers
        ASSERT_TRUE(f.word(i).StartsWithLetter()) << texts[i].toStdString();
        EXPECT_EQ(f.word(i).HadUpperCase(), f.word(i).Text == f.word(i).Text.toUpper())
            << texts[i].toStdString();
    }
    EXPECT_TRUE(f.word(0).HadUpperCase());
    EXPECT_FALSE(f.word(1).HadUpperCase());
    EXPECT_FALSE(f.word(8).HadUpperCase()); // the upper case of "ß" is "SS"
}

TEST(BaseExprWord, CaseAndNumbers) {
    Fixture f;
    f.builder.word(u"House"_s).word(u"NATO"_s).word(u"12.5"_s).word(u"x"_s);
    EXPECT_TRUE(f.word(0).IsCapitalized());
    EXPECT_FALSE(f.word(0).HadUpperCase());
    EXPECT_TRUE(f.word(1).HadUpperCase());
    EXPECT_FALSE(f.word(2).StartsWithLetter());
    EXPECT_FALSE(f.word(2).IsCapitalized());
    EXPECT_FALSE(f.word(3).WasCapitalized());
    // The mark answers for the original spelling, although the text itself is still a small "x".
    f.word(3).CapitalizedMark = 1;
    EXPECT_TRUE(f.word(3).WasCapitalized());
    EXPECT_TRUE(f.word(0).WasCapitalizedOrStartsSentence());
    EXPECT_DOUBLE_EQ(f.word(2).GetNumberValue(), 12.5);
    // The integer is rounded, not cut off: 12.5 gives 13.
    EXPECT_EQ(f.word(2).GetIntegerValue(), 13);
    f.word(2).Text = u"7"_s; // cached once computed
    EXPECT_DOUBLE_EQ(f.word(2).GetNumberValue(), 12.5);
    // Setting a value replaces the cached one. 1e300 does not fit an integer, and the result is
    // then 0.
    f.word(2).SetNumberValue(1e300);
    EXPECT_EQ(f.word(2).GetIntegerValue(), 0);
    EXPECT_TRUE(f.word(0).IsText(u"house"_s, true));
    EXPECT_FALSE(f.word(0).IsText(u"house"_s));
    EXPECT_TRUE(f.word(0).IsInList(u"<Home><House>"_s, false, false));
}

TEST(BaseExprWord, NestedSentencesAreTakenOver) {
    Fixture f;
    f.builder.word(u"a"_s).nested([](SentenceBuilder& inner) { inner.word(u"inner"_s); }).word(u"b"_s);
    TBaseExprWord& a = f.word(0);
    TBaseExprWord& b = f.word(1);
    ASSERT_TRUE(a.HasSubExpressions());
    // The nested sentences move instead of being copied: the first word is left without any, and
    // their owner must now be the list held by the second word.
    b.TakeSubExpressions(&a);
    EXPECT_FALSE(a.HasSubExpressions());
    ASSERT_TRUE(b.HasSubExpressions());
    EXPECT_EQ(NestedSentences(&b)->GetItem(0)->Owner, NestedSentences(&b));
    // Taking from itself must change nothing; releasing the old sentences first would lose the
    // very ones to be taken.
    b.TakeSubExpressions(&b);
    EXPECT_EQ(b.SubExpressions->GetCount(), 1);
    EXPECT_EQ(b.GetIndex(), 1);
}

} // namespace
} // namespace wf::base_expr_word_test
