#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "engine/core/ParallelFor.h"

// Every index is run once, none twice and none outside the range, whether there are fewer items
// than threads, none at all, or many more.
TEST(ParallelFor, RunsEveryIndexExactlyOnce) {
    for (const int count : {0, 1, 3, 1000}) {
        SCOPED_TRACE(count);
        std::vector<std::atomic<int>> runs(static_cast<std::size_t>(count) + 1);
        engine::ParallelFor(count, [&](int i) { runs[static_cast<std::size_t>(i)].fetch_add(1); });
        for (int i = 0; i < count; ++i) EXPECT_EQ(runs[static_cast<std::size_t>(i)].load(), 1) << i;
        EXPECT_EQ(runs[static_cast<std::size_t>(count)].load(), 0);
    }
}

// The point of it: slow items are shared out, so a machine with several cores works on them at once.
TEST(ParallelFor, SlowItemsRunOnSeveralThreads) {
    if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "one core";
    std::mutex m;
    std::set<std::thread::id> seen;
    engine::ParallelFor(64, [&](int) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::lock_guard lock(m);
        seen.insert(std::this_thread::get_id());
    });
    EXPECT_GT(seen.size(), 1u);
    EXPECT_LE(seen.size(), static_cast<std::size_t>(engine::kParallelForThreads));
}
