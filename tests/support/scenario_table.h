#pragma once

// The table of bench scenarios (tests/scenarios/bench_scenarios.toml) as
// plain data, for every face's runner of it.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zelmar::testing {

struct ScenarioStep {
    // What the step does: one of these.
    std::optional<std::pair<int, std::string>> Type;  // box, text
    std::string Command;
    std::optional<std::uint64_t> Argument;
    std::string Answer;  // "yes", "no", "cancel"; empty: none expected
    std::string File;
    std::string Reopen;  // "yes" or "no" for the offer of the work

    // What shows afterwards; what is not given is not looked at.
    std::map<int, std::string> Boxes;
    std::optional<std::string> Caption;
    std::optional<std::string> Asked;
    std::optional<std::uint64_t> Cycle;
    std::optional<bool> Typed;
    std::optional<std::string> Note;  // within what the status line says
};

struct Scenario {
    std::string Name;
    std::vector<ScenarioStep> Steps;
};

// Throws std::runtime_error naming the mistake.
std::vector<Scenario> ReadScenarios(const std::string& path);

// The folder of the table and the files its steps open.
std::string ScenarioFolder();

}  // namespace zelmar::testing
