// The "Проверка" menu: the program on screen against a teacher's test file,
// without touching the run the student is in.
#include "window/checking/check_part.h"

#include <QCoreApplication>
#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

#include "files/test_file.h"
#include "window/checking/check_panel.h"
#include "window/language/language.h"
#include "session/bench/screen_bench.h"
#include "window/common/bench_frame.h"
#include "window/common/screen_program.h"
#include "window/common/error_report.h"
#include "window/common/document_dialogs.h"
#include "window/common/side_dock.h"
#include "window/common/qt_text.h"

namespace zelmar {

CheckPart::CheckPart(BenchFrame& frame) : QObject(&frame.Window()), frame_(frame) {
    QMenu* menu = frame_.Window().menuBar()->addMenu(QString());
    menu->setObjectName(QStringLiteral("mnuCheck"));
    menu->setToolTipsVisible(true);
    frame_.SetTexts([menu] { menu->setTitle(QCoreApplication::translate("zelmar::TForm1", "&Проверка")); });
    frame_.AddCommand(menu, "checkByTests", [this] { CheckByTestsClick(); });
    frame_.AddCommand(menu, "checkAgain", [this] { CheckAgainClick(); });
}

void CheckPart::CheckByTestsClick() {
    if (frame_.Bench().Running()) return;
    const std::optional<QString> name = frame_.Dialogs().Choose(FileRole::TestFile);
    if (!name) return;
    CheckAgainst(*name);
}

void CheckPart::CheckAgainClick() {
    if (testFileName_.isEmpty()) {
        CheckByTestsClick();
        return;
    }
    CheckAgainst(testFileName_);
}

// Every case runs on its own bench from the program as the screen shows
// it; the run on screen and its history stay as they are.
bool CheckPart::CheckAgainst(const QString& testFileName) {
    testFileName_ = testFileName;
    return frame_.RunCommand([this] { RunCheck(); });
}

void CheckPart::RunCheck() {
    GradedTestFile suite = OnFile(testFileName_, [](const std::string& path) { return ReadGradedTestFile(path); });
    // The program as the boxes show it, read without loading it: the run
    // on screen and its history stay as they are.
    lastCheck_ =
        RunChecks(testFileName_.toStdString(), std::move(suite), ProgramOnScreen(frame_, frame_.CurrentScreen()));
    if (panel_ == nullptr) {
        panel_ = new CheckPanel(&frame_.Window());
        connect(panel_, &CheckPanel::FailedCaseChosen, this, &CheckPart::ShowFailedCase, Qt::QueuedConnection);
        DockAtSide(frame_.Window(), panel_);
    }
    panel_->Show(*lastCheck_);
    frame_.ShowStatusNote(panel_->summary());
}

void CheckPart::ShowFailedCase(int index) {
    frame_.RunCommand([this, index] {
        if (lastCheck_) frame_.Show(frame_.Bench().OpenFailedCase(*lastCheck_, static_cast<std::size_t>(index)));
    });
}

}  // namespace zelmar
