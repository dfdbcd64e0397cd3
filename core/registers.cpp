/*
 * Gives the registers and stack of a BenchState a single numbering, shared by access by index,
 * lookup by name and comparison. The index runs over the single registers, then RON, then the
 * stack, in the order of kRegisterNames, and the by-name functions go through it. SameRegisters
 * instead compares the bytes as one block, which rests on the layout asserted here.
 */
#include "core/registers.h"

#include <cstddef>
#include <cstring>

namespace zelmar {
namespace {

// Must keep the order of the first seven entries of kRegisterNames, or a name would reach another
// register's byte.
constexpr std::array<std::uint8_t BenchState::*, kFirstRONRegister> kSingleRegisters{
    &BenchState::PC,    &BenchState::SP,     &BenchState::PQ,     &BenchState::Flags,
    &BenchState::StReg, &BenchState::VS1Out, &BenchState::VU1Out,
};

}  // namespace

// The index is not checked and must be in range. Index 7 is RON[0], 23 is Stack[0] and 26 is
// Stack[3].
std::uint8_t& RegisterAt(BenchState& state, int index) {
    if (index < kFirstRONRegister) return state.*kSingleRegisters[static_cast<std::size_t>(index)];
    if (index < kFirstStackRegister) return state.RON[static_cast<std::size_t>(index - kFirstRONRegister)];
    return state.Stack[static_cast<std::size_t>(index - kFirstStackRegister) & 3];
}

std::uint8_t RegisterAt(const BenchState& state, int index) {
    // The cast selects the overload above; without it this function would call itself without end.
    return RegisterAt(const_cast<BenchState&>(state), index);
}

// The registers follow the program in BenchState, one byte each.
constexpr std::size_t kRegisterBytes = sizeof(BenchState) - offsetof(BenchState, Stack);
static_assert(offsetof(BenchState, Stack) == sizeof(ProgramMemory));
// Fails the build if BenchState gains padding or a byte without a name, either of which would slip
// into the memcmp below.
static_assert(kRegisterBytes == static_cast<std::size_t>(kNamedRegisters));

bool SameRegisters(const BenchState& a, const BenchState& b) {
    return std::memcmp(&a.Stack, &b.Stack, kRegisterBytes) == 0;
}

std::optional<int> RegisterIndex(std::string_view name) {
    for (int i = 0; i < kNamedRegisters; ++i) {
        if (kRegisterNames[static_cast<std::size_t>(i)] == name) return i;
    }
    return std::nullopt;
}

// The pointer leads into `state` itself, so writing through it changes the register.
std::uint8_t* RegisterByName(BenchState& state, std::string_view name) {
    const std::optional<int> index = RegisterIndex(name);
    return index ? &RegisterAt(state, *index) : nullptr;
}

const std::uint8_t* RegisterByName(const BenchState& state, std::string_view name) {
    return RegisterByName(const_cast<BenchState&>(state), name);
}

std::string RegisterNameSummary(std::string_view lastSeparator) {
    std::string text;
    for (int i = 0; i < kFirstRONRegister; ++i) {
        text += std::string(kRegisterNames[static_cast<std::size_t>(i)]) + ", ";
    }
    const auto range = [](int first, int last) {
        return std::string(kRegisterNames[static_cast<std::size_t>(first)]) + ".." +
               std::string(kRegisterNames[static_cast<std::size_t>(last)]);
    };
    return text + range(kFirstRONRegister, kFirstStackRegister - 1) + std::string(lastSeparator) +
           range(kFirstStackRegister, kNamedRegisters - 1);
}

}  // namespace zelmar
