#pragma once

#include "foundation/base/thread_blocks.h"

#include <atomic>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace wf {

// The share count of an item that copy-on-write lists hold. A copy of the item (copy construction or
// assignment) starts a count of its own.
class TSharedListItem {
public:
    TSharedListItem() = default;
    TSharedListItem(const TSharedListItem&) noexcept {}
    TSharedListItem& operator=(const TSharedListItem&) noexcept { return *this; }

protected:
    ~TSharedListItem() = default;

private:
    template <class>
    friend class TSharedItemList;
    // The number of item rows (of one list or several) that hold the item.
    mutable std::atomic<int> FShares{1};
};

// An owning list whose copies share: Assign takes over the other list's row of items without copying
// anything, and the row and its items are copied only when one of the lists writes. The first write access
// (a non-const GetItem, Insert, Delete, Exchange) gives this list a row of its own, and the non-const
// GetItem gives it an item of its own, made by CreateItem and filled by AssignItem from the shared one.
// The const GetItem never copies, so a reader that only reads goes through a const list.
//
// A mutable item pointer stays this list's own only until the list is assigned to another: write through
// it before sharing the list, or ask for it again after.
//
// Indexes are 0-based and never trusted: an index outside the list gives a null item, a false result or
// -1, and changes nothing. The counts are atomic, so lists on different threads may share items.
template <class T>
class TSharedItemList {
public:
    using Item = T;

    TSharedItemList() = default;
    TSharedItemList(const TSharedItemList&) = delete;
    TSharedItemList& operator=(const TSharedItemList&) = delete;
    virtual ~TSharedItemList() { release(FRow); }

    int Count() const { return FRow ? static_cast<int>(FRow->Items.size()) : 0; }

    // Empties the list; the items no other list holds are freed.
    void Clear() { release(std::exchange(FRow, nullptr)); }

    // Appends a new item; its index, or -1 when no item could be made.
    int Add() { return Insert(Count()); }

    // Inserts a new item at index (0 to Count; Count appends) and returns index; -1 for an index outside
    // that range, inserting nothing.
    int Insert(int index) {
        if (index < 0 || index > Count()) return -1;
        std::unique_ptr<T> item(CreateItem());
        if (!item) return -1;
        std::vector<T*>& items = ownItems();
        items.insert(items.begin() + index, item.get());
        item.release();
        return index;
    }

    // Appends a new item and gives it, this list's own; null when no item could be made.
    T* AddItem() {
        std::unique_ptr<T> item(CreateItem());
        if (!item) return nullptr;
        ownItems().push_back(item.get());
        return item.release();
    }

    // Makes room for count items in this list's own row, so that adding up to that many moves nothing.
    void Reserve(int count) {
        if (count > 0) ownItems().reserve(static_cast<std::size_t>(count));
    }

    // Appends the other list's item at index, shared; its index, or -1 for an index outside the other
    // list.
    int AddShared(const TSharedItemList& other, int index) {
        if (index < 0 || index >= other.Count()) return -1;
        T* item = other.FRow->Items[static_cast<std::size_t>(index)];
        item->FShares.fetch_add(1, std::memory_order_relaxed);
        std::vector<T*>& items = ownItems();
        items.push_back(item);
        return Count() - 1;
    }

    // Swaps two items; false and no change when either index lies outside the list.
    bool Exchange(int index1, int index2) {
        if (!isValidIndex(index1) || !isValidIndex(index2)) return false;
        std::vector<T*>& items = ownItems();
        std::swap(items[static_cast<std::size_t>(index1)], items[static_cast<std::size_t>(index2)]);
        return true;
    }

    // Removes the item at index (freed when no other list holds it); false and no change for an index
    // outside the list.
    bool Delete(int index) {
        if (!isValidIndex(index)) return false;
        std::vector<T*>& items = ownItems();
        T* item = items[static_cast<std::size_t>(index)];
        items.erase(items.begin() + index);
        releaseItem(item);
        return true;
    }

    // The item at index, read-only, or nullptr for an index outside the list.
    const T* GetItem(int index) const {
        return isValidIndex(index) ? FRow->Items[static_cast<std::size_t>(index)] : nullptr;
    }

    // The item at index, this list's own (copied first when shared), or nullptr for an index outside the
    // list.
    T* GetItem(int index) {
        if (!isValidIndex(index)) return nullptr;
        T*& item = ownItems()[static_cast<std::size_t>(index)];
        if (item->FShares.load(std::memory_order_acquire) != 1) {
            std::unique_ptr<T> copy(CreateItem());
            if (!copy || !AssignItem(*copy, *item)) return nullptr;
            releaseItem(std::exchange(item, copy.release()));
        }
        return item;
    }

    // Makes this list a copy of other, sharing its row of items until either list writes.
    bool Assign(const TSharedItemList& other) {
        if (&other == this || other.FRow == FRow) return true;
        Row* row = other.FRow;
        if (row) row->Shares.fetch_add(1, std::memory_order_relaxed);
        release(std::exchange(FRow, row));
        return true;
    }

protected:
    // Makes a new item; the default makes a default-constructed T.
    virtual T* CreateItem() { return new T(); }

    // Copies source into target, a new item of this list (deep, or sharing lists of the same kind); the
    // default uses T's copy assignment. False when the item cannot be copied.
    virtual bool AssignItem(T& target, const T& source) {
        if constexpr (std::is_copy_assignable_v<T>) {
            target = source;
            return true;
        } else {
            return false;
        }
    }

private:
    struct Row {
        // Rows are made and freed with every copied list: their blocks are kept for reuse.
        static void* operator new(std::size_t size) { return TThreadBlocks<Row>::Allocate(size); }
        static void operator delete(void* block, std::size_t size) noexcept {
            TThreadBlocks<Row>::Free(block, size);
        }

        std::atomic<int> Shares{1};
        std::vector<T*> Items;
    };

    bool isValidIndex(int index) const { return index >= 0 && index < Count(); }

    // The row, this list's own: made when there is none, copied when shared.
    std::vector<T*>& ownItems() {
        if (!FRow) {
            FRow = new Row;
        } else if (FRow->Shares.load(std::memory_order_acquire) != 1) {
            auto* copy = new Row;
            copy->Items = FRow->Items;
            for (T* item : copy->Items)
                item->FShares.fetch_add(1, std::memory_order_relaxed);
            release(std::exchange(FRow, copy));
        }
        return FRow->Items;
    }

    static void releaseItem(T* item) {
        if (item->FShares.fetch_sub(1, std::memory_order_acq_rel) == 1) delete item;
    }

    // Drops one share of the row; the last share frees the row and releases its items first to last.
    static void release(Row* row) {
        if (!row || row->Shares.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
        for (T* item : row->Items)
            releaseItem(item);
        delete row;
    }

    Row* FRow = nullptr;
};

} // namespace wf
