#include "dictionary/archive/small_dictionaries.h"

#include "dictionary/archive/text_set.h"
#include "foundation/base/flat_cache_table.h"
#include "foundation/collation/collation.h"
#include "foundation/language/internal_spelling.h"
#include "foundation/language/language_table.h"
#include "foundation/text/letter_classes.h"
#include "foundation/encodings/text_formats.h"
#include "foundation/text/text_primitives.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace wf {

namespace {

const QString StoredBreak = QStringLiteral("\x02\x02");
const QString LineBreak = QStringLiteral("\r\n");

} // namespace

QString NotTranslatedFlagLetters(int flags) {
    QString letters;
    if (flags & 0x00FF) letters += u'W';
    if (flags & 0xFF00) letters += u'F';
    return letters;
}

int NotTranslatedFlagsOf(const QString& value) {
    int flags = 0;
    if (value.contains(u'W')) flags |= NotTranslatedFlagW;
    if (value.contains(u'F')) flags |= NotTranslatedFlagF;
    return flags;
}

QString EncodeNoteLineBreaks(const QString& text, bool toStored) {
    QString result = text;
    if (toStored) {
        // A lone CR or LF would split the stored line in two: it is kept as a line break too.
        result.replace(LineBreak, StoredBreak);
        result.replace(u'\r', StoredBreak);
        result.replace(u'\n', StoredBreak);
    } else {
        result.replace(StoredBreak, LineBreak);
    }
    return result;
}

QString ExpandCategoryReferences(const QString& line, const CategoriesOf& categoriesOf) {
    QString s = line;
    const qsizetype equals = s.indexOf(u'=');
    if (equals < 0) return s;
    QStringList seen;
    qsizetype from = equals;
    qsizetype dollar = 0;
    while ((dollar = s.indexOf(u'$', from)) >= 0) {
        qsizetype start = dollar;
        while (start > 0 && s[start - 1] != u',' && s[start - 1] != u'=')
            --start;
        const QString reference = s.mid(start, dollar - start + 1);
        from = dollar + 1;
        if (reference == u"$" || seen.contains(reference)) continue;
        seen << reference;
        const QString categories = categoriesOf ? categoriesOf(reference) : QString();
        if (categories.isEmpty()) continue;
        s.replace(start, reference.size(), categories);
        from = start;
    }
    return s;
}

TTransWordsNotTranslatedDictionary::TTransWordsNotTranslatedDictionary(int kind, int scrambleVariant,
                                                                       int language, QChar keySeparator)
    : TTransDictionary(kind, scrambleVariant, language, language, keySeparator, QChar(), QChar(), QChar(),
                       QChar()) {}

QString TTransWordsNotTranslatedDictionary::GetWord(int index) {
    return GetEntryText(index);
}

bool TTransWordsNotTranslatedDictionary::AddWord(const QString& word, int flags, int& index) {
    const QString w = ToInternalSpellingIfNonLatin(word, SourceLanguage);
    if (!Store || w.isEmpty()) {
        index = 0;
        return false;
    }
    if (FindWord(w, index)) return false;
    {
        std::lock_guard guard(Lock);
        if (index < Count() && CompareForLanguage(w, GetEntryText(index), CompareLanguage, 0) > 0) ++index;
        Store->Insert(index, w + u' ' + KeySeparator + u' ' + NotTranslatedFlagLetters(flags));
    }
    CachedIndex = -1;
    Changed = true;
    return true;
}

bool TTransWordsNotTranslatedDictionary::Delete(int index) {
    if (index < 0 || index >= Count()) return false;
    {
        std::lock_guard guard(Lock);
        Store->Delete(index);
    }
    CachedIndex = -1;
    Changed = true;
    return true;
}

int TTransWordsNotTranslatedDictionary::GetFlags(int index) {
    return NotTranslatedFlagsOf(GetLine(index));
}

int TTransWordsNotTranslatedDictionary::IsListed(const QString& word, bool needF) {
    int index = 0;
    int listed = FindWord(word, index) ? 1 : 0;
    if (listed && needF) listed = (GetFlags(index) & NotTranslatedFlagF) ? 1 : 0;
    if (listed) return listed;
    // Most words have nothing to lower: no other form to look up, and no lowered copy to make.
    if (IsLatin1WithoutCapital(word)) return 0;
    const QString lower = LowerText(word);
    if (lower == word) return 0;
    if (FindWord(lower, index)) {
        const int flags = GetFlags(index);
        listed = (flags & NotTranslatedFlagW) ? 1 : 0;
        if (needF && listed) listed = (flags & NotTranslatedFlagF) ? 1 : 0;
    }
    return listed;
}

TTransInfoDictionary::TTransInfoDictionary(int kind, int scrambleVariant, int language, QChar keySeparator)
    : TTransDictionary(kind, scrambleVariant, language, language, keySeparator, QChar(), QChar(), QChar(),
                       QChar()) {}

QString TTransInfoDictionary::GetValue(int index) {
    if (index < 0 || index >= Count()) return QString();
    QString value = GetLine(index).trimmed();
    if (TargetInternalSpelling && HasLatinInternalSpelling(TargetLanguage))
        value = TranslitToScript(value, TargetNumber);
    return value;
}

TTransNotesDictionary::TTransNotesDictionary(int kind, int scrambleVariant, int language, QChar keySeparator)
    : TTransDictionary(kind, scrambleVariant, language, language, keySeparator, QChar(), QChar(), QChar(),
                       QChar()) {}

QString TTransNotesDictionary::GetWord(int index) {
    return GetEntryText(index);
}

QString TTransNotesDictionary::GetNote(int index) {
    if (index < 0 || index >= Count()) return QString();
    return EncodeLineBreaks(GetLine(index).trimmed(), false);
}

QString TTransNotesDictionary::GetNoteFor(const QString& word) {
    int index = 0;
    return FindWord(word, index) ? GetNote(index) : QString();
}

void TTransNotesDictionary::SetNote(const QString& word, const QString& note) {
    int index = 0;
    if (!Store || word.trimmed().isEmpty()) return;
    if (FindWord(word, index)) {
        ReplaceNote(word, note);
        return;
    }
    {
        std::lock_guard guard(Lock);
        Store->Insert(index, word + KeySeparator + EncodeLineBreaks(note, true));
    }
    CachedIndex = -1;
    Changed = true;
}

void TTransNotesDictionary::ReplaceNote(const QString& word, const QString& note) {
    int index = 0;
    if (!FindWord(word, index)) return;
    Store->SetEntry(index, word + KeySeparator + EncodeLineBreaks(note, true));
    CachedIndex = -1;
    Changed = true;
}

void TTransNotesDictionary::DeleteNote(const QString& word) {
    int index = 0;
    if (!FindWord(word, index)) return;
    {
        std::lock_guard guard(Lock);
        Store->Delete(index);
    }
    CachedIndex = -1;
    Changed = true;
}

TTransCategoriesDictionary::TTransCategoriesDictionary(int kind, int scrambleVariant, int sourceLanguage,
                                                       int targetLanguage, QChar keySeparator,
                                                       QChar itemSeparator)
    : TTransDictionary(kind, scrambleVariant, sourceLanguage, targetLanguage, keySeparator, QChar(),
                       itemSeparator, QChar(), QChar()),
      m_cache(std::make_unique<TLookupCache>()) {}

namespace {

// Entries kept before the cache of lines starts afresh.
constexpr qsizetype CategoryCacheLimit = 50000;
// Words whose answers are kept before they start afresh.
constexpr std::size_t CategoryWordLimit = 50000;
// Entries of a store whose keys are kept to turn away words without a line (the shipped stores hold a few
// dozen lines), and the words searched since the lines last changed before they are collected (a store
// being edited line by line, as BuildIndex does, is searched for a few words between its changes).
constexpr int CategoryKeysLimit = 5000;
constexpr std::size_t CategoryKeysAfterSearches = 32;
// The mark of a homograph number in a headword: a find looks up the text before it.
constexpr QChar CategoryHomographMark = u'\u00F7';

// Category names kept before everything starts afresh (the shipped stores hold a few dozen; a caller
// asking ever new names must not grow the cache without end).
constexpr std::size_t CategoryNameLimit = 4096;

// The answer without any cache, from the word's own line and, for a "$" category, the category's line.
bool categoryAnswer(const QString& category, const QString& word, const QString& line,
                    const QString& memberLine) {
    if (!line.isEmpty() && IsWordInCommaList(category, line)) return true;
    // The shipped stores list the members under the category's name ("month$=Januar,Februar,...").
    if (!category.endsWith(u'$') || category == word) return false;
    return IsWordInCommaList(word, memberLine);
}

} // namespace

// The analyses ask for the same words in the same few dozen categories sentence after sentence. The
// cache keeps, until the store's lines change (another store, another generation of it, or Results
// standing in for it), the lines found, every category asked with the member list of a "$" category,
// the reverse of those member lists (member to the categories listing it) and per word its own line
// with its entry in that reverse map: an answer then costs a look-up of the word (mostly the word
// asked last) and a scan of the few categories listing it, with no text built and no second hash.
struct TTransCategoriesDictionary::TLookupCache {
    const TBaseDictionaryEntries* Store = nullptr;
    quint64 Generation = 0;
    std::unordered_map<QString, QString, TQStringHash> Lines;
    // Every key of the store (a small one), once looked for: a plain find ends on an entry whose key is
    // the word itself, so a word that is none of them has no line and needs no search. Asked about most
    // words of a text, most of them none of the keys: the set turns those away by its signatures,
    // without a hash.
    TTextSet Keys;
    // The store has an empty key, which Keys leaves out.
    bool EmptyKey = false;
    bool HasKeys = false;
    bool IsKey(const QString& word) const { return word.isEmpty() ? EmptyKey : Keys.Contains(word); }
    // Keeps the keys collected (collectKeys) and marks them known.
    void KeepKeys(const std::unordered_set<QString, TQStringHash>& keys) {
        Keys = TTextSet();
        EmptyKey = false;
        for (const QString& key : keys) {
            if (key.isEmpty()) EmptyKey = true;
            else Keys.Add(key);
        }
        Keys.Finish();
        HasKeys = true;
    }
    // A line kept in Lines for a word without a homograph mark that is none of the keys (found before
    // the keys were kept): such a word's line is then read from Lines, not taken as empty.
    bool LineOutsideKeys = false;
    // The line GetCategories gives a word not kept yet, without a search, where the keys tell: empty for
    // a word without a homograph mark that is none of them. False when a search (or Lines) must tell.
    bool KeysRefuse(const QString& word) const {
        return HasKeys && !LineOutsideKeys && word.indexOf(CategoryHomographMark, 1) < 0 && !IsKey(word);
    }
    // Every key of the store and every item of its lines (InNoCategory), read once; MentionsRefused: the
    // store has too many lines to read them.
    TTextSet Mentioned;
    bool HasMentions = false;
    bool MentionsRefused = false;
    // A word (not empty, without a comma or homograph mark) in no category at all (see InNoCategory):
    // with HasKeys and HasMentions.
    bool None(const QString& word) const { return !LineOutsideKeys && !Mentioned.Contains(word); }
    // Notes a line kept for a word after the keys were kept.
    void NoteLine(const QString& word, const QString& line) {
        if (HasKeys && !line.isEmpty() && word.indexOf(CategoryHomographMark, 1) < 0 && !IsKey(word))
            LineOutsideKeys = true;
    }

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
    // The category numbers of the lists asked last by HasCategories, by the address of the list (the
    // passes ask fixed lists); each slot holds copies of the names, which keep their texts alive and
    // unchanged, so the same addresses and lengths mean the same list. A name not asked yet has -1.
    struct TRecentList {
        const QString* List = nullptr;
        std::vector<QString> Names;
        std::vector<int> Numbers;
        // Every name has its number.
        bool Complete = false;
        // Tells this list apart from every other the slot held (0: none): a word's answers for the
        // whole list are kept under it.
        std::uint64_t Stamp = 0;
    };
    static constexpr std::size_t RecentListSlots = 16;
    std::array<TRecentList, RecentListSlots> RecentLists;
    // The last stamp given to a list; never reset, so that a stamp names one list for the cache's life.
    std::uint64_t LastListStamp = 0;
    // The slot of the list, with the numbers of its categories (-1: not asked yet).
    const TRecentList& ListNumbers(std::span<const QString> categories);
    // The numbers of the categories listing a member, in the order they were first asked: most members
    // are listed in one or two, kept in place.
    struct TListing {
        static constexpr std::size_t InPlace = 2;
        std::size_t Count = 0;
        std::array<int, InPlace> First{};
        std::vector<int> More;
        int Last() const { return Count <= InPlace ? First[Count - 1] : More.back(); }
        void Add(int number) {
            if (Count > 0 && Last() == number) return;
            if (Count < InPlace) First[Count] = number;
            else More.push_back(number);
            ++Count;
        }
        bool Has(int number) const {
            for (std::size_t i = 0; i < std::min(Count, InPlace); ++i)
                if (First[i] == number) return true;
            for (const int more : More)
                if (more == number) return true;
            return false;
        }
    };
    // Member (a view into a category's member line) to the categories listing it; a listing stays in
    // place while it is kept.
    TFlatCacheTable<QStringView, TListing> Listings;
    TListing* FindListing(QStringView member) {
        return Listings.Find(QuickTextHash(member), [&](QStringView kept) { return kept == member; });
    }

    struct TWordRecord {
        // The word: the record's key in Words (which stays in place, unchanged, while the record is kept).
        const QString* Word = nullptr;
        // The word's own line (GetCategories).
        QString Line;
        // The numbers of the categories listing the word, as far as the first KnownCategories
        // categories go (null: none of them); looked up again once more categories have been asked.
        const TListing* ListedIn = nullptr;
        std::size_t KnownCategories = 0;
        // A word with a comma may span items of a member list: the list itself answers for it.
        bool HasComma = false;
        // The answers worked out on the texts (a word with a line of its own or with a comma), by
        // category number, in the order they were first asked.
        std::vector<std::pair<int, bool>> TextAnswers;
        // The answers given for the first AnsweredCategories category numbers (bit n: category n), kept
        // so that a question asked again takes no look-up at all.
        static constexpr int AnsweredCategories = 256;
        std::array<quint64, AnsweredCategories / 64> Answered{};
        std::array<quint64, AnsweredCategories / 64> Answers{};
        // The answers for whole lists (HasCategories) whose every category has its number, by the
        // list's stamp: the passes ask a word in the same few lists again and again. Replaced in turn.
        struct TListAnswers {
            std::uint64_t Stamp = 0;
            quint64 Answers = 0;
        };
        static constexpr std::size_t ListAnswerSlots = 4;
        std::array<TListAnswers, ListAnswerSlots> ListAnswers{};
        std::size_t NextListAnswers = 0;
    };
    // By word; the records never move while they are kept (only a clear of the whole table drops them).
    TFlatCacheTable<QString, TWordRecord> Words;
    // The record of the word asked last (a pass asks one word in many categories in a row); null
    // after Words is emptied.
    TWordRecord* LastRecord = nullptr;
    // The records of the words asked last, by the address of their text (the passes ask for the words
    // of a sentence over and over), like RecentNames; only texts on the heap (a copy keeps them alive
    // and unchanged). Emptied with Words.
    struct TRecentWord {
        QString Word;
        TWordRecord* Record = nullptr;
    };
    static constexpr std::size_t RecentWordSlots = 512;
    std::array<TRecentWord, RecentWordSlots> RecentWords;
    static std::size_t recentSlot(const QChar* text, std::size_t count) {
        const auto address = reinterpret_cast<std::uintptr_t>(text);
        return std::size_t((address * 0x9e3779b97f4a7c15ULL) >> 52) % count;
    }
    void forgetWords();

    void Clear();
    // The number of a category asked before; -1 when it is new.
    int CategoryNumber(const QString& category);
    int AddCategory(const QString& category, const QString& memberLine);
    // The record of a word asked before; null when it is new.
    TWordRecord* Word(const QString& word);
    TWordRecord* AddWord(const QString& word, const QString& line);
    // The words turned away last without a record (Refuse), by the address of their text like
    // RecentWords: in none of the categories numbered below RefusedBelow. Emptied with Words.
    struct TRefusedWord {
        QString Word;
        std::size_t RefusedBelow = 0;
    };
    std::array<TRefusedWord, RecentWordSlots> RefusedWords;
    // Whether a word without a record is in none of the categories asked so far, without keeping a
    // record of it: a word on the heap without a comma that the keys turn away (an empty line) and that
    // no member list of those categories holds (as WorkOut finds for such a word).
    bool Refuse(const QString& word) {
        if (!word.data_ptr().isMutable()) return false;
        TRefusedWord& slot = RefusedWords[recentSlot(word.constData(), RecentWordSlots)];
        if (slot.RefusedBelow == Categories.size() && slot.Word.constData() == word.constData() &&
            slot.Word.size() == word.size())
            return true;
        if (word.contains(u',') || !KeysRefuse(word) || FindListing(word)) return false;
        slot = {word, Categories.size()};
        return true;
    }
    // An answer stays as it is while the record is kept: a category's members are all known from its
    // first question on, and the word's line does not change. One given before takes two bit tests.
    bool Answer(int category, const QString& word, TWordRecord& record) {
        if (category < TWordRecord::AnsweredCategories) {
            const std::size_t at = std::size_t(category) / 64;
            const quint64 bit = quint64(1) << (category % 64);
            if (record.Answered[at] & bit) return (record.Answers[at] & bit) != 0;
        }
        return NewAnswer(category, word, record);
    }
    bool NewAnswer(int category, const QString& word, TWordRecord& record);
    bool WorkOut(int category, const QString& word, TWordRecord& record);
    // Whether the category's member list holds the word as an item (a word without a comma).
    bool Listed(int category, const QString& word, TWordRecord& record);
    // Brings the record's ListedIn up to the categories asked so far.
    void FindListings(const QString& word, TWordRecord& record);
};

TTransCategoriesDictionary::~TTransCategoriesDictionary() = default;

QString TTransCategoriesDictionary::findCategories(const QString& word) {
    int index = 0;
    return FindWord(word, index) ? GetLine(index) : QString();
}

bool TTransCategoriesDictionary::keysRule() const {
    // A find ends on an entry whose key is the searched text as written, but for the accent and ligature
    // folding of Russian and French.
    return SourceLanguage != LanguageRussian && SourceLanguage != LanguageFrench;
}

bool TTransCategoriesDictionary::collectKeys(std::unordered_set<QString, TQStringHash>& keys) {
    const int count = Count();
    if (count > CategoryKeysLimit) return false;
    for (int i = 0; i < count; ++i)
        keys.insert(GetEntryText(i));
    // A search reads the key index where the store has one: its keys count as well.
    if (const TKeyIndex* index = Store ? Store->KeyIndex() : nullptr)
        for (int i = 0; i < index->Count(); ++i)
            keys.insert(index->KeyString(i));
    return true;
}

bool TTransCategoriesDictionary::collectItems(TTextSet& items) {
    const int count = Count();
    if (count > CategoryKeysLimit) return false;
    for (int i = 0; i < count; ++i)
        items.AddItems(GetLine(i), u',');
    return true;
}

void TTransCategoriesDictionary::TLookupCache::Clear() {
    Keys = TTextSet();
    EmptyKey = false;
    HasKeys = false;
    LineOutsideKeys = false;
    Mentioned = TTextSet();
    HasMentions = false;
    MentionsRefused = false;
    Lines.clear();
    forgetWords();
    // The reverse map views the categories' member lines: it goes first.
    Listings.Clear();
    Categories.clear();
    CategoryNumbers.clear();
    RecentNames.fill(TRecentName());
    RecentLists.fill(TRecentList());
}

const TTransCategoriesDictionary::TLookupCache::TRecentList&
TTransCategoriesDictionary::TLookupCache::ListNumbers(std::span<const QString> categories) {
    const auto address = reinterpret_cast<std::uintptr_t>(categories.data());
    // Two slots a list may take, so that two lists whose addresses share a slot do not push each other out.
    const std::size_t first = std::size_t((address * 0x9e3779b97f4a7c15ULL) >> 56) % RecentListSlots;
    TRecentList* const pair[] = {&RecentLists[first], &RecentLists[(first + 1) % RecentListSlots]};
    const auto holds = [&categories](const TRecentList& slot) {
        // The copies share their originals' data (the same data pointer, text pointer and size), so equal
        // bytes mean the same texts; unequal bytes only make the slot start over.
        return slot.List == categories.data() && slot.Names.size() == categories.size() &&
               (categories.empty() || std::memcmp(static_cast<const void*>(slot.Names.data()),
                                                  static_cast<const void*>(categories.data()),
                                                  categories.size() * sizeof(QString)) == 0);
    };
    const bool inFirst = holds(*pair[0]);
    const bool same = inFirst || holds(*pair[1]);
    // A list not held takes the first slot unless only the second is free.
    const bool second = same ? !inFirst : pair[0]->List && !pair[1]->List;
    TRecentList& recent = *pair[second ? 1 : 0];
    if (!same) {
        recent.List = categories.data();
        recent.Names.assign(categories.begin(), categories.end());
        recent.Numbers.assign(categories.size(), -1);
        recent.Complete = false;
        recent.Stamp = ++LastListStamp;
    }
    if (!recent.Complete) {
        recent.Complete = true;
        for (std::size_t k = 0; k < categories.size(); ++k) {
            if (recent.Numbers[k] < 0) recent.Numbers[k] = CategoryNumber(categories[k]);
            if (recent.Numbers[k] < 0) recent.Complete = false;
        }
    }
    return recent;
}

void TTransCategoriesDictionary::TLookupCache::forgetWords() {
    Words.Clear();
    LastRecord = nullptr;
    RecentWords.fill(TRecentWord());
    RefusedWords.fill(TRefusedWord());
}

int TTransCategoriesDictionary::TLookupCache::CategoryNumber(const QString& category) {
    const auto address = reinterpret_cast<std::uintptr_t>(category.constData());
    TRecentName& recent = RecentNames[std::size_t((address * 0x9e3779b97f4a7c15ULL) >> 56) % RecentNameSlots];
    if (recent.Number >= 0 && recent.Name.constData() == category.constData() &&
        recent.Name.size() == category.size())
        return recent.Number;
    const auto found = CategoryNumbers.find(category);
    if (found == CategoryNumbers.end()) return -1;
    recent = {category, found->second};
    return found->second;
}

int TTransCategoriesDictionary::TLookupCache::AddCategory(const QString& category, const QString& memberLine) {
    if (const int known = CategoryNumber(category); known >= 0) return known;
    if (Categories.size() >= CategoryNameLimit) {
        const TBaseDictionaryEntries* store = Store;
        const quint64 generation = Generation;
        Clear();
        Store = store;
        Generation = generation;
    }
    const int number = int(Categories.size());
    TCategory& added = Categories.emplace_back();
    added.Name = category;
    added.Listing = category.endsWith(u'$');
    if (added.Listing) added.MemberLine = memberLine;
    CategoryNumbers.emplace(category, number);
    // The member line's text stays as it is while the category is kept: the views into it stay valid
    // when Categories grows (a moved QString keeps its text).
    const QStringView members(added.MemberLine);
    qsizetype start = 0;
    while (start <= members.size()) {
        qsizetype end = members.indexOf(u',', start);
        if (end < 0) end = members.size();
        if (end > start) {
            const QStringView member = members.sliced(start, end - start);
            TListing* listing = FindListing(member);
            if (!listing) listing = &Listings.Add(QuickTextHash(member), member);
            listing->Add(number);
        }
        start = end + 1;
    }
    return number;
}

TTransCategoriesDictionary::TLookupCache::TWordRecord*
TTransCategoriesDictionary::TLookupCache::Word(const QString& word) {
    if (LastRecord) {
        const QString& last = *LastRecord->Word;
        if (last.size() == word.size() && (last.constData() == word.constData() || last == word)) return LastRecord;
    }
    // A text on the heap: the slot's copy keeps it alive and unchanged, so the same address and length
    // mean the same text.
    TRecentWord* recent = nullptr;
    if (word.data_ptr().isMutable()) {
        recent = &RecentWords[recentSlot(word.constData(), RecentWordSlots)];
        if (recent->Record && recent->Word.constData() == word.constData() && recent->Word.size() == word.size()) {
            LastRecord = recent->Record;
            return LastRecord;
        }
    }
    TWordRecord* found = Words.Find(QuickTextHash(word), [&](const QString& kept) { return kept == word; });
    if (!found) return nullptr;
    LastRecord = found;
    if (recent) *recent = {word, LastRecord};
    return LastRecord;
}

TTransCategoriesDictionary::TLookupCache::TWordRecord*
TTransCategoriesDictionary::TLookupCache::AddWord(const QString& word, const QString& line) {
    // One hash of the word: a record kept already stays as it is.
    const std::size_t hash = QuickTextHash(word);
    const auto same = [&](const QString& kept) { return kept == word; };
    TWordRecord* kept = Words.Find(hash, same);
    if (!kept) {
        if (Words.Size() >= CategoryWordLimit) forgetWords();
        auto& entry = Words.AddEntry(hash, word);
        kept = &entry.Second;
        kept->Word = &entry.First;
        kept->Line = line;
        kept->HasComma = word.contains(u',');
    }
    TWordRecord& record = *kept;
    LastRecord = &record;
    if (word.data_ptr().isMutable()) RecentWords[recentSlot(word.constData(), RecentWordSlots)] = {word, LastRecord};
    return LastRecord;
}

void TTransCategoriesDictionary::TLookupCache::FindListings(const QString& word, TWordRecord& record) {
    if (record.KnownCategories < Categories.size()) {
        record.ListedIn = FindListing(word);
        record.KnownCategories = Categories.size();
    }
}

bool TTransCategoriesDictionary::TLookupCache::Listed(int category, const QString& word, TWordRecord& record) {
    FindListings(word, record);
    return record.ListedIn && record.ListedIn->Has(category);
}

bool TTransCategoriesDictionary::TLookupCache::NewAnswer(int category, const QString& word, TWordRecord& record) {
    if (category >= TWordRecord::AnsweredCategories) return WorkOut(category, word, record);
    const std::size_t at = std::size_t(category) / 64;
    const quint64 bit = quint64(1) << (category % 64);
    const bool answer = WorkOut(category, word, record);
    record.Answered[at] |= bit;
    if (answer) record.Answers[at] |= bit;
    return answer;
}

bool TTransCategoriesDictionary::TLookupCache::WorkOut(int category, const QString& word, TWordRecord& record) {
    const TCategory& asked = Categories[std::size_t(category)];
    const bool plain = record.Line.isEmpty() && !record.HasComma;
    if (plain) {
        if (!asked.Listing || asked.MemberLine.isEmpty()) return false;
        if (asked.Name.size() == word.size() && asked.Name == word) return false;
        return Listed(category, word, record);
    }
    // A scan of a text (a long member list for a comma) answers once per category.
    for (const auto& [number, answer] : record.TextAnswers)
        if (number == category) return answer;
    bool answer = !record.Line.isEmpty() && IsWordInCommaList(asked.Name, record.Line);
    if (!answer && asked.Listing && !asked.MemberLine.isEmpty() && asked.Name != word)
        answer = record.HasComma ? IsWordInCommaList(word, asked.MemberLine) : Listed(category, word, record);
    record.TextAnswers.emplace_back(category, answer);
    return answer;
}

TTransCategoriesDictionary::TLookupCache* TTransCategoriesDictionary::currentCache() {
    if (!Store || UsingResults) return nullptr;
    if (m_cache->Store != Store || m_cache->Generation != Store->Generation) {
        m_cache->Clear();
        m_cache->Store = Store;
        m_cache->Generation = Store->Generation;
    }
    return m_cache.get();
}

// The cache's lock is never held while the dictionary is searched (the search takes the dictionary's
// own lock): a result is looked for under it, found without it, and kept under it again.
QString TTransCategoriesDictionary::GetCategories(const QString& word) {
    // A word with a homograph number is looked up by the text before it: always searched.
    const bool plainWord = word.indexOf(CategoryHomographMark, 1) < 0;
    bool haveKeys = false;
    bool searchedEnough = false;
    bool cached = false;
    {
        std::lock_guard guard(m_cacheLock);
        TLookupCache* cache = currentCache();
        cached = cache != nullptr;
        if (cached) {
            const auto hit = cache->Lines.find(word);
            if (hit != cache->Lines.end()) return hit->second;
            haveKeys = cache->HasKeys;
            if (haveKeys && plainWord && !cache->IsKey(word)) return QString();
            searchedEnough = cache->Lines.size() >= CategoryKeysAfterSearches;
        }
    }
    if (!cached) return findCategories(word);
    if (!haveKeys && searchedEnough && plainWord && keysRule()) {
        // Collected without the cache's lock (reading the store takes the dictionary's), kept under it
        // unless the store changed in between.
        const TBaseDictionaryEntries* store = Store;
        const quint64 generation = store ? store->Generation : 0;
        std::unordered_set<QString, TQStringHash> keys;
        const bool collected = collectKeys(keys);
        std::lock_guard guard(m_cacheLock);
        TLookupCache* cache = currentCache();
        if (collected && cache && cache->Store == store && cache->Generation == generation && !cache->HasKeys) {
            cache->KeepKeys(keys);
            for (const auto& [kept, keptLine] : cache->Lines) cache->NoteLine(kept, keptLine);
        }
        if (cache && cache->HasKeys && !cache->IsKey(word)) return QString();
    }
    const QString line = findCategories(word);
    std::lock_guard guard(m_cacheLock);
    if (TLookupCache* cache = currentCache()) {
        if (cache->Lines.size() >= CategoryCacheLimit) cache->Lines.clear();
        cache->NoteLine(word, line);
        cache->Lines.insert_or_assign(word, line);
    }
    return line;
}

bool TTransCategoriesDictionary::HasCategory(const QString& category, const QString& word) {
    bool newCategory = false;
    bool newWord = false;
    {
        std::lock_guard guard(m_cacheLock);
        TLookupCache* cache = currentCache();
        if (cache) {
            const int number = cache->CategoryNumber(category);
            TLookupCache::TWordRecord* record = cache->Word(word);
            // A word the keys turn away has an empty line (as GetCategories gives it): kept at once.
            if (!record && cache->KeysRefuse(word)) record = cache->AddWord(word, QString());
            if (number >= 0 && record) return cache->Answer(number, word, *record);
            newCategory = number < 0;
            newWord = !record;
        }
    }
    // What the cache lacks is looked up without its lock (GetCategories keeps the lines found).
    const bool listing = category.endsWith(u'$');
    QString memberLine;
    if (newCategory && listing) memberLine = GetCategories(category);
    QString line;
    if (newWord) line = GetCategories(word);
    if (newCategory || newWord) {
        std::lock_guard guard(m_cacheLock);
        if (TLookupCache* cache = currentCache()) {
            // Another store or generation in between leaves what was kept before unknown again: the
            // answer is then worked out below.
            int number = cache->CategoryNumber(category);
            if (number < 0 && newCategory) number = cache->AddCategory(category, memberLine);
            TLookupCache::TWordRecord* record = cache->Word(word);
            if (!record && newWord) record = cache->AddWord(word, line);
            if (number >= 0 && record) return cache->Answer(number, word, *record);
        }
    }
    return categoryAnswer(category, word, GetCategories(word), listing ? GetCategories(category) : QString());
}

bool TTransCategoriesDictionary::InNoCategory(const QString& word) {
    // The answer of HasCategory for a word without a comma: its own line (empty for a word the keys turn
    // away) names the category, or the category's member line (a line of the store) holds it as an item.
    // A plain word (no comma, no homograph mark, nothing the comparison rewrites) finds a line of its own
    // only under a key that is the word as AddSearchKey keeps it.
    if (!TTextSet::IsPlainSearchText(word) || !keysRule()) return false;
    {
        std::lock_guard guard(m_cacheLock);
        TLookupCache* cache = currentCache();
        if (!cache || cache->MentionsRefused) return false;
        if (cache->HasKeys && cache->HasMentions) return cache->None(word);
    }
    // Read without the cache's lock (reading the store takes the dictionary's), kept under it unless the
    // store changed in between.
    const TBaseDictionaryEntries* store = Store;
    const quint64 generation = store ? store->Generation : 0;
    std::unordered_set<QString, TQStringHash> keys;
    TTextSet mentioned;
    const bool collected = collectKeys(keys) && collectItems(mentioned);
    std::lock_guard guard(m_cacheLock);
    TLookupCache* cache = currentCache();
    if (!cache || cache->Store != store || cache->Generation != generation) return false;
    bool plainKeys = collected;
    for (const QString& key : keys)
        plainKeys = plainKeys && mentioned.AddSearchKey(key);
    if (!plainKeys) {
        cache->MentionsRefused = true;
        return false;
    }
    mentioned.Finish();
    if (!cache->HasKeys) {
        cache->KeepKeys(keys);
        for (const auto& [kept, keptLine] : cache->Lines) cache->NoteLine(kept, keptLine);
    }
    if (!cache->HasMentions) {
        cache->Mentioned = std::move(mentioned);
        cache->HasMentions = true;
    }
    return cache->None(word);
}

quint64 TTransCategoriesDictionary::HasCategories(std::span<const QString> categories, const QString& word,
                                                  bool callerKeeps) {
    const std::size_t count = std::min<std::size_t>(categories.size(), 64);
    categories = categories.first(count);
    const quint64 all = count == 64 ? ~quint64(0) : (quint64(1) << count) - 1;
    // The answers the cache holds, under its lock; unknown: the categories it cannot answer yet. A word
    // not kept yet is kept with its line when that has been looked up.
    const auto cachedAnswers = [&](quint64& unknown, const QString* line) -> quint64 {
        std::lock_guard guard(m_cacheLock);
        TLookupCache* cache = currentCache();
        if (!cache) {
            unknown = all;
            return 0;
        }
        TLookupCache::TWordRecord* record = cache->Word(word);
        if (!record && line) record = cache->AddWord(word, *line);
        // For a caller that keeps its answers, a word turned away (in none of the categories asked so
        // far) is in none of the list's when every one of them has its number.
        if (!record && callerKeeps && cache->ListNumbers(categories).Complete && cache->Refuse(word)) {
            unknown = 0;
            return 0;
        }
        // A word the keys turn away has an empty line (as GetCategories gives it): kept at once.
        if (!record && cache->KeysRefuse(word)) record = cache->AddWord(word, QString());
        if (!record) {
            unknown = all;
            return 0;
        }
        const TLookupCache::TRecentList& list = cache->ListNumbers(categories);
        // A list asked for this word before gives its answers at once.
        if (list.Complete)
            for (const TLookupCache::TWordRecord::TListAnswers& kept : record->ListAnswers)
                if (kept.Stamp == list.Stamp) {
                    unknown = 0;
                    return kept.Answers;
                }
        const std::vector<int>& numbers = list.Numbers;
        // A word without a line of its own and without a comma that no member list of the categories
        // asked holds is in none of them (as WorkOut finds category by category).
        bool inNone = false;
        if (record->Line.isEmpty() && !record->HasComma) {
            cache->FindListings(word, *record);
            inNone = !record->ListedIn;
        }
        quint64 answers = 0;
        unknown = 0;
        for (std::size_t k = 0; k < count; ++k) {
            const int number = numbers[k];
            const quint64 bit = quint64(1) << k;
            if (number < 0) {
                unknown |= bit;
            } else if (inNone) {
                continue;
            } else if (cache->Answer(number, word, *record)) {
                answers |= bit;
            }
        }
        // Every category of the list has its number (none unknown): the answers stay as they are while
        // the record is kept.
        if (list.Complete) {
            record->ListAnswers[record->NextListAnswers] = {list.Stamp, answers};
            record->NextListAnswers = (record->NextListAnswers + 1) % TLookupCache::TWordRecord::ListAnswerSlots;
        }
        return answers;
    };
    quint64 unknown = 0;
    quint64 answers = count > 0 ? cachedAnswers(unknown, nullptr) : 0;
    if (unknown == all && count > 0) {
        // A word not asked before: its line is looked up without the cache's lock (as HasCategory does).
        const QString line = GetCategories(word);
        answers = cachedAnswers(unknown, &line);
    }
    for (std::size_t k = 0; k < count && (unknown >> k) != 0; ++k)
        if ((unknown >> k) & 1)
            if (HasCategory(categories[k], word)) answers |= quint64(1) << k;
    return answers;
}

void TTransCategoriesDictionary::BuildIndex() {
    if (!Store) return;
    const CategoriesOf lookup = [this](const QString& reference) { return GetCategories(reference); };
    for (int i = 0; i < Store->Count(); ++i) {
        const QString line = Store->GetEntry(i);
        const QString expanded = ExpandCategoryReferences(line, lookup);
        if (expanded != line) Store->SetEntry(i, expanded);
    }
    CachedIndex = -1;
}

} // namespace wf
