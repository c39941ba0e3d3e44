// Auxiliary chains: modals, will/would, have (perfect, "have to", possessive), do, be (progressive,
// passive, "be going to", "be about", "be to"), and the bare infinitives, verb-form defaults and late
// noun-or-verb decisions after them.

#include "engine/english/analysis.h"

#include "engine/engine_codes.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "tests/engine/support/english_builder.h"

#include <gtest/gtest.h>

#include <functional>

namespace wf::auxiliary_chains_test {
namespace {

using namespace Qt::StringLiterals;
using namespace english;
using testing::EnglishBuilder;
using testing::EnglishText;

// Each entry starts with the key a chain looks up. In a numbered key such as must2_8, the part
// before the underscore is the name a word can take on: "must" comes out as must2 in the first
// German row. The text between the key and the star is the translation, so "be going to" must give
// back "werden" in the lookup test below.
const QStringList Lexicon = {
    u"must2_8 dürfen *50"_s,        u"like1_6 mögen *50"_s,
    u"like3_6 mögen *50"_s,         u"have1_6 haben *50t"_s,
    u"have2_8 müssen *50"_s,        u"have3_6 lassen *50t"_s,
    u"will1_8 werden *50s"_s,       u"would1_8 werden *50s"_s,
    u"be going to_8 werden *50s"_s, u"be about_8 im Begriff sein *50s"_s,
    u"be to_8 sollen *50"_s,        u"used to_8 pflegen *40t"_s,
};

// The passes under test are members of TExpressionEn, while the builder hands out the sentence by
// its base type, hence the cast. The result is the builder's own sentence and not a copy, so
// whatever a pass changes is seen by later reads through b.
TExpressionEn& en(EnglishBuilder& b) {
    auto* s = dynamic_cast<TExpressionEn*>(&b.sentence());
    EXPECT_NE(s, nullptr);
    return *s;
}

// "text c<class> t<tense> a<aspect> v<voice> p<person> d n<negation> {chain features}" of every word.
QString chainState(EnglishBuilder& b) {
    // A field is printed only when it is set, so a missing letter is an assertion too. "go c31 t9
    // p7 d {45}" says class 31, tense 9, person 7, dependent, feature 45, and also that aspect,
    // voice and negation are still unset and the word is not silent.
    QStringList items;
    for (int i = 0; i < b.words().GetCount(); ++i) {
        const TBaseExprWord* w = b.words().WordAt(i);
        QString line = w->Text + u" c"_s + QString::number(ClassCode(w->WordClass));
        if (w->FormCode) line += u" t"_s + QString::number(w->FormCode);
        if (w->Aspect) line += u" a"_s + QString::number(w->Aspect);
        if (w->Voice) line += u" v"_s + QString::number(w->Voice);
        // The person is a list of digits and not one number: "is" gives 3, "are" 2456, "have"
        // 12456 and a modal 123456. The digits 7 and 8 turn up on infinitives after an auxiliary,
        // 7 for one that follows directly and 8 for one after "to".
        if (w->PersonNumber) line += u" p"_s + QString::number(w->PersonNumber);
        // Only the presence of a link is printed, not its value, so a row can't tell which word
        // the verb depends on.
        if (w->RuleValue6) line += u" d"_s;
        if (w->Negation1 > 0) line += u" n"_s + QString::number(w->Negation1);
        // The trailing dash marks a silent word. It stays in the sentence and keeps its index,
        // unlike the words that the "be" joins delete.
        if (!w->ProducesOutput) line += u" -"_s;
        QStringList bits;
        // Codes come out in the order of this list, so a new feature changes the expected strings
        // according to where it is inserted. Codes 42 to 47 sit on the governed verb and pair with
        // the auxiliary's code six higher: gone 42 with have 48, built 44 with was 50, go 45 with
        // must 51. Features not listed here are never printed, so a change to one of them goes
        // unnoticed by the rows.
        for (TFeature f : {FeatPrepositionInRuleList, FeatImperfectiveOfPair, FeatParticipleAfterHaving,
                           FeatPerfect, FeatProgressive, FeatPassiveParticiple, FeatGovernedByModal,
                           FeatGovernedWillWould, FeatGovernedByDo, FeatHaveOfPerfect, FeatBeOfProgressive,
                           FeatBeOfPassive, FeatModalGoverning, FeatWillWouldGoverning, FeatAuxiliaryDo})
            if (w->HasFeature(f)) bits << QString::number(FeatureCode(f));
        if (!bits.isEmpty()) line += u" {"_s + bits.join(u',') + u'}';
        items << line;
    }
    return items.join(u" | "_s);
}

void pronoun(EnglishBuilder& b, const QString& t) {
    // The count is read before the word is added, so it equals the new word's index and the group
    // spans just that word. No subject kind or person is set here; the Defaults test has its own
    // helper for that.
    const int at = b.words().GetCount();
    b.word(t, ClassEnPronoun, CatPronoun).group(at, at);
}

// One sentence and the state it must reach. The name goes into the failure trace, build adds the
// words as they stand before the pass, and expected is compared with the whole chainState string,
// so words the pass should leave alone are checked as well.
struct ChainRow {
    const char* name;
    int target;
    // A std::function and not a plain function pointer, because the builders in the Defaults test
    // capture the subject helper.
    std::function<void(EnglishBuilder&)> build;
    QString expected;
};

// Every row gets its own text and builder, so indexes start at 0 and no renamed or deleted word
// carries over. The whole sentence is built before the pass runs, since a chain depends on the
// words after its auxiliary. The check is an EXPECT, so one bad row does not hide the rest.
void runChains(const ChainRow* rows, size_t count) {
    for (size_t k = 0; k < count; ++k) {
        const ChainRow& row = rows[k];
        SCOPED_TRACE(row.name);
        EnglishText text(row.target, {.Main = Lexicon});
        EnglishBuilder b(text);
        row.build(b);
        en(b).AnalyzeAuxiliaryChains();
        EXPECT_EQ(chainState(b), row.expected);
    }
}

// The two kinds of auxiliary end up differently. A modal stays a spoken verb with its own tense,
// and the verb after it becomes a tense 9 infinitive. "will" and "would" turn into silent class 0
// words and hand their tense, 3 or 4, to the verb they govern; with no such verb they carry that
// tense themselves.
TEST(EnglishAuxiliaryChains, ModalsAndWillWould) {
    const ChainRow rows[] = {
        {"She must not go: must2, the governed infinitive", TargetGerman,
         [](EnglishBuilder& b) {
             pronoun(b, u"She"_s);
             // "not" stands between the modal and its verb and must not break the chain: "go"
             // still gets tense 9 and feature 45. Here "not" keeps class 99 and its output, and
             // the modal gets no negation value.
             b.word(u"must"_s, ClassEnVerbBase, CatVerb).word(u"not"_s, ClassEnAdverb, CatAdverb);
             b.word(u"go"_s, ClassEnVerbBase, CatVerb);
         },
         u"She c82 | must2 c31 t1 a1 p123456 {51} | not c99 | go c31 t9 p7 d {45}"_s},
        {"He might not go: negation 4, the silent not, the past modal", TargetGerman,
         [](EnglishBuilder& b) {
             pronoun(b, u"He"_s);
             // Unlike after "must", the negation moves onto the modal as n4, and "not" changes
             // from class 99 to 87 and falls silent. The two changes belong together: the modal
             // now carries what "not" said.
             b.word(u"might"_s, ClassEnVerbBase, CatVerb).word(u"not"_s, ClassEnAdverb, CatAdverb);
             b.word(u"go"_s, ClassEnVerbBase, CatVerb);
         },
         u"He c82 | might c31 t6 a1 p123456 n4 {51} | not c87 - | go c31 t9 p7 d {45}"_s},
        {"I cannot go: the fused negation", TargetGerman,
         [](EnglishBuilder& b) {
             pronoun(b, u"I"_s);
             // There is no separate "not" to silence, so the negation has to come from the word
             // itself: n1 on "cannot" and no extra word.
             b.word(u"cannot"_s, ClassEnVerbBase, CatVerb).word(u"go"_s, ClassEnVerbBase, CatVerb);
         },
         u"I c82 | cannot c31 t1 a1 p123456 n1 {51} | go c31 t9 p7 d {45}"_s},
        {"You ought to go home: the verb after to", TargetGerman,
         [](EnglishBuilder& b) {
             pronoun(b, u"You"_s);
             // "to" keeps its class and output here, and the infinitive is marked with person 8
             // where a direct one has 7. The adverb after the verb is not drawn into the chain.
             b.word(u"ought"_s, ClassEnVerbBase, CatVerb).word(u"to"_s, ClassEnPreposition, CatPreposition);
             b.word(u"go"_s, ClassEnVerbBase, CatVerb).word(u"home"_s, ClassEnAdverb, CatAdverb);
         },
         u"You c82 | ought c31 t1 a1 p123456 {51} | to c90 | go c31 t9 p8 d {45} | home c99"_s},
        {"She must have gone: the perfect have after a modal keeps tense 8 (Polish: the modal's form 2)",
         TargetPolish,
         [](EnglishBuilder& b) {
             pronoun(b, u"She"_s);
             // "have" plays two parts and so carries two codes: 45 as the verb governed by the
             // modal and 48 as the auxiliary of the perfect. It goes silent with tense 8, while
             // "gone" takes over the infinitive's tense 9, person 7 and the dependency, plus
             // aspect 3 for the perfect.
             b.word(u"must"_s, ClassEnVerbBase, CatVerb)
                 .word(u"have"_s, ClassEnVerbBase, CatVerb)
                 .base(u"have"_s);
             b.word(u"gone"_s, ClassEnPastParticiple, CatVerb).base(u"go"_s);
         },
         u"She c82 | must c31 t1 a1 p123456 {51} | have c0 t8 p7 d - {45,48} | gone c53 t9 a3 p7 d {42}"_s},
        {"We used to play: a past habit is \"früher\" with the verb's own past; used and to are silent",
         TargetGerman,
         [](EnglishBuilder& b) {
             pronoun(b, u"We"_s);
             // The word count stays at four. The slot of "to" is reused for the adverb "formerly",
             // so "play" keeps index 3 and only has its tense set to 2.
             b.word(u"used"_s, ClassEnEdForm, CatVerb).word(u"to"_s, ClassEnPreposition, CatPreposition);
             b.word(u"play"_s, ClassEnVerbBase, CatVerb);
         },
         u"We c82 | used c0 - | formerly c99 | play c31 t2 a1"_s},
        {"I used a knife: a plain used is left to the defaults", TargetGerman,
         [](EnglishBuilder& b) {
             pronoun(b, u"I"_s);
             // The determiner after "used" is what sets this apart from the row above: with no
             // "to" and verb following, nothing is renamed or silenced and "used" keeps its class
             // 51.
             b.word(u"used"_s, ClassEnEdForm, CatVerb).word(u"a"_s, ClassEnNumeral, CatDeterminer);
             b.word(u"knife"_s, ClassEnNounSingular, CatNoun).group(2, 3);
         },
         u"I c82 | used c51 | a c80 | knife c1"_s},
        {"I would like tea: like3 in the conditional", TargetGerman,
         [](EnglishBuilder& b) {
             pronoun(b, u"I"_s);
             // "like" enters undecided between word categories, with class 35. Being governed by
             // "would" settles it as a verb, class 31, and the conditional tense 4 lands on it and
             // not on the silent auxiliary.
             b.word(u"would"_s, ClassEnVerbBase, CatVerb)
                 .word(u"like"_s, ClassEnVerbBaseOrPresent, CatUndecided);
             b.word(u"tea"_s, ClassEnNounSingular, CatNoun).group(3, 3);
         },
         u"I c82 | would c0 p123456 - {52} | like3 c31 t4 p123456 {46} | tea c1"_s},
        {"She will come: future, the auxiliary silent", TargetGerman,
         [](EnglishBuilder& b) {
             pronoun(b, u"She"_s);
             b.word(u"will"_s, ClassEnVerbBase, CatVerb).word(u"come"_s, ClassEnVerbBase, CatVerb);
         },
         u"She c82 | will c0 p123456 - {52} | come c31 t3 p123456 d {46}"_s},
        {"It will: no governed verb, will1", TargetGerman,
         [](EnglishBuilder& b) {
             pronoun(b, u"It"_s);
             b.word(u"will"_s, ClassEnVerbBase, CatVerb);
         },
         u"It c82 | will1 c31 t3 p123456"_s},
        {"He would: would1 in the conditional", TargetGerman,
         [](EnglishBuilder& b) {
             pronoun(b, u"He"_s);
             b.word(u"would"_s, ClassEnVerbBase, CatVerb);
         },
         u"He c82 | would1 c31 t4 p123456"_s},
    };
    runChains(rows, std::size(rows));
}

// In the perfect and with "do", the auxiliary drops to silent class 0 and the main verb inherits
// its tense and person. "have to" is different: "has" stays a spoken verb with tense 1 and person
// 3, and the verb after "to" is an infinitive.
TEST(EnglishAuxiliaryChains, HaveAndDo) {
    const ChainRow rows[] = {
        {"He has seen the house: the perfect", TargetGerman,
         [](EnglishBuilder& b) {
             pronoun(b, u"He"_s);
             b.word(u"has"_s, ClassEnVerbThirdPerson, CatVerb).base(u"have"_s);
             b.word(u"seen"_s, ClassEnPastParticiple, CatVerb).base(u"see"_s);
             b.word(u"the"_s, ClassEnNumeral, CatDeterminer).word(u"house"_s, ClassEnNounSingular, CatNoun);
             b.group(3, 4);
         },
         u"He c82 | has c0 - {48} | seen c53 t1 a3 p3 {42} | the c80 | house c1"_s},
        {"He has had lunch: the participle had becomes had4", TargetGerman,
         [](EnglishBuilder& b) {
             pronoun(b, u"He"_s);
             b.word(u"has"_s, ClassEnVerbThirdPerson, CatVerb).base(u"have"_s);
             // "had" is entered as a past form, class 52. After "has" it can only be the
             // participle, so its class must change to 53 as well as its text, or it would still
             // look like a second finite verb.
             b.word(u"had"_s, ClassEnPastForm, CatVerb).base(u"have"_s);
             b.word(u"lunch"_s, ClassEnNounSingular, CatNoun).group(3, 3);
         },
         u"He c82 | has c0 - {48} | had4 c53 t1 a3 p3 {42} | lunch c1"_s},
        {"He has to go: have2 with the text kept, the governed infinitive", TargetGerman,
         [](EnglishBuilder& b) {
             pronoun(b, u"He"_s);
             // The shown text stays "has", so the switch to have2 can't be seen in this string.
             // BeforeGroupsAndLookups checks it through the base form.
             b.word(u"has"_s, ClassEnVerbThirdPerson, CatVerb).base(u"have"_s);
             b.word(u"to"_s, ClassEnPreposition, CatPreposition).word(u"go"_s, ClassEnVerbBase, CatVerb);
         },
         u"He c82 | has c32 t1 p3 | to c90 | go c31 t9 p8 d"_s},
        {"having done: the participle after having, one group", TargetGerman,
         [](EnglishBuilder& b) {
             // "having" has no person to pass on, so "done" gets none. It gets tense 34 and code
             // 41 beside the perfect's 42, which sets it apart from a participle after a finite
             // "have".
             b.word(u"having"_s, ClassEnIngForm, CatVerb).base(u"have"_s);
             b.word(u"done"_s, ClassEnPastParticiple, CatVerb).base(u"do"_s);
         },
         u"having c0 - {48} | done c53 t34 a3 {41,42}"_s},
        {"She does not like music: like1, present third person", TargetGerman,
         [](EnglishBuilder& b) {
             pronoun(b, u"She"_s);
             // The ending sits on "does", so the third person must be carried over: "like" has
             // none of its own and gets p3 from the auxiliary, across the "not" in between.
             b.word(u"does"_s, ClassEnVerbThirdPerson, CatVerb).word(u"not"_s, ClassEnAdverb, CatAdverb);
             b.word(u"like"_s, ClassEnVerbBaseOrPresent, CatUndecided)
                 .word(u"music"_s, ClassEnNounSingular, CatNoun)
                 .group(4, 4);
         },
         u"She c82 | does c0 - {53} | not c99 | like c31 t1 a1 p3 {47} | music c1"_s},
        {"I do not know, do grouped as a noun: present, person left to the subject, do leaves the group",
         TargetGerman,
         [](EnglishBuilder& b) {
             pronoun(b, u"I"_s);
             // The one-word group stands for an earlier reading of "do" as a noun. The chain must
             // still be found, and "know" gets no person because a bare "do" does not settle it.
             b.word(u"do"_s, ClassEnVerbBase, CatVerb).group(1, 1).word(u"not"_s, ClassEnAdverb, CatAdverb);
             b.word(u"know"_s, ClassEnVerbBase, CatVerb);
         },
         u"I c82 | do c0 - {53} | not c99 | know c31 t1 a1 {47}"_s},
        {"They did go: past", TargetGerman,
         [](EnglishBuilder& b) {
             pronoun(b, u"They"_s);
             // The past is marked on "did" alone, so tense 2 has to move to "go", whose own form
             // shows no past.
             b.word(u"did"_s, ClassEnPastForm, CatVerb).word(u"go"_s, ClassEnVerbBase, CatVerb);
         },
         u"They c82 | did c0 - {53} | go c31 t2 a1 {47}"_s},
        {"in order to do it: do is the main verb", TargetGerman,
         [](EnglishBuilder& b) {
             // No verb follows for "do" to support, so it must not be silenced; it keeps class 31
             // and gets no tense from this pass.
             b.word(u"in order to"_s, ClassEnPreposition, CatPreposition)
                 .word(u"do"_s, ClassEnVerbBase, CatVerb);
             pronoun(b, u"it"_s);
         },
         u"in order to c90 | do c31 | it c82"_s},
    };
    runChains(rows, std::size(rows));
    // The perfect branch on its own, from "have" alone.
    EnglishText text(TargetGerman, {.Main = Lexicon});
    // Calls the step directly with the index of "have". "lived" starts as an ambiguous -ed form
    // inside a group of its own, and the adverb stands between the two words. Joining must turn
    // class 51 into 53, copy tense 1 and person 12456, and undo both the group and the category
    // mark.
    EnglishBuilder b(text);
    pronoun(b, u"They"_s);
    b.word(u"have"_s, ClassEnVerbBase, CatVerb).word(u"always"_s, ClassEnAdverb, CatAdverb);
    b.word(u"lived"_s, ClassEnEdForm, CatVerb).ed(EdUseVerbal).group(3, 3);
    en(b).JoinPerfectChain(1);
    EXPECT_EQ(chainState(b), u"They c82 | have c0 - {48} | always c99 | lived c53 t1 a3 p12456 {42}"_s);
    EXPECT_FALSE(b.sentence().IsInNounGroup(3));
    EXPECT_EQ(b.words().WordAt(3)->CategoryMark1, 0);
    // The way back from the participle must work too: starting at index 3 it skips "always" and
    // finds "have" at 1.
    EXPECT_EQ(b.sentence().FindGoverningAuxiliary(3, true), 1);
}

// Three outcomes are kept apart. In the passive both words stay spoken and share tense and person,
// with voice 3 on "be" and 2 on the participle. In the progressive "be" goes silent and the -ing
// form takes its tense. The fixed phrases are joined into one word, which shifts the index of
// everything after them.
TEST(EnglishAuxiliaryChains, Be) {
    const ChainRow rows[] = {
        {"The house was built: the passive", TargetGerman,
         [](EnglishBuilder& b) {
             b.word(u"The"_s, ClassEnNumeral, CatDeterminer).word(u"house"_s, ClassEnNounSingular, CatNoun);
             b.group(0, 1);
             b.word(u"was"_s, ClassEnPastForm, CatVerb)
                 .word(u"built"_s, ClassEnEdForm, CatVerb)
                 .base(u"build"_s);
         },
         u"The c80 | house c1 | was c52 t2 v3 p31 {50} | built c53 t2 v2 p31 {44}"_s},
        {"You are tired: a state participle stays out of the passive", TargetGerman,
         [](EnglishBuilder& b) {
             pronoun(b, u"You"_s);
             // With no agent after it, "tired" is read as a state: it keeps the open class 51, and
             // "are" is an ordinary verb with no voice. The next row differs by an agent with
             // "by", and that alone turns the same participle into class 53 with voice 2.
             b.word(u"are"_s, ClassEnVerbBase, CatVerb)
                 .word(u"tired"_s, ClassEnEdForm, CatVerb)
                 .base(u"tire"_s);
         },
         u"You c82 | are c31 t1 p2456 | tired c51"_s},
        {"She was tired by the walk: the agent keeps the passive", TargetGerman,
         [](EnglishBuilder& b) {
             pronoun(b, u"She"_s);
             b.word(u"was"_s, ClassEnPastForm, CatVerb)
                 .word(u"tired"_s, ClassEnEdForm, CatVerb)
                 .base(u"tire"_s);
             b.word(u"by"_s, ClassEnPreposition, CatPreposition);
         },
         u"She c82 | was c52 t2 v3 p31 {50} | tired c53 t2 v2 p31 {44} | by c90"_s},
        {"She is singing: the progressive", TargetGerman,
         [](EnglishBuilder& b) {
             pronoun(b, u"She"_s);
             b.word(u"is"_s, ClassEnVerbThirdPerson, CatVerb).word(u"singing"_s, ClassEnIngForm, CatVerb);
         },
         u"She c82 | is c0 t1 p3 - {49} | singing c41 t1 a2 p3 {43}"_s},
        {"They are going to leave: be going to, two words deleted", TargetGerman,
         [](EnglishBuilder& b) {
             pronoun(b, u"They"_s);
             // Five words become three: "are going to" is one word at index 1 and "leave" moves
             // from 4 to 2. An index or word count taken before the join is therefore out of date
             // after it.
             b.word(u"are"_s, ClassEnVerbBase, CatVerb).word(u"going"_s, ClassEnIngForm, CatVerb);
             b.word(u"to"_s, ClassEnPreposition, CatPreposition).word(u"leave"_s, ClassEnVerbBase, CatVerb);
         },
         u"They c82 | are going to c31 t1 a1 p2456 | leave c31 t9"_s},
        {"They are going to leave (Spanish): a before the infinitive", TargetSpanish,
         [](EnglishBuilder& b) {
             pronoun(b, u"They"_s);
             b.word(u"are"_s, ClassEnVerbBase, CatVerb).word(u"going"_s, ClassEnIngForm, CatVerb);
             b.word(u"to"_s, ClassEnPreposition, CatPreposition).word(u"leave"_s, ClassEnVerbBase, CatVerb);
         },
         u"They c82 | are going to c31 t1 a1 p2456 | leave c31 t9 {9}"_s},
        {"He will be going to leave: the walk steps back and ends", TargetGerman,
         [](EnglishBuilder& b) {
             pronoun(b, u"He"_s);
             // The phrase is joined first and only then governed by "will": six words become four,
             // and the joined verb takes tense 3 and code 46. If the walk did not step back after
             // the deletion, it would go on from an index that no longer fits.
             b.word(u"will"_s, ClassEnVerbBase, CatVerb).word(u"be"_s, ClassEnVerbBase, CatVerb);
             b.word(u"going"_s, ClassEnIngForm, CatVerb).word(u"to"_s, ClassEnPreposition, CatPreposition);
             b.word(u"leave"_s, ClassEnVerbBase, CatVerb);
         },
         u"He c82 | will c0 p123456 - {52} | be going to c31 t3 a1 p123456 d {46} | leave c31 t9"_s},
        {"It is going to be cold: the infinitive be is read after the join", TargetGerman,
         [](EnglishBuilder& b) {
             pronoun(b, u"It"_s);
             // The second "be" is both the infinitive of the joined phrase and a possible
             // auxiliary. It must end as tense 9 and not pick up a finite tense and person of its
             // own.
             b.word(u"is"_s, ClassEnVerbThirdPerson, CatVerb).word(u"going"_s, ClassEnIngForm, CatVerb);
             b.word(u"to"_s, ClassEnPreposition, CatPreposition).word(u"be"_s, ClassEnVerbBase, CatVerb);
             b.word(u"cold"_s, ClassEnAdjective, CatAdjective).group(5, 5);
         },
         u"It c82 | is going to c32 t1 a1 p3 | be c31 t9 | cold c21"_s},
        {"I am gonna go", TargetGerman,
         [](EnglishBuilder& b) {
             pronoun(b, u"I"_s);
             b.word(u"am"_s, ClassEnVerbBase, CatVerb).word(u"gonna"_s, ClassEnVerbBase, CatVerb);
             b.word(u"go"_s, ClassEnVerbBase, CatVerb);
         },
         u"I c82 | am gonna c31 t1 a1 p1 | go c31 t9"_s},
        {"He is about to leave", TargetGerman,
         [](EnglishBuilder& b) {
             pronoun(b, u"He"_s);
             b.word(u"is"_s, ClassEnVerbThirdPerson, CatVerb)
                 .word(u"about"_s, ClassEnPreposition, CatPreposition);
             b.word(u"to"_s, ClassEnPreposition, CatPreposition).word(u"leave"_s, ClassEnVerbBase, CatVerb);
         },
         u"He c82 | is about c32 t1 a1 p3 | to c90 | leave c31 t9"_s},
        {"You are to leave now: be to", TargetGerman,
         [](EnglishBuilder& b) {
             pronoun(b, u"You"_s);
             b.word(u"are"_s, ClassEnVerbBase, CatVerb).word(u"to"_s, ClassEnPreposition, CatPreposition);
             b.word(u"leave"_s, ClassEnVerbBase, CatVerb).word(u"now"_s, ClassEnAdverb, CatAdverb);
         },
         u"You c82 | are to c31 t1 a1 p2456 | leave c31 t9 | now c99"_s},
        {"The aim is to win: no be to after aim", TargetGerman,
         [](EnglishBuilder& b) {
             b.word(u"The"_s, ClassEnNumeral, CatDeterminer).word(u"aim"_s, ClassEnNounSingular, CatNoun);
             b.group(0, 1);
             // Same word order as "are to leave", but the noun "aim" before "is" blocks the join.
             // "is" stays a plain verb, and "win" is left without a tense.
             b.word(u"is"_s, ClassEnVerbThirdPerson, CatVerb)
                 .word(u"to"_s, ClassEnPreposition, CatPreposition);
             b.word(u"win"_s, ClassEnVerbBase, CatVerb);
         },
         u"The c80 | aim c1 | is c32 t1 p3 | to c90 | win c31"_s},
        {"He ain't here: negation 1", TargetGerman,
         [](EnglishBuilder& b) {
             pronoun(b, u"He"_s);
             // "ain't" fits any subject, so it gets all six persons, written 312456, and the
             // negation goes on the verb since there is no "not" to carry it.
             b.word(u"ain't"_s, ClassEnVerbBase, CatVerb).word(u"here"_s, ClassEnAdverb, CatAdverb);
         },
         u"He c82 | ain't c31 t1 p312456 n1 | here c99"_s},
    };
    runChains(rows, std::size(rows));
}

// Checks what chainState leaves out: group membership and kind, base forms, and the translation
// found for a joined phrase.
TEST(EnglishAuxiliaryChains, BeforeGroupsAndLookups) {
    // The passive participle gets a predicative group of its own; "be going to" takes its entry's readings.
    EnglishText text(TargetGerman, {.Main = Lexicon});
    EnglishBuilder b(text);
    b.word(u"The"_s, ClassEnNumeral, CatDeterminer)
        .word(u"house"_s, ClassEnNounSingular, CatNoun)
        .group(0, 1);
    b.word(u"was"_s, ClassEnPastForm, CatVerb).word(u"built"_s, ClassEnEdForm, CatVerb).base(u"build"_s);
    en(b).AnalyzeAuxiliaryChains();
    // An ASSERT, because the two checks below ask about the group at index 3 and mean nothing if
    // there is none.
    ASSERT_TRUE(b.sentence().IsInNounGroup(3));
    EXPECT_EQ(b.sentence().GetGroupFirst(3), 3);
    EXPECT_TRUE(b.sentence().GroupKindIs(3, KindPredicative));

    EnglishBuilder c(text);
    pronoun(c, u"They"_s);
    c.word(u"are"_s, ClassEnVerbBase, CatVerb).word(u"going"_s, ClassEnIngForm, CatVerb);
    c.word(u"to"_s, ClassEnPreposition, CatPreposition).word(u"leave"_s, ClassEnVerbBase, CatVerb);
    en(c).AnalyzeAuxiliaryChains();
    // The joined word must take the phrase as its base form, since the entry's translation is
    // looked up for the phrase and not for "are".
    EXPECT_EQ(c.words().WordAt(1)->BaseForm, u"be going to"_s);
    EXPECT_EQ(c.sentence().MainTranslationOf(1), u"werden"_s);

    EnglishBuilder d(text);
    pronoun(d, u"He"_s);
    d.word(u"has"_s, ClassEnVerbThirdPerson, CatVerb).base(u"have"_s);
    d.word(u"to"_s, ClassEnPreposition, CatPreposition).word(u"go"_s, ClassEnVerbBase, CatVerb);
    en(d).AnalyzeAuxiliaryChains();
    // Text and base form part ways on purpose: the text stays as written, while the base form
    // names the sense, have2.
    EXPECT_EQ(d.words().WordAt(1)->Text, u"has"_s);
    EXPECT_EQ(d.words().WordAt(1)->BaseForm, u"have2"_s);
}

// ---- bare infinitives, defaults, late decisions ----

TEST(EnglishVerbForms, BareInfinitives) {
    // The verb before decides how much is set. After "saw" with an object pronoun, and after
    // "wanna", the verb gets tense 9 and the dependency; after "need" or a "to" split off by an
    // adverb it gets only the dependency. "they" can't be an object, so that "leave" stays
    // untouched.
    const ChainRow rows[] = {
        {"I saw him leave", TargetGerman,
         [](EnglishBuilder& b) {
             pronoun(b, u"I"_s);
             b.word(u"saw"_s, ClassEnPastForm, CatVerb).base(u"see"_s);
             pronoun(b, u"him"_s);
             b.word(u"leave"_s, ClassEnVerbBase, CatVerb);
         },
         u"I c82 | saw c52 | him c82 | leave c31 t9 d"_s},
        {"I saw they leave: not after a subject pronoun", TargetGerman,
         [](EnglishBuilder& b) {
             pronoun(b, u"I"_s);
             b.word(u"saw"_s, ClassEnPastForm, CatVerb).base(u"see"_s);
             pronoun(b, u"they"_s);
             b.word(u"leave"_s, ClassEnVerbBase, CatVerb);
         },
         u"I c82 | saw c52 | they c82 | leave c31"_s},
        {"to always win: the silent marker", TargetGerman,
         [](EnglishBuilder& b) {
             b.word(u"to"_s, ClassEnPreposition, CatPreposition).word(u"always"_s, ClassEnAdverb, CatAdverb);
             b.word(u"win"_s, ClassEnVerbBase, CatVerb);
         },
         u"to c90 - | always c99 | win c31 d"_s},
        {"You need go: need", TargetGerman,
         [](EnglishBuilder& b) {
             pronoun(b, u"You"_s);
             b.word(u"need"_s, ClassEnVerbBase, CatVerb)
                 .base(u"need"_s)
                 .word(u"go"_s, ClassEnVerbBase, CatVerb);
         },
         u"You c82 | need c31 | go c31 d"_s},
        {"wanna go", TargetGerman,
         [](EnglishBuilder& b) {
             b.word(u"wanna"_s, ClassEnVerbBase, CatVerb).word(u"go"_s, ClassEnVerbBase, CatVerb);
         },
         u"wanna c31 | go c31 t9 d"_s},
    };
    // A loop of its own, since runChains would call the chain analysis. The text has no lexicon
    // here, so these results rest on words and classes alone.
    for (const ChainRow& row : rows) {
        SCOPED_TRACE(row.name);
        EnglishText text(row.target);
        EnglishBuilder b(text);
        row.build(b);
        en(b).MarkBareInfinitives();
        EXPECT_EQ(chainState(b), row.expected);
    }
}

TEST(EnglishVerbForms, Defaults) {
    // Adds a one-word subject group that carries the person. The rows depend on it: "let" after a
    // subject with person 3 becomes past, tense 2, while without a subject it becomes an
    // imperative, tense 7.
    const auto subject = [](EnglishBuilder& b, const QString& t, int person) {
        const int at = b.words().GetCount();
        b.word(t, ClassEnPronoun, CatPronoun)
            .group(at, at, GroupTypeNoun, KindSubject, {},
                   [person](TBaseExprGroup& g) { g.PersonNumber = person; });
    };
    const ChainRow rows[] = {
        {"Go home!: the imperative", TargetGerman,
         [](EnglishBuilder& b) {
             b.word(u"Go"_s, ClassEnVerbBase, CatVerb).word(u"home"_s, ClassEnAdverb, CatAdverb).end(u"!"_s);
         },
         u"Go c31 t7 a1 p2 | home c99"_s},
        {"Please sit down: please makes the imperative after a subject", TargetGerman,
         [subject](EnglishBuilder& b) {
             subject(b, u"John"_s, 3);
             // The comma and "please" come between the subject and the verb. Without them "John"
             // would count as the subject; with them "sit" gets tense 7 and person 2 all the same.
             b.word(u","_s, ClassNoOutput, CatNone).word(u"please"_s, ClassEnAdverb, CatAdverb);
             b.word(u"sit"_s, ClassEnVerbBase, CatVerb).word(u"down"_s, ClassEnAdverb, CatAdverb);
         },
         u"John c82 | , c0 | please c99 | sit c31 t7 a1 p2 | down c99"_s},
        {"Why worry?: the infinitive", TargetGerman,
         [](EnglishBuilder& b) {
             b.word(u"Why"_s, ClassEnAdverb, CatAdverb)
                 .word(u"worry"_s, ClassEnVerbBase, CatVerb)
                 .end(u"?"_s);
         },
         u"Why c99 | worry c31 t9 a1 p12456"_s},
        {"They sing: present after a subject", TargetGerman,
         [subject](EnglishBuilder& b) {
             subject(b, u"They"_s, 6);
             b.word(u"sing"_s, ClassEnVerbBase, CatVerb);
         },
         u"They c82 | sing c31 t1 a1 p12456"_s},
        {"He let it go: let after a third-person subject is past", TargetGerman,
         [subject](EnglishBuilder& b) {
             subject(b, u"He"_s, 3);
             // "let" looks the same in present and past, but the present with "he" would be
             // "lets", so person 3 leaves only the past. The infinitive "go" comes in with tense 9
             // and must keep it, gaining just aspect 1 and the person list.
             b.word(u"let"_s, ClassEnVerbBaseOrPresent, CatVerb);
             pronoun(b, u"it"_s);
             b.word(u"go"_s, ClassEnVerbBase, CatVerb).tense(TenseInfinitive).dependent(1);
         },
         u"He c82 | let c35 t2 a1 | it c82 | go c31 t9 a1 p12456 d"_s},
        {"Let us go: let without a subject is an imperative", TargetGerman,
         [](EnglishBuilder& b) {
             b.word(u"Let"_s, ClassEnVerbBaseOrPresent, CatVerb);
             pronoun(b, u"us"_s);
             b.word(u"go"_s, ClassEnVerbBase, CatVerb).tense(TenseInfinitive).dependent(1);
         },
         u"Let c35 t7 p2 | us c82 | go c31 t9 a1 p12456 d"_s},
        {"He goes, she sang: third person and past forms; a set tense stays", TargetGerman,
         [subject](EnglishBuilder& b) {
             subject(b, u"He"_s, 3);
             b.word(u"goes"_s, ClassEnVerbThirdPerson, CatVerb);
             subject(b, u"she"_s, 3);
             b.word(u"sang"_s, ClassEnPastForm, CatVerb);
             // Tense 2 and person 31 are set beforehand and contradict the form "is", whose
             // default would be tense 1 and person 3. They must survive; only the empty aspect is
             // filled.
             b.word(u"is"_s, ClassEnVerbThirdPerson, CatVerb).tense(2).person(31);
         },
         u"He c82 | goes c32 t1 a1 p3 | she c82 | sang c52 t2 a1 | is c32 t2 a1 p31"_s},
    };
    for (const ChainRow& row : rows) {
        SCOPED_TRACE(row.name);
        EnglishText text(row.target);
        EnglishBuilder b(text);
        row.build(b);
        en(b).SetVerbFormDefaults();
        // The state after one run is kept so that a second run can be compared with it and not
        // just with the expected string: running the pass twice must change nothing.
        const QString first = chainState(b);
        EXPECT_EQ(first, row.expected);
        // The second run (after the subject groups and the noun-or-verb decisions) only fills gaps.
        en(b).SetVerbFormDefaults();
        EXPECT_EQ(chainState(b), first);
    }
}

TEST(EnglishVerbForms, SecondRunFillsOnlyWhatIsStillUnset) {
    EnglishText text;
    EnglishBuilder b(text);
    b.word(u"Go"_s, ClassEnVerbBase, CatVerb).word(u"home"_s, ClassEnAdverb, CatAdverb);
    en(b).SetVerbFormDefaults();
    // If the first run did not set the imperative, overwriting it below would prove nothing, so
    // the test stops here.
    ASSERT_EQ(b.words().WordAt(0)->FormCode, 7);
    // A later pass decides otherwise: the second run keeps it.
    b.words().WordAt(0)->FormCode = 1;
    // Tense 1 and person 3 both differ from the defaults 7 and 2 for this sentence, so a second
    // run that overwrote either one would show.
    b.words().WordAt(0)->PersonNumber = 3;
    en(b).SetVerbFormDefaults();
    EXPECT_EQ(b.words().WordAt(0)->FormCode, 1);
    EXPECT_EQ(b.words().WordAt(0)->PersonNumber, 3);
}

TEST(EnglishVerbForms, NounOrVerbAfterWhichAndPluralGroup) {
    EnglishText text;
    EnglishBuilder b(text);
    b.word(u"the"_s, ClassEnNumeral, CatDeterminer).word(u"cars"_s, ClassEnNounPlural, CatNoun);
    // The group's number is set by hand to 2 for plural, as the decision about "park" looks past
    // "which" to this group.
    b.group(0, 1, GroupTypeNoun, KindNoFunction, {}, [](TBaseExprGroup& g) { g.Number = 2; });
    b.word(u"which"_s, ClassEnPronoun, CatPronoun);
    // "park" starts as a noun in its own group but is flagged as still open, with noun-or-verb as
    // its other class. Once it becomes a verb it must leave the noun group, or the sentence would
    // keep a noun group around a verb.
    b.word(u"park"_s, ClassEnNounSingular, CatNoun)
        .alt(ClassEnNounOrVerb)
        .features({FeatRemainingHomograph})
        .group(3, 3);
    en(b).ResolveNounVerbByGroups();
    EXPECT_EQ(b.words().WordAt(3)->Category, CatVerb);
    EXPECT_FALSE(b.sentence().IsInNounGroup(3));

    // Without the plural group before "which" the word stays a noun.
    EnglishBuilder c(text);
    // The counterpart differs only in the first group: a singular noun and no number set. "cars
    // which park" agrees with a plural verb, "car which park" does not, so the noun reading
    // stands.
    c.word(u"the"_s, ClassEnNumeral, CatDeterminer).word(u"car"_s, ClassEnNounSingular, CatNoun).group(0, 1);
    c.word(u"which"_s, ClassEnPronoun, CatPronoun);
    c.word(u"park"_s, ClassEnNounSingular, CatNoun)
        .alt(ClassEnNounOrVerb)
        .features({FeatRemainingHomograph})
        .group(3, 3);
    en(c).ResolveNounVerbByGroups();
    EXPECT_EQ(c.words().WordAt(3)->WordClass, ClassEnNounSingular);
}

TEST(EnglishVerbForms, ReportingAndPerceptionVerbs) {
    // In these rows a perception verb also counts as a reporting verb, but not the other way
    // round. The lookup goes by sense: have1 is both, plain "have" neither, so the sense number
    // must not be stripped. "satisfy oneself" shows that an entry may be a phrase.
    const struct {
        const char16_t* base;
        bool perception;
        bool reporting;
    } rows[] = {
        {u"see", true, true},   {u"watch", true, true},      {u"have1", true, true},
        {u"say", false, true},  {u"prescribe", false, true}, {u"satisfy oneself", false, true},
        {u"eat", false, false}, {u"have", false, false},
    };
    EnglishText text;
    EnglishBuilder b(text);
    // The words are added in table order, so word i belongs to rows[i] and one index serves both
    // in the loop below.
    for (const auto& row : rows)
        b.word(QString::fromUtf16(row.base), ClassEnVerbBase, CatVerb);
    for (int i = 0; i < int(std::size(rows)); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(en(b).IsPerceptionVerb(i), rows[i].perception);
        EXPECT_EQ(en(b).IsReportingVerb(i), rows[i].reporting);
    }
}

} // namespace
} // namespace wf::auxiliary_chains_test
