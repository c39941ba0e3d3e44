// The passes that give a German word a numbered reading or an invented headword ("um so1", "nach4",
// "ihr6", "der andere", "AnfangP" ...) find it in the authored core lexicon: the shipped core lines are
// the main dictionary of the pair here, read through the real store and lookup.
#include "engine/german/common/verb_sets.h"
#include "engine/german/expression.h"

#include "dictionary/lookup/reference_line.h"
#include "engine/german/common/sets.h"
#include "engine/sentences/expressions.h"
#include "foundation/language/language_table.h"
#include "tests/engine/support/engine_test_support.h"
#include "tests/engine/support/german_sentence.h"
#include "tests/engine/support/in_memory_pair.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTextStream>
#include <gtest/gtest.h>

namespace wf {
namespace {

using namespace Qt::StringLiterals;
using testing::GermanSentences;
using testing::InMemoryPair;
using testing::SentenceBuilder;
using testing::wordTexts;

const int StepResolveCapitalization = testing::germanStep(u"ResolveCapitalization");
const int StepMarkImmerUmSo = testing::germanStep(u"MarkImmerUmSo");
const int StepMarkWordReadings = testing::germanStep(u"MarkWordReadings");
const int StepAdjustNounGroups = testing::germanStep(u"AdjustNounGroups");
const int StepMarkPronominalEin = testing::germanStep(u"MarkPronominalEin");

// The lines of a core lexicon file without its notes; dictionary lines of one headword joined as the
// import joins them (the later line's subentries after the earlier's). Category lines key at "=".
QStringList coreLines(const char* name, QChar separator = u'_') {
    QFile file(QDir(QStringLiteral(WRENFIELD_CORE_LEXICON_DATA)).filePath(QString::fromLatin1(name)));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << name;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    QStringList lines;
    QHash<QString, qsizetype> at;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(u"//")) continue;
        const qsizetype key = line.indexOf(separator);
        if (key <= 0) continue;
        const QString headword = line.left(key);
        if (at.contains(headword)) {
            lines[at.value(headword)] += (separator == u'_' ? u'#' : u',') + line.mid(key + 1);
        } else {
            at.insert(headword, lines.size());
            lines << line;
        }
    }
    return lines;
}

// The German core lexicon as the main dictionary of a de-en pair, its categories as the source
// categories.
class GermanCoreEntries : public ::testing::Test {
protected:
    void SetUp() override {
        pair.main(coreLines("core_deueng.txt"))
            .categories(coreLines("categories_deu.txt", u'='))
            .reference({u"liebe\\"_s + ClassToChar(ClassDeAdjectiveE) + u"lieb"_s});
    }

    InMemoryPair pair{LanguageGerman, LanguageEnglish};
};

TExprWordDe* wordAt(TExpressionDe& s, int i) {
    return s.GetWords()->GetWord(i);
}

// The headword the word's reading came from and the first rendering of that reading.
QString headwordOf(TExprWordDe* w) {
    return w->Meanings.GetCount() > 0 ? w->Meanings.GetItem(0).Entry.Headword : QString();
}

QString firstRendering(TExprWordDe* w) {
    if (w->Meanings.GetCount() == 0) return QString();
    const TTransDictionaryEntry& entry = w->Meanings.GetItem(0).Entry;
    if (entry.Subentries.Count() == 0) return QString();
    const TTransDictionarySubentry* sub = entry.Subentries.Items(0);
    if (sub->Meanings.Count() == 0) return QString();
    return sub->Meanings.Items(0)->TranslationsText().simplified();
}

TEST_F(GermanCoreEntries, ImmerAndUmSoBeforeAComparative) {
    GermanSentences g(pair.subset());
    TExpressionDe& s = g.build([](SentenceBuilder& b) {
        b.word(u"um"_s, ClassDeAdverb, CatPreposition)
            .word(u"so"_s, ClassDeAdverb, CatAdverb)
            .word(u"besser"_s, ClassDeComparative, CatAdjective)
            .set([](TBaseExprWord& w) { w.DerivedValue = 1; })
            .word(u"und"_s, ClassDeLocution, CatConjunction)
            .word(u"immer"_s, ClassDeAdverb, CatAdverb)
            .word(u"schneller"_s, ClassDeComparative, CatAdjective)
            .set([](TBaseExprWord& w) { w.DerivedValue = 1; });
    });
    g.runStep(s, StepMarkImmerUmSo);
    EXPECT_EQ(wordTexts(*s.GetWords()),
              (QStringList{u"um so"_s, u"besser"_s, u"und"_s, u"immer"_s, u"schneller"_s}));
    EXPECT_EQ(headwordOf(wordAt(s, 0)), u"um so1"_s);
    EXPECT_EQ(firstRendering(wordAt(s, 0)), u"all the"_s);
    EXPECT_EQ(headwordOf(wordAt(s, 3)), u"immer1"_s);
    EXPECT_EQ(firstRendering(wordAt(s, 3)), u"ever"_s);
}

TEST_F(GermanCoreEntries, NachByWhatSurroundsIt) {
    struct Row {
        QString text;
        int at;
        QString reading, rendering;
    };
    const Row rows[] = {
        {u"nach"_s, 0, u"nach5"_s, u"after"_s},                  // alone
        {u"Er kommt nach"_s, 2, u"nach4"_s, u"after"_s},         // after a verb, nothing after it
        {u"nach Berlin"_s, 0, u"nach1"_s, u"to"_s},              // before a capitalised word
        {u"nach Hause"_s, 0, u"nach Hause"_s, u"home"_s},        // the core phrase
        {u"nach dem Essen"_s, 0, u"nach2"_s, u"after"_s},        // before an article
        {u"der Reihe nach"_s, 2, u"nach3"_s, u"according to"_s}, // after a noun
    };
    for (const Row& row : rows) {
        GermanSentences g(pair.subset());
        TExpressionDe& s = g.split(row.text);
        if (row.reading == u"nach2") wordAt(s, 1)->SetWordClass(ClassDeDefiniteArticle);
        if (row.reading == u"nach3") wordAt(s, 1)->SetWordClass(ClassDeGuessedName);
        if (row.reading == u"nach4") wordAt(s, 1)->SetWordClass(ClassDeThirdOrIhr);
        g.runStep(s, StepMarkWordReadings);
        TExprWordDe* nach = wordAt(s, row.at);
        EXPECT_EQ(nach->BaseForm, row.reading) << row.text.toStdString();
        EXPECT_EQ(headwordOf(nach), row.reading) << row.text.toStdString();
        EXPECT_EQ(firstRendering(nach), row.rendering) << row.text.toStdString();
    }
}

TEST_F(GermanCoreEntries, IhrAfterAPreposition) {
    struct Row {
        QString text;
        bool adjectiveAfter, sentenceStart;
        QString reading, rendering;
    };
    const Row rows[] = {
        {u"mit ihr"_s, false, false, u"ihr6"_s, u"her"_s},          // dative only: the pronoun
        {u"für ihr Kind"_s, false, false, u"ihr3"_s, u"her"_s},     // accusative only: the possessive
        {u"in ihr"_s, false, false, u"ihr6"_s, u"her"_s},           // both, nothing accusative after it
        {u"in ihr neues Haus"_s, true, false, u"ihr3"_s, u"her"_s}, // both, a neuter accusative after it
        {u"für Ihr Kind"_s, false, true, u"Ihr8"_s, u"your"_s},     // opening a sentence (a quote)
    };
    for (const Row& row : rows) {
        GermanSentences g(pair.subset());
        TExpressionDe& s = g.split(row.text);
        ASSERT_GE(s.GetWords()->GetCount(), 2) << row.text.toStdString();
        EXPECT_EQ(wordAt(s, 0)->Category, CatPreposition) << row.text.toStdString();
        if (row.adjectiveAfter) wordAt(s, 2)->SetWordClass(ClassDeAdjectiveEs);
        if (row.sentenceStart) wordAt(s, 1)->SentenceStart = 1;
        g.runStep(s, StepMarkWordReadings);
        TExprWordDe* ihr = wordAt(s, 1);
        EXPECT_EQ(ihr->Text, row.reading) << row.text.toStdString();
        EXPECT_EQ(headwordOf(ihr), row.reading) << row.text.toStdString();
        EXPECT_EQ(firstRendering(ihr), row.rendering) << row.text.toStdString();
        EXPECT_EQ(ihr->WordClass, ClassDePossessive) << row.text.toStdString();
    }
}

TEST_F(GermanCoreEntries, IhrInMidSentenceIsThePossessive) {
    GermanSentences g(pair.subset());
    TExpressionDe& s = g.split(u"Wir danken für Ihr Schreiben."_s);
    g.runStep(s, StepResolveCapitalization);
    EXPECT_EQ(wordAt(s, 3)->Text, u"Ihr"_s);
    EXPECT_EQ(wordAt(s, 3)->WordClass, ClassDePossessive);
    // Not opening the sentence, it keeps its own entry.
    g.runStep(s, StepMarkWordReadings);
    EXPECT_EQ(wordAt(s, 3)->Text, u"Ihr"_s);
}

TEST_F(GermanCoreEntries, DasAndereReadsTheOther) {
    GermanSentences g(pair.subset());
    TExpressionDe& s = g.build([](SentenceBuilder& b) {
        b.word(u"das"_s, ClassDeDefiniteArticle, CatDeterminer)
            .word(u"andere"_s, ClassDeAdjectiveE, CatAdjective)
            .group(0, 1, GroupTypeNoun);
    });
    g.runStep(s, StepAdjustNounGroups);
    ASSERT_EQ(wordTexts(*s.GetWords()), QStringList{u"das andere"_s});
    EXPECT_EQ(headwordOf(wordAt(s, 0)), u"der andere"_s);
    EXPECT_EQ(wordAt(s, 0)->BaseForm, u"der andere"_s);
    EXPECT_EQ(firstRendering(wordAt(s, 0)), u"the other"_s);
}

TEST_F(GermanCoreEntries, AnfangAndEndeBeforeAYear) {
    struct Row {
        QString noun, headword, rendering;
    };
    const Row rows[] = {
        {u"Anfang"_s, u"AnfangP"_s, u"at the beginning of"_s},
        {u"Ende"_s, u"EndeP"_s, u"at the end of"_s},
    };
    for (const Row& row : rows) {
        GermanSentences g(pair.subset());
        TExpressionDe& s = g.build([&](SentenceBuilder& b) {
            b.word(row.noun, ClassDeNounSingular, CatNoun)
                .group(0, 0, GroupTypeNoun)
                .word(u"2005"_s, ClassDeCardinalOne, CatNumeral)
                .features({FeatYear})
                .group(1, 1, GroupTypeNoun);
        });
        g.runStep(s, StepAdjustNounGroups);
        TExprWordDe* w = wordAt(s, 0);
        EXPECT_EQ(w->Text, row.headword);
        EXPECT_EQ(headwordOf(w), row.headword);
        EXPECT_EQ(w->Category, CatPreposition);
        EXPECT_EQ(firstRendering(w), row.rendering);
        EXPECT_FALSE(s.IsWordInGroup(0));
    }
}

TEST_F(GermanCoreEntries, ArticlesSalutationAndPronominalEin) {
    GermanSentences g(pair.subset());
    // A lone "einen" is the pronoun "one".
    TExpressionDe& s = g.build([](SentenceBuilder& b) {
        b.word(u"einen"_s, ClassDeIndefiniteArticle, CatDeterminer).group(0, 0, GroupTypeNoun);
    });
    g.runStep(s, StepMarkPronominalEin);
    EXPECT_EQ(headwordOf(wordAt(s, 0)), u"einer1"_s);
    EXPECT_EQ(firstRendering(wordAt(s, 0)), u"one"_s);
    EXPECT_EQ(s.GetWords()->GetGroup(0)->CaseText, u"4m"_s);
}

TEST_F(GermanCoreEntries, SalutationReadsDear) {
    // The dictionary knows "Liebe" the noun; opening the sentence the capital hides the adjective.
    pair.main(coreLines("core_deueng.txt") + QStringList{u"Liebe_27 love *1"_s});
    for (const QString& text : {u"liebe Anna, wie geht es?"_s, u"Liebe Anna, wie geht es?"_s}) {
        GermanSentences g(pair.subset());
        TExpressionDe& t = g.split(text);
        wordAt(t, 0)->SentenceStart = 1;
        t.GetWords()->AddGroup(1, GroupTypeNoun);
        g.runStep(t, StepAdjustNounGroups);
        EXPECT_EQ(wordAt(t, 0)->Text, text.left(5)) << text.toStdString();
        EXPECT_EQ(wordAt(t, 0)->BaseForm, u"lieb"_s) << text.toStdString();
        EXPECT_EQ(firstRendering(wordAt(t, 0)), u"dear"_s) << text.toStdString();
        EXPECT_EQ(wordAt(t, 1)->Translate, 0) << text.toStdString();
        EXPECT_EQ(wordAt(t, 1)->GetGroup()->First, 0) << text.toStdString();
    }
}

} // namespace
} // namespace wf

namespace wf {
namespace {

const int StepSetTargetArticles = testing::germanStep(u"SetTargetArticles");
// English article kinds of a group.
constexpr int ArticleNone = 0;
constexpr int ArticleDefinite = 1;

// Step 80 reads the shipped categories: no English article before a month, a weekday, a city or a
// country; the article stays before other nouns.
TEST_F(GermanCoreEntries, NoEnglishArticleBeforeListedNames) {
    struct Row {
        QString head;
        int expected;
    };
    const Row rows[] = {
        {u"Mai"_s, ArticleNone},        {u"Januar"_s, ArticleNone}, {u"Montag"_s, ArticleNone},
        {u"Berlin"_s, ArticleNone},     {u"Bayern"_s, ArticleNone}, {u"Hund"_s, ArticleDefinite},
        {u"Stunde"_s, ArticleDefinite},
    };
    for (const Row& row : rows) {
        GermanSentences g(pair.subset());
        TExpressionDe& s = g.build([&](SentenceBuilder& b) {
            b.word(u"in"_s, ClassDePreposition, CatPreposition)
                .word(u"dem"_s, ClassDeDefiniteArticle, CatDeterminer)
                .set([](TBaseExprWord& w) { w.ProducesOutput = 0; })
                .word(row.head, ClassDeNounSingular, CatNoun)
                .set([&](TBaseExprWord& w) { w.BaseForm = row.head; })
                .group(1, 2, GroupTypeNoun);
        });
        s.SetGroupHead(2);
        g.runStep(s, StepSetTargetArticles);
        EXPECT_EQ(s.GetWords()->GetGroup(0)->ArticleKind, row.expected) << row.head.toStdString();
    }
}

// The whole analysis of "im Mai": the contraction is split, "in" takes its sense before a dative ("in1"),
// "dem" and "Mai" form a group, and the month takes no English article.
TEST_F(GermanCoreEntries, ImMaiWholeAnalysis) {
    pair.main(coreLines("core_deueng.txt") + QStringList{u"Mai_11 May *1"_s});
    GermanSentences g(pair.subset());
    TExpressionDe& s = g.split(u"im Mai"_s);
    g.runSteps(s, 1, StepSetTargetArticles);
    ASSERT_EQ(wordTexts(*s.GetWords()), (QStringList{u"in1"_s, u"dem"_s, u"Mai"_s}));
    ASSERT_TRUE(s.IsWordInGroup(1));
    EXPECT_EQ(wordAt(s, 1)->GetGroup()->ArticleKind, ArticleNone);
}

} // namespace
} // namespace wf

namespace wf {
namespace {

// A nominalised infinitive the dictionary holds as a neuter noun ("Laufen" "running") takes no English
// article, like one made from the verb in the sentence; a noun with a rendering of its own ("Essen"
// "food") keeps it.
TEST(GermanInfinitiveNouns, NoEnglishArticleBeforeANominalisedInfinitive) {
    InMemoryPair pair(LanguageGerman, LanguageEnglish);
    pair.main(coreLines("core_deueng.txt") + QStringList{u"Laufen_33 running *1"_s, u"Essen_33 food *1"_s,
                                                         u"laufen_100 run *6"_s, u"essen_100 eat *6"_s,
                                                         u"Leben_33 life *1"_s, u"leben_100 live *6"_s})
        .reference({u"laufen\\"_s + ClassToChar(ClassDeInfinitive) + u"laufen"_s,
                    u"essen\\"_s + ClassToChar(ClassDeInfinitive) + u"essen"_s,
                    u"leben\\"_s + ClassToChar(ClassDeInfinitive) + u"leben"_s});
    struct Row {
        QString text;
        int target, expected;
    };
    const Row rows[] = {
        {u"Er mag das Laufen."_s, LanguageEnglish, 0},
        {u"Er mag das Essen."_s, LanguageEnglish, 1},
        {u"Er mag das Leben."_s, LanguageEnglish, 1},
        {u"Er mag das Laufen."_s, LanguageFrench, 1},
    };
    for (const Row& row : rows) {
        GermanSentences g(pair.subset(), nullptr, row.target);
        TExpressionDe& s = g.split(row.text);
        ASSERT_EQ(s.GetWords()->GetCount(), 4) << row.text.toStdString();
        g.runSteps(s, 1, 80);
        ASSERT_TRUE(s.IsWordInGroup(2)) << row.text.toStdString();
        EXPECT_EQ(wordAt(s, 3)->HasEntryOption(EntryOptionNominalizedVerb), row.expected == 0)
            << row.text.toStdString();
        EXPECT_EQ(wordAt(s, 2)->GetGroup()->ArticleKind, row.expected) << row.text.toStdString();
    }
    // Opening the sentence the noun is left as it is.
    GermanSentences g(pair.subset());
    TExpressionDe& s = g.split(u"Laufen ist gesund."_s);
    g.runStep(s, StepResolveCapitalization);
    EXPECT_FALSE(wordAt(s, 0)->HasEntryOption(EntryOptionNominalizedVerb));
}

} // namespace
} // namespace wf

namespace wf {
namespace {

// "Deutsche" ... before a noun takes the adjective reading of "deutsch" with the class of its ending;
// before anything else it stays the noun.
TEST(GermanDeutschReading, AdjectiveBeforeANoun) {
    InMemoryPair pair(LanguageGerman, LanguageEnglish);
    pair.main({u"deutsch_70 German *4"_s});
    struct Row {
        QString form;
        TWordClass nextClass;
        TCategory nextCategory;
        TWordClass expectedClass;
    };
    const Row rows[] = {
        {u"Deutsche"_s, ClassDeNounPluralExceptDative, CatNoun, ClassDeAdjectiveE},
        {u"Deutschen"_s, ClassDeNounPluralExceptDative, CatNoun, ClassDeAdjectiveEn},
        {u"Deutscher"_s, ClassDeNounSingular, CatNoun, ClassDeAdjectiveEr},
        {u"Deutsches"_s, ClassDeNominalMasculineE, CatNoun, ClassDeAdjectiveEs},
        {u"Deutschem"_s, ClassDeNominalMasculineE, CatNoun, ClassDeAdjectiveEm},
        {u"Deutsche"_s, ClassDeVerbFormWithoutPerson, CatVerb, ClassDeGuessedName},
    };
    for (const Row& row : rows) {
        GermanSentences g(pair.subset());
        TExpressionDe& s = g.build([&](SentenceBuilder& b) {
            b.word(row.form, ClassDeGuessedName, CatNoun)
                .set([](TBaseExprWord& w) {
                    TMeaning& m = w.Meanings.GetItem(w.Meanings.Add());
                    m.WordClass = ClassDeGuessedName;
                    m.Category = CatNoun;
                    m.BaseForm = u"Deutsche"_s;
                })
                .word(u"x"_s, row.nextClass, row.nextCategory);
        });
        g.runStep(s, StepMarkWordReadings);
        TExprWordDe* w = wordAt(s, 0);
        EXPECT_EQ(w->WordClass, row.expectedClass)
            << row.form.toStdString() << " " << ClassCode(row.nextClass);
        if (row.expectedClass == ClassDeGuessedName) continue;
        EXPECT_EQ(w->BaseForm, u"deutsch"_s) << row.form.toStdString();
        EXPECT_EQ(firstRendering(w), u"German"_s) << row.form.toStdString();
    }
}

} // namespace
} // namespace wf
