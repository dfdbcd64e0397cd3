// Programs and reports on disk through the window: what Open reads, what a
// failed Open leaves, names in any script, and the report's bytes.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

#include "core/listing.h"
#include "tests/window/window_test_support.h"

namespace zelmar::test {
namespace {

constexpr int kReportBytes = 1581;

// The report element of program row `row`: its length byte, then its text.
QByteArray ReportLine(const QByteArray& report, int row) {
    const int start = 51 * (row + 1);
    return report.mid(start + 1, static_cast<uchar>(report[start]));
}

QByteArray ReportFiller(const QByteArray& report, int row) {
    const int start = 51 * (row + 1);
    const int length = static_cast<uchar>(report[start]);
    return report.mid(start + 1 + length, 50 - length);
}

// Makes a folder unwritable while it lives: by its mode for an ordinary
// user, by the immutable attribute for root, whom modes do not stop.
struct FolderLock {
    explicit FolderLock(const QString& folder) : Folder(folder) {
        if (::geteuid() != 0) {
            Locked = QFile::setPermissions(Folder, QFile::ReadOwner | QFile::ExeOwner);
        } else {
            Locked = QProcess::execute(QStringLiteral("chattr"), {"+i", Folder}) == 0;
        }
    }
    ~FolderLock() {
        if (!Locked) return;
        if (::geteuid() != 0) {
            QFile::setPermissions(Folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        } else {
            QProcess::execute(QStringLiteral("chattr"), {"-i", Folder});
        }
    }
    QString Folder;
    bool Locked = false;
};

}  // namespace

class DocumentFilesTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;
    QString Path(const QString& name) const { return folder_.filePath(name); }

    static QStringList Screen(BenchWindow& bench) {
        QStringList texts = bench.programTexts();
        for (int n = 129; n <= 148; ++n) texts << bench.edit(n)->text();
        for (const char* name : {"SPEdit", "PCEdit", "RQEdit", "FlagsEdit", "VS1OutEdit", "VU1OutEdit", "StRegEdit"}) {
            texts << bench.box(name)->text();
        }
        return texts;
    }

private slots:
    void initTestCase() { QVERIFY(folder_.isValid()); }

    // Open takes every byte, values above 15 included, and clears the
    // registers; the listing, markers and CommandsLoaded stay as they were.
    void openReadsTheWholeProgram() {
        QByteArray bytes = ProgramBytes(CountAndCallProgram());
        bytes[6] = char(200);                                       // row 0 CA
        bytes[127] = char(255);                                     // row 15 AR
        WriteBytes(Path("wide.rom"), bytes + QByteArray(72, 'x'));  // a longer file: the rest is ignored

        BenchWindow bench;
        bench.type(bench.edit(133), QStringLiteral("9"));
        bench.click("Button5");
        const QString listing = bench.edit(149)->text();
        bench.dialogs().Answers.push_back(Answer::No);
        bench.dialogs().NamesFor(FileRole::ProgramToOpen).push_back(Path("wide.rom"));
        bench.trigger("mnuOpen");

        QVERIFY(bench.errors().Messages.isEmpty());
        QCOMPARE(ProgramBytes(bench.form().bench().Program), bytes);
        QCOMPARE(bench.programBox(0, 6)->text(), QStringLiteral("200"));
        QCOMPARE(bench.programBox(15, 7)->text(), QStringLiteral("255"));
        QCOMPARE(bench.edit(133)->text(), QStringLiteral("0"));
        QCOMPARE(bench.box("PCEdit")->text(), QStringLiteral("0"));
        QCOMPARE(bench.box("FlagsEdit")->text(), QStringLiteral("0"));
        // The listing describes the program opened, no row is marked, and
        // the next press loads the screen.
        QVERIFY(bench.edit(149)->text() != listing);
        QCOMPARE(bench.edit(149)->text(), QString::fromStdString(DecodeMicroWord(bench.form().bench().Program, 0)));
        QCOMPARE(bench.form().commandsLoaded(), false);
        QCOMPARE(bench.programBox(1, 0)->palette().color(QPalette::Base),
                 bench.form().centralWidget()->palette().color(QPalette::Base));
        QCOMPARE(bench.form().windowTitle(), kTitlePrefix + "wide.rom");
    }

    // A file that cannot be read changes nothing but the error box; what is
    // not a regular file fails at once.
    void failedOpenChangesNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << "missing.rom"
                                 << "File not found";
        QTest::newRow("empty") << "empty.rom"
                               << "Read beyond end of file";
        QTest::newRow("127 bytes") << "short.rom"
                                   << "Read beyond end of file";
        QTest::newRow("folder") << "folder.rom"
                                << "File access denied";
        QTest::newRow("FIFO") << "fifo.rom"
                              << "File access denied";
        QTest::newRow("device") << "/dev/zero"
                                << "File access denied";
        QTest::newRow("inside a file") << "short.rom/x.rom"
                                       << "Invalid filename";
    }

    void failedOpenChangesNothing() {
        QFETCH(QString, name);
        QFETCH(QString, message);
        WriteBytes(Path("empty.rom"), {});
        WriteBytes(Path("short.rom"), ProgramBytes(CountAndCallProgram()).left(127));
        QDir(folder_.path()).mkdir("folder.rom");
        if (!QFile::exists(Path("fifo.rom")))
            QCOMPARE(::mkfifo(QFile::encodeName(Path("fifo.rom")).constData(), 0600), 0);

        BenchWindow bench;
        for (const ProgramRow& row : kCountAndCallRows) bench.typeRow(row.Row, row.Fields);
        bench.click("Button5");
        bench.click("Button5");
        const BenchState benchBefore = bench.form().bench();
        const QStringList screenBefore = Screen(bench);
        const QString caption = bench.form().windowTitle();
        const DocumentState docState = bench.form().docState();

        bench.dialogs().Answers.push_back(Answer::No);
        bench.dialogs().NamesFor(FileRole::ProgramToOpen).push_back(name.startsWith('/') ? name : Path(name));
        QElapsedTimer clock;
        clock.start();
        bench.trigger("mnuOpen");
        QVERIFY(clock.elapsed() < 1000);

        const QString opened = name.startsWith('/') ? name : Path(name);
        QCOMPARE(bench.errors().Messages, QStringList{message + '\n' + opened});
        QVERIFY(bench.form().bench() == benchBefore);
        QCOMPARE(Screen(bench), screenBefore);
        QCOMPARE(bench.form().windowTitle(), caption);
        QCOMPARE(bench.form().docState(), docState);
        QCOMPARE(bench.form().currentFileName(), QStringLiteral("Общий"));
    }

    void initFromFileWithoutName() {
        BenchWindow bench;
        for (const ProgramRow& row : kCountAndCallRows) bench.typeRow(row.Row, row.Fields);
        bench.click("Button5");
        bench.form().InitFromFile(QString());
        BenchState reset;
        ResetBench(reset);
        QVERIFY(bench.form().bench() == reset);
    }

    // A program saved under a Cyrillic name with blanks in a Cyrillic folder
    // opens again in a new window with every byte, and reports like any other.
    void namesInAnyScript() {
        const QString folder = Path("Мои программы");
        QVERIFY(QDir().mkpath(folder));
        const QString program = folder + "/Программа 1.rom";
        const QString report = folder + "/Отчет 1.txt";
        {
            BenchWindow bench;
            for (const ProgramRow& row : kCountAndCallRows) bench.typeRow(row.Row, row.Fields);
            bench.dialogs().NamesFor(FileRole::ProgramToSave).push_back(program);
            bench.trigger("mnuSaveAs");
            bench.dialogs().NamesFor(FileRole::ReportToSave).push_back(report);
            bench.trigger("mnuReport");
            QVERIFY(bench.errors().Messages.isEmpty());
            QCOMPARE(bench.form().windowTitle(), kTitlePrefix + "Программа 1.rom");
            QCOMPARE(bench.form().reportFileName(), report);
        }
        QCOMPARE(ReadBytes(program), ProgramBytes(CountAndCallProgram()));
        QCOMPARE(ReadBytes(report).size(), kReportBytes);

        BenchWindow again;
        again.dialogs().NamesFor(FileRole::ProgramToOpen).push_back(program);
        again.trigger("mnuOpen");
        QVERIFY(again.errors().Messages.isEmpty());
        QVERIFY(again.form().bench().Program == CountAndCallProgram());
        QCOMPARE(again.form().currentFileName(), program);
    }

    // The report holds the header and one line per row made of the boxes'
    // texts as they read; nothing after a line but zero bytes.
    void reportBytes() {
        BenchWindow bench;
        bench.dialogs().NamesFor(FileRole::ReportToSave).push_back(Path("first.txt"));
        bench.trigger("mnuReport");
        const QByteArray first = ReadBytes(Path("first.txt"));
        QCOMPARE(first.size(), kReportBytes);
        QCOMPARE(first.left(32),
                 QByteArray("\x1F") + QByteArray("\xD0\xE5\xE4\xE0\xEA\xF2\xEE\xF0 \xEE\xF2\xF7\xE5\xF2\xE0 "
                                                 "\xE5\xF9\xE5 \xED\xE5 \xE3\xEE\xF2\xEE\xE2 \r\n"));
        QCOMPARE(first.mid(51, 51), QByteArray("\x0D"
                                               "00 00047120\r\n") +
                                        QByteArray(37, '\0'));
        QCOMPARE(ReportLine(first, 10), QByteArray("10 00047120\r\n"));
        QCOMPARE(ReportLine(first, 15), QByteArray("15 00047120\r\n"));
        QCOMPARE(first.mid(32, 19), QByteArray(19, '\0'));
        QCOMPARE(first.mid(867), QByteArray(714, '\0'));
        QCOMPARE(bench.form().docState(), DocumentState::New);
        QCOMPARE(bench.form().windowTitle(), kTitlePrefix + "Общий");

        // Leading blanks and zeros as typed; long rows cut at 50 characters.
        bench.type(bench.programBox(0, 0), QStringLiteral(" 07"));
        for (int field = 0; field < 8; ++field) bench.type(bench.programBox(1, field), QStringLiteral("-000001"));
        for (int field = 0; field < 8; ++field) {
            bench.type(bench.programBox(2, field), field < 7 ? QStringLiteral("     1") : QStringLiteral("0004"));
        }
        bench.dialogs().NamesFor(FileRole::ReportToSave).push_back(Path("second.txt"));
        bench.trigger("mnuReport");
        QVERIFY(bench.errors().Messages.isEmpty());
        const QByteArray second = ReadBytes(Path("second.txt"));
        QCOMPARE(ReportLine(second, 0), QByteArray("00  070047120\r\n"));
        QCOMPARE(ReportLine(second, 1), QByteArray("01 -000001-000001-000001-000001-000001-000001-0000"));
        QCOMPARE(ReportLine(second, 2), QByteArray("02      1     1     1     1     1     1     10004\r"));
        // The report takes the screen's program; the bench keeps the run it
        // holds, and the listing, of no program loaded yet, stays empty.
        QCOMPARE(int{bench.form().bench().Program[0].D}, 0);
        QCOMPARE(bench.edit(149)->text().isEmpty(), true);

        // Shorter lines afterwards leave zero bytes behind them.
        bench.type(bench.programBox(1, 0), QStringLiteral("0"));
        for (int field = 1; field < 8; ++field) bench.type(bench.programBox(1, field), QStringLiteral("0"));
        bench.dialogs().NamesFor(FileRole::ReportToSave).push_back(Path("third.txt"));
        bench.trigger("mnuReport");
        const QByteArray third = ReadBytes(Path("third.txt"));
        QCOMPARE(ReportLine(third, 1), QByteArray("01 00000000\r\n"));
        QCOMPARE(ReportFiller(third, 1), QByteArray(37, '\0'));
        QCOMPARE(bench.form().reportFileName(), Path("third.txt"));
    }

    void reportStopsAtABadBox() {
        BenchWindow bench;
        bench.type(bench.programBox(4, 4), QStringLiteral("?"));
        bench.dialogs().NamesFor(FileRole::ReportToSave).push_back(Path("bad.txt"));
        bench.trigger("mnuReport");
        QCOMPARE(bench.errors().Messages, QStringList{"'?' is not a valid integer value"});
        QVERIFY(!QFile::exists(Path("bad.txt")));
        QCOMPARE(bench.form().reportFileName(), Path("bad.txt"));

        bench.dialogs().NamesFor(FileRole::ReportToSave).push_back(std::nullopt);
        bench.trigger("mnuReport");
        QCOMPARE(bench.form().reportFileName(), Path("bad.txt"));
        QCOMPARE(bench.errors().Messages.size(), 1);
    }

    // A save that fails leaves the earlier file byte for byte, and no
    // temporary file beside it.
    void failedSaveKeepsTheEarlierFile() {
        const QString folder = Path("locked");
        QVERIFY(QDir().mkpath(folder));
        const QString name = folder + "/kept.rom";
        const QByteArray earlier = ProgramBytes(CountAndCallProgram());
        WriteBytes(name, earlier);

        BenchWindow bench;
        bench.dialogs().NamesFor(FileRole::ProgramToOpen).push_back(name);
        bench.trigger("mnuOpen");
        bench.type(bench.programBox(0, 0), QStringLiteral("5"));
        {
            const FolderLock lock(folder);
            if (!lock.Locked) QSKIP("no way to make a folder unwritable here");
            bench.trigger("mnuSave");
        }
        QCOMPARE(bench.errors().Messages, QStringList{"File access denied\n" + name});
        QCOMPARE(ReadBytes(name), earlier);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"kept.rom"});
        bench.trigger("mnuSave");
        QCOMPARE(bench.errors().Messages.size(), 1);
        QCOMPARE(ReadBytes(name).at(0), char(5));
    }
};

ZELMAR_WINDOW_TEST(DocumentFilesTest);

}  // namespace zelmar::test

#include "document_files_test.moc"
