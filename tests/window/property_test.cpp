// The real window under random sequences of what a student does: typing
// anything into any box, the run keys, every command of the run and check
// menus, and the file commands with every answer, failing files included.
// After each action: no dialog left open, the bench is exactly a fresh run
// of as many cycles from the loaded start, a save wrote exactly the screen's
// program, and a failed save changed no file.
//
// ZELMAR_PROPERTY_SEED replays a run, ZELMAR_PROPERTY_SECONDS sets how long
// it goes on. A failing sequence is shrunk and printed as lines to paste
// into kRegressions below.
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeySequence>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/bench_run.h"
#include "core/cell_entry.h"
#include "core/cycle.h"
#include "tests/window/window_test_support.h"
#include "window/checking/check_part.h"
#include "window/running/run_part.h"

namespace zelmar::test {
namespace {

// One thing a student does. Verb, then what it acts on and the answers to
// the questions and dialogs it may bring up (unused answers are dropped):
//   type  <box> <text>
//   key   <F5 | F7 | Ctrl+R | an arrow | Tab>
//   menu  <action> <number | "cancel" | a file choice> ["esc": stop a long run]
//   failed-case <index>                     a double click on a failed case
//   breakpoint <row>                        a click on a row's number
//   new | open | save | saveas | close  <open choice> <answer> <save choice>
struct Action {
    std::string Verb;
    std::string Target;
    std::string Answer;
    std::string Save;
};

// Sequences found failing once, shrunk; each must now run clean.
struct Regression {
    const char* Name;
    std::vector<Action> Actions;
};
const std::vector<Regression> kRegressions = {
    // Found with a save that skipped loading the screen.
    {"a save with a box that is not a number writes nothing",
     {
         {"type", "Edit63", "-Жc", ""},
         {"saveas", "short", "yes", "b.rom"},
     }},
};

const char* const kFiles[] = {"good", "long", "short", "missing", "folder", "cancel"};
const char* const kSaves[] = {"a.rom", "b.rom", "no-folder", "file-as-folder", "cancel"};
const char* const kAnswers[] = {"yes", "no", "cancel"};
const char* const kTests[] = {"tests", "bad-tests", "missing", "cancel"};
const char* const kRunMenu[] = {"mnuStepBack",  "mnuRunSteps", "mnuRunToRow",    "mnuRunUntilStop", "mnuToStart",
                                "mnuGoToCycle", "mnuHistory",  "mnuSaveHistory", "mnuCheckByTests", "mnuCheckAgain"};

QString Quoted(const std::string& text) {
    QString out = QStringLiteral("\"");
    for (const QChar c : QString::fromStdString(text)) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\')) out += QLatin1Char('\\');
        out += c;
    }
    return out + QLatin1Char('"');
}

QString Pasteable(const std::vector<Action>& actions) {
    QStringList lines;
    for (const Action& a : actions) {
        lines << QStringLiteral("{%1, %2, %3, %4},")
                     .arg(Quoted(a.Verb), Quoted(a.Target), Quoted(a.Answer), Quoted(a.Save));
    }
    return lines.join(QLatin1Char('\n'));
}

std::string BoxName(QRandomGenerator& random) {
    static const char* const kSign[] = {"SPEdit",     "PCEdit",     "RQEdit",   "FlagsEdit",
                                        "VS1OutEdit", "VU1OutEdit", "StRegEdit"};
    const int pick = random.bounded(kFirstListingEditNumber - 1 + 7);
    if (pick < kFirstListingEditNumber - 1) return "Edit" + std::to_string(pick + 1);
    return kSign[pick - (kFirstListingEditNumber - 1)];
}

std::string RandomText(QRandomGenerator& random) {
    static const QString kAlphabet = QStringLiteral("0123456789012345abcdefxXzZ$- яЖ");
    const int shape = random.bounded(20);
    int length = random.bounded(4) + 1;
    if (shape == 0) length = 0;
    if (shape == 1) length = random.bounded(5, 12);
    if (shape == 2) length = random.bounded(200, 3000);
    QString text;
    for (int i = 0; i < length; ++i) text += kAlphabet[random.bounded(static_cast<int>(kAlphabet.size()))];
    return text.toStdString();
}

template <std::size_t N>
std::string Pick(QRandomGenerator& random, const char* const (&choices)[N]) {
    return choices[random.bounded(static_cast<int>(N))];
}

Action RandomAction(QRandomGenerator& random) {
    const int kind = random.bounded(100);
    if (kind < 45) return {"type", BoxName(random), RandomText(random), ""};
    if (kind < 60) {
        static const char* const kKeys[] = {"F7", "F7", "F5", "Ctrl+R", "Up", "Down", "Left", "Right", "Tab"};
        return {"key", Pick(random, kKeys), "", ""};
    }
    if (kind < 82) {
        Action menu{"menu", Pick(random, kRunMenu), "", ""};
        if (menu.Target == "mnuRunSteps") {
            static const int kSteps[] = {1, 2, 3, 7, 16, 100, 5'001, 20'000};
            menu.Answer = random.bounded(6) == 0 ? "cancel" : std::to_string(kSteps[random.bounded(8)]);
        } else if (menu.Target == "mnuRunToRow") {
            menu.Answer = random.bounded(6) == 0 ? "cancel" : std::to_string(random.bounded(16));
        } else if (menu.Target == "mnuGoToCycle") {
            menu.Answer = random.bounded(6) == 0 ? "cancel" : std::to_string(random.bounded(30));
        } else if (menu.Target == "mnuSaveHistory") {
            static const char* const kHistory[] = {"history.csv", "no-folder", "cancel"};
            menu.Answer = Pick(random, kHistory);
        } else if (menu.Target == "mnuCheckByTests" || menu.Target == "mnuCheckAgain") {
            menu.Answer = Pick(random, kTests);
        }
        if (random.bounded(4) == 0) menu.Save = "esc";
        return menu;
    }
    if (kind < 84) return {"failed-case", std::to_string(random.bounded(3)), "", ""};
    if (kind < 86) return {"breakpoint", std::to_string(random.bounded(16)), "", ""};
    static const char* const kDocument[] = {"new", "open", "save", "saveas", "close"};
    return {Pick(random, kDocument), Pick(random, kFiles), Pick(random, kAnswers), Pick(random, kSaves)};
}

// The program the screen shows, when every box the bench loads is a number.
std::optional<ProgramMemory> ScreenProgram(BenchWindow& bench) {
    BenchState state;
    for (int k = 0; k < kProgramBytes; ++k) {
        const std::optional<std::uint8_t> byte = ParseCellByte(bench.edit(k + 1)->text().toStdString());
        if (!byte) return std::nullopt;
        ProgramByte(state.Program, k) = *byte;
    }
    for (int number = kFirstStackEditNumber; number < kFirstListingEditNumber; ++number) {
        if (!ParseCellByte(bench.edit(number)->text().toStdString())) return std::nullopt;
    }
    for (const char* name : {"SPEdit", "PCEdit", "RQEdit", "FlagsEdit", "VS1OutEdit", "VU1OutEdit", "StRegEdit"}) {
        if (!ParseCellByte(bench.box(name)->text().toStdString())) return std::nullopt;
    }
    return state.Program;
}

// Replays actions on a fresh window in a fresh folder.
class Session {
public:
    Session() {
        const QString tests = QStringLiteral(
            "[[case]]\nname = \"three steps\"\ncycles = 3\nexpect = { RON0 = 1, PC = 3 }\n"
            "[[case]]\nname = \"to the end\"\nuntil_stop = true\nlimit = 200\nexpect = { RON1 = 0 }\n");
        WriteBytes(Path("good"), ProgramBytes(CountAndCallProgram()));
        WriteBytes(Path("long"), ProgramBytes(CountAndCallProgram()) + QByteArray(72, '\x05'));
        WriteBytes(Path("short"), QByteArray(50, '\x01'));
        QDir(folder_.path()).mkdir(QStringLiteral("folder"));
        WriteBytes(folder_.filePath(QStringLiteral("file-as-folder")), "not a folder");
        WriteBytes(Path("tests"), tests.toUtf8());
        WriteBytes(Path("bad-tests"), "[[case]]\nname = 3\n");
    }

    QString Path(const std::string& name) const {
        if (name == "no-folder") return folder_.filePath(QStringLiteral("no-such-folder/x.rom"));
        if (name == "file-as-folder") return folder_.filePath(QStringLiteral("file-as-folder/x.rom"));
        return folder_.filePath(QString::fromStdString(name));
    }

    // What went wrong after the action, or nothing.
    std::optional<QString> Run(const Action& action) {
        const std::map<QString, QByteArray> before = Files();
        const std::optional<ProgramMemory> screen = ScreenProgram(bench_);
        const qsizetype errorsBefore = bench_.errors().Messages.size();
        const QString fileBefore = bench_.form().currentFileName();
        std::optional<QString> savedTo;
        Perform(action, savedTo);
        FinishLongRun(action.Save == "esc");
        if (!bench_.form().isVisible()) {  // closed: a student starts it again
            bench_.form().show();
            QApplication::setActiveWindow(&bench_.form());
        }
        ClearDialogs();
        const bool failed = bench_.errors().Messages.size() > errorsBefore;

        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->isVisible() && top->isModal())
                return QStringLiteral("a modal window is left open: ") + top->objectName();
        }
        if (QApplication::activeModalWidget() != nullptr) return QStringLiteral("a modal dialog is left open");

        if (!(fresh_.StateAt(bench_.form().run().Start(), bench_.form().run().Cycle()) == bench_.form().bench())) {
            return QStringLiteral("the bench at cycle %1 is not a fresh run from its start")
                .arg(bench_.form().run().Cycle());
        }

        const std::map<QString, QByteArray> after = Files();
        const QByteArray expected = screen ? ProgramBytes(*screen) : QByteArray();
        for (const auto& [name, bytes] : after) {
            const auto old = before.find(name);
            if (old != before.end() && old->second == bytes) continue;
            if (!screen) return QStringLiteral("%1 was written while a box was not a number").arg(Relative(name));
            if (bytes != expected) return QStringLiteral("%1 does not hold the screen's program").arg(Relative(name));
            if (name != savedTo.value_or(QString()) && name != fileBefore) {
                return QStringLiteral("%1 was written, though neither chosen nor open").arg(Relative(name));
            }
            const bool plainSave = action.Verb == "save" || action.Verb == "saveas";
            if (failed && plainSave) return QStringLiteral("a failed save changed %1").arg(Relative(name));
        }
        for (const auto& [name, bytes] : before) {
            if (!after.contains(name)) return QStringLiteral("%1 vanished").arg(Relative(name));
        }
        // A save that went through wrote its file.
        const bool plainSave = (action.Verb == "saveas" || action.Verb == "save") && savedTo;
        if (plainSave && !failed && after.contains(*savedTo) && after.at(*savedTo) != expected) {
            return QStringLiteral("the save to %1 did not write the screen's program").arg(Relative(*savedTo));
        }
        if (plainSave && !failed && !after.contains(*savedTo)) {
            return QStringLiteral("the save to %1 reported nothing and wrote nothing").arg(Relative(*savedTo));
        }
        return std::nullopt;
    }

private:
    // Names in faults without the folder, which is new for every replay.
    QString Relative(const QString& name) const { return QDir(folder_.path()).relativeFilePath(name); }

    void Perform(const Action& action, std::optional<QString>& savedTo) {
        ScriptedDialogs& dialogs = bench_.dialogs();
        TForm1& form = bench_.form();
        if (action.Verb == "type") {
            QLineEdit* box = bench_.box(action.Target.c_str());
            const QString text = QString::fromStdString(action.Answer);
            if (text.size() > 40) {
                bench_.paste(box, text);
            } else {
                // Key by key; a letter beyond ASCII comes as a keyboard
                // layout gives it, a key without a code of its own.
                box->setFocus();
                box->selectAll();
                if (text.isEmpty()) QTest::keyClick(box, Qt::Key_Delete);
                for (const QChar c : text) {
                    if (c.unicode() < 128) {
                        QTest::keyClick(box, c.toLatin1());
                    } else {
                        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
                    }
                }
            }
        } else if (action.Verb == "key") {
            QApplication::setActiveWindow(&form);
            const QKeyCombination key = QKeySequence::fromString(QString::fromStdString(action.Target))[0];
            QWidget* focus = form.focusWidget() != nullptr ? form.focusWidget() : &form;
            QTest::keyClick(focus, key.key(), key.keyboardModifiers());
        } else if (action.Verb == "menu") {
            const QString answer = QString::fromStdString(action.Answer);
            bool isNumber = false;
            const qint64 number = answer.toLongLong(&isNumber);
            if (isNumber) dialogs.Numbers.push_back(number);
            if (answer == QLatin1String("cancel")) dialogs.Numbers.push_back(std::nullopt);
            const std::optional<QString> file =
                answer == QLatin1String("cancel") ? std::nullopt : std::optional(Path(action.Answer));
            dialogs.NamesFor(FileRole::HistoryToSave).push_back(file);
            dialogs.NamesFor(FileRole::TestFile).push_back(file);
            bench_.trigger(action.Target.c_str());
        } else if (action.Verb == "failed-case") {
            form.checking().ShowFailedCase(std::stoi(action.Target));
        } else if (action.Verb == "breakpoint") {
            form.running().ToggleBreakpoint(std::stoi(action.Target));
        } else {
            dialogs.Answers.push_back(action.Answer == "yes"  ? Answer::Yes
                                      : action.Answer == "no" ? Answer::No
                                                              : Answer::Cancel);
            dialogs.NamesFor(FileRole::ProgramToOpen)
                .push_back(action.Target == "cancel" ? std::nullopt : std::optional(Path(action.Target)));
            const std::optional<QString> saveName =
                action.Save == "cancel" ? std::nullopt : std::optional(Path(action.Save));
            dialogs.NamesFor(FileRole::ProgramToSave).push_back(saveName);
            const QString fileBefore = form.currentFileName();
            static const std::map<std::string, const char*> kCommands = {{"new", "mnuNew"},
                                                                         {"open", "mnuOpen"},
                                                                         {"save", "mnuSave"},
                                                                         {"saveas", "mnuSaveAs"},
                                                                         {"close", "mnuClose"}};
            bench_.trigger(kCommands.at(action.Verb));
            if (dialogs.NamesFor(FileRole::ProgramToSave).empty()) {
                savedTo = saveName;
            } else if (action.Verb == "save") {
                savedTo = fileBefore;  // a file chosen before: no dialog
            }
        }
    }

    // Answers an action did not use are not left for the next one.
    void ClearDialogs() {
        ScriptedDialogs& dialogs = bench_.dialogs();
        dialogs.Answers.clear();
        dialogs.NamesFor(FileRole::ProgramToOpen).clear();
        dialogs.NamesFor(FileRole::ProgramToSave).clear();
        dialogs.NamesFor(FileRole::HistoryToSave).clear();
        dialogs.NamesFor(FileRole::TestFile).clear();
        dialogs.Numbers.clear();
        dialogs.Questions.clear();
        dialogs.Shown.clear();
        dialogs.Unexpected.clear();
    }

    void FinishLongRun(bool stop) {
        if (stop && bench_.form().longRunActive()) {
            QCoreApplication::processEvents();
            QTest::keyClick(&bench_.form(), Qt::Key_Escape);
        }
        QElapsedTimer clock;
        clock.start();
        while (bench_.form().longRunActive() && clock.elapsed() < 120'000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
    }

    std::map<QString, QByteArray> Files() const {
        std::map<QString, QByteArray> files;
        for (const QString& name : QDir(folder_.path()).entryList(QDir::Files)) {
            if (name.endsWith(QLatin1String(".csv"))) continue;
            files[folder_.filePath(name)] = ReadBytes(folder_.filePath(name));
        }
        return files;
    }

    // The oracle: StepCycle again and again from the loaded start, with a
    // state kept every few thousand cycles so long runs stay cheap to check.
    class FreshRun {
    public:
        BenchState StateAt(const BenchState& start, std::uint64_t cycle) {
            if (marks_.empty() || !(marks_.front() == start)) marks_ = {start};
            while (marks_.size() <= cycle / kSpacing) {
                BenchState next = marks_.back();
                for (std::uint64_t i = 0; i < kSpacing; ++i) StepCycle(next);
                marks_.push_back(next);
            }
            BenchState state = marks_[cycle / kSpacing];
            for (std::uint64_t i = 0; i < cycle % kSpacing; ++i) StepCycle(state);
            return state;
        }

    private:
        static constexpr std::uint64_t kSpacing = 4096;
        std::vector<BenchState> marks_;
    };

    QTemporaryDir folder_;
    BenchWindow bench_;
    FreshRun fresh_;
};

struct Failure {
    std::size_t At;  // the action after which it showed
    QString What;
};

std::optional<Failure> Replay(const std::vector<Action>& actions) {
    Session session;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        if (std::optional<QString> what = session.Run(actions[i])) return Failure{i, *what};
    }
    return std::nullopt;
}

// Delta debugging: drops ever smaller chunks of the sequence while it still
// fails with the same fault.
std::vector<Action> Shrink(std::vector<Action> actions, const QString& fault, qint64 budgetMilliseconds) {
    QElapsedTimer clock;
    clock.start();
    const auto stillFails = [&](const std::vector<Action>& candidate) {
        const std::optional<Failure> failure = Replay(candidate);
        return failure && failure->What == fault;
    };
    std::size_t chunks = 2;
    while (actions.size() >= 2 && clock.elapsed() < budgetMilliseconds) {
        const std::size_t size = (actions.size() + chunks - 1) / chunks;
        bool reduced = false;
        for (std::size_t start = 0; start < actions.size() && clock.elapsed() < budgetMilliseconds; start += size) {
            std::vector<Action> without(actions.begin(), actions.begin() + static_cast<std::ptrdiff_t>(start));
            without.insert(without.end(),
                           actions.begin() + static_cast<std::ptrdiff_t>(std::min(start + size, actions.size())),
                           actions.end());
            if (stillFails(without)) {
                actions = without;
                chunks = std::max<std::size_t>(chunks - 1, 2);
                reduced = true;
                break;
            }
        }
        if (!reduced) {
            if (chunks >= actions.size()) break;
            chunks = std::min(actions.size(), chunks * 2);
        }
    }
    return actions;
}

// Straight to the output: Qt Test stops passing messages on after its
// warning limit, which the offscreen platform's own warnings reach in a long
// run.
void Say(const QString& line) {
    std::fprintf(stdout, "%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

qint64 FromEnvironment(const char* name, qint64 otherwise) {
    bool ok = false;
    const qint64 value = qEnvironmentVariable(name).toLongLong(&ok);
    return ok ? value : otherwise;
}

}  // namespace

class PropertyTest : public QObject {
    Q_OBJECT

public:
    // Qt Test ends a test function after five minutes unless told
    // otherwise; it reads that limit once, when the tests start, so it is set
    // here from as long as the run was asked to go on and shrink.
    PropertyTest() {
        if (qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT")) return;
        const qint64 seconds = FromEnvironment("ZELMAR_PROPERTY_SECONDS", 15) +
                               FromEnvironment("ZELMAR_PROPERTY_SHRINK_SECONDS", 60) + kSpareSeconds;
        const qint64 milliseconds = std::clamp<qint64>(seconds * 1000, 300'000, std::numeric_limits<int>::max());
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(milliseconds));
    }

private:
    // For the sequence under way when time is up, and a slow start.
    static constexpr qint64 kSpareSeconds = 120;

private slots:
    void randomSequencesKeepEveryInvariant() {
        const auto seed = static_cast<quint32>(
            FromEnvironment("ZELMAR_PROPERTY_SEED", static_cast<qint64>(QRandomGenerator::global()->generate())));
        const qint64 seconds = FromEnvironment("ZELMAR_PROPERTY_SECONDS", 15);
        Say(QStringLiteral("property test: seed %1 (ZELMAR_PROPERTY_SEED), %2 s (ZELMAR_PROPERTY_SECONDS)")
                .arg(seed)
                .arg(seconds));
        QRandomGenerator random(seed);
        QElapsedTimer clock;
        clock.start();
        std::size_t sequences = 0;
        std::size_t actionsTried = 0;
        while (clock.elapsed() < seconds * 1000) {
            std::vector<Action> actions;
            const int length = random.bounded(10, 80);
            for (int i = 0; i < length; ++i) actions.push_back(RandomAction(random));
            ++sequences;
            Session session;
            for (std::size_t i = 0; i < actions.size(); ++i) {
                ++actionsTried;
                const std::optional<QString> fault = session.Run(actions[i]);
                if (!fault) continue;
                actions.resize(i + 1);
                Say(QStringLiteral("fault after %1 actions: %2; shrinking").arg(actions.size()).arg(*fault));
                const std::vector<Action> shrunk =
                    Shrink(actions, *fault, FromEnvironment("ZELMAR_PROPERTY_SHRINK_SECONDS", 60) * 1000);
                Say(QStringLiteral("shrunk to %1 actions; paste into kRegressions:\n{%2, {\n%3\n}},")
                        .arg(shrunk.size())
                        .arg(Quoted(fault->toStdString()), Pasteable(shrunk)));
                QFAIL(qPrintable(*fault));
            }
        }
        Say(QStringLiteral("property test: %1 sequences, %2 actions, no fault").arg(sequences).arg(actionsTried));
        QVERIFY(actionsTried > 0);
    }

    void regressionsRunClean() {
        for (const Regression& regression : kRegressions) {
            const std::optional<Failure> failure = Replay(regression.Actions);
            QVERIFY2(!failure, qPrintable(QStringLiteral("%1: after action %2: %3")
                                              .arg(QString::fromLatin1(regression.Name))
                                              .arg(failure ? failure->At : 0)
                                              .arg(failure ? failure->What : QString())));
        }
    }
};

ZELMAR_WINDOW_TEST(PropertyTest);

}  // namespace zelmar::test

#include "property_test.moc"
