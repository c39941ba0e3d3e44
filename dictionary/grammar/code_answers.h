#pragma once

// The answers of a pure function of a short grammar code and a language (a subentry's category, a code's
// gender), kept in a table of a fixed number of slots, one answer a slot: the passes ask the same few codes
// of a sentence's readings thousands of times a run, and a slot costs one quick hash and one comparison
// where a general hash table costs several times that. A code whose slot holds another code is computed
// again and takes the slot. One table serves one thread (the callers keep it thread_local).

#include "foundation/text/text_hash.h"

#include <QString>

#include <array>
#include <cstddef>

namespace wf {

template <typename Value, std::size_t Slots = 256>
class TCodeAnswers {
    static_assert(Slots > 0 && (Slots & (Slots - 1)) == 0, "the slot count is a power of two");

public:
    // compute() for the code and language, from the slot when the slot holds them.
    template <typename Compute>
    Value Get(const QString& code, int language, Compute&& compute) {
        Slot& slot = m_slots[(QuickTextHash(code) ^ std::size_t(language)) & (Slots - 1)];
        if (slot.Filled && slot.Language == language && sameCode(slot.Code, code)) return slot.Answer;
        const Value answer = compute();
        slot.Code = code;
        slot.Language = language;
        slot.Answer = answer;
        slot.Filled = true;
        return answer;
    }

private:
    // The codes are a few units long: compared in place (a code read from the same text is the same).
    static bool sameCode(const QString& a, const QString& b) {
        const qsizetype n = a.size();
        if (n != b.size()) return false;
        const QChar* x = a.constData();
        const QChar* y = b.constData();
        if (x == y) return true;
        for (qsizetype i = 0; i < n; ++i)
            if (x[i] != y[i]) return false;
        return true;
    }

    struct Slot {
        QString Code;
        int Language = -1;
        Value Answer{};
        bool Filled = false;
    };
    std::array<Slot, Slots> m_slots{};
};

} // namespace wf
