/*
 * Carries a sentence through the base steps and answers questions about its words and groups.
 * Analyze only descends into the sentences nested under the words; Transfer makes the words'
 * texts, lets the factory's target passes work on them and tidies the punctuation; Finish passes
 * subjects to the owner, drops old names and writes the dump. Transfer and Finish also descend, as
 * their last act. They ask for termination between stages, so a stopped sentence can stay half
 * processed. The owner may be null: settings then come from the default snapshot, and the work
 * that needs a factory, names or subjects is left out.
 */
#include "engine/sentences/base_expression.h"

#include "dictionary/grammar/part_of_speech_texts.h"
#include "dictionary/grammar/word_types.h"
#include "engine/sentences/expressions.h"
#include "engine/sentences/pair_factories.h"
#include "engine/sentences/sentence_state.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "engine/words/default_snapshot.h"
#include "foundation/settings/trans_settings.h"

namespace wf {

namespace {

// The dump switches of the settings, in their order.
enum DumpOption {
    // These values index DiagnosticSwitches directly, from 0 here to 9 for DumpWordClass, so a
    // name inserted or moved shifts the switch read by those after it.
    DumpGroupGender,
    DumpGroupNumber,
    DumpTargetGender,
    DumpTargetNumber,
    DumpPersonNumber,
    DumpVerbForm,
    DumpTargetPersonNumber,
    DumpTargetVerbForm,
    DumpNegation,
    DumpWordClass,
};

// The target passes of a factory for a target. The rules give the same passes for every sentence: the list
// is asked of them once per thread for as long as the factory, its rules object and the target stay the
// same (the rules are held, so a new object at the same address is never taken for the old one). It is
// handed out shared: a nested sentence that asks for other passes leaves the list being run untouched.
std::shared_ptr<const std::vector<TTargetPass>> targetPasses(const TPairFactory& factory, int target) {
    // One entry per thread: a request with another factory, rules object or target replaces it, so
    // two targets taking turns on a thread ask the rules each time.
    struct TKnown {
        const TPairFactory* Factory = nullptr;
        std::shared_ptr<const TTargetRules> Rules;
        int Target = -1;
        std::shared_ptr<const std::vector<TTargetPass>> Passes;
    };
    thread_local TKnown known;
    if (!known.Passes || known.Factory != &factory || known.Rules != factory.TargetRules ||
        known.Target != target) {
        // The list is built before the keys change: if TargetPasses throws, the old list still
        // stands beside its own keys.
        known.Passes = std::make_shared<const std::vector<TTargetPass>>(factory.TargetPasses(target));
        known.Factory = &factory;
        known.Rules = factory.TargetRules;
        known.Target = target;
    }
    return known.Passes;
}

} // namespace

// The owner is kept as a plain pointer and must outlive the sentence's use of it. Subset and
// languages are copied once, so a later change in the owner does not reach this sentence; without
// an owner they keep their null and zero defaults until someone sets them.
TBaseExpression::TBaseExpression(TExpressions* owner) : Owner(owner) {
    if (owner) {
        Subset = owner->Subset;
        SourceLanguage = owner->SourceLanguage;
        TargetLanguage = owner->TargetLanguage;
    }
}

TBaseExpression::~TBaseExpression() {
    // A later sentence made at this address is another sentence to the trace.
    ForgetTracedSentence(this);
}

// The body stands in this source file, so other source files cannot instantiate it. Counts are
// read again on each turn, and null entries of a nested list are passed over, so fn always gets a
// real sentence.
template <class Fn>
void TBaseExpression::forEachNested(Fn fn) {
    TBaseExprWords* words = wordList();
    if (!words) return;
    for (int i = 0; i < words->GetCount(); ++i) {
        TBaseExprWord* word = words->WordAt(i);
        TExpressions* nested = NestedSentences(word);
        if (!nested) continue;
        for (int s = 0; s < nested->GetCount(); ++s)
            if (TBaseExpression* sentence = nested->GetItem(s)) fn(*sentence);
    }
}

TBaseExpression* TBaseExpression::GetPrevious() const {
    return Owner ? Owner->GetPreviousOf(this) : nullptr;
}

// ---- accessors ----

bool TBaseExpression::IsLastWord(int i) {
    // An index beyond the end also counts as last, as does any index when there is no list.
    TBaseExprWords* words = wordList();
    return !words || i + 1 >= words->GetCount();
}

bool TBaseExpression::InSameGroup(int i, int j) {
    // Word i must be in a real group, or two ungrouped words could pass as sharing one. Word j
    // needs no such test: equality with i's real group settles it.
    if (!IsValidIndex(i) || !IsValidIndex(j) || !IsWordInGroup(i)) return false;
    TBaseExprWords* words = wordList();
    return words->WordAt(i)->AssignedGroup() == words->WordAt(j)->AssignedGroup();
}

bool TBaseExpression::AltWordClassInSet(int i, const TWordClassSet& set) {
    const TBaseExprWord* word = validWord(i);
    return word && InSet(set, word->AltWordClass);
}

bool TBaseExpression::HasAlternativeWords() {
    TBaseExprWords* words = wordList();
    if (!words) return false;
    for (int i = 0; i < words->GetCount(); ++i) {
        TBaseExprWord* word = words->WordAt(i);
        if (word->Translate && word->Translations.GetCount() > 1) return true;
        // Nested sentences are searched even when the word that holds them is not translated
        // itself.
        if (TExpressions* list = NestedSentences(word)) {
            for (int s = 0; s < list->GetCount(); ++s) {
                TBaseExpression* nested = list->GetItem(s);
                if (nested && nested->HasAlternativeWords()) return true;
            }
        }
    }
    return false;
}

// Reads word i from the dictionary under lookupText, optionally showing another text and forcing a
// word class on every meaning found. The first try passes false as the second look-up argument;
// true is tried only when that finds nothing. An empty shownText leaves the word's text to the
// look-up.
bool TBaseExpression::LookUpWordAs(int i, const QString& lookupText, const QString& shownText,
                                   TWordClass wordClass) {
    if (!IsValidIndex(i)) return false;
    TBaseExprWord* word = listWord(i);
    word->Meanings.Clear();
    const QString saved = word->Text;
    const bool shown = !shownText.isEmpty();
    if (shown) word->AssignText(shownText);
    bool found = word->LookUp(lookupText, false, false);
    if (!found) found = word->LookUp(lookupText, true, false);
    if (found && word->Meanings.GetCount() > 0) {
        TMeaning& first = word->Meanings.GetItem(0);
        word->BaseForm = first.BaseForm.isEmpty() ? first.Entry.Headword : first.BaseForm;
        // A class no higher than ClassNoOutput forces nothing: the meanings keep the class and
        // category the look-up gave them.
        if (wordClass > ClassNoOutput) {
            const TCategory category =
                CategoryOfClass(wordClass, SourceLanguage);
            for (int m = 0; m < word->Meanings.GetCount(); ++m) {
                TMeaning& meaning = word->Meanings.GetItem(m);
                meaning.WordClass = wordClass;
                meaning.Category = category;
            }
            word->SetWordClass(wordClass);
        }
        // Assigned once more, so that the shown text is what stands after the look-up and the
        // class change.
        if (shown) word->AssignText(shownText);
        return true;
    }
    // Reached when nothing was found, or when the look-up succeeded but left no meaning; in the
    // second case the answer is still true. The old text comes back, the old meanings do not: they
    // were cleared at the start.
    if (shown) word->AssignText(saved);
    return found;
}

void TBaseExpression::GetSegmentBounds(int i, int& first, int& last) {
    first = last = -1;
    if (TBaseExprWords* words = GetWords()) words->GetSegmentBounds(i, first, last);
}

int TBaseExpression::GetNounGroupHead(int i) {
    TBaseExprWords* words = wordList();
    TBaseExprWord* word = words ? words->WordAt(i) : nullptr;
    if (!word) return i;
    TBaseExprGroup* group = word->GetGroup();
    if (!words->IsRealGroup(group) || group->GroupType != GroupTypeNoun) return i;
    // The last word is not tested because it is the answer anyway when no earlier word is marked.
    // In a group of words 3 to 6, a mark on 4 gives 4 and no mark gives 6.
    for (int w = group->First; w < group->Last; ++w)
        if (listWord(w)->HasFeature(FeatGroupHead)) return w;
    return group->Last;
}

int TBaseExpression::GetTargetGender(int i) {
    TBaseExprWord* word = listWord(i);
    // The word's own gender wins over its group's. Zero is a gender here and only a negative value
    // means unset, unlike the number below, where zero means unset.
    if (word->TargetGender >= 0) return word->TargetGender;
    return word->GetGroup()->TargetGender;
}

int TBaseExpression::GetTargetNumber(int i) {
    TBaseExprWord* word = listWord(i);
    if (word->TargetNumber > 0) return word->TargetNumber;
    return word->GetGroup()->TargetNumber;
}

const TSettingsSnapshot& TBaseExpression::Settings() const {
    return Owner ? Owner->Settings() : DefaultSettingsSnapshot();
}

bool TBaseExpression::TracingWordRules() const {
    return TracingRules();
}

void TBaseExpression::TraceWordRule(QStringView function, int i, QStringView rule) {
    TraceRule(function, *this, i, rule);
}

TParsedEntries* TBaseExpression::RunParsedEntries() const {
    return Owner ? Owner->ParsedEntries.get() : nullptr;
}

std::unique_ptr<TNestedSentences> TBaseExpression::NewNestedSentences() {
    if (Owner) return std::make_unique<TExpressions>(*Owner);
    // Without an owner the list is built from this sentence's own languages and subset, so nested
    // sentences still work in the same pair.
    return std::make_unique<TExpressions>(SourceLanguage, TargetLanguage, Subset, nullptr);
}

bool TBaseExpression::IsTerminated() const {
    return Owner && Owner->IsTerminated();
}

// ---- the steps ----

void TBaseExpression::Analyze(int a) {
    forEachNested([a](TBaseExpression& nested) { nested.Analyze(a); });
}

// Word texts are generated before the first target pass, so the passes find them in place. Nested
// sentences come last, so a pass on this sentence cannot count on their finished text.
void TBaseExpression::Transfer() {
    TBaseExprWords* words = wordList();
    if (words) {
        // Each word's text generated from its rendering: traced as a phase, each word with the lines, the
        // generator and the values that made its text.
        RunTracedPhase(*this, u"transfer", u"GenerateWords", u"words/word_generation.cpp", [words] {
            for (int i = 0; i < words->GetCount(); ++i)
                words->WordAt(i)->StoreTranslationText();
        });
    }
    if (IsTerminated()) return;
    if (Owner && Owner->Factory) {
        TStepTrace* const trace = ActiveStepTrace();
        const auto passes = targetPasses(*Owner->Factory, TargetLanguage);
        for (const TTargetPass& pass : *passes) {
            // An entry without a function is passed over before tracing, so it leaves no step in
            // the trace.
            if (!pass.Run) continue;
            if (trace) {
                TTracedStep traced(*trace, *this, pass.Number, pass.Name, u"target rules", pass.File);
                pass.Run(*this);
                traced.Finish();
            } else {
                pass.Run(*this);
            }
            // Stopping here also skips the spacing fix, the closing punctuation and the nested
            // sentences.
            if (IsTerminated()) return;
        }
    }
    // The work mode can switch off only the spacing fix; the closing punctuation runs in any mode,
    // and without an owner too.
    if (words && !SkipsSpacingFix(WorkModeOf(Settings()))) words->FixPunctuationSpacing();
    FinishTargetPunctuation();
    forEachNested([](TBaseExpression& nested) { nested.Transfer(); });
}

void TBaseExpression::Finish() {
    RecordSentenceSubjects();
    if (IsTerminated()) return;
    if (Owner && EndOffset > 8000) {
        // The value stored as a name's frequency is compared with a text offset: with EndOffset
        // 10000 the limit is 2000, so a name holding 1999 goes and one holding 2000 stays.
        const qint64 limit = qint64(EndOffset) - 8000;
        // Runs from the end because Delete shifts the later names down; going forwards would skip
        // the one after each deletion.
        for (int n = Owner->Names.Count() - 1; n >= 0; --n)
            if (Owner->Names.GetFrequency(n) < limit) Owner->Names.Delete(n);
    }
    if (IsTerminated()) return;
    // A sentence without an owner has nobody to switch the dump off, so it is always written.
    if (!Owner || Owner->KeepsAnalysisText) DumpAnalysis();
    if (IsTerminated()) return;
    forEachNested([](TBaseExpression& nested) { nested.Finish(); });
}

void TBaseExpression::RecordSentenceSubjects() {
    TBaseExprWords* words = wordList();
    if (!words || !Owner) return;
    for (int i = 0; i < words->GetCount(); ++i) {
        TBaseExprGroup* group = words->WordAt(i)->GetGroup();
        // Only the group's first word gets through, so a group of words 2 to 4 is recorded once,
        // at 2, and subjects reach the owner in text order.
        if (!words->IsRealGroup(group) || group->GroupType != GroupTypeNoun || group->First != i) continue;
        if (!group->InKindSet1or2()) continue;
        const int head = GetNounGroupHead(i);
        TBaseExprWord* h = words->GetWord(head);
        TSentenceSubject subject;
        subject.Text = h->Text;
        // Gender and number come from the group, while text, person and features come from its
        // head word. The target values are the head's own where set, else the group's.
        subject.Gender = group->Gender;
        subject.Number = group->Number;
        subject.TargetGender = GetTargetGender(head);
        subject.TargetNumber = GetTargetNumber(head);
        subject.PersonNumber = h->PersonNumber;
        subject.Features = h->Features;
        Owner->Subjects.Add(subject);
    }
}

QString TBaseExpression::dumpWord(int i) {
    // Neither the list nor the word is tested for null: the caller must pass a valid index, as
    // WordCodeText and DumpAnalysis do.
    TBaseExprWords* words = wordList();
    TBaseExprWord* word = words->WordAt(i);
    const auto& options = Settings().DiagnosticSwitches;
    QString text;
    // The first word gets the double bar even when it also starts a clause. With the switches off,
    // a plain first word "the" opening a noun group labelled X in case N gives "  ||  { X (cas:N)
    // the ".
    if (i == 0)
        text += QStringLiteral("  ||  ");
    else if (word->HasFeature(FeatClauseStart))
        text += QStringLiteral("  |  ");
    TBaseExprGroup* group = word->GetGroup();
    const bool real = words->IsRealGroup(group);
    const QString label =
        real ? GrammarCategoryAbbreviation(quint8(GroupKindCode(group->Kind)), group->SubKind) : QString();
    if (real && group->First == i && group->GroupType == GroupTypeNoun) {
        QString info = QStringLiteral("cas:") + group->CaseText;
        // The target case is added only when it differs: source N and target A give "cas:N[A]".
        if (!group->TargetCaseText.isEmpty() && group->TargetCaseText != group->CaseText)
            info += u'[' + group->TargetCaseText + u']';
        if (options[DumpGroupGender]) info += QStringLiteral(" gen:%1").arg(group->Gender);
        if (options[DumpGroupNumber]) info += QStringLiteral(" num:%1").arg(group->Number);
        if (options[DumpTargetGender]) info += QStringLiteral(" gendest:%1").arg(group->TargetGender);
        if (options[DumpTargetNumber]) info += QStringLiteral(" numdest:%1").arg(group->TargetNumber);
        text += QStringLiteral("{ ") + label + u' ' + u'(' + info + QStringLiteral(") ");
    } else if (real && group->First == i && group->GroupType == GroupTypeVerb) {
        QString info;
        if (options[DumpPersonNumber]) info += QStringLiteral(" pn:%1").arg(group->PersonNumber);
        if (options[DumpVerbForm]) info += QStringLiteral(" vc:%1").arg(group->VerbForm);
        if (options[DumpTargetPersonNumber])
            info += QStringLiteral(" pndoc:%1").arg(group->TargetPersonNumber);
        if (options[DumpTargetVerbForm]) info += QStringLiteral(" vcdoc:%1").arg(group->TargetVerbForm);
        // Negation is read from the group's first word, not from the group like the other verb
        // values.
        if (options[DumpNegation]) info += QStringLiteral(" neg:%1").arg(word->Negation1);
        text += QStringLiteral("< ") + label + u' ';
        // A noun group's brackets always hold at least the case, but a verb group's text is empty
        // when its switches are off, hence the test.
        if (!info.isEmpty()) text += u'(' + info + QStringLiteral(") ");
    }
    text += word->Text + u' ';
    if (options[DumpWordClass]) text += QStringLiteral("[%1] ").arg(ClassCode(word->WordClass));
    const QString properties = WordPropertiesText(word->Features, word->CategoryMark2, word->CategoryMark1);
    if (!properties.isEmpty()) text += u'(' + properties + QStringLiteral(") ");
    if (word->HasFeature(FeatGroupHead)) text += QStringLiteral("(cgn) ");
    // Tested apart from the opening mark, so a one-word group gets both around its word. Groups of
    // other types get neither.
    if (real && group->Last == i) {
        if (group->GroupType == GroupTypeNoun)
            text += QStringLiteral("} ");
        else if (group->GroupType == GroupTypeVerb)
            text += QStringLiteral("> ");
    }
    return text;
}

void TBaseExpression::DumpAnalysis() {
    TBaseExprWords* words = wordList();
    if (!words) return;
    for (int i = 0; i < words->GetCount(); ++i) {
        // The text is added to what AnalysisText already holds, so a second call would write the
        // sentence twice.
        AnalysisText += dumpWord(i);
        TBaseExprWord* word = words->WordAt(i);
        TExpressions* list = NestedSentences(word);
        if (!list) continue;
        for (int s = 0; s < list->GetCount(); ++s)
            if (TBaseExpression* nested = list->GetItem(s)) AnalysisText += nested->AnalysisText;
    }
}

} // namespace wf
