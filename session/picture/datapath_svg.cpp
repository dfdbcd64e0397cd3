/*
 * Draws one cycle of the bench as a standalone SVG text and returns the list of blocks it drew.
 * WorkOut gives the facts of the cycle, MakeBlocks the blocks, and a short-lived Drawing writes
 * them part by part into the caller's string. Each block becomes one group that carries its id,
 * value and explanation, so a viewer of the picture can tie a shape to the returned list. Whether
 * a block is active or changed decides its colours and line widths. All positions are fixed
 * numbers in one shared coordinate space, so moving a box means moving the wires that end at it
 * too.
 */
#include "session/picture/datapath_svg.h"

#include <array>
#include <charconv>
#include <initializer_list>

#include "core/listing.h"
#include "session/picture/datapath_cycle.h"
#include "session/picture/svg_writer.h"
#include "session/words/xml_text.h"

namespace zelmar {
namespace {

using namespace datapath;

// ---------------------------------------------------------------------------
// Writing SVG.

struct Colours {
    // Both palettes below fill these by position, so a colour added or moved here must be added or
    // moved in each of them.
    std::string_view Background, Panel, Stroke, Text, Muted, Accent, ActiveFill, RunRow, NextRow, Changed;
};

constexpr Colours kLight{"#ffffff", "#f3f4f6", "#9aa0a6", "#1f2328", "#6b7280",
                         "#1565c0", "#e3eefc", "#c8f0c8", "#fff3b0", "#b3261e"};
constexpr Colours kDark{"#1e1f22", "#2b2d31", "#6b7079", "#e6e6e6", "#9aa0a6",
                        "#6cb4ff", "#1d3552", "#2f4d2f", "#4d4520", "#ff8a80"};

enum class Anchor { Start, Middle, End };

// Lives for a single Write. It keeps references to the output, blocks, facts and options, so all
// of them must outlive it. The blocks must come from MakeBlocks, because the parts look them up by
// BlockIndex without a check.
class Drawing {
public:
    Drawing(std::string& out, const std::vector<DatapathBlock>& blocks, const CycleFacts& facts,
            const DatapathOptions& options)
        : svg_(out),
          blocks_(blocks),
          facts_(facts),
          options_(options),
          colours_(options.Palette == DatapathPalette::Dark ? kDark : kLight) {}

    void Write(const BenchState& after);

private:
    // The qualified name is needed, as this member hides the free function of the same name.
    std::string_view Say(Text text) const { return zelmar::Say(options_.Words, text); }
    std::string Letters(std::string_view benchText) const { return InLettersOf(options_.Words, benchText); }
    bool Detailed() const { return options_.Level == DatapathLevel::Detailed; }

    // Starts the group of one block; whatever is written until Close belongs to it. Each index is
    // opened once per drawing, because its id must be unique in the document. Attributes have to
    // be written before the closing ">", and data-old appears only on a changed block, so its
    // presence alone tells of a change.
    void Open(int index, std::string_view kind) {
        const DatapathBlock& block = blocks_[index];
        svg_.Raw("<g");
        svg_.Attribute("id", block.Id);
        std::string classes(kind);
        if (block.Active) classes += " active";
        if (block.Changed) classes += " changed";
        svg_.Attribute("class", classes);
        svg_.Attribute("data-value", static_cast<long>(block.Value));
        if (block.Changed) svg_.Attribute("data-old", static_cast<long>(block.Old));
        svg_.Attribute("data-explain", block.Explain);
        svg_.Raw(">");
        // A title as the first child of a group is what SVG viewers show as its tooltip; a block
        // with no explanation gets none.
        if (!block.Explain.empty()) {
            svg_.Raw("<title>");
            svg_.Escaped(block.Explain);
            svg_.Raw("</title>");
        }
    }
    void Close() { svg_.Raw("</g>\n"); }

    void Rect(int x, int y, int w, int h, bool active, std::string_view fill = {}) {
        svg_.Raw("<rect");
        svg_.Attribute("x", x);
        svg_.Attribute("y", y);
        svg_.Attribute("width", w);
        svg_.Attribute("height", h);
        svg_.Attribute("rx", 3);
        svg_.Attribute("fill", !fill.empty() ? fill : active ? colours_.ActiveFill : colours_.Panel);
        svg_.Attribute("stroke", active ? colours_.Accent : colours_.Stroke);
        svg_.Attribute("stroke-width", active ? 2 : 1);
        svg_.Raw("/>");
    }
    // Here y is the baseline of the text, not its top, and x is its left edge, middle or right
    // edge, depending on the anchor. An empty colour means the palette's text colour. The start
    // anchor is SVG's default and isn't written out.
    void Label(int x, int y, std::string_view text, int size = 11, std::string_view colour = {},
               Anchor anchor = Anchor::Start, bool bold = false) {
        svg_.Raw("<text");
        svg_.Attribute("x", x);
        svg_.Attribute("y", y);
        svg_.Attribute("font-size", size);
        svg_.Attribute("fill", colour.empty() ? colours_.Text : colour);
        if (anchor != Anchor::Start) svg_.Attribute("text-anchor", anchor == Anchor::Middle ? "middle" : "end");
        if (bold) svg_.Attribute("font-weight", "bold");
        svg_.Raw(">");
        svg_.Escaped(text);
        svg_.Raw("</text>");
    }
    // A value, or old → new where the cycle changed it.
    std::string ValueText(int index) const {
        const DatapathBlock& block = blocks_[index];
        if (block.Changed) return Number(block.Old) + "\u2192" + Number(block.Value);
        return Number(block.Value);
    }
    // A change outranks mere use: a register both active and changed takes the colour for changes.
    std::string_view ValueColour(int index) const {
        return blocks_[index].Changed ? colours_.Changed : blocks_[index].Active ? colours_.Accent : colours_.Text;
    }
    // A path through the points, with an arrow head at its end.
    void Wire(std::initializer_list<std::array<int, 2>> points, bool active) {
        svg_.Raw("<polyline fill=\"none\"");
        svg_.Attribute("stroke", active ? colours_.Accent : colours_.Stroke);
        svg_.Attribute("stroke-width", active ? 3 : 1);
        svg_.Raw(" points=\"");
        bool first = true;
        for (const auto& point : points) {
            if (!first) svg_.Raw(" ");
            first = false;
            svg_.Number(point[0]);
            svg_.Raw(",");
            svg_.Number(point[1]);
        }
        svg_.Raw("\"/>");
        // The last two points give the direction of the arrow head, so a wire needs at least two.
        // The final segment must run straight across or straight down or up, since any sideways
        // step is drawn as a horizontal head.
        const auto* end = points.end() - 1;
        const auto* from = end - 1;
        const int dx = (*end)[0] - (*from)[0];
        const int dy = (*end)[1] - (*from)[1];
        const int x = (*end)[0];
        const int y = (*end)[1];
        // For an active wire from (420,190) to (420,238) the size is 7 and the wire runs down, so
        // the base lies at y = 231, from x = 416 to x = 424, with the tip at the end point.
        const int size = active ? 7 : 5;
        int ax = 0, ay = 0, bx = 0, by = 0;
        if (dx > 0)
            ax = bx = x - size, ay = y - size / 2 - 1, by = y + size / 2 + 1;
        else if (dx < 0)
            ax = bx = x + size, ay = y - size / 2 - 1, by = y + size / 2 + 1;
        else if (dy > 0)
            ay = by = y - size, ax = x - size / 2 - 1, bx = x + size / 2 + 1;
        else
            ay = by = y + size, ax = x - size / 2 - 1, bx = x + size / 2 + 1;
        svg_.Raw("<polygon");
        svg_.Attribute("fill", active ? colours_.Accent : colours_.Stroke);
        svg_.Raw(" points=\"");
        const int corners[] = {x, y, ax, ay, bx, by};
        for (int i = 0; i < 6; ++i) {
            if (i > 0) svg_.Raw(" ");
            svg_.Number(corners[i]);
        }
        svg_.Raw("\"/>");
    }
    // A register box: its name above the value.
    void RegisterBox(int index, std::string_view kind, int x, int y, int w, int h, std::string_view name) {
        // The box, the small name and the value share one group, so the tooltip and the class
        // cover all three.
        Open(index, kind);
        Rect(x, y, w, h, blocks_[index].Active);
        Label(x + 4, y + 12, name, 9, colours_.Muted);
        Label(x + w / 2, y + h - 6, ValueText(index), 13, ValueColour(index), Anchor::Middle, true);
        Close();
    }

    // The parts, each called once by Write. Those that take the after state read values from it
    // that the blocks don't hold, such as the program text or single flag bits.
    void Program(const BenchState& after);
    void Microinstruction();
    void Registers();
    void OperandPaths();
    void Alu(const BenchState& after);
    void WriteBackPaths(const BenchState& after);
    void Sequencer(const BenchState& after);

    SvgWriter svg_;
    const std::vector<DatapathBlock>& blocks_;
    const CycleFacts& facts_;
    const DatapathOptions& options_;
    const Colours& colours_;
};

// The shapes below use absolute coordinates inside this size. The furthest right is the latch wire
// at x = 1050 and the lowest is the Y box, ending at y = 540, so anything placed beyond needs a
// larger canvas.
constexpr int kWidth = 1060;
// The flags by their bits in Flags and StReg, from bit 0.
constexpr std::array<std::string_view, 6> kFlagNames{"Z", "F3", "OVR", "C4", "P", "G"};
constexpr int kHeight = 560;

void Drawing::Write(const BenchState& after) {
    svg_.Raw("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\"");
    svg_.Attribute("width", kWidth);
    svg_.Attribute("height", kHeight);
    // The viewBox equals the width and height, so one unit is one pixel at natural size, and the
    // picture scales as a whole when it is embedded at another size.
    svg_.Raw(" viewBox=\"0 0 " + std::to_string(kWidth) + " " + std::to_string(kHeight) + "\"");
    svg_.Attribute("class", std::string("datapath ") + (options_.Palette == DatapathPalette::Dark ? "dark" : "light") +
                                (Detailed() ? " detailed" : " simple"));
    svg_.Attribute("font-family", "DejaVu Sans");
    svg_.Raw(">\n");
    // SVG paints in document order, so the background has to come before all the parts or it would
    // cover them.
    svg_.Raw("<rect x=\"0\" y=\"0\"");
    svg_.Attribute("width", kWidth);
    svg_.Attribute("height", kHeight);
    svg_.Attribute("fill", colours_.Background);
    svg_.Raw("/>\n");
    Program(after);
    Microinstruction();
    Registers();
    OperandPaths();
    Alu(after);
    WriteBackPaths(after);
    Sequencer(after);
    svg_.Raw("</svg>\n");
}

// Lists the program one line per row, 18 units apart. Row 15 ends at 28 + 15 * 18 + 17 = 315, just
// above the microinstruction box at y = 330.
void Drawing::Program(const BenchState& after) {
    Label(12, 20, Say(translate("Datapath", "Память микропрограмм")), 12, {}, Anchor::Start, true);
    const int nextRow = after.PC & 15;
    for (int i = 0; i < kProgramRows; ++i) {
        const int y = 28 + i * 18;
        Open(kProg0 + i, "row-line");
        const bool run = blocks_[kProg0 + i].Active;
        const bool next = i == nextRow;
        // The row run wins over the next row, so a row that jumps to itself shows as run. Before
        // the first cycle no row is active and only the next one is marked.
        const std::string_view fill = run ? colours_.RunRow : next ? colours_.NextRow : colours_.Background;
        svg_.Raw("<rect x=\"10\"");
        svg_.Attribute("y", y);
        svg_.Raw(" width=\"340\" height=\"17\"");
        svg_.Attribute("fill", fill);
        if (run) {
            svg_.Attribute("stroke", colours_.Accent);
            svg_.Raw(" stroke-width=\"2\"");
        }
        svg_.Raw("/>");
        // The filled triangle marks the row run and the hollow one the next row, so the two can be
        // told apart without the colours.
        std::string line = (i < 10 ? " " : "") + Number(static_cast<unsigned>(i)) +
                           (run    ? "\u25B6"
                            : next ? "\u25B7"
                                   : " ");
        line += Letters(DecodeMicroWord(after.Program, static_cast<std::uint8_t>(i)));
        Label(14, y + 13, line, 10, run || next ? colours_.Text : colours_.Muted);
        Close();
    }
}

// Shows the row run, or before the first cycle the row to run. Both cases use the same facts,
// since WorkOut decodes the word before it looks at whether a cycle ran.
void Drawing::Microinstruction() {
    const int x = 10, y = 330;
    const int height = Detailed() ? 120 : 92;
    Open(kRow, "block");
    Rect(x, y, 340, height, blocks_[kRow].Active);
    const std::string title = facts_.Ran
                                  ? Fill(Say(translate("Datapath", "Выполнена строка %1")), {Number(facts_.Row)})
                                  : Fill(Say(translate("Datapath", "Следующая строка %1")), {Number(facts_.Row)});
    Label(x + 6, y + 16, title, 12, {}, Anchor::Start, true);
    Close();
    struct FieldBox {
        int Index;
        std::string_view Name;
    };
    // This list and details below are read with the same index, so their order must match. D has
    // no separate field block, so its box here is the block kD.
    const FieldBox fields[] = {{kFieldAR, "AR"},     {kFieldCA, "CA"}, {kFieldM1, "M1"}, {kFieldM0, "M0"},
                               {kFieldFuncCO, "CO"}, {kFieldA, "A"},   {kFieldB, "B"},   {kD, "D"}};
    const MicroWord& word = facts_.Word;
    // Detailed: what each field's bits say, in two short lines.
    const std::string ron = Letters("\u0420\u041E\u041D");
    // M1 and M0 each hold a three-bit code and a shift bit, shown apart here: a DestM1 of 12 gives
    // I=4, with ShiftBit supplying the second line. The boxes themselves show the field as a
    // whole.
    const std::array<std::array<std::string, 2>, 8> details{{
        {"\u2192" + Number(word.AR & 15), ""},
        {std::string(facts_.Command->Mnemonic), ""},
        {"I=" + Number(facts_.Destination), "M1=" + Number(ShiftBit(word.DestM1))},
        {"I=" + Number(facts_.Source), "M0=" + Number(ShiftBit(word.SrcM0))},
        {"I=" + Number(facts_.Function), "CO=" + Number(facts_.CO)},
        {ron + Number(facts_.A), ""},
        {ron + Number(facts_.B), ""},
        {Number(word.D & 15), ""},
    }};
    for (int i = 0; i < 8; ++i) {
        // Eight boxes at a step of 41 just fit: the last starts at 16 + 7 * 41 = 303 and ends at
        // 342, inside the outer box that ends at 350.
        const int bx = x + 6 + i * 41;
        const int by = y + 26;
        Open(fields[i].Index, "field");
        Rect(bx, by, 39, 36, blocks_[fields[i].Index].Active);
        Label(bx + 20, by + 11, fields[i].Name, 9, colours_.Muted, Anchor::Middle);
        Label(bx + 20, by + 30, Number(blocks_[fields[i].Index].Value), 13, ValueColour(fields[i].Index),
              Anchor::Middle, true);
        if (Detailed()) {
            Label(bx + 20, by + 48, details[static_cast<std::size_t>(i)][0], 9, colours_.Muted, Anchor::Middle);
            Label(bx + 20, by + 59, details[static_cast<std::size_t>(i)][1], 9, colours_.Muted, Anchor::Middle);
        }
        // The wire is drawn inside D's group, so it shares the box's tooltip. It ends at x = 390,
        // the left edge of the operand selection.
        if (fields[i].Index == kD) {
            // D goes from the row to the operand selection.
            Wire({{bx + 39, by + 18}, {362, by + 18}, {362, 256}, {390, 256}}, blocks_[kD].Active);
        }
        Close();
    }
    // The row in words: what its source, function and destination are.
    const int textY = y + (Detailed() ? 108 : 80);
    // Built as R{function}S, then an arrow and the destination. The three table lookups stay in
    // range because WorkOut masks each code to three bits.
    const std::string text = Letters(
        std::string(SourceTexts[facts_.Source].R) + "{" + std::string(FunctionTexts[facts_.Function]) + "}" +
        std::string(SourceTexts[facts_.Source].S) + " \u2192 " + std::string(DestinationTexts[facts_.Destination]));
    Label(x + 6, textY, text, 10, colours_.Muted);
}

// Four registers to a line: register 5 stands at x = 446, y = 68. Register 15 ends at y = 184,
// just above y = 190, where the port wires start.
void Drawing::Registers() {
    Label(380, 20, Letters("\u0420\u041E\u041D"), 12, {}, Anchor::Start, true);
    for (int i = 0; i < kRegisters; ++i) {
        const int x = 380 + (i % 4) * 66;
        const int y = 28 + (i / 4) * 40;
        std::string name = Letters("\u0420\u041E\u041D") + Number(static_cast<unsigned>(i));
        // When A and B name the same register it gets both letters. B marks a register that is
        // read through port B, written by the destination, or both.
        if (facts_.Ran && facts_.ReadsA && static_cast<unsigned>(i) == facts_.A) name += " A";
        if (facts_.Ran && (facts_.ReadsB || facts_.WritesB) && static_cast<unsigned>(i) == facts_.B) name += " B";
        RegisterBox(kRon0 + i, "register", x, y, 62, 36, name);
    }
    RegisterBox(kPQ, "register", 660, 28, 80, 36, "PQ");
}

void Drawing::OperandPaths() {
    const bool ran = facts_.Ran;
    // The operand selection: which pair the source code passes on.
    Rect(390, 238, 360, 36, false);
    // The pair is named only once a cycle has run; before that the box carries just its heading.
    const std::string selection =
        std::string(Say(translate("Datapath", "Выбор операндов"))) +
        (ran ? ": R=" + Letters(SourceTexts[facts_.Source].R) + ", S=" + Letters(SourceTexts[facts_.Source].S) : "");
    Label(570, 261, selection, 10, colours_.Muted, Anchor::Middle);

    // Draws a port with its address and the value read, as in "A=3: 5". That value is from before
    // the cycle, so it may differ from the one in the register box above.
    const auto read = [&](int index, int x, std::string_view name, unsigned address) {
        Open(index, "path");
        Wire({{x, 190}, {x, 238}}, blocks_[index].Active);
        const std::string text =
            ran ? std::string(name) + "=" + Number(address) + ": " + Number(blocks_[index].Value) : std::string(name);
        Label(x + 6, 214, text, 10, blocks_[index].Active ? colours_.Accent : colours_.Muted);
        Close();
    };
    read(kPortA, 420, "A", facts_.A);
    read(kPortB, 540, "B", facts_.B);
    // PQ read by the source.
    svg_.Raw("<g class=\"path\">");
    // PQ already has its group at the register box, so this wire goes into a plain group without
    // an id. It starts at y = 64, the lower edge of that box, and so its use has to be worked out
    // here from the facts.
    Wire({{700, 64}, {700, 238}}, ran && facts_.ReadsPQ);
    Label(706, 214, "PQ", 10, ran && facts_.ReadsPQ ? colours_.Accent : colours_.Muted);
    svg_.Raw("</g>");

    // The operands run from the lower edge of the selection at y = 274 to the top of the ALU at y
    // = 318, so both x values must stay between 440 and 720.
    const auto operand = [&](int index, int x, std::string_view name) {
        Open(index, "path");
        Wire({{x, 274}, {x, 318}}, blocks_[index].Active);
        Label(x + 6, 300, ran ? std::string(name) + "=" + Number(blocks_[index].Value) : std::string(name), 12,
              blocks_[index].Active ? colours_.Accent : colours_.Muted, Anchor::Start, blocks_[index].Active);
        Close();
    };
    operand(kR, 480, "R");
    operand(kS, 660, "S");
}

void Drawing::Alu(const BenchState& after) {
    const bool ran = facts_.Ran;
    Open(kCO, "path");
    Wire({{392, 340}, {446, 340}}, blocks_[kCO].Active);
    Label(394, 334, "CO=" + Number(facts_.CO), 10, blocks_[kCO].Active ? colours_.Accent : colours_.Muted);
    Close();

    Open(kAlu, "block");
    const bool active = blocks_[kAlu].Active;
    // The outline is a trapezoid, wide at the top where R and S enter and narrow at the bottom
    // where F leaves, so Rect can't draw it.
    svg_.Raw("<polygon points=\"440,318 720,318 680,378 480,378\"");
    svg_.Attribute("fill", active ? colours_.ActiveFill : colours_.Panel);
    svg_.Attribute("stroke", active ? colours_.Accent : colours_.Stroke);
    svg_.Attribute("stroke-width", active ? 2 : 1);
    svg_.Raw("/>");
    Label(580, 338, Say(translate("Datapath", "АЛУ")), 10, colours_.Muted, Anchor::Middle);
    Label(580, 358, std::string(FunctionTexts[facts_.Function]), 13, active ? colours_.Accent : colours_.Text,
          Anchor::Middle, true);
    // C4 is a result of the cycle and is left out before the first one, while the function and CO
    // can be read from the word alone.
    if (Detailed()) {
        Label(580, 373,
              "I(3-5)=" + Number(facts_.Function) + " CO=" + Number(facts_.CO) +
                  (ran ? " C4=" + Number((after.Flags & flag::C4) ? 1 : 0) : std::string()),
              9, colours_.Muted, Anchor::Middle);
    }
    Close();

    Open(kF, "path");
    Wire({{580, 378}, {580, 410}}, blocks_[kF].Active);
    // F spreads along this bar, from which the wires to RON(B), PQ and Y start at x = 470, 640 and
    // 580. It is written by hand because Wire would put an arrow head on it.
    svg_.Raw("<polyline fill=\"none\"");
    svg_.Attribute("stroke", blocks_[kF].Active ? colours_.Accent : colours_.Stroke);
    svg_.Attribute("stroke-width", blocks_[kF].Active ? 3 : 1);
    svg_.Raw(" points=\"460,410 760,410\"/>");
    Label(586, 400, ran ? "F=" + Number(facts_.F) : std::string("F"), 12,
          blocks_[kF].Active ? colours_.Accent : colours_.Muted, Anchor::Start, blocks_[kF].Active);
    Close();

    // Flags, from the ALU.
    Open(kFlags, "register");
    const bool flagsActive = blocks_[kFlags].Active;
    // The wire leaves from the middle of the ALU's slanted right side, which is at x = 700 when y
    // = 348.
    Wire({{700, 348}, {790, 348}}, flagsActive);
    Rect(790, 326, 250, 50, flagsActive);
    Label(796, 339, Say(translate("Datapath", "Флаги (Flags)")), 9, colours_.Muted);
    Label(1034, 339, ValueText(kFlags), 11, ValueColour(kFlags), Anchor::End, true);
    // One column per name in kFlagNames, lowest bit first: Flags with bits 0 and 3 set shows 1
    // under Z and C4.
    for (int bit = 0; bit < 6; ++bit) {
        const bool set = (after.Flags >> bit) & 1;
        const int x = 796 + bit * 40;
        Label(x + 17, 356, kFlagNames[static_cast<std::size_t>(bit)], 9, colours_.Muted, Anchor::Middle);
        Label(x + 17, 370, set ? "1" : "0", 11, set ? colours_.Text : colours_.Muted, Anchor::Middle, set);
    }
    Close();
}

void Drawing::WriteBackPaths(const BenchState& after) {
    const bool ran = facts_.Ran;
    // Meaningful only for a shifting destination, which both callers check first. A right shift
    // drops bit 0 and fills bit 3; a left shift does the reverse. RON(B) takes the shifted F while
    // PQ shifts its own old value, hence the two sources. With F = 5 shifted right and RON(B) = 10
    // afterwards, the bit moved in is 1 and the bit moved out is 1.
    const auto bitsText = [&](bool pq) {
        // What entered the vacated bit and what left, read from the states.
        const unsigned oldValue = pq ? facts_.Before.PQ : facts_.F;
        const unsigned newValue = pq ? after.PQ : after.RON[facts_.B];
        const unsigned in = facts_.Right ? (newValue >> 3) & 1 : newValue & 1;
        const unsigned out = facts_.Right ? oldValue & 1 : (oldValue >> 3) & 1;
        return Fill(Say(translate("Datapath", "вдвинут %1, выдвинут %2")), {Number(in), Number(out)}) + ", ShiftMode " +
               Number(facts_.Mode);
    };

    // Into RON(B), through its shifter.
    Open(kShiftRon, "path");
    const bool ronActive = blocks_[kShiftRon].Active;
    Wire({{470, 410}, {470, 430}}, ronActive);
    Rect(400, 430, 150, 46, ronActive);
    std::string ronTitle = Letters("\u0420\u041E\u041D(B)");
    // Destinations 4 and 5 give F/2, 6 and 7 give F*2, and 2 and 3 write F as it is. Shifting must
    // be tested first, since every shifting destination also writes.
    if (ran && facts_.Shifts)
        ronTitle += facts_.Right ? " F/2" : " F*2";
    else if (ran && facts_.WritesB)
        ronTitle += " F";
    Label(406, 444, ronTitle, 10, colours_.Muted);
    if (ran && facts_.WritesB) {
        Label(475, 466, "\u2192 " + Number(after.RON[facts_.B]), 12, colours_.Accent, Anchor::Middle, true);
    }
    if (Detailed() && ran && facts_.Shifts) Label(406, 490, bitsText(false), 9, colours_.Muted);
    // The way back ends at the left edge of the register block, whichever register is written; the
    // letter B and the colour there tell which one it was.
    Wire({{400, 453}, {372, 453}, {372, 46}, {380, 46}}, ronActive);
    Close();

    // Into PQ, through its shifter.
    Open(kShiftPQ, "path");
    const bool pqActive = blocks_[kShiftPQ].Active;
    Wire({{640, 410}, {640, 430}}, pqActive);
    Rect(590, 430, 150, 46, pqActive);
    std::string pqTitle = "PQ";
    // PQ shifts only with destinations 4 and 6, and it takes F with 0. With 5 and 7 only RON(B)
    // shifts, and this path stays idle.
    if (ran && facts_.ShiftsPQ)
        pqTitle += facts_.Right ? " PQ/2" : " PQ*2";
    else if (ran && facts_.WritesPQ)
        pqTitle += " F";
    Label(596, 444, pqTitle, 10, colours_.Muted);
    if (ran && facts_.WritesPQ)
        Label(665, 466, "\u2192 " + Number(after.PQ), 12, colours_.Accent, Anchor::Middle, true);
    if (Detailed() && ran && facts_.ShiftsPQ) Label(596, 490, bitsText(true), 9, colours_.Muted);
    Wire({{740, 453}, {760, 453}, {760, 46}, {740, 46}}, pqActive);
    Close();

    // Y, out of the slice.
    Open(kY, "register");
    const bool yActive = blocks_[kY].Active;
    // With destination 2, Y carries RON(A) and not F, so the wire branches off port A at x = 420
    // and goes round the ALU. The test of ran is needed because the destination is decoded even
    // before a cycle has run.
    if (ran && facts_.Destination == 2) {
        Wire({{420, 226}, {380, 226}, {380, 520}, {590, 520}}, yActive);  // Y = RON(A)
    } else {
        Wire({{580, 410}, {580, 520}, {590, 520}}, yActive);
    }
    Rect(590, 504, 150, 36, yActive);
    Label(596, 516, "Y (VS1Out)", 9, colours_.Muted);
    Label(665, 534, ValueText(kY), 13, ValueColour(kY), Anchor::Middle, true);
    Close();
}

void Drawing::Sequencer(const BenchState& after) {
    const bool ran = facts_.Ran;
    Open(kSequencer, "block");
    const bool active = blocks_[kSequencer].Active;
    Rect(790, 28, 250, 86, active);
    Label(796, 44, Say(translate("Datapath", "Секвенсор")), 12, {}, Anchor::Start, true);
    std::string command = "CA=" + Number(facts_.Word.CA & 15) + " " + std::string(facts_.Command->Mnemonic);
    // AR is shown only for commands that name it, so an unused address doesn't look like a jump
    // target.
    if (NamesAR(*facts_.Command)) command += " AR=" + Number(facts_.Word.AR & 15);
    Label(796, 64, command, 12, active ? colours_.Accent : colours_.Text, Anchor::Start, true);
    if (ran && IsConditional(*facts_.Command)) {
        // What the command wants of its bit, what StReg held, and so whether it jumps.
        const SequencerCommand& tested = *facts_.Command;
        // The bit is read from the state before the cycle, because the same cycle may latch new
        // flags into StReg, and the after state could then contradict the outcome shown.
        const bool held = (facts_.Before.StReg & tested.TestedBit) != 0;
        const std::string condition = std::string(tested.TestedFlagName) + "=" + (tested.WantedBit ? "1" : "0") +
                                      "? StReg: " + std::string(tested.TestedFlagName) + "=" + (held ? "1" : "0") +
                                      " \u2014 " +
                                      std::string(facts_.Holds ? Say(translate("Datapath", "условие выполнено"))
                                                               : Say(translate("Datapath", "условие не выполнено")));
        Label(796, 82, condition, 10, colours_.Text);
    }
    if (ran) {
        std::string stack;
        // A pushed value is read from the state after the cycle, which is when the entry holds it.
        // Popped and merely read values come from the state before, as the cycle saw them. The
        // facts set at most one of the three, so the order of the tests has no effect.
        if (facts_.PushedEntry >= 0) {
            stack = std::string(Say(translate("Datapath", "в стек"))) + " " + Number(after.Stack[facts_.PushedEntry]);
        } else if (facts_.PoppedEntry >= 0) {
            stack = std::string(Say(translate("Datapath", "из стека"))) + " " +
                    Number(facts_.Before.Stack[facts_.PoppedEntry]);
        } else if (facts_.ReadEntry >= 0) {
            stack = std::string(Say(translate("Datapath", "вершина стека"))) + " " +
                    Number(facts_.Before.Stack[facts_.ReadEntry]);
        }
        if (!stack.empty()) Label(796, 100, stack, 10, colours_.Text);
    }
    if (Detailed()) {
        Label(1034, 106,
              Say(facts_.Command->Latches ? translate("Datapath", "защелкивает StReg")
                                          : translate("Datapath", "не защелкивает StReg")),
              9, colours_.Muted, Anchor::End);
    }
    Close();

    // StReg, with the bit the command tests.
    Open(kStReg, "register");
    const bool stActive = blocks_[kStReg].Active;
    Rect(790, 126, 250, 44, stActive);
    Label(796, 139, "StReg", 9, colours_.Muted);
    Label(1034, 139, ValueText(kStReg), 11, ValueColour(kStReg), Anchor::End, true);
    // Only the first four flag names are drawn here. The frame goes around the bit the command
    // tests, and only after a cycle.
    for (int bit = 0; bit < 4; ++bit) {
        const bool tested = ran && facts_.Command->TestedBit == (1u << bit);
        const bool set = (facts_.Before.StReg >> bit) & 1;
        const int x = 850 + bit * 46;
        if (tested) {
            svg_.Raw("<rect");
            svg_.Attribute("x", x);
            svg_.Attribute("y", 142);
            svg_.Raw(" width=\"36\" height=\"26\" fill=\"none\"");
            svg_.Attribute("stroke", colours_.Accent);
            svg_.Raw(" stroke-width=\"2\"/>");
        }
        Label(x + 18, 153, kFlagNames[static_cast<std::size_t>(bit)], 9, colours_.Muted, Anchor::Middle);
        const bool now = (after.StReg >> bit) & 1;
        // In detail a bit that the cycle changed shows both values, as in 0→1, and otherwise just
        // the new one. With no cycle run the two states are equal, so no arrow appears.
        Label(x + 18, 166, Detailed() && set != now ? Number(set) + "\u2192" + Number(now) : Number(now), 11,
              tested ? colours_.Accent : colours_.Text, Anchor::Middle, tested);
    }
    Close();

    // The latch from Flags into StReg.
    Open(kLatch, "path");
    // Leads from the middle of the right edge of Flags, around the outside, to the middle of the
    // right edge of StReg.
    Wire({{1040, 351}, {1050, 351}, {1050, 148}, {1040, 148}}, blocks_[kLatch].Active);
    Close();

    // The stack and SP.
    Label(796, 192, Say(translate("Datapath", "Стек")), 10, colours_.Muted);
    for (int i = 0; i < kStackEntries; ++i) {
        RegisterBox(kStack0 + i, "register", 850 + i * 48, 180, 44, 36, "[" + Number(static_cast<unsigned>(i)) + "]");
    }
    RegisterBox(kSP, "register", 790, 222, 56, 36, "SP");
    {
        // Where SP points: the next free entry.
        const int x = 850 + (after.SP & 3) * 48 + 22;
        // A small triangle with its tip at y = 218, just under the stack boxes that end at 216.
        // With SP 2 its centre is 850 + 2 * 48 + 22 = 968, the middle of entry 2. SP is taken
        // after the cycle, so a push has already moved the mark on.
        svg_.Raw("<polygon");
        svg_.Raw(" points=\"");
        svg_.Number(x);
        svg_.Raw(",218 ");
        svg_.Number(x - 5);
        svg_.Raw(",226 ");
        svg_.Number(x + 5);
        svg_.Raw(",226\"");
        svg_.Attribute("fill", blocks_[kSP].Active ? colours_.Accent : colours_.Stroke);
        svg_.Raw("/>");
    }

    // The next address and PC.
    Open(kVU1Out, "path");
    Rect(790, 270, 110, 40, blocks_[kVU1Out].Active);
    Label(796, 283, "VU1Out", 9, colours_.Muted);
    Label(845, 304, ValueText(kVU1Out), 13, ValueColour(kVU1Out), Anchor::Middle, true);
    // The arrow stops two units short of the PC box, which starts at x = 930.
    Wire({{900, 290}, {928, 290}}, blocks_[kVU1Out].Active);
    Close();
    RegisterBox(kPC, "register", 930, 270, 110, 40, "PC");
}

}  // namespace

// Replaces whatever the string held. The returned blocks are the ones the drawing was made from,
// so ids and values in the list and in the picture agree. A null record draws the bench before its
// first cycle.
std::vector<DatapathBlock> WriteDatapathSvg(std::string& out, const BenchState& after, const CycleRecord* record,
                                            const DatapathOptions& options) {
    out.clear();
    // The facts use the same language as the labels, so the tooltips match the text around them.
    const CycleFacts facts = WorkOut(after, record, options.Words);
    std::vector<DatapathBlock> blocks = MakeBlocks(after, facts);
    Drawing(out, blocks, facts, options).Write(after);
    return blocks;
}

std::string DatapathSvg(const BenchState& after, const CycleRecord* record, const DatapathOptions& options) {
    std::string out;
    // Room reserved in advance to save regrowing the string while it is written; a longer picture
    // still fits, as the string grows when needed.
    out.reserve(48 * 1024);
    WriteDatapathSvg(out, after, record, options);
    return out;
}

std::vector<DatapathBlock> WriteDatapathSvg(std::string& out, const BenchRun& run, const DatapathOptions& options) {
    const std::optional<CycleRecord>& last = run.LastCycle();
    // An empty optional becomes a null pointer, the sign for no cycle yet. The pointer leads into
    // the record held by last, which stays alive through the call.
    return WriteDatapathSvg(out, run.Current(), last ? &*last : nullptr, options);
}

std::string DatapathSvg(const BenchRun& run, const DatapathOptions& options) {
    const std::optional<CycleRecord>& last = run.LastCycle();
    return DatapathSvg(run.Current(), last ? &*last : nullptr, options);
}

}  // namespace zelmar
