#pragma once

// The answers of a pure function of a short grammar code and a language (a subentry's category, a code's
// gender), kept in a table of a fixed number of slots, one answer a slot: the passes ask the same few codes
// of a sentence's readings thousands of times a run, and a slot costs one quick hash and one comparison
// where a general hash table costs several times that. A code whose slot holds another code is computed
// again and takes the slot. One table serves one thread (the callers keep it thread_local).

#include "foundation/text/text_hash.h"

#include <QString>

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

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

// The answers of a pure function of a grammar code and a language for the codes of one to three ASCII
// digits, which most subentries carry: every such code has a cell of its own, filled when the code is
// first asked and shared by all threads (a cell is written whole, and two threads that fill it at once
// write the same answer). One table serves one function: the callers keep it static.
class TDigitCodeAnswers {
public:
    static constexpr int Languages = 32;

    constexpr TDigitCodeAnswers() = default;

    // The cell of the code and language, or -1 for a code the table does not hold.
    static int CellOf(QStringView code, int language) {
        const qsizetype n = code.size();
        if (n < 1 || n > 3 || unsigned(language) >= unsigned(Languages)) return -1;
        int value = 0;
        for (const QChar ch : code) {
            const unsigned digit = unsigned(ch.unicode()) - u'0';
            if (digit > 9) return -1;
            value = value * 10 + int(digit);
        }
        // "7", "07" and "007" are different codes: each length has its own run of cells.
        static constexpr int runStart[] = {0, 0, 10, 110};
        return language * CellsPerLanguage + runStart[n] + value;
    }

    // compute() of the code whose cell this is (from CellOf, not -1).
    template <typename Compute>
    std::uint8_t Get(int cell, Compute&& compute) {
        std::atomic<std::uint16_t>& kept = m_cells[std::size_t(cell)];
        const std::uint16_t held = kept.load(std::memory_order_relaxed);
        if (held != 0) return std::uint8_t(held);
        const std::uint8_t answer = compute();
        kept.store(std::uint16_t(Filled | answer), std::memory_order_relaxed);
        return answer;
    }

private:
    static constexpr int CellsPerLanguage = 10 + 100 + 1000;
    static constexpr std::uint16_t Filled = 0x100;
    std::array<std::atomic<std::uint16_t>, std::size_t(Languages * CellsPerLanguage)> m_cells{};
};

} // namespace wf
