// The real dialogs of the lab report: who hands it in, and the print
// dialog, which a test only cancels.
#include <QDialog>
#include <QLineEdit>
#include <QPrinter>
#include <QTest>

#include "tests/window/window_test_support.h"

namespace zelmar::test {

// Both tests drive a modal dialog from inside: the action is registered with OnNextModal() first,
// because the call that opens the dialog does not return until it is closed.
class ReportDialogsTest : public QObject {
    Q_OBJECT

private slots:
    // The three boxes offer the last details; OK gives what they hold, with
    // the spaces around trimmed; Cancel gives nothing.
    void studentDialog_data() {
        QTest::addColumn<bool>("accepted");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }
    void studentDialog() {
        QFETCH(bool, accepted);
        QtDocumentDialogs dialogs(nullptr);
        QStringList offered;
        OnNextModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QDialog*>(modal);
            QVERIFY(dialog != nullptr);
            QCOMPARE(dialog->objectName(), QStringLiteral("StudentDialog"));
            // Indexed by position below, so the boxes must be found in the order of the
            // StudentDetails fields.
            const QList<QLineEdit*> boxes = dialog->findChildren<QLineEdit*>();
            QCOMPARE(boxes.size(), 3);
            // Read before the texts are replaced, so this records what the dialog offered.
            for (QLineEdit* box : boxes) offered << box->text();
            // The outer spaces must go while the one between the two words stays.
            boxes[0]->setText(QStringLiteral("  Сидоров Иван "));
            boxes[1]->setText(QStringLiteral("ИВТ-23"));
            boxes[2]->setText(QStringLiteral("Работа 5 "));
            if (accepted) {
                dialog->accept();
            } else {
                dialog->reject();
            }
        });
        const std::optional<StudentDetails> answer = dialogs.AskStudent({"Иванова Мария", "ИВТ-21", "Работа 3"});
        // Checked here, after the dialog has closed, which also shows that the action really ran.
        QCOMPARE(offered, (QStringList{"Иванова Мария", "ИВТ-21", "Работа 3"}));
        if (accepted) {
            QVERIFY(answer.has_value());
            QVERIFY(*answer == (StudentDetails{"Сидоров Иван", "ИВТ-23", "Работа 5"}));
        } else {
            // Cancel drops the new texts although they had already been typed into the boxes.
            QVERIFY(!answer.has_value());
        }
    }

    void printDialogCancelled() {
        QtDocumentDialogs dialogs(nullptr);
        QString shown;
        OnNextModal([&](QWidget* modal) {
            shown = modal->objectName();
            // Rejecting closes the dialog without printing, and ChoosePrinter() must then report
            // false.
            qobject_cast<QDialog*>(modal)->reject();
        });
        QPrinter printer;
        QVERIFY(!dialogs.ChoosePrinter(printer));
        QCOMPARE(shown, QStringLiteral("PrintDialog"));
    }
};

ZELMAR_WINDOW_TEST(ReportDialogsTest);

}  // namespace zelmar::test

#include "report_dialogs_test.moc"
