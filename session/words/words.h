#pragma once

// The words the bench's own code puts on a face: the status line, the
// explanation of a cycle, check verdicts, report headings. They are written
// here in Russian, marked with translate() so that Qt Linguist's lupdate
// finds them as it finds the window's tr() texts; the English is read from
// the translation file beside this one (zelmar_en.ts) when the bench is
// built, so every face speaks from that one file. A face that looks a text
// up by name (the page) names it by its context and Russian.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/wording.h"

namespace zelmar {

// The text in `language`; the Russian where the file has no English.
std::string_view Say(Language language, Text text);

// A message in `language`.
std::string Say(Language language, const Wording& wording);

std::string Number(std::uint64_t value);

// The form a Russian noun takes after a number: "21 цикл", "22 цикла",
// "25 циклов", "12 циклов".
enum class RussianCount { One, Few, Many };
RussianCount RussianCountOf(std::uint64_t count);

// A text of the bench's notation (the listing, the decoded fields) in the
// letters of `language`: in English "РОН" reads "RON", and the Cyrillic
// look-alikes of P, A, B and M are Latin; in Russian a register "RON2"
// reads "РОН2".
std::string InLettersOf(Language language, std::string_view benchText);

// Every message of the translation file, for a face that looks up its own
// texts (the page): the English for `russian` in `context`, if there is one.
const std::string_view* FindEnglish(std::string_view context, std::string_view russian);

}  // namespace zelmar
