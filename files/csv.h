#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/wording.h"

namespace zelmar {

// How the bench writes a sheet for a spreadsheet: UTF-8 after a byte-order
// mark, without which Excel reads the letters in the locale's code page;
// lines end in CR LF; fields are split by `Separator`, "," or, for a
// spreadsheet whose locale writes a decimal comma (Excel in Russian), ";".
// The headings are in `Headings`.
struct CsvFormat {
    char Separator = ',';
    Language Headings = Language::English;
};

inline constexpr std::string_view kCsvByteOrderMark = "\xEF\xBB\xBF";

// The separators a sheet may use: ",", ";" or a tab.
bool IsCsvSeparator(char separator);

// One field: as it is, or in double quotes with its quotes doubled when it
// holds the separator, a quote or a line break. A text that a spreadsheet
// would run as a formula (one beginning with "=", "+", "-", "@", a tab or a
// carriage return, as a file named "=HYPERLINK(…).rom") is quoted with an
// apostrophe before it, which every spreadsheet shows as text.
std::string CsvField(std::string_view text, char separator = ',');

// The fields, each made a CsvField, split by the separator and ended by CR LF.
std::string CsvLine(const std::vector<std::string>& fields, const CsvFormat& format);

}  // namespace zelmar
