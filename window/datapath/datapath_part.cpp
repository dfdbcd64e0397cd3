/*
 * Builds a dock holding a scrollable picture of the bench and keeps it in step with the run, the
 * palette, the language and the window's zoom. Each redraw writes a fresh SVG with its list of
 * blocks, hands both to the view and then lets the scroll area size it. Redraws requested from
 * outside go through FollowRun, which skips them while the dock is hidden, and the dock's becoming
 * visible draws whatever was missed. Clicks travel the other way: the view reports a block's id,
 * which is turned into an edit box to focus.
 */
#include "window/datapath/datapath_part.h"

#include <QCoreApplication>
#include <QAction>
#include <QCheckBox>
#include <QDockWidget>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMainWindow>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <span>

#include "core/registers.h"
#include "files/posix_file.h"
#include "window/datapath/datapath_scroll.h"
#include "window/datapath/datapath_view.h"
#include "window/view/zoom.h"
#include "window/common/document_dialogs.h"
#include "window/language/language.h"
#include "session/bench/screen_bench.h"
#include "window/bench/window_layout.h"
#include "window/common/bench_frame.h"
#include "window/common/dark_palette.h"
#include "window/common/error_report.h"
#include "window/common/qt_text.h"
#include "window/common/side_dock.h"

namespace zelmar {
DatapathPart::DatapathPart(BenchFrame& frame) : QObject(&frame.Window()), frame_(frame) {
    QMainWindow& window = frame_.Window();
    dock_ = new QDockWidget(&window);
    dock_->setObjectName(QStringLiteral("DatapathDock"));
    auto* content = new QWidget(dock_);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* bar = new QHBoxLayout;
    detailed_ = new QCheckBox(content);
    detailed_->setObjectName(QStringLiteral("DatapathDetailed"));
    fitToWidth_ = new QCheckBox(content);
    fitToWidth_->setObjectName(QStringLiteral("DatapathFitToWidth"));
    auto* save = new QPushButton(content);
    save->setObjectName(QStringLiteral("DatapathSave"));
    bar->addWidget(detailed_);
    bar->addWidget(fitToWidth_);
    bar->addStretch();
    bar->addWidget(save);
    layout->addLayout(bar);
    scroll_ = new DatapathScroll(content);
    view_ = scroll_->view();
    layout->addWidget(scroll_, 1);
    dock_->setWidget(content);
    window.addDockWidget(Qt::BottomDockWidgetArea, dock_);
    // Hidden before visibilityChanged is connected below, so this first hide does not run the
    // handler.
    dock_->hide();
    // The palette and the language reach the panel's widgets as events.
    view_->installEventFilter(this);

    QMenu* menu = window.findChild<QMenu*>(QStringLiteral("mnuView"));
    menu->addSeparator();
    showAction_ = frame_.AddCommand(menu, "datapath", [this] { DatapathClick(); });
    showAction_->setCheckable(true);
    frame_.AddCommand(menu, "saveDatapath", [this] { SaveDatapathClick(); });
    frame_.SetTexts([this, save] {
        dock_->setWindowTitle(QCoreApplication::translate("zelmar::TForm1", "Схема"));
        save->setText(QCoreApplication::translate("zelmar::TForm1", "Сохранить схему…"));
        detailed_->setText(QCoreApplication::translate("zelmar::TForm1", "Подробно"));
        detailed_->setToolTip(QCoreApplication::translate("zelmar::TForm1", "Коды полей, биты сдвига и перенос"));
        fitToWidth_->setText(QCoreApplication::translate("zelmar::TForm1", "По ширине"));
        fitToWidth_->setToolTip(QCoreApplication::translate(
            "zelmar::TForm1", "Схема во всю ширину панели; Ctrl с колесом мыши — крупнее или мельче"));
        view_->setAccessibleName(QCoreApplication::translate("zelmar::TForm1", "Схема стенда"));
        NameDockButtons(*dock_);
    });

    connect(save, &QPushButton::clicked, this, &DatapathPart::SaveDatapathClick);
    connect(detailed_, &QCheckBox::toggled, this, &DatapathPart::Redraw);
    connect(fitToWidth_, &QCheckBox::toggled, scroll_, &DatapathScroll::SetFitToWidth);
    connect(scroll_, &DatapathScroll::FitToWidthLeft, this, [this] {
        // The scroll area has already left the fitted mode when it emits this signal. Unblocked,
        // clearing the box would call SetFitToWidth(false) a second time in the middle of ZoomBy.
        const QSignalBlocker quiet(fitToWidth_);
        fitToWidth_->setChecked(false);
    });
    connect(dock_, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        // The signal also reports false when the dock merely sits behind another tab, so the check
        // mark asks the dock itself whether it is open.
        showAction_->setChecked(dock_->isVisible());
        if (visible) Redraw();
    });
    connect(view_, &DatapathView::BlockClicked, this, &DatapathPart::FocusBox);
}

void DatapathPart::DatapathClick() {
    // The dock can also be closed by its own title bar button, so the toggle goes by its real
    // state and then brings the action's check mark into line.
    const bool show = !dock_->isVisible();
    dock_->setVisible(show);
    showAction_->setChecked(show);
    if (!show) return;
    // Drawn before the measuring below, because the view's width is only right once the current
    // picture has been laid out.
    Redraw();
    if (dock_->isFloating()) return;
    // The window grows for the bench and the picture beside each other as
    // far as the screen allows; the picture then takes, at first, nearly
    // half the window's height, and scrolls.
    QMainWindow& window = frame_.Window();
    const int pictureWidth = scroll_->view()->width() + 2 * scroll_->frameWidth() + 24;
    if (!window.isMaximized() && !window.isFullScreen() && window.width() < pictureWidth) {
        // Only the width is asked to grow, and expandedTo keeps the window from shrinking if
        // WithinScreen returns less than its present size.
        window.resize(WithinScreen(window, QSize(pictureWidth, window.height())).expandedTo(window.size()));
    }
    MakeRoomForBench(window);
    // A window 1000 high gives the dock 450; one 700 high would give 315, so the floor of 360
    // applies. This happens on the first docked showing only, so a height the user has dragged
    // later is kept. A floating dock returns earlier and leaves the flag unset.
    if (!shownBefore_) window.resizeDocks({dock_}, {std::max(360, window.height() * 45 / 100)}, Qt::Vertical);
    shownBefore_ = true;
}

void DatapathPart::FollowRun() {
    if (dock_->isVisible()) Redraw();
}

DatapathOptions DatapathPart::Options() const {
    return {detailed_->isChecked() ? DatapathLevel::Detailed : DatapathLevel::Simple,
            IsDarkPalette(*view_) ? DatapathPalette::Dark : DatapathPalette::Light, CurrentLanguage()};
}

std::string DatapathPart::CurrentSvg() const { return DatapathSvg(frame_.Bench().Run(), Options()); }

// Show must come before Relayout, since the scale and size are computed from the drawing the view
// has just loaded. The byte array copies the text, so the local string may go out of scope.
void DatapathPart::Redraw() {
    std::string svg;
    std::vector<DatapathBlock> blocks = WriteDatapathSvg(svg, frame_.Bench().Run(), Options());
    view_->Show(QByteArray(svg.data(), static_cast<qsizetype>(svg.size())), std::move(blocks));
    scroll_->Relayout();
}

bool DatapathPart::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_ && (event->type() == QEvent::PaletteChange || event->type() == QEvent::LanguageChange)) {
        // A hidden panel needs no redraw here, because it is drawn with the new palette and
        // language when it next appears.
        FollowRun();
    }
    // The window's zoom reaches the panel as its font.
    if (watched == view_ && event->type() == QEvent::FontChange) {
        // Passed on even while the panel is hidden, so that the picture has the right scale when
        // it is shown. The filter consumes none of these events; the view still receives them.
        scroll_->SetWindowZoom(ZoomShownBy(*view_));
    }
    return QObject::eventFilter(watched, event);
}

void DatapathPart::SaveDatapathClick() {
    frame_.RunCommand([this] {
        const std::optional<QString> name = frame_.Dialogs().Choose(FileRole::DatapathToSave);
        if (!name) return;
        // Written anew from the run rather than taken from the view, whose picture may be out of
        // date while the panel is hidden.
        const std::string svg = CurrentSvg();
        OnFile(*name, [&](const std::string& path) { ReplaceFileAtomically(path, svg); });
        frame_.ShowStatusNote(QCoreApplication::translate("zelmar::TForm1", "Схема записана в %1").arg(*name));
    });
}

void DatapathPart::FocusBox(const QString& id) {
    const std::optional<BenchBox> box = BoxOfBlock(id.toStdString(), frame_.Bench().Run());
    // A block that stands for no edit box is ignored, so clicking it leaves the focus where it
    // was.
    if (!box) return;
    QLineEdit* edit = box->Type == BenchBox::Kind::Register
                          ? RegisterEdit(frame_.Controls(), box->Index)
                          : frame_.Controls().ProgMemEdits[static_cast<std::size_t>(box->Index)];
    edit->setFocus(Qt::MouseFocusReason);
    // Focus given with the mouse reason does not select the text by itself; selecting it lets
    // typing replace the old value.
    edit->selectAll();
}

}  // namespace zelmar
