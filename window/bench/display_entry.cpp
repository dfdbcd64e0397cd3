// Moving values between the edit boxes and the bench.
#include <QLineEdit>
#include <optional>
#include <string_view>

#include "core/cell_entry.h"
#include "core/listing.h"
#include "window/bench/accessibility.h"
#include "window/bench/field_help.h"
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
        ShowNumber(Controls.ProgMemEdits[static_cast<std::size_t>(k)],
                   FieldAt(bench().Program[static_cast<std::size_t>(k / kFieldsPerRow)], k % kFieldsPerRow));
    }
}

void TForm1::ShowStackMem() {
    for (std::size_t i = 0; i < Controls.StackMemEdits.size(); ++i)
        ShowNumber(Controls.StackMemEdits[i], bench().Stack[i]);
}

void TForm1::ShowRON() {
    for (std::size_t i = 0; i < Controls.RONEdits.size(); ++i) ShowNumber(Controls.RONEdits[i], bench().RON[i]);
}

void TForm1::ShowSign() {
    ShowNumber(Controls.SPEdit, bench().SP);
    ShowNumber(Controls.PCEdit, bench().PC);
    ShowNumber(Controls.RQEdit, bench().PQ);
    ShowNumber(Controls.FlagsEdit, bench().Flags);
    ShowNumber(Controls.StRegEdit, bench().StReg);
    ShowNumber(Controls.VS1OutEdit, bench().VS1Out);
    ShowNumber(Controls.VU1OutEdit, bench().VU1Out);
    ShowFlags();
}

// Each bit box shows one bit, 0 or 1, of the register of its row: the Flags
// row the bits of Flags, the StReg row those of StReg, which the conditional
// jumps test. Showing Flags in both rows, or a masked value such as "16" in
// the P box, would tell a student the wrong thing about the next jump.
void TForm1::ShowFlags() {
    for (std::size_t i = 0; i < Controls.FlagBitEdits.size(); ++i) {
        ShowBit(Controls.FlagBitEdits[i], bench().Flags, kFlagBitOfBox[i]);
    }
    for (std::size_t i = 0; i < Controls.StRegBitEdits.size(); ++i) {
        ShowBit(Controls.StRegBitEdits[i], bench().StReg, kFlagBitOfBox[i]);
    }
}

void TForm1::ShowCommands() {
    for (int row = 0; row < kProgramRows; ++row) {
        QLineEdit* box = Controls.ListingEdits[static_cast<std::size_t>(row)];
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
    Session.Restart(state);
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
        ProgramByte(target.Program, k) = ReadCell(Controls.ProgMemEdits[static_cast<std::size_t>(k)]);
    }
}

void TForm1::LoadStackMem(BenchState& target) const {
    for (std::size_t i = 0; i < Controls.StackMemEdits.size(); ++i)
        target.Stack[i] = ReadCell(Controls.StackMemEdits[i]);
}

void TForm1::LoadRON(BenchState& target) const {
    for (std::size_t i = 0; i < Controls.RONEdits.size(); ++i) target.RON[i] = ReadCell(Controls.RONEdits[i]);
}

void TForm1::LoadSign(BenchState& target) const {
    target.SP = ReadCell(Controls.SPEdit);
    target.PC = ReadCell(Controls.PCEdit);
    target.PQ = ReadCell(Controls.RQEdit);
    target.Flags = ReadCell(Controls.FlagsEdit);
    target.VS1Out = ReadCell(Controls.VS1OutEdit);
    target.VU1Out = ReadCell(Controls.VU1OutEdit);
    target.StReg = ReadCell(Controls.StRegEdit);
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
    Session.Load(ReadScreen());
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
// start. Keeping the old load would run the new program on zeros.
void TForm1::ShowAnotherProgram() {
    ReSetMarker();
    ShowCommands();
    ShowRunStatus();
    Documents->KeepRecoveryBaseline();
}

// Typing a program, or running what was typed, makes it worth a question
// before it is dropped.
void TForm1::MarkProgramTouched() { Documents->ProgramTouched(); }

}  // namespace zelmar
