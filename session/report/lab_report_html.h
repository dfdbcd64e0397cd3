#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "session/report/lab_report.h"

namespace zelmar {

// The report as one self-contained HTML page: UTF-8, its style inside, the
// face's picture embedded as a data: PNG. Tables have a header row (thead),
// which a paged output repeats on every page a table spans.
std::string LabReportHtml(const LabReport& report, std::span<const std::uint8_t> windowPng);

std::string HtmlEscaped(std::string_view text);
std::string Base64(std::span<const std::uint8_t> bytes);

}  // namespace zelmar
