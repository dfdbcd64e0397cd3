#include "core/cycle.h"

#include "core/alu.h"
#include "core/sequencer.h"
#include "core/write_back.h"

namespace zelmar {

void StepCycle(BenchState& state) {
    const bool latch = ComputeNextAddress(state);
    const Operands operands = SelectOperands(state);
    const std::uint8_t f = ComputeAluResult(state, operands.R, operands.S);
    WriteBack(state, f);
    // Conditional commands test StReg, so they must not overwrite it with
    // their own result.
    if (latch) state.StReg = state.Flags & flag::Latched;
    state.PC = state.VU1Out;
}

}  // namespace zelmar
