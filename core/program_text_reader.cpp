// Reading the text form of a program: the line into its items, the items
// into a row, and the labels into row numbers once every line is read.
#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "core/listing.h"
#include "core/program_text.h"
#include "core/program_text_names.h"
#include "core/sequencer_commands.h"

namespace zelmar {

// The message is built from the wording before wording_ takes it by move. That holds only while
// wording_ is declared last, since members are initialised in the order of their declaration, not
// in the order written here.
ProgramTextError::ProgramTextError(int line, int column, Wording wording)
    : std::runtime_error(std::to_string(line) + ":" + std::to_string(column) + ": " + InRussian(wording)),
      line_(line),
      column_(column),
      message_(InRussian(wording)),
      wording_(std::move(wording)) {}

namespace {

struct Place {
    int Line;
    int Column;
};

// A piece of the program text and the place to blame for it. Text is a view into the string given
// to ParseProgramText, so a Word is good only while that string lives; what outlasts the call,
// such as an error's arguments, is copied into a std::string.
struct Word {
    std::string_view Text;
    Place At;
};

// As it never returns, it may end a function or a switch case that owes a value, with no return or
// break after it.
[[noreturn]] void Fail(Place at, Text pattern, std::vector<std::string> arguments) {
    throw ProgramTextError(at.Line, at.Column, Wording{pattern, std::move(arguments)});
}

// The fields by their place in these arrays.
enum Key : std::size_t { kD, kB, kA, kSrc, kM0, kFn, kCi, kDest, kM1, kCa, kAr, kKeyCount };
// In the order of Key: SetField casts the position FindName returns straight to a Key, so a name
// added or moved here needs the same change in the enum.
constexpr std::array<std::string_view, kKeyCount> kKeyNames{
    "D", "B", "A", "src", "m0", "fn", "ci", "dest", "m1", "ca", "ar",
};

// Changes ASCII letters alone. The bytes of a UTF-8 sequence pass through as they are, so a
// Cyrillic letter matches only in its own case.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The iterator forms of the algorithms, not std::ranges: the WebAssembly
// build's standard library lacks the latter.
bool SameName(std::string_view a, std::string_view b) {
    // With both ends given, std::equal compares the lengths too, so "no" does not match "none".
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return Lower(x) == Lower(y); });
}

// Names and commands are found whatever the case of their letters.
std::optional<std::size_t> FindName(std::span<const std::string_view> names, std::string_view text) {
    const auto found =
        std::find_if(names.begin(), names.end(), [&](std::string_view name) { return SameName(name, text); });
    if (found == names.end()) return std::nullopt;
    return static_cast<std::size_t>(found - names.begin());
}

// Letters of any script (every byte of a UTF-8 sequence counts as one),
// digits after the first, and "_".
bool IsLabelName(std::string_view text) {
    const auto letter = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || static_cast<unsigned char>(c) >= 0x80;
    };
    // A first character that is a digit, "$" or "-" is refused, so no text is both a number and a
    // label, and SetRow may try the number first.
    if (text.empty() || !letter(text.front())) return false;
    return std::all_of(text.begin(), text.end(), [&](char c) { return letter(c) || (c >= '0' && c <= '9'); });
}

int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (Lower(c) >= 'a' && Lower(c) <= 'f') return Lower(c) - 'a' + 10;
    // Above both bases, so the one test against the base in NumberValue rejects a foreign
    // character as well as a digit too large for the base, such as "b" in a decimal number.
    return 99;
}

// A decimal number, or a hexadecimal one after "0x" or "$", with an optional
// minus; nothing when the text is not one. The value stops growing at a
// bound no field reaches, so that any length of digits is safe.
std::optional<long> NumberValue(std::string_view text) {
    // The minus is read so that "-5" is reported as out of range and not as something other than a
    // number.
    const bool negative = text.starts_with('-');
    if (negative) text.remove_prefix(1);
    int base = 10;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        base = 16;
        text.remove_prefix(2);
    } else if (text.starts_with('$')) {
        base = 16;
        text.remove_prefix(1);
    }
    // Catches "-", "0x" and "$" as well as an empty text: a sign or prefix with no digits after
    // it.
    if (text.empty()) return std::nullopt;
    long value = 0;
    for (const char c : text) {
        const int digit = DigitValue(c);
        if (digit >= base) return std::nullopt;
        // The largest step from the bound is 1048576 * 16 + 15, which even a 32-bit long holds.
        value = std::min(value * base + digit, 1L << 20);
    }
    return negative ? -value : value;
}

// Has three outcomes: the value; nothing for a text that is not a number, so that the caller can
// try another reading or word its own error; and a throw for a number out of range. So "src=300"
// complains of the range 0–255, not of an unknown source.
std::optional<std::uint8_t> NumberWithin(const Word& word, long maximum) {
    const std::optional<long> value = NumberValue(word.Text);
    if (!value) return std::nullopt;
    if (*value < 0 || *value > maximum) {
        Fail(word.At, translate("ProgramText", "значение %1 вне 0\u2013%2"),
             {std::string(word.Text), std::to_string(maximum)});
    }
    return static_cast<std::uint8_t>(*value);
}

std::uint8_t NumberField(const Word& word, long maximum) {
    if (const auto value = NumberWithin(word, maximum)) return *value;
    Fail(word.At, translate("ProgramText", "%1 не число"), {Quoted(word.Text)});
}

// A name of the field or its whole byte as a number.
std::uint8_t NamedField(const Word& word, std::span<const std::string_view> names, Text unknown) {
    // Names go before numbers: "src=AB" is code 1, while "src=$AB" is the whole byte 171, its
    // upper bits included.
    if (const auto code = FindName(names, word.Text)) return static_cast<std::uint8_t>(*code);
    if (const auto value = NumberWithin(word, 255)) return *value;
    Fail(word.At, unknown, {Quoted(word.Text)});
}

// Turns a value into its byte or throws at the value's place. kAr does not come this way, as
// SetField hands it to SetRow; the default case serves D, B and A.
std::uint8_t FieldValue(Key key, const Word& value) {
    switch (key) {
        case kSrc: return NamedField(value, kSourceNames, translate("ProgramText", "неизвестный источник %1"));
        case kFn: return NamedField(value, kFunctionNames, translate("ProgramText", "неизвестная функция %1"));
        case kDest: return NamedField(value, kDestinationNames, translate("ProgramText", "неизвестное назначение %1"));
        case kCa:
            if (const auto code = FindCommand(value.Text)) return *code;
            if (const auto number = NumberWithin(value, 255)) return *number;
            Fail(value.At, translate("ProgramText", "неизвестная команда %1"), {Quoted(value.Text)});
        // Five bits at most, as Compose moves them up to bits 3–7 of the function byte.
        case kCi: return NumberField(value, 31);
        case kM0:
        case kM1: return NumberField(value, 1);
        default: return NumberField(value, 255);
    }
}

// `bits` (when given) in place of the bits of `byte` under mask << shift.
std::uint8_t WithBits(std::uint8_t byte, std::optional<std::uint8_t> bits, int shift, unsigned mask) {
    if (!bits) return byte;
    // The bits are not masked here, so they must fit `mask`; the limits 31 and 1 in FieldValue see
    // to that. For "fn=subr ci=1" the byte 1 becomes 1 | (1 << 3) = 9. A given 0 clears the bits,
    // which differs from giving none.
    return static_cast<std::uint8_t>((byte & ~(mask << shift)) | (*bits << shift));
}

enum class ItemKind { Label, Field, Bare };

// "name:", "name=value" or a bare word; Value only for a field.
struct Item {
    ItemKind Kind;
    Word Name;
    Word Value;
};

// Columns count characters; offsets only grow along a line, so each is
// counted on from the one before.
class Columns {
public:
    Columns(std::string_view line, int number) : line_(line), number_(number) {}
    Place At(std::size_t offset) {
        // Counts just the stretch since the last offset. A smaller offset than before would wrap
        // the unsigned length, so ScanLine asks for places strictly from left to right.
        column_ += static_cast<int>(CountCharacters(line_.substr(counted_, offset - counted_)));
        counted_ = offset;
        return {number_, column_};
    }

private:
    std::string_view line_;
    int number_;
    std::size_t counted_ = 0;
    int column_ = 1;
};

// With '\r' among the blanks, lines ending in "\r\n" read the same as those ending in "\n".
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// Splits a line by its punctuation alone, without checking names. Blanks around "=" are skipped,
// so "fn = subr" is one field. A label needs a blank after its colon: "x:D=3" comes out as a field
// named "x:D".
std::vector<Item> ScanLine(std::string_view line, int number) {
    line = line.substr(0, line.find(';'));
    Columns columns(line, number);
    std::vector<Item> items;
    std::size_t i = 0;
    const auto skipBlanks = [&] {
        while (i < line.size() && IsBlank(line[i])) ++i;
    };
    const auto take = [&](bool stopAtEquals) {
        const std::size_t start = i;
        while (i < line.size() && !IsBlank(line[i]) && !(stopAtEquals && line[i] == '=')) ++i;
        return Word{line.substr(start, i - start), columns.At(start)};
    };
    for (skipBlanks(); i < line.size(); skipBlanks()) {
        const Word name = take(true);
        // The loop has skipped the blanks and is not at the end, so a name can be empty only where
        // the word begins with "=".
        if (name.Text.empty()) Fail(name.At, translate("ProgramText", "перед '=' нет имени поля"), {});
        skipBlanks();
        if (i < line.size() && line[i] == '=') {
            ++i;
            skipBlanks();
            // Runs on to the next blank, any further "=" included: "D=3=4" has the value "3=4",
            // which then fails as a number.
            const Word value = take(false);
            if (value.Text.empty())
                Fail(name.At, translate("ProgramText", "нет значения поля %1"), {Quoted(name.Text)});
            items.push_back({ItemKind::Field, name, value});
        } else if (name.Text.size() > 1 && name.Text.ends_with(':')) {
            items.push_back({ItemKind::Label, {name.Text.substr(0, name.Text.size() - 1), name.At}, {}});
        } else {
            // A lone ":" also lands here, as there is no name before it, and is later refused as
            // an unknown command.
            items.push_back({ItemKind::Bare, name, {}});
        }
    }
    return items;
}

// What one row's line gave, before its defaults and labels are filled in.
struct RowDraft {
    std::array<std::optional<std::uint8_t>, kKeyCount> Values;
    // Kept apart from Values because AR given by a label is given but has no value yet; without it
    // a second AR would go unnoticed.
    std::array<bool, kKeyCount> Given{};
    std::optional<Word> TargetLabel;
    std::optional<Word> CommandWithoutTarget;
};

// Reads the lines in order, each row passing from items to a RowDraft to a MicroWord. A label may
// be used before the line that defines it, so its uses are collected and resolved after the last
// line. The state is not reset, so one Reader serves one text.
class Reader {
public:
    ProgramMemory Read(std::string_view text) {
        program_.fill(kDefaultWord);
        if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // as some editors begin UTF-8
        int number = 0;
        for (std::size_t start = 0;;) {
            const std::size_t end = text.find('\n', start);
            ReadLine(ScanLine(text.substr(start, end == text.npos ? text.npos : end - start), ++number));
            if (end == text.npos) break;
            start = end + 1;
        }
        if (!pending_.empty() && rows_ == kProgramRows) {
            Fail(pending_.front().At, translate("ProgramText", "метка %1 стоит после 16-й строки"),
                 {Quoted(pending_.front().Text)});
        }
        // Labels after the last row name the default row that follows: after three rows, such a
        // label gets row 3. After 16 rows there is none to name, hence the check before this.
        BindPendingLabels();
        for (const auto& [row, use] : uses_) {
            // An exact match, unlike that of commands and fields: "Loop" and "loop" are two
            // labels.
            const auto label = labels_.find(use.Text);
            if (label == labels_.end())
                Fail(use.At, translate("ProgramText", "метка %1 не определена"), {Quoted(use.Text)});
            program_[row].AR = static_cast<std::uint8_t>(label->second.Row);
        }
        return program_;
    }

private:
    struct Label {
        int Row;
        int Line;
    };

    void ReadLine(const std::vector<Item>& items) {
        std::size_t first = 0;
        for (; first < items.size() && items[first].Kind == ItemKind::Label; ++first) {
            DefineLabel(items[first].Name);
        }
        // Lines that are empty, hold only a comment or hold only labels use up no row, so row
        // numbers do not follow line numbers.
        if (first == items.size()) return;
        if (rows_ == kProgramRows) Fail(items[first].Name.At, translate("ProgramText", "больше 16 строк"), {});
        // Here and in Compose rows_ must still be the number of the row being read, so it grows
        // only after both.
        BindPendingLabels();
        program_[static_cast<std::size_t>(rows_)] = ReadRow(items, first);
        ++rows_;
    }

    void DefineLabel(const Word& name) {
        const std::string quoted = Quoted(name.Text);
        if (!IsLabelName(name.Text)) Fail(name.At, translate("ProgramText", "неверное имя метки %1"), {quoted});
        // ReadRow takes a command's name after a command for a second command, so such a label
        // could not be reached that way.
        if (FindCommand(name.Text)) Fail(name.At, translate("ProgramText", "метка %1 совпадает с командой"), {quoted});
        // An existing entry is left untouched, so the error can give the line of the first
        // definition. Row stays -1 until BindPendingLabels sets it.
        const auto [label, added] = labels_.try_emplace(std::string(name.Text), Label{-1, name.At.Line});
        if (!added) {
            Fail(name.At, translate("ProgramText", "метка %1 уже определена в строке %2"),
                 {quoted, std::to_string(label->second.Line)});
        }
        pending_.push_back(name);
    }

    void BindPendingLabels() {
        for (const Word& name : pending_) labels_.find(name.Text)->second.Row = rows_;
        pending_.clear();
    }

    MicroWord ReadRow(const std::vector<Item>& items, std::size_t first) {
        RowDraft draft;
        for (std::size_t i = first; i < items.size(); ++i) {
            const Item& item = items[i];
            if (item.Kind == ItemKind::Label) {
                Fail(item.Name.At, translate("ProgramText", "метка %1 должна стоять в начале строки"),
                     {Quoted(item.Name.Text)});
            }
            if (item.Kind == ItemKind::Field) {
                SetField(draft, item);
                continue;
            }
            const std::optional<std::uint8_t> command = FindCommand(item.Name.Text);
            if (!command)
                Fail(item.Name.At, translate("ProgramText", "неизвестная команда %1"), {Quoted(item.Name.Text)});
            if (draft.Given[kCa])
                Fail(item.Name.At, translate("ProgramText", "вторая команда в строке: %1"), {Quoted(item.Name.Text)});
            draft.Given[kCa] = true;
            draft.Values[kCa] = *command;
            if (!NamesAR(kSequencerCommands[*command])) continue;
            const bool targetFollows =
                i + 1 < items.size() && items[i + 1].Kind == ItemKind::Bare && !FindCommand(items[i + 1].Name.Text);
            if (targetFollows) {
                // The step over the target keeps the loop from reading it again as a command.
                SetRow(draft, items[++i].Name);
            } else {
                draft.CommandWithoutTarget = item.Name;
            }
        }
        // Checked only at the end of the line, so that "ar=" may stand on either side of the
        // command.
        if (draft.CommandWithoutTarget && !draft.Given[kAr]) {
            Fail(draft.CommandWithoutTarget->At, translate("ProgramText", "команде %1 не указана строка перехода"),
                 {Quoted(draft.CommandWithoutTarget->Text)});
        }
        return Compose(draft);
    }

    void SetField(RowDraft& draft, const Item& item) {
        const std::optional<std::size_t> found = FindName(kKeyNames, item.Name.Text);
        if (!found) Fail(item.Name.At, translate("ProgramText", "неизвестное поле %1"), {Quoted(item.Name.Text)});
        const Key key = static_cast<Key>(*found);
        // A command word marks kCa as given too, so "ca=" after it fails here.
        if (draft.Given[key])
            Fail(item.Name.At, translate("ProgramText", "поле %1 задано дважды"), {Quoted(kKeyNames[key])});
        if (key == kAr) return SetRow(draft, item.Value);
        draft.Given[key] = true;
        draft.Values[key] = FieldValue(key, item.Value);
    }

    // AR: a row number, or a label resolved once every line is read.
    void SetRow(RowDraft& draft, const Word& target) {
        if (draft.Given[kAr]) Fail(target.At, translate("ProgramText", "поле %1 задано дважды"), {Quoted("ar")});
        draft.Given[kAr] = true;
        // The whole byte is allowed, not just the rows 0–15, so that any AR can be written as a
        // number.
        draft.Values[kAr] = NumberWithin(target, 255);
        if (draft.Values[kAr]) return;
        if (!IsLabelName(target.Text))
            Fail(target.At, translate("ProgramText", "%1 \u2014 не номер строки и не метка"), {Quoted(target.Text)});
        draft.TargetLabel = target;
    }

    MicroWord Compose(const RowDraft& draft) {
        const auto value = [&](Key key, std::uint8_t otherwise) { return draft.Values[key].value_or(otherwise); };
        MicroWord word;
        word.D = value(kD, kDefaultWord.D);
        word.B = value(kB, kDefaultWord.B);
        word.A = value(kA, kDefaultWord.A);
        // The draft is complete by now, so "ci=1 fn=subr" and "fn=subr ci=1" give the same byte.
        // With ci alone, the low three bits are the default row's.
        word.FuncCO = WithBits(value(kFn, kDefaultWord.FuncCO), draft.Values[kCi], 3, 31);
        word.SrcM0 = WithBits(value(kSrc, kDefaultWord.SrcM0), draft.Values[kM0], 3, 1);
        word.DestM1 = WithBits(value(kDest, kDefaultWord.DestM1), draft.Values[kM1], 3, 1);
        word.CA = value(kCa, kDefaultWord.CA);
        word.AR = value(kAr, kDefaultWord.AR);
        // AR holds the default for now; Read overwrites it once the label's row is known.
        if (draft.TargetLabel) uses_.emplace_back(static_cast<std::size_t>(rows_), *draft.TargetLabel);
        return word;
    }

    ProgramMemory program_{};
    int rows_ = 0;
    std::map<std::string, Label, std::less<>> labels_;
    std::vector<Word> pending_;                       // labels waiting for their row
    std::vector<std::pair<std::size_t, Word>> uses_;  // a row's AR by a label
};

}  // namespace

// The position in the table is the code, which is why ReadRow can index the table with the result.
std::optional<std::uint8_t> FindCommand(std::string_view text) {
    for (std::size_t code = 0; code < kSequencerCommands.size(); ++code) {
        if (SameName(kSequencerCommands[code].Mnemonic, text)) return static_cast<std::uint8_t>(code);
    }
    return std::nullopt;
}

ProgramMemory ParseProgramText(std::string_view text) { return Reader().Read(text); }

}  // namespace zelmar
