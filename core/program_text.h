#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/bench_state.h"
#include "core/wording.h"

namespace zelmar {

// The text form of a program: one row a line from row 0, UTF-8.
//
//   [label:] [field=value ...] [Command [target]]   ; comment
//
// Fields: D, B, A (numbers), src, fn, dest (a name of program_text_names.h
// or the whole byte), m0 and m1 (bit 3 of src and of dest), ci (the carry-in,
// bits 3–7 of fn), ca (a command or the whole byte), ar (a row: a label or a
// number). A command of the sequencer table sets ca; one that jumps to or
// calls AR takes its target next. What a row leaves out is that of the
// default row. A line holding only labels names the row that follows.
//
// A mistake in a program text: where (line and column from 1, the column
// counted in characters) and what, in the words the person reads.
class ProgramTextError : public std::runtime_error {
public:
    ProgramTextError(int line, int column, Wording wording);

    int Line() const { return line_; }
    int Column() const { return column_; }
    const std::string& Message() const { return message_; }  // in Russian
    const Wording& wording() const { return wording_; }

private:
    int line_;
    int column_;
    std::string message_;
    Wording wording_;
};

// The program of a text; rows it does not reach are default rows. Throws
// ProgramTextError at the first mistake; what() is "LINE:COLUMN: message".
ProgramMemory ParseProgramText(std::string_view text);

// The code of the sequencer command a text names, whatever the case of its
// letters ("jmp" is Jmp, 1); nothing for a text that names none.
std::optional<std::uint8_t> FindCommand(std::string_view text);

// The canonical text of a program: names wherever a value has one, a label
// "rowN" on each row a command jumps to or calls, the default rows after the
// last row that matters left out. ParseProgramText gives back every byte.
std::string WriteProgramText(const ProgramMemory& program);

// One field's byte as the text form writes it: "fn=subr ci=1", "src=0B",
// "dest=B*2 m1=1", "Jc4", "ca=18", "D=3", "ar=5"; the whole byte where a
// name and its bit cannot hold it ("src=200").
std::string FieldInText(int fieldIndex, std::uint8_t byte);

}  // namespace zelmar
