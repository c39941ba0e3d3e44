/*
 * Owns the sentences of a text and hands out raw pointers to them, while the resources of a run
 * are shared between a list and the lists nested under its words. Each sentence points back to its
 * list through Owner, which is rewritten whenever a sentence changes lists. Current follows the
 * sentence last added or fetched and is reset before that sentence is freed or given away. A list
 * releases its subset only if it asked for a new one, and only after its sentences are gone.
 */
#include "engine/sentences/expressions.h"

#include "dictionary/sets/dictionaries_sets.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "engine/sentences/base_expression.h"
#include "engine/sentences/pair_factories.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/default_snapshot.h"
#include "engine/words/parsed_entries.h"
#include "foundation/base/base_thread.h"
#include "foundation/settings/trans_settings.h"

namespace wf {

using namespace Qt::StringLiterals;

// ---- subjects ----

const TSentenceSubject* TSentenceSubjects::GetItem(int index) {
    // An index out of range leaves Current as it was.
    if (index < 0 || index >= GetCount()) return nullptr;
    Current = Items[size_t(index)].get();
    return Current;
}

void TSentenceSubjects::Add(const TSentenceSubject& subject) {
    // Room is made before the new item goes in: at 30 the front one is erased and the count is 30
    // again, so every remaining subject moves down one index.
    while (GetCount() >= Capacity) {
        // Current points at the item itself, not at a slot of the vector, so only the removal of
        // that very item makes it dangle.
        if (Current == Items.front().get()) Current = nullptr;
        Items.erase(Items.begin());
    }
    Items.push_back(std::make_unique<TSentenceSubject>(subject));
}

// ---- the list ----

TExpressions::TExpressions(TBaseThread* thread, int sourceLanguage, int targetLanguage,
                           std::shared_ptr<const TSettingsSnapshot> settings)
    : SourceLanguage(quint8(sourceLanguage)), TargetLanguage(quint8(targetLanguage)), Thread(thread),
      SettingsSnapshot(std::move(settings)), Factory(PairFactoryFor(sourceLanguage, targetLanguage)),
      ParsedEntries(std::make_shared<TParsedEntries>()) {
    TDictionariesSets& sets = DictionariesSets();
    // Settings() can be asked here because the snapshot was already set in the initializer list.
    // Without the switch SubsetId keeps its default of 1.
    if (Settings().PrivateSubsetPerRun) {
        SubsetId = sets.NewSubsetId(sourceLanguage, targetLanguage);
        OwnsSubset = true;
    }
    Subset = sets.SubsetForLanguages(sourceLanguage, targetLanguage, SubsetId);
    if (Subset) {
        // Entries read during a translation carry no phrase list.
        for (TTransMainDictionary* dictionary :
             {Subset->MainDictionary.get(), Subset->SnwDictionary.get(), Subset->CommonSnwDictionary.get(),
              Subset->SzDictionary.get()})
            if (dictionary) dictionary->ParsePhrases = false;
    }
}

// Shares pointers and copies the flags, but starts with no sentences, subjects, names or terms of
// its own. OwnsSubset stays false, so the subset must outlive this list. Sharing ParsedEntries
// raises the use count that Clear tests, which keeps the entries from starting again while a
// nested list lives.
TExpressions::TExpressions(const TExpressions& parent)
    : SourceLanguage(parent.SourceLanguage), TargetLanguage(parent.TargetLanguage), SubsetId(parent.SubsetId),
      Subset(parent.Subset), Thread(parent.Thread), SettingsSnapshot(parent.SettingsSnapshot),
      TextSubjectSnapshot(parent.TextSubjectSnapshot), Factory(parent.Factory),
      ParsedEntries(parent.ParsedEntries), CompoundParts(parent.CompoundParts),
      SeparableVerbs(parent.SeparableVerbs), NameCategories(parent.NameCategories),
      KeepsAnalysisText(parent.KeepsAnalysisText) {}

// With no thread, IsTerminated stays false for this list; its parsed entries and German slots are
// its own rather than shared.
TExpressions::TExpressions(int sourceLanguage, int targetLanguage, TDictionariesSubset* subset,
                           std::shared_ptr<const TSettingsSnapshot> settings)
    : SourceLanguage(quint8(sourceLanguage)), TargetLanguage(quint8(targetLanguage)),
      SubsetId(subset ? subset->Id : 1), Subset(subset), SettingsSnapshot(std::move(settings)),
      Factory(PairFactoryFor(sourceLanguage, targetLanguage)),
      ParsedEntries(std::make_shared<TParsedEntries>()) {}

TExpressions::~TExpressions() {
    // Sentences go before the subset is released, since lists nested under their words hold the
    // same Subset pointer.
    Clear();
    if (OwnsSubset && Subset) Subset->Release();
}

int TExpressions::AddExpression() {
    if (!Factory) return -1;
    std::unique_ptr<TBaseExpression> sentence = Factory->CreateExpression(*this);
    if (!sentence) return -1;
    return AppendExpression(std::move(sentence));
}

int TExpressions::AppendExpression(std::unique_ptr<TBaseExpression> sentence) {
    if (!sentence) return -1;
    sentence->Owner = this;
    Sentences.push_back(std::move(sentence));
    // Read back from the vector because the parameter is empty after the move.
    Current = Sentences.back().get();
    return GetCount() - 1;
}

TBaseExpression* TExpressions::GetItem(int index) {
    if (index < 0 || index >= GetCount()) return nullptr;
    Current = Sentences[size_t(index)].get();
    return Current;
}

bool TExpressions::Delete(int index) {
    if (index < 0 || index >= GetCount()) return false;
    // Current has to be dropped before the erase frees the sentence. Sentences behind it move down
    // one index.
    if (Current == Sentences[size_t(index)].get()) Current = nullptr;
    Sentences.erase(Sentences.begin() + index);
    return true;
}

// Subjects, Names, Terms and the text's subject settings are left as they are; only the sentences
// go, and perhaps the parsed entries.
void TExpressions::Clear() {
    while (GetCount() > 0)
        Delete(0);
    // With no sentence left and no nested list sharing them, nothing points into the run's parsed
    // entries: between texts is where they may start again.
    if (ParsedEntries && ParsedEntries.use_count() == 1) ParsedEntries->StartAgainWhenFull();
}

TBaseExpression* TExpressions::GetPreviousOf(const TBaseExpression* sentence) const {
    // Starts at 1 because the first sentence has none before it. Sentences are compared by
    // address, not by content.
    for (int i = 1; i < GetCount(); ++i)
        if (Sentences[size_t(i)].get() == sentence) return Sentences[size_t(i - 1)].get();
    return nullptr;
}

bool TExpressions::IsTerminated() const {
    return Thread && Thread->IsTerminated();
}

TBaseExprWords* TExpressions::WordsOf(int index) {
    TBaseExpression* sentence = GetItem(index);
    return sentence ? sentence->GetWords() : nullptr;
}

TExpressions* NestedSentences(const TBaseExprWord* w) {
    // Every nested list is a sentence list: the sentences and the pair factories are all that make one.
    return w ? static_cast<TExpressions*>(w->SubExpressions.get()) : nullptr;
}

void TExpressions::TakeSentencesOf(TNestedSentences& nested) {
    auto& other = static_cast<TExpressions&>(nested);
    // Taking from itself would append to the vector while looping over it and then clear every
    // sentence.
    if (&other == this) return;
    for (auto& sentence : other.Sentences) {
        sentence->Owner = this;
        Sentences.push_back(std::move(sentence));
    }
    // After the moves other holds only null pointers; clearing brings its count to 0. Its Current
    // must go as well, as that sentence may now belong to this list. Current of this list does not
    // change.
    other.Sentences.clear();
    other.Current = nullptr;
}

const TSettingsSnapshot& TExpressions::Settings() const {
    // The text's own subject settings win over the run's snapshot, and the defaults serve only
    // when neither is set.
    if (TextSubjectSnapshot) return *TextSubjectSnapshot;
    return SettingsSnapshot ? *SettingsSnapshot : DefaultSettingsSnapshot();
}

// ---- constant tables ----

const std::array<TTextPair, 9>& GermanContractions() {
    // Built on the first call and kept for the whole program, so the returned reference stays
    // valid. Each row pairs the full form with its contraction, as "in dem" with "im".
    static const std::array<TTextPair, 9> table = {{
        {u"zu dem"_s, u"zum"_s},
        {u"in dem"_s, u"im"_s},
        {u"an dem"_s, u"am"_s},
        {u"zu der"_s, u"zur"_s},
        {u"auf das"_s, u"aufs"_s},
        {u"an das"_s, u"ans"_s},
        {u"in das"_s, u"ins"_s},
        {u"bei dem"_s, u"beim"_s},
        {u"von dem"_s, u"vom"_s},
    }};
    return table;
}

} // namespace wf
