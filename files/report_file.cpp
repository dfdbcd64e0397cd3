/*
 * Lays out the on-screen program texts as a fixed-size report and saves it. ComposeReport starts
 * from a zeroed record, so whatever StoreLine does not fill stays zero. RowLine does the cutting,
 * before a line reaches StoreLine.
 */
#include "files/report_file.h"

#include <algorithm>
#include <string_view>

#include "files/posix_file.h"
#include "files/windows1251.h"

namespace zelmar {
namespace {

// The cell arrays are declared with a literal 128, which this ties to the program's size.
static_assert(kProgramBytes == 128);

constexpr std::string_view kHeader = "Редактор отчета еще не готов \r\n";

// The line may hold at most kReportLineLimit bytes, or it would run into the next element. Element
// 2 has its length at byte 102 and its text from 103.
void StoreLine(ReportRecord& record, std::size_t element, const std::string& line) {
    const std::size_t start = element * kReportElementBytes;
    record[start] = static_cast<std::uint8_t>(line.size());
    std::copy(line.begin(), line.end(), record.begin() + static_cast<std::ptrdiff_t>(start + 1));
}

std::string RowLine(const std::array<std::string, 128>& cellTexts, int row) {
    std::string line = row < 10 ? "0" : "";
    line += std::to_string(row);
    line += ' ';
    for (int field = 0; field < kFieldsPerRow && line.size() < kReportLineLimit; ++field) {
        // Encoding comes before the cut, so the limit counts Windows-1251 bytes and cannot split a
        // UTF-8 letter.
        line += EncodeWindows1251(cellTexts[static_cast<std::size_t>(row * kFieldsPerRow + field)]);
    }
    line += "\r\n";
    // The line end is cut too: 49 bytes of text leave room for "\r" alone.
    line.resize(std::min(line.size(), kReportLineLimit));
    return line;
}

}  // namespace

ReportRecord ComposeReport(const std::array<std::string, 128>& cellTexts) {
    ReportRecord record{};
    StoreLine(record, 0, EncodeWindows1251(kHeader));
    for (int row = 0; row < kProgramRows; ++row) {
        StoreLine(record, static_cast<std::size_t>(row) + 1, RowLine(cellTexts, row));
    }
    return record;
}

void WriteReportFile(const std::string& name, const std::array<std::string, 128>& cellTexts) {
    const ReportRecord record = ComposeReport(cellTexts);
    ReplaceFileAtomically(name, record);
}

}  // namespace zelmar
