#pragma once

// Answers of recent lookups of one dictionary object, kept across sentences and runs. A lookup (Find,
// and FindNearest of the dictionary window and the phrase search) depends only on the store's lines, the
// key handling of the store and the dictionary, and the request's word and switches; the key of an answer
// names all of them, the store's Generation included, so an edit of a user dictionary (or any store
// loaded again) is never answered from before it. The cache is bounded: when it is full it starts again.
// Any number of threads may use it at once.

#include "foundation/base/cache_lock.h"

#include <QHash>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>

#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace wf {

class TBaseDictionaryEntries;
struct TDictFindOptions;

class TRecentLookups {
public:
    // Most answers kept before the cache starts again.
    static constexpr int Limit = 8192;

    // What a lookup leaves behind: its result and the request members and positions it sets.
    struct Outcome {
        bool Found = false;
        QString Word;
        QString Suffix;
        int Index = 0;
        bool FirstLetterCaseIgnored = false;
        bool CaseIgnored = false;
        int CurrentIndex = 0;
        int Position = 0; // FindNearest's position
    };

    // The key of a lookup of kind ('F' Find, 'N' FindNearest) of the request.
    static QString Key(QChar kind, const TDictFindOptions& request);
    // The same key written into a buffer of the caller (on the stack for ordinary words: a lookup
    // answered here allocates nothing); the view is valid while the buffer is.
    using KeyBuffer = QVarLengthArray<QChar, 64>;
    static QStringView KeyInto(QChar kind, const TDictFindOptions& request, KeyBuffer& buffer);
    // The answer kept for the key of a lookup in the store; settings names the dictionary's own key
    // handling (the languages it compares and accepts hits in). Answers kept for another store, for other
    // lines of it (its Generation and Count) or another key handling are forgotten first.
    bool Get(TBaseDictionaryEntries& store, QStringView settings, QStringView key, Outcome& outcome);
    // Get straight into the request, the dictionary's current index and (when given) FindNearest's
    // position, without a copy of the answer: the lookup's result, or nothing when no answer is kept.
    std::optional<bool> Restore(TBaseDictionaryEntries& store, QStringView settings, QStringView key,
                                TDictFindOptions& request, int& currentIndex, int* position = nullptr) {
        return Restore(store, settings, key, Hash(key), request, currentIndex, position);
    }
    // The answer is taken over (moved from when the caller no longer needs it).
    void Put(TBaseDictionaryEntries& store, QStringView settings, QStringView key, Outcome outcome) {
        Put(store, settings, key, Hash(key), std::move(outcome));
    }
    // The same with the key's Hash, for a lookup that may keep its answer after asking for it.
    static size_t Hash(QStringView key);
    std::optional<bool> Restore(TBaseDictionaryEntries& store, QStringView settings, QStringView key,
                                size_t hash, TDictFindOptions& request, int& currentIndex,
                                int* position = nullptr) {
        return Restore(store, settings, key, hash, request, currentIndex, position, nullptr);
    }
    void Put(TBaseDictionaryEntries& store, QStringView settings, QStringView key, size_t hash,
             Outcome outcome) {
        Put(store, settings, key, hash, std::move(outcome), NoBinding);
    }
    // A lookup that asks first and keeps its answer after: Restore sets binding to the source it checked
    // the store and settings against, and the Put of the same lookup checks them again only when the
    // cache was bound to another source (or cleared) in between. Answers are kept for the source as it was
    // when the lookup asked, so one computed while the store's lines changed is forgotten, not kept.
    using Binding = quint64;
    static constexpr Binding NoBinding = 0;
    std::optional<bool> Restore(TBaseDictionaryEntries& store, QStringView settings, QStringView key,
                                size_t hash, TDictFindOptions& request, int& currentIndex, int* position,
                                Binding* binding);
    void Put(TBaseDictionaryEntries& store, QStringView settings, QStringView key, size_t hash,
             Outcome outcome, Binding binding);
    void Clear();
    int Count() const;

private:
    // What the answers kept were given for.
    struct Source {
        const void* Store = nullptr;
        quint64 Generation = 0;
        int Count = 0;
        int ProductId = 0;
        bool Scrambled = false;
        int ScrambleVariant = 0;
        QString Separator;
        int CompareLanguage = 0;
        QString CutDelimiters;
        QString StripChars;
        bool Transliterate = false;
        int FirstLanguage = 0;
        QString Settings;
    };
    static bool sameSource(const Source& source, TBaseDictionaryEntries& store, QStringView settings);
    // Under m_lock: forgets the answers when they were given for another source.
    void bind(TBaseDictionaryEntries& store, QStringView settings);
    // Under m_lock: bind; false, with every answer forgotten, when memory runs out.
    bool bound(TBaseDictionaryEntries& store, QStringView settings);

    // The answers: an open-addressing table of slots (linear probing) over the answers in the order they
    // were kept; a slot holds the answer's place + 1 (0 when empty) and, above it, the upper half of the
    // key's hash, so that a probe reads an answer only when its hash is likely the same. The keys lie one
    // after the other in one buffer. Starting again empties all three without giving their memory back, so
    // that keeping a key allocates nothing once the cache has been full.
    struct Kept {
        size_t Hash = 0;
        quint32 KeyStart = 0; // in m_keyText
        quint32 KeyLength = 0;
        Outcome Answer;
    };
    static constexpr int SlotCount = 2 * Limit; // a power of two
    QStringView keyOf(const Kept& kept) const {
        return QStringView(m_keyText.data() + kept.KeyStart, static_cast<qsizetype>(kept.KeyLength));
    }
    const Outcome* find(QStringView key, size_t hash) const;
    void forget();

    // Under m_lock: a new Binding for a new source.
    void rebind();

    mutable TCacheLock m_lock; // taken per lookup: the cheap lock of the lookup caches
    Source m_source;
    Binding m_binding = NoBinding + 1; // goes up whenever m_source is set or the answers are cleared
    std::vector<quint64> m_slots;
    std::vector<Kept> m_kept;
    std::vector<char16_t> m_keyText;
};

} // namespace wf
