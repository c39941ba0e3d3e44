// Everyday German clauses of the fourth round: "was" as the object of its clause, the present perfect of
// "sein" (negated, or with "schon einmal"), "jetzt" / "hier" behind the object and a verb phrase that
// differs from the words in an umlaut ("schon" is no "schön").

#include "engine/german/expression.h"

#include "dictionary/lookup/reference_line.h"
#include "foundation/language/language_table.h"
#include "foundation/text/text_primitives.h"
#include "tests/engine/support/german_clause_sentence.h"
#include "tests/engine/support/german_sentence.h"
#include "tests/engine/support/in_memory_pair.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

using namespace Qt::StringLiterals;
using testing::buildGermanClauseSentence;
using testing::GermanSentences;
using testing::InMemoryPair;

int groupKindOfWord(TExpressionDe& s, int i) {
    return s.GetWords()->GetWord(i)->GetGroup()->Kind;
}

// The word's rendering; "" while it has none of its own (a built word renders its text).
QString fourthMainText(TExpressionDe& s, int i) {
    TExprWordDe* w = s.GetWords()->GetWord(i);
    w->Translate = 1;
    QString main;
    w->GetMainTranslation(true, main);
    main = main.replace(u'|', u' ').trimmed();
    return main == w->Text ? QString() : main;
}

// The words that write output, in order.
QString fourthWrittenTexts(TExpressionDe& s) {
    QStringList out;
    for (int i = 0; i < s.GetWords()->GetCount(); ++i)
        if (s.GetWords()->GetWord(i)->ProducesOutput) out << s.GetWords()->GetWord(i)->Text;
    return out.join(u' ');
}

// Which group is the subject of a clause that opens with "was".
TEST(GermanEverydayFourth, WasIsTheObjectOfItsClause) {
    struct Row {
        const char* name;
        const char16_t* layout;
        int was;   // the kind "was" (word 0) ends with
        int other; // the word of the other group
        int kind;  // and its kind
    } rows[] = {
        {"was er sagt", u"{ was:231 }@1:7 { er:231 }@1:7 sagt:111", KindObject, 1, KindSubject},
        {"was machen Sie", u"{ was:231 }@1:7 machen:117 { Sie:232 }@1458:16 ?", KindObject, 2, KindSubject},
        // The verb agrees with "was" and no pronoun stands between: "was" stays the subject.
        {"was sagt er", u"{ was:231 }@1:7 sagt:111 { er:231 }@1:7 ?", KindSubject, 2, KindSubject},
        {"was ist das", u"{ was:231 }@1:7 ist:111/sein { das:247 }@14n:16 ?", KindSubject, 2, KindObject},
    };
    InMemoryPair pair(LanguageGerman, LanguageEnglish);
    GermanSentences g(pair.subset());
    for (const Row& r : rows) {
        TExpressionDe& s = buildGermanClauseSentence(g, QString::fromUtf16(r.layout));
        s.DecideSubjectOrObject();
        EXPECT_EQ(groupKindOfWord(s, 0), r.was) << r.name;
        EXPECT_EQ(groupKindOfWord(s, r.other), r.kind) << r.name;
    }
}

// The perfect of "sein" negated by "nicht" is the English present perfect; with a finished time or another
// verb it keeps its reading.
TEST(GermanEverydayFourth, NegatedPerfectOfSein) {
    struct Row {
        const char* name;
        const char16_t* layout;
        int participle;
        const char16_t* rendering; // the participle's rendering ("" unchanged: "be")
    } rows[] = {
        {"er ist nicht hier gewesen", u"^er:231 ist:111/sein gewesen:170/sein nicht:255 hier:250", 2,
         u"has not been"},
        {"ich bin nicht dort gewesen", u"^ich:231 bin:101/sein gewesen:170/sein nicht:255 dort:250", 2,
         u"have not been"},
        {"gestern: a finished time", u"^er:231 ist:111/sein gewesen:170/sein gestern:250 nicht:255 hier:250",
         2, u""},
        {"not negated", u"^er:231 ist:111/sein gewesen:170/sein hier:250", 2, u""},
        {"another participle", u"^er:231 ist:111/sein gekommen:170/kommen nicht:255", 2, u""},
    };
    InMemoryPair pair(LanguageGerman, LanguageEnglish);
    pair.main({u"sein_50s be *8"_s});
    GermanSentences g(pair.subset());
    for (const Row& r : rows) {
        TExpressionDe& s = buildGermanClauseSentence(g, QString::fromUtf16(r.layout));
        s.GetWords()->GetWord(r.participle)->LookUp(u"sein"_s, false, false);
        if (s.WordIs(3, u"nicht"_s) || s.WordIs(4, u"nicht"_s))
            s.GetWords()->GetWord(r.participle)->Negation1 = 1;
        s.RenderPerfectOfExperience();
        // Unchanged, the participle keeps the reading it was given.
        EXPECT_EQ(fourthMainText(s, r.participle), *r.rendering ? QString::fromUtf16(r.rendering) : u"be"_s)
            << r.name;
        if (*r.rendering) EXPECT_EQ(s.GetWords()->GetWord(r.participle)->Negation1, 0) << r.name;
    }
}

// "schon einmal" with "sein" is "have been ... before": "schon" falls silent, "einmal" says "before" at
// the clause end, and a city after "in" is the place one has been to.
TEST(GermanEverydayFourth, BeenBefore) {
    struct Row {
        const char* name;
        const char16_t* layout;
        int written; // the word that writes the verb
        int once;    // "einmal"
        const char16_t* rendering;
        const char16_t* order;
    } rows[] = {
        {"war schon einmal", u"^ich:231 war:120/sein schon:250 einmal:250 hier:250", 1, 3, u"have been",
         u"ich war hier einmal"},
        {"ist schon einmal gewesen", u"^er:231 ist:111/sein schon:250 gewesen:170/sein einmal:250 hier:250",
         3, 4, u"has been", u"er ist gewesen hier einmal"},
    };
    InMemoryPair pair(LanguageGerman, LanguageEnglish);
    pair.main({u"sein_50s be *8"_s, u"einmal_69 once *5"_s});
    GermanSentences g(pair.subset());
    for (const Row& r : rows) {
        TExpressionDe& s = buildGermanClauseSentence(g, QString::fromUtf16(r.layout));
        s.GetWords()->GetWord(r.written)->LookUp(u"sein"_s, false, false);
        s.GetWords()->GetWord(r.once)->LookUp(u"einmal"_s, false, false);
        s.RenderPerfectOfExperience();
        EXPECT_EQ(fourthMainText(s, r.written), QString::fromUtf16(r.rendering)) << r.name;
        EXPECT_EQ(fourthWrittenTexts(s), QString::fromUtf16(r.order)) << r.name;
        const int last = s.GetWords()->GetCount() - 1;
        EXPECT_EQ(fourthMainText(s, last), u"before"_s) << r.name;
    }
}

// "jetzt", "hier" and "dort" go behind an object at the clause end, not across a phrase with a
// preposition; after "gibt es" also in a question.
TEST(GermanEverydayFourth, NowAndHereBehindTheObject) {
    struct Row {
        const char* name;
        const char16_t* layout;
        const char16_t* order;
    } rows[] = {
        {"hat jetzt keine Zeit", u"^er:231 hat:111/haben jetzt:250 { keine:215 Zeit:16 }@4f:12",
         u"er hat keine Zeit jetzt"},
        {"habe hier einen Hund", u"^ich:231 habe:103/haben hier:250 { einen:246 Hund:11 }@4m:12",
         u"ich habe einen Hund hier"},
        {"arbeitet jetzt in Berlin", u"^er:231 arbeitet:111 jetzt:250 in:241 { Berlin:12 }@3:5",
         u"er arbeitet jetzt in Berlin"},
        {"hat jetzt in a question", u"^hat:111/haben { er:231 }@1:7 jetzt:250 { keine:215 Zeit:16 }@4f:12 ?",
         u"hat er jetzt keine Zeit"},
    };
    InMemoryPair pair(LanguageGerman, LanguageEnglish);
    GermanSentences g(pair.subset());
    for (const Row& r : rows) {
        TExpressionDe& s = buildGermanClauseSentence(g, QString::fromUtf16(r.layout));
        s.MoveDayAdverbsToClauseEnd();
        QString order = fourthWrittenTexts(s);
        order.remove(u" ?"_s);
        EXPECT_EQ(order, QString::fromUtf16(r.order)) << r.name;
    }
}

// A verb phrase of the reference dictionary joins its words only where they match it with their umlauts:
// "macht es schon" keeps "schon" (already), "macht es schön" is the phrase "schön machen".
TEST(GermanEverydayFourth, VerbPhraseKeepsItsUmlauts) {
    const auto referenceLine = [](const QString& form, int wordClass, const QString& base) {
        return form + u'\\' + ClassToChar(wordClass) + base;
    };
    InMemoryPair pair(LanguageGerman, LanguageEnglish);
    pair.main({u"er_60 he *50"_s, u"es_60 it *50"_s, u"schon_69 already *5"_s, u"schön_70 nice *4"_s,
               u"machen_40t do *6"_s, u"schön machen_40r dress up *7"_s})
        .reference({referenceLine(u"macht"_s, 111, u"machen"_s), referenceLine(u"machen"_s, 100, u"machen"_s),
                    referenceLine(u"machen schön"_s, 199, u"schön machen"_s)});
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
        g.runSteps(s, 1, 35);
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
        EXPECT_EQ(s.GetWords()->GetWord(adverb)->WordClass == 0, row.silent)
            << QString::fromUtf16(row.text).toStdString();
    }
}

} // namespace
} // namespace wf
