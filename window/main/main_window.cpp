#include "window/main/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStatusBar>
#include <map>

#include "session/words/error_words.h"
#include "session/help/reference_tables.h"
#include "window/bench/accessibility.h"
#include "window/bench/box_display.h"
#include "window/bench/box_marks.h"
#include "window/bench/box_navigation.h"
#include "window/bench/reference_grid.h"
#include "window/bench/register_help.h"
#include "window/checking/check_part.h"
#include "window/common/command_actions.h"
#include "window/common/menu_keys.h"
#include "window/common/side_dock.h"
#include "window/course/course_part.h"
#include "window/coverage/coverage_part.h"
#include "window/datapath/datapath_part.h"
#include "window/running/history_panel.h"
#include "window/documents/document_part.h"
#include "window/help/help_part.h"
#include "window/language/language.h"
#include "window/language/language_part.h"
#include "window/links/link_part.h"
#include "window/main/about_box.h"
#include "window/common/qt_text.h"
#include "window/main/status_line.h"
#include "window/reports/report_part.h"
#include "window/running/run_part.h"
#include "window/timing/timing_part.h"
#include "window/view/view_part.h"
#include "window/waveform/waveform_part.h"

namespace zelmar {
namespace {

// The platform's keys for a standard command after the table's own, where
// they differ (a Windows keyboard scheme has no Save As or Quit keys).
QList<QKeySequence> WithStandardKeys(QList<QKeySequence> keys, QKeySequence::StandardKey command) {
    for (const QKeySequence& key : QKeySequence::keyBindings(command)) {
        if (!keys.contains(key)) keys << key;
    }
    return keys;
}

}  // namespace

TForm1::TForm1() : TForm1(std::make_unique<MessageBoxErrorReporter>(this), std::make_unique<QtDocumentDialogs>(this)) {}

TForm1::TForm1(std::unique_ptr<ErrorReporter> errors, std::unique_ptr<DocumentDialogs> dialogs)
    : errors_(std::move(errors)), dialogs_(std::move(dialogs)) {
    bench_.SetLanguage(CurrentLanguage());
    setFont(BenchFont());
    // Built inside the window, so that the controls measure their texts in
    // the window's font; the scroll area takes it over below.
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("Client"));
    controls_ = BuildBenchControls(client);
    view_ = std::make_unique<ViewPart>(static_cast<BenchFrame&>(*this), client);
    NameControlsForScreenReaders(controls_);
    // On a screen smaller than the window, or enlarged, the bench scrolls.
    clientScroll_ = new QScrollArea(this);
    clientScroll_->setObjectName(QStringLiteral("ClientScroll"));
    clientScroll_->setFrameShape(QFrame::NoFrame);
    clientScroll_->setFocusPolicy(Qt::NoFocus);
    clientScroll_->setAlignment(Qt::AlignCenter);
    clientScroll_->setWidget(client);
    setCentralWidget(clientScroll_);

    display_ = std::make_unique<BoxDisplay>(*this, *client, controls_, bench_);
    SetRegisterToolTips(controls_);
    documents_ = std::make_unique<DocumentPart>(static_cast<BenchFrame&>(*this));
    CreateMenu();
    running_ = std::make_unique<RunPart>(static_cast<BenchFrame&>(*this));
    checking_ = std::make_unique<CheckPart>(static_cast<BenchFrame&>(*this));
    course_ = std::make_unique<CoursePart>(static_cast<BenchFrame&>(*this), *documents_, *checking_);
    reports_ = std::make_unique<ReportPart>(static_cast<BenchFrame&>(*this), *checking_);
    status_ =
        std::make_unique<StatusLine>(*this, controls_, [this](QStatusBar* bar) { running_->CreateProgress(bar); });
    SetTexts([this] {
        status_->SetTexts();
        ShowRunStatus();
        display_->marks().ShowRowNumbers();
    });
    connect(display_.get(), &BoxDisplay::Typed, this,
            [this] { status_->ShowTyped(display_->FollowTyping(CurrentScreen())); });
    connect(display_.get(), &BoxDisplay::ProgramRowTyped, status_.get(), &StatusLine::ShowTypedRow);
    CreateButtonShortcuts();
    connect(controls_.Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(controls_.Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(controls_.Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    InstallBoxNavigation(controls_);
    view_->CreateMenu();
    datapath_ = std::make_unique<DatapathPart>(static_cast<BenchFrame&>(*this));
    timing_ = std::make_unique<TimingPart>(static_cast<BenchFrame&>(*this));
    reports_->SetTimingDiagram([this] { return timing_->ForReport(); });
    coverage_ = std::make_unique<CoveragePart>(static_cast<BenchFrame&>(*this));
    waveform_ = std::make_unique<WaveformPart>(static_cast<BenchFrame&>(*this));
    languages_ = std::make_unique<LanguagePart>(static_cast<BenchFrame&>(*this));
    helping_ = std::make_unique<HelpPart>(static_cast<BenchFrame&>(*this));
    helping_->CreateMenu();  // last on the bar
    links_ = std::make_unique<LinkPart>(static_cast<BenchFrame&>(*this), *documents_, LinkPanelsOfWindow());
    SetTexts([this] { clientScroll_->setAccessibleName(tr("Стенд")); });
    FormCreate();
    documents_->SetUpRecovery();
    status_->ShowFirstStartHint();
    // FormCreate gave the grids and the caption their first texts.
    textSetters_.push_back([this] {
        bench_.SetLanguage(CurrentLanguage());
        SetCaptions(controls_);
        InitStringGrids();
        SetCaption();
        SetRegisterToolTips(controls_);
        NameControlsForScreenReaders(controls_);
        ShowCommands(bench_.Show());
        display_->marks().RestyleAll();
    });
    view_->ApplyRememberedZoom();
    view_->FitToClient();
}

// The frame's size and the screen are known once the window shows.
void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!fittedOnShow_) {
        fittedOnShow_ = true;
        view_->FitToClient();
    }
}

TForm1::~TForm1() = default;

void TForm1::SetTexts(std::function<void()> setTexts) {
    setTexts();
    textSetters_.push_back(std::move(setTexts));
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        for (const std::function<void()>& setTexts : textSetters_) setTexts();
    }
    QMainWindow::changeEvent(event);
}

// A command of the table: its caption and tooltip follow the language; the
// commands of the run and the checks are off while a long run goes on.
QAction* TForm1::AddCommand(QMenu* menu, std::string_view id, std::function<void()> command) {
    const BenchCommand& entry = CommandOf(id);
    QAction* action = AddCommandItem(menu, entry);
    SetTexts([action, &entry] {
        action->setText(ItemText(entry));
        const QString help = ItemHelp(entry);
        if (help.isEmpty()) return;
        action->setToolTip(help + QStringLiteral(" (") + action->shortcut().toString(QKeySequence::NativeText) +
                           QStringLiteral(")"));
    });
    connect(action, &QAction::triggered, this, std::move(command));
    if (entry.Place == CommandPlace::Run || entry.Place == CommandPlace::Check) runActions_ << action;
    return action;
}

void TForm1::EnableRunCommands(bool enabled) {
    for (QPushButton* button : {controls_.Button2, controls_.Button3, controls_.Button5}) button->setEnabled(enabled);
    for (QAction* action : runActions_) action->setEnabled(enabled);
}

void TForm1::FitToClient() { MakeRoomForBench(*this); }

// The underlined letters: one for each menu of the bar, and within a menu
// none twice. The "Файл" menu holds the table's file commands, with the
// empty item that does nothing after "Выйти".
void TForm1::CreateMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* file = bar->addMenu(QString());
    file->setObjectName(QStringLiteral("N1"));
    SetTexts([this, bar, file] {
        bar->setAccessibleName(tr("Главное меню"));
        file->setTitle(tr("&Файл"));
    });
    const std::map<std::string_view, std::function<void()>> commands{
        {"newFile", [this] { mnuNewClick(); }},
        {"open", [this] { mnuOpenClick(); }},
        {"save", [this] { mnuSaveClick(); }},
        {"saveAs", [this] { mnuSaveAsClick(); }},
        {"close", [this] { mnuCloseClick(); }},
        {"importText", [this] { mnuImportTextClick(); }},
        {"exportText", [this] { mnuExportTextClick(); }},
        {"shareLink", [this] { links_->Share(); }},
        {"openLink", [this] { links_->OpenLink(); }},
        {"about", [this] { ShowAboutBox(this); }},
        {"labReport", [this] { mnuLabReportPdfClick(); }},
        {"labReportHtml", [this] { mnuLabReportHtmlClick(); }},
        {"labReportPrint", [this] { mnuLabReportPrintClick(); }},
        {"saveVcd", [this] { waveform_->SaveVcdClick(); }},
    };
    const std::map<std::string_view, QKeySequence::StandardKey> standardKeys{
        {"newFile", QKeySequence::New},   {"open", QKeySequence::Open},  {"save", QKeySequence::Save},
        {"saveAs", QKeySequence::SaveAs}, {"close", QKeySequence::Quit},
    };
    for (const BenchCommand& entry : BenchCommands()) {
        if (entry.Place != CommandPlace::File) continue;
        QAction* action = AddCommand(file, entry.Id, commands.at(entry.Id));
        if (const auto standard = standardKeys.find(entry.Id); standard != standardKeys.end()) {
            action->setShortcuts(WithStandardKeys(action->shortcuts(), standard->second));
        }
        if (entry.Id == "close") file->addAction(QString());  // an empty item that does nothing
    }
    file->addSeparator();
    documents_->CreateRecentMenu(file);

    // An item on the bar itself: its key works while the window is active,
    // as the bar is always shown. The bar shows no keys, so its tooltip does.
    const BenchCommand& reportEntry = CommandOf("report");
    QAction* report = bar->addAction(QString());
    report->setObjectName(ToQString(reportEntry.ObjectName));
    report->setShortcuts(KeysOf(reportEntry));
    SetTexts([this, report, &reportEntry] {
        report->setText(ItemText(reportEntry));
        report->setToolTip(
            tr("Записать программу в файл отчета (%1)").arg(report->shortcut().toString(QKeySequence::NativeText)));
    });
    connect(report, &QAction::triggered, this, &TForm1::mnuReportClick);

    // F10 opens the first menu, as on the desktops that have the key; the bar
    // takes the keys, so that Left and Right pass "Отчет", which has no menu.
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    menuKey->setObjectName(QStringLiteral("MenuKey"));
    connect(menuKey, &QShortcut::activated, this, [bar] { WalkMenuBar(*bar); });
    // Shift+F10 opens the focused control's context menu, as the menu key
    // does.
    auto* contextKey = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), this);
    contextKey->setObjectName(QStringLiteral("ContextMenuKey"));
    connect(contextKey, &QShortcut::activated, this, [] {
        if (QWidget* focus = QApplication::focusWidget()) OpenContextMenu(*focus);
    });
}

// A key runs the command itself rather than clicking the button, so that it
// acts at once and through the same error report as the click.
void TForm1::CreateButtonShortcuts() {
    const auto bind = [this](QPushButton* button, std::string_view id, void (TForm1::*command)()) {
        const BenchCommand& entry = CommandOf(id);
        const QKeySequence keys = KeysOf(entry).value(0);
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setObjectName(button->objectName() + QStringLiteral("Key"));
        connect(shortcut, &QShortcut::activated, this, command);
        button->setToolTip(keys.toString(QKeySequence::NativeText));
    };
    bind(controls_.Button5, "execute", &TForm1::Button5Click);
    bind(controls_.Button2, "load", &TForm1::Button2Click);
    bind(controls_.Button3, "reset", &TForm1::Button3Click);
}

void TForm1::FormCreate() {
    InitStringGrids();
    ShowAll();
    ShowRunStatus();
    SetCaption();
}

void TForm1::InitStringGrids() {
    for (std::size_t i = 0; i < kReferenceTables.size(); ++i) {
        FillReferenceGrid(*controls_.StringGrids[i], kReferenceTables[i]);
    }
}

// The panels a link may open: the picture, the history and the timing
// diagram.
LinkPanels TForm1::LinkPanelsOfWindow() {
    const auto historyShown = [this] { return historyPanel() != nullptr && historyPanel()->isVisible(); };
    return {[this, historyShown] {
                std::uint8_t shown = 0;
                if (datapath_->dock()->isVisible()) shown |= link_panel::Datapath;
                if (historyShown()) shown |= link_panel::History;
                if (timing_->dock()->isVisible()) shown |= link_panel::Timing;
                return shown;
            },
            [this, historyShown](std::uint8_t panels) {
                if ((panels & link_panel::Datapath) != 0 && !datapath_->dock()->isVisible()) datapath_->DatapathClick();
                if ((panels & link_panel::History) != 0 && !historyShown()) running_->HistoryClick();
                if ((panels & link_panel::Timing) != 0 && !timing_->dock()->isVisible()) timing_->TimingClick();
            }};
}

bool TForm1::RunCommand(const std::function<void()>& command) {
    if (bench_.Running()) return false;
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

// A box's problem ends the command at once, as any error does.
void TForm1::Show(const Outcome& outcome) {
    if (outcome.Failed()) {
        if (outcome.ProblemBox >= 0) {
            throw CellError(ScreenBoxes(controls_)[static_cast<std::size_t>(outcome.ProblemBox)], outcome.Problem,
                            ToQString(outcome.Note));
        }
        throw std::runtime_error(outcome.Problem);
    }
    if (outcome.ShowFrom >= 0) {
        if (run().LastCycle()) {
            SetMarker();
        } else {
            ReSetMarker();
        }
        ShowAll(outcome.ShowFrom);
    } else {
        ShowCommands(bench_.Show());
        status_->ShowTyped(display_->FollowTyping(CurrentScreen()));
    }
    ShowRunStatus();
    if (!outcome.Note.empty()) ShowStatusNote(ToQString(outcome.Note));
}

void TForm1::ShowRunStatus() {
    display_->marks().MarkChanged(run().LastCycle());
    status_->ShowRun(run());
    running_->FollowRun();
    if (datapath_) datapath_->FollowRun();
    if (timing_) timing_->FollowRun();
    if (coverage_) coverage_->FollowRun();
}

void TForm1::ShowStatusNote(const QString& note) { status_->ShowNote(note); }

// A breakpoint is work the recovery copy keeps.
void TForm1::ShowBreakpoints() {
    display_->marks().ShowRowNumbers();
    if (timing_) timing_->ShowBreakpoints();
    if (documents_) documents_->RecoveryWorkChanged();
}

void TForm1::ShowError(const std::exception& error) {
    errors_->ShowError(ToQString(DescribeError(error, CurrentLanguage())));
}

void TForm1::ReportCellError(const CellError& error) {
    errors_->ShowError(QString::fromUtf8(error.what()));
    error.box()->setFocus(Qt::OtherFocusReason);
    error.box()->selectAll();
    if (!error.note().isEmpty()) ShowStatusNote(error.note());
}

// The parts' commands, where tests and the menus of "Файл" reach them.
QString TForm1::reportFileName() const { return reports_->reportFileName(); }
void TForm1::mnuLabReportPdfClick() { reports_->SaveLabReportPdf(); }
void TForm1::mnuLabReportHtmlClick() { reports_->SaveLabReportHtml(); }
void TForm1::mnuLabReportPrintClick() { reports_->PrintLabReport(); }
HistoryPanel* TForm1::historyPanel() const { return running_->historyPanel(); }
CheckPanel* TForm1::checkPanel() const { return checking_->panel(); }
void TForm1::mnuNewClick() { documents_->New(); }
void TForm1::mnuOpenClick() { documents_->Open(); }
void TForm1::mnuSaveClick() { documents_->Save(); }
void TForm1::mnuSaveAsClick() { documents_->SaveAsCommand(); }
void TForm1::mnuCloseClick() { close(); }
void TForm1::mnuReportClick() { reports_->WriteReport(); }
void TForm1::mnuImportTextClick() { documents_->ImportText(); }
void TForm1::mnuExportTextClick() { documents_->ExportText(); }
bool TForm1::SaveAs() { return documents_->SaveAs(); }
void TForm1::NewFile() { documents_->NewFile(); }
bool TForm1::FormClose() { return documents_->MayClose(); }
void TForm1::SetCaption() { documents_->SetCaption(); }
void TForm1::InitFromFile(const QString& name) { documents_->InitFromFile(name); }
void TForm1::OfferRecovery() { documents_->OfferRecovery(); }
void TForm1::WriteRecoveryCopy() { documents_->WriteRecoveryCopy(); }
QString TForm1::recoveryFileName() const { return documents_->recoveryFileName(); }

// Every way of closing the window asks first, as the program may be lost.
void TForm1::closeEvent(QCloseEvent* event) {
    running_->StopLongRun();
    bool mayClose = false;
    RunCommand([&] { mayClose = FormClose(); });
    event->setAccepted(mayClose);
    if (mayClose) documents_->DiscardRecoveryCopy();
}
void TForm1::SetZoom(int percent) { view_->SetZoom(percent); }
int TForm1::zoom() const { return view_->zoom(); }

}  // namespace zelmar
