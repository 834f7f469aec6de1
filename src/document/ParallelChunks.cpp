#include "document/ParallelChunks.h"

#include "platform/Cores.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// Threads at work in every RunChunks of the process, the callers among them. Calls made side by
// side (a summary beside the checks) share the cores instead of each taking them all.
std::atomic<int> g_threadsAtWork{0};

// Takes the calling thread and as many helpers as the budget has room for, up to `wanted`;
// returns the helpers granted.
int TakeThreads(int wanted) {
    const int budget = platform::UsableCores();
    int atWork = g_threadsAtWork.load();
    for (;;) {
        const int helpers = std::clamp(budget - atWork - 1, 0, wanted);
        if (g_threadsAtWork.compare_exchange_weak(atWork, atWork + 1 + helpers))
            return helpers;
    }
}

struct ThreadsTaken {
    int count;
    ~ThreadsTaken() { g_threadsAtWork -= count; }
};

} // namespace

void RunChunks(int count, const std::function<void(int chunk)>& work) {
    if (count <= 0)
        return;
    const int granted = TakeThreads(count - 1);
    ThreadsTaken taken{1 + granted};
    const int threads = 1 + granted;
    if (threads == 1) {
        for (int chunk = 0; chunk < count; ++chunk)
            work(chunk);
        return;
    }
    std::atomic<int> next{0};
    std::mutex failureLock;
    std::exception_ptr failure;
    const auto run = [&] {
        for (int chunk = next++; chunk < count; chunk = next++) {
            try {
                work(chunk);
            } catch (...) {
                const std::lock_guard<std::mutex> guard(failureLock);
                if (!failure)
                    failure = std::current_exception();
                next = count; // the rest would be thrown away
            }
        }
    };
    std::vector<std::thread> helpers;
    helpers.reserve(static_cast<size_t>(threads - 1));
    try {
        for (int t = 1; t < threads; ++t)
            helpers.emplace_back(run);
    } catch (const std::system_error&) {
        // No more threads to be had: the ones made and this one do the work.
    }
    run();
    for (std::thread& helper : helpers)
        helper.join();
    if (failure)
        std::rethrow_exception(failure);
}
