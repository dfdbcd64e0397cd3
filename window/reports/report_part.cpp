// "Отчет", and the lab report to hand in: "Отчет для сдачи…", "Сохранить
// отчет как HTML…" and "Печать…", one content for the three outputs.
#include "window/reports/report_part.h"

#include <QBuffer>
#include <QDate>
#include <QLineEdit>
#include <QPageSize>
#include <QPixmap>
#include <QPrinter>
#include <QProgressDialog>
#include <array>
#include <stdexcept>

#include "files/posix_file.h"
#include "files/report_file.h"
#include "session/lab_report_html.h"
#include "window/checking/check_part.h"
#include "window/documents/document_part.h"
#include "window/main/main_window.h"
#include "window/main/qt_text.h"
#include "window/main/settings.h"
#include "window/reports/lab_report_pages.h"

namespace zelmar {
namespace {

QString DocumentTitle(const StudentDetails& student) { return ToQString(ReportDocumentTitle(student)); }

}  // namespace

ReportPart::ReportPart(TForm1& form)
    : QObject(&form),
      form_(form),
      pageProgress_([this](int done, int pages) { return ShowPageProgress(done, pages); }) {}

// Shown only when the report takes more than a moment; its button stops it.
bool ReportPart::ShowPageProgress(int done, int pages) {
    if (progress_ == nullptr) {
        progress_ = new QProgressDialog(&form_);
        progress_->setObjectName(QStringLiteral("ReportProgress"));
        progress_->setWindowModality(Qt::WindowModal);
        progress_->setMinimumDuration(500);
        progress_->setAutoReset(false);
    }
    if (done == 1) {
        progress_->setWindowTitle(TForm1::tr("Отчет для сдачи"));
        progress_->setLabelText(TForm1::tr("Страницы отчета…"));
        progress_->setCancelButtonText(TForm1::tr("Остановить"));
        progress_->reset();
    }
    progress_->setMaximum(pages);
    progress_->setValue(done);
    const bool stopped = progress_->wasCanceled();
    if (stopped || done == pages) progress_->reset();
    return !stopped;
}

void ReportPart::ReportStopped() { form_.ShowStatusNote(TForm1::tr("Отчет остановлен, файл не записан")); }

// The program's rows as the boxes show them, after the bench took them.
void ReportPart::WriteReport() {
    form_.RunCommand([this] {
        const std::optional<QString> name = form_.dialogs_->Choose(FileRole::ReportToSave);
        if (!name) return;
        reportFileName_ = *name;
        form_.LoadScreenIfChanged();
        std::array<std::string, kProgramBytes> cellTexts;
        for (std::size_t k = 0; k < cellTexts.size(); ++k) {
            cellTexts[k] = form_.controls_.ProgMemEdits[k]->text().toStdString();
        }
        OnFile(reportFileName_, [&](const std::string& path) { WriteReportFile(path, cellTexts); });
    });
}

std::optional<StudentDetails> ReportPart::AskStudentDetails() {
    // The details of the last report are offered again, also after a restart.
    QSettings settings = BenchSettings();
    const StudentDetails offered{settings.value(QStringLiteral("report/name")).toString().toStdString(),
                                 settings.value(QStringLiteral("report/group")).toString().toStdString(),
                                 settings.value(QStringLiteral("report/title")).toString().toStdString()};
    std::optional<StudentDetails> student = form_.dialogs_->AskStudent(offered);
    if (student) {
        settings.setValue(QStringLiteral("report/name"), ToQString(student->Name));
        settings.setValue(QStringLiteral("report/group"), ToQString(student->Group));
        settings.setValue(QStringLiteral("report/title"), ToQString(student->LabTitle));
    }
    return student;
}

// The program as the screen shows it, as every save takes it; the picture
// is the window as it is at that moment.
QString ReportPart::CurrentLabReportHtml(const StudentDetails& student) {
    form_.LoadScreenIfChanged();
    const CheckRun* check = form_.checking_->lastCheck();
    ReportFacts facts{student, QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")).toStdString(),
                      form_.documents_->document().FileName, form_.documents_->document().NameChosen,
                      check != nullptr && !check->Results.empty() ? check : nullptr};
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    form_.grab().save(&buffer, "PNG");
    const std::string html =
        LabReportHtml(BuildLabReport(facts, form_.session_.Run()),
                      {reinterpret_cast<const std::uint8_t*>(png.constData()), static_cast<std::size_t>(png.size())});
    return ToQString(html);
}

// Who hands it in, then where it goes; nothing is made before both answers.
void ReportPart::SaveLabReport(FileRole role, const ReportRenderer& toBytes) {
    form_.RunCommand([&] {
        const std::optional<StudentDetails> student = AskStudentDetails();
        if (!student) return;
        const std::optional<QString> name = form_.dialogs_->Choose(role);
        if (!name) return;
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
        return LabReportPdf(html, DocumentTitle(student), pageProgress_);
    });
}

void ReportPart::SaveLabReportHtml() {
    SaveLabReport(FileRole::ReportHtmlToSave,
                  [](const QString& html, const StudentDetails&) { return std::optional<QByteArray>(html.toUtf8()); });
}

void ReportPart::PrintLabReport() {
    form_.RunCommand([this] {
        const std::optional<StudentDetails> student = AskStudentDetails();
        if (!student) return;
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setDocName(DocumentTitle(*student));
        if (!form_.dialogs_->ChoosePrinter(printer)) return;
        if (!PrintLabReportHtml(CurrentLabReportHtml(*student), printer, pageProgress_)) {
            printer.abort();
            return ReportStopped();
        }
        if (printer.printerState() == QPrinter::Error) {
            throw std::runtime_error(TForm1::tr("Печать не удалась: принтер не принял отчет").toStdString());
        }
    });
}

}  // namespace zelmar
