#pragma once

// The printable state of a sentence, one line per word, and the step trace built on it.
//
// A word's line: its index and text, the reading (base form) in brackets when it differs, the grammar
// class ("c91") and category by name, the marks ("#" and "@" the category marks, "vt" the verb form code,
// "dep" a dependent infinitive, the marks of the word's language such as English "aux" and "inv", "silent"
// for a word that writes nothing), the features by name in braces, the group that holds it (type, span and
// kind by name) and the rendering chosen so far after "=>":
//
//   2 that [that] c91 Conjunction {FirstWord/ClauseStart} => "dass"
//   3 he c71 Pronoun {} Noun 3-3 Subject
//
// The same line appears in a trace and in a test's expectation (testing::englishState), so a trace line
// can be pasted into a test.
//
// The trace: while a TStepTrace is active, the analysis drivers (English and German) and the target rules
// write, after each step that changed the sentence or whose decision functions named a choice, the step's
// number, name and file, the rules its decision functions took ("rule" lines, see TraceRule) and the lines
// of the words it changed, old ("-") and new ("+"):
//
//   English analysis step 57 ResolveQuantifiersAndParticles [english/readings/quantifiers.cpp]
//     rule ResolveThat [english/readings/that.cpp] 2 that: the other readings -> that4
//     - 2 that c80 Determiner {} ...
//     + 2 that4 c91 Conjunction {ClauseStart} ...
//
// Pruning, building the translations and generating the words are steps of their own, named without a
// number ("English analysis step PruneMeanings [words/meaning_pruning.cpp]"), whose rule lines name for
// each word the reading dropped, subentry chosen, candidate built and form generated
// (TBaseExprWord::TraceChoice). Off (no active trace) a driver pays one pointer test per step, and a decision
// function one test of a thread-local pointer per rule it takes; no line is built.

#include "engine/engine_codes.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace wf {

class TBaseExprGroup;
class TBaseExprWords;
class TBaseExpression;

QString WordStateText(const TBaseExprWords& words, int i);
// A group's details beyond a word line's type, span and kind: case, gender and number (source/target),
// article and declension kinds, the gender and number rendered, and for a verb group person and form:
//
//   group 0-1 type Noun kind Subject case 1/1 gender 2/2 number 1/1 article 1 declension 1 rendered 2/1
QString GroupStateText(const TBaseExprGroup& group);
// With shown not empty only the features in it are written.
QStringList SentenceStateLines(TBaseExpression& sentence, const FeatureSet& shown = {});
QString SentenceStateText(TBaseExpression& sentence, const FeatureSet& shown = {});

class TStepTrace {
public:
    // Receives each block of the trace (whole lines, each ending with a line break).
    std::function<void(const QString&)> Write;
    // Empty: every step; else only the step of this name or number.
    QString OnlyStep;
    // The sentence written last: a block of another sentence starts with that sentence's words.
    const TBaseExpression* LastSentence = nullptr;

    bool Wants(int number, QStringView name) const;
};

// The trace the drivers write to; null when tracing is off. Set it before the translation starts and
// clear it after it ended (it is read by the translating threads).
TStepTrace* ActiveStepTrace();
void SetActiveStepTrace(TStepTrace* trace);
// A sentence that ends: the active trace no longer takes a sentence at its address for it.
void ForgetTracedSentence(const TBaseExpression* sentence);

// One traced step: the sentence's state before the step, compared with its state after it.
class TTracedStep {
public:
    // file: the source file of the pass (from engine/), written beside its name when not empty.
    TTracedStep(TStepTrace& trace, TBaseExpression& sentence, int number, QStringView name, QStringView stage,
                QStringView file = {});
    ~TTracedStep();
    TTracedStep(const TTracedStep&) = delete;
    TTracedStep& operator=(const TTracedStep&) = delete;
    // Writes the step, the rules taken in it and its changed words, when it changed any.
    void Finish();
    // A rule a decision function took while the step ran (see TraceRule).
    void NoteRule(const QString& line);

private:
    TStepTrace& m_trace;
    TBaseExpression& m_sentence;
    int m_number;
    QString m_name;
    QString m_stage;
    QString m_file;
    bool m_wanted;
    QStringList m_before;
    QStringList m_rules;
    // The step this one runs inside (a clause rule inside its analysis step), restored at its end.
    TTracedStep* m_outer;
};

// Runs a phase of a sentence that is no numbered step (pruning the readings, building the translations)
// as a traced step of number 0, written by its name alone, when a trace is active, so that the trace shows
// each word it changed with the reading and rendering chosen.
template <class TRun>
void RunTracedPhase(TBaseExpression& sentence, QStringView stage, QStringView name, QStringView file,
                    TRun&& run) {
    if (TStepTrace* trace = ActiveStepTrace()) [[unlikely]] {
        TTracedStep traced(*trace, sentence, 0, name, stage, file);
        run();
        traced.Finish();
    } else {
        run();
    }
}

// Records, for the step traced on this thread (nothing when none is), that a decision function took one of
// its named rules: "rule <function> <word index> <word>: <rule>". A decision function keeps its rules in a
// small table, first match wins (TNamedRule, engine/sentences/passes.h), and names the row it took. A
// function that lives in another file than the step that calls it gives its file (from engine/), written
// after its name: "rule ResolveThat [english/readings/that.cpp] 2 that: ...".
void TraceRule(QStringView function, TBaseExpression& sentence, int word, QStringView rule,
               QStringView file = {});
// Whether a step is being traced on this thread (a caller may skip building a rule's name otherwise).
bool TracingRules();

} // namespace wf
