#pragma once

// When a face writes the recovery copy while a person types. A copy is due
// kDelayMilliseconds after the first change it does not hold yet, and the
// keys that follow do not put it off: steady typing, however slow, is kept
// at least that often, and a crash loses at most that much of it.

#include <cstdint>
#include <optional>

namespace zelmar {

class RecoverySchedule {
public:
    static constexpr std::int64_t kDelayMilliseconds = 2'000;

    // A change at `now`, in milliseconds of a clock that never goes back:
    // how long from `now` the copy is due.
    std::int64_t Changed(std::int64_t now);
    // The copy was written, or found not needed: the next change starts a
    // new wait.
    void Written() { firstUnsaved_.reset(); }
    bool Waiting() const { return firstUnsaved_.has_value(); }

private:
    std::optional<std::int64_t> firstUnsaved_;
};

}  // namespace zelmar
