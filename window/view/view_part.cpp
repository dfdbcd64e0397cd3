// The "Вид" menu: the window's size for projectors and small screens.
#include <QCoreApplication>
#include <QAction>
#include <QApplication>
#include <QActionGroup>
#include <QDockWidget>
#include <QMenu>
#include <QMainWindow>
#include <QMenuBar>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <algorithm>

#include "window/view/view_part.h"

#include "window/bench/window_layout.h"
#include "window/common/bench_frame.h"
#include "window/common/settings.h"
#include "window/common/side_dock.h"
#include "window/view/zoom.h"

namespace zelmar {
namespace {

const QString kZoomKey = QStringLiteral("view/zoom");

}  // namespace

ViewPart::ViewPart(BenchFrame& frame, QWidget* client)
    : QObject(&frame.Window()), frame_(frame), zoom_(std::make_unique<ClientZoom>(client)) {}

void ViewPart::CreateMenu() {
    QMenu* menu = frame_.Window().menuBar()->addMenu(QString());
    menu->setObjectName(QStringLiteral("mnuView"));
    frame_.SetTexts([menu] { menu->setTitle(QCoreApplication::translate("zelmar::TForm1", "Ви&д")); });
    frame_.AddCommand(menu, "zoomIn", [this] { SetZoom(ZoomedIn(zoom_->Percent())); });
    frame_.AddCommand(menu, "zoomOut", [this] { SetZoom(ZoomedOut(zoom_->Percent())); });
    frame_.AddCommand(menu, "zoomNormal", [this] { SetZoom(kNormalZoom); });
    menu->addSeparator();
    auto* steps = new QActionGroup(menu);
    QString underlined;
    for (int percent : kZoomSteps) {
        QAction* step = menu->addAction(QString());
        connect(step, &QAction::triggered, this, [this, percent] { SetZoom(percent); });
        // Each step underlines the first of its digits that no step before
        // it did: 1 of 100, 2 of 125, 5 of 150, 0 of 200.
        QString caption = QStringLiteral("%1 %").arg(percent);
        qsizetype digit = 0;
        while (underlined.contains(caption[digit])) ++digit;
        underlined += caption[digit];
        step->setText(caption.insert(digit, u'&'));
        step->setObjectName(QStringLiteral("mnuZoom%1").arg(percent));
        step->setCheckable(true);
        step->setData(percent);
        steps->addAction(step);
        steps_.push_back(step);
    }
}

ViewPart::~ViewPart() = default;

// The whole bench scales: the window's font, which the status bar and the
// docked panels follow, the application's, which menus, dialogs, floating
// panels and the help follow, and every control's place and size. The size
// is kept for the next start.
void ViewPart::SetZoom(int percent) {
    percent = NearestZoomStep(percent);
    QFont font = BenchFont();
    font.setPointSizeF(font.pointSizeF() * percent / kNormalZoom);
    // Scaled from the font the desktop gave, taken before the first zoom.
    static const QFont desktopFont = QApplication::font();
    QFont applicationFont = desktopFont;
    applicationFont.setPointSizeF(desktopFont.pointSizeF() * percent / kNormalZoom);
    QApplication::setFont(applicationFont);
    frame_.Window().setFont(font);
    zoom_->Apply(percent);
    for (QAction* step : steps_) step->setChecked(step->data().toInt() == percent);
    BenchSettings().setValue(kZoomKey, percent);
    FitToClient();
}

int ViewPart::zoom() const { return zoom_->Percent(); }

void ViewPart::ApplyRememberedZoom() { SetZoom(BenchSettings().value(kZoomKey, kNormalZoom).toInt()); }

// As large as the client area and the panels docked beside it, as far as
// the screen allows; the scroll bars show the rest. A maximised window stays
// so.
void ViewPart::FitToClient() {
    QMainWindow& window = frame_.Window();
    if (window.isMaximized() || window.isFullScreen()) return;
    const auto* scroll = qobject_cast<const QScrollArea*>(window.centralWidget());
    const QWidget* client = scroll->widget();
    const int frame = 2 * scroll->frameWidth();
    QSize wanted(client->width() + frame, client->height() + frame + window.menuBar()->sizeHint().height() +
                                              window.statusBar()->sizeHint().height());
    wanted.rwidth() += SidePanelsWidth(window);
    window.resize(WithinScreen(window, wanted));
    MakeRoomForBench(window);
}

}  // namespace zelmar
