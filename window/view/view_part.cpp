// The "Вид" menu: the window's size for projectors and small screens.
#include <QAction>
#include <QApplication>
#include <QActionGroup>
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <algorithm>

#include "window/view/view_part.h"

#include "window/main/main_window.h"
#include "window/main/settings.h"
#include "window/main/side_dock.h"
#include "window/view/zoom.h"

namespace zelmar {
namespace {

const QString kZoomKey = QStringLiteral("view/zoom");

}  // namespace

ViewPart::ViewPart(TForm1& form, QWidget* client)
    : QObject(&form), form_(form), zoom_(std::make_unique<ClientZoom>(client)) {}

void ViewPart::CreateMenu() {
    QMenu* menu = form_.menuBar()->addMenu(QString());
    menu->setObjectName(QStringLiteral("mnuView"));
    form_.SetTexts([menu] { menu->setTitle(TForm1::tr("Ви&д")); });
    const auto add = [&](const char* name, const char* caption, const QList<QKeySequence>& keys, auto command) {
        QAction* action = menu->addAction(QString());
        if (name != nullptr) action->setObjectName(QString::fromLatin1(name));
        action->setShortcuts(keys);
        connect(action, &QAction::triggered, this, command);
        if (caption != nullptr) form_.SetTexts([action, caption] { action->setText(TForm1::tr(caption)); });
        return action;
    };
    add("mnuZoomIn", QT_TRANSLATE_NOOP("zelmar::TForm1", "&Крупнее"),
        {QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence(Qt::CTRL | Qt::Key_Plus)},
        [this] { SetZoom(ZoomedIn(zoom_->Percent())); });
    add("mnuZoomOut", QT_TRANSLATE_NOOP("zelmar::TForm1", "&Мельче"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)},
        [this] { SetZoom(ZoomedOut(zoom_->Percent())); });
    add("mnuZoomNormal", QT_TRANSLATE_NOOP("zelmar::TForm1", "&Обычный размер"), {QKeySequence(Qt::CTRL | Qt::Key_0)},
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
    form_.setFont(font);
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
    if (form_.isMaximized() || form_.isFullScreen()) return;
    const QWidget* client = form_.clientScroll_->widget();
    const int frame = 2 * form_.clientScroll_->frameWidth();
    QSize wanted(client->width() + frame, client->height() + frame + form_.menuBar()->sizeHint().height() +
                                              form_.statusBar()->sizeHint().height());
    wanted.rwidth() += SidePanelsWidth(form_);
    form_.resize(WithinScreen(form_, wanted));
}

}  // namespace zelmar
