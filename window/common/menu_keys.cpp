#include "window/common/menu_keys.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

namespace zelmar {
namespace {

// Gives the keys back once the walk along the bar ends.
class MenuBarWalk : public QObject {
public:
    static constexpr QLatin1StringView kName{"MenuBarWalk"};

    explicit MenuBarWalk(QMenuBar& bar) : QObject(&bar), bar_(bar) {
        setObjectName(kName);
        bar.installEventFilter(this);
        // Once the menu that held the command has closed.
        connect(&bar, &QMenuBar::triggered, this, [this] { QTimer::singleShot(0, this, [this] { GiveKeysBack(); }); });
    }

    void Start() {
        QWidget* focus = QApplication::focusWidget();
        if (focus != &bar_) returnTo_ = focus;
        bar_.setFocus(Qt::MenuBarFocusReason);
        bar_.setActiveAction(bar_.actions().constFirst());
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            bar_.setActiveAction(nullptr);
            GiveKeysBack();
            return true;
        }
        // A click elsewhere took the keys; a menu opening only borrows them.
        if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
            returnTo_ = nullptr;
        }
        return false;
    }

private:
    void GiveKeysBack() {
        if (returnTo_ && bar_.hasFocus()) returnTo_->setFocus(Qt::MenuBarFocusReason);
        returnTo_ = nullptr;
    }

    QMenuBar& bar_;
    QPointer<QWidget> returnTo_;
};

}  // namespace

void WalkMenuBar(QMenuBar& bar) {
    // One walker a bar, found by its name: it declares no meta-object.
    auto* walk = static_cast<MenuBarWalk*>(bar.findChild<QObject*>(MenuBarWalk::kName, Qt::FindDirectChildrenOnly));
    if (walk == nullptr) walk = new MenuBarWalk(bar);
    walk->Start();
}

void OpenContextMenu(QWidget& widget) {
    const QPoint middle = widget.rect().center();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, middle, widget.mapToGlobal(middle));
    QApplication::sendEvent(&widget, &event);
}

}  // namespace zelmar
