#pragma once

// The bench as the browser page holds it: one run session, its document and
// the last check, driven by the texts of the page's boxes. Every rule of the
// bench is here or below; the page only draws what it gets and routes
// events.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "session/checking.h"
#include "session/document.h"
#include "session/lab_report.h"
#include "session/register_box.h"
#include "session/run_session.h"
#include "session/words.h"

namespace zelmar::page {

// The boxes of the page in bench byte order: the 128 program bytes, the
// stack, РОН, then SP, PC, PQ, Flags, VS1Out, VU1Out, StReg.
inline constexpr int kStackBox = kProgramBytes;
inline constexpr int kRegisterBox = kStackBox + kStackEntries;
inline constexpr int kSingleBox = kRegisterBox + kRegisters;
inline constexpr int kSingleRegisters = 7;
inline constexpr int kBoxCount = kSingleBox + kSingleRegisters;

using Screen = std::vector<std::string>;

// The text of a box on the screen; empty past the screen's end.
const std::string& TextOf(const Screen& screen, int box);

// The register a box beside the program shows (box kStackBox and on).
RegisterBox RegisterBoxOf(int box);

// What a command did: a problem to show (and the box it is in), which boxes
// the page rewrites from the bench afterwards (from ShowFrom on; none when
// negative), and a note for the status line.
struct Outcome {
    std::string Problem;
    int ProblemBox = -1;
    int ShowFrom = -1;
    std::string Note;
    int Line = 0;  // of a program text's mistake, from 1
    int Column = 0;
    // The program text an opened file held, for the text panel: one read,
    // or one with a mistake at its line.
    std::optional<std::string> Text;
};

struct View {
    std::vector<std::string> Values;  // kBoxCount, decimal
    std::array<std::string, kProgramRows> Listing;
    std::array<int, kProgramRows> Markers{};  // RowMarker
    std::array<bool, kProgramRows> Breakpoints{};
    std::array<int, 6> FlagBits{};   // C4, OVR, F3, Z, P, G of Flags
    std::array<int, 4> StRegBits{};  // C4, OVR, F3, Z of StReg
    std::uint64_t Cycle = 0;
    std::uint64_t Furthest = 0;
    std::string CycleCaption;
    std::string Explanation;
    std::string Caption;
};

// How a box reads as typed, as bits of its mark: a number beyond its field
// or register, no number at all, or a value the bench does not hold yet:
// typed since the last load.
namespace box_mark {
inline constexpr int BeyondField = 1;
inline constexpr int NotANumber = 2;
inline constexpr int Typed = 4;
}  // namespace box_mark

class PageBench {
public:
    PageBench();

    void SetLanguage(Language language) { language_ = language; }
    Language Words() const { return language_; }

    // "Загрузить комады", "Выполнить команды", "Сброс регистр. и флаг."
    Outcome LoadCommands(const Screen& screen);
    Outcome ExecuteCommand(const Screen& screen);
    Outcome ResetRegisters();

    // The run commands. A run of many cycles goes on in slices that the
    // page asks for between frames, until it ends or is stopped.
    Outcome StepBack();
    enum class RunKind { Steps = 0, ToRow = 1, UntilStop = 2 };
    Outcome StartRun(const Screen& screen, RunKind kind, std::uint64_t argument);
    bool Running() const { return session_.LongRunActive(); }
    Outcome ContinueRun(std::uint64_t cycles);
    Outcome StopRun();
    double RunProgress() const { return session_.LongRunProgress(); }
    Outcome ToStart();
    Outcome GoToCycle(std::uint64_t cycle);
    void ToggleBreakpoint(int row) { session_.ToggleBreakpoint(row); }

    View Show() const;
    std::vector<int> Marks(const Screen& screen) const;
    // What a register box's number beyond its register will be kept as; empty
    // for a program box and for a number that fits.
    std::string BeyondNote(int box, const std::string& text) const;

    // The history around the current cycle: headings, rows and the line
    // above them; and all of it as CSV.
    std::vector<std::vector<std::string>> HistoryTable(std::uint64_t rows) const;
    std::string HistorySpanText(std::uint64_t rows) const;
    std::string HistoryCsv() const;

    // "Проверка": the program as the boxes show it against a test file.
    Outcome Check(const Screen& screen, const std::string& testName, const std::string& testText);
    const std::optional<CheckRun>& LastCheck() const { return check_; }
    // "Проверить" of an assignment: Check with its public tests, kept apart
    // for the verdict of its panel.
    Outcome CheckAssignment(const Screen& screen, const std::string& name, const std::string& testText);
    const std::optional<CheckRun>& LastAssignmentCheck() const { return assignmentCheck_; }

    // Open and save. An opened program replaces the program boxes and
    // clears the run; a bad file changes nothing.
    Outcome OpenProgram(const std::string& name, std::span<const std::uint8_t> bytes);
    Outcome UseProgramText(const std::string& text);
    std::optional<ProgramMemory> ScreenProgram(const Screen& screen, Outcome& outcome) const;
    void Saved(const std::string& name) { SavedAs(document_, name); }
    // What Open or New asks before the program on screen is left for another.
    std::optional<LeaveQuestion> QuestionBeforeLeavingFor(Leaving command) const {
        return QuestionBeforeLeaving(document_, command, language_);
    }
    void MadeNewDocument();

    std::string LabReportPage(const StudentDetails& student, const std::string& date) const;

    // The window's picture, help and restart (page_picture.cpp).
    // "Начать заново": the program boxes as they are now with the start
    // values of the last load, a new history at cycle 0.
    Outcome Restart(const Screen& screen);
    // The picture of the bench at the current cycle, as Вид → Схема draws it.
    std::string DatapathPicture(bool detailed, bool dark) const;
    // The box a click on a block of the picture puts the cursor in; -1 for
    // a block that stands for none.
    int BoxOfPictureBlock(const std::string& id) const;
    // The help as one HTML page, and the anchor of a box's section.
    std::string HelpPage() const;
    static std::string HelpAnchorOfBox(int box);

private:
    // The first `count` boxes of the screen read into `into`; false, with the
    // problem of the first box that holds no number, when one does.
    static bool ReadBoxes(const Screen& screen, int count, BenchState& into, Outcome& outcome);
    std::optional<BenchState> ReadScreen(const Screen& screen, Outcome& outcome) const;
    Outcome Loaded(const Screen& screen);
    Outcome Moved(std::string note = {}) const;
    Outcome LoadUnlessLoaded(const Screen& screen);
    Outcome Finished(const StopResult& result);
    void NewProgram(const ProgramMemory& program, const std::string& name, DocumentState state);

    Language language_ = Language::Russian;
    RunSession session_;
    Document document_;
    std::optional<CheckRun> check_;
    std::optional<CheckRun> assignmentCheck_;
    // The listing stays empty from the start until a program is loaded or
    // opened, as in the window.
    bool listingShown_ = false;
};

}  // namespace zelmar::page
