#pragma once

// Word pairs that begin no headword of a group of dictionaries, kept across sentences and runs: the
// phrase search asks each dictionary of a subset whether a headword begins with the first two words at a
// position, and most pairs begin none. The answers hold for the dictionaries' lines and key handling as
// they were: every question names the dictionaries (object, lookup epoch, store, its generation and
// count), and answers given for any other state are forgotten first. Bounded: when full it starts again.
// Any number of threads may use it at once.

#include "foundation/text/text_hash.h"
#include "foundation/base/cache_lock.h"

#include <QString>

#include <mutex>
#include <unordered_set>
#include <vector>

namespace wf {

class TTransDictionary;

class TPhraseStartMemo {
public:
    // Most pairs kept before the memo starts again.
    static constexpr int Limit = 20000;

    // The state of one dictionary the answers depend on.
    struct Part {
        const void* Dictionary = nullptr;
        quint64 Epoch = 0;
        const void* Store = nullptr;
        quint64 Generation = 0;
        int Count = 0;
        int CompareLanguage = 0;
        bool operator==(const Part&) const = default;
    };
    using Signature = std::vector<Part>;

    // The state of one dictionary (an empty part for none).
    static Part PartOf(const TTransDictionary* dictionary);
    // The signature of the dictionaries (null ones included, as empty parts).
    static Signature SignatureOf(std::initializer_list<const TTransDictionary*> dictionaries);

    // Whether the key was remembered as beginning no headword, for dictionaries in this state.
    bool Refused(const Signature& signature, const QString& key);
    void Remember(const Signature& signature, const QString& key);
    void Clear();
    int Count() const;

private:
    // Under m_lock: forgets the keys when they were kept for another state.
    void bind(const Signature& signature);

    mutable TCacheLock m_lock; // taken per lookup: the cheap lock of the lookup caches
    Signature m_signature;
    // Hashed with the quick text hash: the keys are two short words.
    struct KeyHash {
        std::size_t operator()(const QString& key) const noexcept { return QuickTextHash(key); }
    };
    std::unordered_set<QString, KeyHash> m_refused;
};

} // namespace wf
