/*
 * Stores a four-bit result F where the current microword's destination says: in PQ, in RON[B], or
 * in RON[B] with a shift by one place after it. WriteBack stores F first because the shifts work
 * on the register as it stands in the state. They take their mode from the row at state.PC, so PC
 * must still be at the executed row when WriteBack is called.
 */
#include "core/write_back.h"

namespace zelmar {
namespace {

std::uint8_t Low4(unsigned value) { return static_cast<std::uint8_t>(value & 15); }

}  // namespace

std::uint8_t ShiftMode(const ProgramMemory& program, std::uint8_t row) {
    // The row wraps at 16, so 17 reads row 1.
    const MicroWord& word = program[row & 15];
    return ShiftModeOf(word.SrcM0, word.DestM1);
}

// The exact forms below also say what a stored PQ above 15 does: its high
// bits take part before the result is masked to four bits.
void ShiftRight(BenchState& state, std::uint8_t registerIndex, ShiftWidth width) {
    std::uint8_t& reg = state.RON[registerIndex & 15];
    const unsigned f = reg;
    // Both old values are copied before either is written, because in some modes the bit that
    // leaves one half enters the other.
    const unsigned pq = state.PQ;
    const std::uint8_t mode = ShiftMode(state.Program, state.PC);

    if (width == ShiftWidth::RegisterAlone) {
        switch (mode) {
            case 0: reg = Low4(f >> 1); break;
            // Mode 3 keeps the top bit, as for a signed number: 1010 becomes 1101.
            case 3: reg = Low4((f >> 1) | (f & 8)); break;
            default: reg = Low4((f >> 1) | ((f & 1) << 3)); break;
        }
        return;
    }
    switch (mode) {
        case 0:
            reg = Low4(f >> 1);
            state.PQ = Low4(pq >> 1);
            break;
        case 1:
            reg = Low4((f >> 1) | ((f & 1) << 3));
            state.PQ = Low4((pq >> 1) | (pq << 3));
            break;
        case 2:
            // Mode 2 turns the pair as one ring of eight bits: register 0011 with PQ 0001 becomes
            // 1001 and 1000.
            reg = Low4((f >> 1) | ((pq & 1) << 3));
            state.PQ = Low4((pq >> 1) | ((f & 1) << 3));
            break;
        default:
            // Mode 3 shifts the pair as one signed number: 1001 with 0000 becomes 1100 and 1000.
            reg = Low4((f >> 1) | (f & 8));
            state.PQ = Low4((pq >> 1) | ((f & 1) << 3));
            break;
    }
}

void ShiftLeft(BenchState& state, std::uint8_t registerIndex, ShiftWidth width) {
    std::uint8_t& reg = state.RON[registerIndex & 15];
    const unsigned f = reg;
    const unsigned pq = state.PQ;
    const std::uint8_t mode = ShiftMode(state.Program, state.PC);

    if (width == ShiftWidth::RegisterAlone) {
        // Modes 1 and 2 rotate the register, 1001 to 0011; modes 0 and 3 bring in a zero, 1001 to
        // 0010.
        if (mode == 1 || mode == 2)
            reg = Low4((f << 1) | (f >> 3));
        else
            reg = Low4(f << 1);
        return;
    }
    switch (mode) {
        case 0:
            reg = Low4(f << 1);
            state.PQ = Low4(pq << 1);
            break;
        case 1:
            reg = Low4((f << 1) | (f >> 3));
            state.PQ = Low4((pq << 1) | (pq >> 3));
            break;
        case 2:
            reg = Low4((f << 1) | ((pq & 8) >> 3));
            state.PQ = Low4((pq << 1) | (f >> 3));
            break;
        default:
            reg = Low4((f << 1) | (pq >> 3));
            state.PQ = Low4(pq << 1);
            break;
    }
}

void WriteBack(BenchState& state, std::uint8_t f) {
    const MicroWord& word = CurrentWord(state);
    const std::uint8_t b = word.B & 15;
    f &= 15;
    // Bit 3 of DestM1 belongs to the shift mode, so it is masked off here: 12 is destination 4
    // with that bit set.
    const std::uint8_t destination = word.DestM1 & 7;
    switch (destination) {
        case 0: state.PQ = f; break;
        case 1: break;
        case 2:
            state.RON[b] = f;
            // Y is the stored RON[A], read after RON[B] was written.
            state.VS1Out = state.RON[word.A & 15];
            // Leaves before the last line, which would replace RON[A] in VS1Out with F.
            return;
        case 3: state.RON[b] = f; break;
        case 4:
            state.RON[b] = f;
            ShiftRight(state, b, ShiftWidth::RegisterWithPQ);
            break;
        case 5:
            state.RON[b] = f;
            ShiftRight(state, b, ShiftWidth::RegisterAlone);
            break;
        case 6:
            state.RON[b] = f;
            ShiftLeft(state, b, ShiftWidth::RegisterWithPQ);
            break;
        default:
            state.RON[b] = f;
            ShiftLeft(state, b, ShiftWidth::RegisterAlone);
            break;
    }
    state.VS1Out = f;  // the value before any shift
}

}  // namespace zelmar
