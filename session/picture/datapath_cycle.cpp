/*
 * Rebuilds one cycle of the bench from the state after it and the record of what it changed, and
 * turns it into the blocks of the picture. WorkOut undoes the recorded changes, decodes the row
 * that ran and notes which operands, registers and stack entry it used. MakeBlocks takes its
 * values from the after state and those facts, so WorkOut has to come first. With no record the
 * row to run next is decoded and no block is marked active. BoxOfBlock goes from a block's id back
 * to the register or program byte of the bench it belongs to.
 */
#include "session/picture/datapath_cycle.h"

#include <charconv>
#include <initializer_list>

#include "core/alu.h"
#include "session/run/run_words.h"

namespace zelmar::datapath {
namespace {

// Empty parts are skipped together with their separator, so "a", "" and "b" give "a; b". The parts
// come as pointers, because an initializer list of strings would copy each one.
std::string Joined(std::initializer_list<const std::string*> parts) {
    std::string text;
    for (const std::string* part : parts) {
        if (part->empty()) continue;
        if (!text.empty()) text += "; ";
        text += *part;
    }
    return text;
}

}  // namespace

// The state before is the state after with the recorded old values put back, so a register absent
// from the record counts as unchanged. A null record leaves Before equal to after and every entry
// of Old at -1.
CycleFacts WorkOut(const BenchState& after, const CycleRecord* record, Language words) {
    CycleFacts facts;
    facts.Old.fill(-1);
    facts.Before = after;
    facts.Ran = record != nullptr;
    if (record != nullptr) {
        for (const RegisterChange& change : record->Changes()) {
            RegisterAt(facts.Before, change.Register) = change.Before;
            facts.Old[change.Register] = change.Before;
        }
        // The row comes from the record, since PC in the after state already holds the next
        // address. CurrentWord below reads the row through this PC, so it must be set first.
        facts.Before.PC = record->Row;
    }
    const BenchState& before = facts.Before;
    facts.Word = CurrentWord(before);
    facts.Row = before.PC & 15;
    facts.A = facts.Word.A & 15;
    facts.B = facts.Word.B & 15;
    facts.Source = facts.Word.SrcM0 & 7;
    facts.Function = facts.Word.FuncCO & 7;
    facts.CO = CarryIn(facts.Word.FuncCO);
    facts.Destination = facts.Word.DestM1 & 7;
    facts.Mode = ShiftModeOf(facts.Word.SrcM0, facts.Word.DestM1);
    facts.Command = &CommandOf(facts.Word.CA);
    // The fields of the word are decoded by now, so the picture can show the row to run next. The
    // use flags stay false and the stack entries stay -1.
    if (!facts.Ran) return facts;

    const Operands operands = SelectOperands(before);
    // ComputeAluResult gets a copy, so nothing it writes to the state reaches facts.Before, which
    // the condition, the stack and the account below still read.
    BenchState scratch = before;
    facts.R = operands.R;
    facts.S = operands.S;
    facts.F = ComputeAluResult(scratch, operands.R, operands.S);
    facts.Holds = ConditionHolds(*facts.Command, before.StReg);
    facts.Action = ActionTaken(*facts.Command, before.StReg);
    facts.Latched = facts.Command->Latches;

    const unsigned source = facts.Source;
    // Destination 2 also reads RON(A), whatever the source, because it sends that register out on
    // Y.
    facts.ReadsA = source == 0 || source == 1 || source == 4 || source == 5 || facts.Destination == 2;
    facts.ReadsB = source == 1 || source == 3;
    facts.ReadsPQ = source == 0 || source == 2 || source == 6;
    facts.ReadsD = source >= 5;
    // Destination 1 writes neither RON(B) nor PQ, and 0 writes PQ alone. Destination 4, for
    // example, sets all five flags here: RON(B) and PQ are both written, both shifted, and to the
    // right. Destination 7 shifts only RON(B), to the left.
    facts.WritesB = facts.Destination >= 2;
    facts.WritesPQ = facts.Destination == 0 || facts.Destination == 4 || facts.Destination == 6;
    facts.Shifts = facts.Destination >= 4;
    facts.ShiftsPQ = facts.Destination == 4 || facts.Destination == 6;
    facts.Right = facts.Destination == 4 || facts.Destination == 5;

    // SP points at the next free entry, so the top lies one below it, modulo four: SP 2 gives
    // entry 1, and SP 0 wraps to entry 3.
    const int top = (before.SP - 1) & 3;
    // At most one of the three entries is set, and the drawing relies on that when it picks its
    // stack text. A push fills the entry SP named before the cycle.
    switch (facts.Action) {
        case SequencerAction::CallAR:
        case SequencerAction::PushNextRow: facts.PushedEntry = before.SP & 3; break;
        case SequencerAction::ReturnToTop:
        case SequencerAction::DropTop: facts.PoppedEntry = top; break;
        case SequencerAction::JumpToTop: facts.ReadEntry = top; break;
        default: break;
    }
    facts.Account = AccountOfCycleIn(words, before, after);
    return facts;
}

// Each block is placed by its BlockIndex, so the order of the calls below doesn't matter, but an
// index without a call would stay an empty block.
std::vector<DatapathBlock> MakeBlocks(const BenchState& after, const CycleFacts& facts) {
    std::vector<DatapathBlock> blocks(kBlockCount);
    const CycleAccount& account = facts.Account;
    const bool ran = facts.Ran;
    const std::string whole = ran ? CycleLine(account) : std::string();
    const std::string aluAndWrite = Joined({&account.Alu, &account.Write});
    const std::string sequencerAndLatch = Joined({&account.Sequencer, &account.Latch});

    // The test of ran here lets the calls below pass plain true for parts that every cycle uses:
    // before the first cycle they still come out inactive.
    const auto set = [&](int index, std::string id, unsigned value, bool active, const std::string& explain) {
        DatapathBlock& block = blocks[index];
        block.Id = std::move(id);
        block.Value = value;
        block.Active = ran && active;
        block.Explain = explain;
    };
    // Old holds -1 for an unchanged register, so an old value of 0 still counts as a change. The
    // second argument is the bench's register number, not the block index.
    const auto changed = [&](int index, int registerIndex) {
        if (facts.Old[registerIndex] < 0) return;
        blocks[index].Changed = true;
        blocks[index].Old = static_cast<unsigned>(facts.Old[registerIndex]);
    };

    for (int i = 0; i < kRegisters; ++i) {
        const bool read = (facts.ReadsA && static_cast<unsigned>(i) == facts.A) ||
                          (facts.ReadsB && static_cast<unsigned>(i) == facts.B);
        const bool written = facts.WritesB && static_cast<unsigned>(i) == facts.B;
        // The empty literal at the end makes the whole choice a temporary string, and binding it
        // to this reference keeps it alive until the end of the loop body.
        const std::string& explain = read && written ? aluAndWrite : read ? account.Alu : written ? account.Write : "";
        set(kRon0 + i, "ron" + std::to_string(i), after.RON[i], read || written, explain);
        changed(kRon0 + i, kFirstRONRegister + i);
    }
    set(kPQ, "pq", after.PQ, facts.ReadsPQ || facts.WritesPQ,
        facts.ReadsPQ && facts.WritesPQ ? aluAndWrite
        : facts.WritesPQ                ? account.Write
        : facts.ReadsPQ                 ? account.Alu
                                        : "");
    // The register numbers given to changed, from 0 for PC to 6 for VU1Out, must agree with those
    // in the kNamed table of BoxOfBlock.
    changed(kPQ, 2);
    // The ports show what the cycle read, so their values come from the state before. When B is
    // also written, RON(B) in the after state may already differ.
    const BenchState& before = facts.Before;
    set(kPortA, "port-a", before.RON[facts.A], facts.ReadsA, facts.Destination == 2 ? aluAndWrite : account.Alu);
    set(kPortB, "port-b", before.RON[facts.B], facts.ReadsB || facts.WritesB,
        facts.WritesB ? aluAndWrite : account.Alu);
    set(kD, "d", facts.Word.D, facts.ReadsD, account.Alu);
    set(kR, "r", facts.R, true, account.Alu);
    set(kS, "s", facts.S, true, account.Alu);
    set(kAlu, "alu", facts.Function, true, account.Alu);
    set(kCO, "co", facts.CO, facts.Function <= 2 || facts.CO != 0, account.Alu);
    set(kF, "f", facts.F, true, aluAndWrite);
    set(kY, "y", after.VS1Out, true, account.Write);
    changed(kY, 5);
    set(kShiftRon, "shift-ron", facts.WritesB ? after.RON[facts.B] : facts.F, facts.WritesB, account.Write);
    set(kShiftPQ, "shift-pq", after.PQ, facts.WritesPQ, account.Write);
    set(kFlags, "flags", after.Flags, true, account.Alu);
    changed(kFlags, 3);
    set(kStReg, "streg", after.StReg, true, sequencerAndLatch);
    changed(kStReg, 4);
    set(kLatch, "latch", after.Flags & flag::Latched, facts.Latched, account.Latch);
    set(kPC, "pc", after.PC, true, account.Sequencer);
    changed(kPC, 0);
    const bool usesStack = facts.PushedEntry >= 0 || facts.PoppedEntry >= 0 || facts.ReadEntry >= 0;
    set(kSP, "sp", after.SP, usesStack, usesStack ? account.Sequencer : "");
    changed(kSP, 1);
    for (int i = 0; i < kStackEntries; ++i) {
        const bool used = facts.PushedEntry == i || facts.PoppedEntry == i || facts.ReadEntry == i;
        set(kStack0 + i, "stack" + std::to_string(i), after.Stack[i], used, used ? account.Sequencer : "");
        changed(kStack0 + i, kFirstStackRegister + i);
    }
    set(kSequencer, "sequencer", facts.Word.CA & 15, true, account.Sequencer);
    set(kVU1Out, "vu1out", after.VU1Out, true, account.Sequencer);
    changed(kVU1Out, 6);
    set(kRow, "row", facts.Row, true, whole);
    // AR is in every word, but it takes effect only when the sequencer jumps to it or calls it, so
    // in other cycles its field stays inactive.
    const bool usesAR = facts.Action == SequencerAction::JumpToAR || facts.Action == SequencerAction::CallAR;
    set(kFieldAR, "field-ar", facts.Word.AR, usesAR, account.Sequencer);
    set(kFieldCA, "field-ca", facts.Word.CA, true, account.Sequencer);
    set(kFieldM1, "field-m1", facts.Word.DestM1, true, account.Write);
    set(kFieldM0, "field-m0", facts.Word.SrcM0, true, facts.Shifts ? aluAndWrite : account.Alu);
    set(kFieldFuncCO, "field-funcco", facts.Word.FuncCO, true, account.Alu);
    set(kFieldA, "field-a", facts.Word.A, facts.ReadsA, account.Alu);
    set(kFieldB, "field-b", facts.Word.B, facts.ReadsB || facts.WritesB, facts.WritesB ? aluAndWrite : account.Alu);
    for (int i = 0; i < kProgramRows; ++i) {
        const bool run = static_cast<unsigned>(i) == facts.Row;
        set(kProg0 + i, "prog" + std::to_string(i), static_cast<unsigned>(i), run, run ? whole : "");
    }
    return blocks;
}

}  // namespace zelmar::datapath

namespace zelmar {

std::vector<DatapathBlock> DatapathBlocks(const BenchState& after, const CycleRecord* record, Language words) {
    return datapath::MakeBlocks(after, datapath::WorkOut(after, record, words));
}

std::optional<BenchBox> BoxOfBlock(std::string_view id, const BenchRun& run) {
    // Follows the same rule as WorkOut: the row of the last cycle, or the row to run when there is
    // none. PC goes in unmasked, as the other overload keeps only its low four bits.
    return BoxOfBlock(id, run.LastCycle() ? run.LastCycle()->Row : run.Current().PC);
}

std::optional<BenchBox> BoxOfBlock(std::string_view id, int rowRun) {
    using enum BenchBox::Kind;
    const auto numberAfter = [&](std::string_view prefix, int limit) -> std::optional<int> {
        if (!id.starts_with(prefix)) return std::nullopt;
        const std::string_view digits = id.substr(prefix.size());
        int value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // The number must fill the whole rest of the id and stay below the limit: "ron7" gives 7,
        // while "ron7x" and a bare "ron" give nothing.
        if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size() || value >= limit) {
            return std::nullopt;
        }
        return value;
    };
    if (const auto ron = numberAfter("ron", kRegisters)) return BenchBox{Register, kFirstRONRegister + *ron};
    if (const auto entry = numberAfter("stack", kStackEntries)) return BenchBox{Register, kFirstStackRegister + *entry};
    // A program row has no single byte of its own, so it leads to its AR field.
    if (const auto row = numberAfter("prog", kProgramRows))
        return BenchBox{ProgramByte, *row * kFieldsPerRow + field::AR};
    struct Named {
        std::string_view Id;
        BenchBox::Kind Type;
        int Index;  // a register, or a field of the row run
    };
    static constexpr Named kNamed[] = {
        {"pc", Register, 0},
        {"sp", Register, 1},
        {"pq", Register, 2},
        {"flags", Register, 3},
        {"streg", Register, 4},
        {"y", Register, 5},
        {"vu1out", Register, 6},
        {"row", ProgramByte, field::AR},
        {"field-ar", ProgramByte, field::AR},
        {"field-ca", ProgramByte, field::CA},
        {"field-m1", ProgramByte, field::DestM1},
        {"field-m0", ProgramByte, field::SrcM0},
        {"field-funcco", ProgramByte, field::FuncCO},
        {"field-a", ProgramByte, field::A},
        {"field-b", ProgramByte, field::B},
        {"d", ProgramByte, field::D},
    };
    for (const Named& named : kNamed) {
        if (named.Id != id) continue;
        if (named.Type == Register) return BenchBox{Register, named.Index};
        // Program bytes lie row after row, so "field-ca" with row 2 gives 2 * kFieldsPerRow +
        // field::CA.
        return BenchBox{ProgramByte, (rowRun & 15) * kFieldsPerRow + named.Index};
    }
    // Blocks such as "alu", "f" or "port-a" have no box on the bench and end here, as do unknown
    // ids.
    return std::nullopt;
}

}  // namespace zelmar
