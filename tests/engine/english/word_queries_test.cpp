/*
 * Checks how English text is cut into words and how a single word then gets its verb features,
 * readings and translations. Tests of the cutting load an EnglishPair with a few lexicon lines,
 * split a short text and compare the words that come out. Tests of one word fill a detached
 * TExprWordEn through Built, call the method under test and read the fields back. The translation
 * tests join both ways: the word comes from a split, may be changed by hand, and only then builds
 * its candidates, so such changes have to come before BuildTranslations.
 */
#include "engine/english/classes.h"

#include "dictionary/grammar/word_types.h"
#include "dictionary/lookup/reference_line.h"
#include "tests/engine/support/english_words.h"
#include "tests/engine/support/sentence_builder.h"

#include <gtest/gtest.h>

namespace wf::word_queries_test {
namespace {

using namespace Qt::StringLiterals;

// Builds a reference line: the inflected form, a backslash, one character for the word class, then
// the base form with no separator in between.
QString ref(const QString& form, TWordClass wordClass, const QString& base) {
    return form + u'\\' + ClassToChar(wordClass) + base;
}

// "text{157,160,162}" of every word.
QString splitParts(TBaseExprWords* words) {
    QString out;
    // A null list gives an empty string, so callers that must tell it from an empty text check the
    // pointer first.
    for (int i = 0; words && i < words->GetCount(); ++i) {
        TBaseExprWord* w = words->WordAt(i);
        out += w->Text + u'{';
        // The codes come out in the order of this list, whatever order the features were added in,
        // and each is followed by a comma: a word with 157 and 160 prints as "fire{157,160,}".
        for (TFeature f : {FeatSplitPart, FeatPrefixSplitPart, FeatHyphenatedFoundJoined})
            if (w->HasFeature(f)) out += QString::number(FeatureCode(f)) + u',';
        out += u"} "_s;
    }
    return out.trimmed();
}

// "er" is in the reference lines just like "man". So "firer" stays whole because of a rule about
// that ending, not because its second half is unknown.
TEST(EnglishNormaliser, SplitsAndJoins) {
    const struct {
        QString text;
        QString expected;
    } cases[] = {
        // A known noun after "fire": two words, both parts marked, the next word untouched.
        {u"fireman came"_s, u"fire{157,160,} man{157,160,} came{}"_s},
        // Not after "fire" alone, and never "-er".
        {u"firer"_s, u"firer{}"_s},
        // A hyphenated word found joined.
        {u"e-mail"_s, u"email{162,}"_s},
        // Quotes move off the word.
        {u"\"house\""_s, u"house{}"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // A new pair for each case, so that no words or lookups carry over from the case before.
        testing::EnglishPair en;
        en.pair.main({u"fire_1 Feuer"_s, u"man_1 Mann"_s, u"email_1 E-Mail"_s, u"house_1 Haus"_s})
            .reference(
                {ref(u"man"_s, ClassEnNounSingular, u"man"_s), ref(u"er"_s, ClassEnNounSingular, u"er"_s)});
        TBaseExprWords* words = en.split(c.text);
        ASSERT_NE(words, nullptr);
        EXPECT_EQ(splitParts(words).toStdString(), c.expected.toStdString());
        EXPECT_TRUE(words->CheckInvariants().isEmpty()) << words->CheckInvariants().toStdString();
    }
}

// Changing the text of a word in the middle of a finished list cuts it again on the spot. "then"
// becomes "he's", which turns into "he" and "skrot1", so three words grow to four while "so" and
// "go" keep their places around them.
TEST(EnglishNormaliser, InnerWordReTextedSplitsInPlace) {
    testing::EnglishPair en;
    // Two meanings for "he's", so the entry alone does not settle which words it stands for, and
    // the pseudo-word is expected instead of "is" or "has".
    en.pair.main({u"he's_V he is;he has"_s});
    TBaseExprWords* words = en.split(u"so then go"_s);
    ASSERT_EQ(words->GetCount(), 3);
    words->WordAt(1)->SetText(u"he's"_s);
    EXPECT_EQ(testing::wordTexts(*words).join(u'|'), u"so|he|skrot1|go"_s);
    EXPECT_TRUE(words->CheckInvariants().isEmpty()) << words->CheckInvariants().toStdString();
}

// The text opens with a word that splits. Its second part did not open the sentence and must not
// inherit SentenceStart from the whole.
TEST(EnglishNormaliser, SplitPartsDoNotTakeTheSentenceCapital) {
    testing::EnglishPair en;
    TBaseExprWords* words = en.split(u"Zed'd go."_s);
    // Stops here if the split went otherwise, since the next check relies on index 1 being the
    // split-off part.
    ASSERT_EQ(testing::wordTexts(*words).join(u'|'), u"Zed|skrot2|go"_s);
    EXPECT_FALSE(words->WordAt(1)->SentenceStart);
}

TEST(EnglishNormaliser, ArchaicFormsOnlyWithTheOption) {
    for (const bool archaic : {false, true}) {
        // The option is written into the settings snapshot while the pair is built, so each value
        // needs a pair of its own.
        testing::EnglishPair en(LanguageGerman, [archaic](TSettingsSnapshot& s) { s.EnArchaicText = archaic; });
        TBaseExprWords* words = en.split(u"learn'd"_s);
        ASSERT_NE(words, nullptr);
        // Unknown either way: the "'d" is split off and becomes the pseudo-word.
        EXPECT_EQ(testing::wordTexts(*words).join(u'|'), u"learn|skrot2"_s) << archaic;
    }
}

// A detached English word with readings of the given codes (one subentry each, in a main reading).
struct Built {
    Built() : word(nullptr) { word.SourceLanguage = LanguageEnglish; }
    TExprWordEn word;
    // BaseForm is taken from the word's text at the time of the call, so Text has to be set before
    // the first reading. The order of the codes becomes the order of the subentries. The reference
    // returned lets a test overwrite single fields before the method under test runs.
    TMeaning& reading(TWordClass wordClass, const QStringList& codes, int kind = DictKindMain) {
        TMeaning& m = word.Meanings.GetItem(word.Meanings.Add());
        m.DictionaryKind = kind;
        m.WordClass = wordClass;
        m.BaseForm = word.Text;
        for (const QString& code : codes) {
            TTransDictionarySubentry* sub = m.Entry.Subentries.Items(m.Entry.Subentries.Add());
            sub->Code = code;
        }
        return m;
    }
};

// Each verb code adds its own features and the results are united: 81 alone gives transitive and
// intransitive, while 82 with 6 gives linking verb and transitive. With 36 and 7, the verb code 7
// decides alone and 36 adds nothing.
TEST(EnglishWord, ConjugationFeaturesFromVerbCodes) {
    const struct {
        QStringList codes;
        std::vector<TFeature> features;
    } cases[] = {
        {{u"6"_s}, {FeatTransitive}},
        {{u"7"_s}, {FeatIntransitive}},
        {{u"81"_s}, {FeatTransitive, FeatIntransitive}},
        {{u"82"_s, u"6"_s}, {FeatTransitive, FeatLinkingVerb}},
        // Participle codes only count when no verb code gave a feature.
        {{u"37"_s}, {FeatIntransitive}},
        {{u"36"_s, u"7"_s}, {FeatIntransitive}},
        {{u"1"_s}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.codes.join(u',').toStdString());
        Built b;
        b.word.Text = u"x"_s;
        b.word.AddFeature(FeatLinkingVerb); // stale: removed first
        b.reading(ClassEnVerbBase, c.codes);
        b.word.ComputeConjugationForm();
        // Looks at all three features in both directions, so a feature that is set without being
        // listed fails as well. For code 1 the list is empty, which also proves that the stale
        // linking verb feature was taken away.
        for (TFeature f : {FeatTransitive, FeatIntransitive, FeatLinkingVerb})
            EXPECT_EQ(b.word.HasFeature(f),
                      std::find(c.features.begin(), c.features.end(), f) != c.features.end())
                << FeatureCode(f);
    }
}

// Word b has a user reading in front of the main one. This shows that the promotion passes over
// reading 0 and works on the main reading at index 1.
TEST(EnglishWord, ValencyPreferenceAndSubentryPromotion) {
    Built b;
    b.word.Text = u"run"_s;
    b.reading(ClassEnNounSingular, {u"6"_s}, DictKindUser);
    b.reading(ClassEnVerbBase, {u"1"_s, u"7"_s, u"6"_s});
    // The main reading does hold a 6, but behind the 7, and the other 6 belongs to the user
    // reading; neither is enough for a preference.
    EXPECT_FALSE(b.word.PrefersValency6());
    Built t;
    t.word.Text = u"hit"_s;
    // Code 67 counts as a transitive entry, even with an intransitive 7 beside it.
    t.reading(ClassEnVerbBase, {u"67"_s, u"7"_s});
    EXPECT_TRUE(t.word.HasTransitiveEntry());

    // The first verb subentry goes to the front of the main reading.
    EXPECT_TRUE(b.word.PromoteSubentryOfCategory(CatVerb));
    // The codes were 1, 7, 6. The 7 is the first verb code, so it moves to index 0 and pushes the
    // 1 to index 1.
    EXPECT_EQ(b.word.Meanings.GetItem(1).Entry.Subentries.Items(0)->Code, u"7"_s);
    EXPECT_EQ(b.word.Meanings.GetItem(1).Entry.Subentries.Items(1)->Code, u"1"_s);
    EXPECT_EQ(b.word.Meanings.GetItem(0).Entry.Subentries.Items(0)->Code, u"6"_s); // the user reading stays
    // No subentry here has a preposition code, so there is nothing to move and the result is
    // false.
    EXPECT_FALSE(b.word.PromoteSubentryOfCategory(CatPreposition));
}

TEST(EnglishWord, ReadingGrammarFromTheFirstReading) {
    Built b;
    b.word.Text = u"he"_s;
    b.word.WordClass = ClassEnNounPlural;
    TMeaning& first = b.reading(ClassEnNounPlural, {u"1"_s});
    // The two sets of a reading get one feature each, and both features must reach the word.
    first.Features = FeatureSetOf({FeatPerson});
    first.Features2 = FeatureSetOf({FeatThing});
    TMeaning& second = b.reading(ClassEnNounPlural, {u"1"_s});
    // Only the second reading is given a person number and a form code. The word still ends with 3
    // and 7, so these two values are not limited to the first reading.
    second.PersonNumber = 3;
    second.FormCode = 7;
    b.word.ApplyReadingGrammar();
    // No number is set by hand; the 2 goes with the plural noun class.
    EXPECT_EQ(b.word.Number, 2);
    EXPECT_EQ(b.word.PersonValue, 0);
    EXPECT_TRUE(b.word.HasFeature(FeatPerson));
    EXPECT_TRUE(b.word.HasFeature(FeatThing));
    EXPECT_EQ(b.word.PersonNumber, 3);
    EXPECT_EQ(b.word.FormCode, 7);
}

TEST(EnglishMeaningFilter, OwnTextMovesBeforePlainReadings) {
    Built b;
    b.word.Text = u"lives"_s;
    // Overwrites the base form that reading() copied from the text, so that only the second
    // reading has the word's own form as its headword.
    b.reading(ClassEnNounSingular, {u"1"_s}).BaseForm = u"life"_s;
    b.reading(ClassEnNounSingular, {u"1"_s}).BaseForm = u"lives"_s;
    b.word.FilterMeanings();
    EXPECT_EQ(b.word.Meanings.GetItem(0).BaseForm, u"lives"_s);
    // Not when a noun stands beside a past form.
    Built v;
    v.word.Text = u"saw"_s;
    v.reading(ClassEnNounSingular, {u"1"_s}).BaseForm = u"see"_s;
    v.reading(ClassEnPastForm, {u"1"_s}).BaseForm = u"saw"_s;
    v.word.FilterMeanings();
    EXPECT_EQ(v.word.Meanings.GetItem(0).BaseForm, u"see"_s);
}

// The entry changes in two ways: its category turns from noun to locution, and the code Z is
// erased from the subentry. The category is set by hand first because reading() leaves it alone.
TEST(EnglishMeaningFilter, MultiWordZEntryBecomesAPhrase) {
    Built b;
    b.word.Text = u"in short"_s;
    TMeaning& m = b.reading(ClassEnNounSingular, {u"Z"_s});
    m.BaseForm = u"in short"_s;
    m.Category = CatNoun;
    b.word.FilterMeanings();
    EXPECT_EQ(b.word.Meanings.GetItem(0).Category, CatLocution);
    EXPECT_TRUE(b.word.Meanings.GetItem(0).Entry.Subentries.Items(0)->Code.isEmpty());
}

// The candidate texts of every word of the text, "|" between candidates, " / " between words.
QString candidates(const QString& text, const QStringList& lexicon, TWorkMode mode,
                   const std::function<void(TExprWordEn&)>& prepare = {}) {
    // The work mode is part of the settings snapshot, so it has to be known before the pair splits
    // the text.
    testing::EnglishPair en(LanguageGerman, [mode](TSettingsSnapshot& s) { s.WorkMode = quint8(WorkModeCode(mode)); });
    en.pair.main(lexicon);
    TBaseExprWords* words = en.split(text);
    QStringList out;
    for (int i = 0; words && i < words->GetCount(); ++i) {
        TExprWordEn* w = testing::englishWord(words, i);
        // Runs between the split and the building, so that features and fields set by the caller
        // take part in the candidates.
        if (prepare) prepare(*w);
        w->BuildTranslations();
        QStringList texts;
        for (int n = 0; n < w->Translations.GetCount(); ++n) {
            const TTranslation& t = w->Translations.GetItem(n);
            // A fixed text wins over the text made from the rendering.
            texts << (t.FixedText.isEmpty() ? t.GetText() : t.FixedText);
        }
        out << texts.join(u'|');
    }
    return out.join(u" / "_s);
}

TEST(EnglishTranslationList, Candidates) {
    const QStringList lexicon = {u"walk_31 gehen *40;laufen *40"_s};
    // One candidate per meaning where every reading is kept; the first alone in mode 0.
    EXPECT_EQ(candidates(u"walk"_s, lexicon, WorkModeAllSemantic), u"gehen|laufen"_s);
    // The same line with its two meanings, cut down to the first one by the mode.
    EXPECT_EQ(candidates(u"walk"_s, lexicon, WorkModeContextAutomatic), u"gehen"_s);
    // Variant mode: the plain one and four variants with feature 43, the duplicates of the plain one
    // kept apart by their variant bytes.
    const QString five = candidates(u"walk"_s, {u"walk_31 gehen *40"_s}, WorkModeAllGrammarSemantic,
                                    [](TExprWordEn& w) { w.AddFeature(FeatProgressive); });
    // Counts the verb instead of comparing whole strings, so the wording of the variants stays
    // open: one plain candidate plus four variants make five.
    EXPECT_EQ(five.count(u"gehen"_s), 5) << five.toStdString();
    // A name without rendering is written in its base form.
    const QString name = candidates(u"Zorbo"_s, {}, WorkModeContextAutomatic, [](TExprWordEn& w) {
        // The lexicon is empty, so what marks the word as a first name to be translated is set
        // here by hand.
        w.Translate = 1;
        w.AddFeature(FeatFirstName);
        w.TargetGender = 3;
        w.BaseForm = u"Zorbo"_s;
    });
    EXPECT_EQ(name, u"Zorbo"_s);
}

TEST(EnglishTranslationList, FinalPrepositionOfTheTarget) {
    // The rendering's last word is asked, before its code or without one.
    for (const auto& [line, marked] :
         {std::pair{u"about_51 \u00FCber *61"_s, true}, std::pair{u"about_51 etwa *69"_s, false},
          std::pair{u"about_51 \u00FCber"_s, true}, std::pair{u"about_51 etwa \u00FCber *61"_s, true},
          std::pair{u"about_51 \u00FCber etwa *69"_s, false}}) {
        testing::EnglishPair en(LanguageGerman);
        en.pair.main({line});
        TExprWordEn* w = testing::englishWord(en.split(u"about"_s), 0);
        ASSERT_NE(w, nullptr);
        w->BuildTranslations();
        ASSERT_GT(w->Translations.GetCount(), 0);
        // The lowest bit of byte 0 is the mark. Only the last word of the rendering sets it, so a
        // preposition followed by "etwa" leaves it at 0.
        EXPECT_EQ(w->Translations.GetItem(0).Info.Bytes[0] & 1, marked ? 1 : 0) << line.toStdString();
        // The word itself carries the same mark as its first candidate.
        EXPECT_EQ(w->TranslationInfo.Bytes[0] & 1, marked ? 1 : 0);
    }
}

// Code 81 covers both uses of the verb, so the word's features decide: marked intransitive only,
// the rendering ends in the reflexive "się"; marked transitive as well, it does not.
TEST(EnglishTranslationList, PolishReflexiveOfCode81) {
    for (const bool intransitiveOnly : {true, false}) {
        testing::EnglishPair en(LanguagePolish);
        en.pair.main({u"open_81 otworzyć *40"_s});
        TBaseExprWords* words = en.split(u"open"_s);
        TExprWordEn* w = testing::englishWord(words, 0);
        ASSERT_NE(w, nullptr);
        // Fixes the choice on the only subentry, so that the result depends on the features alone.
        w->Meanings.GetItem(0).SubentryIndex = 0;
        w->AddFeature(FeatIntransitive);
        if (!intransitiveOnly) w->AddFeature(FeatTransitive);
        w->BuildTranslations();
        ASSERT_GT(w->Translations.GetCount(), 0);
        EXPECT_EQ(w->Translations.GetItem(0).Words.endsWith(u"się"_s), intransitiveOnly);
    }
}

TEST(EnglishSubentryChoice, VerbFeaturesWithAndWithoutFallback) {
    const struct {
        TFeature feature;
        int fallback;
        QString expected;
    } cases[] = {
        {FeatTransitive, 0, u"6"_s},  {FeatIntransitive, 0, u"7"_s}, {FeatTransitive, 1, u"6"_s},
        {FeatReflexiveVerb, 0, u"-"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(FeatureCode(c.feature));
        testing::EnglishPair en;
        // One headword with two subentries, the intransitive 7 first and the transitive 6 behind
        // the "#". A transitive word therefore has to skip index 0 to reach its 6.
        en.pair.main({u"run_7 laufen *40#6 leiten *40t"_s});
        TBaseExprWords* words = en.split(u"run"_s);
        TBaseExprWord* w = words->WordAt(0);
        w->AddFeature(c.feature);
        ASSERT_TRUE(InSet(w->GetAllowedCategories(), CatVerb));
        const int s = w->FindSubentry(0, false, 0, c.fallback);
        // A negative index means that no subentry fits, as for the reflexive feature here. It is
        // written as "-" and not used as an index.
        EXPECT_EQ(s < 0 ? u"-"_s : w->Meanings.GetItem(0).Entry.Subentries.Items(s)->Code, c.expected);
    }
}

} // namespace
} // namespace wf::word_queries_test
