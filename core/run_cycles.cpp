#include "core/run_cycles.h"

#include <cstring>

#include "core/alu.h"
#include "core/registers.h"
#include "core/sequencer_commands.h"

namespace zelmar {
namespace {

// RunCycles keeps RON and PQ in one bank so that a row's operands and its
// destination are indexes decided at decoding, not branches in the cycle;
// the stack follows them, so that one base addresses all the loop keeps in
// memory.
namespace bank {
inline constexpr std::uint8_t PQ = 16;
inline constexpr std::uint8_t Zero = 17;
inline constexpr std::uint8_t Discard = 18;  // where destination 1 puts F
inline constexpr std::uint8_t Stack = 20;
inline constexpr std::size_t Size = Stack + kStackEntries;
}  // namespace bank

static_assert((flag::Z | flag::F3 | flag::OVR | flag::C4) == 15, "conditions test the low four bits of StReg");

// F and the flags of every function byte with every R and S, as the model's
// ALU computes them.
struct AluTable {
    std::array<std::uint16_t, 256 * 256> Entries{};

    AluTable() {
        BenchState scratch;
        for (unsigned function = 0; function < 256; ++function) {
            scratch.Program[0].FuncCO = static_cast<std::uint8_t>(function);
            for (unsigned rs = 0; rs < 256; ++rs) {
                scratch.Flags = 0;
                const std::uint8_t f =
                    ComputeAluResult(scratch, static_cast<std::uint8_t>(rs >> 4), static_cast<std::uint8_t>(rs & 15));
                Entries[function * 256 + rs] = static_cast<std::uint16_t>(f | (scratch.Flags << 8));
            }
        }
    }
};

const AluTable& SharedAluTable() {
    static const AluTable table;
    return table;
}

struct OperandIndexes {
    std::uint8_t r;
    std::uint8_t rConstant;
    std::uint8_t s;
};

OperandIndexes OperandsOf(const MicroWord& word) {
    const auto a = static_cast<std::uint8_t>(word.A & 15);
    const auto b = static_cast<std::uint8_t>(word.B & 15);
    const auto d = static_cast<std::uint8_t>(word.D & 15);
    switch (word.SrcM0 & 7) {
        case 0: return {a, 0, bank::PQ};
        case 1: return {a, 0, b};
        case 2: return {bank::Zero, 0, bank::PQ};
        case 3: return {bank::Zero, 0, b};
        case 4: return {bank::Zero, 0, a};
        case 5: return {bank::Zero, d, a};
        case 6: return {bank::Zero, d, bank::PQ};
        default: return {bank::Zero, d, bank::Zero};
    }
}

DecodedRow DecodeRow(const MicroWord& word, int row, const AluTable& alu) {
    DecodedRow decoded;
    decoded.Alu = &alu.Entries[word.FuncCO * 256u];
    const SequencerCommand& command = CommandOf(word.CA);
    for (std::uint8_t stReg = 0; stReg < 16; ++stReg) {
        decoded.Action[stReg] = static_cast<std::uint8_t>(ActionTaken(command, stReg));
    }
    decoded.Next = static_cast<std::uint8_t>((row + 1) & 15);
    decoded.AR = static_cast<std::uint8_t>(word.AR & 15);
    decoded.Latches = command.Latches ? 0xFF : 0;
    const OperandIndexes operands = OperandsOf(word);
    decoded.RIndex = operands.r;
    decoded.RConstant = operands.rConstant;
    decoded.SIndex = operands.s;
    decoded.B = static_cast<std::uint8_t>(word.B & 15);
    const int destination = word.DestM1 & 7;
    decoded.FIndex = destination == 0 ? bank::PQ : destination == 1 ? bank::Discard : decoded.B;
    // Y is F but for destination 2: then read where F was just written.
    decoded.YIndex = destination == 2 ? static_cast<std::uint8_t>(word.A & 15) : decoded.FIndex;
    if (ShiftsOnWrite(word.DestM1)) {
        decoded.Shift = static_cast<std::uint8_t>(1 + (destination - 4) * 4 + ShiftModeOf(word.SrcM0, word.DestM1));
    }
    return decoded;
}

std::uint8_t Low4(unsigned value) { return static_cast<std::uint8_t>(value & 15); }

// The shifts of destinations 4 to 7 on F, just written to RON[B]; the
// whole stored PQ takes part, as in the model's shifter.
// Inlined wherever it is called: as a call in the loop it costs the
// WebAssembly build about a quarter of its speed, as the engine then keeps
// the loop's values in memory across it.
[[gnu::always_inline]] inline void Shift(std::uint8_t code, std::uint8_t& reg, std::uint8_t& storedPQ, unsigned f) {
    const unsigned pq = storedPQ;
    switch (code) {
        // destination 4: right, RON[B] with PQ
        case 1:
            reg = Low4(f >> 1);
            storedPQ = Low4(pq >> 1);
            break;
        case 2:
            reg = Low4((f >> 1) | ((f & 1) << 3));
            storedPQ = Low4((pq >> 1) | (pq << 3));
            break;
        case 3:
            reg = Low4((f >> 1) | ((pq & 1) << 3));
            storedPQ = Low4((pq >> 1) | ((f & 1) << 3));
            break;
        case 4:
            reg = Low4((f >> 1) | (f & 8));
            storedPQ = Low4((pq >> 1) | ((f & 1) << 3));
            break;
        // destination 5: right, RON[B] alone
        case 5: reg = Low4(f >> 1); break;
        case 6:
        case 7: reg = Low4((f >> 1) | ((f & 1) << 3)); break;
        case 8: reg = Low4((f >> 1) | (f & 8)); break;
        // destination 6: left, RON[B] with PQ
        case 9:
            reg = Low4(f << 1);
            storedPQ = Low4(pq << 1);
            break;
        case 10:
            reg = Low4((f << 1) | (f >> 3));
            storedPQ = Low4((pq << 1) | (pq >> 3));
            break;
        case 11:
            reg = Low4((f << 1) | ((pq & 8) >> 3));
            storedPQ = Low4((pq << 1) | (f >> 3));
            break;
        case 12:
            reg = Low4((f << 1) | (pq >> 3));
            storedPQ = Low4(pq << 1);
            break;
        // destination 7: left, RON[B] alone
        case 14:
        case 15: reg = Low4((f << 1) | (f >> 3)); break;
        default: reg = Low4(f << 1); break;
    }
}

// The registers after a cycle, still in RunCycles' locals, against a state.
bool SameAs(const BenchState& other, const std::uint8_t* registers, const std::uint8_t* stack, unsigned pc, unsigned sp,
            unsigned flags, unsigned stReg, unsigned y) {
    return other.PC == pc && other.VU1Out == pc && other.Flags == flags && other.VS1Out == y && other.StReg == stReg &&
           other.SP == sp && other.PQ == registers[bank::PQ] &&
           std::memcmp(other.RON.data(), registers, kRegisters) == 0 &&
           std::memcmp(other.Stack.data(), stack, kStackEntries) == 0;
}

// The sequencer's part of a cycle: the next row, and the stack's change.
inline unsigned NextRowOf(const DecodedRow& row, SequencerAction action, std::uint8_t* stack, unsigned& sp) {
    // Going on and jumping to AR, most cycles' actions, are tested as plain
    // branches: g++ makes one switch over all eight an indirect jump through
    // a table on every cycle, which slows the whole loop.
    if (action == SequencerAction::JumpToAR) return row.AR;
    if (action == SequencerAction::NextRow) return row.Next;
    unsigned next = row.Next;
    switch (action) {
        case SequencerAction::JumpToZero: next = 0; break;
        case SequencerAction::CallAR:
            stack[sp & 3] = row.Next;
            sp = (sp + 1) & 3;
            next = row.AR;
            break;
        case SequencerAction::ReturnToTop:
            sp = (sp - 1) & 3;
            next = stack[sp];
            break;
        case SequencerAction::JumpToTop:
            next = stack[(sp - 1) & 3];
            sp &= 3;
            break;
        case SequencerAction::PushNextRow:
            stack[sp & 3] = row.Next;
            sp = (sp + 1) & 3;
            break;
        case SequencerAction::DropTop: sp = (sp - 1) & 3; break;
        case SequencerAction::NextRow:
        case SequencerAction::JumpToAR: break;
    }
    return next;
}

// The ALU's part: F written to the row's destination; the table entry, with
// the flags in its high byte.
inline unsigned ComputeF(const DecodedRow& row, std::uint8_t* registers) {
    const unsigned r = (registers[row.RIndex] | row.RConstant) & 15;
    const unsigned s = registers[row.SIndex] & 15;
    const unsigned entry = row.Alu[r * 16 + s];
    registers[row.FIndex] = static_cast<std::uint8_t>(entry & 15);
    return entry;
}

inline unsigned LatchStReg(const DecodedRow& row, unsigned stReg, unsigned entry) {
    return (stReg & ~unsigned{row.Latches}) | ((entry >> 8) & row.Latches & 15);
}

// Cycles that leave Y and flags out: only the last cycle's remain, and
// StReg latches from the table entry itself. The fewer values the loop
// carries, the fewer a WebAssembly engine keeps in memory instead of
// registers.
void RunLeavingOutputs(const DecodedRow* rows, std::uint8_t* registers, unsigned& pcOut, unsigned& spOut,
                       unsigned& stRegOut, std::uint64_t cycles) {
    std::uint8_t* const stack = registers + bank::Stack;
    unsigned pc = pcOut;
    unsigned sp = spOut;
    unsigned stReg = stRegOut;
    for (; cycles != 0; --cycles) {
        const DecodedRow& row = rows[pc & 15];
        pc = NextRowOf(row, static_cast<SequencerAction>(row.Action[stReg & 15]), stack, sp);
        const unsigned entry = ComputeF(row, registers);
        if (row.Shift != 0) Shift(row.Shift, registers[row.B], registers[bank::PQ], entry & 15);
        stReg = LatchStReg(row, stReg, entry);
    }
    pcOut = pc;
    spOut = sp;
    stRegOut = stReg;
}

template <bool kWatch>
WatchedRun Execute(const DecodedProgram& decoded, BenchState& state, std::uint64_t cycles, const CycleWatch& watch) {
    WatchedRun run;
    if (cycles == 0) return run;
    // Plain arrays: no call for an index even in a debug build.
    std::uint8_t registers[bank::Size] = {};
    std::memcpy(registers, state.RON.data(), kRegisters);
    registers[bank::PQ] = state.PQ;
    std::uint8_t* const stack = registers + bank::Stack;
    std::memcpy(stack, state.Stack.data(), kStackEntries);
    const DecodedRow* rows = decoded.Rows.data();
    unsigned pc = state.PC;
    unsigned sp = state.SP;
    unsigned flags = state.Flags;
    unsigned stReg = state.StReg;
    unsigned y = state.VS1Out;
    std::uint64_t left = cycles;

    // Every cycle but the last, whose Y and flags are the ones that remain.
    if constexpr (!kWatch) {
        if (left > 1) {
            RunLeavingOutputs(rows, registers, pc, sp, stReg, left - 1);
            left = 1;
        }
    }

    // With Rest: what the cycle began with, to tell a cycle that changed nothing.
    std::uint8_t before[bank::PQ + 1 + kStackEntries] = {};
    unsigned pcBefore = 0;
    unsigned spBefore = 0;
    unsigned flagsBefore = 0;
    unsigned stRegBefore = 0;
    unsigned yBefore = 0;

    for (; left != 0; --left) {
        if constexpr (kWatch) {
            if (watch.Rest) {
                std::memcpy(before, registers, bank::PQ + 1);
                std::memcpy(before + bank::PQ + 1, stack, kStackEntries);
                pcBefore = pc;
                spBefore = sp;
                flagsBefore = flags;
                stRegBefore = stReg;
                yBefore = y;
            }
        }
        const DecodedRow& row = rows[pc & 15];
        pc = NextRowOf(row, static_cast<SequencerAction>(row.Action[stReg & 15]), stack, sp);
        const unsigned entry = ComputeF(row, registers);
        flags = (flags & ~unsigned{flag::Computed}) | (entry >> 8);
        y = registers[row.YIndex];
        if (row.Shift != 0) Shift(row.Shift, registers[row.B], registers[bank::PQ], entry & 15);
        stReg = LatchStReg(row, stReg, entry);
        if constexpr (kWatch) {
            if ((watch.Rows >> (pc & 15)) & 1) {
                run.Hit = WatchHit::Row;
                --left;
                break;
            }
            if (watch.Repeat && SameAs(*watch.Repeat, registers, stack, pc, sp, flags, stReg, y)) {
                run.Hit = WatchHit::Repeat;
                --left;
                break;
            }
            if (watch.Rest && pc == pcBefore && sp == spBefore && flags == flagsBefore && stReg == stRegBefore &&
                y == yBefore && std::memcmp(before, registers, bank::PQ + 1) == 0 &&
                std::memcmp(before + bank::PQ + 1, stack, kStackEntries) == 0) {
                run.Hit = WatchHit::Rest;
                --left;
                break;
            }
        }
    }

    run.Cycles = cycles - left;
    std::memcpy(state.RON.data(), registers, kRegisters);
    state.PQ = registers[bank::PQ];
    std::memcpy(state.Stack.data(), stack, kStackEntries);
    state.PC = static_cast<std::uint8_t>(pc);
    state.VU1Out = static_cast<std::uint8_t>(pc);
    state.SP = static_cast<std::uint8_t>(sp);
    state.Flags = static_cast<std::uint8_t>(flags);
    state.StReg = static_cast<std::uint8_t>(stReg);
    state.VS1Out = static_cast<std::uint8_t>(y);
    return run;
}

}  // namespace

DecodedProgram DecodeProgram(const ProgramMemory& program) {
    const AluTable& alu = SharedAluTable();
    DecodedProgram decoded;
    for (int row = 0; row < kProgramRows; ++row) decoded.Rows[row] = DecodeRow(program[row], row, alu);
    return decoded;
}

void RunCycles(const DecodedProgram& decoded, BenchState& state, std::uint64_t cycles) {
    Execute<false>(decoded, state, cycles, CycleWatch{});
}

WatchedRun RunCyclesWatching(const DecodedProgram& decoded, BenchState& state, std::uint64_t cycles,
                             const CycleWatch& watch) {
    if (watch.Rows == 0 && !watch.Repeat && !watch.Rest) return Execute<false>(decoded, state, cycles, watch);
    return Execute<true>(decoded, state, cycles, watch);
}

void RunCycles(BenchState& state, std::uint64_t cycles) {
    if (cycles == 0) return;
    RunCycles(DecodeProgram(state.Program), state, cycles);
}

// Brent's cycle detection on the state after every block of cycles: a
// comparison a block costs nothing beside the block. A state seen again a
// number of blocks later is inside the loop, and that many blocks are a
// whole number of its periods, though not always the shortest.
void RunCyclesSkippingLoops(BenchState& state, std::uint64_t cycles) {
    RunCyclesSkippingLoops(DecodeProgram(state.Program), state, cycles);
}

void RunCyclesSkippingLoops(const DecodedProgram& decoded, BenchState& state, std::uint64_t cycles) {
    constexpr std::uint64_t kBlock = 64;
    BenchState tortoise = state;
    std::uint64_t power = 1;
    std::uint64_t leg = 0;
    while (cycles >= kBlock) {
        RunCycles(decoded, state, kBlock);
        cycles -= kBlock;
        ++leg;
        if (SameRegisters(state, tortoise)) {
            cycles %= leg * kBlock;
            break;
        }
        if (leg == power) {
            tortoise = state;
            power *= 2;
            leg = 0;
        }
    }
    RunCycles(decoded, state, cycles);
}

}  // namespace zelmar
