// Moving values between the edit boxes and the bench.
#include <QLineEdit>
#include <optional>
#include <string_view>

#include "core/cell_entry.h"
#include "core/listing.h"
#include "window/bench/accessibility.h"
#include "window/bench/box_marks.h"
#include "session/field_help.h"
#include "window/language/language.h"
#include "window/documents/document_part.h"
#include "window/main/main_window.h"
#include "window/main/qt_text.h"
#include "window/bench/register_help.h"

namespace zelmar {
namespace {

// Only a box whose text really changes is touched, so that a step repaints
// just the values that moved.
void ShowText(QLineEdit* box, const QString& text) {
    if (box->text() != text) box->setText(text);
}

void ShowNumber(QLineEdit* box, unsigned value) { ShowText(box, QString::number(value)); }

void ShowBit(QLineEdit* box, std::uint8_t byte, int bit) {
    ShowText(box, (byte >> bit) & 1 ? QStringLiteral("1") : QStringLiteral("0"));
}

}  // namespace

void TForm1::ShowProgMem() {
    for (int k = 0; k < kProgramBytes; ++k) {
        ShowNumber(controls_.ProgMemEdits[static_cast<std::size_t>(k)],
                   FieldAt(bench().Program[static_cast<std::size_t>(k / kFieldsPerRow)], k % kFieldsPerRow));
    }
}

void TForm1::ShowStackMem() {
    for (std::size_t i = 0; i < controls_.StackMemEdits.size(); ++i)
        ShowNumber(controls_.StackMemEdits[i], bench().Stack[i]);
}

void TForm1::ShowRON() {
    for (std::size_t i = 0; i < controls_.RONEdits.size(); ++i) ShowNumber(controls_.RONEdits[i], bench().RON[i]);
}

void TForm1::ShowSign() {
    ShowNumber(controls_.SPEdit, bench().SP);
    ShowNumber(controls_.PCEdit, bench().PC);
    ShowNumber(controls_.RQEdit, bench().PQ);
    ShowNumber(controls_.FlagsEdit, bench().Flags);
    ShowNumber(controls_.StRegEdit, bench().StReg);
    ShowNumber(controls_.VS1OutEdit, bench().VS1Out);
    ShowNumber(controls_.VU1OutEdit, bench().VU1Out);
    ShowFlags();
}

// Each bit box shows one bit, 0 or 1, of the register of its row: the Flags
// row the bits of Flags, the StReg row those of StReg, which the conditional
// jumps test. Showing Flags in both rows, or a masked value such as "16" in
// the P box, would tell a student the wrong thing about the next jump.
void TForm1::ShowFlags() {
    for (std::size_t i = 0; i < controls_.FlagBitEdits.size(); ++i) {
        ShowBit(controls_.FlagBitEdits[i], bench().Flags, kFlagBitOfBox[i]);
    }
    for (std::size_t i = 0; i < controls_.StRegBitEdits.size(); ++i) {
        ShowBit(controls_.StRegBitEdits[i], bench().StReg, kFlagBitOfBox[i]);
    }
}

void TForm1::ShowCommands() {
    for (int row = 0; row < kProgramRows; ++row) {
        QLineEdit* box = controls_.ListingEdits[static_cast<std::size_t>(row)];
        const QString text = InInterfaceLetters(
            QString::fromStdString(DecodeMicroWord(bench().Program, static_cast<std::uint8_t>(row))));
        const QString help = ListingHelp(row, text);
        if (box->text() == text && box->toolTip() == help) continue;
        box->setText(text);
        // The longest texts are wider than the box: show their start, and
        // the whole text on hovering.
        box->setCursorPosition(0);
        box->setToolTip(help);
    }
}

void TForm1::ShowNewRun(const BenchState& state) {
    session_.Restart(state);
    ShowAll();
    ShowRunStatus();
}

// Every box shows the bench afterwards, so none holds a typed value that a
// load would still take.
void TForm1::ShowAll() {
    ShowProgMem();
    ShowStackMem();
    ShowRON();
    ShowSign();
    ClearTypedMarks();
}

std::uint8_t TForm1::ReadCell(QLineEdit* box) const {
    const QByteArray text = box->text().toUtf8();
    const auto byte = ParseCellByte(View(text));
    if (!byte) throw CellError(box, InvalidIntegerMessage(View(text)));
    return *byte;
}

void TForm1::LoadProgMem(BenchState& target) const {
    for (int k = 0; k < kProgramBytes; ++k) {
        ProgramByte(target.Program, k) = ReadCell(controls_.ProgMemEdits[static_cast<std::size_t>(k)]);
    }
}

void TForm1::LoadStackMem(BenchState& target) const {
    for (std::size_t i = 0; i < controls_.StackMemEdits.size(); ++i)
        target.Stack[i] = ReadCell(controls_.StackMemEdits[i]);
}

void TForm1::LoadRON(BenchState& target) const {
    for (std::size_t i = 0; i < controls_.RONEdits.size(); ++i) target.RON[i] = ReadCell(controls_.RONEdits[i]);
}

void TForm1::LoadSign(BenchState& target) const {
    target.SP = ReadCell(controls_.SPEdit);
    target.PC = ReadCell(controls_.PCEdit);
    target.PQ = ReadCell(controls_.RQEdit);
    target.Flags = ReadCell(controls_.FlagsEdit);
    target.VS1Out = ReadCell(controls_.VS1OutEdit);
    target.VU1Out = ReadCell(controls_.VU1OutEdit);
    target.StReg = ReadCell(controls_.StRegEdit);
}

// All or nothing: the bench changes only when every box holds a number, so a
// bad box never leaves it half loaded.
BenchState TForm1::ReadScreen() const {
    BenchState loaded = bench();
    LoadProgMem(loaded);
    LoadStackMem(loaded);
    LoadRON(loaded);
    LoadSign(loaded);
    return loaded;
}

// A load starts a new run, and with it a new history, at cycle 0.
void TForm1::LoadAll() {
    session_.Load(ReadScreen());
    ShowCommands();
    ClearTypedMarks();
    ShowRunStatus();
}

// Saving and the report load the screen too. When it shows just what the
// bench holds, the run and its history go on: a save is no reason to lose
// the cycles run so far.
void TForm1::LoadScreenIfChanged() {
    const BenchState screen = ReadScreen();
    if (screen == bench()) {
        ShowCommands();
        return;
    }
    LoadAll();
}

// A program that replaced the one on screen starts afresh: the listing
// describes it, no row is marked, and the next "Выполнить команды" loads
// the screen with whatever start values are typed before it, as after a
// start. Keeping the old load would run the new program on zeros; keeping
// the old breakpoints would stop it at rows of another program.
void TForm1::ShowAnotherProgram() {
    session_.ClearBreakpoints();
    marks_->ShowRowNumbers();
    ReSetMarker();
    ShowCommands();
    ShowRunStatus();
    documents_->KeepRecoveryBaseline();
}

// Typing a program, or running what was typed, makes it worth a question
// before it is dropped.
void TForm1::MarkProgramTouched() { documents_->ProgramTouched(); }

}  // namespace zelmar
