// "Отчет", and the lab report to hand in: "Отчет для сдачи…", "Сохранить
// отчет как HTML…" and "Печать…", one content for the three outputs.
#include "window/reports/report_part.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QDate>
#include <QMainWindow>
#include <QPageSize>
#include <QPixmap>
#include <QPrinter>
#include <QProgressDialog>
#include <array>
#include <stdexcept>

#include "files/posix_file.h"
#include "files/report_file.h"
#include "session/report/lab_report_html.h"
#include "window/checking/check_part.h"
#include "session/bench/screen_bench.h"
#include "window/common/bench_frame.h"
#include "window/common/screen_program.h"
#include "window/common/error_report.h"
#include "window/common/qt_text.h"
#include "window/common/settings.h"
#include "window/reports/lab_report_pages.h"

namespace zelmar {
namespace {

QString DocumentTitle(const StudentDetails& student) { return ToQString(ReportDocumentTitle(student)); }

}  // namespace

// The window is the QObject parent, so it deletes this part along with its other children.
// pageProgress_ captures this and is handed to the page loop by the PDF and the print commands.
ReportPart::ReportPart(BenchFrame& frame, const CheckPart& checks)
    : QObject(&frame.Window()),
      frame_(frame),
      checks_(checks),
      pageProgress_([this](int done, int pages) { return ShowPageProgress(done, pages); }) {}

// Shown only when the report takes more than a moment; its button stops it.
bool ReportPart::ShowPageProgress(int done, int pages) {
    // Made at the first page ever reported, then kept and reused; the window owns it as its
    // parent.
    if (progress_ == nullptr) {
        progress_ = new QProgressDialog(&frame_.Window());
        progress_->setObjectName(QStringLiteral("ReportProgress"));
        progress_->setWindowModality(Qt::WindowModal);
        progress_->setMinimumDuration(500);
        // With auto reset on, setValue at the last page would reset the dialog by itself, and a
        // reset clears the cancel flag before wasCanceled is read below.
        progress_->setAutoReset(false);
    }
    // Page 1 marks a new report on the reused dialog. The texts are set again so that they follow
    // the current interface language, and the reset drops a cancel left from the report before.
    if (done == 1) {
        progress_->setWindowTitle(QCoreApplication::translate("zelmar::TForm1", "Отчет для сдачи"));
        progress_->setLabelText(QCoreApplication::translate("zelmar::TForm1", "Страницы отчета…"));
        progress_->setCancelButtonText(QCoreApplication::translate("zelmar::TForm1", "Остановить"));
        progress_->reset();
    }
    progress_->setMaximum(pages);
    // For a modal dialog setValue also processes events, so a click on the stop button arrives
    // here; that is why wasCanceled is asked after it.
    progress_->setValue(done);
    const bool stopped = progress_->wasCanceled();
    // The flag is already copied into stopped, as the reset clears it. A stop at the last page
    // still counts: with done 5 of 5 and a cancel, the result is false and the report is dropped.
    if (stopped || done == pages) progress_->reset();
    return !stopped;
}

void ReportPart::ReportStopped() {
    frame_.ShowStatusNote(QCoreApplication::translate("zelmar::TForm1", "Отчет остановлен, файл не записан"));
}

// The program's rows as the boxes show them, once each is a number; the
// run on screen stays as it is.
void ReportPart::WriteReport() {
    frame_.RunCommand([this] {
        const std::optional<QString> name = frame_.Dialogs().Choose(FileRole::ReportToSave);
        if (!name) return;
        // Kept as soon as it is chosen, so the name stays even when a later step throws.
        reportFileName_ = *name;
        const Screen screen = frame_.CurrentScreen();
        // The result is not used; the call is here for its check of the boxes, and it comes before
        // OnFile so that a failed check leaves the file untouched.
        ProgramOnScreen(frame_, screen);
        std::array<std::string, kProgramBytes> cellTexts;
        // The report takes the text of each box as typed, not the number read from it.
        for (std::size_t k = 0; k < cellTexts.size(); ++k) cellTexts[k] = TextOf(screen, static_cast<int>(k));
        OnFile(reportFileName_, [&](const std::string& path) { WriteReportFile(path, cellTexts); });
    });
}

std::optional<StudentDetails> ReportPart::AskStudentDetails() {
    // The details of the last report are offered again, also after a restart.
    QSettings settings = BenchSettings();
    const StudentDetails offered{settings.value(QStringLiteral("report/name")).toString().toStdString(),
                                 settings.value(QStringLiteral("report/group")).toString().toStdString(),
                                 settings.value(QStringLiteral("report/title")).toString().toStdString()};
    // A declined dialog returns nothing and leaves the stored details as they were. Accepted
    // details are stored at once, so they are remembered even if the file or printer choice is
    // then cancelled.
    std::optional<StudentDetails> student = frame_.Dialogs().AskStudent(offered);
    if (student) {
        settings.setValue(QStringLiteral("report/name"), ToQString(student->Name));
        settings.setValue(QStringLiteral("report/group"), ToQString(student->Group));
        settings.setValue(QStringLiteral("report/title"), ToQString(student->LabTitle));
    }
    return student;
}

// The program as the screen shows it, as every save takes it, and the run
// on screen, which stays as it is; the picture is the window as it is at
// that moment.
QString ReportPart::CurrentLabReportHtml(const StudentDetails& student) {
    const Screen screen = frame_.CurrentScreen();
    ProgramOnScreen(frame_, screen);
    // A check without results is treated as no check. The facts hold only a pointer to it, so they
    // are used up before this method returns.
    const CheckRun* check = checks_.lastCheck();
    ReportFacts facts{student,
                      QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")).toStdString(),
                      {},
                      false,
                      check != nullptr && !check->Results.empty() ? check : nullptr};
    // The timing source is optional; without one the facts keep their default Timing.
    if (timing_) facts.Timing = timing_();
    QByteArray png;
    // The buffer writes straight into png, which is then passed below as a view of pointer and
    // size, so png has to live until LabReportHtml returns.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    frame_.Window().grab().save(&buffer, "PNG");
    const std::string html =
        LabReportHtml(frame_.Bench().Report(screen, facts),
                      {reinterpret_cast<const std::uint8_t*>(png.constData()), static_cast<std::size_t>(png.size())});
    return ToQString(html);
}

// Who hands it in, then where it goes; nothing is made before both answers.
void ReportPart::SaveLabReport(FileRole role, const ReportRenderer& toBytes) {
    frame_.RunCommand([&] {
        const std::optional<StudentDetails> student = AskStudentDetails();
        if (!student) return;
        const std::optional<QString> name = frame_.Dialogs().Choose(role);
        if (!name) return;
        // An empty result means that the user stopped the rendering. The whole report is in memory
        // before OnFile is reached, so a stop or an exception up to here leaves an existing file
        // of that name as it was.
        const std::optional<QByteArray> bytes = toBytes(CurrentLabReportHtml(*student), *student);
        if (!bytes) return ReportStopped();
        OnFile(*name, [&](const std::string& path) {
            ReplaceFileAtomically(path, {reinterpret_cast<const std::uint8_t*>(bytes->constData()),
                                         static_cast<std::size_t>(bytes->size())});
        });
    });
}

void ReportPart::SaveLabReportPdf() {
    SaveLabReport(FileRole::ReportPdfToSave, [this](const QString& html, const StudentDetails& student) {
        // Passing pageProgress_ is what shows the progress and lets LabReportPdf come back empty.
        return LabReportPdf(html, DocumentTitle(student), pageProgress_);
    });
}

void ReportPart::SaveLabReportHtml() {
    // HTML has no pages to count, so this renderer reports no progress and never returns an empty
    // optional.
    SaveLabReport(FileRole::ReportHtmlToSave,
                  [](const QString& html, const StudentDetails&) { return std::optional<QByteArray>(html.toUtf8()); });
}

void ReportPart::PrintLabReport() {
    frame_.RunCommand([this] {
        const std::optional<StudentDetails> student = AskStudentDetails();
        if (!student) return;
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setDocName(DocumentTitle(*student));
        if (!frame_.Dialogs().ChoosePrinter(printer)) return;
        // Pages are painted straight to the printer, unlike the PDF, which is gathered in memory
        // first. A stop therefore has to abort the print job itself.
        if (!PrintLabReportHtml(CurrentLabReportHtml(*student), printer, pageProgress_)) {
            printer.abort();
            return ReportStopped();
        }
        // QPrinter tells of a failure through its state and does not throw, so the state is read
        // after the painting and turned into an exception that ends the command.
        if (printer.printerState() == QPrinter::Error) {
            throw std::runtime_error(
                QCoreApplication::translate("zelmar::TForm1", "Печать не удалась: принтер не принял отчет")
                    .toStdString());
        }
    });
}

}  // namespace zelmar
