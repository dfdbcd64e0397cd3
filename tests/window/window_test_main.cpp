// Runs one registered test class: window_tests <Class> [Qt Test options].
// `window_tests --list-classes` prints every registered class, one a line,
// for ctest to register each as its own test.
#include <QApplication>
#include <QTest>
#include <cstdio>
#include <cstring>

#include "tests/window/window_test_support.h"

int main(int argc, char* argv[]) {
    const auto& classes = zelmar::test::TestClasses();
    if (argc == 2 && std::strcmp(argv[1], "--list-classes") == 0) {
        for (const auto& entry : classes) std::printf("%s\n", entry.first.c_str());
        return 0;
    }
    QApplication application(argc, argv);
    QStringList arguments = QApplication::arguments();
    if (arguments.size() < 2 || classes.find(arguments[1].toStdString()) == classes.end()) {
        std::fprintf(stderr, "usage: window_tests <Class> [options]; classes:\n");
        for (const auto& [name, make] : classes) std::fprintf(stderr, "  %s\n", name.c_str());
        return 2;
    }
    const std::unique_ptr<QObject> tests = classes.at(arguments[1].toStdString())();
    arguments.removeAt(1);
    return QTest::qExec(tests.get(), arguments);
}
