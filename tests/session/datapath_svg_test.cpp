/*
 * Runs a small bench for a cycle, draws the data path as SVG, parses the text back and compares
 * the blocks' values, active marks and explanations with numbers worked out by hand. Bench sets up
 * one row and known registers, RunOne steps it and keeps both states, the record and the parsed
 * picture, and Active, Value and Attribute read that picture by element id. Values are drawn from
 * the state after the cycle and activity from its record, so the two must belong to the same step.
 * The last tests tie the same ids to the block list and to the boxes of the bench.
 */
#include "session/picture/datapath_svg.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/bench_run.h"
#include "core/explain.h"
#include "core/registers.h"
#include "core/sequencer_commands.h"
#include "session/run/run_words.h"
#include "tests/support/bench_programs.h"
#include "tests/support/svg_reader.h"

namespace zelmar {
namespace {

using Parsed = test::ParsedSvg;

// The tests look elements up by id, so a repeated id would leave it unclear which element was
// checked.
Parsed Parse(const std::string& svg) {
    Parsed parsed = test::ParseSvg(svg);
    // The first duplicate is read only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(parsed.DuplicateIds.empty()) << "an id twice: " << parsed.DuplicateIds.front();
    return parsed;
}

// The ids both levels of detail must contain. The list is built on the first call and shared
// afterwards.
const std::vector<std::string>& RequiredIds() {
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> list;
        for (int i = 0; i < 16; ++i) list.push_back("ron" + std::to_string(i));
        for (const char* id : {"pq", "port-a", "port-b", "d", "r", "s", "alu", "co", "f", "y", "shift-ron", "shift-pq",
                               "flags", "streg", "pc", "sp", "sequencer", "vu1out", "row"}) {
            list.emplace_back(id);
        }
        for (int i = 0; i < 4; ++i) list.push_back("stack" + std::to_string(i));
        return list;
    }();
    return ids;
}

// A bench whose row 0 (or row `row`) holds `word`, with distinct register
// values: RON3 = 5, RON4 = 3 and the rest 0, PQ = 6.
BenchState Bench(MicroWord word, int row = 0) {
    BenchState state;
    ResetBench(state);
    state.Program[static_cast<std::size_t>(row)] = word;
    // The cycle executes the row PC points at, so PC has to follow the word when it is placed
    // elsewhere.
    state.PC = static_cast<std::uint8_t>(row);
    state.RON[3] = 5;
    state.RON[4] = 3;
    state.PQ = 6;
    return state;
}

// Everything about one step, kept together so that a test can hold the picture against the bench
// it was drawn from.
struct Cycle {
    BenchState Before;
    BenchState After;
    CycleRecord Record;
    Parsed Picture;
};

Cycle RunOne(const BenchState& start, DatapathOptions options = {}) {
    // The run works on its own state; the start stays untouched and is kept as Before.
    BenchRun run(start);
    Cycle cycle;
    cycle.Before = start;
    cycle.Record = run.Step();
    cycle.After = run.Current();
    // The state is the one after the step, so a register written in the cycle already shows its
    // new value. The record says which blocks took part and which row ran.
    const std::string svg = DatapathSvg(cycle.After, &cycle.Record, options);
    cycle.Picture = Parse(svg);
    EXPECT_TRUE(cycle.Picture.WellFormed) << cycle.Picture.Error;
    return cycle;
}

// A missing element records a failure and answers false, so the test goes on and can report its
// other blocks.
bool Active(const Parsed& picture, const std::string& id) {
    const auto found = picture.ById.find(id);
    EXPECT_NE(found, picture.ById.end()) << "no element " << id;
    return found != picture.ById.end() && found->second.Classes.count("active") > 0;
}

int Value(const Parsed& picture, const std::string& id) {
    const auto found = picture.ById.find(id);
    EXPECT_NE(found, picture.ById.end()) << "no element " << id;
    // A missing element gives -1, which no drawn value equals, and keeps the end iterator from
    // being dereferenced. An element that exists must have a numeric data-value, since at and stoi
    // throw otherwise.
    if (found == picture.ById.end()) return -1;
    return std::stoi(found->second.Attributes.at("data-value"));
}

// Records no failure of its own: the words in brackets let a caller expect that an attribute is
// absent, as the checks of data-old do.
std::string Attribute(const Parsed& picture, const std::string& id, const std::string& name) {
    const auto found = picture.ById.find(id);
    if (found == picture.ById.end()) return "(no element)";
    const auto attribute = found->second.Attributes.find(name);
    return attribute == found->second.Attributes.end() ? "(none)" : attribute->second;
}

// The ids of the slice that a source, a destination or the stack may use,
// each checked active or not.
const std::vector<std::string> kChoosable{"ron3",   "ron4",      "pq",       "port-a",   "port-b",
                                          "d",      "shift-ron", "shift-pq", "stack0",   "stack1",
                                          "stack2", "stack3",    "sp",       "field-ar", "co"};

void ExpectActiveExactly(const Parsed& picture, const std::set<std::string>& expected) {
    for (const std::string& id : kChoosable) {
        // Checked both ways, so a block lit without cause fails just as one left dark. An expected
        // id that is not in kChoosable would go unnoticed, so a new one has to be added there too.
        EXPECT_EQ(Active(picture, id), expected.count(id) > 0) << id;
    }
    // These blocks work in each cycle, whatever the microword chooses.
    for (const char* always : {"r", "s", "alu", "f", "y", "flags", "streg", "pc", "sequencer", "vu1out", "row"}) {
        EXPECT_TRUE(Active(picture, always)) << always;
    }
}

TEST(DatapathSvg, EveryRequiredIdWithADecimalValueAndNothingActiveAtCycleZero) {
    for (const DatapathLevel level : {DatapathLevel::Simple, DatapathLevel::Detailed}) {
        for (const DatapathPalette palette : {DatapathPalette::Light, DatapathPalette::Dark}) {
            for (const Language language : {Language::Russian, Language::English}) {
                const BenchState state = test::CountAndCallBench();
                // The null record means that no cycle has run yet, so there is nothing to mark as
                // active.
                const std::string svg = DatapathSvg(state, nullptr, {level, palette, language});
                const Parsed picture = Parse(svg);
                ASSERT_TRUE(picture.WellFormed) << picture.Error;
                EXPECT_EQ(picture.Root, "svg");
                for (const std::string& id : RequiredIds()) {
                    ASSERT_EQ(picture.ById.count(id), 1u) << id;
                    const std::string value = Attribute(picture, id, "data-value");
                    // Needed besides the digit check below, which an empty string would pass.
                    EXPECT_FALSE(value.empty()) << id;
                    EXPECT_EQ(value.find_first_not_of("0123456789"), std::string::npos) << id << " " << value;
                    EXPECT_NE(Attribute(picture, id, "data-explain"), "(none)") << id;
                }
                for (const auto& [id, element] : picture.ById) EXPECT_EQ(element.Classes.count("active"), 0u) << id;
                EXPECT_EQ(Value(picture, "row"), 0);
                // Drawing the same state twice must give the same text, byte for byte.
                EXPECT_EQ(svg, DatapathSvg(state, nullptr, {level, palette, language})) << "not deterministic";
            }
        }
    }
}

// Drawn at its own size, no text is smaller than 9 pixels, at either level
// and in either language.
TEST(DatapathSvg, NoTextSmallerThanNineUnits) {
    BenchRun run(test::CountAndCallBench());
    // One step first, so that the picture also holds what is drawn only after a cycle.
    run.Step();
    for (const DatapathLevel level : {DatapathLevel::Simple, DatapathLevel::Detailed}) {
        for (const Language words : {Language::Russian, Language::English}) {
            const Parsed parsed = Parse(DatapathSvg(run, {level, DatapathPalette::Light, words}));
            EXPECT_GE(parsed.SmallestFontSize, 9.0) << static_cast<int>(level);
        }
    }
}

TEST(DatapathSvg, EachSourcePassesItsPairToTheAlu) {
    struct Case {
        int Source;
        int R, S;
        std::set<std::string> Active;
    };
    // A = 3 (RON3 = 5), B = 4 (RON4 = 3), PQ = 6, D = 2; function 0, CO 0;
    // destination 1 (Y only), so the only reads are the operands'.
    const Case cases[] = {
        {0, 5, 6, {"ron3", "port-a", "pq"}},
        {1, 5, 3, {"ron3", "ron4", "port-a", "port-b"}},
        {2, 0, 6, {"pq"}},
        {3, 0, 3, {"ron4", "port-b"}},
        {4, 0, 5, {"ron3", "port-a"}},
        {5, 2, 5, {"ron3", "port-a", "d"}},
        {6, 2, 6, {"d", "pq"}},
        {7, 2, 0, {"d"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("source " + std::to_string(c.Source));
        // Fields D, B, A, FuncCO, SrcM0, DestM1, CA and AR. Only the source varies, so a
        // difference between cases comes from the operand choice alone.
        const Cycle cycle = RunOne(Bench({2, 4, 3, 0, static_cast<std::uint8_t>(c.Source), 1, 2, 0}));
        std::set<std::string> expected = c.Active;
        expected.insert("co");  // an arithmetic function adds its carry-in
        ExpectActiveExactly(cycle.Picture, expected);
        EXPECT_EQ(Value(cycle.Picture, "r"), c.R);
        EXPECT_EQ(Value(cycle.Picture, "s"), c.S);
        // With function 0 and no carry the result is the plain sum: source 0 gives 5 + 6 = 11 and
        // source 6 gives 2 + 6 = 8. The mask keeps it to the four bits of the data path.
        EXPECT_EQ(Value(cycle.Picture, "f"), (c.R + c.S) & 15);
        EXPECT_EQ(Value(cycle.Picture, "y"), (c.R + c.S) & 15);
        // The ports and D show their values even when the source does not use them; only the
        // active mark tells the difference.
        EXPECT_EQ(Value(cycle.Picture, "port-a"), 5);
        EXPECT_EQ(Value(cycle.Picture, "port-b"), 3);
        EXPECT_EQ(Value(cycle.Picture, "d"), 2);
    }
}

TEST(DatapathSvg, EachFunctionGivesItsResult) {
    // Source 1: R = RON3 = 5, S = RON4 = 3; the worked examples of the ALU.
    const int results[] = {8, 13, 1, 7, 1, 2, 6, 9};
    for (int function = 0; function < 8; ++function) {
        SCOPED_TRACE("function " + std::to_string(function));
        const Cycle cycle = RunOne(Bench({0, 4, 3, static_cast<std::uint8_t>(function), 1, 1, 2, 0}));
        EXPECT_EQ(Value(cycle.Picture, "alu"), function);
        // For example, function 1 is S-R-1+CO: 3 - 5 - 1 + 0 = -3, which is 13 in four bits.
        // Function 5 inverts R first: 1010 AND 0011 = 2.
        EXPECT_EQ(Value(cycle.Picture, "f"), results[function]);
        EXPECT_EQ(Value(cycle.Picture, "flags"), cycle.After.Flags);
        // Functions 0 to 2 are the arithmetic ones and add the carry-in even when it is 0, so it
        // is active there. The logical ones leave it dark while it is 0.
        EXPECT_EQ(Active(cycle.Picture, "co"), function <= 2) << "the carry-in counts only in a sum";
    }
}

TEST(DatapathSvg, ACarryInIsDrawnWithItsValue) {
    // The carry-in is bit 3 of the function field, so 8 is function 0 with a carry: 5 + 3 + 1 = 9.
    const Cycle sum = RunOne(Bench({0, 4, 3, 8, 1, 1, 2, 0}));  // R+S+CO with CO = 1
    EXPECT_TRUE(Active(sum.Picture, "co"));
    EXPECT_EQ(Value(sum.Picture, "co"), 1);
    EXPECT_EQ(Value(sum.Picture, "f"), 9);
    const Cycle logic = RunOne(Bench({0, 4, 3, 12, 1, 1, 2, 0}));  // R*S with CO = 1: the flags see it
    EXPECT_TRUE(Active(logic.Picture, "co"));
    EXPECT_EQ(Value(logic.Picture, "co"), 1);
    // The same function as above without the carry bit, 12 - 8 = 4: the block goes dark but still
    // shows its 0.
    const Cycle none = RunOne(Bench({0, 4, 3, 4, 1, 1, 2, 0}));
    EXPECT_FALSE(Active(none.Picture, "co"));
    EXPECT_EQ(Value(none.Picture, "co"), 0);
}

TEST(DatapathSvg, EachDestinationWritesAndShiftsWhereItSays) {
    // DestM1 and M0 are what goes in; the other numbers are the values expected after the cycle.
    struct Case {
        int DestM1;  // destination with M1 in bit 3
        int M0;
        int RON4, PQ, Y;
        std::set<std::string> Active;
    };
    // F = D OR 0 = 9 (source 7, function 3); B = 4 (RON4 = 3), A = 3 (RON3 =
    // 5), PQ = 6. Values from the shifter's tables.
    const Case cases[] = {
        {0, 0, 3, 9, 9, {"pq", "shift-pq"}},
        {1, 0, 3, 6, 9, {}},
        {2, 0, 9, 6, 5, {"ron3", "port-a", "ron4", "port-b", "shift-ron"}},
        {3, 0, 9, 6, 9, {"ron4", "port-b", "shift-ron"}},
        {4, 0, 4, 3, 9, {"ron4", "port-b", "shift-ron", "pq", "shift-pq"}},
        {4, 1, 12, 3, 9, {"ron4", "port-b", "shift-ron", "pq", "shift-pq"}},
        {12, 0, 4, 11, 9, {"ron4", "port-b", "shift-ron", "pq", "shift-pq"}},
        {12, 1, 12, 11, 9, {"ron4", "port-b", "shift-ron", "pq", "shift-pq"}},
        {5, 0, 4, 6, 9, {"ron4", "port-b", "shift-ron"}},
        {5, 1, 12, 6, 9, {"ron4", "port-b", "shift-ron"}},
        {13, 1, 12, 6, 9, {"ron4", "port-b", "shift-ron"}},
        {6, 0, 2, 12, 9, {"ron4", "port-b", "shift-ron", "pq", "shift-pq"}},
        {14, 0, 2, 13, 9, {"ron4", "port-b", "shift-ron", "pq", "shift-pq"}},
        {14, 1, 2, 12, 9, {"ron4", "port-b", "shift-ron", "pq", "shift-pq"}},
        {7, 0, 2, 6, 9, {"ron4", "port-b", "shift-ron"}},
        {7, 1, 3, 6, 9, {"ron4", "port-b", "shift-ron"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("DestM1 " + std::to_string(c.DestM1) + " M0 " + std::to_string(c.M0));
        // Source 7 stays in the low three bits and M0 goes into bit 3, so the field is 7 or 15.
        const auto srcM0 = static_cast<std::uint8_t>(7 + 8 * c.M0);
        const Cycle cycle =
            RunOne(Bench({9, 4, 3, 3, srcM0, static_cast<std::uint8_t>(c.DestM1), 2, 0}), {DatapathLevel::Detailed});
        std::set<std::string> expected = c.Active;
        // D is the operand of source 7 in each case, so it is added here and not repeated in the
        // table.
        expected.insert("d");
        ExpectActiveExactly(cycle.Picture, expected);
        // The bench is checked before the picture, which tells a wrong shift from a wrong drawing.
        // Destination 4 moves F = 1001 right to 0100 = 4, or to 1100 = 12 when M0 enters at the
        // top, and PQ = 0110 to 0011 = 3, or to 1011 = 11 with M1.
        EXPECT_EQ(cycle.After.RON[4], c.RON4);
        EXPECT_EQ(Value(cycle.Picture, "ron4"), c.RON4);
        EXPECT_EQ(Value(cycle.Picture, "pq"), c.PQ);
        // Y carries F except for destination 2, where it carries port A, here 5.
        EXPECT_EQ(Value(cycle.Picture, "y"), c.Y);
        EXPECT_EQ(Value(cycle.Picture, "f"), 9);
        // In this table RON4 keeps its 3 only where it is not written. Where it changes, the
        // picture must also carry the old value and the "changed" class.
        if (c.RON4 != 3) {
            EXPECT_EQ(Attribute(cycle.Picture, "ron4", "data-old"), "3");
            EXPECT_TRUE(cycle.Picture.ById.at("ron4").Classes.count("changed"));
        } else {
            EXPECT_EQ(Attribute(cycle.Picture, "ron4", "data-old"), "(none)");
        }
        if (expected.count("shift-ron")) {
            // The shifter block shows what goes into the register, after the shift and not before
            // it.
            EXPECT_EQ(Value(cycle.Picture, "shift-ron"), c.RON4);
        }
        // The mask drops M1 from bit 3, so 12 is seen as destination 4. Destinations 4 to 7 shift,
        // and only they may mention a bit shifted in; the word searched for is Russian because the
        // options leave the language at its default.
        const bool shifts = (c.DestM1 & 7) >= 4;
        EXPECT_EQ(cycle.Picture.Text.find("вдвинут") != std::string::npos, shifts) << "the shift bits, detailed";
    }
}

// CA and StReg are set before the cycle; VU1Out, SP and the values are what it must leave behind.
struct SequencerCase {
    std::string Name;
    int CA;
    int StReg;
    int VU1Out;
    int SP;
    std::set<std::string> Active;
    std::map<std::string, int> Values;
};

TEST(DatapathSvg, EachGroupOfCommandsChoosesTheNextRow) {
    // Row 5, AR = 9; SP = 2, Stack = 11, 12, 13, 14 (the sequencer's test
    // vectors); the ALU does the default AND.
    const SequencerCase cases[] = {
        {"jump taken", 0, 0, 9, 2, {"field-ar"}, {}},
        {"jump not taken", 0, 1, 6, 2, {}, {}},
        {"jump", 1, 0, 9, 2, {"field-ar"}, {}},
        {"call", 5, 0, 9, 3, {"field-ar", "stack2", "sp"}, {{"stack2", 6}}},
        {"conditional call not taken", 4, 1, 6, 2, {}, {}},
        {"return", 6, 0, 12, 1, {"stack1", "sp"}, {{"stack1", 12}}},
        {"push", 9, 0, 6, 3, {"stack2", "sp"}, {{"stack2", 6}}},
        {"pop", 10, 0, 6, 1, {"stack1", "sp"}, {}},
        {"loop back to the top of the stack", 8, 0, 12, 2, {"stack1", "sp"}, {}},
        {"loop ends, popping", 8, 1, 6, 1, {"stack1", "sp"}, {}},
        {"to row 0", 3, 0, 0, 2, {}, {}},
    };
    for (const SequencerCase& c : cases) {
        SCOPED_TRACE(c.Name);
        BenchState state = Bench({0, 0, 0, 4, 7, 1, static_cast<std::uint8_t>(c.CA), 9}, 5);
        // SP names the next free place and the top lies one below it. With SP = 2 a call or push
        // writes the following row, 6, into Stack2 and moves SP to 3, while a return reads Stack1
        // = 12 and moves SP to 1.
        state.SP = 2;
        state.Stack = {11, 12, 13, 14};
        // Conditional commands test the flags latched earlier, so the condition has to be set up
        // before the cycle and not through this row's own result.
        state.StReg = static_cast<std::uint8_t>(c.StReg);
        const Cycle cycle = RunOne(state);
        std::set<std::string> expected = c.Active;
        expected.insert("d");  // the default AND reads D
        ExpectActiveExactly(cycle.Picture, expected);
        EXPECT_EQ(Value(cycle.Picture, "vu1out"), c.VU1Out);
        // PC takes the address the sequencer puts out, so after the cycle both show the next row.
        EXPECT_EQ(Value(cycle.Picture, "pc"), c.VU1Out);
        // An old value is expected only where the cycle changed the register, so the same line
        // would also suit a command that stays on row 5.
        EXPECT_EQ(Attribute(cycle.Picture, "pc", "data-old"), c.VU1Out == 5 ? "(none)" : "5");
        EXPECT_EQ(Value(cycle.Picture, "sp"), c.SP);
        EXPECT_EQ(Attribute(cycle.Picture, "sp", "data-old"), c.SP == 2 ? "(none)" : "2");
        EXPECT_EQ(Value(cycle.Picture, "sequencer"), c.CA);
        // The row block names the row that ran, not the one PC has moved on to.
        EXPECT_EQ(Value(cycle.Picture, "row"), 5);
        EXPECT_TRUE(Active(cycle.Picture, "prog5"));
        // Row 6 stays dark even where it comes next, because only the executed row is marked.
        EXPECT_FALSE(Active(cycle.Picture, "prog6"));
        for (const auto& [id, value] : c.Values) EXPECT_EQ(Value(cycle.Picture, id), value) << id;
        // A conditional command keeps StReg; any other latches the flags.
        const bool conditional = CommandOf(static_cast<std::uint8_t>(c.CA)).TestedBit != 0;
        EXPECT_EQ(Active(cycle.Picture, "latch"), !conditional);
        // The ALU result of this row is 0, which gives the flags the value 1. An unconditional
        // command therefore takes StReg from 0 to 1, while a conditional one leaves it as the case
        // set it.
        EXPECT_EQ(Value(cycle.Picture, "streg"), conditional ? c.StReg : 1);
    }
}

TEST(DatapathSvg, BlocksCarryTheirPartOfTheCyclesExplanation) {
    for (const Language language : {Language::Russian, Language::English}) {
        BenchRun run(test::CountAndCallBench());
        for (int k = 1; k <= 8; ++k) {
            SCOPED_TRACE(k);
            // A copy is needed because the step below moves the run on, and the explanation
            // compares the state before with the state after.
            const BenchState before = run.Current();
            const CycleRecord record = run.Step();
            const Parsed picture =
                Parse(DatapathSvg(run.Current(), &record, {DatapathLevel::Simple, DatapathPalette::Light, language}));
            ASSERT_TRUE(picture.WellFormed) << picture.Error;
            // The expected words come from the two states, while the picture is given the later
            // state and the record, so the two ways must agree on what happened.
            const CycleAccount account = AccountOfCycleIn(language, before, run.Current());
            // The row block carries the explanation of the whole cycle; the other blocks carry
            // only their own part of it.
            EXPECT_EQ(Attribute(picture, "row", "data-explain"), ExplainCycleIn(language, before, run.Current()));
            EXPECT_EQ(Attribute(picture, "sequencer", "data-explain"), account.Sequencer);
            EXPECT_EQ(Attribute(picture, "alu", "data-explain"), account.Alu);
            EXPECT_EQ(Attribute(picture, "y", "data-explain"), account.Write);
            EXPECT_EQ(Value(picture, "row"), record.Row);
            EXPECT_EQ(Value(picture, "ron1"), run.Current().RON[1]);
        }
    }
}

TEST(DatapathSvg, EnglishUsesLatinLettersAndItsOwnWords) {
    const Cycle cycle =
        RunOne(Bench({2, 4, 3, 0, 1, 3, 2, 0}), {DatapathLevel::Detailed, DatapathPalette::Dark, Language::English});
    // Drawn again because RunOne keeps only the parsed picture, and the searches below need the
    // raw text.
    const std::string svg =
        DatapathSvg(cycle.After, &cycle.Record, {DatapathLevel::Detailed, DatapathPalette::Dark, Language::English});
    EXPECT_NE(svg.find("Microprogram memory"), std::string::npos);
    EXPECT_NE(svg.find("RON"), std::string::npos);
    // The letters are written as escapes since Cyrillic РОН looks much like Latin letters in the
    // source.
    EXPECT_EQ(svg.find("\u0420\u041E\u041D"), std::string::npos) << "no Cyrillic РОН in English";
    EXPECT_NE(svg.find("#1e1f22"), std::string::npos) << "the dark background";
    // Without options the picture is in Russian on the light background, so this also pins the
    // defaults.
    const std::string russian = DatapathSvg(cycle.After, &cycle.Record);
    EXPECT_NE(russian.find("Память микропрограмм"), std::string::npos);
    EXPECT_NE(russian.find("#ffffff"), std::string::npos) << "the light background";
}

TEST(DatapathSvg, OutOfRangeBytesStillMakeAWellFormedPicture) {
    // No field fits its range here. RunOne checks that the picture is well formed after such a
    // cycle.
    BenchState state = Bench({255, 200, 250, 255, 255, 255, 255, 255});
    state.RON.fill(255);
    state.PQ = 255;
    state.StReg = 255;
    state.Flags = 255;
    state.SP = 3;
    const Cycle cycle = RunOne(state, {DatapathLevel::Detailed});
    // A block that vanished would give -1, so this asks for presence as well as for a readable
    // number.
    for (const std::string& id : RequiredIds()) EXPECT_GE(Value(cycle.Picture, id), 0) << id;
}

TEST(DatapathSvg, BlocksListTheSameAsThePicture) {
    const Cycle cycle = RunOne(Bench({2, 4, 3, 0, 1, 3, 2, 0}));
    const std::vector<DatapathBlock> blocks = DatapathBlocks(cycle.After, &cycle.Record, Language::Russian);
    for (const DatapathBlock& block : blocks) {
        SCOPED_TRACE(block.Id);
        // The block list and the SVG come from separate calls on the same state and record, and
        // must agree on value, activity and explanation. Blocks found only in the picture are not
        // looked for here.
        EXPECT_EQ(Value(cycle.Picture, block.Id), static_cast<int>(block.Value));
        EXPECT_EQ(Active(cycle.Picture, block.Id), block.Active);
        EXPECT_EQ(Attribute(cycle.Picture, block.Id, "data-explain"), block.Explain);
    }
}

TEST(DatapathSvg, AClickOnABlockFindsItsBoxOnTheBench) {
    using enum BenchBox::Kind;
    // A register block leads to its register, y and vu1out to the bench's output registers. Field
    // blocks and d lead to a byte of the program, counted as row * 8 + field, so with row 5 the
    // command is byte 40 + field::CA. A prog block brings its own row: prog2 leads to the AR byte
    // of row 2 whatever row is current. Blocks with no box, numbers out of range and a name
    // without its number give nothing.
    const std::pair<const char*, std::optional<BenchBox>> cases[] = {
        {"ron0", BenchBox{Register, *RegisterIndex("RON0")}},
        {"ron15", BenchBox{Register, *RegisterIndex("RON15")}},
        {"stack3", BenchBox{Register, *RegisterIndex("Stack3")}},
        {"pq", BenchBox{Register, *RegisterIndex("PQ")}},
        {"sp", BenchBox{Register, *RegisterIndex("SP")}},
        {"pc", BenchBox{Register, *RegisterIndex("PC")}},
        {"flags", BenchBox{Register, *RegisterIndex("Flags")}},
        {"streg", BenchBox{Register, *RegisterIndex("StReg")}},
        {"y", BenchBox{Register, *RegisterIndex("VS1Out")}},
        {"vu1out", BenchBox{Register, *RegisterIndex("VU1Out")}},
        {"field-ca", BenchBox{ProgramByte, 5 * 8 + field::CA}},
        {"field-funcco", BenchBox{ProgramByte, 5 * 8 + field::FuncCO}},
        {"d", BenchBox{ProgramByte, 5 * 8 + field::D}},
        {"prog2", BenchBox{ProgramByte, 2 * 8 + field::AR}},
        {"alu", std::nullopt},
        {"r", std::nullopt},
        {"ron16", std::nullopt},
        {"ron", std::nullopt},
        {"stack4", std::nullopt},
    };
    // The 5 is the current row, which matters only for ids that do not name a row or register
    // themselves.
    for (const auto& [id, box] : cases) EXPECT_EQ(BoxOfBlock(id, 5), box) << id;
}

}  // namespace
}  // namespace zelmar
