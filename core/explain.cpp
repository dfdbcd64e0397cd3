/*
 * Turns the states before and after one cycle into text. The row's fields, StReg condition and
 * stack come from the state before, because the cycle may have overwritten them; results come from
 * the state after. AccountOfCycle gathers the parts and CycleLine joins them. The two states must
 * therefore lie exactly one cycle apart, or the parts contradict each other.
 */
#include "core/explain.h"

#include <string_view>

#include "core/alu.h"
#include "core/listing.h"
#include "core/registers.h"
#include "core/sequencer_commands.h"

namespace zelmar {
namespace {

std::string Number(unsigned value) { return std::to_string(value); }

std::string Word(std::string_view word) { return std::string(word); }

// Builds the text in reading order: command, tested condition, stack action, next row. The next
// row is the VU1Out that ExecuteCycle copied into PC, so a jump, a call and a plain step need no
// separate cases here.
std::string SequencerAccount(const BenchState& before, const BenchState& after, const ExplainWords& words) {
    const MicroWord& word = CurrentWord(before);
    const SequencerCommand& command = CommandOf(word.CA);
    std::string text = CommandText(word.CA);
    if (NamesAR(command)) text += "=" + Number(word.AR & 15);

    const bool holds = ConditionHolds(command, before.StReg);
    if (IsConditional(command)) {
        text += ", " + std::string(command.TestedFlagName) + "=" + (command.WantedBit ? "1" : "0") + " " +
                Word(words.InStReg) + " " + Word(holds ? words.Holds : words.Fails);
    }
    // Rows wrap at 16: from PC 15 the row pushed is 0.
    const std::string next = Number((before.PC + 1) & 15);
    // SP is one past the top of a four-entry ring, so with SP 0 the top is entry 3.
    const std::string top = Number(before.Stack[(before.SP - 1) & 3]);
    switch (ActionTaken(command, before.StReg)) {
        case SequencerAction::CallAR:
        // A call pushes the same return row as a plain push; its target appears only as the next
        // row.
        case SequencerAction::PushNextRow: text += ", " + Word(words.Push) + " " + next; break;
        case SequencerAction::ReturnToTop: text += ", " + Word(words.Pop) + " " + top; break;
        case SequencerAction::JumpToTop: text += ", " + Word(words.TopOfStack) + " " + top; break;
        case SequencerAction::DropTop: text += ", " + Word(words.Pop) + " " + top + " " + Word(words.Dropped); break;
        default: break;
    }
    return text + " -> " + Word(words.Next) + " " + Number(after.VU1Out);
}

std::string AluAccount(const BenchState& before, const ExplainWords& words) {
    const MicroWord& word = CurrentWord(before);
    const Operands operands = SelectOperands(before);
    // The ALU step takes a state it may modify, so it is run again on a copy and before stays as
    // the caller gave it.
    BenchState scratch = before;
    const std::uint8_t f = ComputeAluResult(scratch, operands.R, operands.S);
    const OperandTexts& names = SourceTexts[word.SrcM0 & 7];
    std::string text = Word(words.Alu) + " ";
    text += std::string(names.R) + "{" + std::string(FunctionTexts[word.FuncCO & 7]) + "}" + std::string(names.S);
    text += ": R=" + Number(operands.R) + " S=" + Number(operands.S) + " CO=" + Number(CarryIn(word.FuncCO)) +
            " -> F=" + Number(f);
    return text;
}

// Picks the registers to show from the row's destination field but reads their values after the
// cycle, so a shifting destination shows the shifted contents. Destinations 4 and 6 name both
// RON[B] and PQ, while 5 and 7 shift RON[B] alone.
std::string WriteAccount(const BenchState& before, const BenchState& after, const ExplainWords& words) {
    const MicroWord& word = CurrentWord(before);
    const unsigned b = word.B & 15;
    const std::uint8_t destination = word.DestM1 & 7;
    std::string text = "Y=" + Number(after.VS1Out);
    const std::string ron = "RON" + Number(b) + "=" + Number(after.RON[b]);
    const std::string pq = "PQ=" + Number(after.PQ);
    switch (destination) {
        case 0: return text + ", " + pq;
        case 1: return text + ", " + Word(words.NoRegisterWritten);
        case 4:
        case 6: return text + ", " + ron + ", " + pq + " (" + std::string(DestinationTexts[destination]) + ")";
        case 5:
        case 7: return text + ", " + ron + " (" + std::string(DestinationTexts[destination]) + ")";
        default: return text + ", " + ron;
    }
}

}  // namespace

// Gives an empty string when the cycle changed no register.
std::string DescribeChanges(const CycleRecord& record) {
    std::string text;
    for (const RegisterChange& change : record.Changes()) {
        if (!text.empty()) text += ", ";
        text += std::string(kRegisterNames[change.Register]) + " " + Number(change.Before) + "\u2192" +
                Number(change.After);
    }
    return text;
}

CycleAccount AccountOfCycle(const BenchState& before, const BenchState& after, const ExplainWords& words) {
    // Whether StReg latched is a property of the command, not of its value: a latch that stores an
    // equal value still reads as latched.
    const bool latched = CommandOf(CurrentWord(before).CA).Latches;
    return {Word(words.Row) + " " + Number(before.PC), SequencerAccount(before, after, words),
            AluAccount(before, words), WriteAccount(before, after, words),
            Word(latched ? words.StRegLatched : words.StRegKept) + " " + Number(after.StReg)};
}

std::string CycleLine(const CycleAccount& account) {
    return account.Row + ": " + account.Sequencer + "; " + account.Alu + "; " + account.Write + "; " + account.Latch;
}

std::string ExplainCycle(const BenchState& before, const BenchState& after, const ExplainWords& words) {
    return CycleLine(AccountOfCycle(before, after, words));
}

}  // namespace zelmar
