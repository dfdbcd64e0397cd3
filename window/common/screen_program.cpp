#include "window/common/screen_program.h"

#include "session/bench/screen_bench.h"
#include "window/common/bench_frame.h"

namespace zelmar {

ProgramMemory ProgramOnScreen(BenchFrame& frame, const Screen& screen) {
    BenchState read = frame.Bench().Current();
    if (const std::optional<BoxProblem> problem = ReadBoxes(screen, kBoxCount, read)) frame.Show(BoxRefused(*problem));
    return read.Program;
}

}  // namespace zelmar
