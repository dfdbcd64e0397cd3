// Draws the window after five presses of the count-and-call program into a PNG file:
// window_picture OUT.png [--dark] [--zoom PERCENT] [--english] [--datapath]
// [--detailed]. Not a test; it makes docs/bench.png, with --dark shows the
// window on a dark desktop palette, with --zoom at one of the "Вид" menu's
// sizes, with --english in the English interface and with --datapath with
// the "Схема" panel open (--detailed: its detailed picture). QT_SCALE_FACTOR=2 draws it
// as on a screen at 200 %.
#include <QApplication>
#include <QCheckBox>
#include <QPalette>
#include <QMenuBar>
#include <QPixmap>
#include <QScrollArea>
#include <QStatusBar>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tests/window/window_test_support.h"
#include "window/language/language.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    bool dark = false;
    bool english = false;
    bool datapath = false;
    bool detailed = false;
    int zoom = 100;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--dark") == 0) {
            dark = true;
        } else if (std::strcmp(argv[i], "--english") == 0) {
            english = true;
        } else if (std::strcmp(argv[i], "--datapath") == 0) {
            datapath = true;
        } else if (std::strcmp(argv[i], "--detailed") == 0) {
            detailed = true;
        } else if (std::strcmp(argv[i], "--zoom") == 0 && i + 1 < argc) {
            zoom = std::atoi(argv[++i]);
        } else {
            argc = 0;
        }
    }
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: window_picture OUT.png [--dark] [--zoom PERCENT] [--english] [--datapath] [--detailed]\n");
        return 2;
    }
    if (dark) QApplication::setPalette(zelmar::test::DarkPalette());
    zelmar::UseLanguage(english ? zelmar::Language::English : zelmar::Language::Russian);
    zelmar::test::BenchWindow bench;
    const int remembered = bench.form().zoom();
    bench.form().SetZoom(zoom);
    for (const auto& row : zelmar::test::kCountAndCallRows) bench.typeRow(row.Row, row.Fields);
    for (int press = 0; press < 5; ++press) bench.click("Button5");
    // The whole bench, however small the screen the picture is drawn on.
    const QSize client = bench.form().findChild<QScrollArea*>(QStringLiteral("ClientScroll"))->widget()->size();
    int panel = 0;
    if (datapath) {
        bench.form().findChild<QCheckBox*>(QStringLiteral("DatapathDetailed"))->setChecked(detailed);
        bench.trigger("mnuDatapath");
        panel = client.width() * 600 / 1060 + 40;
    }
    bench.form().resize(client.width(), client.height() + panel + bench.form().menuBar()->height() +
                                            bench.form().statusBar()->height());
    QApplication::processEvents();
    const bool saved = bench.form().grab().save(QString::fromLocal8Bit(argv[1]));
    bench.form().SetZoom(remembered);
    if (!saved) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
