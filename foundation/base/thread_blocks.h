#pragma once

// Blocks each thread keeps for reuse, for the objects a translation makes and frees by the thousand
// (words, dictionary meanings): a class gives its operator new and delete to Allocate and Free. A thread
// keeps a few block sizes (one per class of the family in use), each with a bounded list of free blocks;
// a block freed on another thread joins that thread's list. Address-checked builds take every block from
// the heap (the checker holds freed blocks back to catch a late use), unless ReuseWhenChecked: then a
// kept block is marked unusable, all but its link, until it is handed out again.
//
//   static void* operator new(std::size_t size) { return TThreadBlocks<TMyItem>::Allocate(size); }
//   static void operator delete(void* block, std::size_t size) noexcept { TThreadBlocks<TMyItem>::Free(block, size); }

#include <cstddef>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define WF_BLOCK_POISON(at, size) ASAN_POISON_MEMORY_REGION(at, size)
#define WF_BLOCK_UNPOISON(at, size) ASAN_UNPOISON_MEMORY_REGION(at, size)
#else
#define WF_BLOCK_POISON(at, size) ((void)(at), (void)(size))
#define WF_BLOCK_UNPOISON(at, size) ((void)(at), (void)(size))
#endif

namespace wf {

template <class Family, int Kept = 512, bool ReuseWhenChecked = false>
class TThreadBlocks {
public:
    static void* Allocate(std::size_t size) {
        if (Reuse) {
            Table& blocks = table;
            for (int k = 0; k < Sizes; ++k) {
                if (blocks.Size[k] != size) continue;
                if (FreeBlock* block = blocks.First[k]) {
                    blocks.First[k] = block->Next;
                    --blocks.Count[k];
                    WF_BLOCK_UNPOISON(block, size);
                    return block;
                }
                break;
            }
        }
        return ::operator new(size);
    }

    // Free blocks the calling thread keeps of this size (for tests).
    static int KeptBlocks(std::size_t size) {
        const Table& blocks = table;
        for (int k = 0; k < Sizes; ++k)
            if (blocks.Size[k] == size) return blocks.Count[k];
        return 0;
    }

    static void Free(void* block, std::size_t size) noexcept {
        if (!block) return;
        if (Reuse && size >= sizeof(FreeBlock)) {
            Table& blocks = table;
            if (!blocks.Closed) {
                // The keeper, made with the thread's first kept block, empties the lists when it ends.
                keeper.Started = true;
                for (int k = 0; k < Sizes; ++k) {
                    if (blocks.Size[k] == 0) blocks.Size[k] = size;
                    if (blocks.Size[k] != size) continue;
                    if (blocks.Count[k] >= Kept) break;
                    auto* free = static_cast<FreeBlock*>(block);
                    free->Next = blocks.First[k];
                    blocks.First[k] = free;
                    ++blocks.Count[k];
                    WF_BLOCK_POISON(reinterpret_cast<char*>(block) + sizeof(FreeBlock), size - sizeof(FreeBlock));
                    return;
                }
            }
        }
        ::operator delete(block);
    }

private:
#if defined(__SANITIZE_ADDRESS__)
    static constexpr bool Reuse = ReuseWhenChecked;
#else
    static constexpr bool Reuse = true;
#endif
    static constexpr int Sizes = 4;
    struct FreeBlock {
        FreeBlock* Next;
    };
    // Plain data, zero at the start of a thread and never destroyed: a block freed while the thread ends
    // still finds it (closed, it goes straight back to the heap).
    struct Table {
        std::size_t Size[Sizes];
        FreeBlock* First[Sizes];
        int Count[Sizes];
        bool Closed;
    };
    struct Keeper {
        bool Started = false;
        ~Keeper() {
            Table& blocks = table;
            blocks.Closed = true;
            for (int k = 0; k < Sizes; ++k) {
                while (FreeBlock* block = blocks.First[k]) {
                    blocks.First[k] = block->Next;
                    WF_BLOCK_UNPOISON(block, blocks.Size[k]);
                    ::operator delete(block);
                }
                blocks.Count[k] = 0;
            }
        }
    };
    static inline thread_local Table table{};
    static inline thread_local Keeper keeper;
};

} // namespace wf

#undef WF_BLOCK_POISON
#undef WF_BLOCK_UNPOISON
