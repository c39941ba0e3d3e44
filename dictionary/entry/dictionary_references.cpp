/*
 * Searches and thins the reference list by base form, word class or priority. The class search and
 * the class deletion share one predicate, in which the second class counts only while the list's
 * switch is on.
 */
#include "dictionary/entry/dictionary_references.h"

namespace wf {

namespace {

// The range check must come before test, which throws for a position outside the set; -1 or 256 is
// simply no member.
bool isMember(const std::bitset<256>& set, int value) {
    return value >= 0 && value < 256 && set.test(size_t(value));
}

bool accepts(const TReference& reference, bool secondClassSwitch, const std::bitset<256>& classes,
             const std::bitset<256>& secondClasses) {
    if (!isMember(classes, reference.WordClass)) return false;
    return !secondClassSwitch || isMember(secondClasses, reference.SecondClass);
}

} // namespace

void TReferences::Assign(const TReferences& other) {
    if (&other == this) return;
    TOBWBaseList::Assign(other);
    SecondClassSwitch = other.SecondClassSwitch;
}

bool TReferences::IndexOfBase(const QString& text, int& index) const {
    for (int i = 0; i < Count(); ++i) {
        if (Items(i)->BaseForm == text) {
            // The index is written only on a match; after a false result it still holds the
            // caller's value.
            index = i;
            return true;
        }
    }
    return false;
}

int TReferences::IndexOfClass(const std::bitset<256>& classes, const std::bitset<256>& secondClasses) const {
    for (int i = 0; i < Count(); ++i)
        if (accepts(*Items(i), SecondClassSwitch, classes, secondClasses)) return i;
    return -1;
}

void TReferences::DeleteClasses(const std::bitset<256>& classes, const std::bitset<256>& secondClasses) {
    // Running from the end keeps the indexes still to be visited unchanged by a deletion.
    for (int i = Count() - 1; i >= 0; --i)
        if (accepts(*Items(i), SecondClassSwitch, classes, secondClasses)) Delete(i);
}

void TReferences::DeleteFlagged(const std::bitset<256>& priorities) {
    for (int i = Count() - 1; i >= 0; --i)
        if (isMember(priorities, Items(i)->Priority)) Delete(i);
}

} // namespace wf
