#pragma once

#include <time.h>

namespace zelmar {

// The processor time of this thread: other work on the machine counts less
// than in wall time.
inline double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace zelmar
