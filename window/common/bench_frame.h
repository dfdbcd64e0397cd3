#pragma once

#include <QString>
#include <functional>
#include <string_view>

#include "session/bench/screen.h"

class QAction;
class QMainWindow;
class QMenu;

namespace zelmar {

struct BenchControls;
class DocumentDialogs;
class ErrorReporter;
class ScreenBench;
struct Outcome;

// What a part of the window may ask of the window that holds it: the bench
// behind the boxes, the boxes' texts, the dialogs, a command run with its
// errors told, what a bench command did shown, a status note, its texts
// set again on a change of language, and its commands placed from the
// command table. The parts see the window through this alone.
class BenchFrame {
public:
    // The window the parts put their menus, panels and dialogs on.
    virtual QMainWindow& Window() = 0;
    virtual ScreenBench& Bench() = 0;
    virtual const BenchControls& Controls() const = 0;
    // The texts of every box the bench reads, as typed.
    virtual Screen CurrentScreen() const = 0;
    virtual DocumentDialogs& Dialogs() = 0;
    virtual ErrorReporter& Errors() = 0;

    // Runs a command unless a long run goes on; an error it throws is shown
    // in the error box and ends it there. False when it did not run to its
    // end.
    virtual bool RunCommand(const std::function<void()>& command) = 0;
    // What a bench command did: its boxes and the run shown, its note said.
    // A problem ends the command, as an error would.
    virtual void Show(const Outcome& outcome) = 0;
    // Says what a command did, until the next command.
    virtual void ShowStatusNote(const QString& note) = 0;
    // The row numbers again, after a stop was set or taken.
    virtual void ShowBreakpoints() = 0;

    // Runs `setTexts` now and again whenever the interface language changes.
    virtual void SetTexts(std::function<void()> setTexts) = 0;
    // The command `id` of the command table on `menu`: its caption, keys,
    // name and tooltip from the table; off while a long run goes on.
    virtual QAction* AddCommand(QMenu* menu, std::string_view id, std::function<void()> command) = 0;
    // The commands that change or read the run, off while a long run goes
    // on.
    virtual void EnableRunCommands(bool enabled) = 0;
    // Grows the window until the bench shows whole beside the panels, as
    // far as the screen allows; never shrinks it.
    virtual void FitToClient() = 0;

protected:
    ~BenchFrame() = default;
};

}  // namespace zelmar
