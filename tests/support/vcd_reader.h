#pragma once

// A value change dump read back as the tests need it: every signal by its
// full name ("zelmar.row.CA"), its value at any time, unknown (x) as
// nothing; and sigrok's CSV of one, a sample a time unit.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zelmar::testing {

struct VcdDump {
    std::string Version;
    std::string Timescale;
    std::uint64_t LastTime = 0;
    std::map<std::string, int> Widths;
    std::map<std::string, std::vector<std::pair<std::uint64_t, std::optional<std::uint64_t>>>> Changes;

    // The value at `time`; throws for a name the dump does not declare.
    std::optional<std::uint64_t> ValueAt(const std::string& name, std::uint64_t time) const;
};

VcdDump ReadVcd(const std::string& text);

// sigrok-cli's CSV (-O csv:label=channel:dedup=false): the channels' names
// and a row of 0 and 1 a sample.
struct SampleTable {
    std::vector<std::string> Channels;
    std::vector<std::vector<int>> Samples;
    int Column(const std::string& channel) const;
};

SampleTable ReadSigrokCsv(const std::string& text);

}  // namespace zelmar::testing
