/*
 * Carries out the current row's 4-bit ALU operation. SelectOperands reads the two operands and
 * leaves the state alone; ComputeAluResult combines them and has GenerateFlags work on the same
 * state. Each looks up the current row anew, so PC must stay put between the two calls.
 */
#include "core/alu.h"

#include "core/flags.h"

namespace zelmar {

Operands SelectOperands(const BenchState& state) {
    const MicroWord& word = CurrentWord(state);
    const std::uint8_t ronA = state.RON[word.A & 15];
    const std::uint8_t ronB = state.RON[word.B & 15];
    Operands stored;
    switch (word.SrcM0 & 7) {
        case 0: stored = {ronA, state.PQ}; break;
        case 1: stored = {ronA, ronB}; break;
        case 2: stored = {0, state.PQ}; break;
        case 3: stored = {0, ronB}; break;
        case 4: stored = {0, ronA}; break;
        case 5: stored = {word.D, ronA}; break;
        case 6: stored = {word.D, state.PQ}; break;
        default: stored = {word.D, 0}; break;
    }
    // The stored registers and D may hold whole bytes, so the cut to four bits is made here for
    // all sources.
    return {static_cast<std::uint8_t>(stored.R & 15), static_cast<std::uint8_t>(stored.S & 15)};
}

std::uint8_t ComputeAluResult(BenchState& state, std::uint8_t r, std::uint8_t s) {
    const MicroWord& word = CurrentWord(state);
    const std::uint8_t function = word.FuncCO & 7;
    const std::uint8_t carryIn = CarryIn(word.FuncCO);
    r &= 15;
    s &= 15;
    const unsigned notR = r ^ 15u;
    const unsigned notS = s ^ 15u;

    unsigned internalResult = 0;
    unsigned partialSum = 0;
    auto add = [&](unsigned x, unsigned y) {
        internalResult = x + y + carryIn;
        // Bit 3 of this sum is the carry into the top bit when the carry-in is 0 or 1; the logic
        // functions leave it 0.
        partialSum = (x & 7) + (y & 7) + carryIn;
    };
    switch (function) {
        case 0: add(r, s); break;
        // A carry-in of 1 makes this s - r: r = 3, s = 5 gives 12 + 5 + 1 = 18, and the low four
        // bits are 2.
        case 1: add(notR, s); break;
        case 2: add(r, notS); break;
        case 3: internalResult = r | s; break;
        case 4: internalResult = r & s; break;
        case 5: internalResult = notR & s; break;
        case 6: internalResult = r ^ s; break;
        default: internalResult = (r ^ s) ^ 15u; break;
    }
    // Takes the result before it is masked, while a sum still has its carry out in bit 4.
    GenerateFlags(state, function, carryIn, r, s, static_cast<std::uint8_t>(internalResult),
                  static_cast<std::uint8_t>(partialSum));
    return static_cast<std::uint8_t>(internalResult & 15);
}

}  // namespace zelmar
