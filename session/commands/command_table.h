#pragma once

// Every command a person gives the bench, once: its name, caption, key,
// menu and the help's section on it. The window builds its menus and
// shortcuts from this table and the page its buttons and keys, so that a
// command is named and reached alike in both faces.

#include <span>
#include <string_view>

#include "session/words.h"

namespace zelmar {

// Where a face puts a command: the three buttons below the bench, or a
// menu of the bar.
enum class CommandPlace { Buttons, File, Report, Run, Check, View, Help };

struct BenchCommand {
    std::string_view Id;          // the page's name, "stepBack"
    std::string_view ObjectName;  // the window's, "mnuStepBack"
    Text Caption;                 // with its accelerator mark
    // Portable key text ("Ctrl+F7", "Shift+F5"); empty for none. A face
    // that has a standard key for the command (Open, Save) may add it.
    std::string_view Key;
    Text Help;  // the tooltip; empty for none
    std::string_view HelpAnchor;
    CommandPlace Place = CommandPlace::Run;
};

std::span<const BenchCommand> BenchCommands();

// The command of `id`; nullptr for none.
const BenchCommand* FindBenchCommand(std::string_view id);

}  // namespace zelmar
