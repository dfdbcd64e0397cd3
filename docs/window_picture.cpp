// Draws the window after five presses of the count-and-call program into a PNG file:
// window_picture OUT.png. Not a test; it makes docs/bench.png.
#include <QApplication>
#include <QPixmap>
#include <QTest>
#include <cstdio>

#include "tests/window/window_test_support.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: window_picture OUT.png\n");
        return 2;
    }
    zelmar::test::BenchWindow bench;
    for (const auto& row : zelmar::test::kCountAndCallRows) bench.typeRow(row.Row, row.Fields);
    for (int press = 0; press < 5; ++press) bench.click("Button5");
    QApplication::processEvents();
    if (!bench.form().grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
