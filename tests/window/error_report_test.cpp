// The window's one error report: the message box and its full-stop rule.
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "tests/window/window_test_support.h"

namespace zelmar::test {

// Checks how an error message becomes the text of a modal box, and that the window still works
// afterwards. The fullStop rows fix the text rule through ErrorBoxText alone, messageBox shows a
// real box through MessageBoxErrorReporter, and windowGoesOnAfterAnError reads the messages a
// BenchWindow collects.
class ErrorReportTest : public QObject {
    Q_OBJECT

private slots:
    void fullStop_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        // There is no last character to compare, so no stop is added.
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("letter") << "File not found"
                                << "File not found.";
        QTest::newRow("full stop already") << "Done."
                                           << "Done.";
        QTest::newRow("quote") << "'' is not a valid integer value"
                               << "'' is not a valid integer value.";
        QTest::newRow("digit") << "I/O error 28"
                               << "I/O error 28.";
        // The slash is 0x2F, one above the full stop at 0x2E, so it is the lowest ASCII character
        // that still gets a stop.
        QTest::newRow("slash sorts after") << "a/"
                                           << "a/.";
        // The hyphen is 0x2D, one below the full stop, so the text stays as it is.
        QTest::newRow("hyphen sorts before") << "a-"
                                             << "a-";
        QTest::newRow("exclamation sorts before") << "a!"
                                                  << "a!";
        QTest::newRow("blank sorts before") << "a "
                                            << "a ";
        QTest::newRow("Cyrillic") << "Ошибка"
                                  << "Ошибка.";
        // The stop goes before the line break, judged by the "d" of "found"; the file name below
        // must stay exact.
        QTest::newRow("file name below") << "File not found\n/home/st/x.rom"
                                         << "File not found.\n/home/st/x.rom";
    }

    void fullStop() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(ErrorBoxText(message), shown);
    }

    void messageBox() {
        QWidget owner;
        MessageBoxErrorReporter reporter(&owner);
        QString title, text;
        QList<QMessageBox::StandardButton> buttons;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        // The handler has to be set before ShowError, which does not return until the box is
        // closed. It copies what it reads into locals for the comparisons below, then presses Ok.
        OnNextModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box != nullptr);
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            for (QAbstractButton* button : box->buttons()) buttons << box->standardButton(button);
            box->button(QMessageBox::Ok)->click();
        });
        reporter.ShowError(QStringLiteral("'x' is not a valid integer value"));
        QCOMPARE(title, QStringLiteral("ZELMAR"));
        QCOMPARE(text, QStringLiteral("'x' is not a valid integer value."));
        QCOMPARE(icon, QMessageBox::Critical);
        QCOMPARE(buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
    }

    // After the box the window goes on taking commands.
    void windowGoesOnAfterAnError() {
        BenchWindow bench;
        bench.type(bench.edit(1), QStringLiteral("x"));
        bench.click("Button5");
        QCOMPARE(bench.errors().Messages.size(), 1);
        bench.type(bench.edit(1), QStringLiteral("1"));
        bench.click("Button5");
        // Messages accumulate, so a count still at 1 means the second press reported nothing.
        QCOMPARE(bench.errors().Messages.size(), 1);
        QCOMPARE(bench.box("PCEdit")->text(), QStringLiteral("1"));
    }
};

ZELMAR_WINDOW_TEST(ErrorReportTest);

}  // namespace zelmar::test

#include "error_report_test.moc"
