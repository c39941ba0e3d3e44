/*
 * Finds and edits archived sentences held as text lines, sorted by the plain text of their source.
 * Edits by text start with FindSentence, which first makes sure the lines are in key order. To
 * change a line, GetSentence parses it into the shared CurrentSentence, the caller alters that
 * object, and writeCurrent stores it again at the same index. OrderedStore with OrderedCount, and
 * m_formsStore with m_formsGeneration, remember which list the known order and the form tables
 * belong to. While search results are in use, edits switch to the main store with
 * UseSecondaryStore and switch back before they return.
 */
#include "dictionary/archive/sentences_dictionary.h"

#include "dictionary/rules/surface_rules.h"
#include "foundation/collation/collation.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace wf {

namespace {

constexpr QChar SentenceKeySeparator(20);
constexpr QChar SentenceItemSeparator(21);

// Passes a query through the same SetText that ensureLevelForms uses for the stored sources, so
// both sides are reduced to comparable text in the same way.
QString plainOf(const QString& text) {
    TTransSentenceDictionarySentenceBase record;
    record.SetText(text.trimmed(), false);
    return record.PlainText;
}

// The bucket of a text: coarser than the dictionary order's equality (which at most removes soft hyphens
// and stress marks, folds case, accents and ё, and reads ß as ss), so texts that compare equal always
// share a bucket.
QString bucketKey(const QString& text) {
    // Compatibility decomposition splits an accented letter into its base and combining marks; the
    // marks are neither letters nor digits, so the loop drops them. "Élan-2" becomes "elan2". A
    // text of punctuation alone gets the empty key, which is a bucket like the others.
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString key;
    key.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (!c.isLetterOrNumber()) continue;
        // Must come before the case folding, which works on one character at a time and so cannot
        // turn ß into two letters.
        if (c == u'ß' || c == u'ẞ') {
            key += u"ss";
            continue;
        }
        key += c.toCaseFolded();
    }
    return key;
}

// Index of a level's form in the kept forms: 0 PatternA (81-90), 1 PatternB (71-80), 2 PatternC (to 70).
int formOfLevel(int level) {
    return level <= 70 ? 2 : level <= 80 ? 1 : 0;
}

} // namespace

TTransSentencesDictionary::TTransSentencesDictionary(int kind, int scrambleVariant, int sourceLanguage,
                                                     int targetLanguage)
    : TTransDictionary(kind, scrambleVariant, sourceLanguage, targetLanguage, SentenceKeySeparator, QChar(),
                       SentenceItemSeparator, QChar(), QChar()) {}

// Parses into ScratchSentence, so that reading an entry for display or comparison leaves a
// CurrentSentence being edited untouched.
QString TTransSentencesDictionary::GetEntryText(int index) {
    if (!Store || index < 0 || index >= Store->Count()) return QString();
    ScratchSentence.Parse(Store->GetEntry(index), KeySeparator, ItemSeparator);
    return SentenceTextForLevel(ScratchSentence, SimilarityLevel);
}

QString TTransSentencesDictionary::keyAt(int index) {
    return SentenceArchiveKey(Store->GetEntry(index), KeySeparator);
}

// Returns 0 to Count(), and is only meaningful while the list is in key order. Equal keys lead to
// the first of them: for a, c, c, e and the key c, high falls to 2 and then 1, low rises to 1, and
// 1 is returned.
int TTransSentencesDictionary::keyPosition(const QString& key) {
    int low = 0;
    int high = Count();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (CompareForLanguage(keyAt(middle), key, CompareLanguage, DefaultCompareOptions) < 0)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

bool TTransSentencesDictionary::SortSentences() {
    if (!Store) return false;
    std::lock_guard guard(Lock);
    const int count = Store->Count();
    QStringList lines;
    QStringList keys;
    for (int i = 0; i < count; ++i) {
        lines << Store->GetEntry(i);
        keys << SentenceArchiveKey(lines.back(), KeySeparator);
    }
    bool ordered = true;
    for (int i = 1; i < count && ordered; ++i)
        ordered = CompareForLanguage(keys[i - 1], keys[i], CompareLanguage, DefaultCompareOptions) <= 0;
    // Noted even when nothing has to move, so that ensureKeyOrder does not compare all keys again
    // before the next search.
    OrderedStore = Store;
    OrderedCount = count;
    if (ordered) return false;
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return CompareForLanguage(keys[a], keys[b], CompareLanguage, DefaultCompareOptions) < 0;
    });
    for (int i = 0; i < count; ++i)
        Store->SetEntry(i, lines[order[i]]);
    CachedIndex = -1;
    // Reordering a list of search results does not count as a change to the dictionary.
    if (!UsingResults) Changed = true;
    return true;
}

// Notices another store or another number of entries, but not a line rewritten in place. Code that
// inserts or deletes lines keeps OrderedCount in step, and a rewrite in place has to leave the key
// as it was.
void TTransSentencesDictionary::ensureKeyOrder() {
    if (Store && (Store != OrderedStore || Store->Count() != OrderedCount)) SortSentences();
}

bool TTransSentencesDictionary::FindSentence(const QString& text, int level, int& index) {
    index = 0;
    if (!Store) return false;
    ensureKeyOrder();
    const QString key = plainOf(text);
    // Set before the test for an empty key, and left alone by a failed search at a lower level, so
    // a miss still gives the sorted position.
    index = keyPosition(key);
    if (key.isEmpty()) return false;
    if (level > 90) {
        return index < Count() &&
               CompareForLanguage(keyAt(index), key, CompareLanguage, DefaultCompareOptions) == 0;
    }
    // Below the exact level the sentence's own words may stand where the archive holds slots, so the
    // key order does not help: the sources are matched in their form for the level, those of the query's
    // bucket only.
    ensureLevelForms();
    SimilarityLevel = level;
    const int form = formOfLevel(level);
    const QString asked = plainOf(key);
    bool found = false;
    const auto bucket = m_buckets[form].constFind(bucketKey(asked));
    if (bucket != m_buckets[form].cend()) {
        for (const int i : *bucket) {
            // Sharing a bucket only makes a line a candidate: "it's" and "its" both fold to "its",
            // and this comparison decides.
            if (CompareForLanguage(asked, m_forms[form][static_cast<size_t>(i)], CompareLanguage,
                                   DefaultCompareOptions) == 0) {
                index = i;
                found = true;
                break;
            }
        }
    }
    SimilarityLevel = 100;
    return found;
}

// Needs a non-null Store, which FindSentence has checked. Tables are kept for one list at a time,
// so searching another list builds them anew.
void TTransSentencesDictionary::ensureLevelForms() {
    std::lock_guard guard(Store->Lock);
    if (m_formsStore == Store && m_formsGeneration == Store->Generation) return;
    const int count = Store->Count();
    for (int form = 0; form < 3; ++form) {
        m_forms[form].assign(static_cast<size_t>(count), QString());
        m_buckets[form].clear();
    }
    TTransSentenceDictionarySentenceBase source;
    for (int i = 0; i < count; ++i) {
        // Only the source counts: its text before the key separator, as the line parser takes it.
        const QString line = Store->GetEntry(i);
        const qsizetype separator = line.indexOf(KeySeparator);
        // A line without a key separator is taken whole as the source.
        source.SetText((separator < 0 ? line : line.left(separator)).trimmed(), false);
        const QString* forms[3] = {&source.PatternA, &source.PatternB, &source.PatternC};
        for (int form = 0; form < 3; ++form) {
            m_forms[form][static_cast<size_t>(i)] = *forms[form];
            m_buckets[form][bucketKey(*forms[form])].append(i);
        }
    }
    m_formsStore = Store;
    m_formsGeneration = Store->Generation;
}

// The reference is to the shared CurrentSentence, so the next call with a valid index overwrites
// what an earlier caller still holds.
TTransSentenceDictionarySentence& TTransSentencesDictionary::GetSentence(int index) {
    if (Store && index >= 0 && index < Store->Count())
        CurrentSentence.Parse(Store->GetEntry(index), KeySeparator, ItemSeparator);
    return CurrentSentence;
}

void TTransSentencesDictionary::notify(int change, int index) {
    if (OnChange) OnChange(this, change, index);
}

void TTransSentencesDictionary::writeCurrent(int index) {
    Store->SetEntry(index, CurrentSentence.BuildLine(KeySeparator, ItemSeparator));
    CachedIndex = -1;
}

int TTransSentencesDictionary::AddSentence(const QString& source, const QString& translation) {
    const bool wasResults = UsingResults;
    if (wasResults) UseSecondaryStore(false);
    int position = 0;
    if (Store) {
        CachedIndex = -1;
        if (FindSentence(source, 100, position)) {
            GetSentence(position).AddTranslation(translation.trimmed());
        } else {
            QString taggedSource = source.trimmed();
            QString taggedTranslation = translation.trimmed();
            MarkPlaceholderTokens(taggedSource, taggedTranslation);
            CurrentSentence.Parse(taggedSource + u' ' + KeySeparator + u' ' + taggedTranslation, KeySeparator,
                                  ItemSeparator);
            std::lock_guard guard(Lock);
            // Searched again with the parsed sentence's PlainText, because FindSentence looked for
            // the source as it was before the placeholders were marked.
            position = keyPosition(CurrentSentence.PlainText);
            // The empty line only reserves the place; writeCurrent below fills it, as it also does
            // for a source that was already there. The position has to be computed before this
            // line breaks the key order.
            Store->Insert(position, QString());
            if (Store == OrderedStore) ++OrderedCount;
        }
        writeCurrent(position);
        Changed = true;
    }
    // No notification here: position counts lines of the main store, not of the results now in use
    // again. The returned index has the same meaning.
    if (wasResults)
        UseSecondaryStore(true);
    else if (Store)
        notify(ChangeAdded, position);
    return position;
}

bool TTransSentencesDictionary::DeleteSentenceAt(int index, bool notifyChange) {
    if (!Store || index < 0 || index >= Store->Count()) return false;
    {
        std::lock_guard guard(Lock);
        Store->Delete(index);
        if (Store == OrderedStore) --OrderedCount;
    }
    CachedIndex = -1;
    Changed = true;
    // Runs after the lock is released; index is the place the line had before it was removed.
    if (notifyChange) notify(ChangeDeleted, index);
    return true;
}

bool TTransSentencesDictionary::DeleteSentence(const QString& source) {
    const bool wasResults = UsingResults;
    if (wasResults) UseSecondaryStore(false);
    int position = 0;
    bool found = FindSentence(source, 100, position);
    // Silent while results are in use, since this index belongs to the main store. The deletion
    // from the results below notifies instead, and its outcome becomes the return value.
    if (found) DeleteSentenceAt(position, !wasResults);
    if (wasResults) {
        UseSecondaryStore(true);
        found = FindSentence(source, 100, position);
        if (found) DeleteSentenceAt(position, true);
    }
    return found;
}

bool TTransSentencesDictionary::ReplaceTranslation(const QString& source, const QString& oldText,
                                                   const QString& newText) {
    const bool wasResults = UsingResults;
    if (wasResults) UseSecondaryStore(false);
    // Works on whichever list is current when it is called, so the same steps serve the main store
    // and then the results.
    auto replaceHere = [&]() {
        int position = 0;
        if (!FindSentence(source, 100, position)) return false;
        if (!GetSentence(position).ReplaceTranslation(oldText, newText)) return false;
        writeCurrent(position);
        return true;
    };
    const bool replaced = replaceHere();
    if (replaced) Changed = true;
    if (wasResults) {
        UseSecondaryStore(true);
        // The outcome in the results is ignored: the return value and Changed follow the main
        // store.
        replaceHere();
    }
    return replaced;
}

bool TTransSentencesDictionary::DeleteTranslation(const QString& source, const QString& text) {
    const bool wasResults = UsingResults;
    // mayRemove: the whole sentence may go from this list when its last translation does.
    auto deleteHere = [&](bool mayRemove) {
        int position = 0;
        if (!FindSentence(source, 100, position)) return false;
        TTransSentenceDictionarySentence& sentence = GetSentence(position);
        if (!sentence.DeleteTranslation(text)) return false;
        if (sentence.Translations.Count() > 0)
            writeCurrent(position);
        else if (mayRemove)
            DeleteSentence(source);
        return true;
    };
    if (wasResults) UseSecondaryStore(false);
    // With results in use, a last translation is not removed from the main store in this pass: the
    // line stays as it was. The pass over the results then reaches zero translations and calls
    // DeleteSentence, which takes the sentence out of both lists. Without results, this single
    // pass may delete it directly.
    bool result = deleteHere(!wasResults);
    if (result) Changed = true;
    if (wasResults) {
        UseSecondaryStore(true);
        result = deleteHere(true);
    }
    return result;
}

} // namespace wf
