// The three steps of a sentence (Analyze, Transfer, Finish), the accessors of the rule passes, the
// subject and name memories and the analysis dump.
#include "engine/sentences/base_expression.h"

#include "dictionary/grammar/part_of_speech_texts.h"
#include "dictionary/grammar/word_types.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "engine/sentences/expressions.h"
#include "engine/sentences/plain_classes.h"
#include "engine/target/target_rules.h"
#include "foundation/language/language_table.h"
#include "tests/engine/support/engine_test_support.h"
#include "tests/engine/support/in_memory_pair.h"
#include "tests/engine/support/sentence_builder.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

using namespace Qt::StringLiterals;
using testing::SentenceBuilder;

// Everything the recording classes did, in order.
using Log = std::shared_ptr<QStringList>;

// A word that logs its steps and looks itself up in the subset's main dictionary.
class RecordingWord : public TPlainExprWord {
public:
    // The parameter hides the member of the same name, so the move empties only the parameter. All
    // recording classes share one string list, which puts the steps of words, lists and sentences
    // into a single order.
    RecordingWord(TBaseExprWords* list, Log log) : TPlainExprWord(list), log(std::move(log)) {}
    // This step and the next only log and don't call the base class, so meanings and translations
    // stay as a test has set them up.
    void PruneMeanings() override { *log << u"prune:"_s + Text; }
    void BuildTranslations() override { *log << u"build:"_s + Text; }
    // Calls the base class as well, because the nested-sentence test reads the OutputText it
    // leaves behind.
    void StoreTranslationText() override {
        *log << u"store:"_s + Text;
        TPlainExprWord::StoreTranslationText();
    }
    // Logs before anything can fail, so misses show up too, and the suffix tells a relaxed try
    // from a strict one. Without a subset the look-up is a miss.
    bool LookUp(const QString& text, bool relaxed, bool) override {
        *log << u"lookup:"_s + text + (relaxed ? u" relaxed"_s : u""_s);
        int index = -1;
        if (!Subset || !Subset->MainDictionary->FindWord(text, index)) return false;
        TMeaning& meaning = Meanings.GetItem(Meanings.Add());
        meaning.Entry.Headword = Subset->MainDictionary->GetEntryText(index);
        meaning.BaseForm = meaning.Entry.Headword;
        meaning.WordClass = ClassEnNounSingular;
        meaning.Category = CatNoun;
        // Gives the word a second reading, so that callers can be tested on more than one. It
        // copies reading 0, which is the new one only if the list was empty before the call.
        Meanings.Duplicate(0, ClassNoOutput);
        return true;
    }
    Log log;
};

class RecordingWords : public TPlainExprWords {
public:
    // Languages and subset are taken from the sentence, so the list can't disagree with its owner.
    // The factory is handed on for the creation of the words.
    RecordingWords(TBaseExpression* sentence, TPairFactory* factory, Log log)
        : TPlainExprWords(sentence, sentence->Subset, sentence->SourceLanguage, sentence->TargetLanguage,
                          factory),
          log(std::move(log)) {}
    // Only logs: no spacing is changed in these tests.
    void FixPunctuationSpacing() override { *log << u"spacing"_s; }
    Log log;
};

class RecordingSentence : public TPlainExpression {
public:
    RecordingSentence(TExpressions* owner, Log log) : TPlainExpression(owner), log(std::move(log)) {}
    // The label of the sentence in the log is its first word, or "-" when it has none. Tests
    // therefore give each sentence a different first word.
    QString name() { return GetWords()->GetCount() > 0 ? GetWords()->GetWord(0)->Text : u"-"_s; }
    void RunTransferPasses() override { *log << u"transfer-passes:"_s + name(); }
    void FinishTargetPunctuation() override { *log << u"closing:"_s + name(); }
    // The hook runs after the entry is logged and before the real work. A test can so let
    // something happen in the middle of the step and still see whether the step is completed.
    void RecordSentenceSubjects() override {
        *log << u"subjects:"_s + name();
        if (onSubjects) onSubjects();
        TPlainExpression::RecordSentenceSubjects();
    }
    void DumpAnalysis() override {
        *log << u"dump:"_s + name();
        TPlainExpression::DumpAnalysis();
    }
    // Empty unless a test sets it, hence the check before the call.
    std::function<void()> onSubjects;
    Log log;
};

// Target rules whose passes log their names.
class RecordingRules : public TTargetRules {
public:
    explicit RecordingRules(Log log) : log(std::move(log)) {}
    // Takes the standard passes in their order and wraps each one, so the log shows the order
    // while the real pass still runs.
    std::vector<TTargetPass> PassesFor(int targetLanguage) const override {
        std::vector<TTargetPass> passes = TStandardTargetRules().PassesFor(targetLanguage);
        for (TTargetPass& pass : passes) {
            // The wrapper keeps its own copies of log, name and the old Run, so it stays usable
            // after the rules object is gone. The old Run is captured before the assignment
            // replaces it; otherwise the wrapper would call itself.
            pass.Run = [log = log, name = pass.Name.toString(), run = pass.Run](TBaseExpression& sentence) {
                *log << name;
                run(sentence);
            };
        }
        return passes;
    }
    Log log;
};

class RecordingFactory : public TPlainPairFactory {
public:
    // The log is copied and not moved, because the body still needs the parameter for the target
    // rules.
    explicit RecordingFactory(Log log) : log(log) { TargetRules = std::make_shared<RecordingRules>(log); }
    std::unique_ptr<TBaseExpression> CreateExpression(TExpressions& owner) override {
        return std::make_unique<RecordingSentence>(&owner, log);
    }
    std::unique_ptr<TBaseExprWords> CreateWordList(TBaseExpression& sentence) override {
        // Passes this factory on, so that the words of the list are recording words too.
        return std::make_unique<RecordingWords>(&sentence, this, log);
    }
    std::unique_ptr<TBaseExprWord> CreateWord(TBaseExprWords& list) override {
        return std::make_unique<RecordingWord>(&list, log);
    }
    Log log;
};

// An English source list whose sentences, word lists and words all come from the recording
// factory. Settings are optional.
struct Fixture {
    explicit Fixture(int target = LanguageGerman, std::shared_ptr<const TSettingsSnapshot> settings = nullptr)
        : log(std::make_shared<QStringList>()),
          guard(LanguageEnglish, target, std::make_shared<RecordingFactory>(log)),
          list(LanguageEnglish, target, nullptr, std::move(settings)) {}
    // The cast holds because CreateExpression of the guarded factory makes nothing but
    // RecordingSentence objects.
    RecordingSentence* sentence(int i = 0) { return static_cast<RecordingSentence*>(list.GetItem(i)); }
    // Returns what happened since the last call and empties the log. It clears the shared list
    // instead of replacing it, so all holders keep writing to the same one. Tests also call it
    // just to drop entries from the set-up.
    QString events() {
        const QString text = log->join(u' ');
        log->clear();
        return text;
    }

    // The order of the members matters: the factory in guard needs the log, and guard has to be in
    // place before list is created.
    Log log;
    testing::PairFactoryGuard guard;
    TExpressions list;
};

// The names in the order in which the passes must run, without a space at either end, so the tests
// add their own separators.
const QString GermanPasses =
    u"MarkGermanSubordinateClauses JoinGermanCompounds PlaceGermanInfinitives "
    u"PlaceGermanVerbParts JoinGermanHyphenCompounds ContractGermanPrepositionArticle"_s;

TEST(BaseExpression, CreationValues) {
    Fixture f;
    SentenceBuilder b(f.list);
    TBaseExpression* s = b.sentence();
    EXPECT_EQ(s->Owner, &f.list);
    EXPECT_EQ(s->SourceLanguage, LanguageEnglish);
    EXPECT_EQ(s->TargetLanguage, LanguageGerman);
    EXPECT_EQ(s->StartOffset, 0);
    EXPECT_EQ(s->EndOffset, 0);
    // The only one of these flags that starts as true.
    EXPECT_TRUE(s->AfterDash);
    EXPECT_FALSE(s->AfterCommaQuote || s->EndsCommaQuote || s->AfterDoubleHyphen || s->IsTitle ||
                 s->ArchiveHit);
    EXPECT_TRUE(s->AnalysisText.isEmpty());
}

// An empty sentence still goes through all three steps. There is nothing to store, so no "store:"
// entry appears, and the dump is called but writes no text.
TEST(BaseExpression, SentenceWithoutWords) {
    Fixture f;
    SentenceBuilder b(f.list);
    b.sentence()->Analyze(0);
    b.sentence()->Transfer();
    b.sentence()->Finish();
    EXPECT_EQ(f.events(), u"transfer-passes:- "_s + GermanPasses + u" spacing closing:- subjects:- dump:-"_s);
    EXPECT_TRUE(b.sentence()->AnalysisText.isEmpty());
    EXPECT_EQ(f.list.Subjects.GetCount(), 0);
}

TEST(BaseExpression, TransferByTargetAndWorkingMode) {
    struct Case {
        int target;
        TWorkMode mode;
        QString events;
    };
    // The mode decides only about "spacing": it runs in the automatic and tester modes and is left
    // out in the other three. "closing" always runs. Portuguese has no target passes at all,
    // Russian just one.
    const Case cases[] = {
        {LanguageGerman, WorkModeContextAutomatic, u"store:a store:b "_s + GermanPasses + u" spacing closing:a"_s},
        {LanguageGerman, WorkModeNoSpacing, u"store:a store:b "_s + GermanPasses + u" closing:a"_s},
        {LanguageGerman, WorkModeTester, u"store:a store:b "_s + GermanPasses + u" spacing closing:a"_s},
        {LanguageGerman, WorkModeReducedAnalysis, u"store:a store:b "_s + GermanPasses + u" closing:a"_s},
        {LanguageGerman, WorkModeWordCodes, u"store:a store:b "_s + GermanPasses + u" closing:a"_s},
        {LanguageEnglish, WorkModeContextAutomatic,
         u"store:a store:b InvertEnglishQuestion SwapEnglishAdverbAndAuxiliary JoinEnglishHyphenPrefix "
         u"RemoveDoubleEnglishTo RemoveEnglishToAfterLet MoveEnglishAuxiliaryBeforeAdverb UseEnglishThatAfterIndefinite "
         u"PlaceEnglishVerbAfterBe PlaceEnglishNotAfterHaveBeen UseEnglishQuotationMarks spacing closing:a"_s},
        {LanguagePortuguese, WorkModeContextAutomatic, u"store:a store:b spacing closing:a"_s},
        {LanguageRussian, WorkModeContextAutomatic, u"store:a store:b UseRussianPrepositionForms spacing closing:a"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.target) + " mode " + std::to_string(WorkModeCode(c.mode)));
        Fixture f(c.target, testing::snapshotForMode(c.mode));
        SentenceBuilder b(f.list);
        b.word(u"a"_s).word(u"b"_s);
        // Drops whatever building the sentence has logged, so the comparison starts with Transfer.
        f.events();
        b.sentence()->Transfer();
        EXPECT_EQ(f.events().toStdString(), c.events.toStdString());
    }
}

TEST(BaseExpression, TransferRunsThePassesOfTheRulesTheFactoryHasNow) {
    // The passes are asked of the rules once and kept: rules put in later, or none, are followed.
    struct Case {
        std::shared_ptr<const TTargetRules> rules;
        QString events;
    };
    Fixture f;
    SentenceBuilder b(f.list);
    b.word(u"a"_s);
    // A second log for the replacement rules. Pass names landing here and not in the main log show
    // which rules object was asked.
    const Log other = std::make_shared<QStringList>();
    // The first and last entries hold the rules the factory starts with, read before the loop
    // replaces them. The last case so checks the way back from no rules to the original ones.
    const Case cases[] = {
        {f.guard.Factory->TargetRules, u"store:a "_s + GermanPasses + u" spacing closing:a"_s},
        {std::make_shared<RecordingRules>(other), u"store:a spacing closing:a"_s},
        {nullptr, u"store:a spacing closing:a"_s},
        {f.guard.Factory->TargetRules, u"store:a "_s + GermanPasses + u" spacing closing:a"_s},
    };
    for (const Case& c : cases) {
        f.guard.Factory->TargetRules = c.rules;
        f.events();
        other->clear();
        b.sentence()->Transfer();
        EXPECT_EQ(f.events().toStdString(), c.events.toStdString());
        // The second log gets the names only in the second case, where there are rules and they
        // aren't the original ones. For null rules both logs stay without pass names.
        EXPECT_EQ(other->join(u' ').toStdString(), c.rules && c.rules != cases[0].rules ? GermanPasses.toStdString() : "");
    }
}

TEST(BaseExpression, StopRequests) {
    testing::IdleWorker worker;
    Fixture f;
    f.list.Thread = &worker;
    SentenceBuilder b(f.list);
    b.word(u"a"_s).word(u"b"_s).group(0, 1, GroupTypeNoun, KindSubject);
    // With the end at 9000, names noted before 1000 are too old, so "Old" at 1 would be dropped if
    // the ageing ran. Its survival below shows that Finish stopped before that step.
    b.sentence()->EndOffset = 9000;
    f.list.Names.SetFrequency(u"Old"_s, 1);
    worker.Terminate();
    f.events();
    // The stop is already requested here. The words are still stored, but passes, spacing and
    // closing are left out.
    b.sentence()->Transfer();
    EXPECT_EQ(f.events(), u"store:a store:b"_s);

    // A stop that comes while the subjects are recorded ends Finish there.
    testing::IdleWorker second;
    f.list.Thread = &second;
    // Raises the stop from inside RecordSentenceSubjects, after Finish has begun, so the check
    // that follows this step has to notice it.
    f.sentence()->onSubjects = [&second] { second.Terminate(); };
    b.sentence()->Finish();
    EXPECT_EQ(f.events(), u"subjects:a"_s);
    EXPECT_EQ(f.list.Names.Count(), 1);
    EXPECT_TRUE(b.sentence()->AnalysisText.isEmpty());
    EXPECT_EQ(f.list.Subjects.GetCount(), 1); // the step itself ran to its end
}

TEST(BaseExpression, NamesAgeOverTheLast8000Characters) {
    struct Case {
        int endOffset;
        QString names;
    };
    // A name goes when its position is less than the end offset minus 8000. With 8000 the limit is
    // 0 and "Early" at 0 just stays; with 8001 it is 1 and "Early" goes. With 12000 the limit is
    // 4000, so "Late" at 3000 goes too.
    const Case cases[] = {{8000, u"Early Late"_s}, {8001, u"Late"_s}, {9000, u"Late"_s}, {12000, u""_s}};
    for (const Case& c : cases) {
        Fixture f;
        SentenceBuilder b(f.list);
        // The second argument serves as a position in the text here, since it is compared with the
        // end offset of the sentence.
        f.list.Names.SetFrequency(u"Early"_s, 0);
        f.list.Names.SetFrequency(u"Late"_s, 3000);
        b.sentence()->EndOffset = c.endOffset;
        b.sentence()->Finish();
        QStringList names;
        for (int n = 0; n < f.list.Names.Count(); ++n)
            names << f.list.Names.GetWord(n);
        EXPECT_EQ(names.join(u' '), c.names) << c.endOffset;
    }
}

// Three levels, labelled a, x and y. In each step a sentence finishes its own work before the
// sentences nested in its words begin.
TEST(BaseExpression, NestedSentencesGoThroughTheStepsFromTheirParent) {
    Fixture f;
    SentenceBuilder b(f.list);
    b.word(u"a"_s).nested([](SentenceBuilder& inner) {
        inner.word(u"x"_s).nested([](SentenceBuilder& deeper) { deeper.word(u"y"_s); });
    });
    // Translate 0 takes "b" out of pruning and building, but it must still be stored, or it would
    // be lost from the output.
    b.word(u"b"_s).set([](TBaseExprWord& w) { w.Translate = 0; });
    f.events();
    // RunTransferPasses belongs to Analyze in spite of its name and comes before the meanings are
    // pruned. Transfer doesn't call it again.
    b.sentence()->Analyze(0);
    EXPECT_EQ(f.events(), u"transfer-passes:a prune:a build:a transfer-passes:x prune:x build:x "
                          u"transfer-passes:y prune:y build:y"_s);
    b.sentence()->Transfer();
    EXPECT_EQ(f.events(), u"store:a store:b "_s + GermanPasses + u" spacing closing:a store:x "_s +
                              GermanPasses + u" spacing closing:x store:y "_s + GermanPasses +
                              u" spacing closing:y"_s);
    b.sentence()->Finish();
    EXPECT_EQ(f.events(), u"subjects:a dump:a subjects:x dump:x subjects:y dump:y"_s);
    // The untranslated word comes out as its source text.
    EXPECT_EQ(b.words()->GetWord(1)->OutputText, u"b"_s);
}

TEST(BaseExpression, AListThatKeepsNoAnalysisTextWritesNoDumpNorDoItsNestedLists) {
    Fixture f;
    // Set on the outer list alone, yet no "dump:x" may appear either. DumpAnalysis isn't even
    // called here, unlike for a sentence without words, where it runs and writes nothing.
    f.list.KeepsAnalysisText = false;
    SentenceBuilder b(f.list);
    b.word(u"a"_s).nested([](SentenceBuilder& inner) { inner.word(u"x"_s); });
    b.sentence()->Analyze(0);
    b.sentence()->Transfer();
    f.events();
    b.sentence()->Finish();
    EXPECT_EQ(f.events(), u"subjects:a subjects:x"_s);
    EXPECT_TRUE(b.sentence()->AnalysisText.isEmpty());
}

// The only word with two translations is "y", two levels down, so the answer depends on the search
// going through all nested lists. The single "A *0" of the outer word is no alternative.
TEST(BaseExpression, AlternativeWordsDepthFirst) {
    Fixture f;
    SentenceBuilder b(f.list);
    b.word(u"a"_s).translations({u"A *0"_s}).nested([](SentenceBuilder& inner) {
        inner.word(u"x"_s).nested([](SentenceBuilder& deeper) {
            deeper.word(u"y"_s).translations({u"Y1"_s, u"Y2"_s});
        });
    });
    EXPECT_TRUE(b.sentence()->HasAlternativeWords());
    // Steps from the outer word to "x" and then in the same way to "y". Once "y" isn't to be
    // translated, its two translations no longer count.
    TBaseExprWord* inner = NestedSentences(b.words()->GetWord(0))->GetItem(0)->GetWords()->GetWord(0);
    NestedSentences(inner)->GetItem(0)->GetWords()->GetWord(0)->Translate = 0;
    EXPECT_FALSE(b.sentence()->HasAlternativeWords());
}

TEST(BaseExpression, LookUpWordAs) {
    testing::InMemoryPair pair;
    // A single entry: "house" is found and the other texts tried here are not.
    pair.main({u"house_Haus"_s});
    auto log = std::make_shared<QStringList>();
    testing::PairFactoryGuard guard(LanguageEnglish, LanguageGerman, std::make_shared<RecordingFactory>(log));
    TExpressions list(nullptr, LanguageEnglish, LanguageGerman, testing::makeSnapshot());
    SentenceBuilder b(list);
    b.word(u"houses"_s).word(u"xyz"_s);
    TBaseExpression& s = *b.sentence();
    TBaseExprWord& hit = *b.words()->GetWord(0);
    // A reading from before the call, to show that the look-up replaces the old readings and
    // doesn't add to them.
    hit.Meanings.Add();
    log->clear();
    // The text looked up and the text shown differ on purpose: "house" ends up as base form,
    // "HOUSES" as word text. The strict try succeeds, so no relaxed one follows.
    EXPECT_TRUE(s.LookUpWordAs(0, u"house"_s, u"HOUSES"_s, ClassEnVerbBase));
    EXPECT_EQ(log->join(u' '), u"lookup:house"_s);
    EXPECT_EQ(hit.Text, u"HOUSES"_s);
    EXPECT_EQ(hit.BaseForm, u"house"_s);
    ASSERT_EQ(hit.Meanings.GetCount(), 2); // the old meaning went first
    // Both readings take the requested class, even the copy made with ClassNoOutput. The category
    // follows the class, so the noun from the dictionary becomes a verb.
    for (int m = 0; m < 2; ++m) {
        EXPECT_EQ(hit.Meanings.GetItem(m).WordClass, ClassEnVerbBase);
        EXPECT_EQ(hit.Meanings.GetItem(m).Category, CategoryFromCode(WordTypeCategory(31, LanguageEnglish)));
    }
    EXPECT_EQ(hit.WordClass, ClassEnVerbBase);
    EXPECT_EQ(hit.Category, CatVerb);

    TBaseExprWord& miss = *b.words()->GetWord(1);
    miss.Meanings.Add();
    log->clear();
    // After the strict try fails, a relaxed one is made. A failed call isn't without effect: the
    // word keeps its text but loses its old readings and has no class.
    EXPECT_FALSE(s.LookUpWordAs(1, u"nothing"_s, u"shown"_s, ClassEnVerbBase));
    EXPECT_EQ(log->join(u' '), u"lookup:nothing lookup:nothing relaxed"_s);
    EXPECT_EQ(miss.Text, u"xyz"_s);
    EXPECT_EQ(miss.Meanings.GetCount(), 0);
    EXPECT_EQ(miss.WordClass, ClassNotSet);
    // Without a class the readings keep theirs; without a shown text the word keeps its own.
    EXPECT_TRUE(s.LookUpWordAs(1, u"house"_s, QString(), ClassNotSet));
    EXPECT_EQ(miss.Text, u"xyz"_s);
    EXPECT_EQ(miss.Meanings.GetItem(0).WordClass, ClassEnNounSingular);
    // The list has two words, so index 5 must give false and not reach past the end.
    EXPECT_FALSE(s.LookUpWordAs(5, u"house"_s, QString(), ClassNotSet));
}

TEST(BaseExpression, AccessorsAndSubjects) {
    Fixture f;
    SentenceBuilder b(f.list);
    b.word(u"the"_s, ClassEnDefiniteArticle, CatDeterminer)
        .word(u"dogs"_s, ClassEnNounPlural, CatNoun)
        .features({FeatGroupHead})
        .set([](TBaseExprWord& w) {
            w.PersonNumber = 6;
            w.TargetNumber = 2;
        });
    b.word(u"bark"_s, ClassEnVerbBase, CatVerb).word(u"loudly"_s, ClassEnAdverb, CatAdverb);
    // Words 0 and 1 form the subject, word 2 the verb and word 3 the object. The object is there
    // to show that other noun groups aren't recorded as subjects.
    b.group(0, 1, GroupTypeNoun, KindSubject)
        .group(2, 2, GroupTypeVerb)
        .group(3, 3, GroupTypeNoun, KindObject);
    TBaseExprGroup* noun = b.words()->GetGroup(0);
    noun->Gender = 1;
    noun->Number = 2;
    noun->TargetGender = 3;
    TBaseExpression& s = *b.sentence();
    EXPECT_TRUE(s.IsValidIndex(3));
    EXPECT_FALSE(s.IsValidIndex(4));
    EXPECT_TRUE(s.IsLastWord(3));
    EXPECT_TRUE(s.IsFirstWord(0));
    EXPECT_TRUE(s.InSameGroup(0, 1));
    EXPECT_FALSE(s.InSameGroup(1, 2));
    // An index outside the sentence is in no group and gives false.
    EXPECT_FALSE(s.InSameGroup(0, 9));
    EXPECT_TRUE(s.WordClassInSet(1, WordClassSetOf({ClassEnNounPlural})));
    EXPECT_FALSE(s.AltWordClassInSet(1, WordClassSetOf({ClassEnNounPlural})));
    // Any word of a noun group leads to its marked head, so "the" gives 1. A word in a verb group
    // gives its own index back.
    EXPECT_EQ(s.GetNounGroupHead(0), 1);
    EXPECT_EQ(s.GetNounGroupHead(2), 2);
    // The target gender 3 is set on the group alone, the target number 2 on the word alone. The
    // two accessors thus draw on different places.
    EXPECT_EQ(s.GetTargetGender(1), 3);
    EXPECT_EQ(s.GetTargetNumber(1), 2);
    s.RecordSentenceSubjects();
    ASSERT_EQ(f.list.Subjects.GetCount(), 1);
    const TSentenceSubject* subject = f.list.Subjects.GetItem(0);
    // The text is that of the head and not of the whole group. Gender and number come with it from
    // the group, the person from the word.
    EXPECT_EQ(subject->Text, u"dogs"_s);
    EXPECT_EQ(subject->Gender, 1);
    EXPECT_EQ(subject->Number, 2);
    EXPECT_EQ(subject->TargetGender, 3);
    EXPECT_EQ(subject->TargetNumber, 2);
    EXPECT_EQ(subject->PersonNumber, 6);
    EXPECT_TRUE(subject->Features.test(198));
}

TEST(BaseExpression, AnalysisDump) {
    // Builds the same sentence for both parts below, so the two dumps differ only through the
    // diagnostic switches.
    auto build = [](SentenceBuilder& b) {
        b.word(u"The"_s, ClassEnDefiniteArticle, CatDeterminer)
            .word(u"dog"_s, ClassEnNounSingular, CatNoun)
            .features({FeatGroupHead});
        b.word(u"barks"_s, ClassEnVerbThirdPerson, CatVerb)
            .features({FeatTransitive})
            .set([](TBaseExprWord& w) { w.Negation1 = 1; });
        // "and" is left out of every group and has to appear in the dump between the brackets of
        // its neighbours. The clause start on "runs" gives the single bar before its group.
        b.word(u"and"_s, ClassEnConjunction, CatConjunction)
            .word(u"runs"_s, ClassEnVerbThirdPerson, CatVerb)
            .features({FeatClauseStart});
        b.group(0, 1, GroupTypeNoun, KindSubject)
            .group(2, 2, GroupTypeVerb)
            .group(4, 4, GroupTypeVerb, KindNoFunction);
        TBaseExprGroup* noun = b.words()->GetGroup(0);
        noun->CaseText = u"N"_s;
        noun->TargetCaseText = u"A"_s;
        noun->Gender = 1;
        noun->Number = 1;
        noun->TargetGender = 2;
        noun->TargetNumber = 1;
        TBaseExprGroup* verb = b.words()->GetGroup(1);
        verb->PersonNumber = 3;
        verb->VerbForm = 1;
        verb->TargetPersonNumber = 3;
        verb->TargetVerbForm = 2;
    };
    // Taken from the abbreviation table, so the expected text follows a change there. Both verb
    // groups use the entry for no function.
    const QString subject = GrammarCategoryAbbreviation(quint8(GroupKindCode(KindSubject)), 0);
    const QString none = GrammarCategoryAbbreviation(0, 0);
    {
        Fixture f;
        SentenceBuilder b(f.list);
        build(b);
        b.sentence()->DumpAnalysis();
        // Without switches the noun group shows just its cases, the target one in square brackets:
        // "N[A]". The (T) follows "barks", which is transitive, and is missing after "runs".
        EXPECT_EQ(b.sentence()->AnalysisText.toStdString(),
                  (u"  ||  { "_s + subject + u" (cas:N[A]) The dog (cgn) } < "_s + none +
                   u" barks (T) > and   |  < "_s + none + u" runs > "_s)
                      .toStdString());
    }
    {
        // All switches on: each word is followed by its class number, and the groups show their
        // grammar values.
        Fixture f(LanguageGerman,
                  testing::makeSnapshot([](TSettingsSnapshot& s) { s.DiagnosticSwitches.fill(true); }));
        SentenceBuilder b(f.list);
        build(b);
        b.sentence()->DumpAnalysis();
        // The first verb group lists 3, 1, 3 and 2 as set in build, in the order person, form,
        // target person, target form. "runs" has none of these set and shows zeros, and neg is -1
        // where no negation was set.
        EXPECT_EQ(b.sentence()->AnalysisText.toStdString(),
                  (u"  ||  { "_s + subject +
                   u" (cas:N[A] gen:1 num:1 gendest:2 numdest:1) The [116] dog [1] (cgn) } < "_s + none +
                   u" ( pn:3 vc:1 pndoc:3 vcdoc:2 neg:1) barks [32] (T) > and [91]   |  < "_s + none +
                   u" ( pn:0 vc:0 pndoc:0 vcdoc:0 neg:-1) runs [32] > "_s)
                      .toStdString());
    }
}

} // namespace
} // namespace wf
