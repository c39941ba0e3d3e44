#pragma once

// A per-thread memory of the paradigms parsed from a lemma and its code. The sentence rules ask for
// several forms of one word in a row, and a text names its common words again and again; keeping their
// parsed paradigms saves parsing them again for each form.

#include <QHash>
#include <QString>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace wf {

// `Parsed` holds the parse of one lemma and code; `parse` fills it. Up to `Kept` parses are kept; when that
// many are, the memory starts afresh (a text's common words are soon parsed again). The reference returned
// stays valid until the calling thread asks for a lemma and code it does not keep; the entries belong to
// that thread alone (declare the memory thread_local).
template <typename Parsed, std::size_t Kept = 256>
class TRecentParses {
public:
    template <typename Parse>
    const Parsed& get(const QString& lemma, const QString& code, Parse parse) {
        const std::size_t hash = hashOf(lemma, code);
        if (Slots.empty()) {
            // Made at their full size at once: nothing is rebuilt as the memory fills.
            Slots.assign(SlotCount, Slot{});
            Entries.reserve(Kept);
        }
        if (const Slot* slot = find(lemma, code, hash); slot->Entry != 0) return *Entries[slot->Entry - 1].Value;
        // Parsed in full before it is kept: a parse that asks this memory again finds it unchanged.
        auto value = std::make_unique<Parsed>();
        parse(lemma, code, *value);
        if (Entries.size() >= Kept) {
            Entries.clear();
            std::fill(Slots.begin(), Slots.end(), Slot{});
        }
        // Looked for again: the parse may have asked this memory for other paradigms.
        Slot* slot = find(lemma, code, hash);
        if (slot->Entry != 0) return *Entries[slot->Entry - 1].Value;
        Entries.push_back(Entry{lemma, code, std::move(value)});
        *slot = Slot{tagOf(hash), quint32(Entries.size())};
        return *Entries.back().Value;
    }

private:
    struct Entry {
        QString Lemma;
        QString Code;
        std::unique_ptr<const Parsed> Value;
    };
    // The entries are kept in the order parsed; the slots, an open-addressed table at most half full, lead
    // to them. A slot holds the upper half of its key's hash, so that a look-up compares the texts of other
    // entries only when the hashes agree. Entry is the entry's place plus 1, 0 for an empty slot.
    struct Slot {
        quint32 Tag = 0;
        quint32 Entry = 0;
    };
    static constexpr std::size_t SlotCount = [] {
        std::size_t n = 1;
        while (n < 2 * Kept)
            n *= 2;
        return n;
    }();

    static quint32 tagOf(std::size_t hash) { return quint32(quint64(hash) >> 32); }

    static std::size_t hashOf(const QString& lemma, const QString& code) {
        quint64 h = qHash(lemma) * 31u + qHash(code);
        // Mixed, so that the low bits (the slot) and the high bits (the tag) each depend on every bit.
        h ^= h >> 31;
        h *= 0x9E3779B97F4A7C15ull;
        h ^= h >> 29;
        return std::size_t(h);
    }

    // The key's slot, or the empty slot where it goes.
    Slot* find(const QString& lemma, const QString& code, std::size_t hash) {
        const quint32 tag = tagOf(hash);
        for (std::size_t at = hash & (SlotCount - 1);; at = (at + 1) & (SlotCount - 1)) {
            Slot& slot = Slots[at];
            if (slot.Entry == 0) return &slot;
            if (slot.Tag == tag) {
                const Entry& entry = Entries[slot.Entry - 1];
                if (entry.Lemma == lemma && entry.Code == code) return &slot;
            }
        }
    }

    std::vector<Slot> Slots;
    std::vector<Entry> Entries;
};

} // namespace wf
