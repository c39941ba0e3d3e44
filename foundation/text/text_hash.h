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

// The hash a character at a time, for callers that hash a word while reading it for other reasons (or
// lower-case it on the way): QuickTextHashEnd(steps from QuickTextHashStart(size)) == QuickTextHash.
constexpr std::uint64_t QuickTextHashStart(qsizetype length) noexcept {
    return 0xcbf29ce484222325ULL ^ std::uint64_t(length);
}
constexpr std::uint64_t QuickTextHashStep(std::uint64_t h, char16_t ch) noexcept {
    return (h ^ ch) * 0x100000001b3ULL;
}
constexpr std::size_t QuickTextHashEnd(std::uint64_t h) noexcept {
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return std::size_t(h);
}

inline std::size_t QuickTextHash(QStringView text) noexcept {
    std::uint64_t h = QuickTextHashStart(text.size());
    for (QChar ch : text)
        h = QuickTextHashStep(h, ch.unicode());
    return QuickTextHashEnd(h);
}

// QuickTextHash for the standard containers keyed by QString or QStringView (the keys are short words).
struct TQStringHash {
    std::size_t operator()(QStringView text) const noexcept { return QuickTextHash(text); }
};

} // namespace wf
