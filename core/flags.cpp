#include "core/flags.h"

namespace zelmar {
namespace {

struct PairXY {
    std::uint8_t x;
    std::uint8_t y;
};

// The operand pair whose carry terms the slice's lookahead logic sees.
PairXY CarryOperands(std::uint8_t function, std::uint8_t r, std::uint8_t s) {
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

struct GroupFlags {
    bool p, g, c4, ovr;
};

GroupFlags ArithmeticGroup(const CarryTerms& t, std::uint8_t internalResult,
                           std::uint8_t partialSum) {
    const auto& [P, G, allP, anyG] = t;
    const bool c4 = (internalResult & 16) != 0;
    const bool c3 = (partialSum & 8) != 0;
    const bool generates = G[3] || (P[3] && G[2]) || (P[3] && P[2] && G[1]) ||
                           (P[3] && P[2] && P[1] && G[0]);
    return {!allP, !generates, c4, c4 != c3};
}

GroupFlags ExclusiveGroup(const CarryTerms& t, bool carryIn) {
    const auto& [P, G, allP, anyG] = t;
    const bool n = G[0] || !carryIn;
    const bool g = G[3] || (P[3] && G[2]) || (P[3] && P[2] && G[1]) ||
                   (P[3] && P[2] && P[1] && P[0]);
    const bool c4 = !(G[3] || (P[3] && G[2]) || (P[3] && P[2] && G[1]) ||
                      (P[3] && P[2] && P[1] && P[0] && n));
    const bool c3 = !(G[2] || (P[2] && G[1]) || (P[2] && P[1] && P[0] && n));
    return {anyG, g, c4, c4 != c3};
}

GroupFlags GroupOf(std::uint8_t function, const CarryTerms& t, bool carryIn,
                   std::uint8_t internalResult, std::uint8_t partialSum) {
    switch (function) {
        case 0:
        case 1:
        case 2: return ArithmeticGroup(t, internalResult, partialSum);
        case 3: {
            const bool c4 = !t.AllP || carryIn;
            return {false, t.AllP, c4, c4};
        }
        case 4:
        case 5: {
            const bool c4 = t.AnyG || carryIn;
            return {false, !t.AnyG, c4, c4};
        }
        default: return ExclusiveGroup(t, carryIn);
    }
}

}  // namespace

CarryTerms FormCarryTerms(std::uint8_t x, std::uint8_t y) {
    CarryTerms terms;
    terms.AllP = true;
    for (int bit = 0; bit < 4; ++bit) {
        const bool xi = (x >> bit) & 1;
        const bool yi = (y >> bit) & 1;
        terms.P[bit] = xi || yi;
        terms.G[bit] = xi && yi;
        terms.AllP = terms.AllP && terms.P[bit];
        terms.AnyG = terms.AnyG || terms.G[bit];
    }
    return terms;
}

void GenerateFlags(BenchState& state, std::uint8_t function, std::uint8_t carryIn,
                   std::uint8_t r, std::uint8_t s, std::uint8_t internalResult,
                   std::uint8_t partialSum) {
    const auto [x, y] = CarryOperands(function & 7, r & 15, s & 15);
    const CarryTerms terms = FormCarryTerms(x, y);
    const GroupFlags group =
        GroupOf(function & 7, terms, carryIn != 0, internalResult, partialSum);

    std::uint8_t flags = 0;
    if ((internalResult & 15) == 0) flags |= flag::Z;
    if (internalResult & 8) flags |= flag::F3;
    if (group.ovr) flags |= flag::OVR;
    if (group.c4) flags |= flag::C4;
    if (group.p) flags |= flag::P;
    if (group.g) flags |= flag::G;
    state.Flags = static_cast<std::uint8_t>((state.Flags & ~flag::Computed) | flags);
}

}  // namespace zelmar
