/*
 * Draws a small triangle over the corner of a line edit, as a child widget that follows the box's
 * size. ShowBeyondMark creates it when first needed and later finds it by its object name to show
 * or hide it, so repeated calls add no second mark. The box is its parent and deletes it.
 */
#include "window/bench/beyond_mark.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPolygon>
#include <algorithm>

namespace zelmar {
namespace {

const QColor kMarkColour{176, 0, 0};

class BeyondMark : public QWidget {
public:
    explicit BeyondMark(QLineEdit* box) : QWidget(box) {
        setObjectName(QStringLiteral("BeyondMark"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // A child gets no event of its own when its parent is resized, so the mark watches the
        // box.
        box->installEventFilter(this);
        Place();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize) Place();
        // False lets the box handle the event as usual.
        return false;
    }

    // Dark red with a white edge: it shows on the light row colours and on a
    // dark desktop's boxes alike.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const int side = width() - 1;
        painter.setPen(QPen(Qt::white, 1));
        painter.setBrush(kMarkColour);
        painter.drawPolygon(QPolygon({QPoint(0, 0), QPoint(side, 0), QPoint(side, side)}));
    }

private:
    void Place() {
        const QWidget* box = parentWidget();
        // A box 30 high gets a side of 15; one 10 high gets 7 and not 5.
        const int side = std::max(7, box->height() / 2);
        setGeometry(box->width() - side, 0, side, side);
        raise();
    }
};

}  // namespace

void ShowBeyondMark(QLineEdit* box, bool beyond) {
    QWidget* mark = box->findChild<QWidget*>(QStringLiteral("BeyondMark"), Qt::FindDirectChildrenOnly);
    if (!beyond) {
        if (mark != nullptr) mark->hide();
        return;
    }
    if (mark == nullptr) mark = new BeyondMark(box);
    // A child created under a box already on screen stays hidden until it is shown.
    mark->show();
}

}  // namespace zelmar
