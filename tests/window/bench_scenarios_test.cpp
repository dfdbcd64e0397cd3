// The scenarios every face runs (tests/scenarios/bench_scenarios.toml),
// here through the window's own widgets: the boxes typed into as a person
// types, the commands given by the buttons and menu items the command table
// names, the questions and file dialogs answered from the table, and a
// window that dies without a word replaced by a new one that offers the
// unsaved work back.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "session/bench/screen.h"
#include "session/commands/command_table.h"
#include "tests/support/scenario_table.h"
#include "tests/window/window_test_support.h"
#include "window/documents/recovery_store.h"

namespace zelmar::test {
namespace {

using testing::Scenario;
using testing::ScenarioStep;

// The dialog a command asks its file name in.
const std::map<std::string, FileRole, std::less<>> kFileRoles{
    {"open", FileRole::ProgramToOpen},        {"save", FileRole::ProgramToSave},
    {"saveAs", FileRole::ProgramToSave},      {"importText", FileRole::TextToOpen},
    {"exportText", FileRole::TextToSave},     {"report", FileRole::ReportToSave},
    {"saveHistory", FileRole::HistoryToSave}, {"saveDatapath", FileRole::DatapathToSave},
};

// Stands in the order of the single registers' box numbers: kSingleBox is SPEdit and kSingleBox +
// 1 is PCEdit. If that order changes, this list must follow.
const char* const kSingleBoxNames[kSingleRegisters] = {"SPEdit",     "PCEdit",     "RQEdit",   "FlagsEdit",
                                                       "VS1OutEdit", "VU1OutEdit", "StRegEdit"};

// The table counts boxes from 0 and the window from 1, so box 0 is edit(1). Numbers from
// kSingleBox on pick a name from the list above and must stay below kSingleBox + kSingleRegisters.
QLineEdit* BoxOf(const BenchWindow& bench, int box) {
    if (box < kSingleBox) return bench.edit(box + 1);
    return bench.box(kSingleBoxNames[box - kSingleBox]);
}

// qFatal ends the whole run, so a wrong word in the table cannot pass as some answer. An empty
// text ends there as well.
Answer AnswerOf(std::string_view text) {
    if (text == "yes") return Answer::Yes;
    if (text == "no") return Answer::No;
    if (text == "cancel") return Answer::Cancel;
    qFatal("no answer \"%s\" in the scenarios", std::string(text).c_str());
}

}  // namespace

// Runs each scenario as one data row, with its own window and its own folder for saved files.
// scenario() carries out a step by typing, by Command or by Reopen, and then lets Expect compare
// what shows. A failed QVERIFY2 leaves only the helper it stands in, so scenario() asks
// currentTestFailed() after the helpers.
class BenchScenariosTest : public QObject {
    Q_OBJECT

    std::vector<Scenario> scenarios_;
    // Takes the files a scenario saves, so that they do not land among the table's own files.
    std::unique_ptr<QTemporaryDir> saved_;
    std::unique_ptr<BenchWindow> bench_;
    QString where_;  // the scenario's step, for a failure's message

    // The window dies without its normal close: its recovery copy is left
    // as a dead window's, and a new window starts and offers it.
    void Reopen(Answer offer) {
        const QString folder = RecoveryStore::DefaultFolder();
        // Written now, so that the copy holds the work as it stands at this step.
        bench_->form().WriteRecoveryCopy();
        const QString orphan =
            QDir(folder).filePath(QStringLiteral("recovery-1-1-1") + QString::fromLatin1(RecoveryStore::kSuffix));
        // QFile::copy does not overwrite, so a file left by an earlier Reopen has to go first.
        QFile::remove(orphan);
        QVERIFY2(QFile::copy(bench_->form().recoveryFileName(), orphan), qPrintable(where_));
        // The new window is built before the old one is destroyed. The copy under the other name
        // is already made, so the offer does not depend on what becomes of the old window's own
        // file.
        bench_ = std::make_unique<BenchWindow>();
        // The answer has to be waiting in the new window's dialogs before the question comes.
        bench_->dialogs().Answers.push_back(offer);
        bench_->form().OfferRecovery();
    }

    // Queues the number, the answer and the file name the command will ask for, and only then
    // gives the command. The order matters, because the dialogs come up while the command runs.
    void Command(const ScenarioStep& step) {
        const BenchCommand* command = FindBenchCommand(step.Command);
        QVERIFY2(command != nullptr, qPrintable(where_));
        ScriptedDialogs& dialogs = bench_->dialogs();
        if (step.Argument) dialogs.Numbers.push_back(static_cast<qint64>(*step.Argument));
        if (!step.Answer.empty()) dialogs.Answers.push_back(AnswerOf(step.Answer));
        if (!step.File.empty()) {
            const auto role = kFileRoles.find(step.Command);
            QVERIFY2(role != kFileRoles.end(), qPrintable(where_));
            const QString name = QString::fromStdString(step.File);
            // Files to open come from the scenarios' folder, and files to save go to the temporary
            // one.
            const bool opening = role->second == FileRole::ProgramToOpen || role->second == FileRole::TextToOpen;
            dialogs.NamesFor(role->second)
                .push_back(opening ? QDir(QString::fromStdString(testing::ScenarioFolder())).filePath(name)
                                   : saved_->filePath(name));
        }
        const std::string name(command->ObjectName);
        if (command->Place == CommandPlace::Buttons) {
            bench_->click(name.c_str());
        } else {
            bench_->trigger(name.c_str());
        }
    }

    // Compares only what the step gives. questionsBefore is how many questions the window had
    // asked before the step: with 2 before and 3 after, only the third is compared.
    void Expect(const ScenarioStep& step, qsizetype questionsBefore) {
        TForm1& form = bench_->form();
        for (const auto& [box, text] : step.Boxes) {
            const QString shown = BoxOf(*bench_, box)->text();
            QVERIFY2(shown == QString::fromStdString(text),
                     qPrintable(where_ + QStringLiteral("box %1 shows %2").arg(box).arg(shown)));
        }
        if (step.Caption) {
            QVERIFY2(form.windowTitle() == QString::fromStdString(*step.Caption),
                     qPrintable(where_ + form.windowTitle()));
        }
        if (step.Asked) {
            const QStringList questions = bench_->dialogs().Questions.mid(questionsBefore);
            // An empty text demands that nothing was asked; any other demands exactly that one
            // question. A step that does not give it accepts either.
            const QStringList wanted =
                step.Asked->empty() ? QStringList{} : QStringList{QString::fromStdString(*step.Asked)};
            QVERIFY2(questions == wanted, qPrintable(where_ + questions.join(u'|')));
        }
        if (step.Cycle) {
            QVERIFY2(form.run().Cycle() == *step.Cycle, qPrintable(where_ + QString::number(form.run().Cycle())));
        }
        if (step.Typed) {
            QVERIFY2(form.findChild<QLabel*>(QStringLiteral("TypedNote"))->isVisible() == *step.Typed,
                     qPrintable(where_));
        }
        if (step.Note) {
            const QString said = form.findChild<QStatusBar*>(QStringLiteral("StatusBar"))->currentMessage();
            QVERIFY2(said.contains(QString::fromStdString(*step.Note)), qPrintable(where_ + said));
        }
    }

private slots:
    // Qt Test calls this once before the data function, which needs the scenarios to make its
    // rows.
    void initTestCase() { scenarios_ = testing::ReadScenarios(testing::ScenarioFolder() + "/bench_scenarios.toml"); }

    // Runs before every row, so that a recovery copy left by one scenario is not there to be
    // offered in the next.
    void init() { QDir(RecoveryStore::DefaultFolder()).removeRecursively(); }

    // Runs after a failed row too, so the old window is gone before init clears the folder again.
    void cleanup() { bench_.reset(); }

    void scenario_data() {
        QTest::addColumn<int>("index");
        QVERIFY(!scenarios_.empty());
        for (std::size_t i = 0; i < scenarios_.size(); ++i) {
            QTest::newRow(scenarios_[i].Name.c_str()) << static_cast<int>(i);
        }
    }

    void scenario() {
        QFETCH(int, index);
        const Scenario& scenario = scenarios_[static_cast<std::size_t>(index)];
        saved_ = std::make_unique<QTemporaryDir>();
        QVERIFY(saved_->isValid());
        bench_ = std::make_unique<BenchWindow>();
        for (std::size_t i = 0; i < scenario.Steps.size(); ++i) {
            const ScenarioStep& step = scenario.Steps[i];
            where_ = QStringLiteral("step %1: ").arg(i + 1);
            qsizetype questionsBefore = bench_->dialogs().Questions.size();
            // One action a step, chosen in this order: typing comes before a command, and a step
            // with neither is a Reopen, whose word must then be yes, no or cancel.
            if (step.Type) {
                bench_->type(BoxOf(*bench_, step.Type->first), QString::fromStdString(step.Type->second));
            } else if (!step.Command.empty()) {
                Command(step);
            } else {
                Reopen(AnswerOf(step.Reopen));
                questionsBefore = bench_->dialogs().Questions.size();  // the offer is no command's question
            }
            if (QTest::currentTestFailed()) return;
            // Checked at every step, so that a dialog or message the table does not foresee is
            // reported with the step that raised it.
            QVERIFY2(bench_->dialogs().Unexpected.isEmpty(),
                     qPrintable(where_ + bench_->dialogs().Unexpected.join(u'|')));
            QVERIFY2(bench_->errors().Messages.isEmpty(), qPrintable(where_ + bench_->errors().Messages.join(u'|')));
            Expect(step, questionsBefore);
            if (QTest::currentTestFailed()) return;
        }
    }
};

ZELMAR_WINDOW_TEST(BenchScenariosTest);

}  // namespace zelmar::test

#include "bench_scenarios_test.moc"
