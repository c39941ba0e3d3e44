// The -ing forms: adjectival, nominal or adverbial use, the regrouping around the word, and the object
// kind of the group after a verbal form.

#include "engine/english/analysis.h"

#include "tests/engine/english/english_pass_sentence.h"

#include <gtest/gtest.h>

namespace wf::ing_forms_test {
namespace {

using namespace Qt::StringLiterals;
using namespace english;
using testing::EnglishText;
using testing::Group;
using testing::Sentence;
using testing::Word;

// Builds the setter for a row's fourth field. A null or omitted base leaves BaseForm as it was, so
// a row can add features without touching the base form.
std::function<void(TExprWordEn&)> with(const char16_t* base, std::initializer_list<TFeature> features = {}) {
    const QString b = base ? QString::fromUtf16(base) : QString();
    // The features are copied into a vector because the array behind an initializer_list ends with
    // the calling expression, while the returned lambda runs later.
    const std::vector<TFeature> f(features);
    return [b, f](TExprWordEn& w) {
        if (!b.isEmpty()) w.BaseForm = b;
        for (TFeature bit : f)
            w.AddFeature(bit);
    };
}

// "text@use" per word, then the groups as "first-last:kind".
QString state(Sentence& t) {
    QStringList out;
    TBaseExprWords* ws = t.s->GetWords();
    for (int i = 0; i < ws->GetCount(); ++i) {
        const TBaseExprWord* w = t.word(i);
        QString item = w->Text;
        // A mark of 0 is left out, so a bare word in an expected string means that its use was not
        // decided.
        if (w->CategoryMark2) item += u'@' + QString::number(w->CategoryMark2);
        // The minus comes after the mark: "being@1-" is a word with use 1 that produces no output.
        if (!w->ProducesOutput) item += u'-';
        out << item;
    }
    out << u"|"_s;
    for (int g = 0; g < ws->GetGroupCount(); ++g) {
        const TBaseExprGroup* group = ws->GetGroup(g);
        // A group with a negative start covers no words, so it is skipped and the expected strings
        // list only groups with a real range.
        if (group->First < 0) continue;
        // Kinds are printed as plain numbers, so "2-3:12" is a group over words 2 to 3 with kind
        // code 12. Gender, number, case and flags do not appear in this text and need checks of
        // their own.
        out << QString::number(group->First) + u'-' + QString::number(group->Last) + u':' +
                   QString::number(GroupKindCode(group->Kind));
    }
    return out.join(u' ');
}

// One case of the table: the groups are those before the call, "at" is the index of the -ing word
// to classify, and "expected" is the whole sentence afterwards in the format of state().
struct Row {
    const char* name;
    std::vector<Word> words;
    std::vector<Group> groups;
    int at;
    const char16_t* expected;
};

// Each row gets its own text and sentence, so no marks or groups carry over from one case to the
// next. The trace prints the row's name when a comparison fails.
void runRows(const std::vector<Row>& rows, int target = TargetGerman) {
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EnglishText text(target);
        Sentence t(text, {}, {});
        t.add(r.words, r.groups);
        t.s->ClassifyIngForm(r.at);
        // Comparing the whole state also catches side effects: a row fails if a neighbouring word
        // is marked or a group is moved that the rule should have left alone.
        EXPECT_EQ(state(t), QString::fromUtf16(r.expected));
    }
}

TEST(EnglishIngForms, DecisionRules) {
    // The expected groups show how far each rule regroups. In "he hates cooking dinners" group 2-3
    // of kind 12 splits: "cooking" keeps 12 as 2-2, and "dinners" becomes 3-3 with kind 42. In "an
    // advertising campaign" the mark is set but 0-2 stays whole. In "the house being built" the
    // ranges do not move, and only the group of "built" changes, from 0 to 43. In "the reading
    // aloud" 0-2 of kind 18 becomes 0-1 of kind 25 plus 2-2 of kind 44.
    const std::vector<Row> rows = {
        {"a continuous form is left alone",
         {{u"he", ClassEnPronoun, CatPronoun},
          {u"is", ClassEnVerbThirdPerson, CatVerb},
          {u"reading", ClassEnIngForm, CatVerb, with(u"read", {FeatProgressive})},
          {u"books", ClassEnNounPlural, CatNoun}},
         {{0, 0, 7}, {2, 3, 0}},
         2,
         u"he is reading books | 0-0:7 2-3:0"},
        {"the house being built: being after a noun is silent",
         {{u"the", ClassEnDefiniteArticle, CatDeterminer},
          {u"house", ClassEnNounSingular, CatNoun},
          {u"being", ClassEnIngForm, CatVerb, with(u"be")},
          {u"built", ClassEnPastParticiple, CatVerb, with(u"build")}},
         {{0, 2, 7}, {3, 3, 0}},
         2,
         u"the house being@1- built | 0-2:7 3-3:43"},
        {"afraid of being seen: a nominal being",
         {{u"of", ClassEnPreposition, CatPreposition},
          {u"being", ClassEnIngForm, CatVerb, with(u"be")},
          {u"seen", ClassEnPastParticiple, CatVerb, with(u"see")}},
         {{1, 1, 5}, {2, 2, 0}},
         1,
         u"of being@2 seen | 1-1:5 2-2:43"},
        {"worth seeing: the -ing word leaves the group as a nominal group of kind 21",
         {{u"it", ClassEnPronoun, CatPronoun},
          {u"is", ClassEnVerbThirdPerson, CatVerb},
          {u"worth", ClassEnAdjective, CatAdjective},
          {u"seeing", ClassEnIngForm, CatVerb}},
         {{0, 0, 7}, {2, 3, 25}},
         3,
         u"it is worth seeing@2 | 0-0:7 2-2:18 3-3:21"},
        {"the following at the end: adjectival",
         {{u"he", ClassEnPronoun, CatPronoun},
          {u"said", ClassEnPastForm, CatVerb},
          {u"the", ClassEnDefiniteArticle, CatDeterminer},
          {u"following", ClassEnIngForm, CatVerb}},
         {{0, 0, 7}, {2, 3, 12}},
         3,
         u"he said the following@1 | 0-0:7 2-3:29"},
        {"an ungrouped -ing word after no rule keeps its mark open",
         {{u"he", ClassEnPronoun, CatPronoun},
          {u"sat", ClassEnPastForm, CatVerb},
          {u"reading", ClassEnIngForm, CatVerb}},
         {{0, 0, 7}},
         2,
         u"he sat reading | 0-0:7"},
        {"an ungrouped -ing word after a dash is nominal and gets a group",
         {{u"—", ClassNoOutput, CatNone}, {u"reading", ClassEnIngForm, CatVerb}},
         {},
         1,
         u"— reading@2 | 1-1:0"},
        {"advertising campaign: nominal first part, the group stays whole",
         {{u"an", ClassEnIndefiniteArticle, CatDeterminer},
          {u"advertising", ClassEnIngForm, CatVerb},
          {u"campaign", ClassEnNounSingular, CatNoun}},
         {{0, 2, 0}},
         1,
         u"an advertising@2 campaign | 0-2:0"},
        {"caused devastating drought: adjectival by the collocation table",
         {{u"they", ClassEnPronoun, CatPronoun},
          {u"caused", ClassEnPastForm, CatVerb, with(u"cause")},
          {u"devastating", ClassEnIngForm, CatVerb, with(u"devastate")},
          {u"drought", ClassEnNounSingular, CatNoun}},
         {{0, 0, 7}, {2, 3, 12}},
         2,
         u"they caused devastating@1 drought | 0-0:7 2-3:12"},
        {"caused devastating droughts: the plural as well",
         {{u"they", ClassEnPronoun, CatPronoun},
          {u"caused", ClassEnPastForm, CatVerb, with(u"cause")},
          {u"devastating", ClassEnIngForm, CatVerb, with(u"devastate")},
          {u"droughts", ClassEnNounPlural, CatNoun, with(u"drought")}},
         {{0, 0, 7}, {2, 3, 12}},
         2,
         u"they caused devastating@1 droughts | 0-0:7 2-3:12"},
        {"after a verb with nothing else deciding: nominal, the words after it a group of their own",
         {{u"he", ClassEnPronoun, CatPronoun},
          {u"hates", ClassEnVerbThirdPerson, CatVerb, with(u"hate")},
          {u"cooking", ClassEnIngForm, CatVerb, with(u"cook")},
          {u"dinners", ClassEnNounPlural, CatNoun}},
         {{0, 0, 7}, {2, 3, 12}},
         2,
         u"he hates cooking@2 dinners | 0-0:7 2-2:12 3-3:42"},
        {"after a motion verb: adjectival",
         {{u"she", ClassEnPronoun, CatPronoun},
          {u"came", ClassEnPastForm, CatVerb, with(u"come")},
          {u"running", ClassEnIngForm, CatVerb, with(u"run")}},
         {{0, 0, 7}, {2, 2, 0}},
         2,
         u"she came running@1 | 0-0:7 2-2:29"},
        {"reading books is fun: the subject -ing phrase is nominal",
         {{u"reading", ClassEnIngForm, CatVerb, with(u"read")},
          {u"books", ClassEnNounPlural, CatNoun},
          {u"is", ClassEnVerbThirdPerson, CatVerb},
          {u"fun", ClassEnNounSingular, CatNoun}},
         {{0, 1, 7}, {3, 3, 0}},
         0,
         u"reading@2 books is fun | 0-0:0 1-1:7 3-3:0"},
        {"walking home, he ...: a clause-opening -ing form before a subject is adverbial",
         {{u"walking", ClassEnIngForm, CatVerb, with(u"walk")},
          {u"he", ClassEnPronoun, CatPronoun},
          {u"saw", ClassEnPastForm, CatVerb}},
         {{0, 0, 0}, {1, 1, 7}},
         0,
         u"walking@3 he saw | 0-0:0 1-1:7"},
        {"the reading aloud: article, nominal -ing form, the adjective a group of its own",
         {{u"the", ClassEnDefiniteArticle, CatDeterminer},
          {u"reading", ClassEnIngForm, CatVerb, with(u"read")},
          {u"aloud", ClassEnAdjective, CatAdjective}},
         {{0, 2, 18}},
         1,
         u"the reading@2 aloud | 0-1:25 2-2:44"},
    };
    // The rows run with the default target, German, so the kinds expected above are confirmed for
    // that target only.
    runRows(rows);
}

// Uses the same words as the "afraid of being seen" row, but looks at the feature, flag and case
// that state() does not print.
TEST(EnglishIngForms, NominalBeingMarksTheParticiple) {
    EnglishText text(TargetGerman);
    Sentence t(text,
               {{u"of", ClassEnPreposition, CatPreposition},
                {u"being", ClassEnIngForm, CatVerb, with(u"be")},
                {u"seen", ClassEnPastParticiple, CatVerb, with(u"see")}},
               {{1, 1, 5}, {2, 2, 0}});
    // Only "being" at 1 is classified, yet the checks concern "seen" at 2: deciding the use of
    // "being" also prepares the participle after it.
    t.s->ClassifyIngForm(1);
    EXPECT_TRUE(t.word(2)->HasFeature(FeatImperfectiveOfPair));
    EXPECT_TRUE(t.word(2)->GetGroup()->HasFlag(GFlagChainGender1));
    EXPECT_EQ(t.word(2)->GetGroup()->TargetCase, CaseNominative);
}

// Completes the row "the following at the end", whose expected text shows the new kind 29 but not
// the gender and number that the group receives.
TEST(EnglishIngForms, TheFollowingIsAPluralNeuterGroup) {
    EnglishText text(TargetGerman);
    Sentence t(text,
               {{u"he", ClassEnPronoun, CatPronoun},
                {u"said", ClassEnPastForm, CatVerb},
                {u"the", ClassEnDefiniteArticle, CatDeterminer},
                {u"following", ClassEnIngForm, CatVerb}},
               {{0, 0, 7}, {2, 3, 12}});
    t.s->ClassifyIngForm(3);
    EXPECT_EQ(t.word(3)->GetGroup()->Gender, GroupGenderNeuter);
    // The number belongs to the whole group 2-3, article included, although neither word in it is
    // a plural form.
    EXPECT_EQ(t.word(3)->GetGroup()->Number, 2);
}

// Calls the two lookup steps directly instead of going through ClassifyIngForm, so a result here
// cannot come from one of the general rules.
TEST(EnglishIngForms, WordListsAndCollocations) {
    // The noun's class is part of each case because the lookup is tried with singular and plural
    // nouns, as in "making money" and "selling cars".
    struct ListRow {
        const char* name;
        const char16_t* ing;
        const char16_t* noun;
        TWordClass nounClass;
        int expected; // use, 0 when the lists decide nothing
        // Separate from the use: "banking system" and "making money" are both nominal, but only
        // the first is expected to carry FeatNominalIng. Code that needs to know about the
        // compound cannot rely on the use alone.
        bool compound;
    };
    const ListRow rows[] = {
        {"ADJ1", u"interesting", u"book", ClassEnNounSingular, IngUseAdjectival, false},
        {"NOM1", u"banking", u"system", ClassEnNounSingular, IngUseNominal, true},
        {"VERB1", u"making", u"money", ClassEnNounSingular, IngUseNominal, false},
        {"VERB2", u"selling", u"cars", ClassEnNounPlural, IngUseNominal, false},
        {"ADJ2", u"growing", u"demand", ClassEnNounSingular, IngUseAdjectival, false},
        {"no list", u"flying", u"carpet", ClassEnNounSingular, 0, false},
    };
    for (const ListRow& r : rows) {
        SCOPED_TRACE(r.name);
        EnglishText text(TargetGerman);
        Sentence t(text,
                   {{u"a", ClassEnIndefiniteArticle, CatDeterminer},
                    {r.ing, ClassEnIngForm, CatVerb},
                    {r.noun, r.nounClass, CatNoun}},
                   {{0, 2, 0}});
        // The return value and the mark have to agree: true together with a use, or false with the
        // mark still at 0. For "flying carpet" the call returns false, which leaves the word open
        // for other rules.
        EXPECT_EQ(t.s->ClassifyIngByWordLists(1), r.expected != 0);
        EXPECT_EQ(t.word(1)->CategoryMark2, r.expected);
        EXPECT_EQ(t.word(1)->HasFeature(FeatNominalIng), r.compound);
    }

    // This has no field for the compound feature, since the collocation cases check only the
    // returned flag and the use.
    struct CollocationRow {
        const char* name;
        const char16_t* ing;
        const char16_t* noun;
        TWordClass nounClass;
        int expected;
    };
    // "Leading" appears twice to show that the next word matters: before the plural noun "figures"
    // it is adjectival, before the adjective "big" nothing is decided. "Spending" is tried with
    // "cuts" and "cut", so both numbers of the noun must lead to the nominal use.
    const CollocationRow collocations[] = {
        {"breaking news", u"breaking", u"news", ClassEnNounSingular, IngUseAdjectival},
        {"teaching assistant", u"teaching", u"assistant", ClassEnNounSingular, IngUseAdjectival},
        {"leading always", u"leading", u"figures", ClassEnNounPlural, IngUseAdjectival},
        {"spending cuts", u"spending", u"cuts", ClassEnNounPlural, IngUseNominal},
        {"spending cut", u"spending", u"cut", ClassEnNounSingular, IngUseNominal},
        {"before an adjective: nothing", u"leading", u"big", ClassEnAdjective, 0},
    };
    for (const CollocationRow& r : collocations) {
        SCOPED_TRACE(r.name);
        EnglishText text(TargetGerman);
        // There is no article here, so the -ing word is at 0 and the group covers 0-1, unlike the
        // word list cases, where it is at 1.
        Sentence t(text, {{r.ing, ClassEnIngForm, CatVerb}, {r.noun, r.nounClass, CatNoun}}, {{0, 1, 0}});
        EXPECT_EQ(t.s->ClassifyIngCollocations(0), r.expected != 0);
        EXPECT_EQ(t.word(0)->CategoryMark2, r.expected);
    }
}

// Runs one phrase for three targets to separate what depends on the language from what does not:
// the gender code on the word differs, while its number and the gender of its group are the same.
TEST(EnglishIngForms, NominalFormTakesNeuterSingularTargetCodes) {
    const struct {
        int target;
        // The gender code expected on the word itself, which is specific to the target: 3 for
        // German, 4 for Polish and -1 for French.
        int gender;
    } rows[] = {{TargetGerman, 3}, {TargetPolish, 4}, {TargetFrench, -1}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.target);
        EnglishText text(r.target);
        Sentence t(
            text,
            {{u"by", ClassNoOutput, CatPreposition}, {u"reading", ClassEnIngForm, CatVerb, with(u"read")}},
            {{1, 1, 5}});
        t.s->ClassifyIngForm(1);
        EXPECT_EQ(t.word(1)->CategoryMark2, IngUseNominal);
        EXPECT_EQ(t.word(1)->TargetNumber, 1);
        EXPECT_EQ(t.word(1)->TargetGender, r.gender);
        // The group uses its own gender constant, independent of the target's numbering, so it is
        // neuter even for French, where the word's code is -1.
        EXPECT_EQ(t.word(1)->GetGroup()->Gender, GroupGenderNeuter);
    }
}

// Tests the step that gives the group after a verbal form its kind, with the use of that form set
// by hand instead of being found by ClassifyIngForm.
TEST(EnglishIngForms, VerbalFormObjectKind) {
    // groupKind is what the following group has before the call and expectedKind what it must have
    // afterwards; equal values mean that the group has to be left alone.
    struct KindRow {
        const char* name;
        const char16_t* verb;
        int use;
        const char16_t* next;
        TWordClass nextClass;
        TCategory nextCategory;
        testing::TKindArg groupKind;
        testing::TKindArg expectedKind;
        TCase expectedCase;
    };
    // The result depends on the verb, its use and the next word. With nominal use, "reading" gives
    // a noun group 42, but "being" gives it 41 and the nominative. An adjective group gets 44
    // after a nominal form and 43 after an adjectival one. An incoming kind other than 0 is no
    // protection in itself: 12 is replaced by 41 in the adverbial row, while the prepositional 5
    // stays.
    const KindRow rows[] = {
        {"nominal form, noun group: 42", u"reading", IngUseNominal, u"books", ClassEnNounPlural, CatNoun, 0,
         42, CaseNone},
        {"nominal form, adjectival group: 44", u"seeming", IngUseNominal, u"happy", ClassEnAdjective,
         CatAdjective, 0, 44, CaseNone},
        {"being, noun group: 41 in the nominative", u"being", IngUseNominal, u"teacher", ClassEnNounSingular,
         CatNoun, 0, 41, CaseNominative},
        {"adverbial form: 41", u"reading", IngUseAdverbial, u"books", ClassEnNounPlural, CatNoun, 12, 41,
         CaseNone},
        {"adjectival form before an adjective group: 43", u"looking", IngUseAdjectival, u"happy",
         ClassEnAdjective, CatAdjective, 0, 43, CaseNone},
        {"a prepositional group is never changed", u"reading", IngUseNominal, u"books", ClassEnNounPlural,
         CatNoun, 5, 5, CaseNone},
        {"a subject pronoun is never an object", u"reading", IngUseNominal, u"he", ClassEnPronoun, CatPronoun,
         0, 0, CaseNone},
    };
    for (const KindRow& r : rows) {
        SCOPED_TRACE(r.name);
        EnglishText text(TargetGerman);
        // A local copy lets the lambda capture the use by value, so the setter does not refer back
        // to the row.
        const int use = r.use;
        // The next word marks a clause start in each row, so the rows expecting a new kind also
        // show that this feature does not stop the change. The null base leaves that word's
        // BaseForm untouched.
        Sentence t(
            text,
            {{r.verb, ClassEnIngForm, CatVerb, [use](TExprWordEn& w) { w.CategoryMark2 = quint8(use); }},
             {r.next, r.nextClass, r.nextCategory, with(nullptr, {FeatClauseStart})}},
            {{0, 0, 0}, {1, 1, r.groupKind}});
        // The argument is the index of the verbal form, not of the group to change; the group
        // checked afterwards is that of the following word, at 1.
        t.s->SetVerbalFormObjectKind(0);
        EXPECT_EQ(t.word(1)->GetGroup()->Kind, r.expectedKind);
        // The case is checked in the unchanged rows too, so a rule that kept the kind but still
        // set a case would fail. Only the row with "being" expects a case here.
        EXPECT_EQ(t.word(1)->GetGroup()->TargetCase, r.expectedCase);
    }
}

} // namespace
} // namespace wf::ing_forms_test
