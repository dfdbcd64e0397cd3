/*
 * Writes fields and lines of CSV, adding quotes where a plain field would be misread.
 */
#include "files/csv.h"

namespace zelmar {

bool IsCsvSeparator(char separator) { return separator == ',' || separator == ';' || separator == '\t'; }

std::string CsvField(std::string_view text, char separator) {
    // The first character alone decides: -5 is written as "'-5", while a-b stays as it is.
    const bool formula = !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
    if (!formula && text.find_first_of(std::string{'"', '\n', '\r', separator}) == std::string_view::npos) {
        return std::string(text);
    }
    std::string quoted = formula ? "\"'" : "\"";
    for (char c : text) {
        // A quote inside the field is doubled, so 3" pipe becomes "3"" pipe".
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string CsvLine(const std::vector<std::string>& fields, const CsvFormat& format) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += format.Separator;
        line += CsvField(fields[i], format.Separator);
    }
    return line + "\r\n";
}

}  // namespace zelmar
