#pragma once

// A per-thread memory of the last few paradigms parsed from a lemma and its code. The sentence rules ask
// for several forms of one word in a row; keeping its parsed paradigm saves parsing it again for each.

#include <QString>

#include <array>
#include <cstddef>

namespace wf {

// `Parsed` holds the parse of one lemma and code; `parse` fills it. The reference returned stays valid
// until the calling thread has asked for `Kept` other words; the entries belong to that thread alone.
template <typename Parsed, std::size_t Kept = 4>
class TRecentParses {
public:
    template <typename Parse>
    const Parsed& get(const QString& lemma, const QString& code, Parse parse) {
        for (const Entry& entry : Entries) {
            if (entry.Used && entry.Lemma == lemma && entry.Code == code) return entry.Value;
        }
        Entry& slot = Entries[Next];
        Next = (Next + 1) % Kept;
        slot.Used = true;
        slot.Lemma = lemma;
        slot.Code = code;
        slot.Value = Parsed{};
        parse(lemma, code, slot.Value);
        return slot.Value;
    }

private:
    struct Entry {
        bool Used = false;
        QString Lemma;
        QString Code;
        Parsed Value;
    };
    std::array<Entry, Kept> Entries;
    std::size_t Next = 0;
};

} // namespace wf
