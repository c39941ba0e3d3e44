#include "engine/sentences/sentence_state.h"

#include "engine/engine_code_names.h"
#include "engine/engine_codes.h"
#include "engine/sentences/base_expression.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"

#include <atomic>

namespace wf {

using namespace Qt::StringLiterals;

namespace {

std::atomic<TStepTrace*> activeTrace{nullptr};

// The rendering chosen so far: a fixed one, the output text once it is made (without the blanks around
// it), else the candidate in use.
QString renderingOf(const TBaseExprWord& word) {
    if (!word.FixedRendering.isEmpty()) return word.FixedRendering;
    const QString output = word.GetOutputText().trimmed();
    if (!output.isEmpty()) return output;
    if (const TTranslation* t = word.Translations.At(word.CurrentTranslation >= 0 ? word.CurrentTranslation : 0))
        return t->GetText();
    return {};
}

// The line of word i without its index; only the features in shown when that is not empty.
QString wordState(const TBaseExprWords& words, int i, const FeatureSet& shown = {}) {
    const TBaseExprWord* w = words.WordAt(i);
    if (!w) return {};
    QString line = w->Text;
    if (!w->BaseForm.isEmpty() && w->BaseForm != w->Text) line += u" ["_s + w->BaseForm + u']';
    line += u" c"_s + QString::number(ClassCode(w->WordClass)) + u' ' + CategoryName(w->Category);
    if (w->CategoryMark1) line += u" #"_s + QString::number(w->CategoryMark1);
    if (w->CategoryMark2) line += u" @"_s + QString::number(w->CategoryMark2);
    if (w->FormCode) line += u" vt"_s + QString::number(w->FormCode);
    if (w->RuleValue6) line += u" dep"_s;
    line += w->StateMarks();
    if (!w->ProducesOutput) line += u" silent"_s;
    QStringList features;
    for (int f = 0; f < int(w->Features.size()); ++f)
        if (w->Features.test(size_t(f)) && (shown.none() || shown.test(size_t(f))))
            features << FeatureName(f);
    line += u" {"_s + features.join(u',') + u'}';
    const TBaseExprGroup* group = w->GetGroup();
    if (words.IsRealGroup(group))
        line += u' ' + GroupTypeName(group->GroupType) + u' ' + QString::number(group->First) + u'-' +
                QString::number(group->Last) + u' ' + GroupKindName(group->Kind);
    const QString rendering = renderingOf(*w);
    if (!rendering.isEmpty()) line += u" => \""_s + rendering + u'"';
    return line;
}

QStringList wordStates(TBaseExpression& sentence) {
    QStringList lines;
    if (const TBaseExprWords* words = sentence.GetWords())
        for (int i = 0; i < words->GetCount(); ++i)
            lines << wordState(*words, i);
    return lines;
}

} // namespace

QString WordStateText(const TBaseExprWords& words, int i) {
    return QString::number(i) + u' ' + wordState(words, i);
}

QString GroupStateText(const TBaseExprGroup& group) {
    QString text = QStringLiteral("group %1-%2 type %3 kind %4 case %5/%6 gender %7/%8 number %9/%10")
                       .arg(group.First)
                       .arg(group.Last)
                       .arg(GroupTypeName(group.GroupType))
                       .arg(GroupKindName(group.Kind))
                       .arg(group.CaseText, group.TargetCaseText)
                       .arg(group.Gender)
                       .arg(group.TargetGender)
                       .arg(group.Number)
                       .arg(group.TargetNumber);
    text += QStringLiteral(" article %1 declension %2 rendered %3/%4")
                .arg(group.ArticleKind)
                .arg(group.DeclensionKind)
                .arg(group.RenderedGender)
                .arg(group.RenderedNumber);
    if (group.GroupType == GroupTypeVerb)
        text += QStringLiteral(" person %1/%2 form %3/%4")
                    .arg(group.PersonNumber)
                    .arg(group.TargetPersonNumber)
                    .arg(group.VerbForm)
                    .arg(group.TargetVerbForm);
    return text;
}

QStringList SentenceStateLines(TBaseExpression& sentence, const FeatureSet& shown) {
    QStringList lines;
    if (const TBaseExprWords* words = sentence.GetWords())
        for (int i = 0; i < words->GetCount(); ++i)
            lines << QString::number(i) + u' ' + wordState(*words, i, shown);
    return lines;
}

QString SentenceStateText(TBaseExpression& sentence, const FeatureSet& shown) {
    return SentenceStateLines(sentence, shown).join(u'\n');
}

bool TStepTrace::Wants(int number, QStringView name) const {
    if (OnlyStep.isEmpty()) return true;
    bool numeric = false;
    const int only = OnlyStep.toInt(&numeric);
    return numeric ? only == number : QStringView(OnlyStep).compare(name, Qt::CaseInsensitive) == 0;
}

TStepTrace* ActiveStepTrace() {
    return activeTrace.load(std::memory_order_acquire);
}

void SetActiveStepTrace(TStepTrace* trace) {
    activeTrace.store(trace, std::memory_order_release);
}

void ForgetTracedSentence(const TBaseExpression* sentence) {
    if (TStepTrace* trace = ActiveStepTrace(); trace && trace->LastSentence == sentence)
        trace->LastSentence = nullptr;
}

namespace {

// The innermost step traced on this thread.
thread_local TTracedStep* currentTracedStep = nullptr;

} // namespace

TTracedStep::TTracedStep(TStepTrace& trace, TBaseExpression& sentence, int number, QStringView name,
                         QStringView stage, QStringView file)
    : m_trace(trace), m_sentence(sentence), m_number(number), m_name(name.toString()),
      m_stage(stage.toString()), m_file(file.toString()), m_wanted(trace.Wants(number, name)),
      m_outer(currentTracedStep) {
    if (m_wanted) m_before = wordStates(sentence);
    currentTracedStep = this;
}

TTracedStep::~TTracedStep() {
    currentTracedStep = m_outer;
}

void TTracedStep::NoteRule(const QString& line) {
    // A word generated again the same way (each build of a sentence's renderings asks again) is one line.
    if (m_wanted && !m_rules.contains(line)) m_rules << line;
    // The step around this one shows the sum of its inner steps, its rules included.
    if (m_outer) m_outer->NoteRule(line);
}

bool TracingRules() {
    return currentTracedStep != nullptr;
}

void TraceRule(QStringView function, TBaseExpression& sentence, int word, QStringView rule,
               QStringView file) {
    TTracedStep* step = currentTracedStep;
    if (!step) return;
    const TBaseExprWords* words = sentence.GetWords();
    const QString text = words && words->IsValidIndex(word) ? words->WordAt(word)->Text : QString();
    QString line = u"rule "_s + function.toString();
    if (!file.isEmpty()) line += u" ["_s + file.toString() + u']';
    step->NoteRule(line + u' ' + QString::number(word) + u' ' + text + u": "_s + rule.toString());
}

void TTracedStep::Finish() {
    if (!m_wanted || !m_trace.Write) return;
    const QStringList after = wordStates(m_sentence);
    // A step whose words read the same is written only for the choices it named (pruning changes no
    // word's line, only its readings).
    if (after == m_before && m_rules.isEmpty()) return;
    QString text;
    if (m_trace.LastSentence != &m_sentence) {
        m_trace.LastSentence = &m_sentence;
        QStringList texts;
        if (const TBaseExprWords* words = m_sentence.GetWords())
            for (int i = 0; i < words->GetCount(); ++i)
                texts << words->WordAt(i)->Text;
        text += u"sentence: "_s + texts.join(u' ') + u'\n';
    }
    // A phase of no number (pruning, building the translations, generating the words) goes by its name.
    text += m_stage + u" step "_s + (m_number > 0 ? QString::number(m_number) + u' ' : QString()) + m_name;
    if (!m_file.isEmpty()) text += u" ["_s + m_file + u']';
    text += u'\n';
    for (const QString& rule : m_rules)
        text += u"  "_s + rule + u'\n';
    if (after.size() == m_before.size()) {
        // The same words: each changed word, old and new.
        for (qsizetype k = 0; k < after.size(); ++k)
            if (after[k] != m_before[k])
                text += u"  - "_s + QString::number(k) + u' ' + m_before[k] + u'\n' + u"  + "_s +
                        QString::number(k) + u' ' + after[k] + u'\n';
        m_trace.Write(text);
        return;
    }
    // The words between the unchanged start and the unchanged end: a join or a split shows as the lines it
    // removed and the lines it added, not as every word after it.
    qsizetype head = 0;
    while (head < m_before.size() && head < after.size() && m_before[head] == after[head])
        ++head;
    qsizetype tail = 0;
    while (tail < m_before.size() - head && tail < after.size() - head &&
           m_before[m_before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    for (qsizetype k = head; k < m_before.size() - tail; ++k)
        text += u"  - "_s + QString::number(k) + u' ' + m_before[k] + u'\n';
    for (qsizetype k = head; k < after.size() - tail; ++k)
        text += u"  + "_s + QString::number(k) + u' ' + after[k] + u'\n';
    m_trace.Write(text);
}

} // namespace wf
