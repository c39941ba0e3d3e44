/*
 * Runs English test text or hand-built sentences through the English analysis and hands back
 * English sentences and words. An EnglishPair holds its factory, dictionary pair and settings and
 * makes one sentence list from them on first use; splitting and analysing all work on that list.
 * Step names become step numbers before anything runs, and the free functions do the same for a
 * sentence held by a SentenceBuilder.
 */
#include "tests/engine/support/english_words.h"

#include "engine/target/target_rules.h"

namespace wf::testing {

std::shared_ptr<TEnglishPairFactory> makeEnglishFactory() {
    return std::make_shared<TEnglishPairFactory>(std::make_shared<TStandardTargetRules>());
}

EnglishPair::EnglishPair(int targetLanguage, const std::function<void(TSettingsSnapshot&)>& settings)
    : factory(LanguageEnglish, targetLanguage, makeEnglishFactory()), pair(LanguageEnglish, targetLanguage),
      m_settings(makeSnapshot(settings)) {}

TExpressions& EnglishPair::list() {
    // Made once and kept, so later calls get the same list, with the sentences already in it.
    if (!m_list)
        m_list = std::make_unique<TExpressions>(LanguageEnglish, pair.TargetLanguage, pair.subset(), m_settings);
    return *m_list;
}

TBaseExprWords* EnglishPair::split(const QString& text) {
    TExpressions& sentences = list();
    sentences.SplitText(text, false, 0, QString(), QString(), false, -1);
    return sentences.GetCount() > 0 ? sentences.GetItem(0)->GetWords() : nullptr;
}

TExpressionEn* EnglishPair::sentence(int n) {
    TExpressions& sentences = list();
    return n >= 0 && n < sentences.GetCount() ? dynamic_cast<TExpressionEn*>(sentences.GetItem(n)) : nullptr;
}

TExpressionEn* EnglishPair::analyse(const QString& text, int first, int last) {
    split(text);
    // Without a first sentence, or with one that is not English, no step runs and the result is
    // null.
    TExpressionEn* english = sentence(0);
    if (english) english->RunSteps(first, last);
    return english;
}

TExpressionEn* EnglishPair::analyseStep(const QString& text, QStringView step) {
    // With k as both ends of the range the earlier steps are not run, so the step meets the words
    // as the split left them.
    const int k = englishStep(step);
    return analyse(text, k, k);
}

TExpressionEn* EnglishPair::analyseThrough(const QString& text, QStringView step) {
    return analyse(text, 1, englishStep(step));
}

int englishStep(QStringView name, int run) {
    const int k = TExpressionEn::StepNumber(name, run);
    // StepNumber answers 0 for a name or run it does not find; stopping here keeps that 0 from
    // reaching RunSteps as a step number.
    if (k == 0) qFatal("no English step %s (run %d)", qPrintable(name.toString()), run);
    return k;
}

TExpressionEn* englishSentence(SentenceBuilder& builder) {
    return dynamic_cast<TExpressionEn*>(builder.sentence());
}

void runEnglishSteps(SentenceBuilder& builder, int first, int last) {
    if (TExpressionEn* english = englishSentence(builder)) english->RunSteps(first, last);
}

void runEnglishStep(SentenceBuilder& builder, QStringView step, int run) {
    const int k = englishStep(step, run);
    runEnglishSteps(builder, k, k);
}

TExprWordEn* englishWord(TBaseExprWords* words, int i) {
    if (!words || i < 0 || i >= words->GetCount()) return nullptr;
    return dynamic_cast<TExprWordEn*>(words->WordAt(i));
}

std::function<void(TBaseExprWord&)> englishMarks(const std::function<void(TExprWordEn&)>& change) {
    // The change is captured by value, so the returned function may outlive the argument. A word
    // of another class is left as it was.
    return [change](TBaseExprWord& word) {
        if (auto* english = dynamic_cast<TExprWordEn*>(&word)) change(*english);
    };
}

} // namespace wf::testing
