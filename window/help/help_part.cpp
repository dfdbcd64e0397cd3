// The help window: the bench's help page, the same for every face.
#include "window/help/help_part.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>

#include "session/help/help_page.h"
#include "window/bench/register_help.h"
#include "window/language/language.h"
#include "window/main/main_window.h"
#include "window/main/qt_text.h"

namespace zelmar {

HelpPart::HelpPart(TForm1& form) : QObject(&form), form_(form) {}

void HelpPart::CreateMenu() {
    QMenu* menu = form_.menuBar()->addMenu(QString());
    menu->setObjectName(QStringLiteral("mnuHelpMenu"));
    QAction* help = menu->addAction(QString());
    help->setObjectName(QStringLiteral("mnuHelp"));
    help->setShortcut(QKeySequence(Qt::Key_F1));
    connect(help, &QAction::triggered, this, &HelpPart::ShowHelpForFocus);
    form_.SetTexts([this, menu, help] {
        menu->setTitle(TForm1::tr("&Справка"));
        help->setText(TForm1::tr("&Справка"));
        if (window_ != nullptr) Fill();
    });
}

std::string_view HelpPart::AnchorOf(const QLineEdit* box) const {
    const BenchControls& boxes = form_.controls_;
    const auto program = std::find(boxes.ProgMemEdits.begin(), boxes.ProgMemEdits.end(), box);
    if (program != boxes.ProgMemEdits.end()) {
        return HelpAnchorOfField(static_cast<int>(program - boxes.ProgMemEdits.begin()) % kFieldsPerRow);
    }
    if (const std::optional<RegisterBox> shown = RegisterBoxOf(boxes, box)) return HelpAnchorOf(*shown);
    return {};
}

void HelpPart::ShowHelpForFocus() { ShowHelp(AnchorOf(qobject_cast<const QLineEdit*>(QApplication::focusWidget()))); }

void HelpPart::ShowHelp(std::string_view anchor) {
    if (window_ == nullptr) {
        window_ = new QWidget(&form_, Qt::Window);
        window_->setObjectName(QStringLiteral("HelpWindow"));
        browser_ = new QTextBrowser(window_);
        browser_->setObjectName(QStringLiteral("HelpBrowser"));
        browser_->setOpenLinks(true);
        auto* layout = new QVBoxLayout(window_);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(browser_);
        const int line = window_->fontMetrics().height();
        window_->resize(48 * line, 36 * line);
        Fill();
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
    if (anchor.empty()) {
        browser_->verticalScrollBar()->setValue(0);
    } else {
        browser_->scrollToAnchor(ToQString(anchor));
    }
}

void HelpPart::Fill() {
    window_->setWindowTitle(TForm1::tr("Справка"));
    browser_->setAccessibleName(TForm1::tr("Справка"));
    browser_->setHtml(ToQString(HelpPage(CurrentLanguage())));
}

}  // namespace zelmar
