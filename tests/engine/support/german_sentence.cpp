/*
 * Keeps one list of German sentences, fills it from a builder or from text, and runs chosen steps
 * of the German analysis on a sentence. Names and subjects are stored on the list, not on a
 * sentence, so they are shared by its sentences.
 */
#include "tests/engine/support/german_sentence.h"

#include "engine/target/target_rules.h"
#include "tests/engine/support/engine_test_support.h"

namespace wf::testing {

GermanSentences::GermanSentences(TDictionariesSubset* subset,
                                 std::shared_ptr<const TSettingsSnapshot> settings, int targetLanguage)
    : m_factory(std::make_shared<TGermanPairFactory>(std::make_shared<TStandardTargetRules>())) {
    if (!settings) settings = makeSnapshot();
    m_list = std::make_unique<TExpressions>(LanguageGerman, targetLanguage, subset, std::move(settings));
    // Set before any sentence is made, since build and sentence cast to the German class without a
    // check.
    m_list->Factory = m_factory;
}

GermanSentences& GermanSentences::names(const QStringList& recognised) {
    for (const QString& name : recognised)
        m_list->Names.AddWord(name);
    return *this;
}

GermanSentences& GermanSentences::subject(const TSentenceSubject& subject) {
    m_list->Subjects.Add(subject);
    return *this;
}

TExpressionDe& GermanSentences::build(const std::function<void(SentenceBuilder&)>& fill) {
    SentenceBuilder builder(*m_list);
    if (fill) fill(builder);
    return *static_cast<TExpressionDe*>(builder.sentence());
}

TExpressionDe& GermanSentences::split(const QString& text) {
    // The list may already hold sentences, so the old count is the index of the first new one:
    // with 2 present, sentence 2 is returned.
    const int before = m_list->GetCount();
    m_list->SplitText(text, true, 0, QString(), QString(), false, -1);
    return sentence(before);
}

TExpressionDe& GermanSentences::sentence(int n) {
    return *static_cast<TExpressionDe*>(m_list->GetItem(n));
}

void GermanSentences::runStep(TExpressionDe& sentence, int k) {
    runSteps(sentence, k, k);
}

void GermanSentences::runSteps(TExpressionDe& sentence, int first, int last) {
    // Steps run in table order, whatever the range; rows without a function are skipped.
    for (const TGermanStep& step : GermanSteps())
        if (step.Number >= first && step.Number <= last && step.Run) (sentence.*step.Run)();
}

int germanStep(QStringView name, int run) {
    for (const TGermanStep& step : GermanSteps())
        if (step.Run && step.Name == name && --run == 0) return step.Number;
    qFatal("no German step %s", qPrintable(name.toString()));
}

} // namespace wf::testing
