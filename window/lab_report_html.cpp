/*
 * Turns a finished LabReport into one HTML string by concatenation, top to bottom. LabReportHtml
 * writes the head, the title block and then the sections in their given order; Block picks the
 * markup for a block's kind, and Table builds its header and body through Row. Text from the
 * report passes through Escaped once, at the point where it enters the markup. Nothing is kept
 * between calls, so the same report and picture give the same page.
 */
#include "window/lab_report_html.h"

namespace zelmar {
namespace {

// The picture's width in CSS pixels: the text width of an A4 page with
// 2 cm margins (170 mm at 96 pixels an inch), so it fills the page width.
constexpr int kPictureWidth = 642;

// Black on white with ruled cells, so that a black-and-white print reads as
// well as the screen.
const QString kStyle = QStringLiteral(
    "body { font-family: 'DejaVu Sans', sans-serif; font-size: 9pt; color: black; background: white; }\n"
    "h1 { font-size: 15pt; }\n"
    "h2 { font-size: 12pt; margin-top: 14px; }\n"
    "table.grid { border-collapse: collapse; }\n"
    "table.grid th, table.grid td { border: 1px solid black; padding: 2px 4px; }\n"
    "table.grid th { background: #dddddd; font-weight: bold; }\n"
    "table.facts td { padding: 1px 6px 1px 0; }\n"
    "pre, .code, .verbatim { font-family: 'DejaVu Sans Mono', monospace; font-size: 8pt; }\n"
    ".verbatim { white-space: nowrap; }\n"
    "img { max-width: 100%; }\n");

// Only for report text: the tag and attributes given to Row are markup already and go in as they
// are.
QString Escaped(const QString& text) { return text.toHtmlEscaped(); }

QString Row(const QStringList& cells, const QString& tag, const QString& attributes) {
    QString html = QStringLiteral("<tr>");
    for (const QString& cell : cells) {
        // One arg call fills the places in a single pass, so a cell that itself holds "%1" stays
        // as written; chained calls would replace it. The attributes bring their own leading
        // space, as nothing separates %1 from %2.
        html += QStringLiteral("<%1%2>%3</%1>").arg(tag, attributes, Escaped(cell));
    }
    return html + QStringLiteral("</tr>\n");
}

QString Table(const ReportTable& table) {
    QString html = QStringLiteral("<table class=\"grid\" border=\"1\" cellspacing=\"0\" cellpadding=\"2\">\n<thead>") +
                   Row(table.Header, QStringLiteral("th"), QString()) + QStringLiteral("</thead>\n<tbody>\n");
    for (const QStringList& row : table.Rows) html += Row(row, QStringLiteral("td"), QStringLiteral(" class=\"code\""));
    return html + QStringLiteral("</tbody>\n</table>\n");
}

QString Block(const ReportBlock& block, const QByteArray& windowPng) {
    switch (block.Type) {
        case ReportBlock::Kind::Paragraph: return QStringLiteral("<p>%1</p>\n").arg(Escaped(block.Text));
        case ReportBlock::Kind::Table: return Table(block.Table);
        case ReportBlock::Kind::Preformatted: return QStringLiteral("<pre>%1</pre>\n").arg(Escaped(block.Text));
        case ReportBlock::Kind::WindowPicture:
            // Chained calls fill the lowest number left, so the width goes in first and the
            // picture second; base64 has no percent sign to upset that.
            return QStringLiteral("<p><img width=\"%1\" alt=\"Окно стенда\" src=\"data:image/png;base64,%2\"/></p>\n")
                .arg(kPictureWidth)
                .arg(QString::fromLatin1(windowPng.toBase64()));
    }
    // Reached only by a value outside the enumeration; a kind added there needs its own case, or
    // its blocks vanish from the page.
    return {};
}

}  // namespace

QString LabReportHtml(const LabReport& report, const QByteArray& windowPng) {
    QString html = QStringLiteral("<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\"/>\n<title>") +
                   Escaped(report.Heading) + QStringLiteral("</title>\n<style>\n") + kStyle +
                   QStringLiteral("</style>\n</head>\n<body>\n<h1>") + Escaped(report.Heading) +
                   QStringLiteral("</h1>\n<table class=\"facts\">\n");
    for (const ReportFact& fact : report.TitleBlock) {
        html += QStringLiteral("<tr><td><b>%1</b></td><td%2>%3</td></tr>\n")
                    .arg(Escaped(fact.Label), fact.Verbatim ? QStringLiteral(" class=\"verbatim\"") : QString(),
                         Escaped(fact.Value));
    }
    html += QStringLiteral("</table>\n");
    for (const ReportSection& section : report.Sections) {
        html += QStringLiteral("<h2>%1</h2>\n").arg(Escaped(section.Title));
        for (const ReportBlock& block : section.Blocks) html += Block(block, windowPng);
    }
    return html + QStringLiteral("</body>\n</html>\n");
}

}  // namespace zelmar
