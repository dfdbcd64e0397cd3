#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "session/report/lab_report.h"
#include "window/common/document_dialogs.h"
#include "window/reports/lab_report_pages.h"

class QProgressDialog;

namespace zelmar {

class BenchFrame;
class CheckPart;

// The reports: the old "Отчет" file of the program's rows, and the lab
// report a student hands in, made from the program, the run and the last
// check as the window holds them, as a PDF, an HTML page or on a printer.
class ReportPart : public QObject {
    Q_OBJECT

public:
    // The lab report shows the last check of `checks`.
    ReportPart(BenchFrame& frame, const CheckPart& checks);

    void WriteReport();  // "Отчет"
    void SaveLabReportPdf();
    void SaveLabReportHtml();
    void PrintLabReport();

    // The name chosen for the last "Отчет".
    const QString& reportFileName() const { return reportFileName_; }

    // What follows the pages of a PDF or a print as they are made: by
    // default a progress window with a stop button, shown when the report
    // takes a while.
    void SetPageProgress(PageProgress progress) { pageProgress_ = std::move(progress); }
    // Where the report finds the timing diagram the student chose, if any.
    void SetTimingDiagram(std::function<std::optional<ReportTiming>()> timing) { timing_ = std::move(timing); }

private:
    std::optional<StudentDetails> AskStudentDetails();
    QString CurrentLabReportHtml(const StudentDetails& student);
    using ReportRenderer = std::function<std::optional<QByteArray>(const QString& html, const StudentDetails& student)>;
    void SaveLabReport(FileRole role, const ReportRenderer& toBytes);
    bool ShowPageProgress(int done, int pages);
    void ReportStopped();

    BenchFrame& frame_;
    const CheckPart& checks_;
    QString reportFileName_;
    PageProgress pageProgress_;
    std::function<std::optional<ReportTiming>()> timing_;
    QProgressDialog* progress_ = nullptr;
};

}  // namespace zelmar
