// The "Проверка" menu: the program on screen against a teacher's test file,
// without touching the run the student is in.
#include <QAction>
#include <QFile>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

#include "files/test_file.h"
#include "window/check_panel.h"
#include "window/main_window.h"

namespace zelmar {

void TForm1::CreateCheckMenu() {
    QMenu* menu = menuBar()->addMenu(QString());
    menu->setObjectName(QStringLiteral("mnuCheck"));
    menu->setToolTipsVisible(true);
    SetTexts([this, menu] { menu->setTitle(tr("&Проверка")); });
    AddRunAction(menu, "mnuCheckByTests", QT_TR_NOOP("Проверить по &тестам…"),
                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T),
                 QT_TR_NOOP("Выбрать файл тестов и проверить программу на экране"), &TForm1::CheckByTestsClick);
    AddRunAction(menu, "mnuCheckAgain", QT_TR_NOOP("Проверить &снова"), QKeySequence(Qt::CTRL | Qt::Key_T),
                 QT_TR_NOOP("Проверить программу по последнему файлу тестов"), &TForm1::CheckAgainClick);
}

void TForm1::CheckByTestsClick() {
    if (ActiveRun) return;
    const std::optional<QString> name = Dialogs->ChooseTestFile();
    if (!name) return;
    TestFileName = *name;
    CheckAgainClick();
}

// Every case runs on its own bench from the program as the screen shows
// it; the run on screen and its history stay as they are.
void TForm1::CheckAgainClick() {
    if (TestFileName.isEmpty()) {
        CheckByTestsClick();
        return;
    }
    RunCommand([this] {
        const TestSuite suite =
            OnFile(TestFileName, [](const std::string& path) { return ReadTestFile(path); });
        LoadScreenIfChanged();
        CheckedSuite = suite;
        CheckedProgram = bench().Program;
        std::vector<CaseResult> results;
        for (const TestCase& testCase : suite.Cases) results.push_back(RunCase(CheckedProgram, testCase));
        CheckedResults = results;
        if (Checks == nullptr) {
            Checks = new CheckPanel(this);
            connect(Checks, &CheckPanel::FailedCaseChosen, this, &TForm1::ShowFailedCase, Qt::QueuedConnection);
        }
        Checks->Show(TestFileName, suite, results);
        statusBar()->showMessage(Checks->summary());
    });
}

// The failed case's start values loaded as a new run, and the run taken to
// the cycle of the failed check: the student steps back from there.
void TForm1::ShowFailedCase(int index) {
    RunCommand([this, index] {
        const auto i = static_cast<std::size_t>(index);
        if (i >= CheckedResults.size() || CheckedResults[i].Passed()) return;
        Run.Load(CaseStart(CheckedProgram, CheckedSuite.Cases[i]));
        CommandsLoaded = true;
        MarkProgramTouched();
        ShowCommands();
        Run.GoTo(FailureCycle(*CheckedResults[i].Failure));
        ShowRunPosition();
        statusBar()->showMessage(tr("Случай «%1»: %2")
                                     .arg(QString::fromStdString(CheckedSuite.Cases[i].Name),
                                          DescribeFailure(*CheckedResults[i].Failure)));
    });
}

}  // namespace zelmar
