#include "window/main/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStatusBar>
#include <QTableWidget>
#include <algorithm>

#include "core/bench_state.h"
#include "session/error_words.h"
#include "session/typed_row.h"
#include "window/bench/box_marks.h"
#include "window/checking/check_part.h"
#include "window/course/course_part.h"
#include "window/datapath/datapath_part.h"
#include "window/documents/document_part.h"
#include "window/main/about_box.h"
#include "window/bench/accessibility.h"
#include "window/bench/box_navigation.h"
#include "window/documents/document_state.h"
#include "session/field_help.h"
#include "window/bench/reference_grid.h"
#include "window/documents/recovery_store.h"
#include "session/reference_tables.h"
#include "window/bench/register_help.h"
#include "window/help/help_part.h"
#include "window/reports/report_part.h"
#include "window/running/run_part.h"
#include "window/language/language.h"
#include "window/language/language_part.h"
#include "window/main/qt_text.h"
#include "window/view/view_part.h"

namespace zelmar {
namespace {

// The platform's keys for a standard command. Where it has none (a Windows
// keyboard scheme has no Save As or Quit keys), the keys GNOME and KDE use.
QList<QKeySequence> StandardKeys(QKeySequence::StandardKey command, QKeyCombination fallback) {
    QList<QKeySequence> keys = QKeySequence::keyBindings(command);
    if (keys.isEmpty()) keys << QKeySequence(fallback);
    return keys;
}

constexpr QKeyCombination kStepKey{Qt::Key_F7};
constexpr QKeyCombination kLoadKey{Qt::Key_F5};
constexpr QKeyCombination kResetKey{Qt::CTRL | Qt::Key_R};
constexpr QKeyCombination kReportKey{Qt::CTRL | Qt::Key_P};

}  // namespace

TForm1::TForm1() : TForm1(std::make_unique<MessageBoxErrorReporter>(this), std::make_unique<QtDocumentDialogs>(this)) {}

TForm1::TForm1(std::unique_ptr<ErrorReporter> errors, std::unique_ptr<DocumentDialogs> dialogs)
    : errors_(std::move(errors)), dialogs_(std::move(dialogs)) {
    setFont(BenchFont());
    // Built inside the window, so that the controls measure their texts in
    // the window's font; the scroll area takes it over below.
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("Client"));
    controls_ = BuildBenchControls(client);
    zooming_ = std::make_unique<ViewPart>(*this, client);
    NameControlsForScreenReaders(controls_);
    // On a screen smaller than the window, or enlarged, the bench scrolls.
    clientScroll_ = new QScrollArea(this);
    clientScroll_->setObjectName(QStringLiteral("ClientScroll"));
    clientScroll_->setFrameShape(QFrame::NoFrame);
    clientScroll_->setFocusPolicy(Qt::NoFocus);
    clientScroll_->setAlignment(Qt::AlignCenter);
    clientScroll_->setWidget(client);
    setCentralWidget(clientScroll_);

    marks_ = std::make_unique<BoxMarks>(*this, controls_, session_);
    SetRegisterToolTips(controls_);
    documents_ = std::make_unique<DocumentPart>(*this);
    CreateMenu();
    running_ = std::make_unique<RunPart>(*this, session_);
    checking_ = std::make_unique<CheckPart>(*this);
    course_ = std::make_unique<CoursePart>(*this);
    reports_ = std::make_unique<ReportPart>(*this);
    CreateStatusBar();
    CreateButtonShortcuts();
    ConnectCommands();
    InstallBoxNavigation(controls_);
    zooming_->CreateMenu();
    datapath_ = std::make_unique<DatapathPart>(*this);
    languages_ = std::make_unique<LanguagePart>(*this);
    helping_ = std::make_unique<HelpPart>(*this);
    helping_->CreateMenu();  // last on the bar
    SetTexts([this] { clientScroll_->setAccessibleName(tr("Стенд")); });
    FormCreate();
    documents_->SetUpRecovery();
    ShowFirstStartHint();
    // FormCreate gave the grids and the caption their first texts.
    textSetters_.push_back([this] {
        SetCaptions(controls_);
        InitStringGrids();
        SetCaption();
        SetRegisterToolTips(controls_);
        NameControlsForScreenReaders(controls_);
        if (!controls_.ListingEdits[0]->text().isEmpty()) ShowCommands();
        marks_->RestyleAll();
    });
    zooming_->ApplyRememberedZoom();
    zooming_->FitToClient();
}

// The frame's size and the screen are known once the window shows.
void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!fittedOnShow_) {
        fittedOnShow_ = true;
        zooming_->FitToClient();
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

// The underlined letters: one for each menu of the bar, and within a menu
// none twice.
void TForm1::CreateMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* file = bar->addMenu(QString());
    file->setObjectName(QStringLiteral("N1"));
    SetTexts([this, bar, file] {
        bar->setAccessibleName(tr("Главное меню"));
        file->setTitle(tr("&Файл"));
    });
    const auto addItem = [&](const char* name, const char* caption, void (TForm1::*command)(),
                             const QList<QKeySequence>& keys) {
        QAction* action = file->addAction(QString());
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcuts(keys);
        connect(action, &QAction::triggered, this, command);
        SetTexts([this, action, caption] { action->setText(tr(caption)); });
    };
    addItem("mnuNew", QT_TR_NOOP("&Новый"), &TForm1::mnuNewClick,
            StandardKeys(QKeySequence::New, Qt::CTRL | Qt::Key_N));
    addItem("mnuOpen", QT_TR_NOOP("&Открыть"), &TForm1::mnuOpenClick,
            StandardKeys(QKeySequence::Open, Qt::CTRL | Qt::Key_O));
    addItem("mnuSave", QT_TR_NOOP("&Сохранить"), &TForm1::mnuSaveClick,
            StandardKeys(QKeySequence::Save, Qt::CTRL | Qt::Key_S));
    addItem("mnuSaveAs", QT_TR_NOOP("Сохранить &как"), &TForm1::mnuSaveAsClick,
            StandardKeys(QKeySequence::SaveAs, Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    addItem("mnuClose", QT_TR_NOOP("&Выйти"), &TForm1::mnuCloseClick,
            StandardKeys(QKeySequence::Quit, Qt::CTRL | Qt::Key_Q));
    file->addAction(QString());  // an empty item that does nothing
    addItem("mnuImportText", QT_TR_NOOP("&Импорт текста…"), &TForm1::mnuImportTextClick, {});
    addItem("mnuExportText", QT_TR_NOOP("&Экспорт текста…"), &TForm1::mnuExportTextClick, {});
    QAction* about = file->addAction(QString());
    about->setObjectName(QStringLiteral("mnuAbout"));
    SetTexts([this, about] { about->setText(tr("О про&грамме")); });
    connect(about, &QAction::triggered, this, [this] { ShowAboutBox(this); });
    addItem("mnuLabReportPdf", QT_TR_NOOP("О&тчет для сдачи…"), &TForm1::mnuLabReportPdfClick,
            {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)});
    addItem("mnuLabReportHtml", QT_TR_NOOP("Сохранить отчет как &HTML…"), &TForm1::mnuLabReportHtmlClick, {});
    addItem("mnuLabReportPrint", QT_TR_NOOP("&Печать…"), &TForm1::mnuLabReportPrintClick, {});
    file->addSeparator();
    documents_->CreateRecentMenu(file);

    // An item on the bar itself: its key works while the window is active,
    // as the bar is always shown. The bar shows no keys, so its tooltip does.
    QAction* report = bar->addAction(QString());
    report->setObjectName(QStringLiteral("mnuReport"));
    report->setShortcut(QKeySequence(kReportKey));
    SetTexts([this, report] {
        report->setText(tr("&Отчет"));
        report->setToolTip(
            tr("Записать программу в файл отчета (%1)").arg(report->shortcut().toString(QKeySequence::NativeText)));
    });
    connect(report, &QAction::triggered, this, &TForm1::mnuReportClick);

    // F10 opens the first menu, as on the desktops that have the key.
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    menuKey->setObjectName(QStringLiteral("MenuKey"));
    connect(menuKey, &QShortcut::activated, this, [bar] { bar->setActiveAction(bar->actions().constFirst()); });
}

// A key runs the command itself rather than clicking the button, so that it
// acts at once and through the same error report as the click.
void TForm1::CreateButtonShortcuts() {
    const auto bind = [this](QPushButton* button, QKeyCombination key, void (TForm1::*command)()) {
        const QKeySequence keys(key);
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setObjectName(button->objectName() + QStringLiteral("Key"));
        connect(shortcut, &QShortcut::activated, this, command);
        button->setToolTip(keys.toString(QKeySequence::NativeText));
    };
    bind(controls_.Button5, kStepKey, &TForm1::Button5Click);
    bind(controls_.Button2, kLoadKey, &TForm1::Button2Click);
    bind(controls_.Button3, kResetKey, &TForm1::Button3Click);
}

void TForm1::ConnectCommands() {
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now != nullptr && now->window() == this) FollowFocus(now);
    });
    connect(controls_.Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(controls_.Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(controls_.Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    std::vector<QLineEdit*> loaded(controls_.ProgMemEdits.begin(), controls_.ProgMemEdits.end());
    loaded.insert(loaded.end(), controls_.StackMemEdits.begin(), controls_.StackMemEdits.end());
    loaded.insert(loaded.end(), controls_.RONEdits.begin(), controls_.RONEdits.end());
    loaded.insert(loaded.end(), {controls_.SPEdit, controls_.PCEdit, controls_.RQEdit, controls_.FlagsEdit,
                                 controls_.VS1OutEdit, controls_.VU1OutEdit, controls_.StRegEdit});
    for (QLineEdit* box : loaded) {
        connect(box, &QLineEdit::textEdited, this, [this, box] { MarkTypedBox(box, true); });
    }
    for (const auto& [box, shown] : LoadedRegisterBoxes(controls_)) {
        connect(box, &QLineEdit::textChanged, this, [this, box, shown] { marks_->ShowRegisterRange(box, shown); });
    }
    for (int k = 0; k < kProgramBytes; ++k) {
        QLineEdit* box = controls_.ProgMemEdits[static_cast<std::size_t>(k)];
        connect(box, &QLineEdit::textEdited, this, &TForm1::MarkProgramTouched);
        connect(box, &QLineEdit::textEdited, this, [this, k] { ShowTypedRow(k / kFieldsPerRow); });
        // The shifts that M1 I (6-8) describes depend on M0 of its row.
        connect(box, &QLineEdit::textChanged, this, [this, k] {
            marks_->ShowFieldHelp(k);
            if (k % kFieldsPerRow == field::SrcM0) marks_->ShowFieldHelp(k + 1);
            marks_->ShowFieldRanges(k / kFieldsPerRow);
        });
    }
}

// The row of a program box with the focus is said as typed; away from the
// program the status bar says again what the last command said.
void TForm1::FollowFocus(QWidget* now) {
    if (hintShowing_) return;
    const auto& boxes = controls_.ProgMemEdits;
    const auto found = std::find(boxes.begin(), boxes.end(), now);
    if (found != boxes.end()) {
        ShowTypedRow(static_cast<int>(found - boxes.begin()) / kFieldsPerRow);
    } else if (statusNote_.isEmpty()) {
        statusBar()->clearMessage();
    } else {
        statusBar()->showMessage(statusNote_);
    }
}

void TForm1::ShowTypedRow(int row) {
    std::array<QByteArray, kFieldsPerRow> texts;
    std::array<std::string_view, kFieldsPerRow> fields;
    for (int field = 0; field < kFieldsPerRow; ++field) {
        const auto i = static_cast<std::size_t>(field);
        texts[i] = controls_.ProgMemEdits[static_cast<std::size_t>(row * kFieldsPerRow + field)]->text().toUtf8();
        fields[i] = View(texts[i]);
    }
    statusBar()->showMessage(ToQString(TypedRowText(row, fields, CurrentLanguage())));
}

void TForm1::FormCreate() {
    InitStringGrids();
    ClearAll();
    SetCaption();
}

void TForm1::InitStringGrids() {
    for (std::size_t i = 0; i < kReferenceTables.size(); ++i) {
        FillReferenceGrid(*controls_.StringGrids[i], kReferenceTables[i]);
    }
}

void TForm1::ClearAll() {
    BenchState reset;
    ResetBench(reset);
    ShowNewRun(reset);
}

void TForm1::ShowError(const std::exception& error) {
    errors_->ShowError(ToQString(DescribeError(error, CurrentLanguage())));
}

void TForm1::ReportCellError(const CellError& error) {
    errors_->ShowError(QString::fromUtf8(error.what()));
    error.box()->setFocus(Qt::OtherFocusReason);
    error.box()->selectAll();
}

}  // namespace zelmar

namespace zelmar {

// The parts' commands, where tests and the menus of "Файл" reach them.
QString TForm1::reportFileName() const { return reports_->reportFileName(); }
void TForm1::mnuLabReportPdfClick() { reports_->SaveLabReportPdf(); }
void TForm1::mnuLabReportHtmlClick() { reports_->SaveLabReportHtml(); }
void TForm1::mnuLabReportPrintClick() { reports_->PrintLabReport(); }
HistoryPanel* TForm1::historyPanel() const { return running_->historyPanel(); }
CheckPanel* TForm1::checkPanel() const { return checking_->panel(); }
DocumentState TForm1::docState() const { return documents_->document().State; }
QString TForm1::currentFileName() const { return QString::fromStdString(documents_->document().FileName); }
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
void TForm1::SetZoom(int percent) { zooming_->SetZoom(percent); }
int TForm1::zoom() const { return zooming_->zoom(); }

}  // namespace zelmar
