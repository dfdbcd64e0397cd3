#pragma once

#include <string>
#include <vector>

#include "core/bench_run.h"
#include "core/explain.h"
#include "core/long_run.h"
#include "session/words/words.h"

namespace zelmar {

// The status line of a run: the cycle, and what the cycle that led there
// did, in the words of `language`; empty at cycle 0.
std::string CycleCaption(const BenchRun& run, Language language);
std::string Explanation(const BenchRun& run, Language language);
std::string ExplainCycleIn(Language language, const BenchState& before, const BenchState& after);
// The same words part by part.
CycleAccount AccountOfCycleIn(Language language, const BenchState& before, const BenchState& after);

// Why a long run ended, with the cycle it ended on. `limit` is the limit
// it was given.
std::string DescribeOutcome(const StopResult& result, const BenchState& now, std::uint64_t limit, Language language);

// The notes of the run commands.
std::string AtFirstCycle(Language language);  // a step back from cycle 0
std::string LongRunGoesOn(Language language);
// What "Начать заново" took: the program on screen, the boxes named in
// `typed` as typed, the other start values as the last load had them.
std::string RestartedNote(const std::vector<std::string>& typed, Language language);
// A cycle asked for beyond the last one run; `why` says how the run that
// ended there ended, if one did.
std::string BeyondLastCycle(std::uint64_t asked, std::uint64_t last, const std::string& why, Language language);

}  // namespace zelmar
