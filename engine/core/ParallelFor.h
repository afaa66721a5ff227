// engine::ParallelFor: runs body(i) for every i in [0, count) on a few threads at once and returns
// when every call has returned. For plain CPU work that would otherwise hold up a frame, such as
// painting an image row by row while a screen is built: each body must touch only memory that is
// its own item's (and read what no other body writes), and must not call into the engine.
#pragma once

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

namespace engine {

// Past this many threads an image's rows go no faster: starting a thread costs about as much as
// painting a few rows.
inline constexpr int kParallelForThreads = 8;

template <class Body>
void ParallelFor(int count, const Body& body) {
    if (count <= 0) return;
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const int threads = std::min({cores, kParallelForThreads, count});
    // Items are handed out one at a time, so rows that cost more (an image's middle) do not
    // leave the other threads waiting.
    std::atomic<int> next{0};
    auto run = [&] {
        for (int i = next.fetch_add(1, std::memory_order_relaxed); i < count;
             i = next.fetch_add(1, std::memory_order_relaxed))
            body(i);
    };
    std::vector<std::thread> helpers;
    helpers.reserve(static_cast<std::size_t>(threads - 1));
    for (int t = 1; t < threads; ++t) {
        try {
            helpers.emplace_back(run);
        } catch (const std::system_error&) {
            break;  // no more threads to be had: the ones running, and this one, do the rest
        }
    }
    run();
    for (std::thread& h : helpers) h.join();
}

}  // namespace engine
