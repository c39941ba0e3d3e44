#pragma once

// Word pairs that begin no headword of a group of dictionaries, kept across sentences and runs: the
// phrase search asks each dictionary of a subset whether a headword begins with the first two words at a
// position, and most pairs begin none. Beside them, for the runs of words that do begin a headword
// somewhere, what the search found out about each run in each dictionary it asked (its probes), so that a
// run seen before is answered without asking the dictionaries again. The answers hold for the
// dictionaries' lines and key handling as they were: every question names the dictionaries (object,
// lookup epoch, store, its generation and count), and answers given for any other state are forgotten
// first. Bounded: when full it starts again. Any number of threads may use it at once.

#include "foundation/text/text_hash.h"
#include "foundation/base/cache_lock.h"
#include "foundation/base/flat_cache_table.h"

#include <QString>

#include <array>
#include <mutex>
#include <span>
#include <unordered_map>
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

    void Clear();
    int Count() const;

    // What the phrase search found out about one run of words in each dictionary it asks (a slot per
    // dictionary): Flags 0 while that dictionary was not asked, otherwise Asked with the search's own
    // flags; the entry it found and, for a dictionary of word forms, the base form it gave.
    static constexpr quint8 Asked = 0x80;
    static constexpr int ProbeSlots = 8;
    struct Probes {
        std::array<quint8, ProbeSlots> Flags{};
        std::array<int, ProbeSlots> Index{};
        QString Base;
    };
    // A caller asking several questions for one state binds the memo to it once: the stamp it gets
    // names that state until the memo is bound to another one or cleared, and questions with a stamp
    // no longer current find nothing and keep nothing.
    quint64 Bind(const Signature& signature);
    quint64 Bind(std::span<const Part> signature);
    // Whether the key was remembered as beginning no headword.
    bool Refused(quint64 stamp, QStringView key);
    void Remember(quint64 stamp, QStringView key);
    // The probes kept for the run of words asked in the kind of search (language, sentence start).
    bool ProbesOf(quint64 stamp, quint32 kind, QStringView words, Probes& probes);
    // Keeps the asked slots of probes (slots not asked keep what was kept before).
    void KeepProbes(quint64 stamp, quint32 kind, const QString& words, const Probes& probes);
    int ProbeCount() const;

private:
    // Under m_lock: forgets the keys when they were kept for another state.
    void bind(std::span<const Part> signature);
    // Under m_lock: forgets everything; the current stamp goes out of date.
    void reset();
    void remember(QStringView key);

    mutable TCacheLock m_lock; // taken per lookup: the cheap lock of the lookup caches
    Signature m_signature;
    quint64 m_stamp = 1;
    // The keys remembered (two short words each, hashed with the quick text hash): their code units one
    // after another, and an open-addressed table of their places, a power of two of slots of which at
    // most half are taken. No string and no allocation of its own per key. A slot is eight bytes (the
    // table is probed at random): the upper half of the key's hash, and its start in m_refusedText with
    // its length + 1 in the low byte (0 for an empty slot). Keys longer than MaxRefusedKey are not kept.
    static constexpr qsizetype MaxRefusedKey = 254;
    static_assert(qint64(Limit) * MaxRefusedKey < (qint64(1) << 24), "starts fit in 24 bits");
    struct RefusedSlot {
        quint32 Tag = 0;
        quint32 Place = 0;
        quint32 Start() const { return Place >> 8; }
        quint32 Size() const { return Place & 0xFF; }
    };
    static quint32 refusedTag(quint64 hash) { return quint32(hash >> 32); }
    std::vector<char16_t> m_refusedText;
    std::vector<RefusedSlot> m_refusedSlots;
    int m_refusedCount = 0;
    // Under m_lock, with slots: the slot holding the key, or the empty one where it would go.
    std::size_t refusedSlot(QStringView key, quint64 hash) const;
    void clearRefused();
    struct ProbeKey {
        QString Words;
        quint32 Kind = 0;
        bool operator==(const ProbeKey&) const = default;
    };
    static std::size_t hashOf(QStringView words, quint32 kind) noexcept {
        return QuickTextHash(words) ^ (std::size_t(kind) * 0x9E3779B97F4A7C15ull);
    }
    TFlatCacheTable<ProbeKey, Probes> m_probes;
};

} // namespace wf
