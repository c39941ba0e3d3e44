#include "engine/sentences/expressions.h"

#include "dictionary/sets/dictionaries_sets.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "engine/pair_factory.h"
#include "engine/sentences/base_expression.h"
#include "engine/words/parsed_entries.h"
#include "foundation/base/base_thread.h"
#include "foundation/settings/trans_settings.h"

namespace wf {

using namespace Qt::StringLiterals;

namespace {

const TSettingsSnapshot& defaultSnapshot() {
    static const TSettingsSnapshot snapshot;
    return snapshot;
}

} // namespace

// ---- subjects ----

const TSentenceSubject* TSentenceSubjects::GetItem(int index) {
    if (index < 0 || index >= GetCount()) return nullptr;
    Current = Items[size_t(index)].get();
    return Current;
}

void TSentenceSubjects::Add(const TSentenceSubject& subject) {
    while (GetCount() >= Capacity) {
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

TExpressions::TExpressions(const TExpressions& parent)
    : SourceLanguage(parent.SourceLanguage), TargetLanguage(parent.TargetLanguage), SubsetId(parent.SubsetId),
      Subset(parent.Subset), Thread(parent.Thread), SettingsSnapshot(parent.SettingsSnapshot),
      Factory(parent.Factory), ParsedEntries(parent.ParsedEntries), CompoundParts(parent.CompoundParts) {}

TExpressions::TExpressions(int sourceLanguage, int targetLanguage, TDictionariesSubset* subset,
                           std::shared_ptr<const TSettingsSnapshot> settings)
    : SourceLanguage(quint8(sourceLanguage)), TargetLanguage(quint8(targetLanguage)),
      SubsetId(subset ? subset->Id : 1), Subset(subset), SettingsSnapshot(std::move(settings)),
      Factory(PairFactoryFor(sourceLanguage, targetLanguage)),
      ParsedEntries(std::make_shared<TParsedEntries>()) {}

TExpressions::~TExpressions() {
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
    if (Current == Sentences[size_t(index)].get()) Current = nullptr;
    Sentences.erase(Sentences.begin() + index);
    return true;
}

void TExpressions::Clear() {
    while (GetCount() > 0)
        Delete(0);
}

TBaseExpression* TExpressions::GetPreviousOf(const TBaseExpression* sentence) const {
    for (int i = 1; i < GetCount(); ++i)
        if (Sentences[size_t(i)].get() == sentence) return Sentences[size_t(i - 1)].get();
    return nullptr;
}

bool TExpressions::IsTerminated() const {
    return Thread && Thread->IsTerminated();
}

void TExpressions::TakeSentencesOf(TExpressions& other) {
    if (&other == this) return;
    for (auto& sentence : other.Sentences) {
        sentence->Owner = this;
        Sentences.push_back(std::move(sentence));
    }
    other.Sentences.clear();
    other.Current = nullptr;
}

const TSettingsSnapshot& TExpressions::Settings() const {
    return SettingsSnapshot ? *SettingsSnapshot : defaultSnapshot();
}

// ---- constant tables ----

const std::array<TTextPair, 16>& FrenchElisions() {
    static const std::array<TTextPair, 16> table = {{
        {u"je"_s, u"j'"_s},
        {u"me"_s, u"m'"_s},
        {u"te"_s, u"t'"_s},
        {u"que"_s, u"qu'"_s},
        {u"le"_s, u"l'"_s},
        {u"la"_s, u"l'"_s},
        {u"de"_s, u"d'"_s},
        {u"se"_s, u"s'"_s},
        {u"ne"_s, u"n'"_s},
        {u"au"_s, u"à l'"_s},
        {u"jusque"_s, u"jusqu'"_s},
        {u"du"_s, u"de l'"_s},
        {u"ma"_s, u"mon "_s},
        {u"ta"_s, u"ton "_s},
        {u"sa"_s, u"son "_s},
        {u"ce"_s, u"cet "_s},
    }};
    return table;
}

const std::array<std::array<QString, 3>, 6>& FrenchPrevocalicAdjectives() {
    static const std::array<std::array<QString, 3>, 6> table = {{
        {u"beau"_s, u"bel"_s, u"belle"_s},
        {u"fou"_s, u"fol"_s, u"folle"_s},
        {u"jumeau"_s, u"jumel"_s, u"jumelle"_s},
        {u"mou"_s, u"mol"_s, u"molle"_s},
        {u"nouveau"_s, u"nouvel"_s, u"nouvelle"_s},
        {u"vieux"_s, u"vieil"_s, u"vieille"_s},
    }};
    return table;
}

const std::array<TTextPair, 13>& FrenchContractions() {
    static const std::array<TTextPair, 13> table = {{
        {u"de des"_s, u"de"_s},
        {u"de les"_s, u"des"_s},
        {u"de le"_s, u"du"_s},
        {u"à les"_s, u"aux"_s},
        {u"à le"_s, u"au"_s},
        {u"de lequel"_s, u"duquel"_s},
        {u"de lesquels"_s, u"desquels"_s},
        {u"de lesquelles"_s, u"desquelles"_s},
        {u"à lequel"_s, u"auquel"_s},
        {u"à lesquels"_s, u"auxquels"_s},
        {u"à lesquelles"_s, u"auxquelles"_s},
        {u"si il"_s, u"s'il"_s},
        {u"si ils"_s, u"s'ils"_s},
    }};
    return table;
}

const std::array<TTextPair, 9>& GermanContractions() {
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

const std::array<std::array<QString, 9>, 7>& ItalianArticulatedPrepositions() {
    static const std::array<std::array<QString, 9>, 7> table = {{
        {QString(), u"il"_s, u"lo"_s, u"la"_s, u"l'"_s, u"i"_s, u"gli"_s, u"gl'"_s, u"le"_s},
        {u"di"_s, u"del"_s, u"dello"_s, u"della"_s, u"dell'"_s, u"dei"_s, u"degli"_s, u"degl'"_s, u"delle"_s},
        {u"a"_s, u"al"_s, u"allo"_s, u"alla"_s, u"all'"_s, u"ai"_s, u"agli"_s, u"agl'"_s, u"alle"_s},
        {u"con"_s, u"col"_s, u"collo"_s, u"colla"_s, u"coll'"_s, u"coi"_s, u"cogli"_s, u"cogl'"_s,
         u"colle"_s},
        {u"da"_s, u"dal"_s, u"dallo"_s, u"dalla"_s, u"dall'"_s, u"dai"_s, u"dagli"_s, u"dagl'"_s, u"dalle"_s},
        {u"in"_s, u"nel"_s, u"nello"_s, u"nella"_s, u"nell'"_s, u"nei"_s, u"negli"_s, u"negl'"_s, u"nelle"_s},
        {u"su"_s, u"sul"_s, u"sullo"_s, u"sulla"_s, u"sull'"_s, u"sui"_s, u"sugli"_s, u"sugl'"_s, u"sulle"_s},
    }};
    return table;
}

const std::array<TTextPair, 2>& SpanishContractions() {
    static const std::array<TTextPair, 2> table = {{
        {u"de el"_s, u"del"_s},
        {u"a el"_s, u"al"_s},
    }};
    return table;
}

} // namespace wf
