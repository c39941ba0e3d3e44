// The rules of the other target languages never touch an English-German sentence, and the English and
// German targets run none of them.

#include "engine/target/french_rules.h"
#include "engine/target/italian_rules.h"
#include "engine/target/romance_order.h"
#include "engine/target/spanish_rules.h"
#include "engine/target/target_codes.h"
#include "engine/target/target_rules.h"

#include "foundation/language/language_table.h"
#include "tests/engine/target/rule_sentence.h"

#include <gtest/gtest.h>

#include <random>

namespace wf {
namespace {

using namespace Qt::StringLiterals;
using testing::RuleSentence;
using testing::RuleWord;

// Runs the rules of the other targets through one shared table and checks that they keep to their
// own language. A trigger sentence, built afresh for each run, is turned into text before and
// after a rule: the text must stay the same for English-German pairs and must change for the
// rule's own target. Another test looks through the pass lists of the English and German targets
// for the same rules, by name and by address. The last one feeds random sentences to the rules and
// checks that the word list stays consistent. A new rule is covered by these tests once it stands
// in operations().
struct Operation {
    const char* name;
    // A plain function pointer, so that its address can be compared with the function held in a
    // target pass.
    testing::RulePass run;
    int target; // the target it acts for
};

// Built on the first call and shared by the tests through the reference. The three order rules at
// the end are listed for French alone, so the tests that use the table's target run them for
// French and not for Italian or Spanish.
const std::vector<Operation>& operations() {
    static const std::vector<Operation> list = {
        {"UsePolishVocalicPrepositions", UsePolishVocalicPrepositions, LanguagePolish},
        {"PlacePolishPrepositionalAdjectives", PlacePolishPrepositionalAdjectives, LanguagePolish},
        {"PlaceFrenchPronouns", PlaceFrenchPronouns, LanguageFrench},
        {"FormFrenchQuestion", FormFrenchQuestion, LanguageFrench},
        {"AttachFrenchPronouns", AttachFrenchPronouns, LanguageFrench},
        {"ContractFrenchWords", ContractFrenchWords, LanguageFrench},
        {"ElideFrenchWords", ElideFrenchWords, LanguageFrench},
        {"UseFrenchPrevocalicAdjectives", UseFrenchPrevocalicAdjectives, LanguageFrench},
        {"PlaceItalianPronouns", PlaceItalianPronouns, LanguageItalian},
        {"FormItalianQuestion", FormItalianQuestion, LanguageItalian},
        {"AttachItalianEnclitics", AttachItalianEnclitics, LanguageItalian},
        {"ContractItalianWords", ContractItalianWords, LanguageItalian},
        {"AttachItalianCliticsToInfinitive", AttachItalianCliticsToInfinitive, LanguageItalian},
        {"PlaceItalianNon", PlaceItalianNon, LanguageItalian},
        {"PlaceSpanishPronouns", PlaceSpanishPronouns, LanguageSpanish},
        {"FormSpanishQuestion", FormSpanishQuestion, LanguageSpanish},
        {"AttachSpanishEnclitics", AttachSpanishEnclitics, LanguageSpanish},
        {"ContractSpanishWords", ContractSpanishWords, LanguageSpanish},
        {"AttachSpanishCliticsToInfinitive", AttachSpanishCliticsToInfinitive, LanguageSpanish},
        {"UseRussianPrepositionForms", UseRussianPrepositionForms, LanguageRussian},
        {"UseHungarianArticleForm", UseHungarianArticleForm, LanguageHungarian},
        {"PlaceAdjectivesAfterNouns", PlaceAdjectivesAfterNouns, LanguageFrench},
        {"MovePrepositionalAdverbs", MovePrepositionalAdverbs, LanguageFrench},
        {"ChooseInfinitivePreposition", ChooseInfinitivePreposition, LanguageFrench},
    };
    return list;
}

// Words that would set off every rule of the other targets.
std::vector<RuleWord> triggers() {
    // The callback runs after RuleSentence has filled in the word, so it replaces the rendering:
    // "it" keeps "la" as its OutputText but has "il" as its FixedRendering.
    const auto conjoint = [](TBaseExprWord& w) {
        w.PronounPosition = 4;
        w.FixedRendering = u"il"_s;
    };
    // One sentence of 21 words serves all the rules, so a stretch that sets off one of them must
    // survive when another is added. triggerGroups() refers to these words by index; inserting a
    // word before the end shifts the groups behind it.
    return {
        {u"The"_s, u"a"_s, CatDeterminer},
        {u"red"_s,
         u"z drewna"_s,
         CatAdjective,
         {},
         [](TBaseExprWord& w) { w.IncludeEntryOption(EntryOptionHyphenStartOrMovableAdjective); }},
        {u"car"_s, u"w"_s, CatNoun, {FeatGroupHead}},
        {u"has"_s,
         u"da'"_s,
         CatVerb,
         {FeatQuestionVerb},
         [](TBaseExprWord& w) {
             // RuleSentence creates its words with ClassNotSet, so a word class has to be set
             // here.
             w.WordClass = ClassInfinitive;
             w.GenerationRecord.VerbFormCode = 8;
             w.TargetFormCode = 32;
             w.TargetPersonNumber = 3;
         }},
        {u"it"_s, u"la"_s, CatPronoun, {}, conjoint},
        {u"what"_s, u"de les"_s, CatPronoun, {FeatQuestionWord, FeatFrenchCe}},
        {u","_s, u","_s},
        {u"that"_s, u"que"_s},
        {u"barely"_s, u"à peine"_s, CatAdverb},
        {u"red"_s, u"ti"_s, CatAdjective},
        {u"go"_s, u"non ci è"_s, CatVerb, {}, [](TBaseExprWord& w) { w.FormCode = 11; }},
        {u"the"_s, u"a el"_s},
        {u"wtorek"_s, u"ablak"_s, CatNoun},
        {u"in"_s, u"w"_s},
        {u"Tuesday"_s, u"wtorek"_s},
        {u"on"_s, u"v"_s},
        {u"Tuesday"_s, u"vtornik"_s},
        {u"fine"_s, u"beau"_s, CatAdjective},
        {u"tree"_s, u"arbre"_s, CatNoun},
        {u"see"_s, u"veo"_s, CatVerb},
        {u"him"_s, u"lo"_s, CatPronoun, {}, [](TBaseExprWord& w) { w.FixedRendering = u"él"_s; }},
    };
}

std::vector<testing::RuleGroup> triggerGroups() {
    // Gives the group of "beau" and "arbre", words 17 and 18, a singular target number, which
    // RuleGroup has no field for.
    const auto singular = [](TBaseExprGroup& g) { g.TargetNumber = 1; };
    // Indexes into triggers(), both ends included: 0 to 2 is "The red car", 4 is "it", 9 is the
    // second "red", 17 to 18 is "fine tree" and 20 is "him".
    return {{0, 2, GroupTypeNoun, KindSubject},
            {4, 4, GroupTypeNoun, KindObject},
            {9, 9, GroupTypeNoun, 0},
            {17, 18, GroupTypeNoun, KindObject, {}, singular},
            {20, 20, GroupTypeNoun, KindObject}};
}

// Everything the rules may change, as text.
QString snapshot(RuleSentence& s) {
    // Writes one line per word with its fields joined by "|". The source text is among them, so a
    // move shows even between words with equal output. A rule that changes some other field would
    // go unnoticed by the comparison, and that field has to be added here.
    QStringList parts;
    for (int i = 0; i < s.words_().GetCount(); ++i) {
        // The group is read for words outside triggerGroups() as well, so each word must have one.
        TBaseExprWord& w = s.word(i);
        TBeforeAfter& record = s.words_().GetBeforeAfter(i);
        parts << QStringList{w.Text,
                             w.OutputText,
                             record.GetBefore(),
                             record.GetAfter(),
                             QString::fromStdString(w.Features.to_string()),
                             w.RuleList1.join(u'/'),
                             QString::number(w.PronounPosition),
                             QString::number(w.ProducesOutput),
                             QString::number(w.TargetFormCode),
                             QString::number(w.Negation2),
                             QString::number(w.GetGroup()->First) + u'-' +
                                 QString::number(w.GetGroup()->Last)}
                     .join(u'|');
    }
    // With one line per word, an added or dropped word changes the text too.
    return parts.join(u'\n');
}

// Both directions of the pair are tried with words that meet the rules' conditions, so it is the
// language check of each rule that has to stop it.
TEST(TargetRulesGuard, EnglishGermanSentencesAreLeftAlone) {
    for (const auto& [source, target] :
         {std::pair{LanguageEnglish, LanguageGerman}, {LanguageGerman, LanguageEnglish}}) {
        for (const Operation& operation : operations()) {
            SCOPED_TRACE(std::string(operation.name) + " " + std::to_string(source) + "->" +
                         std::to_string(target));
            // A fresh sentence for each rule, so that a change made by one cannot hide or cause a
            // change in the next.
            RuleSentence s(source, target, triggers(), triggerGroups());
            const QString before = snapshot(s);
            operation.run(s.sentence());
            EXPECT_EQ(snapshot(s), before);
        }
    }
}

// The trigger sentence does set off each rule for its own target, so the test above is not empty.
TEST(TargetRulesGuard, TheTriggersWorkForTheirOwnTarget) {
    // When a rule gains a new condition, this test fails until triggers() meets it. Without that,
    // the English-German test would pass for the wrong reason.
    for (const Operation& operation : operations()) {
        SCOPED_TRACE(operation.name);
        RuleSentence s(LanguageEnglish, operation.target, triggers(), triggerGroups());
        const QString before = snapshot(s);
        operation.run(s.sentence());
        EXPECT_NE(snapshot(s), before);
    }
}

// A rule could be listed for these targets under another name, so the name and the function are
// compared separately.
TEST(TargetRulesGuard, EnglishAndGermanTargetsRunNoneOfThem) {
    for (int target : {TargetEnglish, TargetGerman}) {
        for (const TTargetPass& pass : TStandardTargetRules().PassesFor(target)) {
            for (const Operation& operation : operations()) {
                EXPECT_NE(pass.Name.toString().toStdString(), std::string(operation.name));
                // target() returns null when Run holds something other than a plain function of
                // this signature, such as a lambda. The address check then passes and the name is
                // what remains to tell the rule.
                auto* fn = pass.Run.target<void (*)(TBaseExpression&)>();
                EXPECT_TRUE(fn == nullptr || *fn != operation.run) << operation.name;
            }
        }
    }
}

} // namespace
} // namespace wf

namespace wf {
namespace {

// Random sentences of every target: no rule may break the word list (words inside their groups, groups
// in order) or read outside it.
TEST(TargetRulesGuard, RandomSentencesKeepTheWordListWhole) {
    // Mixes words the rules look for with awkward ones: an empty output, a single blank, a lone
    // comma and outputs of two words.
    const QStringList outputs = {u"de"_s,    u"les"_s,  u"le"_s,    u"w"_s,      u"wtorek"_s,   u"lo"_s,
                                 u"amico"_s, u"a el"_s, u"ti"_s,    u"non va"_s, u","_s,        u"que"_s,
                                 u"da'"_s,   u"beau"_s, u"homme"_s, QString(),   u"z drewna"_s, u"à peine"_s,
                                 u"ce"_s,    u"il"_s,   u" "_s};
    const TCategory categories[] = {CatNoun,        CatVerb,       CatAdjective, CatAdverb, CatPronoun,
                              CatConjunction, CatDeterminer, CatNumeral,   CatNone};
    const TFeature features[] = {FeatQuestionVerb, FeatQuestionWord, FeatMovedByRule, FeatGroupHead,
                                 FeatFrenchCe,     FeatSplitPart,    FeatNumberLike,  FeatConditionPrep};
    // A fixed seed gives the same sentences on each run, so the round number in the trace is
    // enough to find a failing case again. An extra draw anywhere changes the sentences after it.
    std::mt19937 random(36);
    // Returns 0 to n - 1; n must be greater than zero.
    const auto pick = [&](int n) { return int(random() % unsigned(n)); };
    for (int round = 0; round < 300; ++round) {
        // Takes the 24 rules in turn, so round 25 runs the second one. In 300 rounds each rule
        // gets 12 or 13 sentences.
        const Operation& operation = operations()[size_t(round) % operations().size()];
        SCOPED_TRACE(std::string(operation.name) + " round " + std::to_string(round));
        std::vector<RuleWord> words;
        const int count = 1 + pick(9);
        for (int w = 0; w < count; ++w) {
            // The braces fix the order of evaluation from left to right, so the output is drawn
            // before the category with any compiler.
            RuleWord word{u"w"_s + QString::number(w), outputs.at(pick(int(outputs.size()))),
                          categories[pick(std::size(categories))]};
            if (pick(2)) word.features.push_back(features[pick(std::size(features))]);
            const int position = pick(3) == 0 ? 4 : 0;
            const int code = pick(4) == 0 ? 10 : -1;
            const TWordClass wordClass = pick(4) == 0 ? ClassInfinitive : TWordClass(ClassNotSet);
            // Captures by value, because the callback runs later, when RuleSentence is built, and
            // these locals are gone by then.
            word.more = [position, code, wordClass](TBaseExprWord& w) {
                w.PronounPosition = quint8(position);
                w.TargetFormCode = code;
                w.WordClass = wordClass;
                // An infinitive gets the code that the preposition rule treats as purpose, so that
                // rule has something to act on.
                w.FormCode = wordClass == ClassInfinitive ? 11 : 0;
                w.IncludeEntryOption(EntryOptionHyphenStartOrMovableAdjective);
            };
            words.push_back(word);
        }
        std::vector<testing::RuleGroup> groups;
        // Cuts the sentence into stretches of one to three words that cannot overlap. The end is
        // held to the last word: with five words, a start at 3 and a draw of 2, the stretch ends
        // at 4 and not 5.
        for (int first = 0; first < count;) {
            const int last = std::min(count - 1, first + pick(3));
            // About one stretch in three stays without a group, so the rules also meet loose
            // words.
            if (pick(3) > 0)
                groups.push_back({first, last, pick(2) ? GroupTypeNoun : GroupTypeVerb,
                                  pick(2) ? KindObject : KindSubject});
            // Sometimes leaves one word between two stretches. Starting beyond last keeps the
            // groups in order and ends the loop.
            first = last + 1 + pick(2);
        }
        RuleSentence s(LanguageEnglish, operation.target, words, groups);
        operation.run(s.sentence());
        // An empty string means that no invariant is broken; otherwise the text returned appears
        // in the failure.
        EXPECT_EQ(s.words_().CheckInvariants(), QString());
        // A rule may move words or merge their output, but must neither add nor remove a word.
        EXPECT_EQ(s.words_().GetCount(), count);
    }
}

} // namespace
} // namespace wf
