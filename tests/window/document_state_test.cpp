// The caption rule and the texts of the questions, letter for letter.
#include <QTest>

#include "window/document_state.h"
#include "tests/window/window_test_support.h"

namespace zelmar::test {

// Compares the functions that build the caption and the save questions with fixed strings; no
// BenchWindow is needed. Each fileNamePart row is checked twice, once on the bare part and once
// with kTitlePrefix before it, so a change to the cutting rule shows in both.
class DocumentStateTest : public QObject {
    Q_OBJECT

private slots:
    void fileNamePart_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("part");
        QTest::newRow("bare") << "Общий" << "Общий";
        QTest::newRow("bare with extension") << "Общий.rom" << "Общий.rom";
        QTest::newRow("Windows path") << "C:\\Мои\\prog.rom" << "prog.rom";
        // A colon ends the folder part even with no slash after it: "c:prog.rom" gives "prog.rom".
        QTest::newRow("drive only") << "c:prog.rom" << "prog.rom";
        QTest::newRow("POSIX path") << "/home/s/Папка 1/Программа 1.rom" << "Программа 1.rom";
        QTest::newRow("empty") << "" << "";
        // Nothing follows the last slash, so the part is empty and the caption is the prefix
        // alone, ending in " - ".
        QTest::newRow("folder") << "/home/s/" << "";
    }

    void fileNamePart() {
        QFETCH(QString, fileName);
        QFETCH(QString, part);
        QCOMPARE(FileNamePart(fileName), part);
        QCOMPARE(DocumentCaption(kTitlePrefix, fileName), kTitlePrefix + part);
    }

    void titlePrefix() {
        QCOMPARE(kTitlePrefix, QStringLiteral("Лабораторный стенд ЗЕЛМАР(ВЕЛ1) - "));
        QVERIFY(kTitlePrefix.endsWith(QLatin1String(" - ")));
        // The bracket in the prefix follows its word directly; a blank before it would fail here.
        QVERIFY(!kTitlePrefix.contains(QLatin1String(" (")));
    }

    void questions() {
        QCOMPARE(OpenQuestion(QStringLiteral("a.rom")),
                 QStringLiteral(" Открыт Файл a.rom !\n\rСохранить его перед открытием другого файла ?"));
        QCOMPARE(ExitQuestion(QStringLiteral("a.rom")),
                 QStringLiteral(" Открыт Файл a.rom !\n\rСохранить его перед выходом ?"));
        QCOMPARE(NewFileQuestion(),
                 QStringLiteral("Открыт Новый файл !\n\rСохранить его \n\rперед созданием другого файла?"));
        QCOMPARE(OldFileQuestion(QStringLiteral("a.rom")),
                 QStringLiteral("Открыт файл a.rom !\n\rСохранить его \n\rперед созданием другого файла ?"));
        // Line feed first, then carriage return.
        QCOMPARE(NewFileQuestion().count(QStringLiteral("\n\r")), 2);
        // Text stands between the two breaks; side by side, "\n\r\n\r" would contain one "\r\n".
        QCOMPARE(NewFileQuestion().count(QStringLiteral("\r\n")), 0);
    }
};

ZELMAR_WINDOW_TEST(DocumentStateTest);

}  // namespace zelmar::test

#include "document_state_test.moc"
