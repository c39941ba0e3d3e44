#pragma once

// Blocks each thread keeps for reuse, for the objects a translation makes and frees by the thousand
// (words, dictionary meanings): a class gives its operator new and delete to Allocate and Free. A thread
// keeps a few block sizes (one per class of the family in use), each with a bounded list of free blocks;
// a block freed on another thread joins that thread's list. Sanitizer builds take every block from the
// heap, so that the address checker sees each object freed.
//
//   static void* operator new(std::size_t size) { return TThreadBlocks<TMyItem>::Allocate(size); }
//   static void operator delete(void* block, std::size_t size) noexcept { TThreadBlocks<TMyItem>::Free(block, size); }

#include <cstddef>
#include <new>

namespace wf {

template <class Family, int Kept = 512>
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
                    return block;
                }
                break;
            }
        }
        return ::operator new(size);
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
                    return;
                }
            }
        }
        ::operator delete(block);
    }

private:
#if defined(__SANITIZE_ADDRESS__)
    static constexpr bool Reuse = false;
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
