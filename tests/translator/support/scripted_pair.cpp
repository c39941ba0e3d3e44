/*
 * Replaces dictionary analysis with table lookups, so that a test decides what becomes of each
 * word. The expressions the factory makes share one script with the test: they read its tables and
 * count into it as they run. An expression goes through the script's gate, writes the renderings,
 * hands over to the base analysis and then sets the word attributes. The gate's state is guarded
 * by a mutex and the counters are atomic, but the tables have no lock, so they must be filled
 * before a run starts.
 */
#include "tests/translator/support/scripted_pair.h"

#include "dictionary/sets/dictionaries_set.h"
#include "dictionary/sets/dictionaries_sets.h"
#include "engine/sentences/plain_classes.h"

#include <QThread>

#include <chrono>
#include <new>
#include <stdexcept>

namespace wf::testing {

void TranslationScript::Hold() {
    std::lock_guard lock(m_mutex);
    m_held = true;
}

void TranslationScript::Release(int sentences) {
    {
        std::lock_guard lock(m_mutex);
        // Passes add up and wait for their takers: Release(2) before a sentence has arrived lets
        // the next two through without a wait.
        m_passes += sentences;
    }
    m_changed.notify_all();
}

void TranslationScript::Open() {
    {
        std::lock_guard lock(m_mutex);
        // Unused passes stay in m_passes and count again after a later Hold.
        m_held = false;
    }
    m_changed.notify_all();
}

void TranslationScript::Pass(const std::function<bool()>& stopRequested) {
    // Counted before the wait, so that a test can see a held sentence as arrived.
    ++m_arrived;
    std::unique_lock lock(m_mutex);
    while (m_held && m_passes == 0) {
        if (stopRequested()) return;
        // A stop request does not signal m_changed, so the wait wakes every 5 ms to ask for one. A
        // sentence that leaves on a stop takes no pass.
        m_changed.wait_for(lock, std::chrono::milliseconds(5));
    }
    // An open gate uses up no passes. If the gate is held here, the loop ended because m_passes
    // was not zero.
    if (m_held) --m_passes;
}

QString TranslationScript::Render(const QString& word) const {
    const auto found = Renderings.constFind(word);
    return found != Renderings.constEnd() ? *found : word.toUpper();
}

namespace {

// A sentence that renders its words by the script instead of analysing them.
class ScriptedExpression : public TPlainExpression {
public:
    ScriptedExpression(TExpressions* owner, std::shared_ptr<TranslationScript> script)
        : TPlainExpression(owner), m_script(std::move(script)) {}

    void PreAnalysisHook() override { ++m_script->PreAnalysed; }

    void Analyze(int a) override {
        m_script->AnalysisLevel = a;
        m_script->Pass([this] { return IsTerminated(); });
        // Pass returns both for a pass and for a stop, so the reason has to be asked again.
        if (IsTerminated()) return;
        if (m_script->DelayMs > 0) QThread::msleep(m_script->DelayMs);
        TBaseExprWords* words = GetWords();
        for (int i = 0; i < words->GetCount(); ++i) {
            TBaseExprWord* word = words->WordAt(i);
            // The two failing words are compared with Text, while the tables are looked up by
            // SourceToken. An empty name switches the check off.
            if (!m_script->OutOfMemoryWord.isEmpty() && word->Text == m_script->OutOfMemoryWord)
                throw std::bad_alloc();
            if (!m_script->FailingWord.isEmpty() && word->Text == m_script->FailingWord)
                throw std::runtime_error("scripted failure");
            if (m_script->UnknownWords.contains(word->SourceToken)) {
                word->Guessed = 1;
                word->OutputText = word->SourceToken;
                continue;
            }
            QString rendering = m_script->Render(word->SourceToken);
            if (m_script->FirstMainStore) {
                TDictionariesSet* set = DictionariesSets().SetForLanguages(SourceLanguage, TargetLanguage);
                // The stores are compared by address only. Without a dictionary set the pass
                // counts as not swapped.
                const bool swapped = set && set->MainStore.get() != m_script->FirstMainStore;
                rendering.prepend(swapped ? QStringLiteral("2:") : QStringLiteral("1:"));
            }
            // A word with several renderings gets them all, the first current.
            const QStringList renderings = m_script->Alternatives.value(word->SourceToken, {rendering});
            for (const QString& text : renderings)
                word->Translations.GetItem(word->Translations.Add()).FixedText = text;
            word->CurrentTranslation = 0;
        }
        // Sentences that were stopped or raised in the loop above do not get here and are not
        // counted.
        m_script->CountAnalysis();
        TBaseExpression::Analyze(a);
        // Only the words the script names are missing from the dictionaries.
        for (int i = 0; i < words->GetCount(); ++i) {
            // This second loop runs after the base analysis so that the script has the last word
            // on these attributes.
            TBaseExprWord* word = words->WordAt(i);
            word->Guessed = m_script->UnknownWords.contains(word->SourceToken) ? 1 : 0;
            if (m_script->BaseForms.contains(word->SourceToken)) word->BaseForm = m_script->BaseForms[word->SourceToken];
            if (m_script->NormalTexts.contains(word->SourceToken)) word->Text = m_script->NormalTexts[word->SourceToken];
            if (m_script->Categories.contains(word->SourceToken))
                word->Category = m_script->Categories[word->SourceToken];
            for (const TFeature feature : m_script->Features.value(word->SourceToken))
                word->AddFeature(feature);
            if (m_script->Negated.contains(word->SourceToken)) word->Negation1 = 1;
            if (m_script->WithMeanings.contains(word->SourceToken) && word->Meanings.GetCount() == 0)
                word->Meanings.Add();
        }
    }

private:
    std::shared_ptr<TranslationScript> m_script;
};

} // namespace

ScriptedPairFactory::ScriptedPairFactory(std::shared_ptr<TranslationScript> script)
    : Script(std::move(script)) {}

std::unique_ptr<TBaseExpression> ScriptedPairFactory::CreateExpression(TExpressions& owner) {
    return std::make_unique<ScriptedExpression>(&owner, Script);
}

// Script is declared before m_factory and so is ready when the factory copies it; the parameter
// may be moved from by then. On destruction the factory guard goes first, then the dictionaries.
ScriptedPair::ScriptedPair(std::shared_ptr<TranslationScript> script, int sourceLanguage, int targetLanguage)
    : Script(script ? std::move(script) : std::make_shared<TranslationScript>()),
      m_dictionaries(sourceLanguage, targetLanguage),
      m_factory(sourceLanguage, targetLanguage, std::make_shared<ScriptedPairFactory>(Script)) {
    // One entry: the pair has a main dictionary to translate with.
    m_dictionaries.main({QStringLiteral("house_1 Haus *1")});
    m_dictionaries.subset();
}

} // namespace wf::testing
