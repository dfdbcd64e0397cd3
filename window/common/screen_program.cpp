/*
 * Reads the program off the screen through the bench, and has the frame show the reason when the
 * bench refuses.
 */
#include "window/common/screen_program.h"

#include "session/bench/screen_bench.h"
#include "window/common/bench_frame.h"

namespace zelmar {

ProgramMemory ProgramOnScreen(BenchFrame& frame, const Screen& screen) {
    Outcome refused;
    const std::optional<ProgramMemory> program = frame.Bench().ScreenProgram(screen, refused);
    if (!program) frame.Show(refused);
    // Reached after a refusal only if Show returns; the caller then gets the bench's current
    // program.
    return program.value_or(frame.Bench().Current().Program);
}

}  // namespace zelmar
