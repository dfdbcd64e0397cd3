#include <gtest/gtest.h>

#include <array>

#include "core/alu.h"
#include "tests/core/bench_test_support.h"

namespace zelmar {
namespace {

// A second, deliberately plain statement of the ALU and its flags: per-bit
// carry terms, and sums added column by column. It shares no code with the
// core.

bool Bit(unsigned value, int i) { return (value >> i) & 1; }

struct AluOutcome {
    std::uint8_t f;
    std::uint8_t flags;  // bits 0 to 5
};

// Which operand the carry terms see complemented, by function.
struct CarryPair {
    bool complementR;
    bool complementS;
};
constexpr CarryPair kCarryPairs[8] = {
    {false, false},  // R+S+CO
    {true, false},   // S-R-1+CO
    {false, true},   // R-S-1+CO
    {false, false},  // RvS
    {false, false},  // R*S
    {true, false},   // /R*S
    {true, false},   // R(+)S
    {false, false},  // /R/(+)/S
};

AluOutcome ModelAlu(std::uint8_t funcCO, unsigned r, unsigned s) {
    const int function = funcCO & 7;
    const unsigned carryIn = funcCO >> 3;  // 0..31
    const unsigned x = kCarryPairs[function].complementR ? 15 - r : r;
    const unsigned y = kCarryPairs[function].complementS ? 15 - s : s;

    bool p[4], g[4];
    for (int i = 0; i < 4; ++i) {
        p[i] = Bit(x, i) || Bit(y, i);
        g[i] = Bit(x, i) && Bit(y, i);
    }
    const bool allP = p[0] && p[1] && p[2] && p[3];
    const bool anyG = g[0] || g[1] || g[2] || g[3];

    unsigned f = 0;
    bool c3 = false, c4 = false;
    if (function <= 2) {
        // X + Y + CO column by column. CO can exceed 1 (FuncCO of 16 or
        // more), so each column also adds its own bit of CO, and the carry
        // between columns can reach 2. C3 is bit 3 of (X AND 7) + (Y AND 7)
        // + CO: column 3 of that sum holds only CO's bit and the carry.
        unsigned carry = 0;
        for (int i = 0; i < 4; ++i) {
            if (i == 3) c3 = (Bit(carryIn, 3) + carry) & 1;
            const unsigned column = Bit(x, i) + Bit(y, i) + Bit(carryIn, i) + carry;
            f |= (column & 1) << i;
            carry = column >> 1;
        }
        c4 = (Bit(carryIn, 4) + carry) & 1;
    } else {
        for (int i = 0; i < 4; ++i) {
            const bool ri = Bit(r, i), si = Bit(s, i);
            bool fi = false;
            switch (function) {
                case 3: fi = ri || si; break;
                case 4: fi = ri && si; break;
                case 5: fi = !ri && si; break;
                case 6: fi = ri != si; break;
                case 7: fi = ri == si; break;
            }
            f |= unsigned{fi} << i;
        }
    }

    bool pFlag = false, gFlag = false, c4Flag = false, ovrFlag = false;
    switch (function) {
        case 0:
        case 1:
        case 2:
            pFlag = !allP;
            gFlag = !(g[3] || (p[3] && g[2]) || (p[3] && p[2] && g[1]) || (p[3] && p[2] && p[1] && g[0]));
            c4Flag = c4;
            ovrFlag = c4 != c3;
            break;
        case 3:
            gFlag = allP;
            c4Flag = ovrFlag = !allP || carryIn != 0;
            break;
        case 4:
        case 5:
            gFlag = !anyG;
            c4Flag = ovrFlag = anyG || carryIn != 0;
            break;
        default: {
            const bool n = g[0] || carryIn == 0;
            pFlag = anyG;
            gFlag = g[3] || (p[3] && g[2]) || (p[3] && p[2] && g[1]) || (p[3] && p[2] && p[1] && p[0]);
            c4Flag = !(g[3] || (p[3] && g[2]) || (p[3] && p[2] && g[1]) || (p[3] && p[2] && p[1] && p[0] && n));
            const bool c3Logic = !(g[2] || (p[2] && g[1]) || (p[2] && p[1] && p[0] && n));
            ovrFlag = c4Flag != c3Logic;
        }
    }

    unsigned flags = 0;
    if (f == 0) flags |= flag::Z;
    if (Bit(f, 3)) flags |= flag::F3;
    if (ovrFlag) flags |= flag::OVR;
    if (c4Flag) flags |= flag::C4;
    if (pFlag) flags |= flag::P;
    if (gFlag) flags |= flag::G;
    return {static_cast<std::uint8_t>(f), static_cast<std::uint8_t>(flags)};
}

// Relations between F and the flags that follow from the rules; they check
// the model above as much as the core.
void ExpectConsequences(std::uint8_t funcCO, unsigned r, unsigned s, const AluOutcome& out) {
    const int function = funcCO & 7;
    const unsigned carryIn = funcCO >> 3;
    const bool z = out.flags & flag::Z, c4 = out.flags & flag::C4, ovr = out.flags & flag::OVR;
    const bool p = out.flags & flag::P, g = out.flags & flag::G;
    switch (function) {
        case 0:
        case 1:
        case 2: {
            if (carryIn <= 1) {
                EXPECT_EQ(c4, !g || (!p && carryIn));
            }
            const unsigned x = function == 1 ? 15 - r : r;
            const unsigned y = function == 2 ? 15 - s : s;
            EXPECT_EQ(out.f, (x + y + carryIn) % 16);
            break;
        }
        case 3:
            EXPECT_EQ(g, out.f == 15);
            EXPECT_EQ(c4, out.f != 15 || carryIn != 0);
            EXPECT_EQ(ovr, c4);
            break;
        case 4:
        case 5:
            EXPECT_EQ(g, z);
            EXPECT_EQ(c4, out.f != 0 || carryIn != 0);
            EXPECT_EQ(ovr, c4);
            break;
        default: {
            // Bit i of F is Gi OR NOT Pi of the function's carry pair.
            const unsigned x = function == 6 ? 15 - r : r;
            for (int i = 0; i < 4; ++i) {
                const bool gi = Bit(x, i) && Bit(s, i), pi = Bit(x, i) || Bit(s, i);
                EXPECT_EQ(Bit(out.f, i), gi || !pi) << "bit " << i;
            }
        }
    }
}

TEST(AluExhaustive, EveryFuncCOAndOperandPairMatchesThePlainModel) {
    for (int funcCO = 0; funcCO < 256; ++funcCO) {
        MicroWord word = kDefaultWord;
        word.FuncCO = static_cast<std::uint8_t>(funcCO);
        BenchState state = BenchAtRow(word, static_cast<std::uint8_t>(funcCO & 15));
        for (unsigned r = 0; r < 16; ++r) {
            for (unsigned s = 0; s < 16; ++s) {
                const auto before = static_cast<std::uint8_t>(funcCO ^ (r << 4) ^ (s * 9));
                state.Flags = before;
                const AluOutcome expected = ModelAlu(static_cast<std::uint8_t>(funcCO), r, s);
                const std::uint8_t f =
                    ComputeAluResult(state, static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(s));
                ASSERT_EQ(f, expected.f) << "FuncCO " << funcCO << " R " << r << " S " << s;
                ASSERT_EQ(state.Flags, (before & 0xC0) | expected.flags)
                    << "FuncCO " << funcCO << " R " << r << " S " << s;
                ExpectConsequences(static_cast<std::uint8_t>(funcCO), r, s, expected);
                if (HasFailure()) FAIL() << "FuncCO " << funcCO << " R " << r << " S " << s;
            }
        }
    }
}

}  // namespace
}  // namespace zelmar
