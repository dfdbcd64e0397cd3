// The "Проверка" menu: the program on screen against a teacher's test file,
// without touching the run the student is in.
#include "window/checking/check_part.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

#include "files/test_file.h"
#include "window/checking/check_panel.h"
#include "window/language/language.h"
#include "window/main/main_window.h"
#include "window/main/side_dock.h"
#include "window/main/qt_text.h"

namespace zelmar {

CheckPart::CheckPart(TForm1& form) : QObject(&form), form_(form) {
    QMenu* menu = form_.menuBar()->addMenu(QString());
    menu->setObjectName(QStringLiteral("mnuCheck"));
    menu->setToolTipsVisible(true);
    form_.SetTexts([menu] { menu->setTitle(TForm1::tr("&Проверка")); });
    form_.AddRunAction(menu, "mnuCheckByTests", QT_TRANSLATE_NOOP("zelmar::TForm1", "Проверить по &тестам…"),
                       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T),
                       QT_TRANSLATE_NOOP("zelmar::TForm1", "Выбрать файл тестов и проверить программу на экране"),
                       [this] { CheckByTestsClick(); });
    form_.AddRunAction(menu, "mnuCheckAgain", QT_TRANSLATE_NOOP("zelmar::TForm1", "Проверить &снова"),
                       QKeySequence(Qt::CTRL | Qt::Key_T),
                       QT_TRANSLATE_NOOP("zelmar::TForm1", "Проверить программу по последнему файлу тестов"),
                       [this] { CheckAgainClick(); });
}

void CheckPart::CheckByTestsClick() {
    if (form_.longRunActive()) return;
    const std::optional<QString> name = form_.dialogs_->Choose(FileRole::TestFile);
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
    return form_.RunCommand([this] { RunCheck(); });
}

void CheckPart::RunCheck() {
    TestSuite suite = OnFile(testFileName_, [](const std::string& path) { return ReadTestFile(path); });
    // The program as the boxes show it, read without loading it: the run
    // on screen and its history stay as they are.
    lastCheck_ = RunChecks(testFileName_.toStdString(), std::move(suite), form_.ReadScreen().Program);
    if (panel_ == nullptr) {
        panel_ = new CheckPanel(&form_);
        connect(panel_, &CheckPanel::FailedCaseChosen, this, &CheckPart::ShowFailedCase, Qt::QueuedConnection);
        DockAtSide(form_, panel_);
    }
    panel_->Show(*lastCheck_);
    form_.ShowStatusNote(panel_->summary());
}

void CheckPart::ShowFailedCase(int index) {
    form_.RunCommand([this, index] {
        const auto i = static_cast<std::size_t>(index);
        if (!lastCheck_ || i >= lastCheck_->Results.size() || lastCheck_->Results[i].Passed()) return;
        form_.session_.Load(CaseStart(lastCheck_->Program, lastCheck_->Suite.Cases[i]));
        form_.session_.SetCommandsLoaded(true);
        form_.MarkProgramTouched();
        form_.ShowCommands();
        form_.session_.GoTo(FailureCycle(*lastCheck_->Results[i].Failure));
        form_.ShowRunPosition();
        form_.ShowStatusNote(FailedCaseNote(*lastCheck_, i, CurrentLanguage()));
    });
}

}  // namespace zelmar
