#include "document/ParallelChunks.h"

#include "platform/Cores.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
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

// Two calls at once share one budget of threads: never more chunks at work together than the
// cores and the second caller, where each call alone would take every core.
TEST(ParallelChunks, CallsSideBySideShareTheCores) {
    std::atomic<int> atWork{0};
    std::atomic<int> most{0};
    std::atomic<int> started{0};
    const auto call = [&] {
        ++started;
        while (started.load() < 2)
            std::this_thread::yield();
        RunChunks(64, [&](int) {
            const int now = ++atWork;
            for (int seen = most.load(); now > seen && !most.compare_exchange_weak(seen, now);) {
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            --atWork;
        });
    };
    std::thread other(call);
    call();
    other.join();
    EXPECT_LE(most.load(), platform::UsableCores() + 1);
    EXPECT_EQ(atWork.load(), 0);
}

#if defined(__linux__)
#include <sched.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

// The pool is as large as the cores the process may run on, not the machine's: under an
// affinity of one core every chunk runs on the calling thread, under two on at most two.
// (The affinity set here is the calling thread's, which the pool's threads inherit.)
TEST(ParallelChunks, ThePoolFollowsTheCoresTheProcessMayUse) {
    cpu_set_t original;
    CPU_ZERO(&original);
    ASSERT_EQ(sched_getaffinity(0, sizeof original, &original), 0);
    std::vector<int> cores;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &original))
            cores.push_back(cpu);
    for (const size_t allowed : {size_t{1}, size_t{2}}) {
        if (cores.size() < allowed)
            continue;
        cpu_set_t restricted;
        CPU_ZERO(&restricted);
        for (size_t i = 0; i < allowed; ++i)
            CPU_SET(cores[i], &restricted);
        ASSERT_EQ(sched_setaffinity(0, sizeof restricted, &restricted), 0);
        std::mutex lock;
        std::condition_variable arrived;
        std::set<std::thread::id> threads;
        // A helper the pool starts late on a busy machine still finds work: the chunks wait
        // for as many threads as the cores allowed, for a while.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        RunChunks(40, [&](int) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            std::unique_lock<std::mutex> guard(lock);
            threads.insert(std::this_thread::get_id());
            arrived.notify_all();
            arrived.wait_until(guard, deadline, [&] { return threads.size() >= allowed; });
        });
        sched_setaffinity(0, sizeof original, &original);
        EXPECT_EQ(threads.size(), allowed) << allowed << " cores allowed";
        if (allowed == 1) {
            EXPECT_EQ(threads.count(std::this_thread::get_id()), 1u);
        }
    }
}
#endif
