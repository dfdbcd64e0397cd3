/*
 * Builds a one-line account of an executed cycle from the bench states before and after it.
 * ExplainCycle joins three parts, for the sequencer, the ALU and the write, and each decodes the
 * command row from the state before. Written values and the next row are taken from the state
 * after, while the ALU result is computed again on a copy. One table of conditions decides both
 * which flag test is reported and whether StReg is called latched.
 */
#include "cli/explain.h"

#include <array>
#include <string_view>

#include "core/alu.h"
#include "core/listing.h"

namespace zelmar {
namespace {

// An empty flagName marks a command that tests nothing; mask and wanted then have no meaning.
struct Condition {
    std::string_view flagName;
    std::uint8_t mask;
    bool wanted;
};

// The StReg bit each conditional command tests; unconditional ones test none.
constexpr std::array<Condition, 16> kConditions{{
    {"Z", flag::Z, false}, {}, {}, {},
    {"Z", flag::Z, false}, {}, {}, {},
    {"Z", flag::Z, false}, {}, {}, {"C4", flag::C4, false},
    {"Z", flag::Z, true}, {"F3", flag::F3, true}, {"OVR", flag::OVR, true}, {"C4", flag::C4, true},
}};

std::string Number(unsigned value) { return std::to_string(value); }

std::string SequencerAccount(const BenchState& before, const BenchState& after) {
    const MicroWord& word = CurrentWord(before);
    const std::uint8_t command = word.CA & 15;
    std::string text(CommandTexts[command]);
    // A command text that ends in AR gets the row's address appended, so the reader sees the
    // target.
    if (text.ends_with(" AR")) text += "=" + Number(word.AR & 15);

    bool holds = true;
    const Condition& condition = kConditions[command];
    if (!condition.flagName.empty()) {
        // The test uses StReg as it stood before the cycle. With Z set, command 0, which wants Z
        // clear, reads "Z=0 in StReg fails".
        holds = ((before.StReg & condition.mask) != 0) == condition.wanted;
        text += ", " + std::string(condition.flagName) + "=" + (condition.wanted ? "1" : "0") +
                " in StReg " + (holds ? "holds" : "fails");
    }
    // Both values wrap: PC 15 gives next row 0, and SP 0 gives stack entry 3, because -1 & 3 is 3.
    const std::string next = Number((before.PC + 1) & 15);
    const std::string top = Number(before.Stack[(before.SP - 1) & 3]);
    switch (command) {
        case 4: if (holds) text += ", push " + next; break;
        case 5:
        case 9: text += ", push " + next; break;
        case 6: text += ", pop " + top; break;
        case 7: text += ", top of stack " + top; break;
        case 8:
        // Commands 8 and 11 leave the stack alone while their condition holds and pop it when the
        // condition fails.
        case 11: text += holds ? ", top of stack " + top : ", pop " + top + " dropped"; break;
        case 10: text += ", pop " + top + " dropped"; break;
        default: break;
    }
    return text + " -> next " + Number(after.VU1Out);
}

std::string AluAccount(const BenchState& before) {
    const MicroWord& word = CurrentWord(before);
    const Operands operands = SelectOperands(before);
    // ComputeAluResult gets a copy to work on, because before is const and must stay as it was.
    BenchState scratch = before;
    const std::uint8_t f = ComputeAluResult(scratch, operands.R, operands.S);
    const OperandTexts& names = SourceTexts[word.SrcM0 & 7];
    std::string text = "ALU ";
    text += std::string(names.R) + "{" + std::string(FunctionTexts[word.FuncCO & 7]) + "}" +
            std::string(names.S);
    // The carry is what lies above the three function bits: FuncCO 9 is function 1 with CO=1.
    text += ": R=" + Number(operands.R) + " S=" + Number(operands.S) +
            " CO=" + Number(word.FuncCO >> 3) + " -> F=" + Number(f);
    return text;
}

std::string WriteAccount(const BenchState& before, const BenchState& after) {
    const MicroWord& word = CurrentWord(before);
    const unsigned b = word.B & 15;
    const std::uint8_t destination = word.DestM1 & 7;
    std::string text = "Y=" + Number(after.VS1Out);
    const std::string ron = "RON" + Number(b) + "=" + Number(after.RON[b]);
    const std::string pq = "PQ=" + Number(after.PQ);
    // Destination 0 reports PQ alone, 4 and 6 report both RON and PQ, and the default covers 2 and
    // 3, which report just RON.
    switch (destination) {
        case 0: return text + ", " + pq;
        case 1: return text + ", no register written";
        case 4:
        case 6: return text + ", " + ron + ", " + pq + " (" + std::string(DestinationTexts[destination]) + ")";
        case 5:
        case 7: return text + ", " + ron + " (" + std::string(DestinationTexts[destination]) + ")";
        default: return text + ", " + ron;
    }
}

}  // namespace

std::string ExplainCycle(const BenchState& before, const BenchState& after) {
    std::string line = "row " + Number(before.PC) + ": " + SequencerAccount(before, after);
    line += "; " + AluAccount(before) + "; " + WriteAccount(before, after);
    const bool latched = kConditions[CurrentWord(before).CA & 15].flagName.empty();
    line += latched ? "; StReg latched " + Number(after.StReg) : "; StReg kept " + Number(after.StReg);
    return line;
}

}  // namespace zelmar
