/*
 * Measures how well a test suite detects small errors in a reference program. MeasureTests finds
 * the rows the reference runs, makes every single-field change to them, and runs each changed
 * program against the tests. Changes that pass are then tried on the wider InputDomain, which
 * separates harmless ones from false passes. The changes are judged in parallel and tallied
 * afterwards in order.
 */
#include "core/mutants.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "core/cycle.h"
#include "core/parallel.h"
#include "core/registers.h"

namespace zelmar {
namespace {

// A run that has shown no new row for this many cycles is taken to show no
// more: enough for the loops of a course program, and no wait on a case
// of a billion cycles over many inputs.
constexpr std::uint64_t kCyclesWithoutANewRow = 4096;

// The linear search keeps the registers in the order they were first met.
void AddOnce(std::vector<int>& registers, int index) {
    if (std::find(registers.begin(), registers.end(), index) == registers.end()) registers.push_back(index);
}

// Every input of up to three registers of 16 values; past that, the
// default draws from the default seed.
constexpr std::uint64_t kMostDomainCombinations = 4096;

// Each verdict is a whole byte, so threads can write neighbouring vector elements without sharing
// a memory location.
enum class Verdict : std::uint8_t { Caught, Equivalent, Wrong };

}  // namespace

ProgramMemory Mutated(const ProgramMemory& program, const Mutation& mutation) {
    ProgramMemory changed = program;
    FieldAt(changed[static_cast<std::size_t>(mutation.Row)], mutation.Field) = mutation.To;
    return changed;
}

std::uint16_t RowsRun(const ProgramMemory& program, const std::vector<PreparedCase>& cases) {
    std::uint16_t rows = 0;
    for (const PreparedCase& prepared : cases) {
        for (std::size_t i = 0; i < prepared.Inputs.Count(); ++i) {
            std::vector<RegisterValue> input;
            for (std::size_t r = 0; r < prepared.Inputs.Width; ++r) {
                // Column r of an input belongs to the register at the same position in ForAll, so
                // the two orders must agree.
                input.push_back({prepared.Case.ForAll[r].Register, prepared.Inputs.Input(i)[r]});
            }
            BenchState state = CaseStart(program, prepared.Case, input);
            std::uint64_t sinceNewRow = 0;
            for (std::uint64_t c = 0; c < prepared.Case.Cycles && sinceNewRow < kCyclesWithoutANewRow; ++c) {
                // The row is marked before it is stepped, so a row that PC reaches after the last
                // cycle does not count as run. New means not yet seen for any earlier input or
                // case either, since rows is shared by them all.
                const auto seen = static_cast<std::uint16_t>(rows | (1u << (state.PC & 15)));
                sinceNewRow = seen == rows ? sinceNewRow + 1 : 0;
                rows = seen;
                const BenchState before = state;
                StepCycle(state);
                if (SameRegisters(before, state)) break;  // at rest
            }
        }
    }
    return rows;
}

std::vector<Mutation> MutationsOf(const ProgramMemory& program, std::uint16_t rows) {
    std::vector<Mutation> mutations;
    for (int row = 0; row < kProgramRows; ++row) {
        if (((rows >> row) & 1) == 0) continue;
        for (int field = 0; field < kFieldsPerRow; ++field) {
            const std::uint8_t from = FieldAt(program[static_cast<std::size_t>(row)], field);
            for (unsigned to = 0; to < 16; ++to) {
                // Leaving out the present value avoids a change that does nothing. A field holding
                // 0 to 15 gives 15 changes, so two rows of eight fields give 2 * 8 * 15 = 240.
                if (to != from) mutations.push_back({row, field, from, static_cast<std::uint8_t>(to)});
            }
        }
    }
    return mutations;
}

std::vector<PreparedCase> InputDomain(const TestSuite& tests, const ProgramMemory& reference) {
    // A register some case ranges over takes the values of those ranges:
    // the inputs the teacher allows; any other the 16 its bits can hold.
    std::array<std::vector<std::uint8_t>, kNamedRegisters> values;
    for (const TestCase& testCase : tests.Cases) {
        for (const RangedRegister& range : testCase.ForAll) {
            std::vector<std::uint8_t>& known = values[static_cast<std::size_t>(range.Register)];
            // The ranges of all cases are merged: 1, 3 in one case and 3, 5 in another leave 1, 3,
            // 5. Sorting must come first, as unique removes only adjacent duplicates.
            known.insert(known.end(), range.Values.begin(), range.Values.end());
            std::sort(known.begin(), known.end());
            known.erase(std::unique(known.begin(), known.end()), known.end());
        }
    }
    for (std::vector<std::uint8_t>& known : values) {
        // Still empty means no case gave this register a range value, even if some case sets it to
        // a fixed start.
        if (!known.empty()) continue;
        for (unsigned v = 0; v < 16; ++v) known.push_back(static_cast<std::uint8_t>(v));
    }
    std::vector<TestCase> domain;
    for (const TestCase& testCase : tests.Cases) {
        std::vector<int> set;
        for (const RegisterValue& start : testCase.Start) AddOnce(set, start.Register);
        for (const RangedRegister& range : testCase.ForAll) AddOnce(set, range.Register);
        TestCase wide;
        wide.Name = testCase.Name;
        wide.Cycles = testCase.Cycles;
        wide.UntilStop = testCase.UntilStop;
        wide.Reference = reference;
        for (const Check& check : testCase.Checks) {
            // Only the register of an expectation is kept. Its expected value held for the
            // original inputs, so on the wider ones the reference supplies the value to compare
            // with.
            for (const RegisterValue& expected : check.Expected) AddOnce(wide.Compare, expected.Register);
        }
        for (int compared : testCase.Compare) AddOnce(wide.Compare, compared);
        for (int index : set) wide.ForAll.push_back({index, values[static_cast<std::size_t>(index)]});
        // Two cases are the same when they range and compare the same registers, in whatever
        // order, for the same run. The name is left out, so the first of several equal cases gives
        // its name to the domain entry.
        const auto key = [](const TestCase& c) {
            std::vector<int> ranged;  // each with the same values wherever it is ranged
            for (const RangedRegister& range : c.ForAll) ranged.push_back(range.Register);
            std::sort(ranged.begin(), ranged.end());
            std::vector<int> compared = c.Compare;
            std::sort(compared.begin(), compared.end());
            return std::tuple(ranged, compared, c.Cycles, c.UntilStop);
        };
        const bool seen =
            std::any_of(domain.begin(), domain.end(), [&](const TestCase& other) { return key(other) == key(wide); });
        if (!seen) domain.push_back(std::move(wide));
    }
    std::vector<PreparedCase> prepared;
    // Three full registers give 16 * 16 * 16 = 4096 inputs, just within the limit; a fourth goes
    // past it.
    for (const TestCase& testCase : domain) prepared.push_back(PrepareCase(testCase, kMostDomainCombinations));
    return prepared;
}

MutantFigures MeasureTests(const TestSuite& tests, const ProgramMemory& reference, unsigned threads) {
    MutantFigures figures;
    std::vector<PreparedCase> cases;
    for (const TestCase& testCase : tests.Cases) cases.push_back(PrepareCase(testCase));
    figures.ReferencePasses = std::all_of(cases.begin(), cases.end(), [&](const PreparedCase& prepared) {
        return RunCase(reference, prepared).Passed();
    });
    figures.Domain = InputDomain(tests, reference);
    // Rows come from the tests' own inputs, not the domain, so a row reached only by other inputs
    // is not changed. Without cases there are no rows and hence no changes.
    figures.Rows = RowsRun(reference, cases);
    const std::vector<Mutation> mutations = MutationsOf(reference, figures.Rows);
    figures.Changes = mutations.size();

    std::vector<Verdict> verdicts(mutations.size(), Verdict::Caught);
    std::vector<FalsePass> wrong(mutations.size());
    // Tasks only read the cases and the domain, and each writes only its own index i in verdicts
    // and wrong, so they need no lock.
    ForEachIndex(mutations.size(), threads, [&](std::size_t i) {
        const ProgramMemory changed = Mutated(reference, mutations[i]);
        for (const PreparedCase& prepared : cases) {
            // Returning here leaves the initial verdict, Caught, in place. The wider domain is run
            // only for changes that pass every test.
            if (!RunCase(changed, prepared).Passed()) return;
        }
        for (std::size_t d = 0; d < figures.Domain.size(); ++d) {
            CaseResult shown = RunCase(changed, figures.Domain[d]);
            if (!shown.Passed()) {
                verdicts[i] = Verdict::Wrong;
                // The first failing domain case is enough evidence, so the search stops there and
                // keeps its result.
                wrong[i] = {mutations[i], d, std::move(shown)};
                return;
            }
        }
        verdicts[i] = Verdict::Equivalent;
    });
    for (std::size_t i = 0; i < mutations.size(); ++i) {
        switch (verdicts[i]) {
            case Verdict::Caught: ++figures.Caught; break;
            case Verdict::Equivalent: ++figures.Equivalent; break;
            // Walking by index keeps the false passes in the order of the changes, whatever order
            // the threads finished in.
            case Verdict::Wrong: figures.FalsePasses.push_back(std::move(wrong[i])); break;
        }
    }
    return figures;
}

}  // namespace zelmar
