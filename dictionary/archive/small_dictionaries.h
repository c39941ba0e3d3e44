#pragma once

// Line formats of the small dictionaries: the words the user marked as not to be translated
// (word " _ " flag letters), the notes on words (word "_" note, line breaks stored as two U+0002) and the
// word categories (word "=" categories separated by ","; a category ending in "$" names an entry whose
// categories stand in for it).

#include "dictionary/lookup/trans_dictionary.h"
#include "foundation/text/text_hash.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace wf {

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
    QString GetCategories(const QString& word);
    // The category is a whole item of the word's categories, or (a name ending in "$") the word is a
    // whole item of the category's members; case-sensitive.
    bool HasCategory(const QString& category, const QString& word);
    // Expands the "$" references of every line (text stores; shipped indexed files hold expanded lines).
    void BuildIndex();

private:
    // The analyses ask for the same words in the same few dozen categories sentence after sentence. The
    // cache keeps, until the store's lines change (another store, another generation of it, or Results
    // standing in for it), the lines found, every category asked with the member list of a "$" category,
    // the reverse of those member lists (member to the categories listing it) and per word its own line
    // with its entry in that reverse map: an answer then costs a look-up of the word (mostly the word
    // asked last) and a scan of the few categories listing it, with no text built and no second hash.
    struct TLookupCache {
        const TBaseDictionaryEntries* Store = nullptr;
        quint64 Generation = 0;
        std::unordered_map<QString, QString, TQStringHash> Lines;
        // Every key of the store (a small one), once looked for: a plain find ends on an entry whose key is
        // the word itself, so a word that is none of them has no line and needs no search.
        std::unordered_set<QString, TQStringHash> Keys;
        bool HasKeys = false;

        struct TCategory {
            QString Name;
            // A name ending in "$": its members are listed on its own line (MemberLine).
            bool Listing = false;
            QString MemberLine;
        };
        // Every category asked, by its number; the reverse map's views point into their member lines.
        std::vector<TCategory> Categories;
        std::unordered_map<QString, int, TQStringHash> CategoryNumbers;
        // The names asked last, by the address of their text: a pass asks the same fixed names (literals)
        // again and again. Each slot holds a copy of the name, which keeps its text alive and unchanged, so
        // the same address and length mean the same text.
        struct TRecentName {
            QString Name;
            int Number = -1;
        };
        static constexpr std::size_t RecentNameSlots = 256;
        std::array<TRecentName, RecentNameSlots> RecentNames;
        // Member (a view into a category's member line) to the numbers of the categories listing it.
        std::unordered_map<QStringView, std::vector<int>, TQStringHash> Listings;

        struct TWordRecord {
            // The word's own line (GetCategories).
            QString Line;
            // The numbers of the categories listing the word, as far as the first KnownCategories
            // categories go (null: none of them); looked up again once more categories have been asked.
            const std::vector<int>* ListedIn = nullptr;
            std::size_t KnownCategories = 0;
            // A word with a comma may span items of a member list: the list itself answers for it.
            bool HasComma = false;
            // The answers worked out on the texts (a word with a line of its own or with a comma), by
            // category number, in the order they were first asked.
            std::vector<std::pair<int, bool>> TextAnswers;
        };
        // By word; the records never move while they are kept (only a clear of the whole map drops them).
        std::unordered_map<QString, TWordRecord, TQStringHash> Words;
        // The record of the word asked last (a pass asks one word in many categories in a row); null
        // after Words is emptied.
        QString LastWord;
        TWordRecord* LastRecord = nullptr;

        void Clear();
        // The number of a category asked before; -1 when it is new.
        int CategoryNumber(const QString& category);
        int AddCategory(const QString& category, const QString& memberLine);
        // The record of a word asked before; null when it is new.
        TWordRecord* Word(const QString& word);
        TWordRecord* AddWord(const QString& word, const QString& line);
        bool Answer(int category, const QString& word, TWordRecord& record);
        // Whether the category's member list holds the word as an item (a word without a comma).
        bool Listed(int category, const QString& word, TWordRecord& record);
    };
    // The cache for the current store, emptied when it no longer fits; nullptr when nothing may be kept.
    TLookupCache* currentCache();
    QString findCategories(const QString& word);
    // Whether a find of the word could end on an entry (KeysRule: its key is the word itself).
    bool keysRule() const;
    // The store's keys for the cache; false when there are too many to keep.
    bool collectKeys(std::unordered_set<QString, TQStringHash>& keys);
    TLookupCache m_cache;
    std::mutex m_cacheLock;
};

} // namespace wf
