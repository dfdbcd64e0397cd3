// "Отчет для сдачи…", "Сохранить отчет как HTML…" and "Печать…": the lab
// report a student hands in, made from the program, the run and the last
// check as the window holds them, in one content for the three outputs.
// The old "Отчет" (document_commands.cpp) stays as it is.
#include <QBuffer>
#include <QDate>
#include <QFile>
#include <QPageSize>
#include <QPixmap>
#include <QPrinter>
#include <stdexcept>

#include "files/posix_file.h"
#include "window/lab_report.h"
#include "window/lab_report_html.h"
#include "window/lab_report_pages.h"
#include "window/main_window.h"
#include "window/settings.h"

namespace zelmar {
namespace {

QString DocumentTitle(const StudentDetails& student) {
    return QStringLiteral("%1 — %2").arg(student.LabTitle, student.Name);
}

}  // namespace

std::optional<StudentDetails> TForm1::AskStudentDetails() {
    // The details of the last report are offered again, also after a restart.
    QSettings settings = BenchSettings();
    const StudentDetails offered{settings.value(QStringLiteral("report/name")).toString(),
                                 settings.value(QStringLiteral("report/group")).toString(),
                                 settings.value(QStringLiteral("report/title")).toString()};
    std::optional<StudentDetails> student = Dialogs->AskStudent(offered);
    if (student) {
        settings.setValue(QStringLiteral("report/name"), student->Name);
        settings.setValue(QStringLiteral("report/group"), student->Group);
        settings.setValue(QStringLiteral("report/title"), student->LabTitle);
    }
    return student;
}

// The program as the screen shows it, as every save takes it; the picture
// is the window as it is at that moment.
QString TForm1::CurrentLabReportHtml(const StudentDetails& student) {
    LoadScreenIfChanged();
    const CheckedTests checks{TestFileName, CheckedSuite, CheckedProgram, CheckedResults};
    const ReportFacts facts{student, QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")), CurrentFileName,
                            NameChosen, CheckedResults.empty() ? nullptr : &checks};
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    grab().save(&buffer, "PNG");
    return LabReportHtml(BuildLabReport(facts, Run), png);
}

// Who hands it in, then where it goes; nothing is made before both answers.
void TForm1::SaveLabReport(std::optional<QString> (DocumentDialogs::*choose)(), ReportRenderer toBytes) {
    RunCommand([&] {
        const std::optional<StudentDetails> student = AskStudentDetails();
        if (!student) return;
        const std::optional<QString> name = (*Dialogs.*choose)();
        if (!name) return;
        const QByteArray bytes = toBytes(CurrentLabReportHtml(*student), *student);
        OnFile(*name, [&](const std::string& path) {
            ReplaceFileAtomically(path,
                                  {reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                   static_cast<std::size_t>(bytes.size())});
        });
    });
}

void TForm1::mnuLabReportPdfClick() {
    SaveLabReport(&DocumentDialogs::ChooseReportPdfToSave, [](const QString& html, const StudentDetails& student) {
        return LabReportPdf(html, DocumentTitle(student));
    });
}

void TForm1::mnuLabReportHtmlClick() {
    SaveLabReport(&DocumentDialogs::ChooseReportHtmlToSave,
                  [](const QString& html, const StudentDetails&) { return html.toUtf8(); });
}

void TForm1::mnuLabReportPrintClick() {
    RunCommand([this] {
        const std::optional<StudentDetails> student = AskStudentDetails();
        if (!student) return;
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setDocName(DocumentTitle(*student));
        if (!Dialogs->ChoosePrinter(printer)) return;
        PrintLabReportHtml(CurrentLabReportHtml(*student), printer);
        if (printer.printerState() == QPrinter::Error) {
            throw std::runtime_error(tr("Печать не удалась: принтер не принял отчет").toStdString());
        }
    });
}

}  // namespace zelmar
