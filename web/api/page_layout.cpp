/*
 * Converts between the bench's C++ tables and JavaScript values through emscripten's val. Box
 * texts go both ways as one joined string, while the layout, the flag bits and the command table
 * only go out, as plain objects and arrays. Nothing is kept between calls, so each call builds its
 * result anew.
 */
#include "web/api/page_layout.h"

#include <string>
#include <string_view>

#include "core/registers.h"
#include "session/bench/screen_bench.h"
#include "session/bench/shown_layout.h"
#include "session/commands/command_table.h"
#include "session/bench/field_meanings.h"
#include "web/api/page_views.h"

namespace zelmar::page {

using emscripten::val;

Screen ScreenOf(const val& texts) {
    Screen screen;
    // Joining an empty array gives an empty string, which the code below would turn into a screen
    // of one empty box.
    if (texts["length"].as<unsigned>() == 0) return screen;
    const std::string lines = texts.call<std::string>("join", std::string("\n"));
    std::size_t start = 0;
    for (std::size_t end = lines.find('\n'); end != std::string::npos; end = lines.find('\n', start)) {
        screen.push_back(lines.substr(start, end - start));
        start = end + 1;
    }
    // The text after the last break is a box too, even when it is empty: the texts "a", "" and "b"
    // join with two breaks and come back as three boxes.
    screen.push_back(lines.substr(start));
    return screen;
}

val TextsOf(const Screen& screen) {
    // JavaScript's split turns an empty string into an array of one empty text, so a screen
    // without boxes needs its own answer.
    if (screen.empty()) return val::array();
    std::string lines = screen.front();
    for (std::size_t box = 1; box < screen.size(); ++box) lines.append("\n").append(screen[box]);
    return val(lines).call<val>("split", std::string("\n"));
}

val LayoutObject() {
    val object = val::object();
    object.set("rows", kProgramRows);
    object.set("fields", kFieldsPerRow);
    object.set("stackBox", kStackBox);
    object.set("stackEntries", kStackEntries);
    object.set("registerBox", kRegisterBox);
    object.set("registers", kRegisters);
    object.set("boxCount", kBoxCount);
    val singles = val::object();
    // The loop stops before the first RON register, so those get no entry by name.
    for (int index = 0; index < kFirstRONRegister; ++index) {
        singles.set(std::string(kRegisterNames[static_cast<std::size_t>(index)]), BoxOfRegister(index));
    }
    object.set("singles", singles);
    object.set("screenFields", ArrayOf(kScreenFieldOrder));
    val headings = val::array();
    for (const std::string_view heading : kFieldCaptions) headings.call<void>("push", std::string(heading));
    object.set("fieldHeadings", headings);
    val flags = val::array();
    for (const ShownFlag& shown : kShownFlags) flags.call<void>("push", std::string(shown.Name));
    object.set("flagNames", flags);
    object.set("latchedFlags", kLatchedFlagsShown);
    val markers = val::object();
    markers.set("executed", static_cast<int>(RowMarker::Executed));
    markers.set("next", static_cast<int>(RowMarker::Next));
    object.set("markers", markers);
    val boxMarks = val::object();
    boxMarks.set("beyondField", box_mark::BeyondField);
    boxMarks.set("notANumber", box_mark::NotANumber);
    boxMarks.set("typed", box_mark::Typed);
    object.set("boxMarks", boxMarks);
    return object;
}

val ShownFlagBits(std::uint8_t value, std::size_t count) {
    val bits = val::array();
    // A count above the size of kShownFlags yields only as many entries as the table has.
    for (std::size_t i = 0; i < count && i < kShownFlags.size(); ++i) {
        bits.call<void>("push", (value & kShownFlags[i].Bit) != 0 ? 1 : 0);
    }
    return bits;
}

val CommandTableObject(Language language) {
    val table = val::array();
    for (const BenchCommand& command : BenchCommands()) {
        val entry = val::object();
        entry.set("id", std::string(command.Id));
        entry.set("caption", CaptionOf(command, language));
        entry.set("key", std::string(command.Key));
        // The Russian text decides for either language whether a command has help; without it the
        // entry is an empty string, so the key is present on every command.
        entry.set("help", command.Help.Russian.empty() ? std::string() : std::string(Say(language, command.Help)));
        entry.set("helpAnchor", std::string(command.HelpAnchor));
        table.call<void>("push", entry);
    }
    return table;
}

}  // namespace zelmar::page
