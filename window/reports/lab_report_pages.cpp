#include "window/reports/lab_report_pages.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QBuffer>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextDocument>
#include <cmath>

namespace zelmar {
namespace {

// The document is laid out in points of 1/96 inch, as on the screen, and
// drawn scaled to the device.
constexpr double kLayoutDpi = 96.0;
constexpr double kMarginInches = 2 / 2.54;
constexpr double kFooterInches = 0.35;

int PageOf(double y, double pageHeight) { return static_cast<int>(std::floor(y / pageHeight)); }

// A heading at the foot of a page, with what it heads on the next, goes
// to the next page with it. Moving one heading moves the rest, so each
// pass lays the document out again until no heading is left alone.
void KeepHeadingsWithTheirText(QTextDocument& document) {
    const double pageHeight = document.pageSize().height();
    for (bool moved = true; moved;) {
        moved = false;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            const QTextBlock next = block.next();
            if (block.blockFormat().headingLevel() == 0 || !next.isValid()) continue;
            if (block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) continue;
            QAbstractTextDocumentLayout* layout = document.documentLayout();
            const QRectF heading = layout->blockBoundingRect(block);
            const QRectF following = layout->blockBoundingRect(next);
            if (PageOf(heading.top(), pageHeight) == PageOf(following.bottom() - 1, pageHeight)) continue;
            QTextCursor cursor(block);
            QTextBlockFormat format = block.blockFormat();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            cursor.setBlockFormat(format);
            moved = true;
            break;
        }
    }
}

}  // namespace

bool PrintLabReportHtml(const QString& html, QPagedPaintDevice& device, const PageProgress& progress) {
    const double scale = device.logicalDpiY() / kLayoutDpi;
    const double margin = kMarginInches * kLayoutDpi;
    const double footer = kFooterInches * kLayoutDpi;
    const QSizeF paper(device.width() / scale, device.height() / scale);
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setHtml(html);
    const QSizeF page(paper.width() - 2 * margin, paper.height() - 2 * margin - footer);
    document.setPageSize(page);
    KeepHeadingsWithTheirText(document);

    QPainter painter(&device);
    painter.scale(scale, scale);
    // In the layout's pixels, as the painter is scaled to the device.
    QFont numberFont = document.defaultFont();
    numberFont.setPixelSize(11);
    painter.setFont(numberFont);
    const int pages = document.pageCount();
    for (int number = 0; number < pages; ++number) {
        if (number > 0) device.newPage();
        painter.save();
        painter.translate(margin, margin - number * page.height());
        document.drawContents(&painter, QRectF(QPointF(0, number * page.height()), page));
        painter.restore();
        painter.drawText(QRectF(margin, margin + page.height(), page.width(), footer), Qt::AlignCenter,
                         QString::number(number + 1));
        if (progress && !progress(number + 1, pages)) return false;
    }
    return true;
}

std::optional<QByteArray> LabReportPdf(const QString& html, const QString& title, const PageProgress& progress) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF());
        writer.setResolution(300);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("ZELMAR"));
        if (!PrintLabReportHtml(html, writer, progress)) return std::nullopt;
    }
    return buffer.data();
}

}  // namespace zelmar
