#pragma once

// Every command a person gives the bench, once: its name, caption, key,
// menu and the help's section on it. The window builds its menus and
// shortcuts from this table and the page its buttons and keys, so that a
// command is named and reached alike in both faces.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "session/words/words.h"

namespace zelmar {

// Where a face puts a command: the three buttons below the bench, or a
// menu of the bar.
enum class CommandPlace { Buttons, File, Report, Run, Check, View, Help };

// The number a command asks for before it runs.
enum class CommandArgument { None, Steps, Row, Cycle };

struct BenchCommand {
    std::string_view Id;          // the page's name, "stepBack"
    std::string_view ObjectName;  // the window's, "mnuStepBack"
    Text Caption;                 // with its accelerator mark
    // Portable key text ("Ctrl+F7", "Shift+F5"), several keys apart by
    // "; "; empty for none. A face that has a standard key for the command
    // (Open, Save) may add it.
    std::string_view Key;
    Text Help;  // the tooltip; empty for none
    std::string_view HelpAnchor;
    CommandPlace Place = CommandPlace::Run;
    CommandArgument Argument = CommandArgument::None;
    Text Prompt{};  // what the question for the number says; %1 its largest
};

std::span<const BenchCommand> BenchCommands();

// The command of `id`; nullptr for none.
const BenchCommand* FindBenchCommand(std::string_view id);

// The caption without its accelerator mark and closing dots, as a dialog's
// title or a page's button shows it: "Выполнить N шагов".
std::string CaptionOf(const BenchCommand& command, Language language);

// The most cycles one "Выполнить N шагов" may ask for.
inline constexpr std::uint64_t kMostStepsAsked = 2'000'000'000;

}  // namespace zelmar
