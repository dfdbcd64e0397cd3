// The keys of the run buttons and of the menu, pressed as a person does:
// the focus in a box of the window, often in the middle of typing.
#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "tests/window/window_test_support.h"

namespace zelmar::test {

class KeyboardTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;

    static void Press(QKeyCombination key) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus != nullptr);
        QTest::keySequence(focus, QKeySequence(key));
    }

    static void FocusOn(BenchWindow& bench, const QString& name) {
        auto* widget = bench.form().findChild<QWidget*>(name);
        QVERIFY2(widget != nullptr, qPrintable(name));
        widget->setFocus(Qt::OtherFocusReason);
        QCOMPARE(QApplication::focusWidget(), widget);
    }

private slots:
    void initTestCase() { QVERIFY(folder_.isValid()); }

    // The captions stay; the keys show in the buttons' tooltips and beside
    // the menu items.
    void buttonsAndItemsShowTheirKeys() {
        BenchWindow bench;
        const struct {
            const char* Button;
            const char* Caption;
            const char* ToolTip;
        } buttons[] = {{"Button5", "Выполнить команды", "F7"},
                       {"Button2", "Загрузить комады", "F5"},
                       {"Button3", "Сброс регистр. и флаг.", "Ctrl+R"}};
        for (const auto& expected : buttons) {
            QCOMPARE(bench.button(expected.Button)->text(), QString::fromUtf8(expected.Caption));
            QCOMPARE(bench.button(expected.Button)->toolTip(), QString::fromUtf8(expected.ToolTip));
        }

        const struct {
            const char* Item;
            const char* Caption;
            QKeySequence Keys;
        } items[] = {{"mnuNew", "Новый", QKeySequence(Qt::CTRL | Qt::Key_N)},
                     {"mnuOpen", "Открыть", QKeySequence(Qt::CTRL | Qt::Key_O)},
                     {"mnuSave", "Сохранить", QKeySequence(Qt::CTRL | Qt::Key_S)},
                     {"mnuSaveAs", "Сохранить как", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
                     {"mnuClose", "Выйти", QKeySequence(Qt::CTRL | Qt::Key_Q)},
                     {"mnuReport", "Отчет", QKeySequence(Qt::CTRL | Qt::Key_P)},
                     {"mnuLabReportPdf", "Отчет для сдачи…", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)}};
        for (const auto& expected : items) {
            QAction* item = bench.action(expected.Item);
            QCOMPARE(Plain(item->text()), QString::fromUtf8(expected.Caption));
            QCOMPARE(item->shortcut(), expected.Keys);
        }
        const QList<QAction*> fileItems = bench.form().findChild<QMenu*>(QStringLiteral("N1"))->actions();
        // After them the empty item, the text items, the diagram, the link
        // items, "О программе" and the lab report's items, of which only the
        // PDF has a key, and the recent files.
        QCOMPARE(fileItems.size(), 17);
        for (int i = 5; i < fileItems.size(); ++i) {
            if (fileItems[i] != bench.action("mnuLabReportPdf")) QVERIFY(fileItems[i]->shortcut().isEmpty());
        }
    }

    // F7 steps from anywhere in the window, loading first, once per press.
    void stepKeyWorksWhereverTheFocusIs_data() {
        QTest::addColumn<QString>("focus");
        QTest::newRow("program box") << "Edit1";
        QTest::newRow("register box") << "Edit133";
        QTest::newRow("PC box") << "PCEdit";
        QTest::newRow("listing box") << "Edit149";
        QTest::newRow("flag bit box") << "ZStRegEdit";
        QTest::newRow("reference grid") << "StringGrid2";
        QTest::newRow("another button") << "Button3";
    }
    void stepKeyWorksWhereverTheFocusIs() {
        QFETCH(QString, focus);
        BenchWindow bench;
        FocusOn(bench, focus);
        Press(Qt::Key_F7);
        QCOMPARE(bench.form().commandsLoaded(), true);
        QCOMPARE(bench.box("PCEdit")->text(), QStringLiteral("1"));
        QCOMPARE(bench.box("FlagsEdit")->text(), QStringLiteral("33"));
        QCOMPARE(bench.edit(149)->text(), QStringLiteral("Y=F = D{R*S}0  Jnxt"));
        Press(Qt::Key_F7);
        QCOMPARE(bench.form().prevPC(), 1);
        QCOMPARE(bench.box("PCEdit")->text(), QStringLiteral("2"));
        QVERIFY(bench.errors().Messages.isEmpty());
    }

    // Typing a row and pressing F7 without leaving the box runs what was
    // typed: the count-and-call program, row 0, puts 2 into RON 1.
    void stepKeyTakesWhatWasJustTyped() {
        BenchWindow bench;
        bench.typeRow(0, {2, 1, 0, 3, 7, 3, 2, 0});
        QCOMPARE(QApplication::focusWidget(), bench.programBox(0, 7));
        Press(Qt::Key_F7);
        QCOMPARE(bench.edit(134)->text(), QStringLiteral("2"));
        QCOMPARE(bench.box("VS1OutEdit")->text(), QStringLiteral("2"));
        QCOMPARE(int{bench.form().bench().RON[1]}, 2);
    }

    // F5 loads and runs nothing; the boxes keep their text as typed.
    void loadKeyLoads() {
        BenchWindow bench;
        bench.type(bench.box("PCEdit"), QStringLiteral("$5"));
        Press(Qt::Key_F5);
        QCOMPARE(int{bench.form().bench().PC}, 5);
        QCOMPARE(bench.form().commandsLoaded(), true);
        QCOMPARE(bench.form().docState(), DocumentState::Loaded);
        QCOMPARE(bench.box("PCEdit")->text(), QStringLiteral("$5"));
        QCOMPARE(bench.box("VU1OutEdit")->text(), QStringLiteral("0"));
        QCOMPARE(bench.edit(149)->text(), QStringLiteral("Y=F = D{R*S}0  Jnxt"));
        Press(Qt::Key_F7);
        QCOMPARE(bench.form().prevPC(), 5);
        QCOMPARE(bench.box("PCEdit")->text(), QStringLiteral("6"));
    }

    // Ctrl+R clears the registers and markers, and the next F7 loads again.
    void resetKeyResets() {
        BenchWindow bench;
        bench.edit(133)->setFocus();
        Press(Qt::Key_F7);
        Press(Qt::Key_F7);
        QCOMPARE(int{bench.form().bench().PC}, 2);
        bench.type(bench.programBox(0, 0), QStringLiteral("9"));
        Press(Qt::CTRL | Qt::Key_R);
        QCOMPARE(bench.form().commandsLoaded(), false);
        QCOMPARE(bench.form().prevPC(), 0);
        QCOMPARE(bench.box("PCEdit")->text(), QStringLiteral("0"));
        QCOMPARE(bench.box("FlagsEdit")->text(), QStringLiteral("0"));
        QCOMPARE(int{bench.form().bench().PC}, 0);
        QCOMPARE(bench.programBox(0, 0)->text(), QStringLiteral("9"));
        const QColor unmarked = bench.form().centralWidget()->palette().color(QPalette::Base);
        for (int field = 0; field < 8; ++field) {
            QCOMPARE(bench.programBox(1, field)->palette().color(QPalette::Base), unmarked);
        }
        Press(Qt::Key_F7);
        QCOMPARE(int{bench.form().bench().Program[0].D}, 9);
    }

    // A bad box stops a key's command as it stops the click: one error box,
    // the focus back on the bad box with its text selected, nothing run.
    void keysReportBadBoxesLikeTheClick_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("F7") << int{Qt::Key_F7};
        QTest::newRow("F5") << int{Qt::Key_F5};
    }
    void keysReportBadBoxesLikeTheClick() {
        QFETCH(int, key);
        BenchWindow bench;
        QLineEdit* bad = bench.programBox(2, 6);
        bench.type(bad, QStringLiteral("Jz"));
        bench.edit(140)->setFocus();
        Press(QKeyCombination(static_cast<Qt::Key>(key)));
        QCOMPARE(bench.errors().Messages, QStringList{"'Jz' is not a valid integer value"});
        QCOMPARE(QApplication::focusWidget(), bad);
        QCOMPARE(bad->selectedText(), QStringLiteral("Jz"));
        QCOMPARE(int{bench.form().bench().PC}, 0);
        QCOMPARE(bench.box("VU1OutEdit")->text(), QStringLiteral("0"));
        QVERIFY(bench.edit(149)->text().isEmpty());
    }

    // Every menu key runs its own item once, from inside a program box; the
    // dialogs are cancelled, and Quit closes the window of a new program.
    void menuKeysRunTheirItems_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<bool>("closes");
        QTest::newRow("New") << "mnuNew" << QKeySequence(Qt::CTRL | Qt::Key_N) << QStringList{} << false;
        QTest::newRow("Open") << "mnuOpen" << QKeySequence(Qt::CTRL | Qt::Key_O) << QStringList{"OpenDialog1"} << false;
        QTest::newRow("Save") << "mnuSave" << QKeySequence(Qt::CTRL | Qt::Key_S) << QStringList{"SaveDialog1"} << false;
        QTest::newRow("Save As") << "mnuSaveAs" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)
                                 << QStringList{"SaveDialog1"} << false;
        QTest::newRow("Quit") << "mnuClose" << QKeySequence(Qt::CTRL | Qt::Key_Q) << QStringList{} << true;
        QTest::newRow("Report") << "mnuReport" << QKeySequence(Qt::CTRL | Qt::Key_P) << QStringList{"SaveDialog2"}
                                << false;
    }
    void menuKeysRunTheirItems() {
        QFETCH(QString, item);
        QFETCH(QKeySequence, keys);
        QFETCH(QStringList, shown);
        QFETCH(bool, closes);
        BenchWindow bench;
        bench.dialogs().NamesFor(FileRole::ProgramToOpen).push_back(std::nullopt);
        bench.dialogs().NamesFor(FileRole::ProgramToSave).push_back(std::nullopt);
        bench.dialogs().NamesFor(FileRole::ReportToSave).push_back(std::nullopt);
        QSignalSpy triggered(bench.action(item.toLatin1().constData()), &QAction::triggered);
        bench.programBox(5, 3)->setFocus();
        QTest::keySequence(bench.programBox(5, 3), keys);
        QCOMPARE(triggered.count(), 1);
        QCOMPARE(bench.dialogs().Shown, shown);
        QCOMPARE(bench.form().isVisible(), !closes);
        QVERIFY(bench.errors().Messages.isEmpty());
    }

    // Ctrl+P writes the report of the program just typed, as the menu does.
    void reportKeyWritesTheReport() {
        BenchWindow bench;
        const QString report = folder_.filePath(QStringLiteral("keys.txt"));
        bench.dialogs().NamesFor(FileRole::ReportToSave).push_back(report);
        bench.typeRow(0, {2, 1, 0, 3, 7, 3, 2, 0});
        Press(Qt::CTRL | Qt::Key_P);
        QCOMPARE(bench.dialogs().Shown, QStringList{"SaveDialog2"});
        QCOMPARE(bench.form().reportFileName(), report);
        const QByteArray bytes = ReadBytes(report);
        QCOMPARE(bytes.size(), 1581);
        QCOMPARE(bytes.mid(51, 14), QByteArray("\x0D"
                                               "00 21037320\r\n"));
        // The program as the screen shows it, without loading the bench.
        QCOMPARE(int{bench.form().bench().Program[0].D}, 0);
    }
};

ZELMAR_WINDOW_TEST(KeyboardTest);

}  // namespace zelmar::test

#include "keyboard_test.moc"
