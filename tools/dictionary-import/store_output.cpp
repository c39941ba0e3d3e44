/*
 * Turns dictionary lines into sorted store files and reads them back as a test, with a dictionary
 * object supplying the separator, the language order and the key normalisation. Lines are split
 * into entries, sorted by normalised key, and saved either as plain text or as an indexed file
 * with a key index beside it. Sorting, writing and checking each lend the dictionary a temporary
 * store and put the former one back before returning. The dictionary is therefore changed during
 * these calls and must not be used elsewhere meanwhile.
 */
#include "tools/dictionary-import/store_output.h"

#include "dictionary/stores/dictionary_entries_local_file.h"
#include "dictionary/stores/dictionary_entries_local_list.h"
#include "dictionary/stores/dictionary_kinds.h"
#include "dictionary/stores/indexed_entry_writer.h"
#include "dictionary/lookup/main_dictionary.h"
#include "dictionary/entry/markup_characters.h"
#include "dictionary/lookup/trans_dictionary.h"
#include "foundation/product/product_record.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <vector>

namespace wf {

using namespace Qt::Literals::StringLiterals;

namespace {

// Scramble variants of the kinds the import writes.
constexpr int MainScrambleVariant = 1;
constexpr int UserScrambleVariant = 3;
constexpr int OtherScrambleVariant = 4;

QList<TIndexedEntry> entriesOf(const QStringList& lines, const TTransDictionary& dictionary) {
    return EntriesFromLines(lines, dictionary.KeySeparator);
}

// The sort options of the dictionary's store: its language and its own key normalisation.
TIndexedFileOptions fileOptions(TTransDictionary& dictionary, const TBaseDictionaryEntries& keyStore) {
    TIndexedFileOptions options;
    options.CompareLanguage = dictionary.CompareLanguage;
    options.Scrambled = dictionary.Scrambled;
    options.ProductId = CurrentProductId();
    options.ScrambleVariant = dictionary.ScrambleVariant;
    // The lambda holds the key store by reference, so the options must not outlive it; the callers
    // keep their KeyStore in scope until the sort or write has returned.
    options.SortKey = [&keyStore](const QString& key) { return keyStore.NormalizeKey(key, false); };
    return options;
}

// A text store configured by the dictionary, used for its key normalisation; the dictionary's own store
// is put back.
struct KeyStore {
    // The former store is saved in the initialiser list, before the body attaches the temporary
    // one.
    explicit KeyStore(TTransDictionary& d) : dictionary(d), saved(d.Store) { dictionary.SetStore(&store); }
    // Runs before the members are destroyed, so the dictionary lets go of the temporary store
    // while that store still exists.
    ~KeyStore() { dictionary.SetStore(saved); }
    // A copy would put the former store back a second time, at a moment when another store may be
    // attached.
    KeyStore(const KeyStore&) = delete;
    KeyStore& operator=(const KeyStore&) = delete;

    TTransDictionary& dictionary;
    TBaseDictionaryEntries* saved;
    TDictionaryEntriesLocalList store;
};

// Writes the key index of the indexed store at path beside it, decoded and normalised as the dictionary
// has its store do it, so that opening the store maps it in place of decoding every key.
bool writeKeyIndex(const QString& path, TTransDictionary& dictionary) {
    // An index from an earlier file at this path would not belong to the entries just written, so
    // it goes before the store is opened.
    QFile::remove(TDictionaryEntriesLocalFile::KeyIndexFileName(path));
    TDictionaryEntriesLocalFile store;
    store.SetIdentity(CurrentProductId(), dictionary.Kind, dictionary.SourceLanguage,
                      dictionary.TargetLanguage);
    TBaseDictionaryEntries* saved = dictionary.Store;
    dictionary.SetStore(&store);
    // The index is written only if the open succeeded; either way the next line detaches the local
    // store before it goes out of scope.
    const bool written = store.Open(path, false, true) && store.WriteKeyIndexFile();
    dictionary.SetStore(saved);
    return written;
}

} // namespace

QString LineHeadword(const QString& line) {
    const qsizetype sep = line.indexOf(u'_');
    return sep < 0 ? line : line.left(sep);
}

std::unique_ptr<TTransDictionary> CreatePairDictionary(int kind, int sourceLanguage, int targetLanguage,
                                                       bool scrambled) {
    // Every kind other than main and user, the phrase dictionary included, gets the last variant.
    const int variant = kind == KindMain   ? MainScrambleVariant
                        : kind == KindUser ? UserScrambleVariant
                                           : OtherScrambleVariant;
    auto dictionary = std::make_unique<TTransMainDictionary>(kind, variant, sourceLanguage, targetLanguage);
    dictionary->Scrambled = scrambled;
    // As a subset sets up its main, phrase and user dictionaries: the pair's markup for the first two,
    // the internal spelling of both languages for all.
    if (kind != KindUser) {
        const TMarkupCharacters markup = GetMarkupCharacters(sourceLanguage, targetLanguage);
        dictionary->SetFullMarkup(markup);
        dictionary->ArticleCutMarker = markup.ArticleCutMarker;
    }
    dictionary->SourceInternalSpelling = InAppLanguageSet(sourceLanguage, 2);
    dictionary->TargetInternalSpelling = InAppLanguageSet(targetLanguage, 2);
    dictionary->ConfigureStore();
    return dictionary;
}

void SortStoreLines(QStringList& lines, TTransDictionary& dictionary) {
    KeyStore keys(dictionary);
    QList<TIndexedEntry> entries = entriesOf(lines, dictionary);
    SortIndexedEntries(entries, fileOptions(dictionary, keys.store));
    const QString separator(dictionary.KeySeparator);
    // Writes back by position, which relies on one entry for each line; the separator is added
    // again because key and value are held apart.
    for (qsizetype i = 0; i < entries.size(); ++i)
        lines[i] = entries[i].Key + separator + entries[i].Value;
}

bool WriteDictionaryStore(const QString& path, const QStringList& lines, TTransDictionary& dictionary,
                          bool plain, QString* error) {
    auto fail = [&](const QString& why) {
        if (error) *error = why;
        return false;
    };
    if (!plain) {
        // Stays attached through the key index step as well: writeKeyIndex saves this temporary
        // store and puts it back, and only the end of this block returns the dictionary to its
        // original one.
        KeyStore keys(dictionary);
        if (!WriteIndexedEntryFile(path, entriesOf(lines, dictionary), fileOptions(dictionary, keys.store)))
            return fail(u"cannot write the indexed file"_s);
        // By now the indexed file itself has been written, so a failure here returns false with
        // that file in place.
        if (!writeKeyIndex(path, dictionary))
            return fail(u"cannot write the key index of the indexed file"_s);
        return true;
    }
    // Sorting works in place, so it is done on a copy and the caller's lines keep their order.
    QStringList sorted = lines;
    SortStoreLines(sorted, dictionary);
    TDictionaryEntriesLocalList store;
    // Scrambling is off here whatever the dictionary's own flag says, as a text store is plain.
    store.SetKeyOptions(CurrentProductId(), false, dictionary.ScrambleVariant,
                        QString(dictionary.KeySeparator));
    for (const QString& line : sorted)
        store.Add(line);
    // An empty store is written too: the file stands for a dictionary without entries.
    if (!store.Save(path, false)) return fail(u"cannot write the text file"_s);
    return true;
}

int CheckDictionaryStore(const QString& path, const QStringList& lines, TTransDictionary& dictionary,
                         bool plain, int step, QString* error, qint64* openMilliseconds) {
    std::unique_ptr<TBaseDictionaryEntries> store;
    if (plain)
        store = std::make_unique<TDictionaryEntriesLocalList>();
    else
        store = std::make_unique<TDictionaryEntriesLocalFile>();
    store->SetIdentity(CurrentProductId(), dictionary.Kind, dictionary.SourceLanguage,
                       dictionary.TargetLanguage);
    TBaseDictionaryEntries* saved = dictionary.Store;
    const bool savedScrambled = dictionary.Scrambled;
    // Matches the unscrambled text store and is set before the store is attached; restore brings
    // the flag back.
    if (plain) dictionary.Scrambled = false;
    dictionary.SetStore(store.get());
    // Has to run on each way out from here on, because the dictionary would otherwise keep a
    // pointer to the store that is freed on return.
    auto restore = [&] {
        dictionary.Scrambled = savedScrambled;
        dictionary.SetStore(saved);
    };

    QElapsedTimer timer;
    timer.start();
    const bool opened = store->Open(path, false, false);
    if (openMilliseconds) *openMilliseconds = timer.elapsed();
    // Duplicate lines count separately, so the totals must agree exactly; a mismatch returns -1
    // just as a failed open does.
    if (!opened || store->Count() != lines.size()) {
        if (error)
            *error = opened ? u"%1 holds %2 entries, %3 were written"_s.arg(QFileInfo(path).fileName())
                                  .arg(store->Count())
                                  .arg(lines.size())
                            : u"cannot open %1"_s.arg(path);
        restore();
        return -1;
    }

    int failures = 0;
    const int count = int(lines.size());
    std::vector<int> samples;
    // A step of zero or less is taken as 1. With 10 lines and step 4 this picks 0, 4 and 8, and
    // the line after the loop adds 9; with 9 lines the last one, 8, is already in.
    for (int i = 0; i < count; i += std::max(1, step))
        samples.push_back(i);
    if (count > 0 && samples.back() != count - 1) samples.push_back(count - 1);
    for (const int i : samples) {
        const QString& line = lines.at(i);
        const qsizetype at = line.indexOf(dictionary.KeySeparator);
        const QString headword = at < 0 ? line : line.left(at);
        const QString value = at < 0 ? QString() : line.mid(at + 1);
        TDictFindOptions request;
        InitFindOptions(dictionary.NormalizeKey(line), false, request);
        bool ok = dictionary.Find(request);
        if (ok) {
            // Keys equal in the dictionary order (essen, Essen) form a run: the line is one of it.
            ok = false;
            // Looks forward only, over at most 64 entries: from index 100 it compares 100 to 163.
            // The exact headword and value must both match, so a neighbour with an equal key does
            // not pass for the line.
            for (int k = request.Index; k < store->Count() && k < request.Index + 64 && !ok; ++k)
                ok = store->GetKey(k) == headword && store->GetValue(k) == value;
        }
        if (!ok) {
            if (failures == 0 && error) *error = u"not found as written: "_s + line;
            ++failures;
        }
    }
    restore();
    return failures;
}

} // namespace wf
