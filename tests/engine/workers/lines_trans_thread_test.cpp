// The item-by-item worker over a string list: an empty list, and a stop while the third of ten lines is
// being translated.

#include "engine/workers/lines_trans_thread.h"
#include "foundation/product/language_pairs.h"
#include "tests/engine/support/engine_test_support.h"
#include "tests/engine/support/in_memory_pair.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace wf {
namespace {

// Stops itself at the first word written for the item at StopAt.
class StoppingStringList : public TTransThreadStringList {
public:
    // Counted from zero, so 2 means the third line; the default -1 is the index of no line.
    int StopAt = -1;

protected:
    void WordStep() override {
        // Runs in the middle of an item, so the test can see what becomes of a line whose
        // translation has begun but not finished.
        if (ItemIndex == StopAt) Terminate();
    }
};

class StringListWorker : public ::testing::Test {
protected:
    void SetUp() override { pair.main({u"house_0 Haus"_s}).subset(); }
    void run(StoppingStringList& worker, QStringList* lines) {
        worker.SetLanguagePair(PairEnglishGerman);
        worker.SynchronizeEvents = false;
        worker.Settings = testing::makeSnapshot();
        worker.Strings = lines;
        // The callbacks fill the fixture's vectors without a lock; the tests read them only after
        // WaitFor() has returned.
        worker.OnProgressStart = [this](TCustomTransThread2&, int start, int position, int end) {
            starts.push_back({start, position, end});
        };
        worker.OnProgress = [this](TCustomTransThread2&, int, int position, int) { positions.push_back(position); };
        worker.Start();
        worker.WaitFor();
        // A failed ASSERT leaves only this function, and the calling test goes on. A stopped run
        // must also end with Done set and no error.
        ASSERT_TRUE(worker.Done.load());
        ASSERT_EQ(worker.ErrorCode.load(), 0);
    }
    testing::PairFactoryGuard factory{LanguageEnglish, LanguageGerman};
    testing::InMemoryPair pair{LanguageEnglish, LanguageGerman};
    std::vector<std::vector<int>> starts;
    std::vector<int> positions;
};

TEST_F(StringListWorker, EmptyListAndNoList) {
    for (bool withList : {true, false}) {
        SCOPED_TRACE(withList ? "empty list" : "no list");
        // Both rounds share one fixture, so the first round's records must not count in the
        // second.
        starts.clear();
        positions.clear();
        QStringList lines;
        StoppingStringList worker;
        run(worker, withList ? &lines : nullptr);
        EXPECT_TRUE(lines.isEmpty());
        // The start is still reported once, with an empty range, and no progress step follows.
        EXPECT_EQ(starts, (std::vector<std::vector<int>>{{0, 0, 0}}));
        EXPECT_TRUE(positions.empty());
    }
}

TEST_F(StringListWorker, StopWhileTheThirdOfTenLinesIsTranslated) {
    QStringList lines;
    for (int n = 0; n < 10; ++n) lines << u"house %1"_s.arg(n);
    // The worker writes its results into the list it was given, so the originals are kept here for
    // comparison.
    const QStringList source = lines;
    StoppingStringList worker;
    worker.StopAt = 2;
    run(worker, &lines);
    EXPECT_EQ(lines[0], u"Haus 0"_s);
    EXPECT_EQ(lines[1], u"Haus 1"_s);
    // Starts at the interrupted line itself: its partial translation is dropped and it keeps its
    // source text, like the lines never reached.
    for (int n = 2; n < 10; ++n) EXPECT_EQ(lines[n], source[n]) << n;
    // Progress counts finished lines, so the interrupted third one reports nothing.
    EXPECT_EQ(positions, (std::vector<int>{1, 2}));
}

} // namespace
} // namespace wf
