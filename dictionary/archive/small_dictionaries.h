#pragma once

// Line formats of the small dictionaries: the words the user marked as not to be translated
// (word " _ " flag letters), the notes on words (word "_" note, line breaks stored as two U+0002) and the
// word categories (word "=" categories separated by ","; a category ending in "$" names an entry whose
// categories stand in for it).

#include "dictionary/lookup/trans_dictionary.h"
#include "foundation/base/cache_lock.h"
#include "foundation/text/text_hash.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace wf {

class TTextSet;

// The flag pair of a not-translated word: the low byte is the W flag, the high byte the F flag.
inline constexpr int NotTranslatedFlagW = 0x0001;
inline constexpr int NotTranslatedFlagF = 0x0100;

// "W" when the low byte is set, then "F" when the high byte is set.
QString NotTranslatedFlagLetters(int flags);
// The flag pair of a stored value: W when it holds a "W", F when it holds an "F".
int NotTranslatedFlagsOf(const QString& value);

// Every CR LF becomes U+0002 U+0002 (toStored) or the reverse. A lone CR or LF is stored as a line break
// as well, so a note never splits its line.
QString EncodeNoteLineBreaks(const QString& text, bool toStored);

// The categories text of a category entry; empty when there is none.
using CategoriesOf = std::function<QString(const QString& reference)>;

// Expands the references of a category line: after the first "=", each reference (the text from the
// character after the nearest "," or "=" before a "$" up to and including that "$") is replaced by its
// categories, and the inserted text is scanned again. A reference is expanded at most once per line (a
// reference to itself is expanded once and then stays); a bare "$" or a reference without categories
// stays as written.
QString ExpandCategoryReferences(const QString& line, const CategoriesOf& categoriesOf);

// Words the user marked as not to be translated (one language). Line: word, " ", key separator, " ",
// flag letters.
class TTransWordsNotTranslatedDictionary : public TTransDictionary {
public:
    TTransWordsNotTranslatedDictionary(int kind, int scrambleVariant, int language, QChar keySeparator);

    QString GetWord(int index);
    // The word in the internal spelling; false when it is listed already (index: its entry), otherwise the
    // line goes to its sorted position (index) and true.
    bool AddWord(const QString& word, int flags, int& index);
    bool Delete(int index);
    int GetFlags(int index);
    // 1 when the word is listed (with needF: listed with F). A word with capitals also counts when its
    // lower-case form is listed with W (with needF: with W and F).
    int IsListed(const QString& word, bool needF);
};

// Short information texts on words. Line: word, key separator, text.
class TTransInfoDictionary : public TTransDictionary {
public:
    TTransInfoDictionary(int kind, int scrambleVariant, int language, QChar keySeparator);
    // The trimmed value, out of the internal spelling for French, Italian, Swedish and Turkish when
    // TargetInternalSpelling is set; empty outside the entries.
    QString GetValue(int index);
};

// The user's notes on words. Line: word, key separator, note with its line breaks stored as U+0002 U+0002.
class TTransNotesDictionary : public TTransDictionary {
public:
    TTransNotesDictionary(int kind, int scrambleVariant, int language, QChar keySeparator);

    static QString EncodeLineBreaks(const QString& text, bool toStored) {
        return EncodeNoteLineBreaks(text, toStored);
    }
    QString GetWord(int index);
    QString GetNote(int index);
    QString GetNoteFor(const QString& word);
    void SetNote(const QString& word, const QString& note);
    void ReplaceNote(const QString& word, const QString& note);
    void DeleteNote(const QString& word);
};

// Word categories. Line: word, "=", categories separated by ","; or a category name ending in "$", "=",
// its members (the layout of the shipped stores).
class TTransCategoriesDictionary : public TTransDictionary {
public:
    TTransCategoriesDictionary(int kind, int scrambleVariant, int sourceLanguage, int targetLanguage,
                               QChar keySeparator = u'=', QChar itemSeparator = u',');
    ~TTransCategoriesDictionary() override;
    QString GetCategories(const QString& word);
    // The category is a whole item of the word's categories, or (a name ending in "$") the word is a
    // whole item of the category's members; case-sensitive.
    bool HasCategory(const QString& category, const QString& word);
    // Bit k: HasCategory(categories[k], word), for the first 64 categories. The word is looked up once for
    // all of them; a fixed list (a static array) is resolved to the cache's category numbers once.
    // callerKeeps: the caller keeps the answers per text itself, so a word in none of the categories
    // (most words) is turned away without keeping a record of it.
    quint64 HasCategories(std::span<const QString> categories, const QString& word, bool callerKeeps = false);
    // True only when HasCategory(category, word) is false for every category: the word has no line of its
    // own (the store's keys turn it away) and no line of the store holds it as an item. False whenever
    // that cannot be told so (a word with a comma or a homograph mark, a store too big to read whole,
    // search results standing in for the store).
    bool InNoCategory(const QString& word);
    // Expands the "$" references of every line (text stores; shipped indexed files hold expanded lines).
    void BuildIndex();

private:
    // The answers kept until the store's lines change (defined with the code).
    struct TLookupCache;
    // The cache for the current store, emptied when it no longer fits; nullptr when nothing may be kept.
    TLookupCache* currentCache();
    QString findCategories(const QString& word);
    // Whether a plain find ends only on an entry whose key is the searched text itself, so that the
    // store's keys turn the other words away.
    bool keysRule() const;
    // The store's keys for the cache; false when there are too many to keep.
    bool collectKeys(std::unordered_set<QString, TQStringHash>& keys);
    // The items of every line of the store (a small one), added to items; false when there are too many
    // lines to read.
    bool collectItems(TTextSet& items);
    std::unique_ptr<TLookupCache> m_cache;
    // Taken per question: the cheap lock of the lookup caches (never held while the store is searched).
    TCacheLock m_cacheLock;
};

} // namespace wf
