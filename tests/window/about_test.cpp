// "О программе" at the end of the "Файл" menu, and what `zelmar` answers on
// its command line before any window opens: both tell the version and the
// terms under which the bench may be shared.
#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "packaging/release.h"
#include "tests/window/window_test_support.h"
#include "window/main/about_box.h"

namespace zelmar::test {
namespace {

enum class Answer { Window, Help, Version, Other };

// Sorts an answer by kind; no answer at all means that the window opens. The version must match in
// full, while help is known by its first words. Text that fits neither becomes Other, which no row
// below expects.
Answer Classify(const std::optional<QString>& answer) {
    if (!answer) return Answer::Window;
    if (answer->startsWith(QStringLiteral("Usage: zelmar "))) return Answer::Help;
    if (*answer == QString::fromStdString(release::VersionText("zelmar"))) return Answer::Version;
    return Answer::Other;
}

}  // namespace

class AboutTest : public QObject {
    Q_OBJECT

private slots:
    // Only the lab report's items and the recent files come after it.
    void aboutItemEndsTheFileMenu() {
        BenchWindow bench;
        const QList<QAction*> items = bench.form().findChild<QMenu*>(QStringLiteral("N1"))->actions();
        // Keeps the positions counted from the end within the list.
        QVERIFY(items.size() >= 8);
        QCOMPARE(items.last()->menu()->objectName(), QStringLiteral("mnuRecent"));
        // Counted from the end, so that items added earlier in the menu do not matter: of ten
        // items, mid(4, 4) takes numbers 4 to 7, and last() is number 9.
        const QList<QAction*> last = items.mid(items.size() - 6, 4);
        QCOMPARE(last, (QList<QAction*>{bench.action("mnuAbout"), bench.action("mnuLabReportPdf"),
                                        bench.action("mnuLabReportHtml"), bench.action("mnuLabReportPrint")}));
        QCOMPARE(Plain(last.first()->text()), QStringLiteral("О программе"));
    }

    void aboutBoxTellsVersionAndLicence() {
        BenchWindow bench;
        QString title, text;
        // Set up before the trigger, so that it is in place when the box opens. It copies the
        // texts before the click that closes the box. If another kind of window comes up, both
        // strings stay empty and the comparisons below fail.
        OnNextModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (box == nullptr) return;
            title = box->windowTitle();
            text = box->text();
            box->buttons().constFirst()->click();
        });
        bench.trigger("mnuAbout");
        QCOMPARE(title, QStringLiteral("О программе"));
        QCOMPARE(text, AboutText());
        QVERIFY2(text.contains(QStringLiteral("версия ") + QString::fromLatin1(release::kVersion)), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("GNU GPL версии 3 или более поздней")));
        QVERIFY(text.contains(QStringLiteral("Лабораторный стенд для обучения микропрограммированию")));
        QVERIFY(text.contains(QString::fromLatin1(release::kCopyright)));
    }

    void commandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Answer>("answer");
        QTest::newRow("none") << QStringList{"zelmar"} << Answer::Window;
        QTest::newRow("--help") << QStringList{"zelmar", "--help"} << Answer::Help;
        QTest::newRow("-h") << QStringList{"zelmar", "-h"} << Answer::Help;
        QTest::newRow("--version") << QStringList{"zelmar", "--version"} << Answer::Version;
        QTest::newRow("-v") << QStringList{"zelmar", "-v"} << Answer::Version;
        // An option that follows a Qt option and its value still counts.
        QTest::newRow("after a Qt option") << QStringList{"zelmar", "-style", "Fusion", "--version"} << Answer::Version;
        // Qt options alone get no answer, so the window opens.
        QTest::newRow("Qt option") << QStringList{"zelmar", "-platform", "offscreen"} << Answer::Window;
        // Qt's words hold the letters h and v: they are not -h or -v.
        QTest::newRow("word with h") << QStringList{"zelmar", "-platformpluginpath", "/opt"} << Answer::Window;
        QTest::newRow("word with v") << QStringList{"zelmar", "-reverse"} << Answer::Window;
        // Behind "--" a word is no longer an option, so this opens the window.
        QTest::newRow("after --") << QStringList{"zelmar", "--", "--help"} << Answer::Window;
    }

    void commandLine() {
        QFETCH(QStringList, arguments);
        QFETCH(Answer, answer);
        QCOMPARE(Classify(CommandLineAnswer(arguments)), answer);
    }

    void helpNamesVersionLicenceAndEveryOption() {
        // value() throws when there is no answer, so the test cannot go on with an empty text.
        const QString help = CommandLineAnswer({"zelmar", "--help"}).value();
        for (const char* part : {release::kVersion, release::kSummary, release::kLicence, "-h, --help", "-v, --version",
                                 "-platform NAME", "-style NAME", "Exit status:"}) {
            // The part itself is the message, so a failure names what the help lacks.
            QVERIFY2(help.contains(QString::fromLatin1(part)), part);
        }
    }
};

ZELMAR_WINDOW_TEST(AboutTest);

}  // namespace zelmar::test

#include "about_test.moc"
