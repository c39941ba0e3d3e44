#pragma once
// The references of the reference dictionary: each a word form with its word classes, base form and
// priority.

#include "foundation/base/base_list.h"

#include <QString>

#include <bitset>

namespace wf {

class TReference {
public:
    QString WordForm;
    int WordClass = 0;
    int SecondClass = 0;
    QString BaseForm;
    int Priority = 0;

    void Assign(const TReference& other) { *this = other; }
};

class TReferences : public TOBWBaseList<TReference> {
public:
    using TOBWBaseList::Add;

    bool SecondClassSwitch = false;

    // The reference at the index, or null for an index outside the list.
    TReference* Items(int index) const { return GetItem(index); }
    // Swaps two valid, different references.
    bool Exchange(int index1, int index2) {
        return index1 != index2 && TOBWBaseList::Exchange(index1, index2);
    }
    // Deep copy, SecondClassSwitch included.
    void Assign(const TReferences& other);
    // The first reference whose base form equals the text exactly.
    bool IndexOfBase(const QString& text, int& index) const;
    // The first reference whose word class is in the class set and, with SecondClassSwitch, whose second
    // class is in the second-class set; -1 when none. Values outside 0-255 are never members.
    int IndexOfClass(const std::bitset<256>& classes, const std::bitset<256>& secondClasses) const;
    // Deletes every reference that IndexOfClass would accept.
    void DeleteClasses(const std::bitset<256>& classes, const std::bitset<256>& secondClasses);
    // Deletes every reference whose priority is in the set.
    void DeleteFlagged(const std::bitset<256>& priorities);
};

} // namespace wf
