/*
 * Turns the text of a value change dump, or of sigrok's CSV, into plain tables that tests can
 * query. ReadVcd goes word by word: scopes and variables declare the full names, then each time
 * mark sets the time under which the changes after it are recorded. ValueAt searches those lists
 * and relies on their rising time order, which is the order of the dump. Both lookups throw
 * std::out_of_range for an unknown name.
 */
#include "tests/support/vcd_reader.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace zelmar::testing {
namespace {

// The highest digit comes first: "101" goes through 1 and 2 to 5. A single x or z makes the whole
// value unknown, even when the other bits are given.
std::optional<std::uint64_t> Binary(const std::string& digits) {
    std::uint64_t value = 0;
    for (const char digit : digits) {
        if (digit != '0' && digit != '1') return std::nullopt;
        value = value * 2 + static_cast<std::uint64_t>(digit - '0');
    }
    return value;
}

// The words of a section up to its "$end".
std::string SectionText(std::istringstream& in) {
    std::string text;
    for (std::string word; in >> word && word != "$end";) text += (text.empty() ? "" : " ") + word;
    return text;
}

}  // namespace

std::optional<std::uint64_t> VcdDump::ValueAt(const std::string& name, std::uint64_t time) const {
    const auto found = Changes.find(name);
    if (found == Changes.end()) throw std::out_of_range("no signal " + name);
    std::optional<std::uint64_t> value;
    // The last change at or before the time holds: with changes at 0, 5 and 9, time 7 takes the
    // one at 5 and time 9 the one at 9. Before the first change the result is empty.
    for (const auto& [at, changed] : found->second) {
        if (at > time) break;
        value = changed;
    }
    return value;
}

VcdDump ReadVcd(const std::string& text) {
    VcdDump dump;
    std::istringstream in(text);
    std::vector<std::string> scopes;
    std::map<std::string, std::vector<std::string>> namesOf;  // an identifier may name several signals
    std::uint64_t time = 0;
    const auto change = [&](const std::string& id, std::optional<std::uint64_t> value) {
        // An identifier that no $var has declared makes at() throw.
        for (const std::string& name : namesOf.at(id)) dump.Changes[name].push_back({time, value});
    };
    for (std::string word; in >> word;) {
        if (word == "$version") {
            dump.Version = SectionText(in);
        } else if (word == "$timescale") {
            dump.Timescale = SectionText(in);
        } else if (word == "$scope") {
            std::string kind, name;
            in >> kind >> name;
            scopes.push_back(name);
            SectionText(in);
        } else if (word == "$upscope") {
            scopes.pop_back();
            SectionText(in);
        } else if (word == "$var") {
            std::istringstream var(SectionText(in));
            std::string type, id, name;
            int width = 0;
            var >> type >> width >> id >> name;
            std::string full;
            for (const std::string& scope : scopes) full += scope + ".";
            full += name;
            namesOf[id].push_back(full);
            dump.Widths[full] = width;
            // Makes an empty list, so that a declared signal that never changes reads as unknown
            // instead of throwing.
            dump.Changes[full];
        } else if (word == "$dumpvars" || word == "$end" || word == "$enddefinitions") {
            // Only the keyword is passed over: the initial values inside $dumpvars are read as
            // ordinary changes.
            continue;
        } else if (word.front() == '$') {
            SectionText(in);
        } else if (word.front() == '#') {
            time = std::stoull(word.substr(1));
            dump.LastTime = std::max(dump.LastTime, time);
        } else if (word.front() == 'b' || word.front() == 'B') {
            // In "b101 !" the identifier is a word of its own, while in a one-bit change such as
            // "1!" it is joined to the value.
            std::string id;
            in >> id;
            change(id, Binary(word.substr(1)));
        } else {
            change(word.substr(1), Binary(word.substr(0, 1)));
        }
    }
    return dump;
}

int SampleTable::Column(const std::string& channel) const {
    const auto found = std::find(Channels.begin(), Channels.end(), channel);
    if (found == Channels.end()) throw std::out_of_range("no channel " + channel);
    return static_cast<int>(found - Channels.begin());
}

SampleTable ReadSigrokCsv(const std::string& text) {
    SampleTable table;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line.front() == ';' || line.rfind("META", 0) == 0) continue;
        std::vector<std::string> cells;
        std::istringstream fields(line);
        for (std::string cell; std::getline(fields, cell, ',');) cells.push_back(cell);
        // The first line kept names the channels. Every later cell goes through stoi, which throws
        // on one that does not start with a number.
        if (table.Channels.empty()) {
            table.Channels = cells;
            continue;
        }
        std::vector<int> sample;
        for (const std::string& cell : cells) sample.push_back(std::stoi(cell));
        table.Samples.push_back(sample);
    }
    return table;
}

}  // namespace zelmar::testing
