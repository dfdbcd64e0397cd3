// Times the window: window_speed [--startup NANOSECONDS_AT_LAUNCH | --history].
// Without arguments: one press of "Выполнить команды" with and without its
// load, and with a forced repaint of the whole window, also with the
// picture of the bench open, with the timing diagram open, and with both.
// With --startup: the time from the launch stamp (date +%s%N before exec)
// to the window shown.
// With --history: ten million cycles through "Выполнить N шагов…", their
// time and the memory the window holds after them, history panel shown.
// Not a test; the figures go into the notes of a change.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/counter_program.h"
#include "tests/window/window_test_support.h"
#include "window/running/run_part.h"
#include "window/main/main_window.h"

namespace {

struct Figures {
    double Median;
    double Percentile95;
    double Percentile99;
    double Worst;
};

template <typename Step, typename Between>
Figures TimeMicroseconds(int runs, Step step, Between between) {
    std::vector<double> times;
    QElapsedTimer clock;
    for (int i = 0; i < runs; ++i) {
        between();
        clock.start();
        step();
        times.push_back(static_cast<double>(clock.nsecsElapsed()) / 1000.0);
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times[times.size() * 95 / 100], times[times.size() * 99 / 100], times.back()};
}

long long NowNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

int Startup(int argc, char* argv[], long long launched) {
    QApplication application(argc, argv);
    zelmar::TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) return 1;
    std::printf("start-up to window shown: %.1f ms\n", static_cast<double>(NowNanoseconds() - launched) / 1e6);
    return 0;
}

// Resident memory of this process, from /proc.
long ResidentKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

int History(int argc, char* argv[]) {
    QApplication application(argc, argv);
    zelmar::test::BenchWindow bench;
    const zelmar::BenchState counter = zelmar::CounterBench();
    for (int row = 0; row < zelmar::kProgramRows; ++row) {
        std::array<int, 8> fields{};
        for (int field = 0; field < 8; ++field) fields[field] = zelmar::FieldAt(counter.Program[row], field);
        bench.typeRow(row, fields);
    }
    QApplication::processEvents();
    const long before = ResidentKilobytes();
    bench.dialogs().Numbers.push_back(10'000'000);
    QElapsedTimer clock;
    clock.start();
    bench.trigger("mnuRunSteps");
    int answers = 0;
    while (bench.form().longRunActive()) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        ++answers;
    }
    const qint64 elapsed = clock.elapsed();
    bench.trigger("mnuHistory");
    QApplication::processEvents();
    bench.form().running().Give("stepBack");
    const long after = ResidentKilobytes();
    std::printf("10,000,000 cycles in the window: %lld ms, %d event rounds while running\n",
                static_cast<long long>(elapsed), answers);
    std::printf("resident memory: %ld kB at start, %ld kB after, %+ld kB\n", before, after, after - before);
    return bench.form().run().Cycle() == 9'999'999 ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc == 3 && qstrcmp(argv[1], "--startup") == 0) {
        return Startup(1, argv, std::atoll(argv[2]));
    }
    if (argc == 2 && qstrcmp(argv[1], "--history") == 0) return History(1, argv);
    QApplication application(argc, argv);
    zelmar::test::BenchWindow bench;
    for (const auto& row : zelmar::test::kCountAndCallRows) bench.typeRow(row.Row, row.Fields);
    zelmar::TForm1& form = bench.form();
    QApplication::processEvents();

    constexpr int kRuns = 2000;
    const auto nothing = [] {};
    const Figures withLoad = TimeMicroseconds(
        kRuns, [&] { form.Button5Click(); }, [&] { form.Button3Click(); });
    const Figures withoutLoad = TimeMicroseconds(
        kRuns, [&] { form.Button5Click(); }, nothing);
    const auto pressAndRepaint = [&] {
        form.Button5Click();
        form.repaint();
    };
    const Figures repainted = TimeMicroseconds(200, pressAndRepaint, nothing);
    // Holding F7 with "Вид → Схема" open: the picture is written, parsed and
    // drawn again each step, and should fit in a frame (16 ms).
    bench.trigger("mnuDatapath");
    QApplication::processEvents();
    const Figures withDatapath = TimeMicroseconds(200, pressAndRepaint, nothing);
    // The same with "Вид → Временная диаграмма" open instead, and with both.
    bench.trigger("mnuDatapath");
    bench.trigger("mnuTiming");
    QApplication::processEvents();
    const Figures withTiming = TimeMicroseconds(200, pressAndRepaint, nothing);
    bench.trigger("mnuDatapath");
    QApplication::processEvents();
    const Figures withBoth = TimeMicroseconds(200, pressAndRepaint, nothing);
    const auto print = [](const char* what, const Figures& figures) {
        std::printf("%-30s median %8.1f us, 95%% %8.1f us, 99%% %8.1f us, worst %8.1f us\n", what, figures.Median,
                    figures.Percentile95, figures.Percentile99, figures.Worst);
    };
    print("press, loading 155 boxes:", withLoad);
    print("press, already loaded:", withoutLoad);
    print("press and repaint of window:", repainted);
    print("the same with Вид → Схема open:", withDatapath);
    print("with the timing diagram open:", withTiming);
    print("with both open:", withBoth);
    return bench.errors().Messages.isEmpty() ? 0 : 1;
}
