/*
 * Maps a box number to its text, its register and its byte of the bench state, and turns whole
 * screens into bytes and back. BoxByte holds the mapping to storage: ScreenOf reads through it by
 * way of BoxValue, and ReadBoxes writes through it. TextOf aside, the functions that take a box
 * number expect it to be in range.
 */
#include "session/bench/screen.h"

#include "core/cell_entry.h"

namespace zelmar {

const std::string& TextOf(const Screen& screen, int box) {
    static const std::string kNone;
    // A negative box becomes a huge index here, so it reads as empty too.
    const auto index = static_cast<std::size_t>(box);
    return index < screen.size() ? screen[index] : kNone;
}

RegisterBox RegisterBoxOf(int box) {
    if (box < kRegisterBox) return RegisterBox::Stack;
    if (box < kSingleBox) return RegisterBox::RON;
    // The order must match `singles` in BoxByte, or a box is named after another register.
    constexpr RegisterBox kSingles[kSingleRegisters] = {RegisterBox::SP,    RegisterBox::PC,     RegisterBox::PQ,
                                                        RegisterBox::Flags, RegisterBox::VS1Out, RegisterBox::VU1Out,
                                                        RegisterBox::StReg};
    return kSingles[box - kSingleBox];
}

std::uint8_t& BoxByte(BenchState& state, int box) {
    if (box < kStackBox) return ProgramByte(state.Program, box);
    if (box < kRegisterBox) return state.Stack[static_cast<std::size_t>(box - kStackBox)];
    if (box < kSingleBox) return state.RON[static_cast<std::size_t>(box - kRegisterBox)];
    std::uint8_t* const singles[kSingleRegisters] = {&state.SP,     &state.PC,     &state.PQ,   &state.Flags,
                                                     &state.VS1Out, &state.VU1Out, &state.StReg};
    return *singles[box - kSingleBox];
}

// The cast only lets BoxByte be reused; nothing is written through it.
std::uint8_t BoxValue(const BenchState& state, int box) { return BoxByte(const_cast<BenchState&>(state), box); }

Screen ScreenOf(const BenchState& state) {
    Screen screen;
    screen.reserve(kBoxCount);
    for (int box = 0; box < kBoxCount; ++box) screen.push_back(std::to_string(BoxValue(state, box)));
    return screen;
}

std::optional<BoxProblem> ReadBoxes(const Screen& screen, int count, BenchState& into) {
    // Boxes from `count` on keep the bytes `into` came with.
    BenchState read = into;
    for (int box = 0; box < count; ++box) {
        const std::string& text = TextOf(screen, box);
        const std::optional<std::uint8_t> byte = ParseCellByte(text);
        if (!byte) return BoxProblem{box, InvalidIntegerMessage(text)};
        BoxByte(read, box) = *byte;
    }
    into = read;
    return std::nullopt;
}

}  // namespace zelmar
