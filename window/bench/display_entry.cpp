// Moving values between the edit boxes and the bench: the boxes show what
// the bench gives back, and the bench reads the boxes' texts.
#include <QLineEdit>

#include "window/bench/box_display.h"
#include "window/main/status_line.h"
#include "window/main/main_window.h"

namespace zelmar {

void TForm1::ShowProgMem(const BenchView& view) { display_->ShowValues(view.Values, 0, kStackBox); }

void TForm1::ShowStackMem(const BenchView& view) { display_->ShowValues(view.Values, kStackBox, kRegisterBox); }

void TForm1::ShowRON(const BenchView& view) { display_->ShowValues(view.Values, kRegisterBox, kSingleBox); }

void TForm1::ShowSign(const BenchView& view) {
    display_->ShowValues(view.Values, kSingleBox, kBoxCount);
    ShowFlags();
}

void TForm1::ShowFlags() { display_->ShowBits(bench().Flags, bench().StReg); }

void TForm1::ShowCommands(const BenchView& view) { display_->ShowListing(view.Listing); }

// The boxes from `from` on show the bench, so none of them holds a typed
// value that a load would still take.
void TForm1::ShowAll(int from) {
    const BenchView view = bench_.Show();
    if (from < kStackBox) ShowProgMem(view);
    ShowStackMem(view);
    ShowRON(view);
    ShowSign(view);
    ShowCommands(view);
    status_->ShowTyped(display_->FollowTyping(CurrentScreen()));
}

std::string TForm1::ReadCell(const QLineEdit* box) const { return box->text().toStdString(); }

void TForm1::LoadProgMem(Screen& screen) const {
    for (const QLineEdit* box : controls_.ProgMemEdits) screen.push_back(ReadCell(box));
}

void TForm1::LoadStackMem(Screen& screen) const {
    for (const QLineEdit* box : controls_.StackMemEdits) screen.push_back(ReadCell(box));
}

void TForm1::LoadRON(Screen& screen) const {
    for (const QLineEdit* box : controls_.RONEdits) screen.push_back(ReadCell(box));
}

void TForm1::LoadSign(Screen& screen) const {
    for (const QLineEdit* box : {controls_.SPEdit, controls_.PCEdit, controls_.RQEdit, controls_.FlagsEdit,
                                 controls_.VS1OutEdit, controls_.VU1OutEdit, controls_.StRegEdit}) {
        screen.push_back(ReadCell(box));
    }
}

Screen TForm1::CurrentScreen() const {
    Screen screen;
    screen.reserve(kBoxCount);
    LoadProgMem(screen);
    LoadStackMem(screen);
    LoadRON(screen);
    LoadSign(screen);
    return screen;
}

// "Загрузить комады": every box, all or nothing, into a new run at cycle 0.
void TForm1::LoadAll() { Show(bench_.Load(CurrentScreen())); }

}  // namespace zelmar
