#pragma once

#include <QByteArray>
#include <QString>

#include "window/lab_report.h"

namespace zelmar {

// The report as one self-contained HTML page: UTF-8, its style inside, the
// window picture embedded as a data: PNG. Tables have a header row (thead),
// which the PDF repeats on every page a table spans.
QString LabReportHtml(const LabReport& report, const QByteArray& windowPng);

}  // namespace zelmar
