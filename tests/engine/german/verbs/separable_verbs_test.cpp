#include "engine/german/expression.h"

#include "dictionary/lookup/reference_dictionary.h"
#include "dictionary/lookup/reference_line.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "dictionary/stores/dictionary_entries_local_file.h"
#include "engine/sentences/expressions.h"
#include "foundation/language/language_table.h"
#include "foundation/text/text_primitives.h"
#include "tests/dictionary/store_fixtures.h"
#include "tests/engine/support/german_sentence.h"
#include "tests/engine/support/in_memory_pair.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace wf::separable_verbs_test {
namespace {

using namespace Qt::StringLiterals;
using testing::GermanSentences;
using testing::InMemoryPair;

const int StepJoinSeparableVerbs = testing::germanStep(u"JoinSeparableVerbs");

QString ref(const QString& form, TWordClass wordClass, const QString& base) {
    return form + u'\\' + ClassToChar(wordClass) + base;
}

class GermanSeparableVerbs : public ::testing::Test {
protected:
    GermanSeparableVerbs() : pair(LanguageGerman, LanguageEnglish) {
        pair.main({u"er_60 he *50"_s,          u"ihn_60 him *50"_s,
                   u"morgen_69 tomorrow *5"_s, u"gern_69 gladly *5"_s,
                   u"an_61 at *51"_s,          u"um_61 around *51"_s,
                   u"zu_61 to *51"_s,          u"dem_60 the *56"_s,
                   u"ein_60 a *56"_s,          u"Tag_11 day *1"_s,
                   u"Kind_13 child *1"_s,      u"Rad_13 wheel *1"_s,
                   u"fangen_52t catch *6"_s,   u"anfangen_92 begin *7;start *7"_s,
                   u"laden_52t load *6"_s,     u"einladen_92t invite *6"_s,
                   u"ziehen_52 pull *6"_s,     u"umziehen_92s move *7"_s,
                   u"fahren_52s drive *7"_s,   u"Rad fahren_52s cycle *7"_s,
                   u"arbeiten_40 work *7"_s,   u"sein_50s be *8"_s})
            .reference({ref(u"fängt"_s, ClassDeThirdSingularOnly, u"fangen"_s),
                        ref(u"fangen"_s, ClassDeInfinitive, u"fangen"_s),
                        ref(u"fangen an"_s, ClassDeZuParticipleEmOrPrefixKey, u"anfangen"_s),
                        ref(u"fangend"_s, ClassDePresentParticiple, u"fangen"_s),
                        ref(u"lädt"_s, ClassDeThirdSingularOnly, u"laden"_s),
                        ref(u"laden ein"_s, ClassDeZuParticipleEmOrPrefixKey, u"einladen"_s),
                        ref(u"zieht"_s, ClassDeThirdSingularOnly, u"ziehen"_s),
                        ref(u"ziehen um"_s, ClassDeZuParticipleEmOrPrefixKey, u"umziehen"_s),
                        ref(u"fährt"_s, ClassDeThirdSingularOnly, u"fahren"_s),
                        ref(u"fahren Rad"_s, ClassDeVerbPhraseKey, u"Rad fahren"_s),
                        ref(u"arbeiten"_s, ClassDeInfinitive, u"arbeiten"_s),
                        ref(u"gefahren"_s, ClassDePastParticiple, u"fahren"_s),
                        ref(u"ist"_s, ClassDeThirdSingularOnly, u"sein"_s)});
    }

    TExpressionDe& analyse(const QString& text, int lastStep = StepJoinSeparableVerbs) {
        lists.push_back(std::make_unique<GermanSentences>(pair.subset()));
        GermanSentences& g = *lists.back();
        TExpressionDe& s = g.split(text);
        g.runSteps(s, 1, lastStep);
        return s;
    }

    // The index of the first word with the text; -1 when none.
    static int find(TExpressionDe& s, const QString& text, int from = 0) {
        for (int i = from; i < s.GetWords()->GetCount(); ++i)
            if (StripTrailingDigits(s.GetWords()->GetWord(i)->Text) == text) return i;
        return -1;
    }

    testing::InMemoryPair pair;
    std::vector<std::unique_ptr<GermanSentences>> lists;
};

TEST_F(GermanSeparableVerbs, ParticleAtTheClauseEndJoinsTheVerb) {
    TExpressionDe& s = analyse(u"Er fängt morgen an."_s);
    const int verb = find(s, u"fängt"_s), an = find(s, u"an"_s);
    ASSERT_GE(verb, 0);
    ASSERT_GE(an, 0);
    TExprWordDe* w = s.GetWords()->GetWord(verb);
    EXPECT_EQ(s.GetWords()->GetWord(an)->WordClass, ClassNoOutput);
    EXPECT_EQ(w->Text, u"fängt"_s);
    EXPECT_EQ(w->BaseForm, u"anfangen"_s);
    EXPECT_EQ(w->SourceToken, u"fängt an"_s);
    ASSERT_GT(w->Meanings.GetCount(), 0);
    EXPECT_EQ(w->Meanings.GetItem(0).BaseForm, u"anfangen"_s);
    EXPECT_EQ(w->Meanings.GetItem(0).Entry.Headword, u"anfangen"_s);
}

TEST_F(GermanSeparableVerbs, WordsThatAreNoParticle) {
    struct Row {
        const char* name;
        QString text;
        QString verb;
        QString word;   // the word that must keep its class
        int occurrence; // which occurrence of the word
        QString base;   // the verb's base form after the pass
    } rows[] = {
        {"a preposition before a noun group", u"Er fängt ihn, an dem Tag."_s, u"fängt"_s, u"an"_s, 0,
         u"fangen"_s},
        {"um opening an infinitive clause", u"Er zieht, um zu arbeiten."_s, u"zieht"_s, u"um"_s, 0,
         u"ziehen"_s},
        {"ein as the article of a noun group", u"Er lädt ein Kind ein."_s, u"lädt"_s, u"ein"_s, 0,
         u"einladen"_s},
    };
    for (const Row& row : rows) {
        TExpressionDe& s = analyse(row.text);
        const int verb = find(s, row.verb);
        int word = find(s, row.word);
        for (int k = 0; k < row.occurrence && word >= 0; ++k)
            word = find(s, row.word, word + 1);
        ASSERT_GE(verb, 0) << row.name;
        ASSERT_GE(word, 0) << row.name;
        EXPECT_NE(s.GetWords()->GetWord(word)->WordClass, ClassNoOutput) << row.name;
        EXPECT_EQ(s.GetWords()->GetWord(verb)->BaseForm, row.base) << row.name;
    }
    // The particle "ein" after the noun group is the one joined.
    TExpressionDe& s = analyse(u"Er lädt ein Kind ein."_s);
    const int second = find(s, u"ein"_s, find(s, u"ein"_s) + 1);
    ASSERT_GE(second, 0);
    EXPECT_EQ(s.GetWords()->GetWord(second)->WordClass, ClassNoOutput);
}

TEST_F(GermanSeparableVerbs, PhraseAfterAndBeforeTheVerb) {
    TExpressionDe& after = analyse(u"Er fährt gern Rad."_s);
    const int verb = find(after, u"fährt"_s), rad = find(after, u"Rad"_s);
    ASSERT_GE(verb, 0);
    ASSERT_GE(rad, 0);
    EXPECT_EQ(after.GetWords()->GetWord(rad)->WordClass, ClassNoOutput);
    EXPECT_EQ(after.GetWords()->GetWord(verb)->BaseForm, u"Rad fahren"_s);
    EXPECT_EQ(after.GetWords()->GetWord(verb)->SourceToken, u"fährt Rad"_s);
    // Before a participle: the words back to the auxiliary.
    TExpressionDe& before = analyse(u"Er ist gern Rad gefahren."_s);
    const int participle = find(before, u"gefahren"_s), wheel = find(before, u"Rad"_s);
    ASSERT_GE(participle, 0);
    ASSERT_GE(wheel, 0);
    EXPECT_EQ(before.GetWords()->GetWord(wheel)->WordClass, ClassNoOutput);
    EXPECT_EQ(before.GetWords()->GetWord(participle)->BaseForm, u"Rad fahren"_s);
    // Without the phrase's words the verb stays.
    TExpressionDe& plain = analyse(u"Er fährt gern."_s);
    EXPECT_EQ(plain.GetWords()->GetWord(find(plain, u"fährt"_s))->BaseForm, u"fahren"_s);
}

TEST_F(GermanSeparableVerbs, MarkedVerbOnlyGetsTheDebugMarker) {
    lists.push_back(std::make_unique<GermanSentences>(pair.subset()));
    GermanSentences& g = *lists.back();
    TExpressionDe& s = g.split(u"Er fängt morgen an."_s);
    g.runSteps(s, 1, StepJoinSeparableVerbs - 1);
    const int verb = find(s, u"fängt"_s), an = find(s, u"an"_s);
    ASSERT_GE(verb, 0);
    s.GetWords()->GetWord(verb)->AddFeature(FeatPerfModal);
    g.runStep(s, StepJoinSeparableVerbs);
    EXPECT_EQ(s.GetWords()->GetWord(verb)->BaseForm, u"fangen"_s);
    EXPECT_NE(s.GetWords()->GetWord(an)->WordClass, ClassNoOutput);
    EXPECT_TRUE(s.GetWords()->GetWord(verb)->DebugMarkers.contains(u"[OPER+ZWROT=fangen an]"_s));
}

TEST_F(GermanSeparableVerbs, SecondSentenceOfARunReadsTheCachedKeys) {
    lists.push_back(std::make_unique<GermanSentences>(pair.subset()));
    GermanSentences& g = *lists.back();
    TExpressionDe& first = g.split(u"Er fängt morgen an. Er fängt morgen an."_s);
    g.runSteps(first, 1, StepJoinSeparableVerbs);
    TExpressionDe& second = g.sentence(1);
    g.runSteps(second, 1, StepJoinSeparableVerbs);
    EXPECT_EQ(first.GetWords()->GetWord(find(first, u"fängt"_s))->BaseForm, u"anfangen"_s);
    EXPECT_EQ(second.GetWords()->GetWord(find(second, u"fängt"_s))->BaseForm, u"anfangen"_s);
}

// The entries of a base form's split keys are read as the sentences of a run ask about them: a later
// sentence finds the phrase an earlier one of the same verb did not ask about.
TEST_F(GermanSeparableVerbs, LaterSentenceFindsAKeyAnEarlierOneDidNotAskAbout) {
    lists.push_back(std::make_unique<GermanSentences>(pair.subset()));
    GermanSentences& g = *lists.back();
    TExpressionDe& first = g.split(u"Er fährt gern. Er fährt gern Rad. Er fängt morgen an."_s);
    g.runSteps(first, 1, StepJoinSeparableVerbs);
    TExpressionDe& second = g.sentence(1);
    g.runSteps(second, 1, StepJoinSeparableVerbs);
    TExpressionDe& third = g.sentence(2);
    g.runSteps(third, 1, StepJoinSeparableVerbs);
    EXPECT_EQ(first.GetWords()->GetWord(find(first, u"fährt"_s))->BaseForm, u"fahren"_s);
    EXPECT_EQ(second.GetWords()->GetWord(find(second, u"fährt"_s))->BaseForm, u"Rad fahren"_s);
    EXPECT_EQ(second.GetWords()->GetWord(find(second, u"Rad"_s))->WordClass, ClassNoOutput);
    EXPECT_EQ(third.GetWords()->GetWord(find(third, u"fängt"_s))->BaseForm, u"anfangen"_s);
}

// A list nested under a word of the run (a bracketed passage) holds the run's split-verb keys: its verbs
// join their particles whether the run or the passage asks about the base form first.
TEST_F(GermanSeparableVerbs, NestedListSharesTheKeysOfTheRun) {
    for (const bool nestedFirst : {false, true}) {
        SCOPED_TRACE(nestedFirst ? "nested list first" : "run first");
        lists.push_back(std::make_unique<GermanSentences>(pair.subset()));
        GermanSentences& g = *lists.back();
        TExpressionDe& outer = g.split(u"Er fängt morgen an."_s);
        TExpressions nested(g.list());
        ASSERT_EQ(nested.SeparableVerbs, g.list().SeparableVerbs);
        nested.SplitText(u"Er fängt morgen an."_s, true, 0, QString(), QString(), false, -1);
        auto* inner = dynamic_cast<TExpressionDe*>(nested.GetItem(0));
        ASSERT_NE(inner, nullptr);
        if (nestedFirst) g.runSteps(*inner, 1, StepJoinSeparableVerbs);
        g.runSteps(outer, 1, StepJoinSeparableVerbs);
        if (!nestedFirst) g.runSteps(*inner, 1, StepJoinSeparableVerbs);
        EXPECT_EQ(outer.GetWords()->GetWord(find(outer, u"fängt"_s))->BaseForm, u"anfangen"_s);
        EXPECT_EQ(inner->GetWords()->GetWord(find(*inner, u"fängt"_s))->BaseForm, u"anfangen"_s);
    }
}

// A verb phrase whose other words are only "nicht" is not joined: the negation stays a word of its own.
TEST(GermanVerbPhrases, NegationIsNoVerbPhrase) {
    const auto ref = [](const QString& form, TWordClass wordClass, const QString& base) {
        return form + u'\\' + ClassToChar(wordClass) + base;
    };
    InMemoryPair pair(LanguageGerman, LanguageEnglish);
    pair.main({u"ich_60 I *50"_s, u"er_60 he *50"_s, u"es_60 it *50"_s, u"nicht_69 not *5"_s,
               u"gern_69 gladly *5"_s, u"Rad_13 wheel *1"_s, u"wissen_50t know *6"_s,
               u"nicht wissen_50 hesitate *8"_s, u"fahren_52s drive *7"_s, u"Rad fahren_52s cycle *7"_s})
        .reference({ref(u"weiß"_s, ClassDeFirstOrThirdSingular, u"wissen"_s),
                    ref(u"wissen nicht"_s, ClassDeVerbPhraseKey, u"nicht wissen"_s),
                    ref(u"fährt"_s, ClassDeThirdSingularOnly, u"fahren"_s),
                    ref(u"fahren Rad"_s, ClassDeVerbPhraseKey, u"Rad fahren"_s)});
    struct Row {
        const char16_t* text;
        const char16_t* base;
        const char16_t* silenced; // the word the join silences, empty for none
    } rows[] = {
        {u"Ich weiß es nicht.", u"wissen", u""},
        {u"Ich weiß nicht.", u"wissen", u""},
        {u"Er fährt gern Rad.", u"Rad fahren", u"Rad"},
    };
    for (const Row& r : rows) {
        const QString text = QString::fromUtf16(r.text);
        GermanSentences g(pair.subset());
        TExpressionDe& s = g.split(text);
        g.runSteps(s, 1, StepJoinSeparableVerbs);
        EXPECT_EQ(s.GetWords()->GetWord(1)->BaseForm, QString::fromUtf16(r.base)) << text.toStdString();
        for (int i = 0; i < s.GetWords()->GetCount(); ++i) {
            TExprWordDe* w = s.GetWords()->GetWord(i);
            const bool silenced = w->Text == QString::fromUtf16(r.silenced);
            if (w->Text == u"nicht"_s || silenced) {
                EXPECT_EQ(w->WordClass == ClassNoOutput, silenced) << text.toStdString();
            }
        }
    }
}

// A phrase joins only where the words after the verb are the first words of one of its base form's keys:
// a word of the same size and beginning as a key's word ("Rado", "Radl") or only the start of a longer
// key ("Bus" of "fahren Bus allein") joins nothing.
TEST(GermanVerbPhrases, OnlyTheFirstWordsOfAKeyBeginAPhrase) {
    const auto ref = [](const QString& form, TWordClass wordClass, const QString& base) {
        return form + u'\\' + ClassToChar(wordClass) + base;
    };
    InMemoryPair pair(LanguageGerman, LanguageEnglish);
    pair.main({u"er_60 he *50"_s, u"gern_69 gladly *5"_s, u"allein_69 alone *5"_s, u"Rad_13 wheel *1"_s,
               u"Radl_13 bike *1"_s, u"Rado_13 rado *1"_s, u"Bus_11 bus *1"_s, u"fahren_52s drive *7"_s,
               u"Rad fahren_52s cycle *7"_s, u"Radl fahren_52s bike *7"_s,
               u"Bus allein fahren_52s ride alone *7"_s})
        .reference({ref(u"fährt"_s, ClassDeThirdSingularOnly, u"fahren"_s),
                    ref(u"fahren Rad"_s, ClassDeVerbPhraseKey, u"Rad fahren"_s),
                    ref(u"fahren Radl"_s, ClassDeVerbPhraseKey, u"Radl fahren"_s),
                    ref(u"fahren Bus allein"_s, ClassDeVerbPhraseKey, u"Bus allein fahren"_s)});
    const struct {
        const char16_t* text;
        const char16_t* base;     // the verb's base form after the pass
        const char16_t* silenced; // the first word the join silences, empty for none
    } rows[] = {
        {u"Er fährt gern Rad.", u"Rad fahren", u"Rad"},
        {u"Er fährt gern Radl.", u"Radl fahren", u"Radl"},
        {u"Er fährt gern Rado.", u"fahren", u""},
        {u"Er fährt Bus allein.", u"Bus allein fahren", u"Bus"},
        {u"Er fährt Bus.", u"fahren", u""},
    };
    for (const auto& row : rows) {
        const QString text = QString::fromUtf16(row.text);
        SCOPED_TRACE(text.toStdString());
        GermanSentences g(pair.subset());
        TExpressionDe& s = g.split(text);
        g.runSteps(s, 1, StepJoinSeparableVerbs);
        EXPECT_EQ(s.GetWords()->GetWord(1)->BaseForm, QString::fromUtf16(row.base));
        for (int i = 2; i < s.GetWords()->GetCount(); ++i) {
            TExprWordDe* w = s.GetWords()->GetWord(i);
            if (w->Text == QString::fromUtf16(row.silenced)) {
                EXPECT_EQ(w->WordClass, ClassNoOutput);
            }
            if (QStringView(row.silenced).isEmpty() && w->Text != u"gern"_s && w->Text != u"."_s) {
                EXPECT_NE(w->WordClass, ClassNoOutput);
            }
        }
    }
}

// A verb phrase of the reference dictionary joins its words only where they match it with their umlauts:
// "macht es schon" keeps "schon" (already), "macht es schön" is the phrase "schön machen".
TEST(GermanVerbPhrases, VerbPhraseKeepsItsUmlauts) {
    const auto referenceLine = [](const QString& form, TWordClass wordClass, const QString& base) {
        return form + u'\\' + ClassToChar(wordClass) + base;
    };
    InMemoryPair pair(LanguageGerman, LanguageEnglish);
    pair.main({u"er_60 he *50"_s, u"es_60 it *50"_s, u"schon_69 already *5"_s, u"schön_70 nice *4"_s,
               u"machen_40t do *6"_s, u"schön machen_40r dress up *7"_s})
        .reference({referenceLine(u"macht"_s, ClassDeThirdSingularOnly, u"machen"_s),
                    referenceLine(u"machen"_s, ClassDeInfinitive, u"machen"_s),
                    referenceLine(u"machen schön"_s, ClassDeVerbPhraseKey, u"schön machen"_s)});
    const struct {
        const char16_t* text;
        const char16_t* base; // the verb's base form after the joining
        const char16_t* adverb;
        bool silent; // the adverb is part of the verb
    } rows[] = {
        {u"Er macht es schon.", u"machen", u"schon", false},
        {u"Er macht es schön.", u"schön machen", u"schön", true},
    };
    for (const auto& row : rows) {
        GermanSentences g(pair.subset());
        TExpressionDe& s = g.split(QString::fromUtf16(row.text));
        g.runSteps(s, 1, StepJoinSeparableVerbs);
        int verb = -1, adverb = -1;
        for (int i = 0; i < s.GetWords()->GetCount(); ++i) {
            const QString text = StripTrailingDigits(s.GetWords()->GetWord(i)->Text);
            if (text == u"macht"_s) verb = i;
            if (text == QString::fromUtf16(row.adverb)) adverb = i;
        }
        ASSERT_GE(verb, 0);
        ASSERT_GE(adverb, 0);
        EXPECT_EQ(s.GetWords()->GetWord(verb)->BaseForm, QString::fromUtf16(row.base))
            << QString::fromUtf16(row.text).toStdString();
        EXPECT_EQ(s.GetWords()->GetWord(adverb)->WordClass == ClassNoOutput, row.silent)
            << QString::fromUtf16(row.text).toStdString();
    }
}

// The split keys of a base form are found whatever its letters: umlauts ("ölen ein"), "ß" and letters
// beyond German ones ("fräsen" beside "Fräsenkopf", "ölendé"), with other keys of the base in their run.
TEST(GermanVerbPhrases, SplitKeysOfBaseFormsWithUmlautsAndOtherLetters) {
    const auto referenceLine = [](const QString& form, TWordClass wordClass, const QString& base) {
        return form + u'\\' + ClassToChar(wordClass) + base;
    };
    InMemoryPair pair(LanguageGerman, LanguageEnglish);
    pair.main({u"er_60 he *50"_s, u"das_60 the *56"_s, u"Rad_13 wheel *1"_s, u"ein_60 a *56"_s,
               u"aus_61 out of *51"_s, u"herum_69 around *5"_s, u"ölen_52t oil *6"_s, u"einölen_92t oil *6"_s,
               u"fräsen_52t mill *6"_s, u"ausfräsen_92t mill out *6"_s, u"spaßen_52 joke *7"_s,
               u"herumspaßen_92 fool around *7"_s})
        .reference({referenceLine(u"ölt"_s, ClassDeThirdSingularOnly, u"ölen"_s),
                    referenceLine(u"ölen"_s, ClassDeInfinitive, u"ölen"_s),
                    referenceLine(u"ölendé"_s, ClassDeNounLikeMann, u"ölendé"_s),
                    referenceLine(u"ölen ein"_s, ClassDeZuParticipleEmOrPrefixKey, u"einölen"_s),
                    referenceLine(u"fräst"_s, ClassDeThirdSingularOnly, u"fräsen"_s),
                    referenceLine(u"fräsen"_s, ClassDeInfinitive, u"fräsen"_s),
                    referenceLine(u"Fräsenkopf"_s, ClassDeNounLikeMann, u"Fräsenkopf"_s),
                    referenceLine(u"fräsen aus"_s, ClassDeZuParticipleEmOrPrefixKey, u"ausfräsen"_s),
                    referenceLine(u"spaßt"_s, ClassDeThirdSingularOnly, u"spaßen"_s),
                    referenceLine(u"spaßen"_s, ClassDeInfinitive, u"spaßen"_s),
                    referenceLine(u"spaßen herum"_s, ClassDeZuParticipleEmOrPrefixKey, u"herumspaßen"_s)});
    const struct {
        const char16_t* text;
        const char16_t* verb;
        const char16_t* base; // the verb's base form after the joining
        const char16_t* particle;
    } rows[] = {
        {u"Er ölt das Rad ein.", u"ölt", u"einölen", u"ein"},
        {u"Er fräst das Rad aus.", u"fräst", u"ausfräsen", u"aus"},
        {u"Er spaßt herum.", u"spaßt", u"herumspaßen", u"herum"},
    };
    for (const auto& row : rows) {
        const QString text = QString::fromUtf16(row.text);
        GermanSentences g(pair.subset());
        TExpressionDe& s = g.split(text);
        g.runSteps(s, 1, StepJoinSeparableVerbs);
        int verb = -1, particle = -1;
        for (int i = 0; i < s.GetWords()->GetCount(); ++i) {
            const QString word = StripTrailingDigits(s.GetWords()->GetWord(i)->Text);
            if (word == QString::fromUtf16(row.verb)) verb = i;
            if (word == QString::fromUtf16(row.particle)) particle = i;
        }
        ASSERT_GE(verb, 0) << text.toStdString();
        ASSERT_GE(particle, 0) << text.toStdString();
        EXPECT_EQ(s.GetWords()->GetWord(verb)->BaseForm, QString::fromUtf16(row.base)) << text.toStdString();
        EXPECT_EQ(s.GetWords()->GetWord(particle)->WordClass, ClassNoOutput) << text.toStdString();
    }
}

// A reference store with a key index has its run of keys of a base form walked in the index, where only
// the entries that may be split keys are read: the same keys are found as in a store without one, beside
// compounds of the base form ("Fangenkopf"), forms of it, keys with letters beyond German ones ("ölendé")
// and the base form itself, before and after the split keys in the dictionary order.
// The pair's reference dictionary over lines ("key|class base"): a text store made of them, and the same
// lines written as a store file with a key index (Indexed, not open yet: a test opens it at Path).
struct ReferenceStores {
    TDictionariesSubset* Subset = nullptr;
    TTransReferenceDictionary* Reference = nullptr;
    QTemporaryDir Dir;
    QString Path;
    TDictionaryEntriesLocalFile Indexed;

    void make(InMemoryPair& pair, const QStringList& lines) {
        QStringList textLines;
        for (const QString& line : lines)
            textLines << QString(line).replace(u'|', u'\\');
        pair.reference(textLines);
        Subset = pair.subset();
        ASSERT_NE(Subset, nullptr);
        Reference = Subset->ReferenceDictionary.get();
        Path = Dir.filePath(u"reference.so"_s);
        ASSERT_TRUE(testing::writeIndexedLines(Path, lines, LanguageIndexToNumber(LanguageGerman)));
        Indexed.SetIdentity(19, 3, LanguageGerman, LanguageEnglish);
    }
};

TEST(GermanVerbPhrases, SplitKeysFromAStoreWithAKeyIndex) {
    const QStringList lines = {
        u"fängt|"_s + ClassToChar(ClassDeThirdSingularOnly) + u"fangen"_s,
        u"fangen|"_s + ClassToChar(ClassDeInfinitive) + u"fangen"_s,
        u"fangen an|"_s + ClassToChar(ClassDeZuParticipleEmOrPrefixKey) + u"anfangen"_s,
        u"fangend|"_s + ClassToChar(ClassDePresentParticiple) + u"fangen"_s,
        u"Fangenkopf|"_s + ClassToChar(ClassDeNounLikeMann) + u"Fangenkopf"_s,
        u"Fangarm|"_s + ClassToChar(ClassDeNounLikeMann) + u"Fangarm"_s,
        u"ölt|"_s + ClassToChar(ClassDeThirdSingularOnly) + u"ölen"_s,
        u"ölen|"_s + ClassToChar(ClassDeInfinitive) + u"ölen"_s,
        u"ölendé|"_s + ClassToChar(ClassDeNounLikeMann) + u"ölendé"_s,
        u"ölen ein|"_s + ClassToChar(ClassDeZuParticipleEmOrPrefixKey) + u"einölen"_s,
        u"fährt|"_s + ClassToChar(ClassDeThirdSingularOnly) + u"fahren"_s,
        u"fahren Rad|"_s + ClassToChar(ClassDeVerbPhraseKey) + u"Rad fahren"_s,
        u"Fahrenheit|"_s + ClassToChar(ClassDeNounLikeMann) + u"Fahrenheit"_s,
    };
    InMemoryPair pair(LanguageGerman, LanguageEnglish);
    pair.main({u"er_60 he *50"_s, u"das_60 the *56"_s, u"Rad_13 wheel *1"_s, u"ein_60 a *56"_s,
               u"an_61 at *51"_s, u"morgen_69 tomorrow *5"_s, u"gern_69 gladly *5"_s,
               u"fangen_52t catch *6"_s, u"anfangen_92 begin *7"_s, u"ölen_52t oil *6"_s,
               u"einölen_92t oil *6"_s, u"fahren_52s drive *7"_s, u"Rad fahren_52s cycle *7"_s});
    ReferenceStores stores;
    stores.make(pair, lines);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    TDictionariesSubset* subset = stores.Subset;
    TTransReferenceDictionary& reference = *stores.Reference;
    TDictionaryEntriesLocalFile& indexed = stores.Indexed;
    const QString& path = stores.Path;
    TBaseDictionaryEntries* const textStore = reference.Store;
    const struct {
        const char16_t* text;
        const char16_t* verb;
        const char16_t* base; // the verb's base form after the joining
        const char16_t* silenced;
    } rows[] = {
        {u"Er fängt morgen an.", u"fängt", u"anfangen", u"an"},
        {u"Er ölt das Rad ein.", u"ölt", u"einölen", u"ein"},
        {u"Er fährt gern Rad.", u"fährt", u"Rad fahren", u"Rad"},
    };
    for (const bool withKeyIndex : {false, true}) {
        if (withKeyIndex) {
            reference.SetStore(&indexed);
            ASSERT_TRUE(indexed.Open(path, false, true));
            ASSERT_NE(indexed.KeyIndex(), nullptr);
        }
        for (const auto& row : rows) {
            const QString text = QString::fromUtf16(row.text);
            SCOPED_TRACE(text.toStdString() + (withKeyIndex ? " (key index)" : " (text store)"));
            GermanSentences g(subset);
            TExpressionDe& s = g.split(text);
            g.runSteps(s, 1, StepJoinSeparableVerbs);
            int verb = -1, silenced = -1;
            for (int i = 0; i < s.GetWords()->GetCount(); ++i) {
                const QString word = StripTrailingDigits(s.GetWords()->GetWord(i)->Text);
                if (word == QString::fromUtf16(row.verb)) verb = i;
                if (word == QString::fromUtf16(row.silenced)) silenced = i;
            }
            ASSERT_GE(verb, 0);
            ASSERT_GE(silenced, 0);
            EXPECT_EQ(s.GetWords()->GetWord(verb)->BaseForm, QString::fromUtf16(row.base));
            EXPECT_EQ(s.GetWords()->GetWord(silenced)->WordClass, ClassNoOutput);
        }
    }
    reference.SetStore(textStore);
}

// A key of the key index is taken as its normalised key until a verb asks about its first word: a stored
// key that normalising cut or trimmed is no split key of the words of its normalised key, in a store with a
// key index as in one without, also where a later sentence of the run asks about another key of the base
// form ("fahren Rad" after "fahren Bus (mit)", whose stored key has the keys of "fahren" read again).
TEST(GermanVerbPhrases, SplitKeysCutOrTrimmedInTheStore) {
    const auto line = [](const QString& key, TWordClass wordClass, const QString& base) {
        return key + u'|' + ClassToChar(wordClass) + base;
    };
    const QStringList lines = {
        line(u"fängt"_s, ClassDeThirdSingularOnly, u"fangen"_s),
        line(u"fangen"_s, ClassDeInfinitive, u"fangen"_s),
        line(u"fangen an "_s, ClassDeZuParticipleEmOrPrefixKey, u"anfangen"_s),
        line(u"lädt"_s, ClassDeThirdSingularOnly, u"laden"_s),
        line(u"laden"_s, ClassDeInfinitive, u"laden"_s),
        line(u" laden ein"_s, ClassDeZuParticipleEmOrPrefixKey, u"einladen"_s),
        line(u"zieht"_s, ClassDeThirdSingularOnly, u"ziehen"_s),
        line(u"ziehen"_s, ClassDeInfinitive, u"ziehen"_s),
        line(u"ziehen um(x)"_s, ClassDeZuParticipleEmOrPrefixKey, u"umziehen"_s),
        line(u"fährt"_s, ClassDeThirdSingularOnly, u"fahren"_s),
        line(u"fahren"_s, ClassDeInfinitive, u"fahren"_s),
        line(u"fahren Bus (mit)"_s, ClassDeVerbPhraseKey, u"Bus fahren"_s),
        line(u"fahren Rad"_s, ClassDeVerbPhraseKey, u"Rad fahren"_s),
    };
    InMemoryPair pair(LanguageGerman, LanguageEnglish);
    pair.main({u"er_60 he *50"_s, u"ihn_60 him *50"_s, u"morgen_69 tomorrow *5"_s, u"gern_69 gladly *5"_s,
               u"an_61 at *51"_s, u"um_61 around *51"_s, u"ein_60 a *56"_s, u"Rad_13 wheel *1"_s,
               u"Bus_11 bus *1"_s, u"fangen_52t catch *6"_s, u"anfangen_92 begin *7"_s,
               u"laden_52t load *6"_s, u"einladen_92t invite *6"_s, u"ziehen_52 pull *6"_s,
               u"umziehen_92s move *7"_s, u"fahren_52s drive *7"_s, u"Rad fahren_52s cycle *7"_s,
               u"Bus fahren_52s ride the bus *7"_s});
    ReferenceStores stores;
    stores.make(pair, lines);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    TDictionariesSubset* subset = stores.Subset;
    TTransReferenceDictionary& reference = *stores.Reference;
    TDictionaryEntriesLocalFile& indexed = stores.Indexed;
    const QString& path = stores.Path;
    TBaseDictionaryEntries* const textStore = reference.Store;
    const struct {
        const char16_t* text; // sentences of one run
        const char16_t* verb;
        const char16_t* base; // the verb's base form after the joining, in each sentence
    } rows[] = {
        {u"Er fängt morgen an.", u"fängt", u"fangen"},
        {u"Er lädt ihn ein.", u"lädt", u"laden"},
        {u"Er zieht morgen um.", u"zieht", u"ziehen"},
        {u"Er fährt gern Bus. Er fährt gern Rad.", u"fährt", u"fahren|Rad fahren"},
    };
    for (const bool withKeyIndex : {false, true}) {
        if (withKeyIndex) {
            reference.SetStore(&indexed);
            ASSERT_TRUE(indexed.Open(path, false, true));
            indexed.SetKeyNormalization(indexed.CompareLanguage, u"("_s, QString(), false);
            ASSERT_NE(indexed.KeyIndex(), nullptr);
        }
        for (const auto& row : rows) {
            const QString text = QString::fromUtf16(row.text);
            SCOPED_TRACE(text.toStdString() + (withKeyIndex ? " (key index)" : " (text store)"));
            GermanSentences g(subset);
            g.split(text);
            const QStringList bases = QString::fromUtf16(row.base).split(u'|');
            for (int n = 0; n < bases.size(); ++n) {
                TExpressionDe& s = g.sentence(n);
                g.runSteps(s, 1, StepJoinSeparableVerbs);
                int verb = -1;
                for (int i = 0; i < s.GetWords()->GetCount(); ++i)
                    if (StripTrailingDigits(s.GetWords()->GetWord(i)->Text) == QString::fromUtf16(row.verb)) verb = i;
                ASSERT_GE(verb, 0);
                EXPECT_EQ(s.GetWords()->GetWord(verb)->BaseForm, bases[n]) << n;
            }
        }
    }
    reference.SetStore(textStore);
}

} // namespace
} // namespace wf::separable_verbs_test
