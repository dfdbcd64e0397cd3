/*
 * Returns the wait left, counted from the first unsaved change; later changes don't extend it.
 */
#include "session/bench/recovery_schedule.h"

#include <algorithm>

namespace zelmar {

std::int64_t RecoverySchedule::Changed(std::int64_t now) {
    if (!firstUnsaved_) firstUnsaved_ = now;
    // Zero once the delay has run out.
    return std::max<std::int64_t>(0, *firstUnsaved_ + kDelayMilliseconds - now);
}

}  // namespace zelmar
