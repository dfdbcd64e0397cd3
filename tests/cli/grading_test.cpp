// Grading programs with the runner, as a teacher would over a folder of them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "cli/grading.h"
#include "core/cycle.h"
#include "core/registers.h"
#include "run_process.h"
#include "session/report/sha256.h"
#include "tests/core/bench_test_support.h"

namespace zelmar {
namespace {

namespace fs = std::filesystem;
using testing::ProcessResult;

// These tests start the runner as a separate process with grading options, then judge it by exit
// code, printed text and the CSV sheet it leaves behind. The Grading fixture loads the 128-byte
// reference program, and tests derive student programs from it by changing one byte in a private
// temporary folder. The Explain tests read the one-line-per-cycle account and pin its wording. The
// FirstDivergence tests call the library directly and hold its answer against a plain loop that
// steps both programs and compares registers after every cycle.
const std::string kReference = std::string(ZELMAR_EXAMPLES_DIR) + "/count-and-call.rom";

ProcessResult Runner(const std::vector<std::string>& arguments) {
    return testing::RunProcess(ZELMAR_RUN_PATH, arguments);
}

class Grading : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's
        // folders. Tests within one process reuse the name, which works because TearDown removes
        // the folder after each.
        folder_ = fs::temp_directory_path() / ("zelmar-grading-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        std::ifstream in(kReference, std::ios::binary);
        reference_.assign(std::istreambuf_iterator<char>(in), {});
        // Sixteen rows of eight bytes. Variant indexes into this string without a bounds check, so
        // a missing or short example has to stop the test here; a fatal failure in SetUp skips the
        // test body.
        ASSERT_EQ(reference_.size(), 128u);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // The reference program with one byte changed, saved under `name`.
    std::string Variant(const std::string& name, int byte, char value) {
        std::string bytes = reference_;
        // The offset is 8 * row + field, so 8 * 2 + 6 = 22 is field 6 of row 2. It must stay below
        // 128.
        bytes[byte] = value;
        const fs::path path = folder_ / name;
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the path reaches the runner.
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    std::string ReadFile(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        // A file that cannot be opened yields an empty string, so a missing sheet shows up as a
        // failed comparison in the caller.
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // What sha256sum prints for the file.
    std::string FileSha256(const fs::path& path) {
        const std::string bytes = ReadFile(path);
        // The argument only points into `bytes`, which therefore has to be a named local that
        // outlives the call.
        return Sha256Hex({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    }

    fs::path folder_;
    std::string reference_;
};

TEST_F(Grading, ExpectPassesWhenEveryValueMatches) {
    // Eight cycles bring the example to rest: row 0 loads 2 into RON1, rows 1 and 2 run twice to
    // count it down to 0, row 3 calls row 6, which returns to row 4. Stack0 still holds the 4 that
    // the call pushed, although the return has popped it.
    const ProcessResult result =
        Runner({"--steps", "8", "--expect", "RON1=0", "--expect", "Stack0=4", "--expect", "PC=$4", kReference});
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    EXPECT_EQ(result.out.find("expect "), std::string::npos);
    EXPECT_NE(result.out.find(kReference + "  pass"), std::string::npos) << result.out;
}

TEST_F(Grading, ExpectPrintsEveryMismatchAndExitsWithThree) {
    // The matching SP sits between two mismatches, so this shows both that checking goes on after
    // the first mismatch and that a match prints nothing.
    const ProcessResult result =
        Runner({"--steps", "8", "--expect", "RON1=1", "--expect", "SP=0", "--expect", "StReg=9", kReference});
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_NE(result.out.find("expect RON1: expected 1, got 0\n"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("expect StReg: expected 9, got 1\n"), std::string::npos);
    EXPECT_EQ(result.out.find("expect SP"), std::string::npos);
}

TEST_F(Grading, CompareFindsTheFirstCycleRowAndRegisterThatDiffer) {
    // Row 2 made to jump on Z = 1 instead of Z = 0: the count loop is left at once.
    const std::string student = Variant("student.rom", 8 * 2 + 6, 12);
    const ProcessResult result = Runner({"--steps", "8", "--compare", kReference, student});
    EXPECT_EQ(result.exitCode, 3) << result.err;
    // In cycle 3 the reference takes the jump from row 2 back to row 1, while the student program
    // falls through to row 3. The report names the cycle and row that ran, then the student's
    // value before the reference's.
    EXPECT_NE(result.out.find("compare: cycle 3, row 2: PC 3, reference 1\n"), std::string::npos) << result.out;
}

TEST_F(Grading, CompareAgreesWithItself) {
    // Without --steps the comparison covers 16 cycles, which the message below states.
    const ProcessResult result = Runner({"--compare", kReference, kReference});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.out.find("compare: agrees with the reference for all 16 cycles"), std::string::npos);
}

TEST_F(Grading, AFolderOfProgramsGivesASummaryAndACsvGradeSheet) {
    const std::string same = Variant("anna.rom", 8 * 15 + 7, 0);  // an unused byte: same program
    // The comma in the name is deliberate: it forces the sheet to quote the file field.
    const std::string wrong = Variant("boris, jr.rom", 0, 3);     // loads 3 instead of 2
    // This path is never written, so the runner meets a file it cannot open after two it can.
    const std::string missing = (folder_ / "vera.rom").string();
    const fs::path sheet = folder_ / "grades.csv";
    const ProcessResult result =
        Runner({"--steps", "8", "--compare", kReference, "--csv", sheet.string(), same, wrong, missing});
    EXPECT_EQ(result.exitCode, 4) << "an unreadable program outranks a failing one";
    EXPECT_NE(result.err.find("vera.rom: File not found"), std::string::npos);
    EXPECT_NE(result.out.find("== " + wrong + "\n"), std::string::npos);
    EXPECT_NE(result.out.find("file"), std::string::npos);
    // The whole sheet is compared byte for byte: a UTF-8 byte order mark, CRLF line ends, and
    // quotes only around fields that hold a comma. The missing program keeps its row, with the
    // error text in place of a difference and an empty hash because there were no bytes to hash.
    EXPECT_EQ(ReadFile(sheet),
              "\xEF\xBB\xBF"
              "file,verdict,first difference,sha256\r\n" +
                  same + ",pass,," + FileSha256(same) + "\r\n\"" + wrong +
                  "\",FAIL,\"cycle 1, row 0: VS1Out 3, reference 2\"," + FileSha256(wrong) + "\r\n" + missing +
                  ",error,File not found,\r\n");
}

TEST_F(Grading, CsvWithoutAGradeIsAUsageError) {
    const ProcessResult result = Runner({"--csv", (folder_ / "x.csv").string(), kReference});
    EXPECT_EQ(result.exitCode, 2);
    // The mistake must be caught before the sheet is opened, otherwise an empty file would be left
    // behind.
    EXPECT_FALSE(fs::exists(folder_ / "x.csv"));
}

// A file name may hold quotes, backslashes and control characters; the
// grading lines must stay one valid JSON object each.
TEST_F(Grading, JsonGradingEscapesFileNamesAndKeepsOneObjectALine) {
    const std::string odd = Variant("tab\there \"q\" back\\slash.rom", 8 * 15 + 7, 0);
    const ProcessResult result = Runner({"--steps", "8", "--json", "--expect", "RON1=1", odd, kReference});
    EXPECT_EQ(result.exitCode, 3) << result.err;
    const std::string oddJson = "\"" + folder_.string() + "/tab\\u0009here \\\"q\\\" back\\\\slash.rom\"";
    const std::string referenceJson = "\"" + kReference + "\"";
    const std::string mismatch = "{\"expect\":\"RON1\",\"expected\":1,\"actual\":0}";
    // Order matters: a file line and its mismatches come for one program after the other, and the
    // verdicts follow together once both have run.
    const std::vector<std::string> expected = {
        "{\"file\":" + oddJson + "}",
        mismatch,
        "{\"file\":" + referenceJson + "}",
        mismatch,
        "{\"file\":" + oddJson + ",\"verdict\":\"FAIL\",\"first_difference\":\"RON1: expected 1, got 0\"}",
        "{\"file\":" + referenceJson + ",\"verdict\":\"FAIL\",\"first_difference\":\"RON1: expected 1, got 0\"}",
    };
    std::vector<std::string> grading;  // every line but the states
    std::istringstream in(result.out);
    for (std::string line; std::getline(in, line);) {
        // The cast is needed where char is signed: a byte of 0x80 or more, as in a UTF-8 path,
        // would otherwise compare as negative and fail.
        for (const char c : line) EXPECT_GE(static_cast<unsigned char>(c), 0x20) << line;
        // With --steps 8 the printed state begins with cycle 8, which tells it from the grading
        // lines.
        if (!line.starts_with("{\"cycle\":8,")) grading.push_back(line);
    }
    EXPECT_EQ(grading, expected) << result.out;
}

TEST_F(Grading, AnUnreadableReferenceExitsWithTwoAndAnUnwritableSheetWithOne) {
    const std::string missing = (folder_ / "absent.rom").string();
    ProcessResult result = Runner({"--compare", missing, kReference});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find(missing + ": File not found"), std::string::npos) << result.err;
    EXPECT_TRUE(result.out.empty()) << "no program runs without its reference";

    // The parent folder does not exist, so the sheet cannot be created even though the comparison
    // itself would succeed.
    const std::string sheet = (folder_ / "absent" / "grades.csv").string();
    result = Runner({"--compare", kReference, "--csv", sheet, kReference});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find(sheet + ": Invalid filename"), std::string::npos) << result.err;
    // The fixture folder starts empty and this test saves no variant in it, so anything found here
    // would come from the runner.
    EXPECT_TRUE(fs::is_empty(folder_)) << "nothing is left behind";
}

TEST(Explain, GivesOneLineForEveryCycle) {
    const ProcessResult result = Runner({"--steps", "8", "--explain", kReference});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    std::vector<std::string> lines;
    std::istringstream in(result.out);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("cycle ") && line.find(": row ") != std::string::npos) lines.push_back(line);
    }
    // Fatal, because the checks below index into `lines`.
    ASSERT_EQ(lines.size(), 8u) << result.out;
    EXPECT_EQ(lines[0],
              "cycle 1: row 0: Jnxt -> next 1; ALU D{RvS}0: R=2 S=0 CO=0 -> F=2; Y=2, RON1=2; StReg latched 12");
    EXPECT_EQ(lines[2],
              "cycle 3: row 2: Jnz AR=1, Z=0 in StReg holds -> next 1; ALU D{R*S}0: R=0 S=0 CO=0 -> F=0; Y=0, no "
              "register written; StReg kept 8");
    // The cut lengths keep the sequencer part and drop the ALU part. The next one ends inside the
    // word "next", so the call's target is confirmed by cycle 7 running row 6.
    EXPECT_EQ(lines[4].substr(0, 54), "cycle 5: row 2: Jnz AR=1, Z=0 in StReg fails -> next 3");
    EXPECT_EQ(lines[5].substr(0, 40), "cycle 6: row 3: Call AR=6, push 4 -> nex");
    EXPECT_EQ(lines[6].substr(0, 36), "cycle 7: row 6: Ret, pop 4 -> next 4");
}

// The lines of an --explain run that account for one cycle each.
std::vector<std::string> ExplainLines(const std::vector<std::string>& arguments) {
    const ProcessResult result = Runner(arguments);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    std::vector<std::string> lines;
    std::istringstream in(result.out);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("cycle ") && line.find(": row ") != std::string::npos) lines.push_back(line);
    }
    return lines;
}

TEST(Explain, NamesWhatEachStackCommandAndShiftingDestinationMoved) {
    // Default ALU work on every row; "Clnz AR" to 3 at row 0, "Pop" at 1,
    // "Jsnc4" at 2, "Jsp" at 3.
    std::string bytes;
    // The length 8 is required: the literal starts with a zero byte, and without a length the
    // string would end there and be empty.
    for (int row = 0; row < 16; ++row) bytes += std::string("\x00\x00\x00\x04\x07\x01\x02\x00", 8);
    const auto command = [&bytes](int row, char ca, char ar) {
        bytes[8 * row + 6] = ca;
        bytes[8 * row + 7] = ar;
    };
    command(0, 4, 3);
    command(1, 10, 0);
    command(2, 11, 0);
    command(3, 7, 0);
    const fs::path file = fs::temp_directory_path() / ("zelmar-explain-" + std::to_string(::getpid()) + ".rom");
    std::ofstream(file, std::ios::binary) << bytes;
    const std::vector<std::string> stack = ExplainLines({"--steps", "5", "--explain", file.string()});
    fs::remove(file);
    // Rows run in the order 0, 3, 1, 2, 0. The call at row 0 pushes 1, "Jsp" goes to that 1
    // without popping it, and "Pop" then drops it. By cycle 5 the Z bit has changed, so the same
    // call at row 0 is not taken and nothing is pushed.
    const std::vector<std::string> sequencer = {
        "cycle 1: row 0: Clnz AR=3, Z=0 in StReg holds, push 1 -> next 3",
        "cycle 2: row 3: Jsp, top of stack 1 -> next 1",
        "cycle 3: row 1: Pop, pop 1 dropped -> next 2",
        "cycle 4: row 2: Jsnc4, C4=0 in StReg holds, top of stack 0 -> next 0",  // SP 0: the top is entry 3
        "cycle 5: row 0: Clnz AR=3, Z=0 in StReg fails -> next 1",
    };
    ASSERT_EQ(stack.size(), sequencer.size());
    // The text before the first semicolon is the sequencer's part.
    for (std::size_t i = 0; i < stack.size(); ++i) EXPECT_EQ(stack[i].substr(0, stack[i].find(';')), sequencer[i]);

    // The write-back part of each line, between the ALU's and the latch's.
    const std::vector<std::string> shifts =
        ExplainLines({"--steps", "9", "--explain", std::string(ZELMAR_EXAMPLES_DIR) + "/pair-shifts.rom"});
    ASSERT_EQ(shifts.size(), 9u);
    const auto writeBack = [](const std::string& line) {
        const std::size_t start = line.find("; Y=") + 2;
        return line.substr(start, line.find("; StReg") - start);
    };
    EXPECT_EQ(writeBack(shifts[1]), "Y=6, PQ=6");
    // F = 9 halves to 4, and its lost low bit becomes the top bit of PQ: the 6 from the line
    // before halves to 3, plus 8 gives 11.
    EXPECT_EQ(writeBack(shifts[2]), "Y=9, RON2=4, PQ=11 (РОН(B)=F/2,PQ=PQ/2)");
    // PQ is absent from the text when the destination shifts F alone.
    EXPECT_EQ(writeBack(shifts[6]), "Y=6, RON2=3 (РОН(B)=F/2)");
    EXPECT_EQ(writeBack(shifts[7]), "Y=3, RON2=6, PQ=2 (РОН(B)=F*2,PQ=PQ*2)");
    EXPECT_EQ(writeBack(shifts[8]), "Y=6, RON2=12 (РОН(B)=F*2)");
}

// The first divergence by stepping both programs with StepCycle and
// comparing every register after every cycle.
std::optional<Divergence> DivergenceStepByStep(BenchState program, BenchState reference, std::uint64_t steps) {
    for (std::uint64_t cycle = 1; cycle <= steps; ++cycle) {
        // Read before stepping, since StepCycle moves PC on and the report needs the row that ran.
        const std::uint8_t row = program.PC;
        StepCycle(program);
        StepCycle(reference);
        // Index order decides which register is named when several differ in the same cycle;
        // FirstDivergence has to choose the same one.
        for (int i = 0; i < kNamedRegisters; ++i) {
            if (RegisterAt(program, i) != RegisterAt(reference, i)) {
                return Divergence{cycle, row, std::string(kRegisterNames[static_cast<std::size_t>(i)]),
                                  RegisterAt(program, i), RegisterAt(reference, i)};
            }
        }
    }
    return std::nullopt;
}

// Programs one byte apart from the same start: most part at once or never.
TEST(FirstDivergence, RandomPairsPartWhereAStepByStepComparisonFinds) {
    // A fixed seed makes a failing pair number repeatable.
    std::mt19937 random(2612);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> place(0, kProgramBytes - 1);
    int parted = 0;
    for (int n = 0; n < 300; ++n) {
        BenchState program = RandomBench(random);
        // Half of the pairs start with registers cut to their low two bits, 0 to 3, so 13 becomes
        // 1; the others keep the full random values.
        if (n % 2 == 0) {
            for (int i = 0; i < kNamedRegisters; ++i) RegisterAt(program, i) &= 3;
        }
        BenchState reference = program;
        // The new byte may equal the old one, or lie in a row that never runs; then both searches
        // must report no divergence.
        ProgramByte(reference.Program, place(random)) = static_cast<std::uint8_t>(byte(random));
        const std::optional<Divergence> expected = DivergenceStepByStep(program, reference, 3000);
        const std::optional<Divergence> found = FirstDivergence(program, reference, 3000);
        SCOPED_TRACE("pair " + std::to_string(n));
        ASSERT_EQ(found.has_value(), expected.has_value());
        if (expected) {
            ++parted;
            EXPECT_EQ(Describe(*found), Describe(*expected));
        }
    }
    // Guards the test itself: of 300 pairs, some must part and some must agree, or one of the two
    // outcomes would go unchecked.
    EXPECT_GT(parted, 10);
    EXPECT_LT(parted, 290);
}

// A counter of four-bit digits in RON0 upwards, two rows a digit (add 1 and
// latch, then "Jnz" back to row 0 unless the digit wrapped), then a row that
// jumps to itself; `step` is what the digit `changed` adds.
BenchState Counter(int digits, int changed, std::uint8_t step) {
    BenchState state;
    ResetBench(state);
    for (int digit = 0; digit < digits; ++digit) {
        const auto d = static_cast<std::uint8_t>(digit);
        state.Program[2 * digit] = {digit == changed ? step : std::uint8_t{1}, d, d, 0, 5, 3, 2, 0};
        state.Program[2 * digit + 1] = {0, 0, 0, 4, 7, 1, 0, 0};
    }
    state.Program[2 * digits] = {0, 0, 0, 4, 7, 1, 1, static_cast<std::uint8_t>(2 * digits)};
    return state;
}

// Pairs that part only after many turns of their loops, or agree for good.
TEST(FirstDivergence, LatePartingsAndLoopsThatAgree) {
    struct Case {
        const char* name;
        BenchState program;
        BenchState reference;
    };
    const Case cases[] = {
        {"the third digit counts by 2", Counter(3, -1, 1), Counter(3, 2, 2)},
        {"the fourth digit counts by 3", Counter(4, -1, 1), Counter(4, 3, 3)},
        {"a row never reached differs", Counter(2, -1, 1),
         [] {
             BenchState other = Counter(2, -1, 1);
             // Two digits use rows 0 to 4, so row 9 is never run and the programs agree despite
             // the differing byte.
             other.Program[9].D = 7;
             return other;
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Divergence> expected = DivergenceStepByStep(c.program, c.reference, 20'000);
        const std::optional<Divergence> found = FirstDivergence(c.program, c.reference, 20'000);
        ASSERT_EQ(found.has_value(), expected.has_value());
        if (expected) {
            // Makes sure the case really is a late parting, after several turns of the loop.
            EXPECT_GT(expected->cycle, 64u);
            EXPECT_EQ(Describe(*found), Describe(*expected));
        }
    }
}

TEST(FirstDivergence, ProgramsThatAgreeInALoopEndTheSearch) {
    std::mt19937 random(3);
    const BenchState program = RandomBench(random);
    // Stepping 2^60 cycles one by one would not finish, so this test ends only if the search stops
    // once the pair's states repeat.
    EXPECT_FALSE(FirstDivergence(program, program, std::uint64_t{1} << 60).has_value());
}

}  // namespace
}  // namespace zelmar
