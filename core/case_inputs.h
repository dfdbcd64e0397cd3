#pragma once

#include <cstdint>
#include <vector>

namespace zelmar {

// A register a case ranges over, and the values it takes there.
struct RangedRegister {
    int Register = 0;  // index into kRegisterNames
    std::vector<std::uint8_t> Values;
};

// A case over every combination of its ranges when there are at most this
// many; past it, over random draws.
inline constexpr std::uint64_t kMostCombinations = 65'536;
inline constexpr std::uint64_t kDefaultDraws = 2'000;
inline constexpr std::uint64_t kMostDraws = 1'000'000;
inline constexpr std::uint64_t kDefaultSeed = 1;

// The inputs of a case, one value a ranged register each, smallest first:
// fewer values that are not 0, then the smaller in the order the ranges
// are written. `Drawn` tells that they are random draws.
struct CaseInputs {
    std::size_t Width = 0;             // ranged registers an input
    std::vector<std::uint8_t> Values;  // Width values an input
    bool Drawn = false;

    std::size_t Count() const { return Width == 0 ? 1 : Values.size() / Width; }
    const std::uint8_t* Input(std::size_t index) const { return Values.data() + index * Width; }
};

// How many combinations the ranges make, at most `most` + 1.
std::uint64_t CombinationCount(const std::vector<RangedRegister>& ranges, std::uint64_t most = kMostCombinations);

// Every combination, or `draws` draws from `seed` when there are more than
// `most`: the same seed gives the same draws on every machine, and more
// draws from it begin with the same ones.
CaseInputs InputsOf(const std::vector<RangedRegister>& ranges, std::uint64_t draws, std::uint64_t seed,
                    std::uint64_t most = kMostCombinations);

}  // namespace zelmar
