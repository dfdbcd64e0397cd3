#include "window/common/side_dock.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDockWidget>
#include <QEvent>
#include <QMainWindow>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <algorithm>

namespace zelmar {
namespace {

// Qt names the dock's buttons once, in the language of the moment; they
// follow the interface's language from then on.
class DockButtonNames : public QObject {
public:
    explicit DockButtonNames(QDockWidget* dock) : QObject(dock) {
        dock->installEventFilter(this);
        NameDockButtons(*dock);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::LanguageChange) NameDockButtons(*static_cast<QDockWidget*>(watched));
        return false;
    }
};

}  // namespace

// The panels just shown take their places first; what the bench then lacks
// of its own size, the window grows by. The scroll area is measured whole,
// not its viewport, so that a scroll bar the lack brought in is not grown
// for as well. A panel settles a pixel or so later, once it has laid out
// its own contents, so the window grows by a separator's width more.
void MakeRoomForBench(QMainWindow& form) {
    if (form.isMaximized() || form.isFullScreen()) return;
    auto* scroll = qobject_cast<QScrollArea*>(form.centralWidget());
    if (scroll == nullptr || scroll->widget() == nullptr) return;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (form.layout() != nullptr) form.layout()->activate();
    QSize missing = (scroll->widget()->size() - scroll->size()).expandedTo(QSize(0, 0));
    const int settling = form.style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, &form);
    if (missing.width() > 0) missing.rwidth() += settling;
    if (missing.height() > 0) missing.rheight() += settling;
    QSize wanted = form.size() + missing;
    // Where the screen leaves too little in one direction, the bench scrolls
    // that way, and its scroll bar takes room in the other.
    const QSize room = WithinScreen(form, wanted);
    const int bar = form.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll);
    if (room.height() < wanted.height()) wanted.rwidth() += bar;
    if (room.width() < wanted.width()) wanted.rheight() += bar;
    form.resize(WithinScreen(form, wanted).expandedTo(form.size()));
    // Bars that came in while the window was smaller each keep the other
    // needed; judged again from none, they go where the bench now fits.
    for (const Qt::ScrollBarPolicy policy : {Qt::ScrollBarAlwaysOff, Qt::ScrollBarAsNeeded}) {
        scroll->setHorizontalScrollBarPolicy(policy);
        scroll->setVerticalScrollBarPolicy(policy);
    }
}

int SidePanelsWidth(const QMainWindow& form) {
    int width = 0;
    for (QDockWidget* panel : form.findChildren<QDockWidget*>()) {
        const bool atSide = (form.dockWidgetArea(panel) & (Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea)) != 0;
        if (panel->isVisible() && !panel->isFloating() && atSide) {
            width += std::max(panel->width(), panel->sizeHint().width()) +
                     form.style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, &form);
        }
    }
    return width;
}

QSize WithinScreen(const QMainWindow& form, QSize wanted) {
    if (const QScreen* screen = form.screen()) {
        wanted = wanted.boundedTo(screen->availableGeometry().size() -
                                  (form.frameGeometry().size() - form.geometry().size()));
    }
    return wanted;
}

// Qt's own words, which Qt's translation holds.
void NameDockButtons(QDockWidget& dock) {
    static constexpr const char* kContext = "QDockWidget";
    static constexpr const char* kButtons[][3] = {
        {"qt_dockwidget_floatbutton", "Float", "Undocks and re-attaches the dock widget"},
        {"qt_dockwidget_closebutton", "Close", "Closes the dock widget"},
    };
    for (const auto& [name, caption, description] : kButtons) {
        if (auto* button = dock.findChild<QAbstractButton*>(QString::fromLatin1(name))) {
            button->setAccessibleName(QCoreApplication::translate(kContext, caption));
            button->setAccessibleDescription(QCoreApplication::translate(kContext, description));
        }
    }
}

QDockWidget* DockAtSide(QMainWindow& form, QWidget* panel) {
    auto* dock = new QDockWidget(panel->windowTitle(), &form);
    dock->setObjectName(panel->objectName() + QStringLiteral("Dock"));
    dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                      QDockWidget::DockWidgetFloatable);
    dock->setWidget(panel);
    new DockButtonNames(dock);
    QObject::connect(panel, &QWidget::windowTitleChanged, dock, &QDockWidget::setWindowTitle);
    form.addDockWidget(Qt::RightDockWidgetArea, dock);
    dock->hide();
    return dock;
}

void ShowDocked(QWidget* panel) {
    auto* dock = qobject_cast<QDockWidget*>(panel->parentWidget());
    QWidget* shown = dock != nullptr ? dock : panel;
    shown->show();
    shown->raise();
    panel->show();
    if (auto* form = qobject_cast<QMainWindow*>(shown->parentWidget())) MakeRoomForBench(*form);
}

}  // namespace zelmar
