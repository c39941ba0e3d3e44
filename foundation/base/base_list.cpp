/*
 * Adds, changes and finds boxed integers by way of the base list's index checks.
 */
#include "foundation/base/base_list.h"

#include <cstdint>

namespace wf {

void TIntObject::Increase(int delta) {
    // Unsigned addition wraps where signed overflow would be undefined: 2147483647 plus 1 gives
    // -2147483648.
    Value = static_cast<int>(static_cast<std::uint32_t>(Value) + static_cast<std::uint32_t>(delta));
}

int TIntList::Add(int value) {
    return Insert(Count(), value);
}

int TIntList::Insert(int index, int value) {
    const int result = Insert(index);
    // A refused insert returned -1, for which GetItem gives null, so nothing is written.
    if (TIntObject* item = GetItem(result)) item->Value = value;
    return result;
}

bool TIntList::AddTo(int index, int delta) {
    TIntObject* item = GetItem(index);
    if (!item) return false;
    item->Increase(delta);
    return true;
}

int TIntList::IndexOf(int value) const {
    for (int index = 0; index < Count(); ++index) {
        if (GetItem(index)->Value == value) return index;
    }
    return -1;
}

} // namespace wf
