// The three run buttons and the row markers.
#include <QLineEdit>

#include "window/bench/box_marks.h"
#include "window/documents/document_part.h"
#include "window/main/main_window.h"

namespace zelmar {

// "Загрузить комады"
void TForm1::Button2Click() {
    RunCommand([this] {
        LoadAll();
        session_.SetCommandsLoaded(true);
        documents_->ProgramLoaded();
    });
}

// "Сброс регистр. и флаг.": the program stays; the stack is shown cleared
// too, so that the next load cannot bring old entries back.
void TForm1::Button3Click() {
    RunCommand([this] {
        BenchState cleared = bench();
        ClearRegisters(cleared);
        session_.Restart(cleared);
        ShowSign();
        ShowRON();
        ShowStackMem();
        ReSetMarker();
        ShowRunStatus();
    });
}

// "Выполнить команды": loads the boxes first unless they were loaded since
// the last reset; a failed load runs no cycle and leaves the next press to
// load again.
void TForm1::Button5Click() {
    RunCommand([this] {
        LoadUnlessLoaded();
        test();
    });
}

// The first press after a start, a reset or another program loads the
// screen.
void TForm1::LoadUnlessLoaded() {
    if (session_.CommandsLoaded()) return;
    LoadAll();
    session_.SetCommandsLoaded(true);
    MarkProgramTouched();
}

void TForm1::test() {
    session_.Step();
    ShowRunPosition();
}

// The window as it would be had the cycles up to the current one been
// executed press by press.
void TForm1::ShowRunPosition() {
    if (session_.Run().LastCycle()) {
        SetMarker();
    } else {
        ReSetMarker();
    }
    ShowAll();
    ShowRunStatus();
}

void TForm1::SetMarker() { marks_->Paint(session_.Markers()); }

void TForm1::ReSetMarker() { marks_->Paint(RowMarkers{}); }

}  // namespace zelmar
