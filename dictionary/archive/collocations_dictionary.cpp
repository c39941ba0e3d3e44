/*
 * Looks up the collocations of a headword in a dictionary store, and normalises the store's lines
 * after loading. A search lands on some line of a headword, and the lookups widen that hit to the
 * whole run of neighbouring lines with the same key. Find leaves its result in members of the
 * object, while SharedRecords works under Lock and keeps parsed results per word. These results
 * and the headword set are tied to one store and its generation, and are rebuilt when either
 * changes.
 */
#include "dictionary/archive/collocations_dictionary.h"

#include "dictionary/archive/text_set.h"
#include "foundation/language/language_table.h"

namespace wf {

TTransCollocationsDictionary::TTransCollocationsDictionary(int kind, int scrambleVariant, int sourceLanguage,
                                                           int targetLanguage)
    : TTransDictionary(kind, scrambleVariant, sourceLanguage, targetLanguage, u'_', QChar(), u';', QChar(),
                       QChar()) {}

bool TTransCollocationsDictionary::FindWord(const QString& word, int& index) {
    TDictFindOptions request;
    InitFindOptionsEx(word, false, false, false, {}, false, false, request);
    const bool found = Find(request);
    // The index is handed back on a miss too, so the return value has to be checked first.
    index = request.Index;
    return found;
}

namespace {

// Headwords whose records are kept before the kept records start afresh.
constexpr std::size_t CollocationRecordsLimit = 20000;
// Entries of a store whose headwords are read whole for Headwords().
constexpr int CollocationHeadwordsLimit = 50000;

} // namespace

bool TTransCollocationsDictionary::FindRecords(const QString& word, std::vector<TCollocation>& records) {
    const TSharedRecords found = SharedRecords(word);
    if (!found) return false;
    records.insert(records.end(), found->begin(), found->end());
    return true;
}

TTransCollocationsDictionary::TSharedRecords TTransCollocationsDictionary::SharedRecords(const QString& word) {
    std::lock_guard guard(Lock);
    const bool keep = Store && !UsingResults;
    const std::size_t hash = keep ? QuickTextHash(word) : 0;
    // Kept records are dropped all at once, either because the lines may have changed or because
    // the table is full. Callers that still hold records keep them alive through their shared
    // pointers.
    if (keep) {
        if (m_recordsStore != Store || m_recordsGeneration != Store->Generation ||
            m_records.Size() >= CollocationRecordsLimit) {
            m_records.Clear();
            m_recordsStore = Store;
            m_recordsGeneration = Store->Generation;
        }
        // A kept null pointer is an answer too: it says the word was looked up and not found,
        // which saves another search.
        if (const TSharedRecords* kept = m_records.Find(hash, [&word](const QString& held) { return held == word; }))
            return *kept;
    }
    TSharedRecords found;
    TDictFindOptions request;
    InitFindOptionsEx(word, false, false, false, {}, false, false, request);
    // The base search is named explicitly because this class's own Find would refill Collocations
    // and Current.
    if (TTransDictionary::Find(request)) {
        auto made = std::make_shared<std::vector<TCollocation>>();
        int first = request.Index;
        const QString key = GetEntryText(first);
        // The hit may be in the middle of the run: with equal keys at 7, 8 and 9 and a hit at 8,
        // this steps back to 7 and the loop below parses all three. It relies on equal keys being
        // neighbours.
        while (first > 0 && GetEntryText(first - 1) == key)
            --first;
        for (int i = first; i < Count() && GetEntryText(i) == key; ++i)
            made->emplace_back().Parse(Store->GetEntry(i), KeySeparator);
        found = std::move(made);
    }
    // (Under Lock since the look-up above: the word is not kept yet.)
    if (keep) m_records.Add(hash, word, found);
    return found;
}

std::shared_ptr<const TTextSet> TTransCollocationsDictionary::Headwords() {
    std::lock_guard guard(Lock);
    if (!Store || UsingResults) return nullptr;
    // English and German compare their keys with no rewriting step but those AddSearchKey follows.
    if (SourceLanguage != LanguageEnglish && SourceLanguage != LanguageGerman) return nullptr;
    if (m_headwordsKnown && m_headwordsStore == Store && m_headwordsGeneration == Store->Generation)
        return m_headwords;
    m_headwordsStore = Store;
    m_headwordsGeneration = Store->Generation;
    // Set before the set is built, so that a null result from one of the returns below is
    // remembered and the store is not read again for the same generation.
    m_headwordsKnown = true;
    m_headwords.reset();
    const int count = Count();
    if (count > CollocationHeadwordsLimit) return nullptr;
    auto headwords = std::make_shared<TTextSet>();
    for (int i = 0; i < count; ++i)
        if (!headwords->AddSearchKey(GetEntryText(i))) return nullptr;
    // A search reads the key index where the store has one: its keys count as well.
    if (const TKeyIndex* index = Store->KeyIndex())
        for (int i = 0; i < index->Count(); ++i)
            if (!headwords->AddSearchKey(index->KeyString(i))) return nullptr;
    headwords->Finish();
    // Published only when complete; a build given up halfway leaves m_headwords null.
    m_headwords = std::move(headwords);
    return m_headwords;
}

// False does not mean that the word has lines, only that a search is needed to tell.
bool TTransCollocationsDictionary::HasNoLines(const TTextSet& headwords, QStringView word) {
    return TTextSet::IsPlainSearchText(word) && !headwords.Contains(word);
}

bool TTransCollocationsDictionary::Find(TDictFindOptions& request) {
    Collocations.Clear();
    if (!TTransDictionary::Find(request)) return false;
    int first = request.Index;
    const QString key = GetEntryText(first);
    while (first > 0 && GetEntryText(first - 1) == key)
        --first;
    // GetCollocation parses into the one shared Current, so each record must be copied out before
    // the next index is asked for.
    for (int i = first; i < Count() && GetEntryText(i) == key; ++i)
        Collocations.Items(Collocations.Add())->Assign(GetCollocation(i));
    request.Index = first;
    return true;
}

TCollocation& TTransCollocationsDictionary::GetCollocation(int index) {
    if (Store && index >= 0 && index < Store->Count()) Current.Parse(Store->GetEntry(index), KeySeparator);
    return Current;
}

QStringList TTransCollocationsDictionary::linesOf(const QString& headword) {
    QStringList lines;
    int index = 0;
    if (!TTransDictionary::FindWord(headword, index)) return lines;
    const QString key = GetEntryText(index);
    while (index > 0 && GetEntryText(index - 1) == key)
        --index;
    for (int i = index; i < Count() && GetEntryText(i) == key; ++i)
        lines << Store->GetEntry(i);
    return lines;
}

// The store is rewritten in place, so a reference to a headword further up finds its lines already
// normalised, and one further down finds them raw.
void TTransCollocationsDictionary::PrepareLines() {
    if (!Store) return;
    const CollocationLinesOf lookup = [this](const QString& headword) { return linesOf(headword); };
    int i = 0;
    while (i < Store->Count()) {
        QString variant;
        const QStringList kept = PrepareCollocationLine(Store->GetEntry(i), lookup, variant);
        std::lock_guard guard(Lock);
        // The variant goes in first and is pushed down by the other copies. With i = 4 and three
        // kept lines it starts at 5, ends up at 7, and i moves to 7, so it is normalised next.
        // When nothing is kept, the deletion moves it to i itself, which is why i does not advance
        // there.
        if (!variant.isEmpty()) Store->Insert(i + 1, variant);
        if (kept.isEmpty()) {
            Store->Delete(i);
            continue;
        }
        Store->SetEntry(i, kept.front());
        for (qsizetype k = 1; k < kept.size(); ++k)
            Store->Insert(i + int(k), kept[k]);
        i += int(kept.size());
    }
    // Lines have moved, so an index remembered from before could name a different entry.
    CachedIndex = -1;
}

} // namespace wf
