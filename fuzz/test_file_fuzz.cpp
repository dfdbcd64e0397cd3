// Any text reads as a test file or is refused with a line that the text has;
// every case read can run on a program without failing.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/registers.h"
#include "files/test_file.h"
#include "tests/support/bench_programs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    zelmar::TestSuite suite;
    try {
        suite = zelmar::ParseTestFile(text, "fuzz.toml");
    } catch (const zelmar::TestFileError& error) {
        const auto lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
        if (error.line() < 1 || error.line() > lines) std::abort();
        return 0;
    }
    if (suite.Cases.empty()) std::abort();
    for (zelmar::TestCase& testCase : suite.Cases) {
        for (const zelmar::Check& check : testCase.Checks) {
            if (check.Cycle && *check.Cycle > testCase.Cycles) std::abort();
            for (const zelmar::RegisterValue& value : check.Expected) {
                if (value.Register < 0 || value.Register >= zelmar::kNamedRegisters) std::abort();
            }
        }
        // Long runs are the runner's business; a few cycles show the case runs.
        testCase.Cycles = std::min<std::uint64_t>(testCase.Cycles, 64);
        for (zelmar::Check& check : testCase.Checks) {
            if (check.Cycle) check.Cycle = std::min<std::uint64_t>(*check.Cycle, testCase.Cycles);
        }
        zelmar::RunCase(zelmar::test::CountAndCallProgram(), testCase);
    }
    return 0;
}
