#pragma once

// What a cycle did, as the picture of the bench draws it: worked out once
// from the state after the cycle and its record, and the picture's blocks
// with their values, use and explanations. Shared by the drawing and the
// list of blocks (session/picture/datapath_svg.h).

#include <array>
#include <vector>

#include "core/explain.h"
#include "core/registers.h"
#include "core/sequencer_commands.h"
#include "session/picture/datapath_svg.h"

namespace zelmar::datapath {

// What the cycle did, worked out once from the state after it and its record.

struct CycleFacts {
    bool Ran = false;
    BenchState Before{};
    MicroWord Word{};
    unsigned Row = 0;  // the row run, or at cycle 0 the row to run
    unsigned A = 0, B = 0;
    unsigned Source = 0, Function = 0, CO = 0, Destination = 0, Mode = 0;
    unsigned R = 0, S = 0, F = 0;
    const SequencerCommand* Command = &kSequencerCommands[2];
    SequencerAction Action = SequencerAction::NextRow;
    bool Holds = true;
    bool Latched = false;
    bool ReadsA = false, ReadsB = false, ReadsPQ = false, ReadsD = false;
    bool WritesB = false, WritesPQ = false, Shifts = false, ShiftsPQ = false, Right = false;
    int PushedEntry = -1, PoppedEntry = -1, ReadEntry = -1;
    CycleAccount Account;
    std::array<int, kNamedRegisters> Old{};  // the value before, or -1 where unchanged
};

CycleFacts WorkOut(const BenchState& after, const CycleRecord* record, Language words);

// The blocks, in drawing order; the drawing finds each by its index.

enum BlockIndex : int {
    kRon0 = 0,
    kPQ = kRon0 + kRegisters,
    kPortA,
    kPortB,
    kD,
    kR,
    kS,
    kAlu,
    kCO,
    kF,
    kY,
    kShiftRon,
    kShiftPQ,
    kFlags,
    kStReg,
    kLatch,
    kPC,
    kSP,
    kStack0,
    kSequencer = kStack0 + kStackEntries,
    kVU1Out,
    kRow,
    kFieldAR,
    kFieldCA,
    kFieldM1,
    kFieldM0,
    kFieldFuncCO,
    kFieldA,
    kFieldB,
    kProg0,
    kBlockCount = kProg0 + kProgramRows,
};

std::vector<DatapathBlock> MakeBlocks(const BenchState& after, const CycleFacts& facts);

}  // namespace zelmar::datapath
