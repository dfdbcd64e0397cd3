#pragma once

// The bench's boxes as a face shows them: every value a person types, as
// text, in one order that every face and the recovery copy share.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/bench_state.h"
#include "session/bench/register_box.h"

namespace zelmar {

// The boxes in bench byte order: the 128 program bytes, the stack, РОН,
// then SP, PC, PQ, Flags, VS1Out, VU1Out, StReg.
inline constexpr int kStackBox = kProgramBytes;
inline constexpr int kRegisterBox = kStackBox + kStackEntries;
inline constexpr int kSingleBox = kRegisterBox + kRegisters;
inline constexpr int kSingleRegisters = 7;
inline constexpr int kBoxCount = kSingleBox + kSingleRegisters;

// The texts of the boxes, kBoxCount of them; a missing text reads as empty.
using Screen = std::vector<std::string>;

const std::string& TextOf(const Screen& screen, int box);

// The register a box beside the program shows (box kStackBox and on).
RegisterBox RegisterBoxOf(int box);

std::uint8_t& BoxByte(BenchState& state, int box);
std::uint8_t BoxValue(const BenchState& state, int box);

// Every box showing `state`, as decimal text.
Screen ScreenOf(const BenchState& state);

// The box a program field of a row is in.
constexpr int ProgramBox(int row, int field) { return row * kFieldsPerRow + field; }

// A box whose text is no number, with the message the error box shows.
struct BoxProblem {
    int Box = -1;
    std::string Message;
};

// The first `count` boxes read into `into`: all or nothing, so a bad box
// never leaves the bench half loaded.
std::optional<BoxProblem> ReadBoxes(const Screen& screen, int count, BenchState& into);

}  // namespace zelmar
