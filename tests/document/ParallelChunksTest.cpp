#include "document/ParallelChunks.h"

#include <atomic>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

// Every chunk runs once, whatever their number against the processor's threads.
TEST(ParallelChunks, EveryChunkRunsOnce) {
    for (const int count : {0, 1, 2, 7, 100}) {
        std::vector<std::atomic<int>> runs(static_cast<size_t>(count));
        RunChunks(count, [&](int chunk) { ++runs[static_cast<size_t>(chunk)]; });
        for (int chunk = 0; chunk < count; ++chunk)
            EXPECT_EQ(runs[static_cast<size_t>(chunk)].load(), 1) << count << " chunks, " << chunk;
    }
}

// A chunk's failure reaches the caller once the other chunks have ended.
TEST(ParallelChunks, AFailureIsThrownToTheCaller) {
    std::atomic<int> running{0};
    const auto run = [&] {
        RunChunks(50, [&](int chunk) {
            ++running;
            if (chunk == 20)
                throw std::runtime_error("chunk 20");
            --running;
        });
    };
    EXPECT_THROW(run(), std::runtime_error);
    EXPECT_EQ(running.load(), 1); // only the failed chunk never ended
}
