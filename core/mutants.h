#pragma once

#include <cstdint>
#include <vector>

#include "core/bench_state.h"
#include "core/test_case.h"

namespace zelmar {

// One field of one row changed to another value: a field by its place in
// MicroWord (D, B, A, FuncCO, SrcM0, DestM1, CA, AR), each of the 16 values
// of the four bits every field is read by.
struct Mutation {
    int Row = 0;
    int Field = 0;
    std::uint8_t From = 0;
    std::uint8_t To = 0;
};

ProgramMemory Mutated(const ProgramMemory& program, const Mutation& mutation);

// The rows `program` runs on the inputs of the cases: bit r for row r.
std::uint16_t RowsRun(const ProgramMemory& program, const std::vector<PreparedCase>& cases);

// Every single-field change of the rows in `rows`.
std::vector<Mutation> MutationsOf(const ProgramMemory& program, std::uint16_t rows);

// The inputs a test file speaks of: for each distinct case, every register
// it sets or ranges, over the values some case of the file ranges it over,
// else over 0 … 15; with the same run, and the registers it checks compared
// with `reference`'s at the end. Up to 4,096 combinations it holds every one,
// past that kDefaultDraws draws from kDefaultSeed.
std::vector<PreparedCase> InputDomain(const TestSuite& tests, const ProgramMemory& reference);

// A change the tests let through though it is wrong: the case of the
// domain and the input that show it.
struct FalsePass {
    Mutation Change;
    std::size_t DomainCase = 0;
    CaseResult Shown;
};

// What the tests make of every single-field change of a reference: those
// that fail a case, those that pass and are wrong on some input of the
// domain, and those that pass and agree with the reference on all of it.
struct MutantFigures {
    std::uint16_t Rows = 0;
    std::size_t Changes = 0;
    std::size_t Caught = 0;
    std::size_t Equivalent = 0;
    std::vector<FalsePass> FalsePasses;  // in the order of the changes
    std::vector<PreparedCase> Domain;
    bool ReferencePasses = true;
};

MutantFigures MeasureTests(const TestSuite& tests, const ProgramMemory& reference, unsigned threads);

}  // namespace zelmar
