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
        Session.SetCommandsLoaded(true);
        Documents->ProgramLoaded();
    });
}

// "Сброс регистр. и флаг.": the program stays; the stack is shown cleared
// too, so that the next load cannot bring old entries back.
void TForm1::Button3Click() {
    RunCommand([this] {
        BenchState cleared = bench();
        ClearRegisters(cleared);
        Session.Restart(cleared);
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
    if (Session.CommandsLoaded()) return;
    LoadAll();
    Session.SetCommandsLoaded(true);
    MarkProgramTouched();
}

void TForm1::test() {
    Session.Step();
    ShowRunPosition();
}

// The window as it would be had the cycles up to the current one been
// executed press by press.
void TForm1::ShowRunPosition() {
    if (Session.Run().LastCycle()) {
        SetMarker();
    } else {
        ReSetMarker();
    }
    ShowAll();
    ShowRunStatus();
}

void TForm1::SetMarker() { Marks->Paint(Session.Markers()); }

void TForm1::ReSetMarker() { Marks->Paint(RowMarkers{}); }

}  // namespace zelmar
