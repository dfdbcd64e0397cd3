// The three run buttons and the row markers.
#include "window/bench/box_display.h"
#include "window/bench/box_marks.h"
#include "window/main/main_window.h"

namespace zelmar {

// "Загрузить комады"
void TForm1::Button2Click() {
    RunCommand([this] { LoadAll(); });
}

// "Сброс регистр. и флаг.": the program stays; the stack is shown cleared
// too, so that the next load cannot bring old entries back.
void TForm1::Button3Click() {
    RunCommand([this] { Show(bench_.ResetRegisters()); });
}

// "Выполнить команды": loads the boxes first unless they were loaded since
// the last reset; a failed load runs no cycle and leaves the next press to
// load again.
void TForm1::Button5Click() {
    RunCommand([this] { test(); });
}

void TForm1::test() { Show(bench_.Execute(CurrentScreen())); }

void TForm1::SetMarker() { display_->marks().Paint(bench_.Show().Markers); }

void TForm1::ReSetMarker() { display_->marks().Paint(RowMarkers{}); }

}  // namespace zelmar
