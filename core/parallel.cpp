#include "core/parallel.h"

#include <algorithm>

// The page's emscripten is built without threads: it does every index on
// its one thread.
#ifndef __EMSCRIPTEN__
#include <atomic>
#include <thread>
#include <vector>
#endif

namespace zelmar {

unsigned MachineCores() {
#ifdef __EMSCRIPTEN__
    return 1;
#else
    return std::max(1u, std::thread::hardware_concurrency());
#endif
}

void ForEachIndex(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& work) {
#ifndef __EMSCRIPTEN__
    const auto helpers = static_cast<unsigned>(std::min<std::size_t>(threads, count));
    if (helpers > 1) {
        // Indexes handed out one by one, so that a slow one holds up no other.
        std::atomic<std::size_t> next{0};
        const auto drain = [&] {
            for (std::size_t i = next++; i < count; i = next++) work(i);
        };
        std::vector<std::thread> pool;
        for (unsigned t = 1; t < helpers; ++t) pool.emplace_back(drain);
        drain();
        for (std::thread& thread : pool) thread.join();
        return;
    }
#endif
    (void)threads;
    for (std::size_t i = 0; i < count; ++i) work(i);
}

}  // namespace zelmar
