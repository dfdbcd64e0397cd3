#pragma once

#include <QObject>
#include <QString>
#include <optional>

#include "session/lab_report.h"
#include "window/documents/document_dialogs.h"

namespace zelmar {

class TForm1;

// The reports: the old "Отчет" file of the program's rows, and the lab
// report a student hands in, made from the program, the run and the last
// check as the window holds them, as a PDF, an HTML page or on a printer.
class ReportPart : public QObject {
    Q_OBJECT

public:
    explicit ReportPart(TForm1& form);

    void WriteReport();  // "Отчет"
    void SaveLabReportPdf();
    void SaveLabReportHtml();
    void PrintLabReport();

    // The name chosen for the last "Отчет".
    const QString& reportFileName() const { return reportFileName_; }

private:
    std::optional<StudentDetails> AskStudentDetails();
    QString CurrentLabReportHtml(const StudentDetails& student);
    using ReportRenderer = QByteArray (*)(const QString& html, const StudentDetails& student);
    void SaveLabReport(FileRole role, ReportRenderer toBytes);

    TForm1& form_;
    QString reportFileName_;
};

}  // namespace zelmar
