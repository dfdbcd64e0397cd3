// The scenarios every face runs (tests/scenarios/bench_scenarios.toml),
// here through the window's own widgets: the boxes typed into as a person
// types, the commands given by the buttons and menu items the command table
// names, the questions and file dialogs answered from the table, and a
// window that dies without a word replaced by a new one that offers the
// unsaved work back.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <memory>
#include <string>
#include <toml++/toml.h>
#include <vector>

#include "session/bench/screen.h"
#include "session/commands/command_table.h"
#include "tests/window/window_test_support.h"
#include "window/documents/recovery_store.h"

namespace zelmar::test {
namespace {

const QString kScenarioFolder = QStringLiteral(ZELMAR_SCENARIOS_DIR);

// The dialog a command asks its file name in.
const std::map<std::string, FileRole, std::less<>> kFileRoles{
    {"open", FileRole::ProgramToOpen},        {"save", FileRole::ProgramToSave},
    {"saveAs", FileRole::ProgramToSave},      {"importText", FileRole::TextToOpen},
    {"exportText", FileRole::TextToSave},     {"report", FileRole::ReportToSave},
    {"saveHistory", FileRole::HistoryToSave}, {"saveDatapath", FileRole::DatapathToSave},
};

const char* const kSingleBoxNames[kSingleRegisters] = {"SPEdit",     "PCEdit",     "RQEdit",   "FlagsEdit",
                                                       "VS1OutEdit", "VU1OutEdit", "StRegEdit"};

QLineEdit* BoxOf(const BenchWindow& bench, int box) {
    if (box < kSingleBox) return bench.edit(box + 1);
    return bench.box(kSingleBoxNames[box - kSingleBox]);
}

Answer AnswerOf(std::string_view text) {
    if (text == "yes") return Answer::Yes;
    if (text == "no") return Answer::No;
    if (text == "cancel") return Answer::Cancel;
    qFatal("no answer \"%s\" in the scenarios", std::string(text).c_str());
}

}  // namespace

class BenchScenariosTest : public QObject {
    Q_OBJECT

    toml::table table_;
    std::unique_ptr<QTemporaryDir> saved_;
    std::unique_ptr<BenchWindow> bench_;
    QString where_;  // the scenario and step, for a failure's message

    // The window dies without its normal close: its recovery copy is left
    // as a dead window's, and a new window starts and offers it.
    void Reopen(Answer offer) {
        const QString folder = RecoveryStore::DefaultFolder();
        bench_->form().WriteRecoveryCopy();
        const QString orphan =
            QDir(folder).filePath(QStringLiteral("recovery-1-1-1") + QString::fromLatin1(RecoveryStore::kSuffix));
        QFile::remove(orphan);
        QVERIFY2(QFile::copy(bench_->form().recoveryFileName(), orphan), qPrintable(where_));
        bench_ = std::make_unique<BenchWindow>();
        bench_->dialogs().Answers.push_back(offer);
        bench_->form().OfferRecovery();
    }

    void Command(const toml::table& step, std::string_view id) {
        const BenchCommand* command = FindBenchCommand(id);
        QVERIFY2(command != nullptr, qPrintable(where_));
        ScriptedDialogs& dialogs = bench_->dialogs();
        if (const std::optional<std::int64_t> argument = step["argument"].value<std::int64_t>()) {
            dialogs.Numbers.push_back(*argument);
        }
        if (const std::optional<std::string> answer = step["answer"].value<std::string>()) {
            dialogs.Answers.push_back(AnswerOf(*answer));
        }
        if (const std::optional<std::string> file = step["file"].value<std::string>()) {
            const auto role = kFileRoles.find(id);
            QVERIFY2(role != kFileRoles.end(), qPrintable(where_));
            const QString name = QString::fromStdString(*file);
            const bool opening = role->second == FileRole::ProgramToOpen || role->second == FileRole::TextToOpen;
            dialogs.NamesFor(role->second)
                .push_back(opening ? QDir(kScenarioFolder).filePath(name) : saved_->filePath(name));
        }
        const QString name = QString::fromLatin1(command->ObjectName.data(), command->ObjectName.size());
        if (command->Place == CommandPlace::Buttons) {
            bench_->click(name.toLatin1().constData());
        } else {
            bench_->trigger(name.toLatin1().constData());
        }
    }

    void Expect(const toml::table& expect, qsizetype questionsBefore) {
        TForm1& form = bench_->form();
        if (const toml::table* boxes = expect["boxes"].as_table()) {
            for (const auto& [box, text] : *boxes) {
                const QString message = where_ + QStringLiteral(", box ") + QString::fromUtf8(box.str());
                QVERIFY2(BoxOf(*bench_, std::stoi(std::string(box.str())))->text() ==
                             QString::fromStdString(text.value_or(std::string())),
                         qPrintable(message + QStringLiteral(": ") +
                                    BoxOf(*bench_, std::stoi(std::string(box.str())))->text()));
            }
        }
        if (const std::optional<std::string> caption = expect["caption"].value<std::string>()) {
            QVERIFY2(form.windowTitle() == QString::fromStdString(*caption), qPrintable(where_ + form.windowTitle()));
        }
        if (const std::optional<std::string> asked = expect["asked"].value<std::string>()) {
            const QStringList questions = bench_->dialogs().Questions.mid(questionsBefore);
            const QStringList wanted = asked->empty() ? QStringList{} : QStringList{QString::fromStdString(*asked)};
            QVERIFY2(questions == wanted, qPrintable(where_ + questions.join(u'|')));
        }
        if (const std::optional<std::int64_t> cycle = expect["cycle"].value<std::int64_t>()) {
            QVERIFY2(form.run().Cycle() == static_cast<std::uint64_t>(*cycle),
                     qPrintable(where_ + QString::number(form.run().Cycle())));
        }
        if (const std::optional<bool> typed = expect["typed"].value<bool>()) {
            QVERIFY2(form.findChild<QLabel*>(QStringLiteral("TypedNote"))->isVisible() == *typed, qPrintable(where_));
        }
    }

private slots:
    void initTestCase() { table_ = toml::parse_file((kScenarioFolder + "/bench_scenarios.toml").toStdString()); }

    void init() { QDir(RecoveryStore::DefaultFolder()).removeRecursively(); }

    void cleanup() { bench_.reset(); }

    void scenario_data() {
        QTest::addColumn<int>("index");
        const toml::array* scenarios = table_["scenario"].as_array();
        QVERIFY(scenarios != nullptr && !scenarios->empty());
        for (std::size_t i = 0; i < scenarios->size(); ++i) {
            const std::string name = (*scenarios)[i].as_table()->at("name").value_or(std::string());
            QTest::newRow(name.c_str()) << static_cast<int>(i);
        }
    }

    void scenario() {
        QFETCH(int, index);
        const toml::table& scenario = *(*table_["scenario"].as_array())[static_cast<std::size_t>(index)].as_table();
        saved_ = std::make_unique<QTemporaryDir>();
        QVERIFY(saved_->isValid());
        bench_ = std::make_unique<BenchWindow>();
        const toml::array& steps = *scenario["steps"].as_array();
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const toml::table& step = *steps[i].as_table();
            where_ = QStringLiteral("step %1: ").arg(i + 1);
            qsizetype questionsBefore = bench_->dialogs().Questions.size();
            if (const toml::array* type = step["type"].as_array()) {
                const int box = static_cast<int>((*type)[0].value_or(std::int64_t{-1}));
                bench_->type(BoxOf(*bench_, box), QString::fromStdString((*type)[1].value_or(std::string())));
            } else if (const std::optional<std::string> command = step["command"].value<std::string>()) {
                Command(step, *command);
            } else if (const std::optional<std::string> reopen = step["reopen"].value<std::string>()) {
                Reopen(AnswerOf(*reopen));
                questionsBefore = bench_->dialogs().Questions.size();  // the offer is no command's question
            }
            if (QTest::currentTestFailed()) return;
            QVERIFY2(bench_->dialogs().Unexpected.isEmpty(),
                     qPrintable(where_ + bench_->dialogs().Unexpected.join(u'|')));
            QVERIFY2(bench_->errors().Messages.isEmpty(), qPrintable(where_ + bench_->errors().Messages.join(u'|')));
            if (const toml::table* expect = step["expect"].as_table()) {
                Expect(*expect, questionsBefore);
                if (QTest::currentTestFailed()) return;
            }
        }
    }
};

ZELMAR_WINDOW_TEST(BenchScenariosTest);

}  // namespace zelmar::test

#include "bench_scenarios_test.moc"
