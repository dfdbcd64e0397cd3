/*
 * Replays a bench from a start state and writes what changes as a VCD dump. MakeSignals fixes the
 * list of signals, and that order decides their identifiers, declarations and output. FormatVcd
 * writes the header, has a VcdWriter declare the signals and show them in full at time 0, then
 * steps a copy of the state and shows the differences after each cycle. The writer and FormatVcd
 * append to the same string, so the order of their calls is the order of the file. Two forms
 * exist: whole values, or a separate one-bit signal for each bit.
 */
#include "session/waveform/vcd_file.h"

#include <array>
#include <charconv>
#include <vector>

#include "core/cycle.h"
#include "core/registers.h"
#include "session/bench/shown_layout.h"
#include "packaging/release.h"

namespace zelmar {
namespace {

// Looked up by a field's index, so the order must follow the field constants, not the order on
// screen.
constexpr std::array<std::string_view, kFieldsPerRow> kFieldNames{"D",     "B",      "A",  "FuncCO",
                                                                  "SrcM0", "DestM1", "CA", "AR"};

// Signals of one scope must stay next to each other, because Declare opens a scope whenever the
// name changes. Those with an empty scope come first and lie directly under the top scope.
std::vector<VcdSignal> MakeSignals() {
    std::vector<VcdSignal> signals;
    for (int i = 0; i < kNamedRegisters; ++i) {
        signals.push_back({"", kRegisterNames[static_cast<std::size_t>(i)], 8, VcdSource::Register, i});
    }
    // Bit serves as a mask, tested with & when the signal is read, and not as a bit position.
    for (const ShownFlag& shown : kShownFlags)
        signals.push_back({"flags", shown.Name, 1, VcdSource::FlagBit, shown.Bit});
    // Takes the first kLatchedFlagsShown of the same flags, so the order of kShownFlags matters
    // here.
    for (int i = 0; i < kLatchedFlagsShown; ++i) {
        const ShownFlag& shown = kShownFlags[static_cast<std::size_t>(i)];
        signals.push_back({"streg", shown.Name, 1, VcdSource::StRegBit, shown.Bit});
    }
    signals.push_back({"row", "row", 4, VcdSource::Row, 0});
    for (const int field : kScreenFieldOrder) {
        signals.push_back({"row", kFieldNames[static_cast<std::size_t>(field)], 8, VcdSource::Field, field});
    }
    return signals;
}

// Short names for the signals, as VCD wants them: printable characters
// from '!' on, in as many places as it takes.
std::string IdentifierOf(std::size_t number) {
    constexpr std::size_t kFirst = 33;
    constexpr std::size_t kCount = 94;
    std::string id;
    // The lowest digit in base 94 comes first: 0 gives "!", 93 gives "~" and 94 gives !" in two
    // characters. Testing at the end of the loop lets 0 have a character too.
    do {
        id += static_cast<char>(kFirst + number % kCount);
        number /= kCount;
    } while (number > 0);
    return id;
}

// The 256 byte values in VCD's form for vectors, without leading zeros: 5 is "b101 " and 0 is "b0
// ". The space at the end is the one VCD needs before the identifier.
struct Binary {
    std::array<std::string, 256> Texts;
    Binary() {
        for (unsigned value = 0; value < 256; ++value) {
            std::string bits;
            for (unsigned v = value; v != 0; v >>= 1) bits.insert(bits.begin(), static_cast<char>('0' + (v & 1)));
            Texts[value] = "b" + (bits.empty() ? std::string("0") : bits) + " ";
        }
    }
};

const Binary& BinaryTexts() {
    static const Binary binary;
    return binary;
}

// The dump as it is written: each signal with its identifiers (one, or one
// a bit) and the value it last showed.
class VcdWriter {
public:
    // Identifiers are numbered through the whole list, one for a signal or one for each of its
    // bits. The string is held by reference and must outlive the writer.
    VcdWriter(VcdForm form, std::string& out) : bits_(form == VcdForm::Bits), out_(out), signals_(VcdSignals()) {
        std::size_t next = 0;
        for (const VcdSignal& signal : signals_) {
            std::vector<std::string> ids;
            const int count = bits_ ? signal.Width : 1;
            for (int i = 0; i < count; ++i) ids.push_back(IdentifierOf(next++));
            ids_.push_back(std::move(ids));
        }
        shown_.assign(signals_.size(), kUnknown);
        BenchState probe;
        const auto* base = reinterpret_cast<const std::uint8_t*>(&probe);
        for (std::size_t i = 0; i < signals_.size(); ++i) {
            const VcdSignal& signal = signals_[i];
            const bool isRegister = signal.Source == VcdSource::Register;
            // A register's distance from the start of the state is the same in any BenchState, so
            // one measured on this probe serves for later ones. This needs each register to be a
            // byte inside the object itself. Other signals get a 0 that is not read.
            offsets_.push_back(isRegister ? static_cast<std::size_t>(&RegisterAt(probe, signal.Index) - base) : 0);
            // Positions are sorted by where the value comes from, so that Show can skip a whole
            // group whose source has not changed.
            switch (signal.Source) {
                case VcdSource::Register: registers_.push_back(i); break;
                case VcdSource::FlagBit: flagBits_.push_back(i); break;
                case VcdSource::StRegBit: stRegBits_.push_back(i); break;
                default: rowParts_.push_back(i); break;
            }
        }
    }

    void Declare() {
        std::string_view scope;
        for (std::size_t i = 0; i < signals_.size(); ++i) {
            const VcdSignal& signal = signals_[i];
            // In the form of bits this never holds, so the scope stays empty and no $upscope is
            // written at the end either.
            if (!bits_ && signal.Scope != scope) {
                if (!scope.empty()) out_ += "$upscope $end\n";
                if (!signal.Scope.empty()) out_ += "$scope module " + std::string(signal.Scope) + " $end\n";
                scope = signal.Scope;
            }
            const std::string type = signal.Width == 1 ? "wire" : "reg";
            if (!bits_) {
                out_ += "$var " + type + " " + std::to_string(signal.Width) + " " + ids_[i][0] + " " +
                        std::string(signal.Name) + VcdRange(signal) + " $end\n";
                continue;
            }
            // The readers of bits know no scopes: "row_CA_3" tells the field's bit from the flag's.
            const std::string name =
                (signal.Scope.empty() ? "" : std::string(signal.Scope) + "_") + std::string(signal.Name);
            for (std::size_t bit = 0; bit < ids_[i].size(); ++bit) {
                out_ += "$var wire 1 " + ids_[i][bit] + " " + name + "_" + std::to_string(bit) + " $end\n";
            }
        }
        if (!scope.empty()) out_ += "$upscope $end\n";
    }

    // Writes every signal whose value differs from what it showed; with
    // `all`, every signal. A million cycles go through here: the registers
    // are read at their places in the state, found once, and the flag bits
    // and the fields only looked at when their byte or the row changed.
    void Show(const BenchState& after, std::optional<std::uint8_t> row, bool all) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(&after);
        // Registers are compared one by one at each call, as no single byte tells whether any of
        // them changed.
        for (const std::size_t i : registers_) Show(i, bytes[offsets_[i]], all);
        if (all || after.Flags != flagsShown_) {
            for (const std::size_t i : flagBits_) Show(i, (after.Flags & signals_[i].Index) != 0, all);
            flagsShown_ = after.Flags;
        }
        if (all || after.StReg != stRegShown_) {
            for (const std::size_t i : stRegBits_) Show(i, (after.StReg & signals_[i].Index) != 0, all);
            stRegShown_ = after.StReg;
        }
        const int rowRun = row ? *row & 15 : kUnknown;
        // Fields are read again just when another row runs, which relies on the program staying
        // the same throughout the dump.
        if (all || rowRun != rowShown_) {
            // Before the first cycle no row has run; the pointer is then null, and the row and its
            // fields are written as x.
            const MicroWord* word = row ? &after.Program[*row & 15] : nullptr;
            for (const std::size_t i : rowParts_) {
                const VcdSignal& signal = signals_[i];
                const int value = signal.Source == VcdSource::Row ? rowRun
                                  : word != nullptr               ? FieldAt(*word, signal.Index)
                                                                  : kUnknown;
                Show(i, value, all);
            }
            rowShown_ = rowRun;
        }
    }

    // What the time stamp of the next changes is, written only when one
    // comes.
    std::size_t Mark() const { return out_.size(); }

private:
    // Lies outside 0 to 255, so no byte can be mistaken for it.
    static constexpr int kUnknown = -1;

    void Show(std::size_t i, int value, bool all) {
        if (!all && value == shown_[i]) return;
        Write(i, value, all);
        // Stored after Write, which in the form of bits compares with the old value.
        shown_[i] = value;
    }

    void Write(std::size_t i, int value, bool all) {
        const VcdSignal& signal = signals_[i];
        const std::vector<std::string>& ids = ids_[i];
        if (bits_) {
            const int before = shown_[i];
            for (std::size_t bit = 0; bit < ids.size(); ++bit) {
                const char digit = value == kUnknown ? 'x' : static_cast<char>('0' + ((value >> bit) & 1));
                const char was = before == kUnknown ? 'x' : static_cast<char>('0' + ((before >> bit) & 1));
                // Just the bits that differ are written: from 5 to 4, binary 101 to 100, gives one
                // line, for bit 0.
                if (!all && digit == was) continue;
                out_ += digit;
                out_ += ids[bit];
                out_ += '\n';
            }
            return;
        }
        // VCD writes a one-bit value right against its identifier, as "1!", and a vector with a
        // space between, as "b101 !".
        if (signal.Width == 1) {
            out_ += value == kUnknown ? 'x' : static_cast<char>('0' + (value & 1));
        } else if (value != kUnknown) {
            out_ += binary_.Texts[static_cast<std::size_t>(value)];
        } else {
            out_ += "bx ";
        }
        out_ += ids.front();
        out_ += '\n';
    }

    bool bits_;
    std::string& out_;
    std::span<const VcdSignal> signals_;
    std::vector<std::vector<std::string>> ids_;
    std::vector<int> shown_;
    std::vector<std::size_t> offsets_;
    std::vector<std::size_t> registers_, flagBits_, stRegBits_, rowParts_;
    // These are int so that kUnknown fits beside the byte values. rowShown_ starts one lower
    // because "no row" is itself kUnknown, and the first such call must still count as a change.
    int flagsShown_ = kUnknown, stRegShown_ = kUnknown, rowShown_ = kUnknown - 1;
    const Binary& binary_ = BinaryTexts();
};

// A header's text may hold no "$end" of its own.
std::string HeaderText(std::string_view text) {
    std::string clean;
    for (const char c : text) clean += c == '$' ? '_' : c;
    return clean;
}

}  // namespace

// Width 8 gives " [7:0]", with the space that sets it off from the name in a declaration.
std::string VcdRange(const VcdSignal& signal) {
    return signal.Width == 1 ? "" : " [" + std::to_string(signal.Width - 1) + ":0]";
}

// Built at the first call and kept until the program ends, so the span and positions in it stay
// good.
std::span<const VcdSignal> VcdSignals() {
    static const std::vector<VcdSignal> signals = MakeSignals();
    return signals;
}

// Reads one signal directly, without a writer. No value is returned for the row and its fields
// when no row ran; registers and flags have one at any time.
std::optional<std::uint8_t> VcdValue(const VcdSignal& signal, const BenchState& after,
                                     std::optional<std::uint8_t> row) {
    switch (signal.Source) {
        case VcdSource::Register: return RegisterAt(after, signal.Index);
        case VcdSource::FlagBit: return static_cast<std::uint8_t>((after.Flags & signal.Index) != 0);
        case VcdSource::StRegBit: return static_cast<std::uint8_t>((after.StReg & signal.Index) != 0);
        case VcdSource::Row: return row;
        case VcdSource::Field:
            if (!row) return std::nullopt;
            return FieldAt(after.Program[*row & 15], signal.Index);
    }
    return std::nullopt;
}

std::string FormatVcd(const BenchState& start, std::uint64_t cycles, const VcdHeader& header, VcdForm form) {
    std::string out;
    // Reserves about 80 bytes a cycle, so 100 cycles ask for 24384. The count is held to 2^20
    // here, which limits the memory asked for at once and not the length of the dump.
    out.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(cycles, 1u << 20) * 80 + 16384));
    out += "$version\n\t" + std::string(release::kName) + " " + release::kVersion + "\n$end\n";
    out += "$comment\n\t" + HeaderText(header.Title) + (header.Title.empty() ? "" : ": ") + "cycles 0 to " +
           std::to_string(cycles) + "; at time t the bench after cycle t, and the row it ran\n$end\n";
    out += "$timescale 1 us $end\n";
    out += "$scope module " + std::string(kVcdTopScope) + " $end\n";
    VcdWriter writer(form, out);
    writer.Declare();
    out += "$upscope $end\n$enddefinitions $end\n#0\n$dumpvars\n";
    // Stepping works on a copy, so the caller's state is left as it was.
    BenchState state = start;
    // Time 0 needs a value for each signal, hence `all`; with no row given, the row and its fields
    // start as x.
    writer.Show(state, std::nullopt, true);
    out += "$end\n";
    for (std::uint64_t cycle = 1; cycle <= cycles; ++cycle) {
        // Read before the step, because PC names the row about to run and the step may move it.
        const auto row = static_cast<std::uint8_t>(state.PC & 15);
        StepCycle(state);
        const std::size_t stamp = writer.Mark();
        // Room for "#", the 20 digits of the largest 64-bit number and the line's end.
        char stampText[24];
        stampText[0] = '#';
        char* end = std::to_chars(stampText + 1, stampText + sizeof stampText - 1, cycle).ptr;
        *end++ = '\n';
        out.append(stampText, end);
        const std::size_t changes = writer.Mark();
        writer.Show(state, row, false);
        // When nothing was written after the stamp, the text is cut back to where the stamp began,
        // so a cycle without changes leaves no line.
        if (writer.Mark() == changes) out.resize(stamp);
    }
    // A last stamp with no changes gives the final cycle its length on the time axis: 10 cycles
    // end with "#11".
    out += "#" + std::to_string(cycles + 1) + "\n";
    return out;
}

}  // namespace zelmar
