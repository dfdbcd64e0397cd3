#pragma once

// The bench window. The edit boxes are both the display and the only input
// of the one BenchState: a press of "Выполнить команды" reads every box into
// the bench (LoadAll, all or nothing) unless the boxes were loaded since the
// last reset, runs one cycle of the run session (session/run_session.h),
// moves the row markers and writes the bench back into the boxes (ShowAll).
// A load starts a new run from the loaded state. What the window says of the
// run, the checks, the document and the report is worked out in session/;
// each menu is a part of its own (running/, checking/, documents/,
// reports/, view/, language/) that owns its state, and TForm1 is the frame
// that holds the boxes, the run and the parts. Every button and menu
// command runs through RunCommand, the one place that turns an error into
// the error box; the command ends at the error and the window goes on.
// Questions and file dialogs go through DocumentDialogs, so the document
// commands run in tests with scripted answers. The keys of the buttons and
// the menu run the same commands from anywhere in the window, the focus in a
// box included.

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

#include "core/bench_state.h"
#include "session/document.h"
#include "session/run_session.h"
#include "window/bench/row_markers.h"
#include "window/bench/window_layout.h"
#include "window/documents/document_dialogs.h"
#include "window/main/error_report.h"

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

class BoxMarks;
class CheckPanel;
class CheckPart;
class CoursePart;
class DatapathPart;
class DocumentPart;
class LanguagePart;
class HelpPart;
class HistoryPanel;
class ReportPart;
class RunPart;
class ViewPart;

class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    // The real window: errors in a message box, questions and file names
    // from Qt's dialogs.
    TForm1();
    TForm1(std::unique_ptr<ErrorReporter> errors, std::unique_ptr<DocumentDialogs> dialogs);
    ~TForm1() override;

    const BenchState& bench() const { return session_.Current(); }
    const BenchRun& run() const { return session_.Run(); }
    bool commandsLoaded() const { return session_.CommandsLoaded(); }
    int prevPC() const { return session_.PrevPC(); }
    DocumentState docState() const;
    QString currentFileName() const;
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
    HelpPart& help() const { return *helping_; }           // "Справка"

    // What the tests ask of the parts.
    bool longRunActive() const { return session_.LongRunActive(); }
    std::uint16_t breakpointRows() const { return session_.Breakpoints(); }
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

    // Reads the program file `name` into the bench, which is reset first; an
    // empty name only resets it. A file that cannot be read changes nothing.
    void InitFromFile(const QString& name);

private:
    friend class BoxMarks;
    friend class RunPart;
    friend class CheckPart;
    friend class CoursePart;
    friend class DatapathPart;
    friend class DocumentPart;
    friend class ReportPart;
    friend class ViewPart;
    friend class LanguagePart;
    friend class HelpPart;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void CreateMenu();
    // Runs `setTexts` now and again whenever the interface language changes.
    void SetTexts(std::function<void()> setTexts);
    // A command of the run or check menu: its key in the menu and its
    // tooltip, and off while a long run goes on. `caption` and `help` are
    // source texts, translated with tr().
    QAction* AddRunAction(QMenu* menu, const char* name, const char* caption, const QKeySequence& key, const char* help,
                          std::function<void()> command);
    void EnableRunCommands(bool enabled);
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
    // The status bar follows the focus: a program box's row as typed.
    void FollowFocus(QWidget* now);
    void ShowTypedRow(int row);

    // Run controls.
    void test();  // one executed microinstruction, after any load
    void SetMarker();
    void ReSetMarker();

    // The run history.
    void LoadUnlessLoaded();
    void ShowRunPosition();
    void ShowRunStatus();
    // Says what a command did, until the next command.
    void ShowStatusNote(const QString& note);
    void ShowStatusNote(const std::string& note);
    // The first start says where to begin, until the first key or click.
    void ShowFirstStartHint();
    void EndFirstStartHint();
    void MarkTypedBox(QLineEdit* box, bool typed);
    void ClearTypedMarks();
    void UpdateStatus();
    void ElideExplanation();

    // The document commands, kept by the documents part.
    bool SaveAs();
    void NewFile();
    bool FormClose();
    void SetCaption();
    // The bench shows a program that replaced the one on screen.
    void ShowAnotherProgram();

    // While a long run goes on, no other command runs: each would change or
    // read the run under it.
    template <typename Command>
    bool RunCommand(Command&& command) {
        if (session_.LongRunActive()) return false;
        try {
            command();
            return true;
        } catch (const CellError& error) {
            ReportCellError(error);
        } catch (const std::exception& error) {
            ShowError(error);
        }
        return false;
    }
    void ReportCellError(const CellError& error);
    // In the interface's language where the error has words of its own.
    void ShowError(const std::exception& error);

    std::vector<std::function<void()>> textSetters_;
    std::unique_ptr<ErrorReporter> errors_;
    std::unique_ptr<DocumentDialogs> dialogs_;
    BenchControls controls_;
    QScrollArea* clientScroll_ = nullptr;
    bool fittedOnShow_ = false;

    RunSession session_;
    std::unique_ptr<BoxMarks> marks_;  // the boxes' marks and the row numbers

    QLabel* cycleLabel_ = nullptr;
    QLabel* explanationLabel_ = nullptr;
    QLabel* typedNote_ = nullptr;
    QString statusNote_;  // what the last command said, until the next one
    bool hintShowing_ = false;
    QList<QAction*> runActions_;  // off while a long run goes on

    std::unique_ptr<DocumentPart> documents_;
    std::unique_ptr<RunPart> running_;
    std::unique_ptr<CheckPart> checking_;
    std::unique_ptr<CoursePart> course_;
    std::unique_ptr<ReportPart> reports_;
    std::unique_ptr<ViewPart> zooming_;
    std::unique_ptr<LanguagePart> languages_;
    std::unique_ptr<HelpPart> helping_;
    std::unique_ptr<DatapathPart> datapath_;
};

}  // namespace zelmar
