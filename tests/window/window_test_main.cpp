// Runs one registered test class: window_tests <Class> [Qt Test options].
// `window_tests --list-classes` prints every registered class, one a line,
// for ctest to register each as its own test.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstring>

#include "tests/window/window_test_support.h"
#include "window/language/language.h"

// The offscreen platform's screen: a common desktop, for the classes about
// small screens a laptop's 1366 × 768 at 125 %, and for those about a
// middling one 1600 × 1000.
bool UseOffscreenScreen(const char* testClass, const QString& configFile) {
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen") return true;
    const bool small = std::strncmp(testClass, "SmallScreen", 11) == 0;
    const bool middling = std::strncmp(testClass, "MidScreen", 9) == 0;
    QFile config(configFile);
    if (!config.open(QIODevice::WriteOnly)) return false;
    config.write(QStringLiteral(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": %1, "height": %2,
                                   "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                     .arg(small      ? 1093
                          : middling ? 1600
                                     : 1920)
                     .arg(small      ? 614
                          : middling ? 1000
                                     : 1080)
                     .toUtf8());
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(configFile));
    return true;
}

int main(int argc, char* argv[]) {
    const auto& classes = zelmar::test::TestClasses();
    if (argc == 2 && std::strcmp(argv[1], "--list-classes") == 0) {
        for (const auto& entry : classes) std::printf("%s\n", entry.first.c_str());
        return 0;
    }
    // What the window remembers (zoom, recent files, folders) starts empty
    // in every run and never touches the user's own settings.
    QTemporaryDir home;
    if (!home.isValid()) return 2;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    if (argc >= 2 && !UseOffscreenScreen(argv[1], home.filePath(QStringLiteral("screen.json")))) return 2;
    QApplication application(argc, argv);
    // Russian, as the window first starts for a person.
    zelmar::UseLanguage(zelmar::Language::Russian);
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
