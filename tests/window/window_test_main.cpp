// Runs one registered test class: window_tests <Class> [Qt Test options].
#include <QApplication>
#include <QTest>
#include <cstdio>

#include "tests/window/window_test_support.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QStringList arguments = QApplication::arguments();
    const auto& classes = zelmar::test::TestClasses();
    if (arguments.size() < 2 || classes.find(arguments[1].toStdString()) == classes.end()) {
        std::fprintf(stderr, "usage: window_tests <Class> [options]; classes:\n");
        for (const auto& [name, make] : classes) std::fprintf(stderr, "  %s\n", name.c_str());
        return 2;
    }
    const std::unique_ptr<QObject> tests = classes.at(arguments[1].toStdString())();
    arguments.removeAt(1);
    return QTest::qExec(tests.get(), arguments);
}
