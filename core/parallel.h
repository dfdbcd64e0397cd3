#pragma once

#include <cstddef>
#include <functional>

namespace zelmar {

// The cores of the machine; 1 where there are no threads (the page).
unsigned MachineCores();

// Calls `work` once for every index below `count`, on up to `threads`
// threads, each index on one of them; returns when all are done. `work`
// must touch nothing another index touches.
void ForEachIndex(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& work);

}  // namespace zelmar
