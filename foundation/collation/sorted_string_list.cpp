/*
 * Binary-searches the list for a text and yields either the first equal item or the index at which
 * to insert it.
 */
#include "foundation/collation/sorted_string_list.h"

#include "foundation/collation/collation.h"

namespace wf {

bool TSortedStringList::Find(const QString& text, qsizetype& index) const {
    if (isEmpty()) {
        index = 0;
        return false;
    }
    qsizetype low = 0;
    qsizetype high = size() - 1;
    for (;;) {
        const qsizetype middle = (low + high) / 2;
        const int result = CompareForLanguage(text, at(middle), m_language, DefaultCompareOptions);
        if (result == 0) {
            index = middle;
            // The search can land anywhere in a run of equal items, so walk back to its start.
            while (index > 0 &&
                   CompareForLanguage(text, at(index - 1), m_language, DefaultCompareOptions) == 0)
                --index;
            return true;
        }
        if (low >= high) {
            // With items b and d, text e ends at middle 1 and gets index 2, the append position.
            index = result < 0 ? middle : middle + 1;
            return false;
        }
        if (result < 0)
            high = middle;
        else
            low = middle + 1;
    }
}

} // namespace wf
