/*
 * Builds the help as one HTML page: it takes the body in the chosen language, puts generated
 * tables in place of the marker comments and wraps the result in a head and style. The tables are
 * built from the same texts and functions that write listings and program text, so a change there
 * reaches the help as well. Each builder collects its rows and hands them to Table, which sends
 * every cell through Cell. The two lookups at the end give the anchors for a field or a register
 * box.
 */
#include "session/help/help_page.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "core/bench_state.h"
#include "core/listing.h"
#include "core/program_text.h"
#include "session/bench/field_meanings.h"
#include "session/report/lab_report_html.h"

namespace zelmar {
namespace {

#include "session/help/help_pages.inc"

using Row = std::vector<std::string>;

// The text is escaped here, so callers pass plain text, and any markup in it would show as
// characters. The tag goes in as it is and must be a bare element name.
std::string Cell(const char* tag, const std::string& text) {
    return std::string("<") + tag + ">" + HtmlEscaped(text) + "</" + tag + ">";
}

// Tables with lines, as a plain HTML viewer draws them too.
std::string Table(const Row& heading, const std::vector<Row>& rows) {
    std::string html = "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n<tr>";
    for (const std::string& text : heading) html += Cell("th", text);
    html += "</tr>\n";
    for (const Row& row : rows) {
        html += "<tr>";
        for (const std::string& text : row) html += Cell("td", text);
        html += "</tr>\n";
    }
    return html + "</table>\n";
}

std::string Said(Language language, Text text) { return InLettersOf(language, Say(language, text)); }

// A code as a row of the program text writes it, "fn=subr"; the heading
// says which item adds 8.
std::string InText(int fieldIndex, unsigned code) { return FieldInText(fieldIndex, static_cast<std::uint8_t>(code)); }
// extraBit is the item itself, so "ci=1" yields a heading that ends in "(+8: ci=1)".
std::string InTextHeading(Language language, std::string_view extraBit) {
    return Fill(Said(language, translate("Help", "В тексте программы (+8: %1)")), {extraBit});
}

std::string FunctionTable(Language language) {
    std::vector<Row> rows;
    // One row covers two codes of the field: function 3 is listed as 3 and 11, with a formula for
    // each value of CO. InText gets the code without the 8, which is why the heading of that
    // column explains the extra item.
    for (unsigned function = 0; function < 8; ++function) {
        rows.push_back({Number(function), Number(function + 8), InText(field::FuncCO, function),
                        std::string(FunctionTexts[function]), FunctionFormula(function, 0, language),
                        FunctionFormula(function, 1, language)});
    }
    return Table(
        {Said(language, translate("Help", "Код, CO = 0")), Said(language, translate("Help", "Код, CO = 1")),
         InTextHeading(language, "ci=1"), Said(language, translate("Help", "В расшифровке")), "CO = 0", "CO = 1"},
        rows);
}

std::string SourceTable(Language language) {
    std::vector<Row> rows;
    // M0 changes the code but not the operands, so each row has two codes and a single pair of R
    // and S.
    for (unsigned source = 0; source < 8; ++source) {
        rows.push_back({Number(source), Number(source + 8), InText(field::SrcM0, source),
                        InLettersOf(language, SourceTexts[source].R), InLettersOf(language, SourceTexts[source].S)});
    }
    return Table({Said(language, translate("Help", "Код, M0 = 0")), Said(language, translate("Help", "Код, M0 = 1")),
                  InTextHeading(language, "m0=1"), "R", "S"},
                 rows);
}

std::string DestinationTable(Language language) {
    std::vector<Row> rows;
    for (unsigned destination = 0; destination < 8; ++destination) {
        rows.push_back({Number(destination), Number(destination + 8), InText(field::DestM1, destination),
                        InLettersOf(language, DestinationTexts[destination]),
                        Said(language, kDestinationHelp[destination])});
    }
    return Table({Said(language, translate("Help", "Код, M1 = 0")), Said(language, translate("Help", "Код, M1 = 1")),
                  InTextHeading(language, "m1=1"), Said(language, translate("Help", "В расшифровке")),
                  Said(language, translate("Help", "Действие"))},
                 rows);
}

std::string ShiftTable(Language language) {
    std::vector<Row> rows;
    // Starts at the first destination that shifts because kShiftHelp has rows only from there on.
    // A lower start would make the unsigned subtraction below wrap and index far outside the
    // table.
    for (unsigned destination = kFirstShiftingDestination; destination < 8; ++destination) {
        Row row{Number(destination) + " " + InLettersOf(language, DestinationTexts[destination])};
        for (const Text& shift : kShiftHelp[destination - kFirstShiftingDestination]) {
            row.push_back(Said(language, shift));
        }
        rows.push_back(row);
    }
    Row heading{Said(language, translate("Help", "Назначение"))};
    // The entries in a row of kShiftHelp must stand in the order of the modes 0 to 3, as the cells
    // are added without looking at a mode number.
    for (unsigned mode = 0; mode < 4; ++mode) heading.push_back("ShiftMode " + Number(mode));
    return Table(heading, rows);
}

std::string CommandTable(Language language) {
    std::vector<Row> rows;
    // All 16 values of this field are separate commands, with no bit that adds 8, so one code
    // column is enough.
    for (unsigned code = 0; code < 16; ++code) {
        rows.push_back({Number(code), InText(field::CA, code), CommandText(static_cast<std::uint8_t>(code)),
                        Said(language, kCommandHelp[code])});
    }
    return Table({Said(language, translate("Help", "Код")), Said(language, translate("Help", "В тексте программы")),
                  Said(language, translate("Help", "Команда")), Said(language, translate("Help", "Действие"))},
                 rows);
}

struct TablePlace {
    std::string_view Marker;
    std::string (*Build)(Language);
};

// A marker must match the comment in the help text character for character, in both languages.
constexpr std::array<TablePlace, 5> kTablePlaces{{
    {"<!--table:functions-->", FunctionTable},
    {"<!--table:sources-->", SourceTable},
    {"<!--table:destinations-->", DestinationTable},
    {"<!--table:shifts-->", ShiftTable},
    {"<!--table:commands-->", CommandTable},
}};

// Indexed by field number, so the order has to follow the constants of the field namespace; a swap
// would open the help at the wrong field.
constexpr std::array<std::string_view, kFieldsPerRow> kFieldAnchors{
    "field-d", "field-b", "field-a", "field-funcco", "field-srcm0", "field-destm1", "field-ca", "field-ar",
};

// Indexed by the value of RegisterBox, so a new or moved enumerator needs the same change here.
constexpr std::array<std::string_view, 9> kRegisterAnchors{
    "reg-ron", "reg-pq", "reg-stack", "reg-sp", "reg-pc", "reg-flags", "reg-streg", "reg-vs1out", "reg-vu1out",
};

}  // namespace

std::string HelpPage(Language language) {
    std::string body(language == Language::English ? kHelpEnglish : kHelpRussian);
    for (const TablePlace& place : kTablePlaces) {
        // Only the first occurrence of a marker is replaced. A marker missing from the body is
        // passed over without an error, and the page simply lacks that table.
        const std::size_t at = body.find(place.Marker);
        if (at != std::string::npos) body.replace(at, place.Marker.size(), place.Build(language));
    }
    const std::string title = Said(language, translate("Help", "Справка"));
    // The body goes in unescaped because it is HTML already; the title is plain text and has to be
    // escaped.
    return "<!DOCTYPE html>\n<html lang=\"" + std::string(language == Language::English ? "en" : "ru") +
           "\">\n<head><meta charset=\"utf-8\"><title>" + HtmlEscaped(title) +
           "</title>\n<style>th { text-align: left; } td, th { padding: 2px 6px; }</style></head>\n<body>\n" + body +
           "</body>\n</html>\n";
}

// The mask keeps the index within the eight anchors: 8 gives the anchor of field 0 rather than a
// read past the end.
std::string_view HelpAnchorOfField(int fieldIndex) { return kFieldAnchors[static_cast<std::size_t>(fieldIndex & 7)]; }

// There is no mask here, so the value must be a real enumerator, below the size of the array.
std::string_view HelpAnchorOf(RegisterBox which) { return kRegisterAnchors[static_cast<std::size_t>(which)]; }

}  // namespace zelmar
