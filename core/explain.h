#pragma once

#include <string>
#include <string_view>

#include "core/bench_state.h"
#include "core/cycle_record.h"

namespace zelmar {

// The words between the numbers and names of an explanation, English unless
// a caller gives its own language's.
struct ExplainWords {
    std::string_view Row = "row";
    std::string_view InStReg = "in StReg";
    std::string_view Holds = "holds";
    std::string_view Fails = "fails";
    std::string_view Push = "push";
    std::string_view Pop = "pop";
    std::string_view TopOfStack = "top of stack";
    std::string_view Dropped = "dropped";
    std::string_view Next = "next";
    std::string_view Alu = "ALU";
    std::string_view NoRegisterWritten = "no register written";
    std::string_view StRegLatched = "StReg latched";
    std::string_view StRegKept = "StReg kept";
};

// What a cycle did, part by part: the row, the sequencer's command with its
// condition, push or pop and next address; the ALU operation with its
// operands and result; what was written where; whether StReg latched.
// ExplainCycle joins them into its line; a picture of the bench hangs each
// part on the blocks it speaks of.
struct CycleAccount {
    std::string Row;
    std::string Sequencer;
    std::string Alu;
    std::string Write;
    std::string Latch;
};
CycleAccount AccountOfCycle(const BenchState& before, const BenchState& after, const ExplainWords& words = {});
// The parts as one line: "row 0: …; …; …; …".
std::string CycleLine(const CycleAccount& account);

// One line that says what a cycle did: the command and the condition it
// tested in StReg, any push or pop, the ALU operation with its operands and
// result, what was written where, and whether StReg latched.
std::string ExplainCycle(const BenchState& before, const BenchState& after, const ExplainWords& words = {});

// The registers a cycle changed, old and new: "PC 0→1, RON1 0→2". UTF-8.
std::string DescribeChanges(const CycleRecord& record);

}  // namespace zelmar
