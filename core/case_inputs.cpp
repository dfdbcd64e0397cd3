/*
 * Builds the list of register values a case is tried with. CombinationCount decides between two
 * ways: up to the limit InputsOf counts through every combination, past it the values come from a
 * seeded generator. Either list then goes through SortSmallestFirst, so the simplest inputs come
 * first however they were made.
 */
#include "core/case_inputs.h"

#include <algorithm>
#include <numeric>

namespace zelmar {
namespace {

// SplitMix64: small, and the same numbers everywhere, as no library
// distribution promises.
std::uint64_t NextRandom(std::uint64_t& state) {
    // The state moves by a fixed step per number, so the sequence depends on the seed alone.
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

void SortSmallestFirst(CaseInputs& inputs) {
    const std::size_t width = inputs.Width;
    std::vector<std::size_t> order(inputs.Count());
    std::iota(order.begin(), order.end(), std::size_t{0});
    auto nonZero = [&](std::size_t i) {
        const std::uint8_t* input = inputs.Input(i);
        return std::count_if(input, input + width, [](std::uint8_t v) { return v != 0; });
    };
    // Counted once per input, as the sort compares each input many times.
    std::vector<std::ptrdiff_t> weights(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) weights[i] = nonZero(i);
    // With two registers, {0, 9} comes before {1, 0}, both having one nonzero value, and {1, 0}
    // before {1, 1}.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (weights[a] != weights[b]) return weights[a] < weights[b];
        return std::lexicographical_compare(inputs.Input(a), inputs.Input(a) + width, inputs.Input(b),
                                            inputs.Input(b) + width);
    });
    std::vector<std::uint8_t> sorted;
    sorted.reserve(inputs.Values.size());
    for (std::size_t i : order) sorted.insert(sorted.end(), inputs.Input(i), inputs.Input(i) + width);
    inputs.Values = std::move(sorted);
}

}  // namespace

std::uint64_t CombinationCount(const std::vector<RangedRegister>& ranges, std::uint64_t most) {
    std::uint64_t count = 1;
    for (const RangedRegister& range : ranges) {
        count *= range.Values.size();
        // Stopping at the first product past the limit keeps a long list of ranges from
        // overflowing the count.
        if (count > most) return most + 1;
    }
    return count;
}

CaseInputs InputsOf(const std::vector<RangedRegister>& ranges, std::uint64_t draws, std::uint64_t seed,
                    std::uint64_t most) {
    CaseInputs inputs;
    inputs.Width = ranges.size();
    // With Width 0, Count() is 1: a case without ranges still has one input, an empty one.
    if (ranges.empty()) return inputs;
    const std::uint64_t combinations = CombinationCount(ranges, most);
    if (combinations <= most) {
        // Counting in a mixed radix, the first range the slowest digit.
        std::vector<std::size_t> digit(ranges.size(), 0);
        inputs.Values.reserve(static_cast<std::size_t>(combinations) * ranges.size());
        for (std::uint64_t n = 0; n < combinations; ++n) {
            for (std::size_t r = 0; r < ranges.size(); ++r) inputs.Values.push_back(ranges[r].Values[digit[r]]);
            // Steps like an odometer from the last range: sizes 2 and 3 give the digits 00, 01,
            // 02, 10, 11, 12, and a digit that wraps to 0 carries to its left.
            for (std::size_t r = ranges.size(); r-- > 0;) {
                if (++digit[r] < ranges[r].Values.size()) break;
                digit[r] = 0;
            }
        }
    } else {
        inputs.Drawn = true;
        std::uint64_t state = seed;
        inputs.Values.reserve(static_cast<std::size_t>(draws) * ranges.size());
        for (std::uint64_t n = 0; n < draws; ++n) {
            for (const RangedRegister& range : ranges) {
                // One number per range, in the order written; equal inputs may be drawn twice, and
                // both stay.
                inputs.Values.push_back(range.Values[NextRandom(state) % range.Values.size()]);
            }
        }
    }
    // Sorted only after the last draw, so a larger count can place new inputs between the earlier
    // ones.
    SortSmallestFirst(inputs);
    return inputs;
}

}  // namespace zelmar
