#pragma once

// The bench window: the frame that holds the boxes, one ScreenBench behind
// them and the parts. The edit boxes are both the display and the only
// input of the bench: every command hands the bench the boxes' texts
// (session/bench/screen_bench.h) and shows what it gives back, so that the
// window and the page do the same to the boxes, the document and the
// recovery copy. Each menu is a part of its own (running/, checking/,
// documents/, reports/, view/, language/, help/), as are the boxes'
// display and entry (bench/box_display.h) and the status line; a part sees
// the window only through BenchFrame (common/bench_frame.h). Every button
// and menu command runs through RunCommand, the one place that turns an
// error into the error box; the command ends at the error and the window
// goes on. Questions and file dialogs go through DocumentDialogs, so the
// commands run in tests with scripted answers. The menus, their keys and
// the buttons' keys come from the command table (session/commands), and
// the keys run the same commands from anywhere in the window, the focus in
// a box included.

#include <QMainWindow>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "session/bench/screen_bench.h"
#include "window/bench/window_layout.h"
#include "window/common/bench_frame.h"
#include "window/common/document_dialogs.h"
#include "window/common/error_report.h"
#include "window/links/link_part.h"

class QCloseEvent;
class QLineEdit;
class QScrollArea;
class QShowEvent;

namespace zelmar {

class BoxDisplay;
class CheckPanel;
class CheckPart;
class CoursePart;
class DatapathPart;
class TimingPart;
class CoveragePart;
class WaveformPart;
class DocumentPart;
class LanguagePart;
class HelpPart;
class HistoryPanel;
class ReportPart;
class RunPart;
class StatusLine;
class ViewPart;

class TForm1 : public QMainWindow, private BenchFrame {
    Q_OBJECT

public:
    // The real window: errors in a message box, questions and file names
    // from Qt's dialogs.
    TForm1();
    TForm1(std::unique_ptr<ErrorReporter> errors, std::unique_ptr<DocumentDialogs> dialogs);
    ~TForm1() override;

    const BenchState& bench() const { return bench_.Current(); }
    const BenchRun& run() const { return bench_.Run(); }
    bool commandsLoaded() const { return bench_.Session().CommandsLoaded(); }
    int prevPC() const { return bench_.Session().PrevPC(); }
    DocumentState docState() const { return bench_.Doc().State; }
    QString currentFileName() const { return QString::fromStdString(bench_.Doc().FileName); }
    QString reportFileName() const;

    // The commands of the buttons and the menu.
    void Button2Click();
    void Button3Click();
    void Button5Click();
    void mnuNewClick();
    void mnuOpenClick();
    void mnuSaveClick();
    void mnuSaveAsClick();
    void mnuCloseClick();
    void mnuReportClick();
    void mnuImportTextClick();  // a program text on screen, as Open puts a program file
    void mnuExportTextClick();  // the screen's program as a program text
    // The lab report to hand in: as a PDF, as an HTML page, on a printer.
    void mnuLabReportPdfClick();
    void mnuLabReportHtmlClick();
    void mnuLabReportPrintClick();

    // The parts of the window that own a menu's state and commands.
    RunPart& running() const { return *running_; }         // "Выполнение"
    CheckPart& checking() const { return *checking_; }     // "Проверка"
    CoursePart& course() const { return *course_; }        // "Задания"
    ReportPart& reports() const { return *reports_; }      // the reports
    DatapathPart& datapath() const { return *datapath_; }  // "Вид → Схема"
    TimingPart& timing() const { return *timing_; }        // "Вид → Временная диаграмма"
    CoveragePart& coverage() const { return *coverage_; }  // "Вид → Покрытие"
    HelpPart& help() const { return *helping_; }           // "Справка"
    LinkPart& links() const { return *links_; }            // the links of "Файл"

    // What the tests ask of the parts.
    bool longRunActive() const { return bench_.Running(); }
    std::uint16_t breakpointRows() const { return bench_.Session().Breakpoints(); }
    HistoryPanel* historyPanel() const;
    CheckPanel* checkPanel() const;

    // The "Вид" menu: the window's size in percent, one of kZoomSteps.
    void SetZoom(int percent);
    int zoom() const;

    // Where "Выполнить до строки" and "Выполнить до останова" give up.
    static constexpr std::uint64_t kRunLimit = RunSession::kRunLimit;

    // Recovery copies of the typed boxes, a moment after each change.
    void OfferRecovery();      // at start: the work of windows that died
    void WriteRecoveryCopy();  // now, without waiting for the pause
    QString recoveryFileName() const;

    // Reads the program file `name` into the bench, which is reset first,
    // tied to the file; an empty name makes a new program. A file that
    // cannot be read changes nothing.
    void InitFromFile(const QString& name);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // What the parts may ask of the window.
    QMainWindow& Window() override { return *this; }
    ScreenBench& Bench() override { return bench_; }
    const BenchControls& Controls() const override { return controls_; }
    Screen CurrentScreen() const override;
    DocumentDialogs& Dialogs() override { return *dialogs_; }
    ErrorReporter& Errors() override { return *errors_; }
    bool RunCommand(const std::function<void()>& command) override;
    void Show(const Outcome& outcome) override;
    void ShowStatusNote(const QString& note) override;
    void ShowBreakpoints() override;
    void SetTexts(std::function<void()> setTexts) override;
    QAction* AddCommand(QMenu* menu, std::string_view id, std::function<void()> command) override;
    void EnableRunCommands(bool enabled) override;
    void FitToClient() override;

    void CreateMenu();
    void CreateButtonShortcuts();
    LinkPanels LinkPanelsOfWindow();
    void FormCreate();
    void InitStringGrids();

    // Display and entry: the boxes from `from` on show the bench.
    void ShowProgMem(const BenchView& view);
    void ShowStackMem(const BenchView& view);
    void ShowRON(const BenchView& view);
    void ShowSign(const BenchView& view);
    void ShowFlags();
    void ShowCommands(const BenchView& view);
    void ShowAll(int from = kShowAllBoxes);
    // The boxes' texts gathered in the order of the screen, which the bench
    // reads all or nothing.
    void LoadProgMem(Screen& screen) const;
    void LoadStackMem(Screen& screen) const;
    void LoadRON(Screen& screen) const;
    void LoadSign(Screen& screen) const;
    void LoadAll();
    // The text of one box, as the bench reads it.
    std::string ReadCell(const QLineEdit* box) const;

    // Run controls: one executed microinstruction, after any load.
    void test();
    void SetMarker();
    void ReSetMarker();
    // Where the run is: the boxes the last cycle changed, the status line
    // and the panels that follow the run.
    void ShowRunStatus();

    // The document commands, kept by the documents part.
    bool SaveAs();
    void NewFile();
    bool FormClose();
    void SetCaption();

    // A box's problem stops the command that read it.
    void ReportCellError(const CellError& error);
    // In the interface's language where the error has words of its own.
    void ShowError(const std::exception& error);

    std::vector<std::function<void()>> textSetters_;
    std::unique_ptr<ErrorReporter> errors_;
    std::unique_ptr<DocumentDialogs> dialogs_;
    BenchControls controls_;
    QScrollArea* clientScroll_ = nullptr;
    bool fittedOnShow_ = false;
    QList<QAction*> runActions_;  // off while a long run goes on

    ScreenBench bench_;
    std::unique_ptr<BoxDisplay> display_;
    std::unique_ptr<StatusLine> status_;
    std::unique_ptr<DocumentPart> documents_;
    std::unique_ptr<RunPart> running_;
    std::unique_ptr<CheckPart> checking_;
    std::unique_ptr<CoursePart> course_;
    std::unique_ptr<ReportPart> reports_;
    std::unique_ptr<ViewPart> view_;
    std::unique_ptr<LanguagePart> languages_;
    std::unique_ptr<HelpPart> helping_;
    std::unique_ptr<DatapathPart> datapath_;
    std::unique_ptr<TimingPart> timing_;
    std::unique_ptr<CoveragePart> coverage_;
    std::unique_ptr<WaveformPart> waveform_;
    std::unique_ptr<LinkPart> links_;
};

}  // namespace zelmar
