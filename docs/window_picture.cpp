// Draws the window after five presses of the count-and-call program into a PNG file:
// window_picture OUT.png [--dark] [--zoom PERCENT] [--english] [--assignment N]
// [--panels | --help | --help-at SECTION | --datapath [--detailed] | --timing] [--beyond]
// [--live]. Not a test; it
// makes docs/bench.png, with --dark shows the window on a dark desktop
// palette, with --zoom at one of the "Вид" menu's sizes, with --english in the
// English interface, with --assignment the course's assignment N opened from
// "Задания" and checked once, with --panels with the history and check panels
// docked beside it, with --help draws the help window instead (--help-at:
// at that section), with --datapath with the "Схема" panel open (--detailed:
// its detailed picture), with --timing with the timing diagram's panel open, and with --beyond shows values too wide
// for their boxes. QT_SCALE_FACTOR=2 draws it as on a screen at 200 %. With --live it sizes nothing itself and draws
// nothing: it opens what it is asked to as a person would and leaves the window on the screen, for a picture of the
// whole screen.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDockWidget>
#include <QPalette>
#include <QMenuBar>
#include <QPixmap>
#include <QScrollArea>
#include <QStatusBar>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>

#include "tests/window/window_test_support.h"
#include "session/help/help_page.h"
#include "window/help/help_part.h"
#include "window/language/language.h"
#include "window/running/history_panel.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    bool dark = false;
    bool english = false;
    bool panels = false;
    bool help = false;
    bool beyond = false;
    bool datapath = false;
    bool detailed = false;
    bool timing = false;
    bool live = false;
    int zoom = 100;
    int assignment = 0;
    std::string helpSection(zelmar::HelpAnchorOfField(zelmar::field::CA));
    const std::pair<const char*, bool*> switches[] = {
        {"--dark", &dark},         {"--english", &english}, {"--panels", &panels},
        {"--beyond", &beyond},     {"--help", &help},       {"--datapath", &datapath},
        {"--detailed", &detailed}, {"--live", &live},       {"--timing", &timing},
    };
    for (int i = 2; i < argc; ++i) {
        const auto named = [&](const char* name) { return std::strcmp(argv[i], name) == 0; };
        const auto* found = std::find_if(std::begin(switches), std::end(switches),
                                         [&](const auto& entry) { return named(entry.first); });
        if (found != std::end(switches)) {
            *found->second = true;
        } else if (named("--zoom") && i + 1 < argc) {
            zoom = std::atoi(argv[++i]);
        } else if (named("--help-at") && i + 1 < argc) {
            help = true;
            helpSection = argv[++i];
        } else if (named("--assignment") && i + 1 < argc) {
            assignment = std::atoi(argv[++i]);
        } else {
            argc = 0;
        }
    }
    if (argc < 2) {
        std::fprintf(
            stderr,
            "usage: window_picture OUT.png [--dark] [--zoom PERCENT] [--english] [--assignment N] "
            "[--panels | --help | --help-at SECTION | --datapath [--detailed] | --timing] [--beyond] [--live]\n");
        return 2;
    }
    if (dark) QApplication::setPalette(zelmar::test::DarkPalette());
    zelmar::UseLanguage(english ? zelmar::Language::English : zelmar::Language::Russian);
    zelmar::test::BenchWindow bench;
    const int remembered = bench.form().zoom();
    bench.form().SetZoom(zoom);
    int besideBench = 0;
    if (assignment > 0) {
        bench.trigger(QStringLiteral("mnuAssignment%1").arg(assignment).toLatin1().constData());
        bench.click("CheckAssignment");
        besideBench = bench.form().findChild<QDockWidget*>(QStringLiteral("CoursePanel"))->width();
    } else {
        for (const auto& row : zelmar::test::kCountAndCallRows) bench.typeRow(row.Row, row.Fields);
        for (int press = 0; press < 5; ++press) bench.click("Button5");
    }
    if (beyond) {
        bench.type(bench.edit(133), QStringLiteral("300"));
        bench.type(bench.programBox(3, 6), QStringLiteral("20"));
    }
    if (live) {
        if (datapath) bench.trigger("mnuDatapath");
        if (panels) {
            bench.trigger("mnuHistory");
            const QString tests = QDir::temp().filePath(QStringLiteral("window_picture.tests.toml"));
            zelmar::test::WriteBytes(tests, "[[case]]\nname = \"count\"\ncycles = 8\nexpect = { RON1 = 0 }\n");
            bench.dialogs().NamesFor(zelmar::FileRole::TestFile).push_back(tests);
            bench.trigger("mnuCheckByTests");
        }
        if (help) bench.form().help().ShowHelp(helpSection);
        return application.exec();
    }
    // The whole bench, however small the screen the picture is drawn on.
    const QSize client = bench.form().findChild<QScrollArea*>(QStringLiteral("ClientScroll"))->widget()->size();
    int panel = 0;
    if (datapath) {
        bench.form().findChild<QCheckBox*>(QStringLiteral("DatapathDetailed"))->setChecked(detailed);
        bench.trigger("mnuDatapath");
        panel = client.width() * 600 / 1060 + 40;
    }
    if (timing) {
        bench.trigger("mnuTiming");
        panel += client.height() / 2;
    }
    bench.form().resize(client.width() + besideBench, client.height() + panel + bench.form().menuBar()->height() +
                                                          bench.form().statusBar()->height());
    if (panels) {
        bench.trigger("mnuHistory");
        const QString tests = QDir::temp().filePath(QStringLiteral("window_picture.tests.toml"));
        zelmar::test::WriteBytes(tests,
                                 "[[case]]\nname = \"count\"\ncycles = 8\nexpect = { RON1 = 0 }\n"
                                 "[[case]]\nname = \"end\"\nuntil_stop = true\nexpect = { PC = 5 }\n");
        bench.dialogs().NamesFor(zelmar::FileRole::TestFile).push_back(tests);
        bench.trigger("mnuCheckByTests");
        bench.form().resize(bench.form().width() + bench.form().historyPanel()->sizeHint().width(),
                            bench.form().height());
    }
    QApplication::processEvents();
    // A panel's frame and the handle beside it take a few points more.
    const QSize shown = bench.form().findChild<QScrollArea*>(QStringLiteral("ClientScroll"))->size();
    bench.form().resize(bench.form().size() + (client - shown).expandedTo(QSize(0, 0)));
    QApplication::processEvents();
    if (const char* report = std::getenv("ZELMAR_PICTURE_REPORT")) {
        // The lab report of the same run as a PDF, for docs/report.png.
        bench.dialogs().Students.push_back(zelmar::StudentDetails{"Иванова А. А.", "ИВТ-21", "Лабораторная работа 3"});
        bench.dialogs().NamesFor(zelmar::FileRole::ReportPdfToSave).push_back(QString::fromLocal8Bit(report));
        bench.trigger("mnuLabReportPdf");
    }
    QWidget* drawn = &bench.form();
    if (help) {
        bench.form().help().ShowHelp(helpSection);
        drawn = bench.form().help().window();
        QApplication::processEvents();
    }
    const bool saved = drawn->grab().save(QString::fromLocal8Bit(argv[1]));
    bench.form().SetZoom(remembered);
    if (!saved) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
