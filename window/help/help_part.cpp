// The help window: the bench's help page, the same for every face.
#include "window/help/help_part.h"

#include <QCoreApplication>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMainWindow>
#include <QMenuBar>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>

#include "session/help/help_page.h"
#include "window/bench/register_help.h"
#include "window/language/language.h"
#include "window/bench/window_layout.h"
#include "window/common/bench_frame.h"
#include "window/common/qt_text.h"

namespace zelmar {

// The bench window is the QObject parent, so Qt deletes this part together with it.
HelpPart::HelpPart(BenchFrame& frame) : QObject(&frame.Window()), frame_(frame) {}

void HelpPart::CreateMenu() {
    QMenu* menu = frame_.Window().menuBar()->addMenu(QString());
    menu->setObjectName(QStringLiteral("mnuHelpMenu"));
    frame_.AddCommand(menu, "help", [this] { ShowHelpForFocus(); });
    // The menu is made with an empty title, which this callback supplies. Fill uses both help
    // widgets, and they are null until the first ShowHelp.
    frame_.SetTexts([this, menu] {
        menu->setTitle(QCoreApplication::translate("zelmar::TForm1", "&Справка"));
        if (window_ != nullptr) Fill();
    });
}

std::string_view HelpPart::AnchorOf(const QLineEdit* box) const {
    const BenchControls& boxes = frame_.Controls();
    const auto program = std::find(boxes.ProgMemEdits.begin(), boxes.ProgMemEdits.end(), box);
    if (program != boxes.ProgMemEdits.end()) {
        // The boxes lie row after row, so the remainder is the field: with eight to a row, box 19
        // is field 3 of row 2.
        return HelpAnchorOfField(static_cast<int>(program - boxes.ProgMemEdits.begin()) % kFieldsPerRow);
    }
    if (const std::optional<RegisterBox> shown = RegisterBoxOf(boxes, box)) return HelpAnchorOf(*shown);
    return {};
}

// Focus on anything but a line edit gives a null pointer, which AnchorOf looks up like any other
// box.
void HelpPart::ShowHelpForFocus() { ShowHelp(AnchorOf(qobject_cast<const QLineEdit*>(QApplication::focusWidget()))); }

void HelpPart::ShowHelp(std::string_view anchor) {
    // Built on first use and then kept: closing only hides the window, so a later call finds the
    // same page and size.
    if (window_ == nullptr) {
        window_ = new QWidget(&frame_.Window(), Qt::Window);
        window_->setObjectName(QStringLiteral("HelpWindow"));
        browser_ = new QTextBrowser(window_);
        browser_->setObjectName(QStringLiteral("HelpBrowser"));
        browser_->setOpenLinks(true);
        auto* layout = new QVBoxLayout(window_);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(browser_);
        // Both are watched because a key press goes to whichever widget has the focus, usually the
        // browser.
        window_->installEventFilter(this);
        browser_->installEventFilter(this);
        // The size follows the font: a line height of 16 pixels gives 768 by 576.
        const int line = window_->fontMetrics().height();
        window_->resize(48 * line, 36 * line);
        Fill();
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
    // A reused window still stands where it was last scrolled, so the top has to be set
    // explicitly.
    if (anchor.empty()) {
        browser_->verticalScrollBar()->setValue(0);
    } else {
        browser_->scrollToAnchor(ToQString(anchor));
    }
}

bool HelpPart::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        window_->close();
        // True ends the handling of the key, so neither widget acts on it again.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

// Needs both widgets, so it may run only after ShowHelp has created them.
void HelpPart::Fill() {
    window_->setWindowTitle(QCoreApplication::translate("zelmar::TForm1", "Справка"));
    browser_->setAccessibleName(QCoreApplication::translate("zelmar::TForm1", "Справка"));
    browser_->setHtml(ToQString(HelpPage(CurrentLanguage())));
}

}  // namespace zelmar
