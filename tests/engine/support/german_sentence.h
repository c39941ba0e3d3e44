#pragma once

// German test sentences: a fresh sentence list of a de-xx pair made through the German factory, whose
// recognised names and sentence subjects a test may seed, with a builder of sentences word by word (no
// normalisation, no lookup) or from text (split, normalised and looked up as in a run), and runners of
// one step or a range of steps of the German analysis.
//
//   GermanSentences g(pair.subset());
//   g.names({u"Schmidt"_s});
//   TExpressionDe& s = g.build([](SentenceBuilder& b) { b.word(u"Er"_s, ClassDePersonalPronoun, CatPronoun);
//   }); g.runSteps(s, 1, 16);

#include "engine/german/classes.h"
#include "engine/german/expression.h"
#include "engine/sentences/expressions.h"
#include "foundation/language/language_table.h"
#include "foundation/settings/trans_settings.h"
#include "tests/engine/support/sentence_builder.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace wf::testing {

class GermanSentences {
public:
    // A list of the pair German to target over the subset (null: no dictionaries) with the snapshot
    // (the defaults when null).
    explicit GermanSentences(TDictionariesSubset* subset = nullptr,
                             std::shared_ptr<const TSettingsSnapshot> settings = nullptr,
                             int targetLanguage = LanguageEnglish);

    // Names the text already recognised, and subjects of earlier sentences (newest last).
    GermanSentences& names(const QStringList& recognised);
    GermanSentences& subject(const TSentenceSubject& subject);

    // A sentence built word by word.
    TExpressionDe& build(const std::function<void(SentenceBuilder&)>& fill);
    // The sentences of the text, split, normalised and looked up; the first one.
    TExpressionDe& split(const QString& text);
    // The sentence with index n of the list.
    TExpressionDe& sentence(int n = 0);

    // Step k (1-80) of the German analysis on the sentence; steps a..b.
    void runStep(TExpressionDe& sentence, int k);
    void runSteps(TExpressionDe& sentence, int first, int last);

    TExpressions& list() { return *m_list; }
    std::shared_ptr<TGermanPairFactory> factory() const { return m_factory; }

private:
    std::shared_ptr<TGermanPairFactory> m_factory;
    std::unique_ptr<TExpressions> m_list;
};

// The number of the German step of that name (its run-th row for a pass the table runs more than once);
// a name the table lacks stops the test program.
int germanStep(QStringView name, int run = 1);

} // namespace wf::testing
