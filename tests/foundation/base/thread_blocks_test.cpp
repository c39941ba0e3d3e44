// The blocks a thread keeps for reuse: a freed block comes back for its own size only, the lists stay
// within their bounds, a block freed on another thread joins that thread's list, and a class family's
// blocks are kept by each object's own size (the address checker sees every block given back at the end:
// these families reuse their blocks in checked builds too).

#include "foundation/base/thread_blocks.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

namespace wf {
namespace {

struct TPlainFamily {};
using Blocks = TThreadBlocks<TPlainFamily, 4, true>;

TEST(ThreadBlocks, AFreedBlockComesBackForItsOwnSizeWithinTheBounds) {
    void* first = Blocks::Allocate(64);
    Blocks::Free(first, 64);
    EXPECT_EQ(Blocks::KeptBlocks(64), 1);
    void* other = Blocks::Allocate(96);
    EXPECT_NE(other, first) << "another size takes a block of its own";
    Blocks::Free(other, 96);
    void* again = Blocks::Allocate(64);
    EXPECT_EQ(again, first);
    EXPECT_EQ(Blocks::KeptBlocks(64), 0);
    static_cast<char*>(again)[63] = 'x'; // the whole block is usable again

    // Six blocks freed: four are kept, the rest go back to the heap.
    std::vector<void*> blocks;
    for (int i = 0; i < 6; ++i)
        blocks.push_back(Blocks::Allocate(64));
    for (void* block : blocks)
        Blocks::Free(block, 64);
    Blocks::Free(again, 64);
    EXPECT_EQ(Blocks::KeptBlocks(64), 4);
    // Handed out last in, first out.
    EXPECT_EQ(Blocks::Allocate(64), blocks[3]);
    Blocks::Free(blocks[3], 64);

    // Four sizes at most are kept; a fifth goes straight back.
    for (std::size_t size : {96u, 128u, 160u, 192u}) {
        void* block = Blocks::Allocate(size);
        Blocks::Free(block, size);
    }
    EXPECT_EQ(Blocks::KeptBlocks(128), 1);
    EXPECT_EQ(Blocks::KeptBlocks(160), 1);
    EXPECT_EQ(Blocks::KeptBlocks(192), 0);
    Blocks::Free(nullptr, 64); // nothing to do
}

TEST(ThreadBlocks, ABlockFreedOnAnotherThreadJoinsThatThreadsList) {
    void* block = Blocks::Allocate(48);
    int keptThere = -1;
    void* takenThere = nullptr;
    std::thread other([&] {
        Blocks::Free(block, 48);
        keptThere = Blocks::KeptBlocks(48);
        takenThere = Blocks::Allocate(48);
        Blocks::Free(takenThere, 48);
        // The thread ends with the block kept: its end gives it back.
    });
    other.join();
    EXPECT_EQ(keptThere, 1);
    EXPECT_EQ(takenThere, block);
    EXPECT_EQ(Blocks::KeptBlocks(48), 0) << "this thread's lists are its own";
}

struct TWordFamily {};

class TBaseItem {
public:
    virtual ~TBaseItem() = default;
    static void* operator new(std::size_t size) { return TThreadBlocks<TWordFamily, 8, true>::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept {
        TThreadBlocks<TWordFamily, 8, true>::Free(block, size);
    }
    int Value = 1;
};

class TLargerItem : public TBaseItem {
public:
    char Extra[200] = {};
};

TEST(ThreadBlocks, AClassFamilyKeepsEachObjectsBlockByItsOwnSize) {
    using Family = TThreadBlocks<TWordFamily, 8, true>;
    std::unique_ptr<TBaseItem> larger = std::make_unique<TLargerItem>();
    std::unique_ptr<TBaseItem> base = std::make_unique<TBaseItem>();
    const void* largerBlock = larger.get();
    larger.reset(); // deleted through the base: the block is kept under the larger size
    base.reset();
    EXPECT_EQ(Family::KeptBlocks(sizeof(TLargerItem)), 1);
    EXPECT_EQ(Family::KeptBlocks(sizeof(TBaseItem)), 1);
    auto again = std::make_unique<TLargerItem>();
    EXPECT_EQ(static_cast<const void*>(again.get()), largerBlock);
    EXPECT_EQ(again->Value, 1);
    EXPECT_EQ(again->Extra[199], 0);
}

} // namespace
} // namespace wf
