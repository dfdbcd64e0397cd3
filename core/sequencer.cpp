/*
 * Picks the row that follows the current one and keeps the four-entry return stack, leaving its
 * result in VU1Out without writing PC or StReg.
 */
#include "core/sequencer.h"

#include "core/sequencer_commands.h"

namespace zelmar {
namespace {

// Reads the top entry without moving the stack, the way the hardware does:
// a pop followed by a push of the same value.
std::uint8_t PeekStack(BenchState& state) {
    const std::uint8_t top = PopStack(state);
    PushStack(state, top);
    return top;
}

}  // namespace

// SP is the next slot to write and wraps, so a fifth push in a row silently overwrites the oldest
// entry.
void PushStack(BenchState& state, std::uint8_t value) {
    state.Stack[state.SP & 3] = value;
    state.SP = static_cast<std::uint8_t>((state.SP + 1) & 3);
}

std::uint8_t PopStack(BenchState& state) {
    // Stepping back from SP 0 gives -1 & 3 = 3; an empty stack is not detected, and the popped
    // value stays in its slot.
    state.SP = static_cast<std::uint8_t>((state.SP - 1) & 3);
    return state.Stack[state.SP];
}

bool ComputeNextAddress(BenchState& state) {
    const MicroWord& word = CurrentWord(state);
    const SequencerCommand& command = CommandOf(word.CA);
    // Row 15 wraps to row 0.
    const std::uint8_t nextRow = static_cast<std::uint8_t>((state.PC + 1) & 15);
    std::uint8_t& next = state.VU1Out;

    switch (ActionTaken(command, state.StReg)) {
        case SequencerAction::NextRow: next = nextRow; break;
        case SequencerAction::JumpToAR: next = word.AR & 15; break;
        case SequencerAction::JumpToZero: next = 0; break;
        case SequencerAction::CallAR:
            PushStack(state, nextRow);
            next = word.AR & 15;
            break;
        case SequencerAction::ReturnToTop: next = PopStack(state); break;
        case SequencerAction::JumpToTop: next = PeekStack(state); break;
        // The pushed row becomes a loop head: a Push on row 2 stores 3, and a later Jsnz returns
        // there until Z is set, then drops it.
        case SequencerAction::PushNextRow:
            PushStack(state, nextRow);
            next = nextRow;
            break;
        case SequencerAction::DropTop:
            PopStack(state);
            next = nextRow;
            break;
    }
    return command.Latches;
}

}  // namespace zelmar
