#pragma once

// The bench window. The edit boxes are both the display and the only input
// of the one BenchState: a press of "Выполнить команды" reads every box into
// the bench (LoadAll, all or nothing) unless the boxes were loaded since the
// last reset, runs one cycle of the bench run, moves the row markers and
// writes the bench back into the boxes (ShowAll). A load starts a new run
// from the loaded state. Every button and menu command runs through
// RunCommand, the one place that turns an error into the error box; the
// command ends at the error and the window goes on. Questions and file
// dialogs go through DocumentDialogs, so the document commands run in tests
// with scripted answers. The keys of the buttons and the menu run the same
// commands from anywhere in the window, the focus in a box included.

#include <QMainWindow>
#include <QPalette>
#include <array>
#include <bitset>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/bench_run.h"
#include "core/bench_state.h"
#include "core/long_run.h"
#include "core/test_case.h"
#include "window/document_dialogs.h"
#include "window/document_state.h"
#include "window/error_report.h"
#include "window/row_markers.h"
#include "window/window_layout.h"

class QAction;
class QCloseEvent;
class QShowEvent;
class QKeySequence;
class QLabel;
class QMenu;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QShortcut;

namespace zelmar {

class CheckPanel;
class ClientZoom;
class HistoryPanel;
struct RecoveryCopy;
struct RecoveryKeeper;

class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    // The real window: errors in a message box, questions and file names
    // from Qt's dialogs.
    TForm1();
    TForm1(std::unique_ptr<ErrorReporter> errors, std::unique_ptr<DocumentDialogs> dialogs);
    ~TForm1() override;

    const BenchState& bench() const { return Run.Current(); }
    const BenchRun& run() const { return Run; }
    bool commandsLoaded() const { return CommandsLoaded; }
    int prevPC() const { return PrevPC; }
    DocumentState docState() const { return DocState; }
    const QString& currentFileName() const { return CurrentFileName; }
    const QString& reportFileName() const { return ReportFileName; }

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

    // The "Выполнение" menu: the run history.
    void StepBackClick();
    void RunStepsClick();
    void RunToRowClick();
    void RunUntilStopClick();
    void ToStartClick();
    void GoToCycleClick();
    void GoToCycle(std::uint64_t cycle);
    void HistoryClick();  // shows or hides the history panel
    void SaveHistoryClick();
    void ToggleBreakpoint(int row);
    // Ends a long run where it is; its cycles stay in the history.
    void StopLongRun();
    bool longRunActive() const { return ActiveRun != nullptr; }
    std::uint16_t breakpointRows() const { return BreakpointRows; }
    HistoryPanel* historyPanel() const { return History; }

    // The "Проверка" menu.
    void CheckByTestsClick();
    void CheckAgainClick();
    void ShowFailedCase(int index);
    CheckPanel* checkPanel() const { return Checks; }

    // The "Вид" menu: the window's size in percent, one of kZoomSteps.
    void SetZoom(int percent);
    int zoom() const;

    // Runs longer than this go in slices between which the window answers.
    static constexpr std::uint64_t kCyclesAtOnce = 5'000;
    // Where "Выполнить до строки" and "Выполнить до останова" give up.
    static constexpr std::uint64_t kRunLimit = 100'000;

    // Recovery copies of the typed boxes, a moment after each change.
    static constexpr int kRecoveryDelayMilliseconds = 2'000;
    void OfferRecovery();      // at start: the work of windows that died
    void WriteRecoveryCopy();  // now, without waiting for the pause
    QString recoveryFileName() const;

    // Reads the program file `name` into the bench, which is reset first; an
    // empty name only resets it. A file that cannot be read changes nothing.
    void InitFromFile(const QString& name);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateMenu();
    void CreateRunMenu();
    void CreateCheckMenu();
    void CreateViewMenu();
    void ApplyRememberedZoom();
    void FitToClient();
    void CreateLanguageMenu();
    // Runs `setTexts` now and again whenever the interface language changes.
    void SetTexts(std::function<void()> setTexts);
    // `caption` and `help` are source texts, translated with tr().
    QAction* AddRunAction(QMenu* menu, const char* name, const char* caption, const QKeySequence& key,
                          const char* help, void (TForm1::*command)());
    void CreateStatusBar();
    void CreateButtonShortcuts();
    void ConnectCommands();
    void FormCreate();
    void InitStringGrids();
    void ClearAll();

    // Display and entry.
    void ShowProgMem();
    void ShowStackMem();
    void ShowRON();
    void ShowSign();
    void ShowFlags();
    void ShowCommands();
    void ShowAll();
    // Starts a new run from `state` and shows it.
    void ShowNewRun(const BenchState& state);
    void LoadProgMem(BenchState& target) const;
    void LoadStackMem(BenchState& target) const;
    void LoadRON(BenchState& target) const;
    void LoadSign(BenchState& target) const;
    BenchState ReadScreen() const;
    void LoadAll();
    void LoadScreenIfChanged();
    std::uint8_t ReadCell(QLineEdit* box) const;
    void MarkProgramTouched();
    void ShowFieldHelp(int k);  // the hover help of program box k
    // Tints the boxes of program row `row` whose value is beyond its field.
    void ShowFieldRanges(int row);
    QPalette ProgramBoxPalette(int k) const;
    void RestyleProgramBox(int k);

    // Run controls.
    void test();  // one executed microinstruction, after any load
    void SetMarker();
    void ReSetMarker();
    void PaintMarkers(const RowMarkers& wanted);

    // The run history.
    void LoadUnlessLoaded();
    void ShowRunPosition();
    void ShowRunStatus();
    void MarkChangedBoxes();
    void MarkTypedBox(QLineEdit* box, bool typed);
    void ClearTypedMarks();
    void RestyleBox(QLineEdit* box);
    void ShowRowNumbers();
    void UpdateStatus();
    void ElideExplanation();
    void StartLongRun(const StopRule& rule);
    void ContinueLongRun();
    void FinishLongRun(const StopResult& result);
    QString DescribeOutcome(const StopResult& result) const;

    // Document commands.
    using ProgramReader = ProgramMemory (*)(const std::string& fileName);
    void LoadFrom(const QString& name, ProgramReader read);
    void OpenDocument(std::optional<QString> (DocumentDialogs::*choose)(), ProgramReader read,
                      DocumentState opened);
    bool MayLeaveProgram();
    void ShowOpenedDocument(const QString& name, ProgramReader read, DocumentState opened);
    // "Недавние файлы" in the "Файл" menu.
    void CreateRecentMenu(QMenu* file);
    void ShowRecentFiles();
    void RememberRecent(const QString& path);
    void OpenRecentFile(const QString& path);
    bool SaveAs();
    void NewFile();
    bool MaybeSave(const QString& question);
    bool FormClose();
    bool SaveBeforeLeaving();
    void SaveScreenTo(const QString& fileName);
    void ShowAnotherProgram();
    void SetCaption();
    std::optional<StudentDetails> AskStudentDetails();
    QString CurrentLabReportHtml(const StudentDetails& student);
    using ReportRenderer = QByteArray (*)(const QString& html, const StudentDetails& student);
    void SaveLabReport(std::optional<QString> (DocumentDialogs::*choose)(), ReportRenderer toBytes);

    // Recovery copies.
    void SetUpRecovery();
    std::array<QLineEdit*, 7> SignBoxes() const;
    RecoveryCopy CurrentRecoveryCopy() const;
    void KeepRecoveryBaseline();
    void DiscardRecoveryCopy();
    void RestoreRecoveryCopy(const RecoveryCopy& copy);

    // While a long run goes on, no other command runs: each would change or
    // read the run under it.
    template <typename Command>
    bool RunCommand(Command&& command) {
        if (ActiveRun) return false;
        try {
            command();
            return true;
        } catch (const CellError& error) {
            ReportCellError(error);
        } catch (const std::exception& error) {
            Errors->ShowError(QString::fromUtf8(error.what()));
        }
        return false;
    }
    void ReportCellError(const CellError& error);

    std::vector<std::function<void()>> TextSetters;
    std::unique_ptr<ErrorReporter> Errors;
    std::unique_ptr<DocumentDialogs> Dialogs;
    BenchControls Controls;
    QScrollArea* ClientScroll = nullptr;
    std::unique_ptr<ClientZoom> Zoom;
    QList<QAction*> ZoomSteps;
    bool FittedOnShow = false;

    BenchRun Run;
    bool CommandsLoaded = false;
    int PrevPC = 0;
    RowMarkers Markers{};
    std::array<QPalette, 3> MarkerPalettes;  // by RowMarker
    std::bitset<kProgramBytes> BeyondRange;  // program boxes tinted so

    std::unique_ptr<LongRun> ActiveRun;
    std::uint16_t BreakpointRows = 0;  // bit r: row r stops a run
    qint64 StepsAsked = 100;
    qint64 RowAsked = 0;
    std::vector<QLineEdit*> ChangedBoxes;
    std::vector<QLineEdit*> TypedBoxes;
    QLabel* CycleLabel = nullptr;
    QLabel* ExplanationLabel = nullptr;
    QLabel* TypedNote = nullptr;
    QProgressBar* RunProgress = nullptr;
    QPushButton* StopButton = nullptr;
    QShortcut* StopKey = nullptr;
    QList<QAction*> RunActions;  // off while a long run goes on
    HistoryPanel* History = nullptr;

    QString TestFileName;  // the last one chosen
    TestSuite CheckedSuite;
    ProgramMemory CheckedProgram{};
    std::vector<CaseResult> CheckedResults;
    CheckPanel* Checks = nullptr;

    DocumentState DocState = DocumentState::New;
    QString TitlePrefix;
    QString CurrentFileName;
    // CurrentFileName came from Open or Save as; always so in TiedToFile.
    bool NameChosen = false;
    QString ReportFileName;
    QMenu* RecentMenu = nullptr;

    std::unique_ptr<RecoveryKeeper> Recovery;
};

// A program file's 128 bytes, read for Open.
ProgramMemory ReadProgramBytes(const std::string& fileName);

}  // namespace zelmar
