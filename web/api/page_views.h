#pragma once

// What the page shows of the bench beside its boxes, read from ScreenBench:
// a problem as the status line says it, the history table, the note on a
// register's value beyond its bits, the picture and the help's sections.

#include <cstdint>
#include <string>
#include <vector>

#include "session/bench/screen_bench.h"

namespace zelmar::page {

// A problem as the page's status line shows it: a box that holds no number
// ends in a full stop, as in the window's error box.
std::string ShownProblem(const Outcome& outcome);

// The box of a register by its index in kRegisterNames (core/registers.h).
int BoxOfRegister(int index);

// What a register box's number beyond its register will be kept as; empty
// for a program box and for a number that fits.
std::string BeyondNote(int box, const std::string& text, Language language);

// The run's whole history as CSV.
std::string HistoryCsv(const ScreenBench& bench);

// The picture of the bench at the current cycle, as Вид → Схема draws it.
std::string DatapathPicture(const ScreenBench& bench, bool detailed, bool dark);
// The box a click on a block of the picture puts the cursor in; -1 for a
// block that stands for none.
int BoxOfPictureBlock(const ScreenBench& bench, const std::string& id);
// The anchor of a box's section in the help.
std::string HelpAnchorOfBox(int box);

}  // namespace zelmar::page
