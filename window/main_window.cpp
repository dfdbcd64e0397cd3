/*
 * Builds the bench window and puts it in its starting state. The constructor creates the controls
 * first, because the marker palettes, the signal connections and the box arrays all draw on them,
 * then the menu, and ends with a new, cleared document. After that control comes in through Qt
 * signals: buttons, menu actions and typing in program boxes each call a method of the window. The
 * bench state is reset first and then shown in the boxes.
 */
#include "window/main_window.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>

#include "core/bench_state.h"
#include "files/document_state.h"
#include "window/reference_grid.h"
#include "window/reference_tables.h"

namespace zelmar {

TForm1::TForm1()
    : TForm1(std::make_unique<MessageBoxErrorReporter>(this),
             std::make_unique<QtDocumentDialogs>(this)) {}

TForm1::TForm1(std::unique_ptr<ErrorReporter> errors, std::unique_ptr<DocumentDialogs> dialogs)
    : Errors(std::move(errors)), Dialogs(std::move(dialogs)) {
    setFont(BenchFont());
    auto* client = new QWidget(this);
    setCentralWidget(client);
    Controls = BuildBenchControls(client);

    const QPalette unmarked = client->palette();
    // Each marker starts from the unmarked palette and the two below change only the Base colour,
    // so an entry left alone gives a box its ordinary look.
    MarkerPalettes.fill(unmarked);
    MarkerPalettes[static_cast<std::size_t>(RowMarker::Executed)].setColor(QPalette::Base,
                                                                         kExecutedRowColour);
    MarkerPalettes[static_cast<std::size_t>(RowMarker::Next)].setColor(QPalette::Base,
                                                                     kNextRowColour);
    CreateMenu();
    ConnectCommands();
    FormCreate();
    // Comes last because the size hint depends on the controls and the menu being in place.
    setFixedSize(sizeHint());
}

TForm1::~TForm1() = default;

void TForm1::CreateMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* file = bar->addMenu(QStringLiteral("Файл"));
    file->setObjectName(QStringLiteral("N1"));
    file->setFont(font());
    const auto addItem = [&](const char* name, const QString& caption, void (TForm1::*command)()) {
        QAction* action = file->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, command);
    };
    addItem("mnuNew", QStringLiteral("Новый"), &TForm1::mnuNewClick);
    addItem("mnuOpen", QStringLiteral("Открыть"), &TForm1::mnuOpenClick);
    addItem("mnuSave", QStringLiteral("Сохранить"), &TForm1::mnuSaveClick);
    addItem("mnuSaveAs", QStringLiteral("Сохранить как"), &TForm1::mnuSaveAsClick);
    addItem("mnuClose", QStringLiteral("Выйти"), &TForm1::mnuCloseClick);
    file->addAction(QString());  // an empty item that does nothing

    // Added to the bar itself rather than to a menu, so a click runs the report at once with no
    // drop-down.
    QAction* report = bar->addAction(QStringLiteral("Отчет"));
    report->setObjectName(QStringLiteral("mnuReport"));
    connect(report, &QAction::triggered, this, &TForm1::mnuReportClick);
}

void TForm1::ConnectCommands() {
    connect(Controls.Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Controls.Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Controls.Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    for (int k = 0; k < kProgramBytes; ++k) {
        // textEdited fires for the user's typing but not for setText, so filling the boxes from
        // code does not count as an edit.
        connect(Controls.Edits[static_cast<std::size_t>(k)], &QLineEdit::textEdited, this,
                &TForm1::ProgramBoxEdited);
    }
}

void TForm1::FormCreate() {
    TitlePrefix = kTitlePrefix;
    InitStringGrids();
    CommandsLoaded = false;
    PrevPC = 0;
    ClearAll();
    CurrentFileName = kStartFileName;
    DocState = doc_state::New;
    // The caption is set once the prefix, file name and document state all have their starting
    // values.
    SetCaption();
}

void TForm1::InitStringGrids() {
    for (std::size_t i = 0; i < kReferenceTables.size(); ++i) {
        FillReferenceGrid(*Controls.StringGrids[i], kReferenceTables[i]);
    }
}

void TForm1::ClearAll() {
    ResetBench(Bench);
    InitAll();
    // Showing comes after the reset and after InitAll has pointed the arrays at their boxes.
    ShowAll();
}

// The three arrays are views into Controls.Edits, not boxes of their own: program boxes start at
// 0, and RONEdits[2], for example, is Edits[kFirstRegisterEdit + 2].
void TForm1::InitAll() {
    for (std::size_t k = 0; k < ProgMemEdits.size(); ++k) ProgMemEdits[k] = Controls.Edits[k];
    for (std::size_t i = 0; i < StackMemEdits.size(); ++i) StackMemEdits[i] = Controls.Edits[kFirstStackEdit + i];
    for (std::size_t i = 0; i < RONEdits.size(); ++i) RONEdits[i] = Controls.Edits[kFirstRegisterEdit + i];
}

// The error must carry the box it came from. Focusing and selecting after the message lets the
// user's next typing replace the bad text.
void TForm1::ReportCellError(const CellError& error) {
    Errors->ShowError(QString::fromUtf8(error.what()));
    error.box()->setFocus(Qt::OtherFocusReason);
    error.box()->selectAll();
}

}  // namespace zelmar
