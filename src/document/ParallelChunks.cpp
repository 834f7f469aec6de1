#include "document/ParallelChunks.h"

#include "platform/Cores.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

void RunChunks(int count, const std::function<void(int chunk)>& work) {
    if (count <= 0)
        return;
    const int threads = std::min(count, platform::UsableCores());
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
