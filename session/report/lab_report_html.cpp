/*
 * Builds one HTML string from a LabReport. LabReportHtml writes the head, the title table and then
 * the sections, handing each block to Block, which picks the markup by kind and passes tables on
 * to Table and Row. Report text goes through HtmlEscaped on its way into the markup, while
 * pictures go through Base64 into data: URIs, so the page needs no other file. Nothing is kept
 * between calls.
 */
#include "session/report/lab_report_html.h"

namespace zelmar {
namespace {

// The picture's width in CSS pixels: the text width of an A4 page with
// 2 cm margins (170 mm at 96 pixels an inch), so it fills the page width.
constexpr int kPictureWidth = 642;

// Black on white with ruled cells, so that a black-and-white print reads as
// well as the screen.
constexpr std::string_view kStyle =
    "body { font-family: 'DejaVu Sans', sans-serif; font-size: 9pt; color: black; background: white; }\n"
    "h1 { font-size: 15pt; }\n"
    "h2 { font-size: 12pt; margin-top: 14px; }\n"
    "table.grid { border-collapse: collapse; }\n"
    "table.grid th, table.grid td { border: 1px solid black; padding: 2px 4px; }\n"
    "table.grid th { background: #dddddd; font-weight: bold; }\n"
    "table.facts td { padding: 1px 6px 1px 0; }\n"
    "pre, .code, .verbatim { font-family: 'DejaVu Sans Mono', monospace; font-size: 8pt; }\n"
    ".verbatim { white-space: nowrap; }\n"
    "img { max-width: 100%; }\n";

// `tag` and `attributes` enter the markup unescaped, so report text must not be passed in them. A
// non-empty `attributes` has to begin with a space, or it would run into the tag name.
std::string Row(const ReportCells& cells, std::string_view tag, std::string_view attributes) {
    std::string html = "<tr>";
    for (const std::string& cell : cells) {
        html +=
            "<" + std::string(tag) + std::string(attributes) + ">" + HtmlEscaped(cell) + "</" + std::string(tag) + ">";
    }
    return html + "</tr>\n";
}

// Each row is written with just the cells it holds: a row shorter than the header is not padded.
// The border attributes rule the cells even where a renderer does not apply kStyle.
std::string Table(const ReportTable& table) {
    std::string html = "<table class=\"grid\" border=\"1\" cellspacing=\"0\" cellpadding=\"2\">\n<thead>" +
                       Row(table.Header, "th", "") + "</thead>\n<tbody>\n";
    for (const ReportCells& row : table.Rows) html += Row(row, "td", " class=\"code\"");
    return html + "</tbody>\n</table>\n";
}

// The switch has no default, so a compiler can warn when a Kind is added without a case here;
// until then such a block gives an empty string.
std::string Block(const ReportBlock& block, std::span<const std::uint8_t> windowPng) {
    switch (block.Type) {
        case ReportBlock::Kind::Paragraph: return "<p>" + HtmlEscaped(block.Text) + "</p>\n";
        case ReportBlock::Kind::Table: return Table(block.Table);
        case ReportBlock::Kind::Preformatted: return "<pre>" + HtmlEscaped(block.Text) + "</pre>\n";
        case ReportBlock::Kind::WindowPicture:
            return "<p><img width=\"" + std::to_string(kPictureWidth) +
                   "\" alt=\"Окно стенда\" src=\"data:image/png;base64," + Base64(windowPng) + "\"/></p>\n";
        case ReportBlock::Kind::TimingPicture:
            // No width is set, so the diagram keeps its own size up to the style's max-width,
            // whereas the other two pictures are drawn at kPictureWidth. Encoding the SVG also
            // keeps its quotes and angle brackets from ending the attribute.
            return "<p><img alt=\"Временная диаграмма\" src=\"data:image/svg+xml;base64," +
                   Base64({reinterpret_cast<const std::uint8_t*>(block.Text.data()), block.Text.size()}) + "\"/></p>\n";
        case ReportBlock::Kind::DatapathPicture:
            return "<p><img width=\"" + std::to_string(kPictureWidth) +
                   "\" alt=\"Схема стенда\" src=\"data:image/svg+xml;base64," +
                   Base64({reinterpret_cast<const std::uint8_t*>(block.Text.data()), block.Text.size()}) + "\"/></p>\n";
    }
    return {};
}

}  // namespace

// One pass over the bytes, so the & of an added entity is not escaped again: a<b&c becomes
// a&lt;b&amp;c. UTF-8 text survives because the bytes of a multi-byte character are all above the
// ASCII range. An apostrophe passes unchanged, so attribute values must stand in double quotes.
std::string HtmlEscaped(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '&': escaped += "&amp;"; break;
            case '"': escaped += "&quot;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

// Packs three bytes into 24 bits and writes them as four 6-bit characters. The single byte 0x4D
// gives the indices 19 and 16, then two fillers: "TQ==".
std::string Base64(std::span<const std::uint8_t> bytes) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::size_t left = bytes.size() - at;
        // Bytes missing from the last group count as zero; the tests on `left` also keep the reads
        // inside the span.
        const std::uint32_t group = static_cast<std::uint32_t>(bytes[at]) << 16 |
                                    (left > 1 ? static_cast<std::uint32_t>(bytes[at + 1]) << 8 : 0) |
                                    (left > 2 ? bytes[at + 2] : 0);
        text += kAlphabet[(group >> 18) & 63];
        text += kAlphabet[(group >> 12) & 63];
        text += left > 1 ? kAlphabet[(group >> 6) & 63] : '=';
        text += left > 2 ? kAlphabet[group & 63] : '=';
    }
    return text;
}

std::string LabReportHtml(const LabReport& report, std::span<const std::uint8_t> windowPng) {
    std::string html = "<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\"/>\n<title>" +
                       HtmlEscaped(report.Heading) + "</title>\n<style>\n" + std::string(kStyle) +
                       "</style>\n</head>\n<body>\n<h1>" + HtmlEscaped(report.Heading) +
                       "</h1>\n<table class=\"facts\">\n";
    for (const ReportFact& fact : report.TitleBlock) {
        html += "<tr><td><b>" + HtmlEscaped(fact.Label) + "</b></td><td" +
                (fact.Verbatim ? " class=\"verbatim\"" : "") + ">" + HtmlEscaped(fact.Value) + "</td></tr>\n";
    }
    html += "</table>\n";
    for (const ReportSection& section : report.Sections) {
        // A face with no picture of its window (the page) leaves its section out.
        const bool onlyWindowPicture =
            section.Blocks.size() == 1 && section.Blocks[0].Type == ReportBlock::Kind::WindowPicture;
        // Tested before the heading is written, so no title is left with nothing under it. A
        // section that holds other blocks besides the picture is kept.
        if (onlyWindowPicture && windowPng.empty()) continue;
        html += "<h2>" + HtmlEscaped(section.Title) + "</h2>\n";
        for (const ReportBlock& block : section.Blocks) html += Block(block, windowPng);
    }
    return html + "</body>\n</html>\n";
}

}  // namespace zelmar
