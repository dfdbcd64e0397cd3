#pragma once

#include <QObject>
#include <string_view>

class QLineEdit;
class QTextBrowser;
class QWidget;

namespace zelmar {

class BenchFrame;

// The "Справка" menu, last on the bar: the help window in the interface's
// language, opened by F1 at the section on the field or register of the box
// with the focus.
class HelpPart : public QObject {
    Q_OBJECT

public:
    explicit HelpPart(BenchFrame& frame);
    void CreateMenu();

    // Opens the help at `anchor`, or at its top.
    void ShowHelp(std::string_view anchor = {});
    void ShowHelpForFocus();
    // The help's section on `box`, one of the bench's boxes; empty for others.
    std::string_view AnchorOf(const QLineEdit* box) const;

    QWidget* window() const { return window_; }
    QTextBrowser* browser() const { return browser_; }

protected:
    // Esc closes the help, as it closes a dialog.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fill();

    BenchFrame& frame_;
    QWidget* window_ = nullptr;
    QTextBrowser* browser_ = nullptr;
};

}  // namespace zelmar
