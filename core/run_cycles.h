#pragma once

#include <array>
#include <cstdint>

#include "core/bench_state.h"

namespace zelmar {

// One row taken apart once, so that a cycle on it reads no field twice and
// decides nothing the row alone decides.
struct DecodedRow {
    const std::uint16_t* Alu = nullptr;  // by R * 16 + S: F, and the flags in the high byte
    std::uint8_t Action[16] = {};        // SequencerAction by StReg & 15
    std::uint8_t Next = 0;               // PC + 1
    std::uint8_t AR = 0;
    std::uint8_t Latches = 0;  // 0xFF when the command latches StReg
    std::uint8_t RIndex = 0;   // R = (bank[RIndex] | RConstant) & 15
    std::uint8_t RConstant = 0;
    std::uint8_t SIndex = 0;  // S = bank[SIndex] & 15
    std::uint8_t FIndex = 0;  // where F goes in the bank
    std::uint8_t YIndex = 0;  // where Y comes from in the bank
    std::uint8_t Shift = 0;   // 0 none, else 1 + (destination - 4) * 4 + ShiftMode
    std::uint8_t B = 0;
};

// A program decoded for RunCycles. It stays valid as long as the program
// does: no cycle writes the program memory.
struct DecodedProgram {
    std::array<DecodedRow, kProgramRows> Rows{};
};

DecodedProgram DecodeProgram(const ProgramMemory& program);

// Executes `cycles` cycles, leaving exactly the state that as many calls of
// StepCycle leave. The decoded program must be that of state.Program.
void RunCycles(const DecodedProgram& decoded, BenchState& state, std::uint64_t cycles);
void RunCycles(BenchState& state, std::uint64_t cycles);

// What a watched run stops at, checked after every cycle in this order: the
// next row is one of `Rows` (bit r for row r), every register and stack
// entry equals those of `Repeat`, or, with `Rest`, the cycle left every
// register and stack entry as it found them.
struct CycleWatch {
    std::uint16_t Rows = 0;
    const BenchState* Repeat = nullptr;
    bool Rest = false;
};

enum class WatchHit : std::uint8_t { None, Row, Repeat, Rest };

struct WatchedRun {
    std::uint64_t Cycles = 0;  // executed, the one that met the watch included
    WatchHit Hit = WatchHit::None;
};

// RunCycles that stops after the first cycle that meets the watch.
WatchedRun RunCyclesWatching(const DecodedProgram& decoded, BenchState& state, std::uint64_t cycles,
                             const CycleWatch& watch);

// The same state as RunCycles, but once the state repeats, whole turns of
// the loop are skipped: every program repeats within a few thousand cycles,
// so a run of a billion costs no more than the run up to the loop.
void RunCyclesSkippingLoops(BenchState& state, std::uint64_t cycles);
void RunCyclesSkippingLoops(const DecodedProgram& decoded, BenchState& state, std::uint64_t cycles);

}  // namespace zelmar
