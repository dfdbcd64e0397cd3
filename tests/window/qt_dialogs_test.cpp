// The real dialogs: a program saved end to end through Qt's file dialog, and
// the question box with its buttons.
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "tests/window/window_test_support.h"

namespace zelmar::test {
namespace {

// What a file dialog looked like when it showed.
struct SeenDialog {
    QString Name;
    // The folder the dialog opened in, as an absolute path, read before a name is typed.
    QString Folder;
    // What the name box held when the dialog appeared, so it shows the name offered and not the
    // one typed afterwards.
    QString FileName;
    QStringList Filters;
    QString Suffix;
    bool ForSaving = false;
};

// Types `name` into the next file dialog and accepts it, or cancels it when
// `name` is empty.
void AnswerFileDialog(SeenDialog& seen, const QString& name) {
    // Must be called before the action that opens the dialog, because trigger() does not return
    // until the dialog is answered. The handler keeps `seen` by reference, so the caller's
    // variable has to outlive the dialog, while `name` is copied into it.
    OnNextModal([&seen, name](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog != nullptr);
        // This is the object name Qt gives the line edit inside its own widget dialog. A native
        // platform dialog has no such child, so the test depends on Qt's dialog being the one
        // shown.
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(edit != nullptr);
        // Taken before the answer is given, so a cancelled dialog fills `seen` as fully as an
        // accepted one, and a second showing replaces every field of the first.
        seen = {dialog->objectName(),
                dialog->directory().absolutePath(),
                edit->text(),
                dialog->nameFilters(),
                dialog->defaultSuffix(),
                dialog->acceptMode() == QFileDialog::AcceptSave};
        if (name.isEmpty()) {
            dialog->reject();
            return;
        }
        // Typed into the focused name box, as a person does: the dialog then
        // drops the folders it selected on the way.
        QApplication::setActiveWindow(dialog);
        edit->setFocus();
        // The dialog may already offer a name. Selecting it makes the first key replace it, where
        // the typed path would otherwise be mixed into the old text.
        edit->selectAll();
        QTest::keyClicks(edit, name);
        QCOMPARE(dialog->selectedFiles().size(), 1);
        // QFileDialog declares accept() protected, while QDialog has it public. The cast makes the
        // call compile, and since accept() is virtual the file dialog's own version still runs.
        static_cast<QDialog*>(dialog)->accept();  // as the dialog's own button does
    });
}

// A window with the real dialogs and a recording error box.
struct RealDialogsWindow {
    RealDialogsWindow() {
        auto recording = std::make_unique<RecordingErrorReporter>();
        // The plain pointer is taken before the move below empties `recording`. The form is handed
        // the ownership, so `errors` is only for looking and must not be used after `form` is
        // gone.
        errors = recording.get();
        form = std::make_unique<TForm1>(std::move(recording), std::make_unique<QtDocumentDialogs>(nullptr));
        form->show();
    }
    RecordingErrorReporter* errors;
    std::unique_ptr<TForm1> form;
};

}  // namespace

// Drives TForm1 through its menu actions while a handler, set up beforehand, answers the modal
// dialog that each action opens. Qt Test runs the slots in the order they are declared, and that
// order matters: the first save expects the home folder, and it leaves behind the last used folder
// that the next test looks for. All the files go into the one temporary folder, under a different
// name for each test.
class QtDialogsTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;

private slots:
    void initTestCase() { QVERIFY(folder_.isValid()); }

    // Has to stay the first test that accepts a file dialog, since the home folder is expected
    // only while no other folder has been used.
    void saveAsThroughTheFileDialog() {
        RealDialogsWindow window;
        window.form->findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("7"));

        SeenDialog seen;
        AnswerFileDialog(seen, folder_.filePath("bench"));  // typed without a suffix
        window.form->findChild<QAction*>(QStringLiteral("mnuSaveAs"))->trigger();

        QCOMPARE(seen.Name, QStringLiteral("SaveDialog1"));
        QVERIFY(seen.ForSaving);
        QCOMPARE(seen.Folder, QDir::homePath());
        QCOMPARE(seen.Filters, QStringList{"Файлы для стенда ЗЕЛМАР (*.rom)"});
        QCOMPARE(seen.Suffix, QStringLiteral("rom"));
        QVERIFY(window.errors->Messages.isEmpty());
        // The name typed was "bench"; the dialog's default suffix "rom" turns it into "bench.rom",
        // and the window's file name, its title and the file on disk must all agree on that.
        const QString saved = folder_.filePath("bench.rom");
        QCOMPARE(window.form->currentFileName(), saved);
        QCOMPARE(window.form->windowTitle(), kTitlePrefix + "bench.rom");
        QCOMPARE(window.form->docState(), DocumentState::TiedToFile);
        const QByteArray bytes = ReadBytes(saved);
        // The file is the bare program, one byte for each field, so the 7 set in Edit1 is found as
        // byte 0 of 128.
        QCOMPARE(bytes.size(), 128);
        QCOMPARE(int{bytes[0]}, 7);

        // The dialog offers the name chosen last; cancelling changes nothing.
        AnswerFileDialog(seen, QString());
        window.form->findChild<QAction*>(QStringLiteral("mnuSaveAs"))->trigger();
        QCOMPARE(seen.Folder, folder_.path());
        QCOMPARE(seen.FileName, QStringLiteral("bench.rom"));
        QCOMPARE(window.form->currentFileName(), saved);
        // Hiding sends no close event, so the window goes away without running whatever a close
        // would start.
        window.form->hide();
    }

    // After the save above, any file dialog of any window starts where it
    // saved, as after a restart.
    void dialogsStartInTheFolderLastUsed() {
        RealDialogsWindow window;
        SeenDialog seen;
        AnswerFileDialog(seen, QString());
        window.form->findChild<QAction*>(QStringLiteral("mnuImportText"))->trigger();
        QCOMPARE(seen.Name, QStringLiteral("TextOpenDialog"));
        QCOMPARE(seen.Folder, folder_.path());
        window.form->hide();
    }

    // The open dialog takes a name that does not exist; the file layer says so.
    void openDialogTakesAMissingName() {
        RealDialogsWindow window;
        SeenDialog seen;
        // The suffix is added when opening too: "missing" is typed and the error names
        // "missing.rom". The message coming from the error reporter shows that the dialog let the
        // name through instead of refusing it itself.
        AnswerFileDialog(seen, folder_.filePath("missing"));
        window.form->findChild<QAction*>(QStringLiteral("mnuOpen"))->trigger();
        QCOMPARE(seen.Name, QStringLiteral("OpenDialog1"));
        QVERIFY(!seen.ForSaving);
        QCOMPARE(seen.Filters, QStringList{"Файлы для стенда ЗЕЛМАР (*.rom)"});
        QCOMPARE(window.errors->Messages, QStringList{"File not found\n" + folder_.filePath("missing.rom")});
        // A failed open must not tie the window to the file it could not read.
        QCOMPARE(window.form->currentFileName(), QStringLiteral("Общий"));
    }

    void reportDialog() {
        RealDialogsWindow window;
        SeenDialog seen;
        AnswerFileDialog(seen, folder_.filePath("report"));
        window.form->findChild<QAction*>(QStringLiteral("mnuReport"))->trigger();
        QCOMPARE(seen.Name, QStringLiteral("SaveDialog2"));
        QVERIFY(seen.ForSaving);
        QCOMPARE(seen.Filters, QStringList{"Файлы для отчета-ЗЕЛМАР (*.txt)"});
        QCOMPARE(seen.Suffix, QStringLiteral("txt"));
        QVERIFY(window.errors->Messages.isEmpty());
        // Nothing is edited in this window first, so the report describes the program a new window
        // starts with and its length can be compared exactly. A change to the report's layout or
        // to that program changes this number.
        QCOMPARE(ReadBytes(folder_.filePath("report.txt")).size(), 1581);
        QCOMPARE(window.form->reportFileName(), folder_.filePath("report.txt"));
    }

    // Export and import through Qt's dialogs for program texts.
    void textDialogs() {
        // Exports from one window and imports into a second, so the 7 can reach the other bench
        // only through the text file.
        RealDialogsWindow window;
        window.form->findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("7"));
        SeenDialog seen;
        AnswerFileDialog(seen, folder_.filePath("program"));  // typed without a suffix
        window.form->findChild<QAction*>(QStringLiteral("mnuExportText"))->trigger();
        QCOMPARE(seen.Name, QStringLiteral("TextSaveDialog"));
        QVERIFY(seen.ForSaving);
        QCOMPARE(seen.Filters, QStringList{"Тексты программ ЗЕЛМАР (*.zmt)"});
        QCOMPARE(seen.Suffix, QStringLiteral("zmt"));
        QVERIFY(window.errors->Messages.isEmpty());
        const QString text = folder_.filePath("program.zmt");
        QVERIFY(ReadBytes(text).contains("D=7"));

        RealDialogsWindow other;
        // The path already ends in ".zmt" this time, and it has to be taken as it stands, without
        // a second suffix.
        AnswerFileDialog(seen, text);
        other.form->findChild<QAction*>(QStringLiteral("mnuImportText"))->trigger();
        QCOMPARE(seen.Name, QStringLiteral("TextOpenDialog"));
        QVERIFY(!seen.ForSaving);
        QCOMPARE(seen.Filters, QStringList{"Тексты программ ЗЕЛМАР (*.zmt)"});
        QVERIFY(other.errors->Messages.isEmpty());
        QCOMPARE(other.form->bench().Program[0].D, 7);
        window.form->hide();
        other.form->hide();
    }

    // `press` is either the exact text of a button, with its ampersand, or one of the words
    // Return, Escape and close, which questionBox handles apart. The answer travels as an int, so
    // the column needs no support for the Answer type.
    void questionBox_data() {
        QTest::addColumn<QString>("press");
        QTest::addColumn<int>("answer");
        QTest::newRow("Yes") << "&Yes" << int(Answer::Yes);
        QTest::newRow("No") << "&No" << int(Answer::No);
        QTest::newRow("Cancel") << "Cancel" << int(Answer::Cancel);
        QTest::newRow("Return takes the default") << "Return" << int(Answer::Yes);
        QTest::newRow("Escape") << "Escape" << int(Answer::Cancel);
        // QMessageBox treats its close box as a press of the escape button, hence the same answer
        // as for Escape.
        QTest::newRow("close box") << "close" << int(Answer::Cancel);
    }

    void questionBox() {
        QFETCH(QString, press);
        QFETCH(int, answer);
        QtDocumentDialogs dialogs(nullptr);
        const QString question =
            QStringLiteral("Открыт Новый файл !\n\rСохранить его \n\rперед созданием другого файла?");
        QString title, text, defaultButton, escapeButton;
        QStringList buttons;
        // This and `hasParent` start at values the checks below reject, so a handler that never
        // ran cannot pass for a correct box.
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        bool hasParent = true;
        QPoint offCentre;
        // Ask() blocks until the box is answered, so the box can be looked at only in here. What
        // it shows is copied into the locals first, and the key or click that ends it comes last.
        OnNextModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box != nullptr);
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            hasParent = box->parentWidget() != nullptr;
            offCentre = box->frameGeometry().center() - box->screen()->availableGeometry().center();
            for (QAbstractButton* button : box->buttons()) buttons << button->text();
            defaultButton = box->defaultButton()->text();
            escapeButton = box->escapeButton()->text();
            if (press == QLatin1String("Return")) {
                QTest::keyClick(box, Qt::Key_Return);
            } else if (press == QLatin1String("Escape")) {
                QTest::keyClick(box, Qt::Key_Escape);
            } else if (press == QLatin1String("close")) {
                box->close();
            } else {
                for (QAbstractButton* button : box->buttons()) {
                    if (button->text() == press) button->click();
                }
            }
        });
        QCOMPARE(int(dialogs.Ask(question)), answer);
        QCOMPARE(title, QStringLiteral("Confirm"));
        QCOMPARE(text, question);
        QCOMPARE(icon, QMessageBox::Question);
        // The order of the buttons follows the platform's layout, so they are compared sorted; '&'
        // sorts before the letters, which puts "Cancel" last.
        buttons.sort();
        QCOMPARE(buttons, (QStringList{"&No", "&Yes", "Cancel"}));
        QCOMPARE(defaultButton, QStringLiteral("&Yes"));
        QCOMPARE(escapeButton, QStringLiteral("Cancel"));
        QVERIFY(!hasParent);
        // One pixel is allowed because QRect::center() rounds to whole pixels, for the box and for
        // the screen separately.
        QVERIFY2(qAbs(offCentre.x()) <= 1 && qAbs(offCentre.y()) <= 1, "not centred on the screen");
    }
};

ZELMAR_WINDOW_TEST(QtDialogsTest);

}  // namespace zelmar::test

#include "qt_dialogs_test.moc"
