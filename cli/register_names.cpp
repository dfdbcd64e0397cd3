/*
 * Maps register names to the bytes of a BenchState and lists those names. The single registers
 * come from one table that both the lookup and the listing use, so an entry added there appears in
 * both; the numbered ones are parsed by IndexAfter.
 */
#include "cli/register_names.h"

#include <array>

namespace zelmar {
namespace {

struct SingleRegister {
    std::string_view name;
    // A pointer to member lets one constant table serve every BenchState.
    std::uint8_t BenchState::*field;
};

constexpr std::array<SingleRegister, 7> kSingleRegisters{{
    {"PC", &BenchState::PC},
    {"SP", &BenchState::SP},
    {"PQ", &BenchState::PQ},
    {"Flags", &BenchState::Flags},
    {"StReg", &BenchState::StReg},
    {"VS1Out", &BenchState::VS1Out},
    {"VU1Out", &BenchState::VU1Out},
}};

// "RON12" -> 12 when the index is written plainly (no sign, no leading zero)
// and below `count`; -1 otherwise.
int IndexAfter(std::string_view name, std::string_view prefix, int count) {
    if (!name.starts_with(prefix)) return -1;
    const std::string_view digits = name.substr(prefix.size());
    // Two digits at most keep the index small; "RON" and "RON01" are refused here.
    if (digits.empty() || digits.size() > 2 || (digits.size() == 2 && digits[0] == '0')) {
        return -1;
    }
    int index = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return -1;
        index = index * 10 + (c - '0');
    }
    // For "RON16" the index 16 is not below the count of 16, so the answer is -1.
    return index < count ? index : -1;
}

}  // namespace

// The pointer leads into the given state and lasts only as long as it does. Letter case counts.
std::uint8_t* RegisterByName(BenchState& state, std::string_view name) {
    for (const SingleRegister& single : kSingleRegisters) {
        if (single.name == name) return &(state.*single.field);
    }
    if (const int i = IndexAfter(name, "RON", kRegisters); i >= 0) return &state.RON[i];
    if (const int i = IndexAfter(name, "Stack", kStackEntries); i >= 0) return &state.Stack[i];
    return nullptr;
}

const std::uint8_t* RegisterByName(const BenchState& state, std::string_view name) {
    // The cast is sound because the lookup writes nothing and the result becomes const again.
    return RegisterByName(const_cast<BenchState&>(state), name);
}

std::vector<std::string> RegisterNames() {
    std::vector<std::string> names;
    for (const SingleRegister& single : kSingleRegisters) names.emplace_back(single.name);
    for (int i = 0; i < kRegisters; ++i) names.push_back("RON" + std::to_string(i));
    for (int i = 0; i < kStackEntries; ++i) names.push_back("Stack" + std::to_string(i));
    return names;
}

}  // namespace zelmar
