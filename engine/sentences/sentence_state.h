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
// write, after each step that changed the sentence, the step's number and name and the lines of the words
// it changed, old ("-") and new ("+"). Off (no active trace) a driver pays one pointer test per step.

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
    TTracedStep(TStepTrace& trace, TBaseExpression& sentence, int number, QStringView name, QStringView stage);
    // Writes the step and its changed words, when it changed any.
    void Finish();

private:
    TStepTrace& m_trace;
    TBaseExpression& m_sentence;
    int m_number;
    QString m_name;
    QString m_stage;
    bool m_wanted;
    QStringList m_before;
};

} // namespace wf
