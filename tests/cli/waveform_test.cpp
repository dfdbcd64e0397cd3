// The runner's dump of a run read back by GTKWave's own tools and by
// sigrok-cli, every value held against the runner's trace of the same run;
// and what a run and a test file cover.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <regex>
#include <sstream>

#include "run_process.h"
#include "scratch_files.h"
#include "tests/support/vcd_reader.h"

namespace zelmar {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::RunProcess;

const std::string kMultiply = std::string(ZELMAR_EXAMPLES_DIR) + "/multiply.rom";
const std::string kCountAndCall = std::string(ZELMAR_EXAMPLES_DIR) + "/count-and-call.rom";
// The dumps and the trace are both made with this number of steps, so time t in a dump and entry t
// of the trace mean the same moment.
constexpr int kCycles = 40;

testing::ProcessResult Runner(const std::vector<std::string>& arguments) {
    return RunProcess(ZELMAR_RUN_PATH, arguments);
}

// The bench after each cycle, 0 to kCycles, as the runner's JSON trace says.
struct TracedState {
    std::map<std::string, std::uint64_t> Values;  // by the dump's names below the top scope
    // Empty when the trace line gives no number for the row.
    std::optional<std::uint64_t> Row;
};

// Turns "1,2,15" into three numbers. stoull throws on anything that is not a number, so the caller
// passes only what its pattern has held to digits and commas.
std::vector<std::uint64_t> Numbers(const std::string& list) {
    std::vector<std::uint64_t> numbers;
    std::istringstream in(list);
    for (std::string number; std::getline(in, number, ',');) numbers.push_back(std::stoull(number));
    return numbers;
}

TracedState ParseState(const std::string& line) {
    TracedState state;
    // Takes only names followed directly by digits, so a list or a null value is passed over.
    // Lists are picked up by the second pattern below.
    static const std::regex kField("\"(\\w+)\":(\\d+)");
    for (std::sregex_iterator it(line.begin(), line.end(), kField), end; it != end; ++it) {
        const std::string name = (*it)[1];
        // The cycle is not a signal in the dump; the position in the trace already tells the time.
        if (name == "cycle") continue;
        if (name == "row") {
            state.Row = std::stoull((*it)[2]);
        } else {
            state.Values[name] = std::stoull((*it)[2]);
        }
    }
    // Spreads a list into numbered names, so "RON":[7,0] gives RON0 = 7 and RON1 = 0, the names
    // the dump uses.
    static const std::regex kList("\"(Stack|RON)\":\\[([0-9,]+)\\]");
    for (std::sregex_iterator it(line.begin(), line.end(), kList), end; it != end; ++it) {
        const std::vector<std::uint64_t> values = Numbers((*it)[2]);
        for (std::size_t i = 0; i < values.size(); ++i)
            state.Values[std::string((*it)[1]) + std::to_string(i)] = values[i];
    }
    return state;
}

// The trace has a line only after each cycle, so the state before the first one comes from a
// separate run of 0 steps. Entry t is then the bench after t cycles, kCycles + 1 entries in all.
std::vector<TracedState> TraceOf(const std::string& program) {
    std::vector<TracedState> states{ParseState(Runner({"--steps", "0", "--json", program}).out)};
    std::istringstream lines(Runner({"--steps", std::to_string(kCycles), "--trace", "--json", program}).out);
    for (std::string line; std::getline(lines, line);) states.push_back(ParseState(line));
    return states;
}

// Every value the dump must hold at time t: the registers, the flag bits,
// the row run and its fields from the program file's bytes.
std::map<std::string, std::optional<std::uint64_t>> Wanted(const TracedState& state, const std::string& bytes) {
    std::map<std::string, std::optional<std::uint64_t>> wanted;
    for (const auto& [name, value] : state.Values) wanted[name] = value;
    // The order is the bit order, lowest first: Flags = 5 means that Z and OVR are set. StReg has
    // only the first four.
    const char* flags[] = {"Z", "F3", "OVR", "C4", "P", "G"};
    for (int bit = 0; bit < 6; ++bit) {
        wanted[std::string("flags.") + flags[bit]] = (state.Values.at("Flags") >> bit) & 1;
        if (bit < 4) wanted[std::string("streg.") + flags[bit]] = (state.Values.at("StReg") >> bit) & 1;
    }
    const char* fields[] = {"D", "B", "A", "FuncCO", "SrcM0", "DestM1", "CA", "AR"};
    // The low four bits pick one of the 16 rows. Without a row, this and all the fields are wanted
    // as unknown, not as 0.
    wanted["row.row"] = state.Row ? std::optional(*state.Row & 15) : std::nullopt;
    // A row is 8 bytes in the order of the names above, so CA of row 2 is byte 2 * 8 + 6 = 22. The
    // cast to unsigned char keeps bytes from 128 up from turning negative.
    for (int field = 0; field < 8; ++field) {
        wanted[std::string("row.") + fields[field]] =
            state.Row ? std::optional<std::uint64_t>(static_cast<unsigned char>(bytes[(*state.Row & 15) * 8 + field]))
                      : std::nullopt;
    }
    return wanted;
}

// Gives each test an empty folder for its dumps, named by process id so that test processes
// running together do not share one.
class WaveformFiles : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("zelmar-waveform-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    std::string In(const std::string& name) const { return (folder_ / name).string(); }

    fs::path folder_;
};

TEST_F(WaveformFiles, GtkwavesFstOfTheDumpHoldsEveryValueOfTheRun) {
    ASSERT_EQ(Runner({"--steps", std::to_string(kCycles), "--vcd", In("run.vcd"), kMultiply}).exitCode, 0);
    // The dump comes with a GTKWave save file and text files beside it, all named after the dump.
    for (const char* beside :
         {"run.gtkw", "run.row.txt", "run.CA.txt", "run.FuncCO.txt", "run.SrcM0.txt", "run.DestM1.txt"}) {
        EXPECT_TRUE(fs::exists(folder_ / beside)) << beside;
    }
    EXPECT_NE(ReadBytes(folder_ / "run.gtkw").find("[dumpfile] \"" + In("run.vcd") + "\""), std::string::npos);
    // The dump goes to FST and back to VCD before it is read, so GTKWave's own converters have to
    // accept it and no value may be lost on the way.
    ASSERT_EQ(RunProcess(ZELMAR_VCD2FST, {In("run.vcd"), In("run.fst")}).exitCode, 0);
    const testing::ProcessResult back = RunProcess(ZELMAR_FST2VCD, {In("run.fst")});
    ASSERT_EQ(back.exitCode, 0) << back.err;
    const testing::VcdDump dump = testing::ReadVcd(back.out);
    EXPECT_EQ(dump.Version.rfind("ZELMAR", 0), 0u) << dump.Version;

    const std::vector<TracedState> trace = TraceOf(kMultiply);
    // The loop below indexes the trace by time, so a short trace has to end the test here.
    ASSERT_EQ(trace.size(), static_cast<std::size_t>(kCycles + 1));
    const std::string bytes = ReadBytes(kMultiply);
    int compared = 0;
    for (std::uint64_t t = 0; t <= kCycles; ++t) {
        for (const auto& [name, value] : Wanted(trace[t], bytes)) {
            EXPECT_EQ(dump.ValueAt("zelmar." + name, t), value) << name << " at " << t;
            ++compared;
        }
    }
    // Guards against comparing too little: a name missing from the trace would drop out of Wanted
    // unnoticed. Each moment has 27 traced values, 6 flag bits, 4 bits of StReg and 9 for the row
    // and its fields, 46 in all, or 1886 over 41 moments.
    EXPECT_EQ(compared, (kCycles + 1) * (27 + 6 + 4 + 9));
}

TEST_F(WaveformFiles, SigrokReadsEveryValueOfTheRunFromTheDumpInBits) {
    ASSERT_EQ(Runner({"--steps", std::to_string(kCycles), "--vcd", In("bits.vcd"), "--vcd-bits", kMultiply}).exitCode,
              0);
    // dedup=false keeps samples that repeat the one before, so the table has one line for each
    // moment and can be indexed by time. label=channel puts the channel names in the heading,
    // where Column looks them up.
    const testing::ProcessResult csv =
        RunProcess(ZELMAR_SIGROK_CLI, {"-i", In("bits.vcd"), "-I", "vcd", "-O", "csv:label=channel:dedup=false"});
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    const testing::SampleTable table = testing::ReadSigrokCsv(csv.out);
    ASSERT_EQ(table.Samples.size(), static_cast<std::size_t>(kCycles + 1));

    const std::vector<TracedState> trace = TraceOf(kMultiply);
    const std::string bytes = ReadBytes(kMultiply);
    for (std::uint64_t t = 0; t <= kCycles; ++t) {
        for (const auto& [name, value] : Wanted(trace[t], bytes)) {
            // Channels are named with underscores and a bit number, so bit 0 of "row.CA" is
            // "row_CA_0".
            std::string channel = name;
            for (char& c : channel) c = c == '.' ? '_' : c;
            const bool oneBit = name.rfind("flags.", 0) == 0 || name.rfind("streg.", 0) == 0;
            const int width = oneBit ? 1 : name == "row.row" ? 4 : 8;
            std::uint64_t read = 0;
            for (int bit = 0; bit < width; ++bit) {
                const int sample =
                    table.Samples[t][static_cast<std::size_t>(table.Column(channel + "_" + std::to_string(bit)))];
                // Bit 0 is the lowest: samples 1, 0, 1 for bits 0 to 2 make 5.
                read |= static_cast<std::uint64_t>(sample) << bit;
            }
            // sigrok reads an unknown bit as 0.
            EXPECT_EQ(read, value.value_or(0)) << name << " at " << t;
        }
    }
}

TEST_F(WaveformFiles, RunnerRefusesADumpItCannotWrite) {
    struct Refused {
        const char* Why;
        std::vector<std::string> Arguments;
    };
    const std::string tests = std::string(ZELMAR_EXAMPLES_DIR) + "/count-and-call.tests.toml";
    // Each of these is refused for its arguments with status 2, before a dump is created. Checking
    // for a.vcd after each one shows that no refused run left a file behind.
    for (const Refused& refused : {
             Refused{"two programs", {"--vcd", In("a.vcd"), kMultiply, kCountAndCall}},
             Refused{"with --test", {"--vcd", In("a.vcd"), "--test", tests, kMultiply}},
             Refused{"bits without a dump", {"--vcd-bits", kMultiply}},
             Refused{"coverage as JSON", {"--coverage", "--json", kMultiply}},
             Refused{"too many cycles", {"--steps", "10000001", "--vcd", In("a.vcd"), kMultiply}},
         }) {
        const testing::ProcessResult result = Runner(refused.Arguments);
        EXPECT_EQ(result.exitCode, 2) << refused.Why << "\n" << result.err;
        EXPECT_FALSE(fs::exists(folder_ / "a.vcd")) << refused.Why;
    }
    // The arguments are fine this time and only the writing fails, as the folder does not exist.
    // That gives status 1, not 2, and the message names the file.
    const testing::ProcessResult unwritable = Runner({"--vcd", In("no/such/folder/a.vcd"), kMultiply});
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_NE(unwritable.err.find("a.vcd"), std::string::npos) << unwritable.err;
}

TEST(RunnerCoverage, TellsTheRowsARunNeverReaches) {
    const testing::ProcessResult result = Runner({"--steps", "5", "--coverage", kCountAndCall});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.out.find("Coverage: 5 cycles\n"), std::string::npos) << result.out;
    // Five cycles stay within rows 0 to 2, so all 13 others are listed.
    EXPECT_NE(result.out.find("Rows never run: 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15\n"), std::string::npos);
    const testing::ProcessResult russian = Runner({"--steps", "5", "--coverage", "--language", "ru", kCountAndCall});
    EXPECT_NE(russian.out.find("Строки, которые не выполнялись: 3, 4, 5"), std::string::npos) << russian.out;
}

// The cases together reach every row the program uses, and a program the
// cases never take a jump of shows it.
TEST(RunnerCoverage, TellsForEachProgramWhatTheCasesOfATestFileReachTogether) {
    const std::string tests = std::string(ZELMAR_EXAMPLES_DIR) + "/count-and-call.tests.toml";
    // The exit status is not checked: the test file belongs to count-and-call, and multiply is
    // here only to have a second program in the output.
    const testing::ProcessResult result = Runner({"--test", tests, "--coverage", kCountAndCall, kMultiply});
    const std::string& out = result.out;
    const std::size_t first = out.find("== " + kCountAndCall);
    const std::size_t second = out.find("== " + kMultiply);
    ASSERT_NE(first, std::string::npos) << out;
    ASSERT_NE(second, std::string::npos) << out;
    // Cuts out the first program's part, up to the second heading, so that a line about multiply
    // cannot satisfy the checks on count-and-call. This relies on the output keeping the order of
    // the command line.
    const std::string own = out.substr(first, second - first);
    EXPECT_NE(own.find("Coverage: "), std::string::npos) << own;
    // Rows 0 to 4 and row 6 are reached by the cases together, three more than the five cycles of
    // the test above get to.
    EXPECT_NE(own.find("Rows never run: 5, 7, 8, 9, 10, 11, 12, 13, 14, 15\n"), std::string::npos) << own;
    EXPECT_NE(out.find("Coverage: ", second), std::string::npos) << out;
}

}  // namespace
}  // namespace zelmar
