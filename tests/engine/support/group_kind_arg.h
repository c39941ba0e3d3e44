#pragma once

// Test tables give a group's kind by its name (KindSubject) or, in older tables, by its number; both go
// into a TKindArg, which hands the typed kind on. Kinds print by number in test messages.

#include "engine/engine_codes.h"

#include <ostream>

namespace wf {

inline std::ostream& operator<<(std::ostream& os, TGroupKind kind) {
    return os << GroupKindCode(kind);
}

namespace testing {

struct TKindArg {
    TGroupKind Kind = KindNoFunction;
    constexpr TKindArg() = default;
    constexpr TKindArg(TGroupKind kind) : Kind(kind) {}
    constexpr TKindArg(int code) : Kind(GroupKindFromCode(code)) {}
    constexpr operator TGroupKind() const { return Kind; }
};

inline std::ostream& operator<<(std::ostream& os, TKindArg kind) {
    return os << kind.Kind;
}

} // namespace testing
} // namespace wf
