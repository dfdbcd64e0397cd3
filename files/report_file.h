#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/bench_state.h"

namespace zelmar {

// A report file is the memory image of 31 length-prefixed strings of 51 bytes
// each: a length byte (0..50) and 50 Windows-1251 character bytes, zero after
// the text. Element 0 is the header, elements 1 to 16 the program rows, the
// rest stay empty.
inline constexpr std::size_t kReportElements = 31;
inline constexpr std::size_t kReportElementBytes = 51;
inline constexpr std::size_t kReportLineLimit = kReportElementBytes - 1;
inline constexpr std::size_t kReportBytes = kReportElements * kReportElementBytes;

using ReportRecord = std::array<std::uint8_t, kReportBytes>;

// `cellTexts` are the 128 program boxes as they read on screen, in UTF-8 and
// in program file byte order (row r, field f at 8 * r + f). Row r becomes
// its two-digit number, a blank and its eight texts, cut to 50 characters,
// followed by as much of "\r\n" as still fits.
ReportRecord ComposeReport(const std::array<std::string, 128>& cellTexts);

// Writes the composed report as a 1581-byte file, atomically. Throws FileError.
void WriteReportFile(const std::string& name, const std::array<std::string, 128>& cellTexts);

}  // namespace zelmar
