#pragma once

#include <QByteArray>
#include <QString>

class QPagedPaintDevice;

namespace zelmar {

// Lays the report's HTML out on the pages of `device`, a PDF writer or a
// printer, with the page numbers at the foot; a table's header row is
// repeated on every page the table spans.
void PrintLabReportHtml(const QString& html, QPagedPaintDevice& device);

// The report on A4 pages, by Qt's own PDF writer; `title` is the PDF's title.
QByteArray LabReportPdf(const QString& html, const QString& title);

}  // namespace zelmar
