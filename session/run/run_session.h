#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "core/bench_run.h"
#include "core/long_run.h"
#include "session/run/row_markers.h"

namespace zelmar {

// The run a student is in, as every face keeps it: the run and its history,
// whether the screen's values were taken since the last reset, the rows
// marked as stops, and a long run while one goes on. A face reads the
// screen, hands the state in, and shows what it gets back.
class RunSession {
public:
    // Where "run to a row" and "run until it stops" give up.
    static constexpr std::uint64_t kRunLimit = 100'000;

    const BenchRun& Run() const { return run_; }
    const BenchState& Current() const { return run_.Current(); }

    // A new run and history from `start`, at cycle 0.
    void Load(const BenchState& start);
    // A new run from `start` that the next step takes the screen again for:
    // after a reset, another program, a restored copy.
    void Restart(const BenchState& start);
    // Whether the screen was taken since the last restart.
    bool CommandsLoaded() const { return commandsLoaded_; }
    void SetCommandsLoaded(bool loaded) { commandsLoaded_ = loaded; }

    const CycleRecord& Step();
    // False at cycle 0, where nothing ran before.
    bool StepBack();
    // Backwards through the history, forwards by running.
    void GoTo(std::uint64_t cycle);

    // The row executed last (0 before any cycle) and the row markers.
    int PrevPC() const;
    RowMarkers Markers() const;

    // Breakpoints belong to the program: bit r stops a run before row r.
    std::uint16_t Breakpoints() const { return breakpoints_; }
    bool IsBreakpoint(int row) const { return (breakpoints_ >> (row & 15)) & 1; }
    void ToggleBreakpoint(int row);
    void SetBreakpoints(std::uint16_t rows) { breakpoints_ = rows; }
    void ClearBreakpoints() { breakpoints_ = 0; }

    // The stop rules of the run commands.
    StopRule StepsRule(std::uint64_t steps) const;
    StopRule ToRowRule(int row) const;
    StopRule UntilStopRule() const;

    // A long run, advanced by the face in slices; the result once it ended.
    void StartLongRun(const StopRule& rule);
    bool LongRunActive() const { return longRun_ != nullptr; }
    std::optional<StopResult> AdvanceLongRun(std::uint64_t cycles);
    StopResult StopLongRun();
    // From 0 to 1: how far the long run is.
    double LongRunProgress() const;
    // The repeat the last run of this history found, while the history
    // still holds it.
    std::optional<StopResult> LoopFound() const;

private:
    std::optional<StopResult> Finished(std::optional<StopResult> result);

    BenchRun run_;
    bool commandsLoaded_ = false;
    std::uint16_t breakpoints_ = 0;
    std::unique_ptr<LongRun> longRun_;
    std::optional<StopResult> loop_;
};

}  // namespace zelmar
