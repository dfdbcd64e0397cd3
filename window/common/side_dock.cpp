#include "window/common/side_dock.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDockWidget>
#include <QEvent>
#include <QMainWindow>
#include <QScreen>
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

// The first panel at the side widens the window by its own width, as far as
// the screen allows, so that the bench keeps its room.
void MakeRoomFor(QDockWidget* dock) {
    auto* form = qobject_cast<QMainWindow*>(dock->parentWidget());
    if (form == nullptr || form->isMaximized() || form->isFullScreen() || dock->isFloating()) return;
    for (const QDockWidget* other : form->findChildren<QDockWidget*>()) {
        if (other != dock && other->isVisible() && !other->isFloating()) return;
    }
    const QSize wanted = WithinScreen(*form, QSize(form->width() + dock->sizeHint().width(), form->height()));
    form->resize(wanted.expandedTo(form->size()));
}

}  // namespace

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
    if (dock != nullptr && !dock->isVisible()) MakeRoomFor(dock);
    QWidget* shown = dock != nullptr ? dock : panel;
    shown->show();
    shown->raise();
    panel->show();
}

}  // namespace zelmar
