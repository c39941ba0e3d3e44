#include "engine/german/expression.h"

#include "dictionary/lookup/reference_line.h"
#include "foundation/language/language_table.h"
#include "foundation/text/text_primitives.h"
#include "tests/engine/support/engine_test_support.h"
#include "tests/engine/support/german_clause_sentence.h"
#include "tests/engine/support/german_sentence.h"
#include "tests/engine/support/in_memory_pair.h"
#include "tests/engine/support/sentence_builder.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

using namespace Qt::StringLiterals;
using testing::buildGermanClauseSentence;
using testing::GermanSentences;
using testing::InMemoryPair;
using testing::SentenceBuilder;

constexpr int StepArticlesAndNumerals = 3;
constexpr int StepUnmarkNames = 21;
constexpr int StepPrepositionSenses = 30;
constexpr int StepVerbComplements = 71;

QString order(TExpressionDe& s) {
    return testing::wordTexts(*s.GetWords()).join(u' ');
}

// Declined possessives and demonstratives before their noun take the determiner class of their ending
// and the entry of their base form; object pronouns take the class of their case.
TEST(GermanReaderMends, DeclinedDeterminersAndObjectPronouns) {
    InMemoryPair pair(LanguageGerman, LanguageEnglish);
    pair.main({u"mein_60 my *56"_s, u"dein_60 your *56"_s, u"dieser_60 this *56"_s, u"jeder_60 every *56"_s,
               u"unser_60 our *56"_s, u"meinen_40 mean *6"_s, u"er_60 he *50"_s, u"ich_60 I *50"_s,
               u"sieht_52t see *6"_s, u"Bruder_13 brother *1"_s, u"Haus_13 house *1"_s, u"mir_60 me *50"_s,
               u"sich_60 oneself *50"_s, u"mich_60 me *50"_s, u"ihm_60 him *50"_s});
    struct Row {
        const char16_t* text;
        int word;
        int wordClass;
        const char16_t* base; // empty: the word keeps its base form
    } rows[] = {
        {u"Mein Bruder sieht.", 0, 210, u"mein"},
        {u"Er sieht meinen Bruder.", 2, 218, u"mein"},
        {u"Er sieht meinem Bruder.", 2, 225, u"mein"},
        {u"Er sieht meine Bruder.", 2, 215, u"mein"},
        {u"Er sieht deines Hauses.", 2, 222, u"dein"},
        {u"Er sieht unsere Bruder.", 2, 215, u"unser"},
        {u"Er sieht diesem Bruder.", 2, 225, u"dieser"},
        {u"Er sieht jeden Bruder.", 2, 219, u"jeder"},
        {u"Er sieht jedes Haus.", 2, 223, u"jeder"},
        // Not before a noun: left alone.
        {u"Ich meine, er sieht.", 1, -1, u""},
        // Object pronouns: dative, dative or accusative, accusative.
        {u"Er sieht mir.", 2, 233, u""},
        {u"Er sieht sich.", 2, 234, u""},
        {u"Er sieht mich.", 2, 235, u""},
        {u"Er sieht ihm.", 2, 233, u""},
    };
    for (const Row& r : rows) {
        const QString text = QString::fromUtf16(r.text);
        GermanSentences g(pair.subset());
        TExpressionDe& s = g.split(text);
        const int before = s.GetWords()->GetWord(r.word)->WordClass;
        g.runSteps(s, 1, StepArticlesAndNumerals);
        TExprWordDe* w = s.GetWords()->GetWord(r.word);
        if (r.wordClass < 0) {
            EXPECT_EQ(w->WordClass, before) << text.toStdString();
            continue;
        }
        EXPECT_EQ(w->WordClass, r.wordClass) << text.toStdString();
        if (*r.base) {
            EXPECT_EQ(StripTrailingDigits(w->BaseForm), QString::fromUtf16(r.base)) << text.toStdString();
            ASSERT_GT(w->Meanings.GetCount(), 0) << text.toStdString();
            EXPECT_EQ(w->Meanings.GetItem(0).WordClass, r.wordClass) << text.toStdString();
        }
    }
}

// A noun after an article or determiner keeps only its readings of a word class: a reading coded as a
// bare name (a place of the same spelling) goes, unless it is the only one or no determiner comes first.
TEST(GermanReaderMends, NameReadingDroppedAfterDeterminer) {
    const auto reading = [](TBaseExprWord& w, const QString& code, int category) {
        TMeaning& m = w.Meanings.GetItem(w.Meanings.Add());
        m.BaseForm = w.Text;
        m.WordClass = 13;
        m.Category = quint8(category);
        m.Priority = 100;
        const int k = m.Entry.Subentries.Add();
        m.Entry.Subentries.Items(k)->Code = code;
    };
    struct Row {
        const char16_t* first; // the word before the noun, empty for none
        int firstClass;
        bool common;  // the noun has a common reading besides the name
        int expected; // readings left
    } rows[] = {
        {u"das", 247, true, 1},  {u"ein", 246, true, 1}, {u"unser", 210, true, 1},
        {u"das", 247, false, 1}, {u"", 0, true, 2},
    };
    for (const Row& r : rows) {
        GermanSentences g;
        const bool article = *r.first != 0;
        TExpressionDe& s = g.build([&](SentenceBuilder& b) {
            if (article) b.word(QString::fromUtf16(r.first), r.firstClass, CatDeterminer);
            b.word(u"Essen"_s, 13, CatNoun).features({FeatGroupHead}).set([&](TBaseExprWord& w) {
                if (r.common) reading(w, u"33"_s, CatNoun);
                reading(w, u"99"_s, CatNoun);
            });
            b.group(0, article ? 1 : 0);
            b.word(u"ist"_s, 111, CatVerb).word(u"kalt"_s, 50, CatAdjective);
        });
        g.runStep(s, StepUnmarkNames);
        TExprWordDe* noun = s.GetWords()->GetWord(article ? 1 : 0);
        ASSERT_EQ(noun->Meanings.GetCount(), r.expected) << r.firstClass;
        if (r.expected == 1 && r.common) {
            EXPECT_EQ(noun->Meanings.GetItem(0).Entry.Subentries.Items(0)->Code, u"33"_s);
        }
    }
}

// "in" with the accusative before a place one goes to is "to"; before another place it stays "into", and
// the dative place stays "in".
TEST(GermanReaderMends, InBeforeDestinationIsTo) {
    InMemoryPair pair(LanguageGerman, LanguageEnglish);
    pair.main({u"wir_60 we *50"_s, u"gehen_50s go *7"_s, u"sind_50s be *8"_s,
               u"in_61 in *51 $3;into *51 $4"_s, u"in1_61 in *51 $3"_s, u"in2_61 into *51 $4"_s,
               u"Kino_34 cinema *1"_s, u"Haus_324 house *1"_s})
        .categories({u"Kino=destination$"_s});
    struct Row {
        const char16_t* text;
        bool to;
    } rows[] = {
        {u"Wir gehen ins Kino.", true},
        {u"Wir gehen in das Kino.", true},
        {u"Wir gehen ins Haus.", false},
        {u"Wir sind im Kino.", false},
    };
    for (const Row& r : rows) {
        const QString text = QString::fromUtf16(r.text);
        GermanSentences g(pair.subset());
        TExpressionDe& s = g.split(text);
        g.runSteps(s, 1, StepPrepositionSenses);
        TExprWordDe* in = s.GetWords()->GetWord(2);
        bool to = false;
        for (int m = 0; m < in->Meanings.GetCount(); ++m) {
            TTransDictionarySubentries& subs = in->Meanings.GetItem(m).Entry.Subentries;
            for (int k = 0; k < subs.Count(); ++k)
                for (int n = 0; n < subs.Items(k)->Meanings.Count(); ++n)
                    if (subs.Items(k)->Meanings.Items(n)->EnginePreferred &&
                        subs.Items(k)->Meanings.Items(n)->TranslationsText().simplified() == u"to"_s)
                        to = true;
        }
        EXPECT_EQ(to, r.to) << text.toStdString() << " " << testing::readingTexts(s).toStdString();
    }
}

// English order: in a question the infinitive goes behind the subject after the modal; a day adverb right
// after the verb goes to the end of its clause when only a complement follows.
TEST(GermanReaderMends, EnglishOrderOfQuestionsAndDayAdverbs) {
    struct Row {
        const char16_t* layout;
        const char16_t* expected;
    } rows[] = {
        {u"[ kannst:106+129 ] { du:231 }@1:7 { mir:233 }@3:17 [ helfen:99+130 ] ?", u"kannst du helfen mir"},
        {u"[ kannst:106+129 ] { du:231 }@1:7 { mir:233 }@3:17 [ helfen:99+130 ]", u"kannst helfen du mir"},
        {u"{ das:247 Wetter:13 }@1:7 [ ist:111 ] heute:250 schön:50", u"das Wetter ist schön heute"},
        {u"{ wir:231 }@1:7 [ gehen:100 ] morgen:250 in:241 { das:247 Kino:13 }@4:5",
         u"wir gehen in das Kino morgen"},
        // A question, a clause that goes on after a comma, and an adverb not after the verb stay.
        {u"{ wir:231 }@1:7 [ gehen:100 ] morgen:250 in:241 { das:247 Kino:13 }@4:5 ?",
         u"wir gehen morgen in das Kino"},
        {u"{ wir:231 }@1:7 [ gehen:100 ] heute:250 ,+59 weil:242+133 { es:231 }@1:7 [ regnet:111 ]",
         u"wir gehen heute , weil es regnet"},
        {u"heute:250 { wir:231 }@1:7 [ gehen:100 ] in:241 { das:247 Kino:13 }@4:5",
         u"heute wir gehen in das Kino"},
    };
    for (const Row& r : rows) {
        const QString layout = QString::fromUtf16(r.layout);
        GermanSentences g;
        TExpressionDe& s = buildGermanClauseSentence(g, layout);
        g.runStep(s, StepVerbComplements);
        EXPECT_EQ(order(s), QString::fromUtf16(r.expected)) << layout.toStdString();
        EXPECT_EQ(s.GetWords()->CheckInvariants(), QString());
    }
}

// A verb phrase whose other words are only "nicht" is not joined: the negation stays a word of its own.
TEST(GermanReaderMends, NegationIsNoVerbPhrase) {
    const auto ref = [](const QString& form, int wordClass, const QString& base) {
        return form + u'\\' + ClassToChar(wordClass) + base;
    };
    InMemoryPair pair(LanguageGerman, LanguageEnglish);
    pair.main({u"ich_60 I *50"_s, u"er_60 he *50"_s, u"es_60 it *50"_s, u"nicht_69 not *5"_s,
               u"gern_69 gladly *5"_s, u"Rad_13 wheel *1"_s, u"wissen_50t know *6"_s,
               u"nicht wissen_50 hesitate *8"_s, u"fahren_52s drive *7"_s, u"Rad fahren_52s cycle *7"_s})
        .reference({ref(u"weiß"_s, 104, u"wissen"_s), ref(u"wissen nicht"_s, 199, u"nicht wissen"_s),
                    ref(u"fährt"_s, 111, u"fahren"_s), ref(u"fahren Rad"_s, 199, u"Rad fahren"_s)});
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
        g.runSteps(s, 1, 35);
        EXPECT_EQ(s.GetWords()->GetWord(1)->BaseForm, QString::fromUtf16(r.base)) << text.toStdString();
        for (int i = 0; i < s.GetWords()->GetCount(); ++i) {
            TExprWordDe* w = s.GetWords()->GetWord(i);
            const bool silenced = w->Text == QString::fromUtf16(r.silenced);
            if (w->Text == u"nicht"_s || silenced) {
                EXPECT_EQ(w->WordClass == 0, silenced) << text.toStdString();
            }
        }
    }
}

// A sentence-initial "Sie" read as "you" with a plural verb ("Sie3") takes the polite person for English,
// so that its verb and reflexive agree ("You wash yourself"); other targets keep the reading as it is.
TEST(GermanReaderMends, SieReadAsYouTakesThePolitePerson) {
    struct Row {
        const char16_t* pronoun;
        int target;
        int personNumber;
    } rows[] = {
        {u"Sie3", LanguageEnglish, 2},
        {u"Sie", LanguageEnglish, 2},
        {u"Sie2", LanguageEnglish, 0},
        {u"Sie3", LanguageFrench, 0},
    };
    for (const Row& r : rows) {
        GermanSentences g(nullptr, nullptr, r.target);
        const QString layout =
            u"{ "_s + QString::fromUtf16(r.pronoun) + u":231 }@1:7 [ waschen:100 ] { sich:234 }@4:12"_s;
        TExpressionDe& s = buildGermanClauseSentence(g, layout);
        g.runStep(s, 45);
        EXPECT_EQ(s.GetWords()->GetWord(0)->GetGroup()->TargetPersonNumber, r.personNumber)
            << layout.toStdString();
    }
}

// A function word whose spelling is also the bare imperative of a rare verb is read as the function word,
// unless the sentence is a command or the word has no such reading.
TEST(GermanReaderMends, FunctionWordRatherThanImperative) {
    const auto reading = [](TBaseExprWord& w, const QString& base, int wordClass, int category) {
        TMeaning& m = w.Meanings.GetItem(w.Meanings.Add());
        m.BaseForm = base;
        m.WordClass = wordClass;
        m.Category = quint8(category);
    };
    struct Row {
        const char16_t* text;
        const char16_t* verb;
        int ownClass; // 0: no reading of its own
        int ownCategory;
        const char16_t* end;
        int expectedClass;
    } rows[] = {
        {u"weil", u"weilen", 242, CatConjunction, u".", 242},
        {u"schon", u"schonen", 250, CatAdverb, u".", 250},
        {u"trotz", u"trotzen", 241, CatPreposition, u".", 241},
        {u"schon", u"schonen", 250, CatAdverb, u"!", 149},
        {u"komm", u"kommen", 0, CatNone, u".", 149},
        // A noun of the same spelling is no function word: the imperative stays.
        {u"schau", u"schauen", 11, CatNoun, u".", 149},
    };
    for (const Row& r : rows) {
        GermanSentences g;
        const QString text = QString::fromUtf16(r.text);
        TExpressionDe& s = g.build([&](SentenceBuilder& b) {
            b.word(u"er"_s, 231, CatPronoun);
            b.word(u"ist"_s, 111, CatVerb);
            b.word(text, 149, CatVerb).set([&](TBaseExprWord& w) {
                reading(w, QString::fromUtf16(r.verb), 149, CatVerb);
                if (r.ownClass > 0) reading(w, text, r.ownClass, r.ownCategory);
            });
            b.sentenceTexts(QString(), QString::fromUtf16(r.end));
        });
        g.runStep(s, StepArticlesAndNumerals);
        TExprWordDe* w = s.GetWords()->GetWord(2);
        EXPECT_EQ(w->WordClass, r.expectedClass)
            << text.toStdString() << QString::fromUtf16(r.end).toStdString();
        if (r.expectedClass != 149) {
            EXPECT_EQ(w->BaseForm, text);
            EXPECT_EQ(w->Meanings.GetCount(), 1) << text.toStdString();
        }
    }
}

// A preposition and article the lexicon lists as one phrase ("mit dem", by which) are split again before
// the noun the article opens; before a pronoun (a relative clause) the phrase stays.
TEST(GermanReaderMends, JoinedPrepositionAndArticleSplitBeforeANoun) {
    InMemoryPair pair(LanguageGerman, LanguageEnglish);
    pair.main({u"mit dem_69 by which *5"_s, u"mit_61 with *51 $3"_s, u"der_60 the *56"_s, u"er_60 he *50"_s,
               u"ich_60 I *50"_s, u"fährt_52s drive *7"_s, u"Zug_111 train *1"_s});
    struct Row {
        const char16_t* text;
        const char16_t* expected; // the words after step 3
        bool split;
    } rows[] = {
        {u"Er fährt mit dem Zug.", u"er fährt mit dem Zug", true},
        {u"Mit dem Zug fährt er.", u"mit dem Zug fährt er", true},
        {u"Er fährt, mit dem ich fahre.", u"er fährt , mit dem ich fahre", false},
    };
    for (const Row& r : rows) {
        const QString text = QString::fromUtf16(r.text);
        GermanSentences g(pair.subset());
        TExpressionDe& s = g.split(text);
        g.runSteps(s, 1, StepArticlesAndNumerals);
        EXPECT_EQ(order(s), QString::fromUtf16(r.expected)) << text.toStdString();
        const int article = testing::wordTexts(*s.GetWords()).indexOf(u"dem"_s);
        EXPECT_EQ(article >= 0, r.split) << text.toStdString();
        if (article >= 0) {
            EXPECT_EQ(s.GetWords()->GetWord(article)->WordClass, 247) << text.toStdString();
            EXPECT_EQ(s.GetWords()->GetWord(article - 1)->WordClass, 241) << text.toStdString();
        }
    }
}

} // namespace
} // namespace wf
