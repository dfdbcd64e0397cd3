#include "window/timing/timing_painting.h"

#include <QFontMetricsF>
#include <QTransform>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include "session/timing/timing_scene.h"

namespace zelmar {
namespace {

QColor Colour(std::string_view hex) { return QColor(QLatin1String(hex.data(), static_cast<qsizetype>(hex.size()))); }

QPolygon Polygon(const TimingPoint* points, std::size_t count) {
    QPolygon polygon(static_cast<int>(count));
    for (std::size_t i = 0; i < count; ++i) polygon.setPoint(static_cast<int>(i), points[i].X, points[i].Y);
    return polygon;
}

// Strokes as an SVG's are drawn: flat ends, mitred corners.
QPen Stroke(std::string_view colour, int width) {
    QPen pen(Colour(colour), width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(4);
    return pen;
}

// A bus's edge, a pixel wide and as long as the diagram: a hair wider, as
// Qt draws a smoothed line of a pixel or less pixel by pixel, several times
// slower than it fills the shape of a wider one, for the same pixels.
QPen LongHairline(std::string_view colour) {
    QPen pen = Stroke(colour, 1);
    pen.setWidthF(1 + 1.0 / 64);
    return pen;
}

class Painting {
public:
    Painting(QPainter& painter, const TimingScene& scene, TimingTexts& texts)
        : painter_(painter), scene_(scene), texts_(texts) {}

    void Paint();

private:
    void Label(const TimingLabel& label);
    void Row(const TimingRow& row);
    void Marks();

    QPainter& painter_;
    const TimingScene& scene_;
    TimingTexts& texts_;
};

void Painting::Paint() {
    const TimingLayout& layout = scene_.Layout;
    const TimingColours& colours = *scene_.Colours;
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.fillRect(QRect(0, 0, layout.Width, layout.Height), Colour(colours.Background));
    const QColor band = Colour(colours.Band);
    for (const TimingRect& rect : scene_.Bands) painter_.fillRect(QRect(rect.X, rect.Y, rect.Width, rect.Height), band);
    if (scene_.Current) {
        const TimingRect& mark = scene_.CurrentMark;
        painter_.fillRect(QRect(mark.X, mark.Y, mark.Width, mark.Height), Colour(colours.Current));
    }
    // The grid's lines, a pixel wide, as the rectangles they cover.
    const QColor grid = Colour(colours.Grid);
    for (const TimingColumn& column : scene_.Columns) {
        if (!column.Number) continue;
        painter_.fillRect(QRectF(column.X - 0.5, kTimingGridTop, 1, layout.Height - kTimingGridTop), grid);
    }
    Label(scene_.AxisName);
    for (const TimingColumn& column : scene_.Columns) {
        if (column.Number) Label(*column.Number);
    }
    for (const TimingRow& row : scene_.Rows) Row(row);
    Marks();
}

void Painting::Label(const TimingLabel& label) { texts_.Draw(painter_, label); }

void Painting::Row(const TimingRow& row) {
    const TimingColours& colours = *scene_.Colours;
    Label(row.Name);
    if (!row.Level.empty()) {
        painter_.setPen(Stroke(colours.Level, 2));
        painter_.drawPolyline(Polygon(row.Level.data(), row.Level.size()));
        return;
    }
    // A run's cells side by side are one rectangle of their colour.
    const QColor cell = Colour(colours.Cell);
    const QColor none = Colour(colours.Background);
    for (const TimingRun& run : row.Runs) {
        const int left = scene_.X(run.From);
        painter_.fillRect(QRect(left, row.Top, scene_.X(run.To) - left, row.Height), run.Value < 0 ? none : cell);
    }
    // The row's hexagons as one path, stroked at once.
    QPainterPath outlines;
    for (const TimingRun& run : row.Runs) {
        if (run.Corners == 0) continue;
        outlines.moveTo(run.Outline[0].X, run.Outline[0].Y);
        for (std::size_t corner = 1; corner < run.Corners; ++corner) {
            outlines.lineTo(run.Outline[corner].X, run.Outline[corner].Y);
        }
        if (run.Closed) outlines.closeSubpath();
    }
    painter_.strokePath(outlines, LongHairline(colours.Line));
    for (const TimingRun& run : row.Runs) {
        if (run.Label) Label(*run.Label);
    }
}

void Painting::Marks() {
    const TimingColours& colours = *scene_.Colours;
    for (const TimingStop& stop : scene_.Stops) {
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(Colour(colours.Stop));
        painter_.drawPolygon(Polygon(stop.Flag, 3));
        QPen dashed = Stroke(colours.Stop, 1);
        dashed.setDashPattern({3, 2});
        painter_.setPen(dashed);
        painter_.drawLine(stop.LineTop.X, stop.LineTop.Y, stop.LineBottom.X, stop.LineBottom.Y);
    }
    painter_.setBrush(Qt::NoBrush);
    if (!scene_.Loop) return;
    painter_.setPen(Stroke(colours.Loop, 2));
    painter_.drawPolyline(Polygon(scene_.Loop->Bracket, 4));
    if (scene_.Loop->Label) Label(*scene_.Loop->Label);
}

}  // namespace

TimingTexts::TimingTexts() {
    fonts_[0].setFamily(QString::fromUtf8(kTimingFontFamily.data(), static_cast<qsizetype>(kTimingFontFamily.size())));
    fonts_[0].setPixelSize(kTimingFontSize);
    // Unhinted, as an SVG's text is drawn, so that a value centred in its
    // run stands where it stood in the SVG.
    fonts_[0].setHintingPreference(QFont::PreferNoHinting);
    fonts_[1] = fonts_[0];
    fonts_[1].setBold(true);
    for (int bold = 0; bold < 2; ++bold) ascents_[bold] = QFontMetricsF(fonts_[bold]).ascent();
}

void TimingTexts::SetScale(qreal scale) {
    if (scale == scale_) return;
    scale_ = scale;
    for (QHash<QString, QStaticText>& laidOut : laidOut_) laidOut.clear();
}

void TimingTexts::Draw(QPainter& painter, const TimingLabel& label) {
    const int bold = label.Bold ? 1 : 0;
    QHash<QString, QStaticText>& laidOut = laidOut_[bold];
    // A long run writes ever new cycle numbers; the old ones are let go.
    if (laidOut.size() > 4096) laidOut.clear();
    const QString key = QString::fromUtf8(label.Text.data(), static_cast<qsizetype>(label.Text.size()));
    auto found = laidOut.find(key);
    if (found == laidOut.end()) {
        QStaticText text(key);
        text.setTextFormat(Qt::PlainText);
        text.prepare(QTransform::fromScale(scale_, scale_), fonts_[bold]);
        found = laidOut.insert(key, text);
    }
    painter.setFont(fonts_[bold]);
    painter.setPen(Colour(label.Colour));
    qreal x = label.X;
    if (label.Centred) x -= found->size().width() / 2;
    painter.drawStaticText(QPointF(x, label.Y - ascents_[bold]), *found);
}

void PaintTimingScene(QPainter& painter, const TimingScene& scene, TimingTexts& texts) {
    Painting(painter, scene, texts).Paint();
}

}  // namespace zelmar
