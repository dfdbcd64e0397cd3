// Single-field changes of a reference, sorted by what a test file makes of
// them, however long its cases run.
#include "core/mutants.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/program_text.h"
#include "core/registers.h"

namespace zelmar {
namespace {

// RON0 := RON1 and rest, checked over every RON1 after a billion billion
// cycles: each change runs at the speed of its loop, not of the count.
TEST(Mutants, ACaseOfEnormouslyManyCyclesIsMeasuredAtOnce) {
    const ProgramMemory copy = ParseProgramText("src=0A fn=or dest=B A=1 B=0\nend: Jmp end\n");
    TestCase every;
    every.Name = "every RON1";
    every.Cycles = 1'000'000'000'000'000'000ull;
    every.ForAll = {{*RegisterIndex("RON1"), {}}};
    for (unsigned v = 0; v < 16; ++v) every.ForAll[0].Values.push_back(static_cast<std::uint8_t>(v));
    every.Reference = copy;
    every.Compare = {*RegisterIndex("RON0")};
    const MutantFigures figures = MeasureTests({{every}}, copy, 2);
    EXPECT_TRUE(figures.ReferencePasses);
    EXPECT_EQ(figures.Rows, 0b11);
    EXPECT_EQ(figures.Changes, 240u);
    EXPECT_TRUE(figures.FalsePasses.empty());
    EXPECT_EQ(figures.Caught + figures.Equivalent, 240u);

    // Without the range, a change that copies RON2 instead passes the one
    // input RON1 = 0 and is shown wrong on RON1 = 1.
    every.ForAll.clear();
    every.Start = {{*RegisterIndex("RON1"), 0}};
    const MutantFigures weak = MeasureTests({{every}}, copy, 2);
    const auto copiesRON2 = std::find_if(weak.FalsePasses.begin(), weak.FalsePasses.end(), [](const FalsePass& pass) {
        return pass.Change.Row == 0 && pass.Change.Field == field::A && pass.Change.To == 2;
    });
    ASSERT_NE(copiesRON2, weak.FalsePasses.end());
    ASSERT_EQ(copiesRON2->Shown.Input.size(), 1u);
    EXPECT_EQ(copiesRON2->Shown.Input[0].Value, 1);
}

}  // namespace
}  // namespace zelmar
