/*
 * Runs WriteBack over all 131,072 combinations of destination, ShiftMode, four-bit F and stored
 * PQ, and compares the whole bench with a model. ModelWriteBack picks the fill bits from the
 * tables, shifts with the two helpers and then lets AddStoredPQHighBits put in what a PQ above 15
 * contributes. The model works on plain numbers, which the test turns into an expected bench
 * before WriteBack changes the state in place.
 */
#include <gtest/gtest.h>

#include "core/write_back.h"
#include "tests/core/bench_test_support.h"

namespace zelmar {
namespace {

// The write-back restated from the shift tables: which bit enters the vacated
// place of RON[B] and of PQ, by direction, width and ShiftMode. A stored PQ
// above 15 adds the few extra bits named in AddStoredPQHighBits.

enum class Fill { Zero, F0, F3, PQ0, PQ3 };

struct PairFill {
    Fill intoRegister;
    Fill intoPQ;
};

constexpr Fill kRightAloneFill[4] = {Fill::Zero, Fill::F0, Fill::F0, Fill::F3};
constexpr Fill kLeftAloneFill[4] = {Fill::Zero, Fill::F3, Fill::F3, Fill::Zero};
// Mode 1 rotates each half by itself, mode 2 rotates both as one eight-bit value with F above PQ,
// and mode 3 repeats the sign F3 at the top while F0 moves into PQ. With F 1 and PQ 0, mode 2
// gives RON[B] 0 and PQ 8.
constexpr PairFill kRightPairFill[4] = {
    {Fill::Zero, Fill::Zero}, {Fill::F0, Fill::PQ0}, {Fill::PQ0, Fill::F0}, {Fill::F3, Fill::F0}};
// Going left, mode 3 differs from mode 2 only in the bit entering PQ, which is zero.
constexpr PairFill kLeftPairFill[4] = {
    {Fill::Zero, Fill::Zero}, {Fill::F3, Fill::PQ3}, {Fill::PQ3, Fill::F3}, {Fill::PQ3, Fill::Zero}};

unsigned FillBit(Fill fill, unsigned f, unsigned pq) {
    switch (fill) {
        case Fill::Zero: return 0;
        case Fill::F0: return f & 1;
        case Fill::F3: return (f >> 3) & 1;
        case Fill::PQ0: return pq & 1;
        case Fill::PQ3: return (pq >> 3) & 1;
    }
    return 0;
}

// Both helpers need a nibble of at most 15; only the left shift masks, to drop the bit that leaves
// at the top. 9 with a 1 coming in gives 12 to the right and 3 to the left.
unsigned ShiftInRight(unsigned nibble, unsigned bit) { return (nibble >> 1) | (bit << 3); }
unsigned ShiftInLeft(unsigned nibble, unsigned bit) { return ((nibble << 1) & 15) | bit; }

struct Registers {
    unsigned ronB;
    unsigned pq;
    unsigned y;
};

// For a stored PQ of 15 or less this changes nothing: bit 4 is clear, and PQ >> 3 is just the fill
// bit already placed. With destination 4, ShiftMode 0 and PQ 20, bit 4 arrives at bit 3, so the 2
// from ShiftInRight becomes 10.
void AddStoredPQHighBits(int destination, int mode, unsigned storedPQ, Registers& out) {
    if (destination == 4) out.pq |= ((storedPQ >> 4) & 1) << 3;
    if (destination == 6 && mode == 1) out.pq |= (storedPQ >> 3) & 15;
    if (destination == 6 && mode == 3) out.ronB |= (storedPQ >> 3) & 15;
}

Registers ModelWriteBack(int destination, int mode, unsigned f, unsigned ronA, unsigned ronB, unsigned pq) {
    const unsigned lowPQ = pq & 15;
    // Starts from RON[B] and PQ unchanged and Y equal to F, so each case states only what differs.
    // A PQ that is not written keeps its high bits.
    Registers out{ronB, pq, f};
    switch (destination) {
        case 0: out.pq = f; break;
        case 1: break;
        case 2:
            out.ronB = f;
            out.y = ronA;
            break;
        case 3: out.ronB = f; break;
        case 4:
            out.ronB = ShiftInRight(f, FillBit(kRightPairFill[mode].intoRegister, f, pq));
            out.pq = ShiftInRight(lowPQ, FillBit(kRightPairFill[mode].intoPQ, f, pq));
            break;
        case 5: out.ronB = ShiftInRight(f, FillBit(kRightAloneFill[mode], f, pq)); break;
        case 6:
            out.ronB = ShiftInLeft(f, FillBit(kLeftPairFill[mode].intoRegister, f, pq));
            out.pq = ShiftInLeft(lowPQ, FillBit(kLeftPairFill[mode].intoPQ, f, pq));
            break;
        case 7: out.ronB = ShiftInLeft(f, FillBit(kLeftAloneFill[mode], f, pq)); break;
    }
    AddStoredPQHighBits(destination, mode, pq, out);
    return out;
}

TEST(ShifterExhaustive, EveryDestinationShiftModeResultAndPQMatchesTheTables) {
    constexpr std::uint8_t kB = 5;
    for (int destination = 0; destination < 8; ++destination) {
        for (int mode = 0; mode < 4; ++mode) {
            for (unsigned f = 0; f < 16; ++f) {
                for (unsigned pq = 0; pq < 256; ++pq) {
                    // Bits that must play no part vary with the case: the
                    // high bits of DestM1 and SrcM0, the operand source, and
                    // whether A names the register written.
                    const unsigned noise = (pq * 37 + f * 11 + static_cast<unsigned>(destination)) & 0xF0;
                    const bool aIsB = pq % 3 == 0;
                    MicroWord word = kDefaultWord;
                    word.B = static_cast<std::uint8_t>(kB | (noise & 0x30));
                    word.A = static_cast<std::uint8_t>(aIsB ? kB : 3);
                    // ShiftMode is split over two fields: its high bit is bit 3 of DestM1, its low
                    // bit is bit 3 of SrcM0.
                    word.DestM1 = static_cast<std::uint8_t>(destination | (mode >> 1) << 3 | noise);
                    word.SrcM0 = static_cast<std::uint8_t>((pq & 7) | (mode & 1) << 3 | (noise ^ 0xF0));
                    BenchState state = BenchAtRow(word, static_cast<std::uint8_t>(pq & 15));
                    for (std::uint8_t i = 0; i < kRegisters; ++i) state.RON[i] = static_cast<std::uint8_t>(100 + i);
                    state.RON[3] = 200;
                    state.PQ = static_cast<std::uint8_t>(pq);

                    // When A equals B this passes the old RON[5], 105, as ronA; the Y that follows
                    // for destination 2 is replaced below.
                    const Registers model =
                        ModelWriteBack(destination, mode, f, state.RON[word.A & 15], state.RON[kB], pq);
                    BenchState expected = state;
                    expected.RON[kB] = static_cast<std::uint8_t>(model.ronB);
                    expected.PQ = static_cast<std::uint8_t>(model.pq);
                    expected.VS1Out = static_cast<std::uint8_t>(model.y);
                    // Y of destination 2 reads RON[A] after RON[B] is written.
                    if (destination == 2 && aIsB) expected.VS1Out = static_cast<std::uint8_t>(f);

                    WriteBack(state, static_cast<std::uint8_t>(f));
                    ASSERT_EQ(state, expected) << "destination " << destination << " ShiftMode " << mode << " F " << f
                                               << " PQ " << pq << (aIsB ? " A = B" : "");
                }
            }
        }
    }
}

}  // namespace
}  // namespace zelmar
