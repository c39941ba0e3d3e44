// The dictionary lookup of a word: the user dictionary, the kind-6 dictionary, the reference dictionary
// with the main dictionaries behind it, the dictionaries of other pairs, the plain main lookup and the
// fallbacks, in this order; then the lower-case retry of a capitalised Polish or Russian word whose best
// entry is a low-priority one, and the language filter. What the dictionary steps wrote into a word without
// readings is kept for the run (word_lookup_cache.h) and written again when the same question comes back.

#include "dictionary/entry/entry_homograph_copy.h"
#include "dictionary/grammar/closed_word_lists.h"
#include "dictionary/grammar/grammar_codes.h"
#include "dictionary/grammar/word_types.h"
#include "dictionary/lookup/main_dictionary.h"
#include "dictionary/lookup/reference_dictionary.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "dictionary/stores/dictionary_entries.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "engine/words/parsed_entries.h"
#include "engine/words/word_lookup_cache.h"
#include "engine/words/word_sentence.h"
#include "foundation/encodings/text_formats.h"
#include "foundation/language/language_table.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/text/accent_folding.h"
#include "foundation/text/case_patterns.h"
#include "foundation/text/letter_classes.h"
#include "foundation/text/tag_list.h"
#include "foundation/text/text_hash.h"
#include "foundation/text/text_lists.h"
#include "foundation/text/text_match.h"
#include "morphology/dictionary_entry_texts.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace wf {

using namespace Qt::StringLiterals;

namespace {

// Codes of an English subentry that do not make an entry usable.
const TTagList UnusableEnglishCodes{u"<=><Ą><91><92><93><94><95><96><391><392><395>"};
// The verb marks of a subentry.
constexpr QStringView VerbMarks = u"<*C><*T><*R><*r><*‰><*ř><*Ę>";

bool isAllLower(const QString& s) {
    return s == s.toLower();
}

// The references of a search, copied: the further searches reuse the dictionary's list.
std::vector<TReference> referencesOf(const TTransReferenceDictionary& reference) {
    std::vector<TReference> result;
    if (!reference.References) return result;
    for (int i = 0; i < reference.References->Count(); ++i)
        result.push_back(*reference.References->Items(i));
    return result;
}

// Splits "base÷n" into the base form and the label "÷n".
void splitLabel(const QString& text, QString& base, QString& label) {
    const qsizetype at = textmatch::charIndex(text, u'÷');
    if (at < 0) {
        base = text;
        label.clear();
        return;
    }
    base = text.left(at);
    label = text.mid(at);
}

// Clears the reference dictionary's accepted dictionaries when it goes, on every path.
class AcceptedDictionaries {
public:
    explicit AcceptedDictionaries(TTransReferenceDictionary* reference) : m_reference(reference) {}
    ~AcceptedDictionaries() {
        if (m_reference) m_reference->LinkedDictionaries.clear();
    }
    AcceptedDictionaries(const AcceptedDictionaries&) = delete;
    AcceptedDictionaries& operator=(const AcceptedDictionaries&) = delete;

private:
    TTransReferenceDictionary* m_reference;
};

// ---- the case marks of an adopted key ----

constexpr quint8 MarkNone = 0;
constexpr quint8 MarkCapitalized = 1; // all capitals instead for a one-letter key after a word in capitals
constexpr quint8 MarkTitleCase = 2;
constexpr quint8 MarkUpperCase = 3;

// The case mark the difference between the searched text and the key the record found sets.
quint8 adoptedCaseMark(const QString& searched, const TDictFindOptions& record, int language) {
    QString key = record.Word;
    const bool german = language == LanguageGerman;
    if (german && record.RequestFlags.test(FindSharpS) && key.contains(u'ß') && !searched.contains(u'ß'))
        key.replace(u'ß', u"ss"_s);
    // The record as the search left it: the relaxation it used, or the capital start it allowed.
    const bool relaxable = record.FirstLetterCaseIgnored || record.CaseIgnored ||
                           record.CapitalStartAllowed || record.RequestFlags.test(FindFoldHeadwordAccents) ||
                           record.RequestFlags.test(FindFoldAccents);
    if (!relaxable || searched == key || isAllLower(searched)) return MarkNone;
    const QString plainSearched = RemoveAccents(searched, language);
    const QString plainKey = RemoveAccents(key, language);
    const QString umlauts = german ? DigraphsToUmlauts(searched) : QString();
    auto matches = [&](auto&& shape) {
        return searched == shape(key) || plainSearched == shape(plainKey) ||
               (german && umlauts == shape(key));
    };
    if (matches([](const QString& t) { return CapitalizeText(t, true); })) return MarkCapitalized;
    if (matches([](const QString& t) { return TitleCaseText(t, true); })) return MarkTitleCase;
    if (searched == key.toUpper() || plainSearched == plainKey.toUpper()) return MarkUpperCase;
    if (!searched.isEmpty() && searched.front().isUpper()) return MarkTitleCase;
    return MarkNone;
}

// Sets the case mark of an adopted key (the word's Text is the key already).
void setAdoptedCaseMark(TBaseExprWord& word, quint8 mark) {
    switch (mark) {
    case MarkCapitalized: {
        TBaseExprWord* previous = nullptr;
        if (word.WordList && word.GetIndex() > 0) previous = word.WordList->GetWord(word.GetIndex() - 1);
        if (word.Text.size() == 1 && previous && previous->UpperCaseMark)
            word.UpperCaseMark = 1;
        else
            word.CapitalizedMark = 1;
        break;
    }
    case MarkTitleCase:
        word.TitleCaseMark = 1;
        break;
    case MarkUpperCase:
        word.UpperCaseMark = 1;
        break;
    default:
        break;
    }
}

// The word's fields a derived-word analysis sets (its readings apart).
void setDerivedFields(TBaseExprWord& word, const TWordLookupCache::Step& step) {
    word.DerivationKind = step.Mark;
    if (!step.Text.isEmpty()) word.Text = step.Text;
    word.DerivedText3 = step.RuleInputWord;
    word.DerivedText4 = step.BaseKey;
    if (step.Degree > 0) word.DerivedValue = step.Degree;
    word.Features |= step.Features;
    word.EntryOptions |= quint32(step.ResultFlags.to_ulong());
    word.DerivedText1 = step.WordsBefore;
    word.DerivedText2 = step.WordsAfter;
}

// ---- the run's cache of the dictionary steps ----

// The lookup whose dictionary steps go to the cache: what they write into the word besides its readings
// is noted here, in order. Set for the length of those steps on the thread.
struct LookupRecording {
    const TBaseExprWord* Word = nullptr;
    std::vector<TWordLookupCache::Step>* Steps = nullptr;
};
thread_local const LookupRecording* t_recording = nullptr;

std::vector<TWordLookupCache::Step>* recordingOf(const TBaseExprWord* word) {
    return t_recording && t_recording->Word == word ? t_recording->Steps : nullptr;
}

class RecordingScope {
public:
    explicit RecordingScope(const LookupRecording& recording)
        : m_before(std::exchange(t_recording, &recording)) {}
    ~RecordingScope() { t_recording = m_before; }
    RecordingScope(const RecordingScope&) = delete;
    RecordingScope& operator=(const RecordingScope&) = delete;

private:
    const LookupRecording* m_before;
};

// Whether a state kept by PartOf is still the dictionary's: the answer of comparing it with a new PartOf,
// without building one. It names every field of the state: a field added to it is compared here too.
struct StateFields {
    const void* dictionary;
    quint64 epoch;
    const void* store;
    quint64 generation;
    int count;
    int compareLanguage;
};
static_assert(sizeof(TPhraseStartMemo::Part) == sizeof(StateFields), "stillTheState compares every field");
bool stillTheState(const TPhraseStartMemo::Part& kept, const TTransDictionary* dictionary) {
    if (!dictionary) return kept == TPhraseStartMemo::Part{};
    if (kept.Dictionary != dictionary || kept.Epoch != dictionary->LookupEpoch ||
        kept.Store != dictionary->Store || kept.CompareLanguage != dictionary->CompareLanguage)
        return false;
    if (!dictionary->Store) return kept.Generation == 0 && kept.Count == 0;
    return kept.Generation == dictionary->Store->Generation && kept.Count == dictionary->Store->Count();
}

// The run's cache bound to the state the dictionary steps depend on, or null when their answer cannot be
// kept: the word is not in a run, the reference dictionary checks base forms in dictionaries set by
// someone else, or the dictionaries of other pairs are asked too.
TWordLookupCache* lookupCacheOf(TBaseExprWord& word, const TSettingsSnapshot& settings, bool extraOn) {
    if (extraOn || !word.Subset) return nullptr;
    TParsedEntries* parsed =
        word.WordList && word.WordList->Expression ? word.WordList->Expression->RunParsedEntries() : nullptr;
    if (!parsed) return nullptr;
    TDictionariesSubset& subset = *word.Subset;
    TTransReferenceDictionary* reference = subset.ReferenceDictionary.get();
    if (reference && !reference->LinkedDictionaries.isEmpty()) return nullptr;
    const std::array<const TTransDictionary*, 9> dictionaries{
        subset.UserDictionary.get(), subset.MainDictionary.get(),  subset.SpDictionary.get(),
        subset.SrDictionary.get(),   subset.SnwDictionary.get(),   subset.CommonSnwDictionary.get(),
        subset.SzDictionary.get(),   subset.MainDictionary2.get(), reference};
    // The switches ride on an otherwise empty state.
    TWordLookupCache::DictionaryState switches;
    if (reference) {
        switches.Epoch = reference->SecondClassSwitch ? 1u : 0u;
        switches.Generation = reference->RenumberSwitch ? 1u : 0u;
    }
    // Mostly the state it is bound to already: checked in place.
    TWordLookupCache& cache = parsed->Lookups;
    if (cache.BoundTo() == &settings) {
        const TWordLookupCache::Signature& bound = cache.BoundState();
        bool same = bound[0] == TWordLookupCache::DictionaryState{&subset} && bound[10] == switches;
        for (size_t i = 0; same && i < dictionaries.size(); ++i)
            same = stillTheState(bound[i + 1], dictionaries[i]);
        if (same) return &cache;
    }
    TWordLookupCache::Signature signature;
    signature[0] = TWordLookupCache::DictionaryState{};
    signature[0].Dictionary = &subset;
    for (size_t i = 0; i < dictionaries.size(); ++i)
        signature[i + 1] = TPhraseStartMemo::PartOf(dictionaries[i]);
    signature[10] = switches;
    cache.Bind(&settings, signature);
    return &cache;
}

} // namespace

// ---- the cache ----

std::size_t TWordLookupCache::KeyHash::operator()(const Key& key) const noexcept {
    return QuickTextHash(key.Text) ^ (std::size_t(key.Bits) * 0x9E3779B97F4A7C15ull);
}

// The states are compared as bytes: they have no padding.
static_assert(std::has_unique_object_representations_v<TWordLookupCache::DictionaryState>);

void TWordLookupCache::Bind(const void* settings, const Signature& signature) {
    if (settings == BoundSettings &&
        std::memcmp(signature.data(), BoundSignature.data(), sizeof(Signature)) == 0)
        return;
    Clear();
    BoundSettings = settings;
    BoundSignature = signature;
}

const TWordLookupCache::Answer* TWordLookupCache::Find(const Key& key) const {
    return Answers.Find(KeyHash()(key), [&](const Key& kept) { return kept == key; });
}

TWordLookupCache::Answer* TWordLookupCache::Find(const Key& key) {
    return Answers.Promote(
        KeyHash()(key), [&](const Key& kept) { return kept == key; }, [&key] { return key; });
}

namespace {

std::size_t textBytes(const QString& text) {
    return text.isEmpty() ? 0 : std::size_t(text.capacity()) * 2 + 24;
}

// The heap the readings hold beyond those of `besides` (the readings and entries shared with it are
// counted there): each reading once, its own fields, and each entry copy once with what it shares with the
// parsed entry, which it keeps alive once the run's parsed entries forget that (counted whole, as an
// answer kept long outlives the parsed entry).
std::size_t readingsBytes(const std::vector<TWordLookupCache::Reading>& readings,
                          const std::vector<TWordLookupCache::Reading>& besides) {
    std::size_t bytes = readings.capacity() * sizeof(TWordLookupCache::Reading);
    const auto heldBefore = [&](std::size_t at, auto same) {
        for (const auto& other : besides)
            if (same(*other)) return true;
        for (std::size_t k = 0; k < at; ++k)
            if (same(*readings[k])) return true;
        return false;
    };
    for (std::size_t i = 0; i < readings.size(); ++i) {
        const TKeptReading& reading = *readings[i];
        if (!heldBefore(i, [&](const TKeptReading& other) { return &other == &reading; }))
            bytes += reading.OwnBytes();
        if (!heldBefore(i, [&](const TKeptReading& other) { return other.Entry() == reading.Entry(); }))
            bytes += TKeptReading::EntryBytes() + TParsedEntries::EstimatedEntryBytes(*reading.Entry());
    }
    return bytes;
}

} // namespace

std::size_t TWordLookupCache::EstimatedBytes(const Key& key, const Answer& answer) {
    // The answer's place in its table, its key and its lists.
    std::size_t bytes = sizeof(Answer) + sizeof(Key) + 2 * sizeof(std::size_t) + textBytes(key.Text) +
                        textBytes(answer.FilteredText) + readingsBytes(answer.Readings, {}) +
                        readingsBytes(answer.Filtered, answer.Readings);
    for (const Step& step : answer.Steps)
        bytes += sizeof(Step) + textBytes(step.Text) + textBytes(step.SurfaceText) +
                 textBytes(step.RuleInputWord) + textBytes(step.BaseKey) + textBytes(step.WordsBefore) +
                 textBytes(step.WordsAfter);
    return bytes;
}

void TWordLookupCache::KeepReadings(Answer& answer, TMeanings& meanings, int from, bool filtered) {
    TKeptReading::SharedEntries entries;
    for (const Reading& reading : answer.Readings)
        if (std::find(entries.begin(), entries.end(), reading->Entry()) == entries.end())
            entries.push_back(reading->Entry());
    std::vector<Reading>& into = filtered ? answer.Filtered : answer.Readings;
    into.reserve(into.size() + std::size_t(std::max(meanings.GetCount() - from, 0)));
    for (int i = from; i < meanings.GetCount(); ++i) {
        Reading reading = std::make_shared<const TKeptReading>(meanings.GetItem(i), entries);
        if (filtered)
            for (const Reading& same : answer.Readings)
                if (same->SameAs(*reading)) {
                    reading = same;
                    break;
                }
        into.push_back(std::move(reading));
    }
}

TWordLookupCache::Answer& TWordLookupCache::Keep(const Key& key, Answer answer) {
    const std::size_t hash = KeyHash()(key);
    const std::size_t bytes = EstimatedBytes(key, answer);
    if (Answer* kept = Answers.Find(hash, [&](const Key& held) { return held == key; })) {
        // Only a question asked again while its first answer was being made comes here: the new answer
        // takes the old one's place (its bytes stay counted as they were).
        *kept = std::move(answer);
        return *kept;
    }
    return Answers.Add(hash, key, bytes, std::move(answer));
}

void TWordLookupCache::KeptFiltered(const Key& key) {
    const std::size_t hash = KeyHash()(key);
    const auto same = [&](const Key& held) { return held == key; };
    const Answer* answer = Answers.Find(hash, same);
    if (!answer) return;
    Answers.Grew(hash, same,
                 textBytes(answer->FilteredText) + readingsBytes(answer->Filtered, answer->Readings));
}

void TWordLookupCache::Clear() {
    Answers.Clear();
    BoundSignature = Signature{};
    BoundSettings = nullptr;
}

// ---- the reading as a lookup answer keeps it ----

namespace {

// The reading's numbers in one order, for keeping and writing back.
template <typename Meaning>
auto numbersOf(Meaning& m) {
    return std::array{
        &m.DictionaryKind,  &m.EntryIndex,       &m.Priority,  &m.SubClass,         &m.Gender,
        &m.TargetFormCode,  &m.TargetGenderCode, &m.Number,    &m.TargetNumberCode, &m.PersonNumber,
        &m.DeclensionState, &m.FormCode,         &m.ExtraCode, &m.SubentryIndex,    &m.SecondSubentryIndex,
        &m.Degree};
}

template <typename Meaning>
auto featureSetsOf(Meaning& m) {
    return std::array{&m.FormSets[0], &m.FormSets[1], &m.FormSets[2], &m.Features, &m.Features2};
}

std::size_t keptTextBytes(const QString& text) {
    return text.isEmpty() ? 0 : std::size_t(text.capacity()) * 2 + 24;
}

bool sameText(const QString& a, const QString& b) {
    return a == b && a.isNull() == b.isNull();
}

// As TMeaning::Assign writes a text: a null text over a null one is left as it is.
void assignKeptText(QString& to, const QString& from) {
    if (!to.isNull() || !from.isNull()) to = from;
}

// The lists hold the same items: shared, which no holder writes to.
template <typename List>
bool sameItems(const List& a, const List& b) {
    if (a.Count() != b.Count()) return false;
    for (int i = 0; i < a.Count(); ++i)
        if (a.Items(i) != b.Items(i)) return false;
    return true;
}

// A field added to TMeaning is kept by TKeptReading too: its size names what it keeps.
struct MeaningFields {
    TTransDictionaryEntry Entry;
    std::array<qint32, 3> Numbers1;
    QString BaseForm;
    TWordClass WordClass;
    qint32 SubClass;
    quint8 Category;
    QString Labels;
    std::array<qint32, 2> Numbers2;
    QString FormText;
    std::array<qint32, 8> Numbers3;
    std::array<FeatureSet, 3> FormSets;
    std::array<qint32, 2> Numbers4;
    FeatureSet Features;
    FeatureSet Features2;
    qint32 Degree;
    QString CaseDigits;
};

} // namespace

static_assert(sizeof(TMeaning) == sizeof(MeaningFields), "TKeptReading keeps every field of a reading");
static_assert(FeatureSet().size() == 256, "a kept member is its set * 256 + the member");

bool EntriesShareEverything(const TTransDictionaryEntry& a, const TTransDictionaryEntry& b) {
    return &a == &b ||
           (a.Index == b.Index && a.DictionaryKind == b.DictionaryKind && a.Modified == b.Modified &&
            a.Edited == b.Edited && a.NoPriorityA == b.NoPriorityA && a.NoPriorityB == b.NoPriorityB &&
            a.Visible == b.Visible && a.Features == b.Features && sameText(a.Headword, b.Headword) &&
            sameText(a.HeadwordBracket, b.HeadwordBracket) && sameText(a.BraceTags, b.BraceTags) &&
            sameText(a.AuxText, b.AuxText) && sameText(a.HeadwordTail, b.HeadwordTail) &&
            sameText(a.Keyword, b.Keyword) && sameItems(a.Subentries, b.Subentries) &&
            sameItems(a.ExtraSubentries, b.ExtraSubentries) && sameItems(a.Phrases, b.Phrases));
}

TKeptReading::TKeptReading(const TMeaning& reading, SharedEntries& entries) {
    for (const auto& entry : entries)
        if (EntriesShareEverything(*entry, reading.Entry)) {
            m_entry = entry;
            break;
        }
    if (!m_entry) {
        auto entry = std::make_shared<TTransDictionaryEntry>();
        entry->Assign(reading.Entry);
        m_entry = entry;
        entries.push_back(m_entry);
    }
    const auto numbers = numbersOf(reading);
    for (std::size_t i = 0; i < numbers.size(); ++i)
        m_numbers[i] = *numbers[i];
    m_targetCase = reading.TargetCaseCode;
    m_wordClass = reading.WordClass;
    m_category = reading.Category;
    m_baseForm = reading.BaseForm;
    m_labels = reading.Labels;
    m_formText = reading.FormText;
    m_caseDigits = reading.CaseDigits;
    const auto sets = featureSetsOf(reading);
    for (std::size_t s = 0; s < sets.size(); ++s)
        if (sets[s]->any())
            for (std::size_t bit = 0; bit < sets[s]->size(); ++bit)
                if (sets[s]->test(bit)) m_members.push_back(quint16(s * 256 + bit));
    m_members.shrink_to_fit();
}

void TKeptReading::AssignTo(TMeaning& reading) const {
    reading.Entry.Assign(*m_entry);
    const auto numbers = numbersOf(reading);
    for (std::size_t i = 0; i < numbers.size(); ++i)
        *numbers[i] = m_numbers[i];
    reading.TargetCaseCode = m_targetCase;
    reading.WordClass = m_wordClass;
    reading.Category = m_category;
    assignKeptText(reading.BaseForm, m_baseForm);
    assignKeptText(reading.Labels, m_labels);
    assignKeptText(reading.FormText, m_formText);
    assignKeptText(reading.CaseDigits, m_caseDigits);
    const auto sets = featureSetsOf(reading);
    for (FeatureSet* set : sets)
        set->reset();
    for (const quint16 member : m_members)
        sets[member / 256]->set(member % 256);
}

bool TKeptReading::SameAs(const TKeptReading& other) const {
    return m_entry == other.m_entry && m_numbers == other.m_numbers && m_targetCase == other.m_targetCase &&
           m_wordClass == other.m_wordClass && m_category == other.m_category &&
           sameText(m_baseForm, other.m_baseForm) && sameText(m_labels, other.m_labels) &&
           sameText(m_formText, other.m_formText) && sameText(m_caseDigits, other.m_caseDigits) &&
           m_members == other.m_members;
}

std::size_t TKeptReading::OwnBytes() const {
    std::size_t bytes = sizeof(TKeptReading) + 16 + keptTextBytes(m_baseForm) + keptTextBytes(m_labels) +
                        keptTextBytes(m_formText) + keptTextBytes(m_caseDigits) +
                        m_members.capacity() * sizeof(quint16);
    return bytes;
}

std::size_t TKeptReading::EntryBytes() {
    // The object and its control block; its texts and lists are the parsed entry's.
    return sizeof(TTransDictionaryEntry) + 32;
}

// ---- search records and entry tests ----

TDictFindOptions TBaseExprWord::PrepareFindOptions(const QString& word, bool relaxed, bool derivedForms,
                                                   bool archaicFormTest) const {
    TDictFindOptions record;
    if (!relaxed || word.endsWith(u'.')) {
        // What InitFindOptions(word, false, record) makes of a new record: the word, every other input
        // off and the results as a new record has them.
        record.Word = word;
        return record;
    }
    InitFindOptionsFromSettings(SourceLanguage, word, SentenceStart != 0, Settings(),
                                archaicFormTest || ArchaicFormLookup, record);
    if (SourceLanguage == LanguageSpanish && !record.RequestFlags.test(FindFoldAccents) && !word.isEmpty()) {
        constexpr QStringView accented = u"áéíóúüÁÉÍÓÚÜ";
        bool hasAccent = false;
        for (QChar c : word)
            hasAccent = hasAccent || accented.contains(c);
        if (hasAccent && !accented.contains(word.back())) record.RequestFlags.set(FindFoldAccents);
    }
    if (derivedForms) record.DerivedAnalysis = record.PrefixAnalysis = true;
    return record;
}

void TBaseExprWord::AdoptFoundKey(const QString& searched, const TDictFindOptions& record) {
    Text = record.Word;
    SurfaceText = searched;
    const quint8 mark = adoptedCaseMark(searched, record, SourceLanguage);
    setAdoptedCaseMark(*this, mark);
    if (std::vector<TWordLookupCache::Step>* steps = recordingOf(this)) {
        TWordLookupCache::Step step;
        step.What = TWordLookupCache::Step::Adopted;
        step.Mark = mark;
        step.Text = Text;
        step.SurfaceText = SurfaceText;
        steps->push_back(std::move(step));
    }
}

bool TBaseExprWord::HasUsableSubentry(const TTransDictionaryEntry& entry) const {
    if (SourceLanguage != LanguageEnglish) return entry.Subentries.Count() > 0;
    for (int i = 0; i < entry.Subentries.Count(); ++i) {
        QStringView code = entry.Subentries.Items(i)->Code;
        if (code.startsWith(u'*')) code = code.mid(1);
        if (!UnusableEnglishCodes.Contains(code)) return true;
    }
    return false;
}

bool TBaseExprWord::IsLowPriorityEntry(const TTransDictionaryEntry& entry) {
    return entry.Features.test(4);
}

bool TBaseExprWord::IsNoPriorityEntry(const TTransDictionaryEntry& entry) {
    return entry.NoPriorityA || entry.NoPriorityB;
}

const TTransDictionaryEntry* TBaseExprWord::ParsedEntry(TTransMainDictionary* dictionary, int index) const {
    if (!dictionary) return nullptr;
    TParsedEntries* parsed =
        WordList && WordList->Expression ? WordList->Expression->RunParsedEntries() : nullptr;
    if (parsed) return parsed->Get(dictionary, index);
    return dictionary->GetEntry(index);
}

// ---- readings of the lookup ----

TMeaning& TBaseExprWord::addReading(int kind, const QString& key, int index,
                                    const TTransDictionaryEntry& entry, bool& first, const QString& searched,
                                    const TDictFindOptions& record) {
    TMeaning& meaning = Meanings.GetItem(Meanings.Add());
    meaning.DictionaryKind = kind;
    meaning.BaseForm = key;
    meaning.EntryIndex = index;
    meaning.Entry.Assign(entry);
    meaning.Priority = PriorityNormal;
    if (first) {
        AdoptFoundKey(searched, record);
        first = false;
    }
    return meaning;
}

void TBaseExprWord::setClassFromCode(TMeaning& meaning) const {
    const TTransDictionarySubentry* subentry = std::as_const(meaning.Entry.Subentries).Items(0);
    const QString code = subentry ? subentry->Code : QString();
    meaning.WordClass =
        WordClassFromCode(GrammarCodeToWordType(code, SourceLanguage, true, true, meaning.BaseForm));
    meaning.Category = CodeCategory(code, SourceLanguage, true, meaning.BaseForm);
}

void TBaseExprWord::postProcessEntry(TMeaning& meaning) const {
    CheckGermanNounTranslations(SourceLanguage, TargetLanguage, meaning.Entry);
}

bool TBaseExprWord::LookUp(const QString& text, bool relaxed, bool relookup) {
    if (!Subset) return Meanings.GetCount() > 0;
    const QString& s = text;
    const TSettingsSnapshot& settings = Settings();
    TTransMainDictionary* user = Subset->UserDictionary.get();
    TTransMainDictionary* main = Subset->MainDictionary.get();
    TTransMainDictionary* kind6 = Subset->SpDictionary.get();
    TTransMainDictionary* secondMain = Subset->SrDictionary.get();
    TTransMainDictionary* pairNames = Subset->SnwDictionary.get();
    TTransMainDictionary* commonNames = Subset->CommonSnwDictionary.get();
    TTransReferenceDictionary* reference = Subset->ReferenceDictionary.get();
    TTranslatedDictionaries* extra = Subset->Translated.get();
    const bool extraOn = settings.UseExtraDictionaries && extra && !extra->FirstLeg.empty();

    // Steps 1-6 write the readings, the found key and the results of a derived-word analysis.
    const auto dictionarySteps = [&] {
        bool baseMatch = false;
        bool first = relaxed;

        // 1. The user dictionary.
        if (user) {
            TDictFindOptions record = PrepareFindOptions(s, relaxed, false);
            if (user->Find(record)) {
                const TTransDictionaryEntry* entry = user->GetEntry(record.Index);
                if (entry && entry->Subentries.Count() > 0) {
                    baseMatch = true;
                    TMeaning& meaning =
                        addReading(DictKindUser, record.Word, record.Index, *entry, first, s, record);
                    setClassFromCode(meaning);
                    meaning.Priority = 100;
                    if (entry->Subentries.Items(0)->UserInfo.forms && reference) {
                        TDictFindOptions plain;
                        InitFindOptions(meaning.BaseForm, false, plain);
                        if (reference->Find(plain))
                            for (const TReference& r : referencesOf(*reference))
                                if (r.BaseForm == meaning.BaseForm) {
                                    meaning.WordClass = WordClassFromCode(r.WordClass);
                                    meaning.SubClass = r.SecondClass;
                                    break;
                                }
                    }
                }
            }
        }

        // 2. The kind-6 dictionary; its hit ends the search for base forms.
        bool kind6Hit = false;
        if (kind6) {
            TDictFindOptions record = PrepareFindOptions(s, relaxed, false);
            const TTransDictionaryEntry* entry = nullptr;
            if (kind6->Find(record)) entry = ParsedEntry(kind6, record.Index);
            if (entry && !IsNoPriorityEntry(*entry) && entry->Subentries.Count() > 0) {
                kind6Hit = baseMatch = true;
                const int index = Meanings.GetCount();
                TMeaning& meaning =
                    addReading(DictKindSp, record.Word, record.Index, *entry, first, s, record);
                postProcessEntry(meaning);
                TDictFindOptions plain;
                InitFindOptions(record.Word, false, plain);
                std::vector<TReference> references;
                if (reference && reference->Find(plain)) references = referencesOf(*reference);
                if (references.empty()) {
                    setClassFromCode(meaning);
                } else {
                    for (size_t i = 0; i < references.size(); ++i) {
                        TMeaning* target = &Meanings.GetItem(index);
                        if (i > 0) {
                            target = &Meanings.GetItem(Meanings.Add());
                            target->DictionaryKind = DictKindSp;
                            target->BaseForm = Meanings.GetItem(index).BaseForm;
                            target->EntryIndex = record.Index;
                            target->Entry.Assign(Meanings.GetItem(index).Entry);
                            target->Priority = references[i].Priority;
                        }
                        target->WordClass = WordClassFromCode(references[i].WordClass);
                        target->SubClass = references[i].SecondClass;
                        target->Category = CategoryFromCode(WordTypeCategory(quint16(references[i].WordClass), SourceLanguage));
                    }
                }
            }
        }

        bool referencesFound = false;
        if (!kind6Hit && reference) {
            AcceptedDictionaries accepted(reference);
            // 3. The reference search: word form to base forms of the main dictionaries.
            TDictFindOptions record = PrepareFindOptions(s, relaxed, relaxed && Meanings.GetCount() == 0);
            for (TTransMainDictionary* d : {main, pairNames, commonNames, kind6, secondMain})
                if (d) reference->LinkedDictionaries.append(d);
            if (reference->Find(record) && reference->References && reference->References->Count() > 0) {
                referencesFound = true;
                const TDictFindOptions& found = record; // not searched with again
                bool added = false;
                // Readings one after the other with one base form (the forms of a verb: infinitive, first and
                // third person plural) ask the dictionaries the same questions about it: the answers for the
                // reading before are taken again, and its entries fetched anew by their indices.
                bool asked = false;
                QString askedBase;
                bool userFound = false;
                int userIndex = -1;
                TTransMainDictionary* askedTaken = nullptr;
                int askedIndex = -1;
                QString base, label;
                // Read in place: no search of the reference dictionary follows until the loop ends.
                const TReferences& readings = *reference->References;
                for (int k = 0; k < readings.Count(); ++k) {
                    const TReference& r = *readings.Items(k);
                    splitLabel(r.BaseForm, base, label);
                    const bool again = asked && base == askedBase;
                    // a.
                    if (SourceLanguage == LanguageRussian)
                        baseMatch = baseMatch || SameTextIgnoringDiacritics(base, found.Word, LanguageRussian,
                                                                            true, false);
                    else
                        baseMatch = baseMatch || base == found.Word;
                    const TCategory category = CategoryFromCode(WordTypeCategory(quint16(r.WordClass), SourceLanguage));
                    // b. Inflecting entries of the user dictionary.
                    if (user && !again) {
                        TDictFindOptions query = PrepareFindOptions(base, false, false);
                        userFound = user->Find(query);
                        userIndex = query.Index;
                    }
                    if (user && userFound)
                        if (const TTransDictionaryEntry* entry = user->GetEntry(userIndex)) {
                            const CategorySet allowed =
                                WordTypeFeatures(quint16(r.WordClass), SourceLanguage);
                            for (int i = 0; i < entry->Subentries.Count(); ++i) {
                                const TTransDictionarySubentry* sub = entry->Subentries.Items(i);
                                const TCategory c =
                                    CodeCategory(sub->Code, SourceLanguage, true, base);
                                if (!sub->UserInfo.forms || !InSet(allowed, c)) continue;
                                TMeaning& meaning =
                                    addReading(DictKindUser, base, userIndex, *entry, first, s, found);
                                meaning.WordClass = WordClassFromCode(r.WordClass);
                                meaning.SubClass = r.SecondClass;
                                meaning.Category = category;
                                meaning.Priority = r.Priority;
                                break;
                            }
                        }
                    // c. The first main-kind dictionary that takes the base form.
                    TTransMainDictionary* taken = nullptr;
                    const TTransDictionaryEntry* entry = nullptr;
                    int index = -1;
                    auto accepts = [&](TTransMainDictionary* d, bool testNoPriority, bool testLowPriority,
                                       bool anySubentry) {
                        if (!d) return false;
                        // The reference search asked the dictionary about the base form already (the same
                        // plain search): its answer is taken, with the position the search leaves.
                        bool held = false;
                        int at = -1;
                        if (reference->LinkedAnswer(d, base, held, at)) {
                            d->CurrentIndex = at;
                        } else {
                            TDictFindOptions q = PrepareFindOptions(base, false, false);
                            held = d->Find(q);
                            at = q.Index;
                        }
                        if (!held) return false;
                        const TTransDictionaryEntry* e = ParsedEntry(d, at);
                        if (!e || (testNoPriority && IsNoPriorityEntry(*e))) return false;
                        if (anySubentry ? e->Subentries.Count() == 0 : !HasUsableSubentry(*e)) return false;
                        if (testLowPriority && !relaxed && IsLowPriorityEntry(*e)) return false;
                        taken = d;
                        entry = e;
                        index = at;
                        return true;
                    };
                    if (again) {
                        taken = askedTaken;
                        index = askedIndex;
                        if (taken) entry = ParsedEntry(taken, index);
                    } else {
                        if (!accepts(main, true, true, false) && !accepts(kind6, true, false, true) &&
                            !accepts(secondMain, false, true, false) &&
                            !accepts(pairNames, true, true, false))
                            accepts(commonNames, true, true, false);
                        asked = true;
                        askedBase = base;
                        askedTaken = taken;
                        askedIndex = index;
                    }
                    if (!taken) continue;
                    // d. A Polish derived word does not take a verb-noun base of the main dictionary.
                    if (SourceLanguage == LanguagePolish && found.AppliedRuleKinds.any() && taken == main &&
                        entry->Subentries.Count() > 0 && entry->Subentries.Items(0)->Code == u"51")
                        break;
                    TMeaning* reading = nullptr;
                    if (label.isEmpty()) {
                        reading = &addReading(taken->Kind, base, index, *entry, first, s, found);
                        if (!label.isEmpty()) reading->Entry.KeepHomograph(label);
                    } else {
                        // As addReading, the entry copied with only its homograph's subentries.
                        reading = &Meanings.GetItem(Meanings.Add());
                        reading->DictionaryKind = taken->Kind;
                        reading->BaseForm = base;
                        reading->EntryIndex = index;
                        AssignHomograph(reading->Entry, *entry, label);
                        reading->Priority = PriorityNormal;
                        if (first) {
                            AdoptFoundKey(s, found);
                            first = false;
                        }
                    }
                    TMeaning& meaning = *reading;
                    meaning.WordClass = WordClassFromCode(r.WordClass);
                    meaning.SubClass = r.SecondClass;
                    meaning.Category = category;
                    meaning.Priority = r.Priority;
                    postProcessEntry(meaning);
                    added = true;
                }
                if (added) ApplyFindOptions(found);
            }
            reference->LinkedDictionaries.clear();

            // 4. The dictionaries of other pairs.
            if (!referencesFound && relaxed && extraOn) {
                for (const auto& d : extra->FirstLeg)
                    reference->LinkedDictionaries.append(d.get());
                TDictFindOptions again = PrepareFindOptions(s, relaxed, relaxed && Meanings.GetCount() == 0);
                if (reference->Find(again) && reference->References && reference->References->Count() > 0) {
                    const TDictFindOptions found = again;
                    bool added = false;
                    for (const TReference& r : referencesOf(*reference)) {
                        QString base, label;
                        splitLabel(r.BaseForm, base, label);
                        baseMatch = baseMatch || base == found.Word;
                        TDictFindOptions q = PrepareFindOptions(base, false, false);
                        if (!extra->Find(q)) continue;
                        const TTransDictionaryEntry& e = extra->GetEntry(q.Index);
                        if (IsNoPriorityEntry(e) || !HasUsableSubentry(e) ||
                            (!relaxed && IsLowPriorityEntry(e)))
                            continue;
                        TMeaning& meaning = addReading(DictKindMain, base, q.Index, e, first, s, found);
                        meaning.WordClass = WordClassFromCode(r.WordClass);
                        meaning.SubClass = r.SecondClass;
                        meaning.Category = CategoryFromCode(WordTypeCategory(quint16(r.WordClass), SourceLanguage));
                        meaning.Priority = r.Priority;
                        if (!label.isEmpty()) meaning.Entry.KeepHomograph(label);
                        postProcessEntry(meaning);
                        added = true;
                    }
                    if (added) ApplyFindOptions(found);
                }
            }
        }

        // 5. The plain main lookup.
        if (!(Meanings.GetCount() > 0 && baseMatch) && main) {
            TDictFindOptions record = PrepareFindOptions(s, relaxed, false);
            const TTransDictionaryEntry* entry = nullptr;
            if (main->Find(record)) entry = ParsedEntry(main, record.Index);
            if (entry && !IsNoPriorityEntry(*entry) && HasUsableSubentry(*entry) &&
                (relaxed || !IsLowPriorityEntry(*entry))) {
                const int at = Meanings.GetCount();
                TMeaning& meaning =
                    addReading(DictKindMain, record.Word, record.Index, *entry, first, s, record);
                postProcessEntry(meaning);
                setClassFromCode(meaning);
                meaning.Priority = baseMatch || SourceLanguage == LanguagePolish ? PriorityNormal : 20;
                if (meaning.WordClass > ClassNoOutput && SourceLanguage == LanguageEnglish) {
                    // Cross-references: their base forms come from the second instance of the main
                    // dictionary.
                    QStringList targets;
                    // The mark is the subentry's label, or the first word of its meaning when the parser
                    // left it there (it does for the code "Ą").
                    for (int i = 0; i < meaning.Entry.Subentries.Count(); ++i) {
                        const TTransDictionarySubentry* sub =
                            std::as_const(meaning.Entry.Subentries).Items(i);
                        if (sub->Code != u"Ą" || sub->Meanings.Count() != 1) continue;
                        QStringList words = sub->Meanings.Items(0)->Translations;
                        const bool marked =
                            sub->Label == u"===%" || (!words.isEmpty() && words.front() == u"===%");
                        if (!marked) continue;
                        if (!words.isEmpty() && words.front() == u"===%") words.removeFirst();
                        const QString target = words.join(u' ').simplified();
                        if (!target.isEmpty()) targets << target;
                    }
                    AcceptedDictionaries accepted(reference);
                    for (const QString& target : targets) {
                        if (!reference) break;
                        TDictFindOptions form = PrepareFindOptions(target, true, false);
                        if (!reference->Find(form)) continue;
                        for (const TReference& r : referencesOf(*reference)) {
                            QString base, label;
                            splitLabel(r.BaseForm, base, label);
                            TMeaning* added = nullptr;
                            TDictFindOptions q = PrepareFindOptions(base, false, false);
                            TTransMainDictionary* second = Subset->MainDictionary2.get();
                            const TTransDictionaryEntry* e = nullptr;
                            if (second && second->Find(q)) e = ParsedEntry(second, q.Index);
                            if (e && !IsNoPriorityEntry(*e) && HasUsableSubentry(*e)) {
                                added = &addReading(DictKindMain, base, q.Index, *e, first, s, q);
                            } else if (kind6) {
                                q = PrepareFindOptions(base, false, false);
                                if (kind6->Find(q))
                                    e = ParsedEntry(kind6, q.Index);
                                else
                                    e = nullptr;
                                if (e && e->Subentries.Count() > 0)
                                    added = &addReading(DictKindSp, base, q.Index, *e, first, s, q);
                            }
                            if (!added) continue;
                            added->WordClass = WordClassFromCode(r.WordClass);
                            added->SubClass = r.SecondClass;
                            added->Category = CategoryFromCode(WordTypeCategory(quint16(r.WordClass), SourceLanguage));
                            added->Priority = r.Priority;
                        }
                    }
                } else if (Meanings.GetItem(at).WordClass <= ClassNoOutput) {
                    TMeaning& guessed = Meanings.GetItem(at);
                    const QString& key = guessed.BaseForm;
                    const bool severalWords = key.contains(u' ');
                    TCategory category = CatAdverb;
                    if (SourceLanguage == LanguageJapanese && !s.isEmpty() && IsCJKIdeograph(s.back()))
                        category = CatNoun;
                    else if (severalWords &&
                             IsWordInTagList(key.section(u' ', 0, 0), PrepositionList(SourceLanguage, true),
                                             true, false))
                        category = CatPrepositionalLocution;
                    else if (SourceLanguage == LanguageEnglish)
                        category = CatNoun;
                    else if (SourceLanguage == LanguageGerman && !key.section(u' ', -1).isEmpty() &&
                             key.section(u' ', -1).front().isUpper())
                        category = CatNoun;
                    else if (severalWords)
                        category = CatNoun;
                    guessed.Category = category;
                    guessed.WordClass = DefaultClassOf(category, SourceLanguage);
                }
            }
        }

        // 6. The fallbacks.
        if (Meanings.GetCount() == 0 && relaxed && !relookup) {
            // The proper-name dictionaries test the "{NOPRIOR}" mark; the second main and kind-17 ones do
            // not.
            auto fallback = [&](TTransMainDictionary* d, int kind, bool nounWithoutCode) {
                if (!d) return false;
                TDictFindOptions q = PrepareFindOptions(s, false, false);
                if (!d->Find(q)) return false;
                const TTransDictionaryEntry* e = ParsedEntry(d, q.Index);
                if (!e || !HasUsableSubentry(*e)) return false;
                const bool properNames = kind == DictKindPairNames || kind == DictKindCommonNames;
                if (properNames && IsNoPriorityEntry(*e)) return false;
                TMeaning& meaning = addReading(kind, q.Word, q.Index, *e, first, s, q);
                setClassFromCode(meaning);
                if (nounWithoutCode && e->Subentries.Items(0)->Code.isEmpty()) {
                    meaning.Category = CatNoun;
                    meaning.WordClass = DefaultClassOf(CatNoun, SourceLanguage);
                }
                return true;
            };
            bool done = fallback(secondMain, DictKindMain, false) ||
                        fallback(pairNames, DictKindPairNames, false) ||
                        fallback(commonNames, DictKindCommonNames, true);
            if (!done && extraOn) {
                TDictFindOptions q = PrepareFindOptions(s, false, false);
                if (extra->Find(q)) {
                    const TTransDictionaryEntry& e = extra->GetEntry(q.Index);
                    if (HasUsableSubentry(e) && !IsNoPriorityEntry(e)) {
                        setClassFromCode(addReading(DictKindMain, q.Word, q.Index, e, first, s, q));
                        done = true;
                    }
                }
            }
            if (!done) fallback(Subset->SzDictionary.get(), DictKindSz, false);
        }
    };
    // The dictionary steps: kept for the run, and written again from there when the same question comes
    // back. They read only the number of readings the word has already (a derived-word analysis, which
    // writes into every reading, comes only without any), and append theirs. The text may be the word's
    // Text, which the steps change: a lookup of the word's own Text is a question of its own. A text that
    // is another field the steps write is not kept.
    const int before = Meanings.GetCount();
    // Step 7 below looks up again and changes the readings between the dictionary steps and the filter.
    const bool lowerCaseRetry = SourceLanguage == LanguagePolish || SourceLanguage == LanguageRussian;
    // The answer whose readings, alone in the word, go to the filter in this call: what FilterReadings
    // makes of them is kept there. Only an answer given again is worth the copy (most words of a text come
    // once). Nothing up to the filter keeps another answer or binds the cache anew.
    TWordLookupCache::Answer* filterInto = nullptr;
    TWordLookupCache::Key filterKey;
    std::uint64_t filterTurns = 0;
    bool filteredAlready = false;
    TWordLookupCache* cache = before <= 0xFF ? lookupCacheOf(*this, settings, extraOn) : nullptr;
    if (cache && (&text == &SurfaceText || &text == &DerivedText1 || &text == &DerivedText2 ||
                  &text == &DerivedText3 || &text == &DerivedText4))
        cache = nullptr;
    if (!cache) {
        dictionarySteps();
    } else {
        const quint32 bits = quint32(relaxed) | quint32(relookup) << 1 | quint32(&text == &Text) << 2 |
                             quint32(SentenceStart != 0) << 3 | quint32(ArchaicFormLookup) << 4 |
                             quint32(SourceLanguage) << 8 | quint32(TargetLanguage) << 16 |
                             quint32(before) << 24;
        const TWordLookupCache::Key key{text, bits};
        if (TWordLookupCache::Answer* answer = cache->Find(key)) {
            ++cache->Hits;
            for (const TWordLookupCache::Step& step : answer->Steps) {
                if (step.What == TWordLookupCache::Step::Adopted) {
                    Text = step.Text;
                    SurfaceText = step.SurfaceText;
                    setAdoptedCaseMark(*this, step.Mark);
                } else {
                    setDerivedFields(*this, step);
                }
            }
            const bool filterNext = before == 0 && !relookup && !lowerCaseRetry && !answer->Readings.empty();
            // FilterReadings reads the readings and Text only (besides the languages and the run's
            // settings, which the key and the binding hold): its answer for the same readings and Text.
            filteredAlready = filterNext && answer->HasFiltered && answer->FilteredText == Text;
            const std::vector<TWordLookupCache::Reading>& readings =
                filteredAlready ? answer->Filtered : answer->Readings;
            for (const TWordLookupCache::Reading& reading : readings)
                reading->AssignTo(Meanings.GetItem(Meanings.Add()));
            if (filterNext && !answer->HasFiltered) {
                filterInto = answer;
                filterKey = key;
                filterTurns = cache->Turns();
            }
        } else {
            ++cache->Misses;
            std::vector<TWordLookupCache::Step> steps;
            {
                const LookupRecording recording{this, &steps};
                const RecordingScope scope(recording);
                dictionarySteps();
            }
            const auto isDerived = [](const TWordLookupCache::Step& step) {
                return step.What == TWordLookupCache::Step::Derived;
            };
            const bool derived = std::any_of(steps.begin(), steps.end(), isDerived);
            if (before == 0 || !derived) {
                TWordLookupCache::Answer kept;
                kept.Steps = std::move(steps);
                TWordLookupCache::KeepReadings(kept, Meanings, before, false);
                cache->Keep(key, std::move(kept));
            }
        }
    }

    const bool found = Meanings.GetCount() > 0;
    // 7. A capitalised Polish or Russian word whose best entry is a low-priority one, in lower case.
    if ((SourceLanguage == LanguagePolish || SourceLanguage == LanguageRussian) && found && !relookup &&
        IsLowPriorityEntry(Meanings.GetItem(0).Entry)) {
        const int pattern = GetCasePattern(s);
        if (pattern == CaseAllCapitals || pattern == CaseCapitalized) {
            Meanings.GetItem(0).Priority = 0;
            const int before = Meanings.GetCount();
            const QString lowered = pattern == CaseCapitalized ? LowerFirstChar(s) : s.toLower();
            LookUp(lowered, false, true);
            if (Meanings.GetCount() > before) {
                Text = s.toLower();
                if (pattern == CaseCapitalized)
                    CapitalizedMark = SentenceStart ? 0 : 1;
                else
                    UpperCaseMark = 1;
            }
        }
    }
    // 7a. An English word that opens its sentence with a capital, read only as a form of a capitalised
    // headword other than itself ("Years": Year, the school year) while its small-letter spelling is a word
    // of its own: the capital is the sentence's, and the small-letter word's readings replace those. A
    // capitalised headword spelled as the word ("Turkey", "March") is a name and stays.
    if (SourceLanguage == LanguageEnglish && found && !relookup && SentenceStart &&
        GetCasePattern(s) == CaseCapitalized && s.size() > 1) {
        bool capitalFormOnly = true;
        for (int i = 0; i < Meanings.GetCount() && capitalFormOnly; ++i) {
            const TMeaning& meaning = Meanings.GetItem(i);
            QString base, label;
            splitLabel(meaning.BaseForm, base, label);
            capitalFormOnly = meaning.DictionaryKind != DictKindUser && !base.isEmpty() &&
                              base.front().isUpper() && base != s;
        }
        if (capitalFormOnly) {
            const int before = Meanings.GetCount();
            const QString savedText = Text;
            const QString savedSurface = SurfaceText;
            LookUp(LowerFirstChar(s), false, true);
            if (Meanings.GetCount() > before) {
                for (int i = before - 1; i >= 0; --i)
                    Meanings.Delete(i);
                Text = LowerFirstChar(s);
                SurfaceText = s;
                CapitalizedMark = 0;
            } else {
                Text = savedText;
                SurfaceText = savedSurface;
            }
        }
    }
    // 8. The language's filter.
    if (found && !relookup) {
        if (filteredAlready) {
            FilterWordMarks();
        } else if (FilterReadings()) {
            // The readings' marks come before the word marks: neither reads what the other writes.
            PrepareMeanings();
            // The answer is written only while it is surely still kept: the filter's own lookups may
            // have made the cache forget the oldest answers.
            if (filterInto && cache->Turns() != filterTurns) filterInto = nullptr;
            if (filterInto) {
                TWordLookupCache::KeepReadings(*filterInto, Meanings, 0, true);
                filterInto->FilteredText = Text;
                filterInto->HasFiltered = true;
                cache->KeptFiltered(filterKey);
            }
            FilterWordMarks();
        } else {
            FilterMeanings();
            PrepareMeanings();
        }
    }
    return found;
}

void TBaseExprWord::ApplyFindOptions(const TDictFindOptions& record) {
    if (record.AppliedRuleKinds.none()) return;
    TWordLookupCache::Step step;
    step.What = TWordLookupCache::Step::Derived;
    step.Mark = quint8(record.AppliedRuleKinds.to_ulong());
    step.Text = record.SurfaceWord;
    step.RuleInputWord = record.RuleInputWord;
    step.BaseKey = record.BaseKey;
    step.Degree = record.Degree;
    step.Features = record.Features;
    step.ResultFlags = record.ResultFlags;
    step.WordsBefore = record.WordsBefore;
    step.WordsAfter = record.WordsAfter;
    setDerivedFields(*this, step);
    if (record.GenderCode >= 0)
        for (int i = 0; i < Meanings.GetCount(); ++i)
            Meanings.GetItem(i).Gender = record.GenderCode;
    if (record.ResultFlags.any() || !record.TextBefore.isEmpty() || !record.TextAfter.isEmpty())
        for (int i = 0; i < Meanings.GetCount(); ++i)
            ExpandDerivedMeanings(SourceLanguage, TargetLanguage, Meanings.GetItem(i).Entry, record);
    if (std::vector<TWordLookupCache::Step>* steps = recordingOf(this)) steps->push_back(std::move(step));
}

void TBaseExprWord::AddEntryOptions(quint32 bits) {
    if (bits == 0) return;
    EntryOptions |= bits;
    TDictFindOptions record;
    InitFindOptions(Text, false, record);
    record.ResultFlags = std::bitset<32>(bits);
    for (int i = 0; i < Meanings.GetCount(); ++i)
        ExpandDerivedMeanings(SourceLanguage, TargetLanguage, Meanings.GetItem(i).Entry, record);
}

// ---- the subentry of a reading ----

int TBaseExprWord::FindSubentry(int meaning, bool relaxed, int, int fallback) {
    if (meaning < 0 || meaning >= Meanings.GetCount()) return -1;
    const TTransDictionaryEntry& entry = Meanings.GetItem(meaning).Entry;
    const TCategory c = ForcedCategory != CatNone ? ForcedCategory : Category;
    TCategorySet allowed;
    IncludeInSet(allowed, c);
    if (c == CatAdjective) allowed = allowed | CategorySetOf({CatDeterminer, CatNumeral});
    auto first = [&](auto&& test) {
        for (int i = 0; i < entry.Subentries.Count(); ++i) {
            const TTransDictionarySubentry* sub = entry.Subentries.Items(i);
            if (sub->Meanings.Count() > 0 && test(*sub)) return i;
        }
        return -1;
    };
    auto plain = [](const TTransDictionarySubentry& sub) {
        return !sub.RMarked && !IsWordInTagList(sub.Label, VerbMarks, false, false);
    };
    int found = -1;
    const bool verb = InSet(allowed, CatVerb);
    if (verb) {
        if (HasFeature(FeatWantsCTSubentry))
            found = first([](const TTransDictionarySubentry& sub) {
                return !sub.RMarked && (sub.Label == u"*C" || sub.Label == u"*T");
            });
        else if (HasFeature(FeatReflexiveVerb) || HasFeature(FeatReflexiveSubentry))
            found = first([](const TTransDictionarySubentry& sub) {
                return sub.RMarked || sub.Code == u"71" || sub.Label == u"*r" || sub.Label == u"*ř";
            });
        else
            found = first(plain);
        if (found < 0 && relaxed) found = first(plain);
    }
    if (found >= 0 || (!fallback && verb)) return found;
    return first([&](const TTransDictionarySubentry& sub) {
        return InSet(allowed, CodeCategory(sub.Code, SourceLanguage, true));
    });
}

} // namespace wf
