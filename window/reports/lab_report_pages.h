#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

class QPagedPaintDevice;

namespace zelmar {

// Told after each page: the page done and how many there are; false stops
// the report there.
using PageProgress = std::function<bool(int done, int pages)>;

// Lays the report's HTML out on the pages of `device`, a PDF writer or a
// printer, with the page numbers at the foot; a table's header row is
// repeated on every page the table spans, and a heading that would end a
// page starts the next one. Returns false when `progress` stopped it.
bool PrintLabReportHtml(const QString& html, QPagedPaintDevice& device, const PageProgress& progress = {});

// The report on A4 pages, by Qt's own PDF writer; `title` is the PDF's
// title. Nothing when `progress` stopped it.
std::optional<QByteArray> LabReportPdf(const QString& html, const QString& title, const PageProgress& progress = {});

}  // namespace zelmar
