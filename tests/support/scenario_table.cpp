/*
 * Reads test scenarios from a TOML file into plain structures. Each entry of the scenario array
 * becomes a name and a list of steps, and each step holds one action with the results expected
 * after it. Malformed input is reported by exceptions, so a bad file stops the test instead of
 * passing with nothing run.
 */
#include "tests/support/scenario_table.h"

#include <stdexcept>
#include <toml++/toml.h>

namespace zelmar::testing {
namespace {

ScenarioStep ReadStep(const toml::table& step) {
    ScenarioStep read;
    if (const toml::array* type = step["type"].as_array()) {
        // The pair is a box number and the text typed into it. A first element that is no integer
        // gives -1.
        read.Type =
            std::pair{static_cast<int>(type->at(0).value_or(std::int64_t{-1})), type->at(1).value_or(std::string())};
    }
    read.Command = step["command"].value_or(std::string());
    if (const auto argument = step["argument"].value<std::int64_t>()) {
        read.Argument = static_cast<std::uint64_t>(*argument);
    }
    read.Answer = step["answer"].value_or(std::string());
    read.File = step["file"].value_or(std::string());
    read.Reopen = step["reopen"].value_or(std::string());
    if (const toml::table* expect = step["expect"].as_table()) {
        if (const toml::table* boxes = (*expect)["boxes"].as_table()) {
            for (const auto& [box, text] : *boxes) {
                // TOML keys are strings, so the box number is parsed from the key, and stoi throws
                // if it does not start with a number.
                read.Boxes[std::stoi(std::string(box.str()))] = text.value_or(std::string());
            }
        }
        // These stay unset when the key is absent, which keeps "not checked" apart from an
        // expected empty text or false.
        read.Caption = (*expect)["caption"].value<std::string>();
        read.Asked = (*expect)["asked"].value<std::string>();
        if (const auto cycle = (*expect)["cycle"].value<std::int64_t>()) {
            read.Cycle = static_cast<std::uint64_t>(*cycle);
        }
        read.Typed = (*expect)["typed"].value<bool>();
        read.Note = (*expect)["note"].value<std::string>();
    }
    // An answer or a file only accompanies an action and is not counted, so a step with nothing
    // else is refused.
    const int actions = (read.Type ? 1 : 0) + !read.Command.empty() + !read.Reopen.empty();
    if (actions != 1) throw std::runtime_error("a step does one thing: type, command or reopen");
    return read;
}

}  // namespace

std::vector<Scenario> ReadScenarios(const std::string& path) {
    const toml::table table = toml::parse_file(path);
    std::vector<Scenario> scenarios;
    const toml::array* list = table["scenario"].as_array();
    if (list == nullptr) throw std::runtime_error(path + ": no [[scenario]]");
    for (const toml::node& node : *list) {
        const toml::table& scenario = *node.as_table();
        Scenario read{scenario["name"].value_or(std::string()), {}};
        if (const toml::array* steps = scenario["steps"].as_array()) {
            for (const toml::node& step : *steps) read.Steps.push_back(ReadStep(*step.as_table()));
        }
        scenarios.push_back(std::move(read));
    }
    return scenarios;
}

// The folder is fixed when this is compiled, through a macro the build has to define.
std::string ScenarioFolder() { return ZELMAR_SCENARIO_DIR; }

}  // namespace zelmar::testing
