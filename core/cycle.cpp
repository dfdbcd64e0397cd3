/*
 * Advances the bench by one microinstruction, passing a single BenchState in place through the
 * sequencer, operand selection, ALU and write-back. Both entry points run the same ExecuteCycle.
 * The recording one also compares the registers with a copy taken beforehand.
 */
#include "core/cycle.h"

#include "core/alu.h"
#include "core/sequencer.h"
#include "core/sequencer_commands.h"
#include "core/write_back.h"

namespace zelmar {
namespace {

// One cycle; true when it latched StReg.
bool ExecuteCycle(BenchState& state) {
    const bool latch = ComputeNextAddress(state);
    const Operands operands = SelectOperands(state);
    const std::uint8_t f = ComputeAluResult(state, operands.R, operands.S);
    WriteBack(state, f);
    // Conditional commands test StReg, so they must not overwrite it with
    // their own result.
    if (latch) state.StReg = state.Flags & flag::Latched;
    // PC moves last, once the steps above have finished with the row it names.
    state.PC = state.VU1Out;
    return latch;
}

}  // namespace

void StepCycle(BenchState& state) { ExecuteCycle(state); }

CycleRecord StepCycleRecorded(BenchState& state) {
    // ExecuteCycle overwrites state, so the old values survive only in this copy.
    const BenchState before = state;
    CycleRecord record;
    record.Row = before.PC;
    record.Command = CurrentWord(before).CA & 15;
    record.ConditionHeld = ConditionHolds(CommandOf(record.Command), before.StReg);
    record.Latched = ExecuteCycle(state);
    record.NextRow = state.PC;
    for (int i = 0; i < kNamedRegisters; ++i) {
        const std::uint8_t old = RegisterAt(before, i);
        const std::uint8_t now = RegisterAt(state, i);
        if (old != now) {
            // An index is added at most once, so ChangeCount cannot outgrow ChangeSlots.
            record.ChangeSlots[record.ChangeCount++] = {static_cast<std::uint8_t>(i), old, now};
        }
    }
    return record;
}

}  // namespace zelmar
