// The run as a value change dump and GTKWave's files for it, read back as
// a viewer reads them.
#include <gtest/gtest.h>

#include <sstream>

#include "core/listing.h"
#include "core/registers.h"
#include "session/waveform/gtkwave_files.h"
#include "session/waveform/vcd_file.h"
#include "tests/support/bench_programs.h"
#include "tests/support/vcd_reader.h"

namespace zelmar {
namespace {

using testing::ReadVcd;
using testing::VcdDump;

// Runs as many cycles as the trace has entries, so entry i of the trace is the state at time i + 1
// of the dump. The tests below rely on that, and both forms come from the same run.
VcdDump CountAndCallDump(VcdForm form = VcdForm::Vectors) {
    return ReadVcd(FormatVcd(test::CountAndCallBench(), test::kCountAndCallTrace.size(), {"count-and-call"}, form));
}

TEST(VcdFile, NamesTheBenchAndACycleATimeUnitAndEndsOneUnitAfterTheLastCycle) {
    const std::string text = FormatVcd(test::CountAndCallBench(), 8, {"count-and-call"});
    const VcdDump dump = ReadVcd(text);
    // rfind with start position 0 is a prefix test. The next check only asks that something
    // follows the prefix, so the test does not depend on which version it is.
    EXPECT_EQ(dump.Version.rfind("ZELMAR ", 0), 0u) << dump.Version;
    EXPECT_GT(dump.Version.size(), std::string("ZELMAR ").size());
    EXPECT_EQ(dump.Timescale, "1 us");
    // Time 0 is the state before the run, times 1 to 8 are the states after the eight cycles, and
    // 9 closes the dump so that the last state also lasts one unit.
    EXPECT_EQ(dump.LastTime, 9u);
    EXPECT_NE(text.find("count-and-call"), std::string::npos);
}

// Every value of the worked trace at its time; the row and its fields are
// those of the cycle that led there.
TEST(VcdFile, HoldsEveryValueOfTheRunAtTheTimeOfItsCycle) {
    const VcdDump dump = CountAndCallDump();
    const ProgramMemory program = test::CountAndCallProgram();
    EXPECT_EQ(dump.ValueAt("zelmar.PC", 0), 0u);
    // No cycle led to time 0, so the row and its fields must have no value there. A 0 would read
    // as row 0 having run.
    EXPECT_EQ(dump.ValueAt("zelmar.row.row", 0), std::nullopt);
    EXPECT_EQ(dump.ValueAt("zelmar.row.CA", 0), std::nullopt);
    for (std::size_t i = 0; i < test::kCountAndCallTrace.size(); ++i) {
        const test::CountAndCallStep& step = test::kCountAndCallTrace[i];
        const std::uint64_t t = i + 1;
        SCOPED_TRACE("time " + std::to_string(t));
        EXPECT_EQ(dump.ValueAt("zelmar.PC", t), static_cast<std::uint64_t>(step.PC));
        EXPECT_EQ(dump.ValueAt("zelmar.VU1Out", t), static_cast<std::uint64_t>(step.PC));
        EXPECT_EQ(dump.ValueAt("zelmar.RON1", t), static_cast<std::uint64_t>(step.RON1));
        EXPECT_EQ(dump.ValueAt("zelmar.Flags", t), static_cast<std::uint64_t>(step.Flags));
        EXPECT_EQ(dump.ValueAt("zelmar.StReg", t), static_cast<std::uint64_t>(step.StReg));
        EXPECT_EQ(dump.ValueAt("zelmar.VS1Out", t), static_cast<std::uint64_t>(step.VS1Out));
        EXPECT_EQ(dump.ValueAt("zelmar.SP", t), static_cast<std::uint64_t>(step.SP));
        EXPECT_EQ(dump.ValueAt("zelmar.Stack0", t), static_cast<std::uint64_t>(step.Stack0));
        // Z is bit 0, C4 bit 3 and G bit 5 of the flags. After the third cycle Flags is 33, binary
        // 100001, so Z = 1, C4 = 0 and G = 1, while StReg still holds 8 and so gives Z = 0 and C4
        // = 1.
        EXPECT_EQ(dump.ValueAt("zelmar.flags.Z", t), static_cast<std::uint64_t>(step.Flags & 1));
        EXPECT_EQ(dump.ValueAt("zelmar.flags.C4", t), static_cast<std::uint64_t>((step.Flags >> 3) & 1));
        EXPECT_EQ(dump.ValueAt("zelmar.flags.G", t), static_cast<std::uint64_t>((step.Flags >> 5) & 1));
        EXPECT_EQ(dump.ValueAt("zelmar.streg.Z", t), static_cast<std::uint64_t>(step.StReg & 1));
        EXPECT_EQ(dump.ValueAt("zelmar.streg.C4", t), static_cast<std::uint64_t>((step.StReg >> 3) & 1));
        EXPECT_EQ(dump.ValueAt("zelmar.row.row", t), static_cast<std::uint64_t>(step.ExecutedRow));
        // The word is looked up by the row that ran, not by the step's PC, which already points at
        // the next row. The sixth entry ran row 3 and left PC at 6.
        const MicroWord& word = program[static_cast<std::size_t>(step.ExecutedRow)];
        EXPECT_EQ(dump.ValueAt("zelmar.row.CA", t), word.CA);
        EXPECT_EQ(dump.ValueAt("zelmar.row.AR", t), word.AR);
        EXPECT_EQ(dump.ValueAt("zelmar.row.D", t), word.D);
        EXPECT_EQ(dump.ValueAt("zelmar.row.FuncCO", t), word.FuncCO);
    }
}

// A typed byte beyond a register's four bits is shown as typed; a stored PC
// of 18 runs row 2.
TEST(VcdFile, ShowsTypedBytesWholeAndTheRowAStoredPcRuns) {
    BenchState start = test::CountAndCallBench();
    // 200 needs all eight bits. Cut to four bits it would show as 8.
    start.RON[5] = 200;
    start.PC = 18;
    const VcdDump dump = ReadVcd(FormatVcd(start, 1, {}));
    EXPECT_EQ(dump.ValueAt("zelmar.RON5", 1), 200u);
    // The dump keeps the PC as stored, while the row shown one unit later is 18 modulo 16.
    EXPECT_EQ(dump.ValueAt("zelmar.PC", 0), 18u);
    EXPECT_EQ(dump.ValueAt("zelmar.row.row", 1), 2u);
    EXPECT_EQ(dump.ValueAt("zelmar.row.CA", 1), 0u);  // "Jnz AR"
}

TEST(VcdFile, BitsFormHoldsTheSameValuesBitByBit) {
    const VcdDump vectors = CountAndCallDump();
    const VcdDump bits = CountAndCallDump(VcdForm::Bits);
    int compared = 0;
    for (const auto& [name, width] : vectors.Widths) {
        // Turns a vector's name into the stem of its bit signals: the top scope and its dot are
        // cut off and the other dots become underscores. Bit 0 of "zelmar.row.CA" is then looked
        // up as "zelmar.row_CA_0".
        std::string bitName = name.substr(std::string(kVcdTopScope).size() + 1);
        for (char& c : bitName) c = c == '.' ? '_' : c;
        for (std::uint64_t t = 0; t <= vectors.LastTime; ++t) {
            // Bits are joined from the lowest up, so 1, 0, 0, 1 gives 9. One bit without a value
            // makes the whole result nullopt, and it stays so for the remaining bits. That matches
            // a vector without a value, such as the row at time 0.
            std::optional<std::uint64_t> assembled = 0;
            for (int bit = 0; bit < width; ++bit) {
                const auto value = bits.ValueAt("zelmar." + bitName + "_" + std::to_string(bit), t);
                assembled = value && assembled ? std::optional(*assembled | (*value << bit)) : std::nullopt;
            }
            EXPECT_EQ(assembled, vectors.ValueAt(name, t)) << name << " at " << t;
            ++compared;
        }
    }
    // The comparison runs over the names found in the dump, so a signal missing from it would go
    // unnoticed without this count.
    EXPECT_EQ(vectors.Widths.size(), VcdSignals().size());
    EXPECT_GT(compared, 0);
}

// The save file names the dump and its filters by the paths beside it, and
// every trace it opens is a signal of the dump.
TEST(GtkwaveFiles, SaveFileOpensSignalsOfTheDumpWithTheirFilters) {
    const std::vector<NamedText> files =
        GtkwaveFiles("/work/runs/run.vcd", test::CountAndCallProgram(), Language::English);
    // Stops the test here on a wrong count, since the fixed indexes below would otherwise reach
    // past the end of the list.
    ASSERT_EQ(files.size(), 6u);
    EXPECT_EQ(files[0].Name, "/work/runs/run.gtkw");
    const std::string& save = files[0].Text;
    EXPECT_NE(save.find("[dumpfile] \"/work/runs/run.vcd\""), std::string::npos);
    for (std::size_t i = 1; i < files.size(); ++i) {
        // A filter's number in the save file is its position in the list, with the save file
        // itself at 0. The closing line break keeps a longer path from matching.
        EXPECT_NE(save.find("^" + std::to_string(i) + " " + files[i].Name + "\n"), std::string::npos) << files[i].Name;
    }
    EXPECT_EQ(files[2].Name, "/work/runs/run.CA.txt");

    const VcdDump dump = CountAndCallDump();
    std::istringstream lines(save);
    int traces = 0;
    for (std::string line; std::getline(lines, line);) {
        // Lines starting with one of these characters hold settings, filter references, headings
        // or comments. What is left is taken as a trace and must name a signal.
        if (line.empty() || std::string("@^[*-").find(line.front()) != std::string::npos) continue;
        // A one-bit signal has no bracket. find then returns npos and substr keeps the whole line.
        const std::string name = line.substr(0, line.find('['));
        EXPECT_TRUE(dump.Widths.contains(name)) << line;
        // The name is tested again because EXPECT_TRUE lets the test go on, and at() would throw
        // for an unknown name. A signal eight bits wide must be written with "[7:0]".
        if (dump.Widths.contains(name) && dump.Widths.at(name) > 1) {
            EXPECT_EQ(line, name + "[" + std::to_string(dump.Widths.at(name) - 1) + ":0]");
        }
        ++traces;
    }
    // Guards against a save file whose lines are all skipped, which would pass the loop without a
    // single check.
    EXPECT_GE(traces, 20);
}

TEST(GtkwaveFiles, FiltersNameEveryByteByWhatItsBitsMean) {
    const ProgramMemory program = test::CountAndCallProgram();
    // Returns the first line for the value, or an empty string if there is none. The space after
    // the number keeps 1 from matching the line for 18.
    const auto lineOf = [](const std::string& filter, int value) {
        std::istringstream lines(filter);
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind(std::to_string(value) + " ", 0) == 0) return line;
        }
        return std::string();
    };
    const std::string commands = GtkwaveFilter(field::CA, program, Language::English);
    EXPECT_EQ(lineOf(commands, 0), "0 Jnz AR");
    // Only the low four bits choose the command, yet each byte has its own line: 18 acts as 2, and
    // 255 as 15.
    EXPECT_EQ(lineOf(commands, 18), "18 Jnxt");
    EXPECT_EQ(lineOf(commands, 255), "255 Jc4 AR");
    // 25 is binary 11001: the low three bits give function 1 and the bits above them carry 3. In
    // the same way 12 in the next check is destination 4 with bit 3, M1, set.
    EXPECT_EQ(lineOf(GtkwaveFilter(field::FuncCO, program, Language::English), 25), "25 S-R-1+CO CO=3");
    EXPECT_EQ(lineOf(GtkwaveFilter(field::DestM1, program, Language::English), 12), "12 RON(B)=F/2,PQ=PQ/2 M1=1");
    EXPECT_EQ(lineOf(GtkwaveFilter(field::SrcM0, program, Language::Russian), 1),
              "1 R=\u0420\u041E\u041D(\u0410) S=\u0420\u041E\u041D(\u0412) M0=0");
    // -1 stands for no single field: it asks for the filter that gives each row number its decoded
    // row. Unlike the field filters it ends at the last row, so 16 has no line.
    const std::string rows = GtkwaveFilter(-1, program, Language::Russian);
    for (int row = 0; row < kProgramRows; ++row) {
        EXPECT_EQ(lineOf(rows, row),
                  std::to_string(row) + " " + DecodeMicroWord(program, static_cast<std::uint8_t>(row)));
    }
    EXPECT_EQ(lineOf(rows, 16), "");
}

}  // namespace
}  // namespace zelmar
