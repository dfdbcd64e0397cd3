// Draws the window after five presses of the count-and-call program into a PNG file:
// window_picture OUT.png [--dark]. Not a test; it makes docs/bench.png, and
// with --dark shows the window on a dark desktop palette. QT_SCALE_FACTOR=2
// draws it enlarged.
#include <QApplication>
#include <QPalette>
#include <QPixmap>
#include <QTest>
#include <cstdio>
#include <cstring>

#include "tests/window/window_test_support.h"

namespace {

QPalette DarkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(45, 45, 48));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::AlternateBase, QColor(45, 45, 48));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(60, 60, 64));
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    return dark;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const bool dark = argc == 3 && std::strcmp(argv[2], "--dark") == 0;
    if (argc != 2 && !dark) {
        std::fprintf(stderr, "usage: window_picture OUT.png [--dark]\n");
        return 2;
    }
    if (dark) QApplication::setPalette(DarkPalette());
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
