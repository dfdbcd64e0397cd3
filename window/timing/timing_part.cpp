/*
 * Shows chosen signals of the run over its cycles as a diagram in a dock at the bottom of the
 * window. Redraw is the centre: it gathers the options, lays out a scene, fits the scroll bar and
 * the span text to it, and hands the view both the SVG and the scene. FollowRun first moves the
 * shown cycles so that the current one is among them, while scrolling sets the first cycle itself
 * and redraws. A hidden dock does not follow the run; it catches up when it is shown. The signals,
 * the cell width and the number base are kept in the settings.
 */
#include "window/timing/timing_part.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDockWidget>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "session/bench/screen_bench.h"
#include "session/timing/timing_hover.h"
#include "session/timing/timing_scene.h"
#include "session/timing/timing_signals.h"
#include "window/common/bench_frame.h"
#include "window/common/dark_palette.h"
#include "window/common/qt_text.h"
#include "window/common/settings.h"
#include "window/common/side_dock.h"
#include "window/language/language.h"
#include "window/timing/timing_view.h"
#include "window/view/zoom.h"

namespace zelmar {
// Builds the panel, then restores the settings, then connects the signals. Connecting last keeps
// the restoring from being taken for the user's changes. The window must already have its
// "mnuView" menu.
TimingPart::TimingPart(BenchFrame& frame) : QObject(&frame.Window()), frame_(frame) {
    QMainWindow& window = frame_.Window();
    dock_ = new QDockWidget(&window);
    dock_->setObjectName(QStringLiteral("TimingDock"));
    auto* content = new QWidget(dock_);
    auto* layout = new QHBoxLayout(content);
    layout->setContentsMargins(4, 4, 4, 4);

    signals_ = new QListWidget(content);
    signals_->setObjectName(QStringLiteral("TimingSignals"));
    signals_->setMaximumWidth(signals_->fontMetrics().horizontalAdvance(QStringLiteral("StReg.OVR")) * 2 + 40);
    for (std::size_t i = 0; i < TimingSignals().size(); ++i) {
        auto* item = new QListWidgetItem(signals_);
        // The item carries the signal's index in TimingSignals(), the same number chosen_ holds,
        // so the names can change with the language without touching the choice.
        item->setData(Qt::UserRole, static_cast<int>(i));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    }
    layout->addWidget(signals_);

    auto* right = new QVBoxLayout;
    auto* bar = new QHBoxLayout;
    base_ = new QComboBox(content);
    base_->setObjectName(QStringLiteral("TimingBase"));
    // The two entries are empty until the texts are set, but must exist now: the index is the
    // meaning, 0 for decimal and 1 for hexadecimal.
    base_->addItems({QString(), QString()});
    auto* narrower = new QToolButton(content);
    narrower->setObjectName(QStringLiteral("TimingZoomOut"));
    narrower->setText(QStringLiteral("\u2212"));
    auto* wider = new QToolButton(content);
    wider->setObjectName(QStringLiteral("TimingZoomIn"));
    wider->setText(QStringLiteral("+"));
    inReport_ = new QCheckBox(content);
    inReport_->setObjectName(QStringLiteral("TimingInReport"));
    span_ = new QLabel(content);
    span_->setObjectName(QStringLiteral("TimingSpan"));
    // As wide as a long run's numbers from the start, so that a step does
    // not lay the panel out again.
    span_->setMinimumWidth(span_->fontMetrics().horizontalAdvance(QStringLiteral("Cycles 0000000–0000000 of 0000000")));
    bar->addWidget(base_);
    bar->addWidget(narrower);
    bar->addWidget(wider);
    bar->addWidget(span_, 1);
    bar->addWidget(inReport_);
    right->addLayout(bar);

    auto* area = new QScrollArea(content);
    area->setObjectName(QStringLiteral("TimingScrollArea"));
    area->setWidgetResizable(true);
    // Moving sideways means showing other cycles, which scroll_ below does; the area itself
    // scrolls only up and down.
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_ = new TimingView(area);
    view_->SetHoverText([this](QPointF point) { return HoverText(point); });
    area->setWidget(view_);
    right->addWidget(area, 1);
    scroll_ = new QScrollBar(Qt::Horizontal, content);
    scroll_->setObjectName(QStringLiteral("TimingScroll"));
    right->addWidget(scroll_);
    layout->addLayout(right, 1);
    dock_->setWidget(content);
    window.addDockWidget(Qt::BottomDockWidgetArea, dock_);
    // While the dock is hidden, the FollowRun at the end of the texts' callback returns at once.
    dock_->hide();
    view_->installEventFilter(this);

    const QSettings settings = BenchSettings();
    chosen_ = ParseTimingSignals(settings.value(QStringLiteral("timing/signals")).toString().toStdString());
    // A stored width outside the table is brought to its nearest end; text that is no number reads
    // as 0 and gives the first width. The table must therefore run from narrow to wide.
    cellWidth_ = std::clamp(settings.value(QStringLiteral("timing/cellWidth"), kTimingDefaultCellWidth).toInt(),
                            kTimingCellWidths[0], std::end(kTimingCellWidths)[-1]);
    base_->setCurrentIndex(settings.value(QStringLiteral("timing/hexadecimal")).toBool() ? 1 : 0);
    // The ticks are set before itemChanged is connected. Otherwise the first tick would call
    // ChooseSignals, which would rebuild chosen_ from a list only partly ticked and lose the other
    // signals.
    for (int row = 0; row < signals_->count(); ++row) {
        QListWidgetItem* item = signals_->item(row);
        const bool on = std::find(chosen_.begin(), chosen_.end(), item->data(Qt::UserRole).toInt()) != chosen_.end();
        item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }

    QMenu* menu = window.findChild<QMenu*>(QStringLiteral("mnuView"));
    showAction_ = frame_.AddCommand(menu, "timing", [this] { TimingClick(); });
    showAction_->setCheckable(true);
    frame_.SetTexts([this, narrower, wider] {
        dock_->setWindowTitle(QCoreApplication::translate("zelmar::TimingPart", "Временная диаграмма"));
        base_->setItemText(0, QCoreApplication::translate("zelmar::TimingPart", "Десятичные"));
        base_->setItemText(1, QCoreApplication::translate("zelmar::TimingPart", "Шестнадцатеричные"));
        base_->setToolTip(
            QCoreApplication::translate("zelmar::TimingPart", "В какой системе счисления писать значения"));
        narrower->setToolTip(QCoreApplication::translate("zelmar::TimingPart", "Больше циклов, уже ячейки"));
        narrower->setAccessibleName(narrower->toolTip());
        wider->setToolTip(QCoreApplication::translate("zelmar::TimingPart", "Меньше циклов, шире ячейки"));
        wider->setAccessibleName(wider->toolTip());
        inReport_->setText(QCoreApplication::translate("zelmar::TimingPart", "В отчет"));
        inReport_->setToolTip(QCoreApplication::translate(
            "zelmar::TimingPart", "Включить в отчет для сдачи эти сигналы на показанных циклах"));
        signals_->setAccessibleName(QCoreApplication::translate("zelmar::TimingPart", "Сигналы диаграммы"));
        signals_->setToolTip(
            QCoreApplication::translate("zelmar::TimingPart", "Отметьте сигналы, которые показывает диаграмма"));
        view_->setAccessibleName(QCoreApplication::translate("zelmar::TimingPart", "Временная диаграмма"));
        scroll_->setAccessibleName(QCoreApplication::translate("zelmar::TimingPart", "Циклы диаграммы"));
        for (int row = 0; row < signals_->count(); ++row) {
            QListWidgetItem* item = signals_->item(row);
            // Once itemChanged is connected, a new text sends it too; ChooseSignals then reads the
            // same ticks, so the choice stays.
            item->setText(ToQString(TimingSignalName(item->data(Qt::UserRole).toInt(), CurrentLanguage())));
        }
        NameDockButtons(*dock_);
        // The span text and the diagram's own words depend on the language as well, so they are
        // drawn again.
        FollowRun();
    });

    connect(signals_, &QListWidget::itemChanged, this, &TimingPart::ChooseSignals);
    connect(base_, &QComboBox::currentIndexChanged, this, [this] {
        Remember();
        Redraw();
    });
    connect(narrower, &QToolButton::clicked, this, [this] { Zoom(NarrowerCells(cellWidth_)); });
    connect(wider, &QToolButton::clicked, this, [this] { Zoom(WiderCells(cellWidth_)); });
    connect(scroll_, &QScrollBar::valueChanged, this, [this](int value) {
        // The value may already be the first cycle shown; then there is nothing to draw.
        if (static_cast<std::uint64_t>(value) == first_) return;
        first_ = static_cast<std::uint64_t>(value);
        Redraw();
    });
    // The width decides how many cycles fit, so after a change the current one might lie outside
    // the shown ones.
    connect(view_, &TimingView::WidthChanged, this, &TimingPart::FollowRun);
    // A click goes through the bench as a command, so the whole window moves to the cycle and not
    // just the diagram.
    connect(view_, &TimingView::CycleClicked, this,
            [this](quint64 cycle) { frame_.RunCommand([&] { frame_.Show(frame_.Bench().GoToCycle(cycle)); }); });
    connect(dock_, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        // Qt also sends false when the dock's tab is merely no longer the selected one; the menu's
        // mark goes by whether the dock is open.
        showAction_->setChecked(dock_->isVisible());
        if (visible) FollowRun();
    });
}

void TimingPart::TimingClick() {
    const bool show = !dock_->isVisible();
    dock_->setVisible(show);
    showAction_->setChecked(show);
    if (!show) return;
    if (!shownBefore_ && !dock_->isFloating()) {
        // At the first showing a docked panel gets two fifths of the window's height but at least
        // 300 pixels: 360 of 900, and 300 instead of 240 of 600. Later showings leave the height
        // as it is.
        frame_.Window().resizeDocks({dock_}, {std::max(300, frame_.Window().height() * 40 / 100)}, Qt::Vertical);
    }
    shownBefore_ = true;
    FollowRun();
}

// The one place where the panel's state becomes drawing options, for the screen and the report
// alike. Count follows from the view's present width, so the result holds only until the next
// resize or zoom.
TimingOptions TimingPart::Options() const {
    TimingOptions options;
    options.Signals = chosen_;
    options.First = first_;
    options.Count = TimingCyclesIn(view_->DrawingWidth(), cellWidth_);
    options.CellWidth = cellWidth_;
    options.Base = base_->currentIndex() == 1 ? TimingBase::Hexadecimal : TimingBase::Decimal;
    options.Palette = IsDarkPalette(*view_) ? DatapathPalette::Dark : DatapathPalette::Light;
    options.Words = CurrentLanguage();
    return options;
}

void TimingPart::FollowRun() {
    if (!dock_->isVisible()) return;
    const BenchRun& run = frame_.Bench().Run();
    // Starts from the present first_ and looks for a first cycle with which the current one is
    // showing.
    first_ = TimingFirstShowing(first_, TimingCyclesIn(view_->DrawingWidth(), cellWidth_), run.Cycle(), run.Furthest());
    Redraw();
}

void TimingPart::ShowBreakpoints() {
    // A breakpoint does not move the run, so the shown cycles stay where the user scrolled them;
    // FollowRun could move them.
    if (dock_->isVisible()) Redraw();
}

void TimingPart::Redraw() {
    const BenchRun& run = frame_.Bench().Run();
    const TimingOptions options = Options();
    TimingScene scene = LayOutTimingScene(run, TimingMarksOf(frame_.Bench().Session()), options);
    const TimingLayout& layout = scene.Layout;
    // The layout may begin at another cycle than the one asked for. Its answer is taken over, so
    // that the scroll bar and the next drawing start from what is really shown.
    first_ = layout.First;
    {
        // setRange and setValue would otherwise send valueChanged, whose handler calls Redraw
        // again from inside this one.
        const QSignalBlocker blocker(scroll_);
        const std::uint64_t visible = options.Count;
        // Cycles count from 0, so there are Furthest() + 1 of them. With 99 as the furthest and 30
        // visible the last start is 70, showing 70 to 99. With 9 as the furthest all fit and the
        // start is 0; the comparison keeps the unsigned subtraction from wrapping round.
        const std::uint64_t last = run.Furthest() + 1 > visible ? run.Furthest() + 1 - visible : 0;
        // The scroll bar counts in int, so longer runs are capped at its largest value.
        scroll_->setRange(0, static_cast<int>(std::min<std::uint64_t>(last, INT32_MAX)));
        scroll_->setPageStep(static_cast<int>(std::min<std::uint64_t>(visible, INT32_MAX)));
        scroll_->setValue(static_cast<int>(std::min<std::uint64_t>(first_, INT32_MAX)));
    }
    span_->setText(QCoreApplication::translate("zelmar::TimingPart", "Циклы %1–%2 из %3")
                       .arg(layout.First)
                       .arg(layout.First + layout.Count - 1)
                       .arg(run.Furthest()));
    WriteTimingSvg(buffer_, scene, run, options);
    // The view gets its own copy of the SVG's bytes, while buffer_ keeps the text for CurrentSvg.
    // The scene is moved away, and layout refers into it, so neither may be used after this line.
    view_->Show(QByteArray(buffer_.data(), static_cast<qsizetype>(buffer_.size())), std::move(scene));
}

// The SVG as the last Redraw wrote it; steps made while the dock was hidden are not in it.
std::string TimingPart::CurrentSvg() const { return buffer_; }

// Rebuilds the choice from the ticks, so the signals stand in the list's order whatever order they
// were ticked in.
void TimingPart::ChooseSignals() {
    chosen_.clear();
    for (int row = 0; row < signals_->count(); ++row) {
        const QListWidgetItem* item = signals_->item(row);
        if (item->checkState() == Qt::Checked) chosen_.push_back(item->data(Qt::UserRole).toInt());
    }
    Remember();
    if (dock_->isVisible()) Redraw();
}

void TimingPart::Zoom(int cellWidth) {
    cellWidth_ = cellWidth;
    Remember();
    // Wider cells mean fewer cycles in the same width, so the current one may have dropped out;
    // Redraw alone would not bring it back.
    FollowRun();
}

void TimingPart::Remember() const {
    QSettings settings = BenchSettings();
    settings.setValue(QStringLiteral("timing/signals"), ToQString(TimingSignalsText(chosen_)));
    settings.setValue(QStringLiteral("timing/cellWidth"), cellWidth_);
    settings.setValue(QStringLiteral("timing/hexadecimal"), base_->currentIndex() == 1);
}

QString TimingPart::HoverText(QPointF point) const {
    const TimingBase base = base_->currentIndex() == 1 ? TimingBase::Hexadecimal : TimingBase::Decimal;
    const std::string text =
        TimingTextAt(frame_.Bench().Run(), view_->layout(), chosen_, point.x(), point.y(), base, CurrentLanguage());
    // A signal's text under the pointer comes first; only where there is none are the diagram's
    // marks asked.
    return ToQString(text.empty() ? TimingMarkTextAt(view_->scene(), point.x(), point.y(), CurrentLanguage()) : text);
}

std::optional<ReportTiming> TimingPart::ForReport() const {
    if (!inReport_->isChecked()) return std::nullopt;
    TimingOptions options = Options();
    // The report uses the light colours even when the window is dark.
    options.Palette = DatapathPalette::Light;
    return ReportTiming{options, TimingMarksOf(frame_.Bench().Session())};
}

bool TimingPart::eventFilter(QObject* watched, QEvent* event) {
    // The colours are part of the drawn scene, so a switch between light and dark needs a new one.
    if (watched == view_ && event->type() == QEvent::PaletteChange) FollowRun();
    // The window's zoom reaches the panel as its font.
    if (watched == view_ && event->type() == QEvent::FontChange) {
        // The scale is relative to the normal zoom: one and a half times normal gives 1.5, and the
        // division by a double keeps the fraction. It is set before FollowRun, so that the new
        // drawing is shown at the new scale.
        view_->SetScale(ZoomShownBy(*view_) / double(kNormalZoom));
        FollowRun();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace zelmar
