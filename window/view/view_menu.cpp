// The "Вид" menu: the window's size for projectors and small screens.
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>

#include "window/main/main_window.h"
#include "window/main/settings.h"
#include "window/view/zoom.h"

namespace zelmar {
namespace {

const QString kZoomKey = QStringLiteral("view/zoom");

}  // namespace

void TForm1::CreateViewMenu() {
    QMenu* menu = menuBar()->addMenu(QString());
    menu->setObjectName(QStringLiteral("mnuView"));
    SetTexts([this, menu] { menu->setTitle(tr("Ви&д")); });
    const auto add = [&](const char* name, const char* caption, const QList<QKeySequence>& keys, auto command) {
        QAction* action = menu->addAction(QString());
        if (name != nullptr) action->setObjectName(QString::fromLatin1(name));
        action->setShortcuts(keys);
        connect(action, &QAction::triggered, this, command);
        if (caption != nullptr) SetTexts([this, action, caption] { action->setText(tr(caption)); });
        return action;
    };
    add("mnuZoomIn", QT_TR_NOOP("&Крупнее"),
        {QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence(Qt::CTRL | Qt::Key_Plus)},
        [this] { SetZoom(ZoomedIn(Zoom->Percent())); });
    add("mnuZoomOut", QT_TR_NOOP("&Мельче"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)},
        [this] { SetZoom(ZoomedOut(Zoom->Percent())); });
    add("mnuZoomNormal", QT_TR_NOOP("&Обычный размер"), {QKeySequence(Qt::CTRL | Qt::Key_0)},
        [this] { SetZoom(kNormalZoom); });
    menu->addSeparator();
    auto* steps = new QActionGroup(menu);
    QString underlined;
    for (int percent : kZoomSteps) {
        QAction* step = add(nullptr, nullptr, {}, [this, percent] { SetZoom(percent); });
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
        ZoomSteps.push_back(step);
    }
}

// The whole window scales: the window's font, which menus, status bar and
// panels follow, and every control's place and size. The size is kept for
// the next start.
void TForm1::SetZoom(int percent) {
    percent = NearestZoomStep(percent);
    QFont font = BenchFont();
    font.setPointSizeF(font.pointSizeF() * percent / kNormalZoom);
    setFont(font);
    Zoom->Apply(percent);
    for (QAction* step : ZoomSteps) step->setChecked(step->data().toInt() == percent);
    BenchSettings().setValue(kZoomKey, percent);
    FitToClient();
}

int TForm1::zoom() const { return Zoom->Percent(); }

void TForm1::ApplyRememberedZoom() { SetZoom(BenchSettings().value(kZoomKey, kNormalZoom).toInt()); }

// As large as the client area, as far as the screen allows; the scroll bars
// show the rest. A maximised window stays so.
void TForm1::FitToClient() {
    if (isMaximized() || isFullScreen()) return;
    const QWidget* client = ClientScroll->widget();
    const int frame = 2 * ClientScroll->frameWidth();
    QSize wanted(client->width() + frame,
                 client->height() + frame + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
    if (const QScreen* shown = screen()) {
        const QSize available = shown->availableGeometry().size() - (frameGeometry().size() - geometry().size());
        wanted = wanted.boundedTo(available);
    }
    resize(wanted);
}

}  // namespace zelmar
