#pragma once

// A quick hash of a short text for the lookup caches and prepared word sets: one multiply-and-xor per
// character and a final mix, so that the low bits (table slots) and the high bits (tags) both depend on
// every character. The words hashed are a few letters long, where Qt's seeded string hash costs more than
// the probe it serves. It is unseeded: words made to collide cost probing time in a bounded table, never a
// wrong answer.

#include <QChar>
#include <QStringView>

#include <cstddef>
#include <cstdint>

namespace wf {

inline std::size_t QuickTextHash(QStringView text) noexcept {
    std::uint64_t h = 0xcbf29ce484222325ULL ^ std::uint64_t(text.size());
    for (QChar ch : text)
        h = (h ^ ch.unicode()) * 0x100000001b3ULL;
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return std::size_t(h);
}

// QuickTextHash for the standard containers keyed by QString or QStringView (the keys are short words).
struct TQStringHash {
    std::size_t operator()(QStringView text) const noexcept { return QuickTextHash(text); }
};

} // namespace wf
