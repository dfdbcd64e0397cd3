/*
 * Derives the status flags of one 4-bit ALU operation. GenerateFlags picks the operand pair for
 * the carry logic, forms its per-bit terms, and lets GroupOf choose the rule for P, G, C4 and OVR.
 * Z and F3 come straight from the result. The caller supplies the result and partial sum; nothing
 * here adds the operands again.
 */
#include "core/flags.h"

namespace zelmar {
namespace {

struct PairXY {
    std::uint8_t x;
    std::uint8_t y;
};

// The operand pair whose carry terms the slice's lookahead logic sees.
PairXY CarryOperands(std::uint8_t function, std::uint8_t r, std::uint8_t s) {
    // Subtraction is addition of a complement: S-R-1+CO equals S plus inverted R plus CO in four
    // bits, so function 1 inverts R and function 2 inverts S.
    const auto notR = static_cast<std::uint8_t>(r ^ 15);
    const auto notS = static_cast<std::uint8_t>(s ^ 15);
    switch (function) {
        case 1: return {notR, s};
        case 2: return {r, notS};
        case 5: return {notR, s};
        case 6: return {notR, s};
        default: return {r, s};
    }
}

// P, G, C4 and OVR of one group rule, as their bits of Flags.
std::uint8_t GroupFlags(bool p, bool g, bool c4, bool ovr) {
    return static_cast<std::uint8_t>((p ? flag::P : 0) | (g ? flag::G : 0) | (c4 ? flag::C4 : 0) |
                                     (ovr ? flag::OVR : 0));
}

std::uint8_t ArithmeticGroup(const CarryTerms& t, std::uint8_t internalResult, std::uint8_t partialSum) {
    const bool c4 = (internalResult & 16) != 0;
    const bool c3 = (partialSum & 8) != 0;
    const bool generates =
        t.G(3) || (t.P(3) && t.G(2)) || (t.P(3) && t.P(2) && t.G(1)) || (t.P(3) && t.P(2) && t.P(1) && t.G(0));
    // P and G are active low here: with X=15 and Y=1 all bits propagate and bit 0 generates, so
    // both flags are clear. OVR is set when the carries into and out of bit 3 differ.
    return GroupFlags(!t.AllP(), !generates, c4, c4 != c3);
}

std::uint8_t ExclusiveGroup(const CarryTerms& t, bool carryIn) {
    // Carry-in matters only if the chain reaches bit 0. With X=15 and Y=0, carry-in 1 makes n
    // false and sets C4; carry-in 0 clears C4.
    const bool n = t.G(0) || !carryIn;
    const bool g =
        t.G(3) || (t.P(3) && t.G(2)) || (t.P(3) && t.P(2) && t.G(1)) || (t.P(3) && t.P(2) && t.P(1) && t.P(0));
    const bool c4 =
        !(t.G(3) || (t.P(3) && t.G(2)) || (t.P(3) && t.P(2) && t.G(1)) || (t.P(3) && t.P(2) && t.P(1) && t.P(0) && n));
    const bool c3 = !(t.G(2) || (t.P(2) && t.G(1)) || (t.P(2) && t.P(1) && t.P(0) && n));
    return GroupFlags(t.AnyG(), g, c4, c4 != c3);
}

std::uint8_t GroupOf(std::uint8_t function, const CarryTerms& t, bool carryIn, std::uint8_t internalResult,
                     std::uint8_t partialSum) {
    switch (function) {
        case 0:
        case 1:
        case 2: return ArithmeticGroup(t, internalResult, partialSum);
        case 3: {
            const bool c4 = !t.AllP() || carryIn;
            return GroupFlags(false, t.AllP(), c4, c4);
        }
        case 4:
        case 5: {
            const bool c4 = t.AnyG() || carryIn;
            return GroupFlags(false, !t.AnyG(), c4, c4);
        }
        default: return ExclusiveGroup(t, carryIn);
    }
}

}  // namespace

CarryTerms FormCarryTerms(std::uint8_t x, std::uint8_t y) {
    return {static_cast<std::uint8_t>((x | y) & 15), static_cast<std::uint8_t>(x & y & 15)};
}

void GenerateFlags(BenchState& state, std::uint8_t function, std::uint8_t carryIn, std::uint8_t r, std::uint8_t s,
                   std::uint8_t internalResult, std::uint8_t partialSum) {
    const auto [x, y] = CarryOperands(function & 7, r & 15, s & 15);
    const CarryTerms terms = FormCarryTerms(x, y);
    std::uint8_t flags = GroupOf(function & 7, terms, carryIn != 0, internalResult, partialSum);
    // The mask drops the carry bit: an internal result of 16 sets Z as well as C4.
    if ((internalResult & 15) == 0) flags |= flag::Z;
    if (internalResult & 8) flags |= flag::F3;
    state.Flags = static_cast<std::uint8_t>((state.Flags & ~flag::Computed) | flags);
}

}  // namespace zelmar
