#include "core/sequencer.h"

namespace zelmar {
namespace {

enum Command : std::uint8_t {
    JumpIfNotZero = 0,
    Jump = 1,
    Next = 2,
    JumpToZero = 3,
    CallIfNotZero = 4,
    Call = 5,
    Return = 6,
    JumpToTop = 7,
    JumpToTopIfNotZero = 8,
    Push = 9,
    Pop = 10,
    JumpToTopIfNoCarry = 11,
    JumpIfZero = 12,
    JumpIfF3 = 13,
    JumpIfOverflow = 14,
    JumpIfCarry = 15,
};

// Reads the top entry without moving the stack, the way the hardware does:
// a pop followed by a push of the same value.
std::uint8_t PeekStack(BenchState& state) {
    const std::uint8_t top = PopStack(state);
    PushStack(state, top);
    return top;
}

}  // namespace

void PushStack(BenchState& state, std::uint8_t value) {
    state.Stack[state.SP & 3] = value;
    state.SP = static_cast<std::uint8_t>((state.SP + 1) & 3);
}

std::uint8_t PopStack(BenchState& state) {
    state.SP = static_cast<std::uint8_t>((state.SP - 1) & 3);
    return state.Stack[state.SP];
}

bool ComputeNextAddress(BenchState& state) {
    const MicroWord& word = CurrentWord(state);
    const std::uint8_t target = word.AR & 15;
    const std::uint8_t nextRow = static_cast<std::uint8_t>((state.PC + 1) & 15);
    const bool zero = (state.StReg & flag::Z) != 0;
    const bool carry = (state.StReg & flag::C4) != 0;
    std::uint8_t& next = state.VU1Out;
    next = nextRow;

    switch (word.CA & 15) {
        case JumpIfNotZero:
            if (!zero) next = target;
            return false;
        case Jump:
            next = target;
            return true;
        case Next:
            return true;
        case JumpToZero:
            next = 0;
            return true;
        case CallIfNotZero:
            if (!zero) {
                PushStack(state, nextRow);
                next = target;
            }
            return false;
        case Call:
            PushStack(state, nextRow);
            next = target;
            return true;
        case Return:
            next = PopStack(state);
            return true;
        case JumpToTop:
            next = PeekStack(state);
            return true;
        case JumpToTopIfNotZero:
            if (!zero) next = PeekStack(state);
            else PopStack(state);
            return false;
        case Push:
            PushStack(state, nextRow);
            return true;
        case Pop:
            PopStack(state);
            return true;
        case JumpToTopIfNoCarry:
            if (!carry) next = PeekStack(state);
            else PopStack(state);
            return false;
        case JumpIfZero:
            if (zero) next = target;
            return false;
        case JumpIfF3:
            if (state.StReg & flag::F3) next = target;
            return false;
        case JumpIfOverflow:
            if (state.StReg & flag::OVR) next = target;
            return false;
        case JumpIfCarry:
            if (carry) next = target;
            return false;
    }
    return true;  // unreachable: the command has four bits
}

}  // namespace zelmar
