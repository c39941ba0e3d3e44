#pragma once

#include <memory>
#include <type_traits>
#include <vector>

namespace wf {

// A list that owns its items. Every item is made by the virtual CreateItem and freed by the virtual
// FreeItem, so a derived list only says what an item is. Indexes are 0-based and never trusted: an index
// outside the list gives a null item, a false result or -1, and changes nothing.
//
// The destructor frees the remaining items with this class's FreeItem (a plain delete), because a
// derived class's override can no longer run there; a derived list whose FreeItem does more than delete
// calls Clear() in its own destructor.
template <class T>
class TOBWBaseList {
public:
    using Item = T;

    TOBWBaseList() = default;
    TOBWBaseList(const TOBWBaseList&) = delete;
    TOBWBaseList& operator=(const TOBWBaseList&) = delete;
    virtual ~TOBWBaseList() {
        for (T* item : FItems)
            delete item;
    }

    int Count() const { return static_cast<int>(FItems.size()); }

    // Empties the list, then frees the items first to last, in one pass (deleting item 0 over and over
    // would move the rest every time).
    void Clear() {
        std::vector<T*> items;
        items.swap(FItems);
        for (T* item : items)
            FreeItem(item);
    }

    // Appends a new item; its index, or -1 when no item could be made.
    int Add() { return Insert(Count()); }

    // Inserts a new item at index (0 to Count; Count appends) and returns index; -1 for an index outside
    // that range, inserting nothing.
    int Insert(int index) {
        if (index < 0 || index > Count()) return -1;
        std::unique_ptr<T> item(CreateItem());
        if (!item) return -1;
        FItems.insert(FItems.begin() + index, item.get());
        item.release();
        return index;
    }

    // Swaps two items; false and no change when either index lies outside the list.
    bool Exchange(int index1, int index2) {
        if (!isValidIndex(index1) || !isValidIndex(index2)) return false;
        std::swap(FItems[index1], FItems[index2]);
        return true;
    }

    // Frees the item at index and removes it; false and no change for an index outside the list.
    bool Delete(int index) {
        if (!isValidIndex(index)) return false;
        T* item = FItems[index];
        FItems.erase(FItems.begin() + index);
        FreeItem(item);
        return true;
    }

    // The item at index, or nullptr for an index outside the list.
    T* GetItem(int index) const { return isValidIndex(index) ? FItems[index] : nullptr; }

    // Makes this list a deep copy of other: clears it, then for each item of other appends a new item
    // and copies the other item into it with AssignItem. False when an item could not be made or copied
    // (the items copied so far stay).
    bool Assign(const TOBWBaseList& other) {
        if (&other == this) return true;
        Clear();
        FItems.reserve(other.FItems.size());
        for (const T* source : other.FItems) {
            T* target = GetItem(Add());
            if (!target || !AssignItem(*target, *source)) return false;
        }
        return true;
    }

protected:
    // Makes a new item; the default makes a default-constructed T (null when T has no such constructor,
    // in which case a derived list overrides this).
    virtual T* CreateItem() {
        if constexpr (std::is_default_constructible_v<T>)
            return new T();
        else
            return nullptr;
    }

    // Frees an item made by CreateItem.
    virtual void FreeItem(T* item) { delete item; }

    // Copies source into target field by field (deep); the default uses T's copy assignment. False when
    // the item cannot be copied.
    virtual bool AssignItem(T& target, const T& source) {
        if constexpr (std::is_copy_assignable_v<T>) {
            target = source;
            return true;
        } else {
            return false;
        }
    }

private:
    bool isValidIndex(int index) const { return index >= 0 && index < Count(); }

    std::vector<T*> FItems;
};

// A boxed 32-bit integer.
class TIntObject {
public:
    explicit TIntObject(int value = 0) : Value(value) {}
    // Value += delta, wrapping around on overflow.
    void Increase(int delta);

    int Value;
};

// An owning list of boxed integers, used for counts kept parallel to string lists and for lists of
// numbers.
class TIntList : public TOBWBaseList<TIntObject> {
public:
    using TOBWBaseList::Add;
    using TOBWBaseList::Insert;

    // Appends an item holding value; its index.
    int Add(int value);
    // Inserts an item holding value at index (0 to Count); -1 and no change for an index outside that
    // range.
    int Insert(int index, int value);
    // Adds delta to the value at index; false and no change for an index outside the list.
    bool AddTo(int index, int delta);
    // The first index whose value equals value, or -1.
    int IndexOf(int value) const;
};

} // namespace wf
