/*
 * Runs ComputeNextAddress against an independent model over every command code, StReg value and SP
 * value, for three settings of PC, AR and stack contents. A command picks a row of kCommands,
 * Holds decides between its two branches, and ModelNextAddress applies the chosen one to a copy of
 * the bench. The expected state is taken before the call, because the call changes the bench in
 * place. Whole states are compared, so a write to a field that should have stayed as it was also
 * fails.
 */
#include <gtest/gtest.h>

#include <array>

#include "core/sequencer.h"
#include "tests/core/bench_test_support.h"
#include "tests/support/bench_programs.h"

namespace zelmar {
namespace {

// The sixteen commands restated as data: a condition on StReg, and what
// happens when it holds and when it fails.

enum class Condition { Always, ZClear, ZSet, F3Set, OvrSet, C4Set, C4Clear };
enum class NextAddress { NextRow, Target, RowZero, PoppedValue };
enum class StackEffect { None, PushNextRow, Pop, PopAndPushBack };

struct Branch {
    NextAddress next;
    StackEffect stack;
};

// For Condition::Always the fails branch is not reached; where a row writes {} there, it means
// NextRow and None, the zero enumerators.
struct CommandRule {
    Condition condition;
    Branch holds;
    Branch fails;
};

constexpr Branch kFallThrough{NextAddress::NextRow, StackEffect::None};
constexpr Branch kToTarget{NextAddress::Target, StackEffect::None};
// Popping and pushing back rewrites the same entry but leaves SP reduced modulo 4: SP 6 steps to
// 1, reads Stack[1], stores it there again and ends at 2.
constexpr Branch kToTop{NextAddress::PoppedValue, StackEffect::PopAndPushBack};
constexpr Branch kDropTop{NextAddress::NextRow, StackEffect::Pop};

// Indexed by the low four bits of CA, so the order of the rows is the numbering of the commands.
constexpr CommandRule kCommands[16] = {
    {Condition::ZClear, kToTarget, kFallThrough},                                        // Jnz AR
    {Condition::Always, kToTarget, kToTarget},                                           // Jmp AR
    {Condition::Always, kFallThrough, kFallThrough},                                     // Jnxt
    {Condition::Always, {NextAddress::RowZero, StackEffect::None}, {}},                  // Jadr
    {Condition::ZClear, {NextAddress::Target, StackEffect::PushNextRow}, kFallThrough},  // Clnz AR
    {Condition::Always, {NextAddress::Target, StackEffect::PushNextRow}, {}},            // Call AR
    {Condition::Always, {NextAddress::PoppedValue, StackEffect::Pop}, {}},               // Ret
    {Condition::Always, kToTop, {}},                                                     // Jsp
    {Condition::ZClear, kToTop, kDropTop},                                               // Jsnz
    {Condition::Always, {NextAddress::NextRow, StackEffect::PushNextRow}, {}},           // Push
    {Condition::Always, kDropTop, {}},                                                   // Pop
    {Condition::C4Clear, kToTop, kDropTop},                                              // Jsnc4
    {Condition::ZSet, kToTarget, kFallThrough},                                          // Jz AR
    {Condition::F3Set, kToTarget, kFallThrough},                                         // Jf3 AR
    {Condition::OvrSet, kToTarget, kFallThrough},                                        // Jovr AR
    {Condition::C4Set, kToTarget, kFallThrough},                                         // Jc4 AR
};

bool Holds(Condition condition, unsigned stReg) {
    switch (condition) {
        case Condition::Always: return true;
        case Condition::ZClear: return (stReg & 1) == 0;
        case Condition::ZSet: return (stReg & 1) != 0;
        case Condition::F3Set: return (stReg & 2) != 0;
        case Condition::OvrSet: return (stReg & 4) != 0;
        case Condition::C4Set: return (stReg & 8) != 0;
        case Condition::C4Clear: return (stReg & 8) == 0;
    }
    return false;
}

// Expected state after the sequencer phase, with the stack written as the
// circular buffer it is: a push stores at SP mod 4, a pop first steps SP
// back modulo 4.
BenchState ModelNextAddress(BenchState state, bool& latch) {
    const MicroWord& word = state.Program[state.PC % 16];
    const CommandRule& rule = kCommands[word.CA % 16];
    const unsigned nextRow = (state.PC + 1u) % 16;
    const Branch branch = Holds(rule.condition, state.StReg) ? rule.holds : rule.fails;

    unsigned popped = 0;
    auto push = [&](unsigned value) {
        state.Stack[state.SP % 4] = static_cast<std::uint8_t>(value);
        state.SP = static_cast<std::uint8_t>((state.SP + 1u) % 4);
    };
    auto pop = [&] {
        // Adding 3 steps back one place modulo 4 without a negative value: 0 becomes 3, and 255
        // becomes 258 % 4 = 2.
        state.SP = static_cast<std::uint8_t>((state.SP + 3u) % 4);
        popped = state.Stack[state.SP];
    };
    // The stack effect comes first because PoppedValue below needs the entry that pop() leaves in
    // popped.
    switch (branch.stack) {
        case StackEffect::None: break;
        case StackEffect::PushNextRow: push(nextRow); break;
        case StackEffect::Pop: pop(); break;
        case StackEffect::PopAndPushBack:
            pop();
            push(popped);
            break;
    }
    switch (branch.next) {
        case NextAddress::NextRow: state.VU1Out = static_cast<std::uint8_t>(nextRow); break;
        case NextAddress::Target: state.VU1Out = static_cast<std::uint8_t>(word.AR % 16); break;
        case NextAddress::RowZero: state.VU1Out = 0; break;
        // The popped entry goes out whole, not reduced to a row: an entry of 200 gives VU1Out 200.
        case NextAddress::PoppedValue: state.VU1Out = static_cast<std::uint8_t>(popped); break;
    }
    latch = test::CommandLatches(word.CA);
    return state;
}

struct Setting {
    std::uint8_t pc;
    std::uint8_t ar;
    std::array<std::uint8_t, 4> stack;
};

TEST(SequencerExhaustive, EveryCommandStatusAndStackPointerMatchesTheTable) {
    // The second setting wraps the next row from 15 to 0. The third keeps PC above 15: 200 selects
    // row 8 and makes 9 the next row. AR 26 and 0xF3 reduce to targets 10 and 3.
    constexpr Setting kSettings[] = {
        {5, 9, {11, 12, 13, 14}},
        {15, 26, {0, 15, 7, 200}},
        {200, 0xF3, {255, 3, 9, 128}},
    };
    for (const Setting& setting : kSettings) {
        for (int ca = 0; ca < 16; ++ca) {
            BenchState base;
            ResetBench(base);
            MicroWord& word = base.Program[setting.pc % 16];
            // The high bits of AR double as noise in CA: with AR 26, command 1 is stored as 17 and
            // must still act as command 1.
            word.CA = static_cast<std::uint8_t>(ca | (setting.ar & 0xF0));
            word.AR = setting.ar;
            base.PC = setting.pc;
            base.Stack = setting.stack;
            // No row, target or stack entry in the settings is 99, so a call that left VU1Out
            // unwritten would show.
            base.VU1Out = 99;
            for (int stReg = 0; stReg < 256; ++stReg) {
                for (int sp = 0; sp < 256; ++sp) {
                    BenchState state = base;
                    state.StReg = static_cast<std::uint8_t>(stReg);
                    state.SP = static_cast<std::uint8_t>(sp);
                    bool expectedLatch = false;
                    const BenchState expected = ModelNextAddress(state, expectedLatch);
                    const bool latch = ComputeNextAddress(state);
                    // ASSERT ends the test at the first mismatch; EXPECT would go on through more
                    // than three million cases.
                    ASSERT_EQ(latch, expectedLatch) << "CA " << ca << " PC " << int{setting.pc};
                    ASSERT_EQ(state, expected)
                        << "CA " << ca << " StReg " << stReg << " SP " << sp << " PC " << int{setting.pc};
                }
            }
        }
    }
}

}  // namespace
}  // namespace zelmar
