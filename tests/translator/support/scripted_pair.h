#pragma once

// A scripted English-German pair for the translator's tests: a pair factory whose sentences need no
// dictionary. Each word is rendered by a table (a word not listed comes out upper-cased), and the script
// can hold sentences at a gate before their analysis, make an analysis raise, or make it slow, so that a
// test sees a run sentence by sentence, stops it in the middle, or fails it.
//
//   auto script = std::make_shared<TranslationScript>();
//   script->Renderings = {{u"house"_s, u"Haus"_s}};
//   ScriptedPair pair(script);          // installed for English to German while it lives

#include "engine/engine_codes.h"
#include "engine/pair_factory.h"
#include "tests/engine/support/engine_test_support.h"
#include "tests/engine/support/in_memory_pair.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace wf::testing {

class TranslationScript {
public:
    // Source word (as written) -> rendering.
    QHash<QString, QString> Renderings;
    // Source word -> its renderings, when it has several (in place of Renderings).
    QHash<QString, QStringList> Alternatives;
    // A word whose sentence's analysis raises std::bad_alloc, or std::runtime_error.
    QString OutOfMemoryWord;
    QString FailingWord;
    // Every sentence's analysis sleeps this long.
    int DelayMs = 0;
    // Words missing from the dictionaries: they keep their text and are counted as unknown.
    QStringList UnknownWords;
    // Source word -> the base form and the normalised text its analysis gives it (a phrase, say).
    QHash<QString, QString> BaseForms;
    QHash<QString, QString> NormalTexts;
    // Source word -> its category (CatNoun, ...) and features; words that come out negated, and words
    // that keep a meaning (the others have none).
    QHash<QString, TCategory> Categories;
    QHash<QString, QList<TFeature>> Features;
    QStringList Negated;
    QStringList WithMeanings;
    // With a store given, each rendering carries the pass it was made in as a prefix: "2:" while the
    // pair's main store is another one (the main stores exchanged), else "1:".
    const void* FirstMainStore = nullptr;

    // The gate: while held, each sentence waits before its analysis for a pass (Release); a stop request
    // of the run ends the wait.
    void Hold();
    void Release(int sentences = 1);
    void Open();
    // The number of sentences that have reached the gate (waiting or through).
    int Arrived() const { return m_arrived; }
    // Sentences analysed so far.
    int Analysed() const { return m_analysed; }
    // Sentences that ran the hook before their analysis.
    std::atomic<int> PreAnalysed{0};
    // The code display level the last analysis was given.
    std::atomic<int> AnalysisLevel{-1};

    // Called by the sentences on the worker thread.
    void Pass(const std::function<bool()>& stopRequested);
    void CountAnalysis() { ++m_analysed; }
    QString Render(const QString& word) const;

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_held = false;
    int m_passes = 0;
    std::atomic<int> m_arrived{0};
    std::atomic<int> m_analysed{0};
};

class ScriptedPairFactory : public TPlainPairFactory {
public:
    explicit ScriptedPairFactory(std::shared_ptr<TranslationScript> script);
    std::unique_ptr<TBaseExpression> CreateExpression(TExpressions& owner) override;
    std::shared_ptr<TranslationScript> Script;
};

// The scripted factory installed for a pair (English to German unless given), with an empty in-memory dictionary pair behind
// it, while the object lives.
class ScriptedPair {
public:
    explicit ScriptedPair(std::shared_ptr<TranslationScript> script = nullptr, int sourceLanguage = LanguageEnglish,
                          int targetLanguage = LanguageGerman);
    std::shared_ptr<TranslationScript> Script;
    InMemoryPair& Dictionaries() { return m_dictionaries; }

private:
    InMemoryPair m_dictionaries;
    PairFactoryGuard m_factory;
};

} // namespace wf::testing
