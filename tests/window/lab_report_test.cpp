// The lab report to hand in, through the real menu items: the PDF read back
// with pdftotext, the HTML parsed as XML, the printer printing to a PDF
// file, the details remembered between runs, and failed saves.
#include <QCryptographicHash>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include "core/bench_run.h"
#include "core/listing.h"
#include "session/report/lab_report.h"
#include "window/common/qt_text.h"
#include "tests/window/window_test_support.h"
#include "window/reports/lab_report_pages.h"
#include "window/reports/report_part.h"

namespace zelmar::test {
namespace {

// The details hold Cyrillic text and the sign №, so the tests also show that these survive the
// PDF's fonts and the HTML's encoding.
const StudentDetails kStudent{"Иванова Мария", "ИВТ-21", "Лабораторная работа № 3: счет и вызов"};

// The count also indexes kCountAndCallTrace, so it must be at least 1 and no larger than the
// number of steps in that trace.
constexpr int kSteps = 6;

// "count" passes on count-and-call; "wrong end" fails.
constexpr const char* kTests = R"([[case]]
name = "count"
cycles = 8
expect = { RON1 = 0 }

[[case]]
name = "wrong end"
until_stop = true
expect = { PC = 5 }
message = "Программа должна закончиться в строке 5"
)";  // count-and-call up to its return: row 6

// Runs a poppler tool and gives its standard output; fails the test when
// the tool fails.
QString Poppler(const QString& tool, const QStringList& arguments) {
    // A tool that cannot start, runs past 30 seconds or exits with a nonzero code gives a warning
    // and an empty text. The failure itself comes from the callers, whose checks then find nothing
    // to match.
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30'000) || process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(tool), process.readAllStandardError().constData());
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The PDF's text, page by page, each line with its runs of spaces made one.
QStringList PdfPages(const QString& pdf) {
    // With -layout the cells of a table row stay on one text line, which the line searches of the
    // tests rely on. The last argument "-" sends the text to standard output, where Poppler reads
    // it.
    const QString text = Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                                               QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    // pdftotext ends every page with a form feed, so the split leaves an empty piece after the
    // last one: "a\fb\f" gives "a", "b" and "", and the last is dropped to leave two pages. An
    // empty text gives an empty list.
    QStringList pages = text.split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    for (QString& page : pages) {
        QStringList lines = page.split(QLatin1Char('\n'));
        // Spaces are folded line by line and not over the whole page, since simplified() would
        // also swallow the line breaks that the tests use to find the start of a line.
        for (QString& line : lines) line = line.simplified();
        page = lines.join(QLatin1Char('\n'));
    }
    return pages;
}

// Expected texts get the same folding of spaces as the lines from PdfPages; without it a decoded
// command with a double space would never match.
QString Simple(const std::string& text) { return QString::fromStdString(text).simplified(); }

// The tables of an HTML report by the title of their section ("" for the
// title block), each row as its cells' texts, the header row included.
using Tables = std::map<QString, std::vector<QStringList>>;
// Reads the report in one pass as a stream of XML tokens, keeping the current section, row and
// cell as state. On malformed input the rows read so far are still returned and the reason goes to
// error, which is otherwise left untouched, so the caller must pass it in empty.
Tables HtmlTables(const QByteArray& html, QString* error) {
    Tables tables;
    QXmlStreamReader reader(html);
    QString section;
    QString cell;
    QStringList row;
    bool inCell = false;
    while (!reader.atEnd()) {
        reader.readNext();
        const auto name = reader.name();
        if (reader.isStartElement() && name == QStringLiteral("h2")) {
            // This call reads on through the closing tag, so the heading's text never reaches the
            // branches below. A heading with elements inside it would count as a read error.
            section = reader.readElementText();
        } else if (reader.isStartElement() && (name == QStringLiteral("td") || name == QStringLiteral("th"))) {
            inCell = true;
            cell.clear();
        } else if (reader.isCharacters() && inCell) {
            // The text of one cell can arrive in several pieces, for example around a nested tag,
            // so it is appended until the cell closes.
            cell += reader.text();
        } else if (reader.isEndElement() && (name == QStringLiteral("td") || name == QStringLiteral("th"))) {
            inCell = false;
            row << cell;
        } else if (reader.isEndElement() && name == QStringLiteral("tr")) {
            // A row belongs to the latest heading. Before the first heading section is still a
            // null string, which compares equal to "" as a map key.
            tables[section].push_back(row);
            row.clear();
        }
    }
    if (reader.hasError()) *error = reader.errorString();
    return tables;
}

// The text the report gives a register's final value: "PC 6 06 00000110".
QString RegisterLine(const char* name, int value) {
    // The value is written in decimal, in hexadecimal with at least two digits and in binary with
    // at least eight: 10 gives "10 0A 00001010". The hexadecimal part is formatted on its own so
    // that toUpper() leaves the register's name alone.
    return QStringLiteral("%1 %2 %3 %4")
        .arg(QLatin1String(name))
        .arg(value)
        .arg(QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper())
        .arg(value, 8, 2, QLatin1Char('0'));
}

// The final values of count-and-call after kSteps cycles, from its worked
// trace.
std::vector<std::pair<const char*, int>> FinalRegisters() {
    // The trace starts with cycle 1 at index 0, so the state after 6 cycles is at index 5.
    const CountAndCallStep& last = kCountAndCallTrace[kSteps - 1];
    // The names are matched literally against the report, so they must be spelled as it prints
    // them. PQ is given as a fixed 0 and not taken from the trace.
    return {{"PC", last.PC},         {"SP", last.SP},     {"Flags", last.Flags},   {"StReg", last.StReg},
            {"VS1Out", last.VS1Out}, {"RON1", last.RON1}, {"Stack0", last.Stack0}, {"PQ", 0}};
}

}  // namespace

// The tests share one temporary folder and the stored settings. Each report that is checked has a
// file name of its own there, while count.rom is written again by every PrepareRun, so a check
// that a file is absent is not upset by another test's output.
class LabReportTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;

    QString Path(const char* name) const { return folder_.filePath(QString::fromLatin1(name)); }

    // The count-and-call program typed, saved as count.rom and run kSteps
    // cycles by F7.
    void PrepareRun(BenchWindow& bench) {
        // The rows are typed and saved before the first step, so that the report has a file name
        // and a file to hash, and the run executes the same program as the saved one.
        for (const ProgramRow& row : kCountAndCallRows) bench.typeRow(row.Row, row.Fields);
        // The answer is queued before the menu item is triggered, since the dialog is asked for
        // during the trigger. The other tests queue their answers in the same order.
        bench.dialogs().NamesFor(FileRole::ProgramToSave).push_back(Path("count.rom"));
        bench.trigger("mnuSaveAs");
        for (int i = 0; i < kSteps; ++i) bench.click("Button5");
        QCOMPARE(bench.form().run().Cycle(), std::uint64_t{kSteps});
    }

    QString ProgramHash() const {
        // The hash is taken from the bytes on disk, independently of the report, so this works
        // only after PrepareRun has written count.rom. The result is 64 lower-case hexadecimal
        // digits.
        return QString::fromLatin1(
            QCryptographicHash::hash(ReadBytes(Path("count.rom")), QCryptographicHash::Sha256).toHex());
    }

    // The facts every output tells, read from the PDF's text.
    void ExpectFactsInPdf(const QString& pdf) {
        // Shared by the saved and the printed PDF, so both must carry the same facts. It needs
        // count.rom in the folder and a run of exactly kSteps cycles.
        const QStringList pages = PdfPages(pdf);
        // This is where a failed pdftotext shows itself, since it yields no pages at all.
        QVERIFY2(!pages.isEmpty(), "pdftotext read nothing");
        const QString text = pages.join(QLatin1Char('\n'));
        for (const QString& fact : {ToQString(kStudent.Name), ToQString(kStudent.Group), ToQString(kStudent.LabTitle),
                                    QStringLiteral("count.rom"), ProgramHash()}) {
            QVERIFY2(text.contains(fact), qPrintable(fact));
        }
        const ProgramMemory program = CountAndCallProgram();
        for (int row = 0; row < kProgramRows; ++row) {
            const QString decoded = Simple(DecodeMicroWord(program, static_cast<std::uint8_t>(row)));
            // The row number must open a line and be followed by a space, so row 1 is not taken
            // for row 10. The decoded text is looked up separately and may stand anywhere in the
            // document.
            QVERIFY2(text.contains(QStringLiteral("\n%1 ").arg(row)) && text.contains(decoded), qPrintable(decoded));
        }
        // Each cycle's line: cycle, row executed, its text, and the PC's move.
        int previousPC = 0;
        // Each cycle's PC move starts where the last one ended, from 0 before the first cycle, so
        // the first line sought reads "1 0", the decoded text and "PC 0→1". The search ends at the
        // new PC, which lets other changes follow on the line.
        for (int cycle = 1; cycle <= kSteps; ++cycle) {
            const CountAndCallStep& step = kCountAndCallTrace[static_cast<std::size_t>(cycle - 1)];
            const QString line = QStringLiteral("\n%1 %2 %3 PC %4→%5")
                                     .arg(cycle)
                                     .arg(step.ExecutedRow)
                                     .arg(Simple(DecodeMicroWord(program, static_cast<std::uint8_t>(step.ExecutedRow))))
                                     .arg(previousPC)
                                     .arg(step.PC);
            QVERIFY2(text.contains(line), qPrintable(line));
            previousPC = step.PC;
        }
        for (const auto& [name, value] : FinalRegisters()) {
            QVERIFY2(text.contains(RegisterLine(name, value)), name);
        }
    }

private slots:
    void initTestCase() {
        // The remembered details go to the run's own settings folder
        // (window_test_main.cpp), empty at the start; Qt's test mode would
        // share one folder with every other run of these tests.
        QSettings(QStringLiteral("ZELMAR"), QStringLiteral("zelmar")).clear();
        QVERIFY(folder_.isValid());
        // When initTestCase fails, Qt Test skips the test functions, so a machine without the tool
        // gives this one message instead of a failure in every PDF test.
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
                 "pdftotext (poppler-utils) is missing: ./test installs it");
    }

    void itemsInTheFileMenu() {
        BenchWindow bench;
        QCOMPARE(Plain(bench.action("mnuLabReportPdf")->text()), QStringLiteral("Отчет для сдачи…"));
        QCOMPARE(bench.action("mnuLabReportPdf")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
        QCOMPARE(Plain(bench.action("mnuLabReportHtml")->text()), QStringLiteral("Сохранить отчет как HTML…"));
        QCOMPARE(Plain(bench.action("mnuLabReportPrint")->text()), QStringLiteral("Печать…"));
    }

    void pdfTellsTheRun() {
        BenchWindow bench;
        PrepareRun(bench);
        bench.dialogs().Students.push_back(kStudent);
        bench.dialogs().NamesFor(FileRole::ReportPdfToSave).push_back(Path("report.pdf"));
        bench.trigger("mnuLabReportPdf");
        QCOMPARE(bench.errors().Messages, QStringList{});
        // SaveDialog1 comes from PrepareRun's save. After it the order matters: the student's
        // details are asked for before the file name.
        QCOMPARE(bench.dialogs().Shown, (QStringList{"SaveDialog1", "StudentDialog", "ReportPdfDialog"}));
        ExpectFactsInPdf(Path("report.pdf"));
        // Making the report must not step the bench, so the cycle count is the same as before.
        QCOMPARE(bench.form().run().Cycle(), std::uint64_t{kSteps});
    }

    void printerGetsTheSameReport() {
        BenchWindow bench;
        PrepareRun(bench);
        // Two answers are queued because the details are asked for on both attempts. The first
        // attempt is then cancelled in the print dialog and the second prints to a file.
        bench.dialogs().Students = {kStudent, kStudent};
        bench.dialogs().PrintFiles = {std::nullopt, Path("printed.pdf")};
        bench.trigger("mnuLabReportPrint");
        QVERIFY(!QFile::exists(Path("printed.pdf")));
        bench.trigger("mnuLabReportPrint");
        QCOMPARE(bench.errors().Messages, QStringList{});
        ExpectFactsInPdf(Path("printed.pdf"));
    }

    // The same facts, cell by cell, with the last check and the picture.
    void htmlTellsTheRun() {
        BenchWindow bench;
        PrepareRun(bench);
        // The check by tests runs before the report is made, so that its result is there to be
        // included. It must not disturb the bench's own run: the trace below is still expected to
        // hold exactly kSteps cycles.
        WriteBytes(Path("lab.toml"), QByteArray(kTests));
        bench.dialogs().NamesFor(FileRole::TestFile).push_back(Path("lab.toml"));
        bench.trigger("mnuCheckByTests");
        bench.dialogs().Students.push_back(kStudent);
        bench.dialogs().NamesFor(FileRole::ReportHtmlToSave).push_back(Path("report.html"));
        bench.trigger("mnuLabReportHtml");
        QCOMPARE(bench.errors().Messages, QStringList{});

        const QByteArray html = ReadBytes(Path("report.html"));
        QVERIFY(html.contains("<meta charset=\"utf-8\"/>"));
        QString error;
        // The map is not const because a section is looked up with operator[]. A missing section
        // gives an empty table, and references taken earlier stay valid when a std::map grows.
        Tables tables = HtmlTables(html, &error);
        // The report has to be well-formed XML as well as HTML, so each tag must be closed, as the
        // meta tag above is.
        QVERIFY2(error.isEmpty(), qPrintable(error));

        const std::vector<QStringList>& facts = tables[QString()];
        for (const QStringList& fact :
             {QStringList{"Работа", ToQString(kStudent.LabTitle)}, QStringList{"Студент", ToQString(kStudent.Name)},
              QStringList{"Группа", ToQString(kStudent.Group)}, QStringList{"Файл программы", "count.rom"},
              QStringList{"SHA-256 программы", ProgramHash()}}) {
            QVERIFY2(std::find(facts.begin(), facts.end(), fact) != facts.end(), qPrintable(fact.join(": ")));
        }

        const ProgramMemory program = CountAndCallProgram();
        const std::vector<QStringList>& rows = tables[QStringLiteral("Программа")];
        QCOMPARE(rows.size(), std::size_t{1 + kProgramRows});
        for (int row = 0; row < kProgramRows; ++row) {
            const MicroWord& word = program[static_cast<std::size_t>(row)];
            // The report's columns run from AR to D, the reverse of the field numbers of the
            // program boxes, with the row number in front and the decoded command at the end.
            const QStringList expected{
                QString::number(row),
                QString::number(word.AR),
                QString::number(word.CA),
                QString::number(word.DestM1),
                QString::number(word.SrcM0),
                QString::number(word.FuncCO),
                QString::number(word.A),
                QString::number(word.B),
                QString::number(word.D),
                QString::fromStdString(DecodeMicroWord(program, static_cast<std::uint8_t>(row)))};
            // Row 0 of the table is the header, so program row 0 is at index 1 and row 15 at index
            // 16.
            QCOMPARE(rows[static_cast<std::size_t>(row) + 1], expected);
        }

        const std::vector<QStringList>& trace = tables[QStringLiteral("Трасса выполнения")];
        QCOMPARE(trace.size(), std::size_t{1 + kSteps});
        int previousPC = 0;
        for (int cycle = 1; cycle <= kSteps; ++cycle) {
            const CountAndCallStep& step = kCountAndCallTrace[static_cast<std::size_t>(cycle - 1)];
            // No shift is needed here: the header takes index 0 and cycles count from 1, so the
            // cycle number is the index.
            const QStringList& line = trace[static_cast<std::size_t>(cycle)];
            QCOMPARE(line.mid(0, 3), (QStringList{QString::number(cycle), QString::number(step.ExecutedRow),
                                                  QString::fromStdString(DecodeMicroWord(
                                                      program, static_cast<std::uint8_t>(step.ExecutedRow)))}));
            QVERIFY2(line[3].contains(QStringLiteral("PC %1→%2").arg(previousPC).arg(step.PC)), qPrintable(line[3]));
            previousPC = step.PC;
        }
        // Cycle 2 shows that the changes column reports registers too and not just the PC: RON1
        // counts down from 2 to 1.
        QVERIFY(trace[2][3].contains(QStringLiteral("RON1 2→1")));

        const std::vector<QStringList>& final = tables[QStringLiteral("Конечное состояние")];
        for (const auto& [name, value] : FinalRegisters()) {
            // The line built by RegisterLine is cut at its spaces into the four cells expected
            // here: name, decimal, hexadecimal and binary.
            QVERIFY2(
                std::find(final.begin(), final.end(), RegisterLine(name, value).split(QLatin1Char(' '))) != final.end(),
                name);
        }

        const std::vector<QStringList>& checks = tables[QStringLiteral("Проверка по тестам")];
        // One header row and the two cases of kTests, in the order of the test file. The failed
        // case must also carry the message written for it.
        QCOMPARE(checks.size(), std::size_t{3});
        QCOMPARE(checks[1].mid(0, 2), (QStringList{"count", "пройден"}));
        QCOMPARE(checks[2].mid(0, 2), (QStringList{"wrong end", "НЕ пройден"}));
        QVERIFY(checks[2][2].contains(QStringLiteral("Программа должна закончиться в строке 5")));

        const QRegularExpressionMatch picture =
            QRegularExpression(QStringLiteral("src=\"data:image/png;base64,([A-Za-z0-9+/=]+)\""))
                .match(QString::fromUtf8(html));
        QVERIFY(picture.hasMatch());
        const QImage image = QImage::fromData(QByteArray::fromBase64(picture.captured(1).toLatin1()), "PNG");
        // The embedded picture must decode as a PNG with the same size as the bench window, so a
        // cropped or scaled one fails.
        QCOMPARE(image.size(), bench.form().size());
    }

    // A trace longer than a page goes on over the next pages, its header
    // row at the top of each.
    void longTraceSpansPages() {
        BenchWindow bench;
        PrepareRun(bench);
        // PrepareRun has already run 6 cycles, so 144 more bring the count to 150.
        bench.dialogs().Numbers.push_back(150 - kSteps);
        bench.trigger("mnuRunSteps");
        QCOMPARE(bench.form().run().Cycle(), std::uint64_t{150});
        bench.dialogs().Students.push_back(kStudent);
        bench.dialogs().NamesFor(FileRole::ReportPdfToSave).push_back(Path("long.pdf"));
        bench.trigger("mnuLabReportPdf");
        const QStringList pages = PdfPages(Path("long.pdf"));
        // Gives the index of the first page that holds the text, or -1. The texts sought begin
        // with a line break, so they match at the start of a line but not on the very first line
        // of a page.
        const auto pageOf = [&](const QString& line) {
            for (int page = 0; page < pages.size(); ++page) {
                if (pages[page].contains(line)) return page;
            }
            return -1;
        };
        const ProgramMemory program = CountAndCallProgram();
        const int first = pageOf(QStringLiteral("\n1 0 %1 PC 0→1").arg(Simple(DecodeMicroWord(program, 0))));
        // Cycle 150 executes row 4 and is expected to change nothing. The closing line break makes
        // "нет" the end of the line, so a list of changes cannot pass for it.
        const int last = pageOf(QStringLiteral("\n150 4 %1 нет\n").arg(Simple(DecodeMicroWord(program, 4))));
        // The first and last cycles must be on different pages, otherwise the header check below
        // would prove nothing about continued pages.
        QVERIFY2(first >= 0 && last > first, qPrintable(QStringLiteral("pages %1 and %2").arg(first).arg(last)));
        for (int page = first; page <= last; ++page) {
            QVERIFY2(
                pages[page].split(QLatin1Char('\n')).contains(QStringLiteral("Цикл Строка Микрокоманда Изменения")),
                qPrintable(QStringLiteral("page %1").arg(page + 1)));
        }
    }

    // A long report tells its pages as they are made and can be stopped;
    // a stopped one writes no file.
    void longReportShowsProgressAndStops() {
        BenchWindow bench;
        PrepareRun(bench);
        bench.dialogs().Numbers.push_back(400 - kSteps);
        bench.trigger("mnuRunSteps");
        std::vector<std::pair<int, int>> told;
        // The callback's result decides whether the work goes on. It returns true at page 1 and
        // false at page 2, so exactly two calls are recorded, and a third would mean that the stop
        // was ignored.
        bench.form().reports().SetPageProgress([&](int done, int pages) {
            told.emplace_back(done, pages);
            return done < 2;
        });
        bench.dialogs().Students.push_back(kStudent);
        bench.dialogs().NamesFor(FileRole::ReportPdfToSave).push_back(Path("stopped.pdf"));
        bench.trigger("mnuLabReportPdf");
        QVERIFY(!QFile::exists(Path("stopped.pdf")));
        QCOMPARE(bench.form().statusBar()->currentMessage(), QStringLiteral("Отчет остановлен, файл не записан"));
        QCOMPARE(told.size(), std::size_t{2});
        // The total is already known at the first call. It must exceed 2, or the report would have
        // ended by itself at the page where it is stopped.
        QVERIFY(told[0].second > 2);

        // The new callback records into the same vector, so the calls of the stopped report are
        // cleared first.
        told.clear();
        bench.form().reports().SetPageProgress([&](int done, int pages) {
            told.emplace_back(done, pages);
            return true;
        });
        bench.dialogs().Students.push_back(kStudent);
        bench.dialogs().NamesFor(FileRole::ReportPdfToSave).push_back(Path("whole.pdf"));
        bench.trigger("mnuLabReportPdf");
        const int pages = static_cast<int>(PdfPages(Path("whole.pdf")).size());
        QCOMPARE(static_cast<int>(told.size()), pages);
        // The calls must come once per page and in order, each with the same total: a report of 9
        // pages would give (1, 9), (2, 9) and so on to (9, 9).
        for (int i = 0; i < pages; ++i) QCOMPARE(told[static_cast<std::size_t>(i)], std::make_pair(i + 1, pages));
    }

    // Wherever text before it ends, a heading never stands alone at the foot
    // of a page: it starts the next page with what it heads.
    void headingsStayWithTheirText() {
        int alone = 0;
        // The space before the heading grows in steps smaller than a line, so
        // that one of them leaves room for the heading but not for its text.
        for (int lines = 100; lines < 300; lines += 2) {
            // The filler is 3 pt text, two lines more on each pass, which makes 100 documents from
            // 100 to 298 lines. LabReportPdf is called directly, so no window or run is needed.
            QString html = QStringLiteral("<html><body><p style=\"font-size: 3pt\">") +
                           QStringLiteral(".<br/>").repeated(lines) + QStringLiteral("</p>");
            html += QStringLiteral("<h2>Heading</h2><p>what it heads</p></body></html>");
            const std::optional<QByteArray> pdf = LabReportPdf(html, QStringLiteral("t"));
            QVERIFY(pdf.has_value());
            const QString file = folder_.filePath(QStringLiteral("heading.pdf"));
            WriteBytes(file, *pdf);
            for (const QString& page : PdfPages(file)) {
                // Blank lines are skipped and then numbers at the end are dropped, so that the
                // last entry left is the last real text on the page. A page with nothing else
                // leaves an empty list, hence the test before last().
                QStringList text = page.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
                while (!text.isEmpty() && text.last().toInt() > 0) text.removeLast();  // the page number
                if (!text.isEmpty() && text.last() == QStringLiteral("Heading")) ++alone;
            }
        }
        QCOMPARE(alone, 0);
    }

    // A very long run keeps its first and last cycles and says how many
    // were left out.
    void traceOfALongRunIsCapped_data() {
        QTest::addColumn<qulonglong>("cycles");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("gap");
        QTest::newRow("all fit") << qulonglong{2000} << 2000 << QString();
        // The first 1000 and the last 1000 cycles are kept. With 2001 cycles only cycle 1001 is
        // left out, and the gap line takes its place, so the table still has 1000 + 1 + 1000 =
        // 2001 lines.
        QTest::newRow("one left out") << qulonglong{2001} << 2001 << QStringLiteral("пропущено циклов: 1 (1001–1001)");
        // Of 5000 cycles 3000 are left out. The tail kept is 4001 to 5000, so the gap names 1001
        // to 4000.
        QTest::newRow("many") << qulonglong{5000} << 2001 << QStringLiteral("пропущено циклов: 3000 (1001–4000)");
    }
    void traceOfALongRunIsCapped() {
        QFETCH(qulonglong, cycles);
        QFETCH(int, lines);
        QFETCH(QString, gap);
        BenchRun run(CountAndCallBench());
        run.Run(cycles);
        const LabReport report = BuildLabReport(ReportFacts{kStudent, {}, {}, false, nullptr}, run);
        const auto section = std::find_if(report.Sections.begin(), report.Sections.end(),
                                          [](const ReportSection& s) { return s.Title == "Трасса выполнения"; });
        QVERIFY(section != report.Sections.end());
        // The trace table is expected as the last block of its section, so a block added after it
        // would break this lookup.
        const ReportTable& table = section->Blocks.back().Table;
        QCOMPARE(table.Rows.size(), static_cast<std::size_t>(lines));
        // Rows holds no header here, unlike the tables read from the HTML, so index 999 is cycle
        // 1000, the last one before a possible gap.
        QCOMPARE(ToQString(table.Rows[999][0]), QStringLiteral("1000"));
        // Index 1000 tells the two cases apart: cycle 1001 when everything fits, or "…" with the
        // gap's text in the column of the command.
        QCOMPARE(ToQString(table.Rows[1000][0]), gap.isEmpty() ? QStringLiteral("1001") : QStringLiteral("…"));
        if (!gap.isEmpty()) QCOMPARE(ToQString(table.Rows[1000][2]), gap);
        QCOMPARE(ToQString(table.Rows.back()[0]), QString::number(cycles));
    }

    // The details are offered again in the next report, also in a window
    // started later; a cancelled question keeps them.
    void studentDetailsAreRemembered() {
        const StudentDetails other{"Петров Пётр", "ИВТ-22", "Работа 4"};
        {
            BenchWindow bench;
            bench.dialogs().Students.push_back(other);
            // The file dialog is cancelled although the details were accepted, so they must be
            // remembered even when no report comes out of it.
            bench.dialogs().NamesFor(FileRole::ReportHtmlToSave).push_back(std::nullopt);
            bench.trigger("mnuLabReportHtml");
        }
        BenchWindow later;
        // The question is cancelled here; what matters is what the dialog was offered, which
        // LastStudentOffered records.
        later.dialogs().Students.push_back(std::nullopt);
        later.trigger("mnuLabReportPdf");
        QVERIFY(later.dialogs().LastStudentOffered == other);
        // The second cancelled question shows that the first one did not wipe the stored details.
        later.dialogs().Students.push_back(std::nullopt);
        later.trigger("mnuLabReportPdf");
        QVERIFY(later.dialogs().LastStudentOffered == other);
    }

    // Cancelling writes nothing; a save that fails shows the error box and
    // leaves no file behind, the folder as it was.
    void cancelledOrFailedSaves_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("studentGiven");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("errors");
        const QStringList pdfShown{"StudentDialog", "ReportPdfDialog"};
        const QStringList htmlShown{"StudentDialog", "ReportHtmlDialog"};
        // Refusing the student's details ends the command at once, so the file dialog must not
        // appear among those shown.
        QTest::newRow("pdf: no student") << "mnuLabReportPdf" << false << "" << QStringList{"StudentDialog"}
                                         << QStringList{};
        QTest::newRow("pdf: no file") << "mnuLabReportPdf" << true << "" << pdfShown << QStringList{};
        // The target is an existing folder, so writing a file under that name has to fail. The
        // next row has a missing parent folder instead and expects a different message.
        QTest::newRow("pdf: a folder") << "mnuLabReportPdf" << true << "folder" << pdfShown
                                       << QStringList{"File access denied"};
        QTest::newRow("pdf: no such folder")
            << "mnuLabReportPdf" << true << "missing/r.pdf" << pdfShown << QStringList{"Invalid filename"};
        QTest::newRow("html: no file") << "mnuLabReportHtml" << true << "" << htmlShown << QStringList{};
        QTest::newRow("html: a folder") << "mnuLabReportHtml" << true << "folder" << htmlShown
                                        << QStringList{"File access denied"};
        QTest::newRow("print: cancelled")
            << "mnuLabReportPrint" << true << "" << QStringList{"StudentDialog", "PrintDialog"} << QStringList{};
    }
    void cancelledOrFailedSaves() {
        QFETCH(QString, item);
        QFETCH(bool, studentGiven);
        QFETCH(QString, target);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, errors);
        // Every data row gets a fresh folder, so the listing at the end shows only what this one
        // save left behind.
        QTemporaryDir place;
        QVERIFY(QDir(place.path()).mkdir(QStringLiteral("folder")));
        BenchWindow bench;
        bench.dialogs().Students.push_back(studentGiven ? std::optional(kStudent) : std::nullopt);
        // An empty target stands for a cancelled dialog. The same answer is queued for all three
        // outputs, and the item under test uses the one it asks for.
        const std::optional<QString> name = target.isEmpty() ? std::nullopt : std::optional(place.filePath(target));
        bench.dialogs().NamesFor(FileRole::ReportPdfToSave).push_back(name);
        bench.dialogs().NamesFor(FileRole::ReportHtmlToSave).push_back(name);
        bench.dialogs().PrintFiles.push_back(name);
        bench.trigger(item.toLatin1().constData());
        QCOMPARE(bench.dialogs().Shown, shown);
        QStringList named;  // each error box names the file under its message
        // A failed save to "folder" thus expects "File access denied", a line break and the full
        // path. Rows without errors give an empty list.
        for (const QString& error : errors) named << error + u'\n' + place.filePath(target);
        QCOMPARE(bench.errors().Messages, named);
        // Hidden entries are listed too, so a leftover temporary file whose name starts with a dot
        // would also be found.
        QCOMPARE(QDir(place.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                 QStringList{"folder"});
        // The folder used as a target must stay empty as well, in case the save wrote inside it.
        QCOMPARE(QDir(place.filePath(QStringLiteral("folder"))).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList{});
    }
};

ZELMAR_WINDOW_TEST(LabReportTest);

}  // namespace zelmar::test

#include "lab_report_test.moc"
