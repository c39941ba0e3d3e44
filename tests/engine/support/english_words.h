#pragma once

// English words for the engine tests: the English pair factory over the in-memory dictionary pair, a
// sentence list that makes English sentences, words and groups, and access to a word's English marks.
//
//   EnglishPair en;
//   en.pair.main({u"house_1 Haus"_s});
//   TBaseExprWords* words = en.split(u"the house"_s);   // normalised and looked up
//   TExprWordEn* house = englishWord(words, 1);
//
//   SentenceBuilder b(en.list());                         // an English sentence, words put in as given
//   b.word(u"runs"_s, ClassEnPluralNounOrThirdPerson).set(englishMarks([](TExprWordEn& w) { w.ProvisionalMark
//   = 1; })); runEnglishStep(b, u"ResolveContractions");            // one step of the analysis over it

#include "engine/english/analysis.h"
#include "engine/english/classes.h"
#include "engine/sentences/expressions.h"
#include "foundation/settings/trans_settings.h"
#include "tests/engine/support/engine_test_support.h"
#include "tests/engine/support/in_memory_pair.h"
#include "tests/engine/support/sentence_builder.h"

#include <QString>

#include <functional>
#include <memory>

namespace wf::testing {

// The English factory (with the standard target rules).
std::shared_ptr<TEnglishPairFactory> makeEnglishFactory();

class EnglishPair {
public:
    explicit EnglishPair(int targetLanguage = LanguageGerman,
                         const std::function<void(TSettingsSnapshot&)>& settings = {});
    EnglishPair(const EnglishPair&) = delete;
    EnglishPair& operator=(const EnglishPair&) = delete;

    // The sentence list, made on first use (fill the pair's stores before).
    TExpressions& list();
    // Splits the text into the list's sentences; the words of the first (null when there is none).
    TBaseExprWords* split(const QString& text);
    // Sentence n of the list as an English sentence (null when there is none).
    TExpressionEn* sentence(int n = 0);
    // Splits the text and runs steps first..last of the analysis over its first sentence.
    TExpressionEn* analyse(const QString& text, int first, int last);
    // Splits the text and runs the named step alone, or every step up to and with it, over its first sentence.
    TExpressionEn* analyseStep(const QString& text, QStringView step);
    TExpressionEn* analyseThrough(const QString& text, QStringView step);

    PairFactoryGuard factory;
    InMemoryPair pair;

private:
    std::shared_ptr<const TSettingsSnapshot> m_settings;
    std::unique_ptr<TExpressions> m_list;
};

// The builder's sentence as an English sentence; the steps first..last run over it.
TExpressionEn* englishSentence(SentenceBuilder& builder);
void runEnglishSteps(SentenceBuilder& builder, int first, int last);
void runEnglishStep(SentenceBuilder& builder, QStringView step, int run = 1);

// The number of the English step of that name (its run-th row for a pass the table runs more than once);
// a name the table lacks stops the test program.
int englishStep(QStringView name, int run = 1);

// Word i of the list as an English word; null when it is none.
TExprWordEn* englishWord(TBaseExprWords* words, int i);
// A SentenceBuilder::set function that changes the English fields of an English word.
std::function<void(TBaseExprWord&)> englishMarks(const std::function<void(TExprWordEn&)>& change);

} // namespace wf::testing
