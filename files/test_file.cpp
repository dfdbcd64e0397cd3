/*
 * Turns the TOML text of a test file into cases ready to run, together with the texts and points
 * that go with them. The entry points at the bottom parse the text into a table and hand it to a
 * Reader, which walks the [[case]] tables in order and builds the terms of a case first, then the
 * case itself. Reading stops at the first mistake, thrown as a TestFileError with a line number,
 * so a caller gets a whole suite or none. The Reader holds nothing but the file name, which places
 * messages and also locates the reference program of same_as.
 */
#include "files/test_file.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <limits>

#include "core/cell_entry.h"
#include "core/registers.h"
#include "files/posix_file.h"
#include "files/program_source.h"
#include "files/toml_reading.h"

namespace zelmar {
namespace {

// The bound given to ReadTextFile: 1 << 20 is 1,048,576. Text passed straight to the Parse
// functions is not measured against it.
constexpr std::size_t kLargestTestFile = 1 << 20;
// A key read by Case, Ranges or Reference must stand here too, or OnlyKeys refuses the file before
// the key is looked at. The array size has to grow with the list.
constexpr std::array<std::string_view, 13> kCaseKeys{"name",   "start",   "cycles",  "until_stop", "limit",
                                                     "expect", "at",      "message", "for_all",    "draws",
                                                     "seed",   "same_as", "compare"};
// The keys of one [[case.at]] table; Along requires both.
constexpr std::array<std::string_view, 2> kCheckKeys{"cycle", "expect"};
// What a case says and is worth rather than what it runs.
constexpr std::array<std::string_view, 1> kTermKeys{"points"};
// The keys of a text given as a table: "ru" is required there, "en" may be missing.
constexpr std::array<std::string_view, 2> kLanguageKeys{"ru", "en"};

// Checks and converts in one pass. Its methods either return a finished value or leave through
// Fail, so callers use results without testing them again.
class Reader {
public:
    explicit Reader(std::string file) : file_(std::move(file)) {}

    // The line comes from the node, so pass the one nearest the mistake. The code after a failed
    // check relies on this not returning: many callers dereference a pointer or optional right
    // after the test that calls it.
    [[noreturn]] void Fail(const toml::node& at, Text problem, std::vector<std::string> arguments = {}) const {
        throw TestFileError(file_, LineOf(at), Wording{problem, std::move(arguments)});
    }

    // Keeps Terms and Suite.Cases parallel: entry i of one belongs to entry i of the other, so
    // both must be appended in the same turn of the loop.
    GradedTestFile Suite(const toml::table& root) const {
        for (const auto& [key, value] : root) {
            if (key.str() != "case")
                Fail(value, translate("TestFile", "неизвестный ключ %1: в файле бывают только таблицы [[case]]"),
                     {Quoted(key.str())});
        }
        const toml::array* cases = root["case"].as_array();
        if (cases == nullptr || cases->empty())
            throw TestFileError(file_, 1,
                                Wording{translate("TestFile", "нет ни одного случая: добавьте таблицу [[case]]"), {}});
        GradedTestFile file;
        for (const toml::node& node : *cases) {
            const toml::table* table = node.as_table();
            if (table == nullptr) Fail(node, translate("TestFile", "'case' должен быть таблицей: пишите [[case]]"));
            // The number is taken before the push, so the first case is 1. Terms come first
            // because Case needs the name for its own messages.
            file.Terms.push_back(Terms(*table, static_cast<int>(file.Terms.size()) + 1));
            file.Suite.Cases.push_back(Case(*table, file.Terms.back()));
        }
        return file;
    }

private:
    // Refuses a misspelt key instead of ignoring it, which would silently drop a check. M defaults
    // to 0, so callers with a single list leave the second out. The table iterates in key order,
    // so of several unknown keys the alphabetically first is reported, not the first written.
    template <std::size_t N, std::size_t M = 0>
    void OnlyKeys(const toml::table& table, const std::array<std::string_view, N>& allowed, const char* where,
                  const std::array<std::string_view, M>& alsoAllowed = {}) const {
        for (const auto& [key, value] : table) {
            if (std::find(allowed.begin(), allowed.end(), key.str()) == allowed.end() &&
                std::find(alsoAllowed.begin(), alsoAllowed.end(), key.str()) == alsoAllowed.end()) {
                Fail(value, translate("TestFile", "неизвестный ключ %1 в %2"), {Quoted(key.str()), where});
            }
        }
    }

    // The minimum must not be negative, as the result is cast to unsigned; callers pass 0 or 1.
    std::uint64_t Count(const toml::node& node, const char* what, std::int64_t minimum) const {
        const std::optional<std::int64_t> value = node.value<std::int64_t>();
        // value() also converts losslessly, for example 5.0 to 5, so the type is tested separately
        // to accept integers alone.
        if (!node.is_integer() || !value) Fail(node, translate("TestFile", "%1 должно быть целым числом"), {what});
        if (*value < minimum)
            Fail(node, translate("TestFile", "%1 должно быть не меньше %2"), {what, std::to_string(minimum)});
        return static_cast<std::uint64_t>(*value);
    }

    // A value as a box takes it: a number, or a string in the window's syntax
    // ("$1F", "-1"); only its low 8 bits are kept.
    std::uint8_t Byte(const toml::node& node, const std::string& name) const {
        std::optional<std::uint8_t> byte;
        if (const auto integer = node.value_exact<std::int64_t>()) {
            // Numbers beyond 32 signed bits are refused rather than cut. Within them the low byte
            // is kept: 300 gives 44 and -1 gives 255.
            if (*integer >= std::numeric_limits<std::int32_t>::min() &&
                *integer <= std::numeric_limits<std::int32_t>::max()) {
                byte = static_cast<std::uint8_t>(*integer & 0xFF);
            }
        } else if (const auto text = node.value_exact<std::string>()) {
            byte = ParseCellByte(*text);
        }
        // Also reached by a float, a boolean or a table, which match neither branch above.
        if (!byte)
            Fail(node, translate("TestFile", "неверное значение %1: нужно число, например 12, -1 или \"$1F\""), {name});
        return *byte;
    }

    // An empty table gives an empty list, not an error; Case decides later whether anything is
    // checked at all.
    std::vector<RegisterValue> Registers(const toml::node& node, const char* what) const {
        const toml::table* table = node.as_table();
        if (table == nullptr)
            Fail(node, translate("TestFile", "%1 должно быть таблицей, например { RON1 = 13, PQ = 11 }"), {what});
        // The table keeps its keys sorted; the checks go in the order written.
        std::vector<std::pair<const toml::key*, const toml::node*>> written;
        for (const auto& [key, value] : *table) written.emplace_back(&key, &value);
        // An inline table puts its registers on one line, so the column decides where lines are
        // equal.
        std::stable_sort(written.begin(), written.end(), [](const auto& a, const auto& b) {
            const toml::source_position& x = a.second->source().begin;
            const toml::source_position& y = b.second->source().begin;
            return x.line != y.line ? x.line < y.line : x.column < y.column;
        });
        std::vector<RegisterValue> values;
        for (const auto& [keyOf, valueOf] : written) {
            const std::string name(keyOf->str());
            // Braces evaluate left to right, so an unknown register is reported before a bad
            // value.
            values.push_back({Register(*valueOf, name), Byte(*valueOf, name)});
        }
        return values;
    }

    // A name or message: a string, the same in both languages, or
    // key.ru = "…" with key.en = "…".
    TwoLanguageText Texts(const toml::node& node, const std::string& key) const {
        // English stays empty here, and InLanguage then falls back to the Russian.
        if (const std::optional<std::string> text = node.value_exact<std::string>()) return {*text, ""};
        const toml::table* table = node.as_table();
        if (table == nullptr)
            Fail(node, translate("TestFile", "%1 должно быть строкой или текстами %1.ru = \"…\" и %1.en = \"…\""),
                 {key});
        OnlyKeys(*table, kLanguageKeys, key.c_str());
        const toml::node* russian = table->get("ru");
        if (russian == nullptr)
            Fail(node, translate("TestFile", "у %1 нет русского текста: добавьте %1.ru = \"…\""), {key});
        TwoLanguageText texts;
        for (auto [language, text] :
             {std::pair{russian, &texts.Russian}, std::pair{table->get("en"), &texts.English}}) {
            // Only the English can be null at this point; it stays empty, as for a plain string.
            if (language == nullptr) continue;
            if (!language->is_string()) Fail(*language, translate("TestFile", "%1 должно быть строкой"), {key});
            *text = *language->value<std::string>();
        }
        return texts;
    }

    // Starts from the defaults and overwrites what the table gives. For the third case these are
    // "случай 3" and "case 3", no message and 1 point; points = 0 is accepted.
    CaseTerms Terms(const toml::table& table, int number) const {
        CaseTerms terms{{"случай " + std::to_string(number), "case " + std::to_string(number)}, {}, 1};
        if (const toml::node* name = table.get("name")) terms.Name = Texts(*name, "name");
        if (const toml::node* message = table.get("message")) terms.Message = Texts(*message, "message");
        if (const toml::node* points = table.get("points")) terms.Points = Count(*points, "points", 0);
        return terms;
    }

    // Maps a name to its index; `at` serves the error line alone.
    int Register(const toml::node& at, const std::string& name) const {
        const std::optional<int> index = RegisterIndex(name);
        if (!index)
            Fail(at, translate("TestFile", "неизвестный регистр %1 (%2)"), {Quoted(name), RegisterNameSummary(", ")});
        return *index;
    }

    // "0..15" (either end as a box takes it), or a list [1, 2, 4, 8].
    std::vector<std::uint8_t> Values(const toml::node& node, const std::string& name) const {
        std::vector<std::uint8_t> values;
        if (const toml::array* list = node.as_array()) {
            if (list->empty()) Fail(node, translate("TestFile", "список значений %1 пуст"), {name});
            for (const toml::node& item : *list) values.push_back(Byte(item, name));
            return values;
        }
        const std::optional<std::string> text = node.value_exact<std::string>();
        // For "0..15" dots is 1, so the ends are "0" and "15". Anything that is not a string, or
        // lacks "..", leaves both ends empty and is refused below; one value is written [7] or
        // "7..7".
        const std::size_t dots = text ? text->find("..") : std::string::npos;
        const std::optional<std::uint8_t> first =
            dots == std::string::npos ? std::nullopt : ParseCellByte(text->substr(0, dots));
        const std::optional<std::uint8_t> last =
            dots == std::string::npos ? std::nullopt : ParseCellByte(text->substr(dots + 2));
        if (!first || !last)
            Fail(node, translate("TestFile", "неверный диапазон у %1: пишите \"0..15\" или список [1, 2, 4, 8]"),
                 {name});
        // Ends are compared as bytes, after the cut to 8 bits: "-1..3" becomes 255 to 3 and is
        // refused.
        if (*first > *last)
            Fail(node, translate("TestFile", "диапазон %1 у %2 пуст: начало больше конца"), {Quoted(*text), name});
        // The counter is wider than a byte so that a range ending at 255 can stop: v reaches 256,
        // where a uint8_t would wrap to 0 and loop forever.
        for (unsigned v = *first; v <= *last; ++v) values.push_back(static_cast<std::uint8_t>(v));
        return values;
    }

    // Must run after Start is filled, since a register may not have both a fixed value and a
    // range. Without draws or seed the values TestCase starts with remain.
    void Ranges(const toml::table& table, TestCase& testCase) const {
        const toml::node* forAll = table.get("for_all");
        const toml::node* draws = table.get("draws");
        const toml::node* seed = table.get("seed");
        if (forAll == nullptr) {
            if (draws != nullptr || seed != nullptr)
                Fail(draws != nullptr ? *draws : *seed,
                     translate("TestFile", "draws и seed задаются только вместе с for_all"));
            return;
        }
        const toml::table* ranges = forAll->as_table();
        if (ranges == nullptr || ranges->empty())
            Fail(*forAll,
                 translate("TestFile",
                           "for_all должно быть таблицей регистров, например { RON1 = \"0..15\", RON2 = [1, 2, "
                           "4, 8] }"));
        for (const auto& [key, value] : *ranges) {
            const std::string name(key.str());
            const int index = Register(value, name);
            for (const RegisterValue& start : testCase.Start) {
                if (start.Register == index)
                    Fail(value, translate("TestFile", "%1 задан и в start, и в for_all"), {name});
            }
            testCase.ForAll.push_back({index, Values(value, name)});
        }
        // In the order written, as the smallest input is told.
        std::stable_sort(testCase.ForAll.begin(), testCase.ForAll.end(), [&](const auto& a, const auto& b) {
            return LineColumn(*ranges, a.Register) < LineColumn(*ranges, b.Register);
        });
        if (draws != nullptr) {
            testCase.Draws = Count(*draws, "draws", 1);
            if (testCase.Draws > kMostDraws)
                Fail(*draws, translate("TestFile", "%1 должно быть не больше %2"),
                     {"draws", std::to_string(kMostDraws)});
        }
        if (seed != nullptr) testCase.Seed = Count(*seed, "seed", 0);
    }

    // ForAll keeps the index and not the node, so the value is looked up again by register name.
    // The pair compares by line first, then by column.
    static std::pair<std::uint32_t, std::uint32_t> LineColumn(const toml::table& ranges, int index) {
        const toml::node* node = ranges.get(kRegisterNames[static_cast<std::size_t>(index)]);
        return {node->source().begin.line, node->source().begin.column};
    }

    // same_as = "solution.zmt" beside the test file, and the registers to
    // compare with it.
    void Reference(const toml::table& table, TestCase& testCase) const {
        const toml::node* sameAs = table.get("same_as");
        const toml::node* compare = table.get("compare");
        // True when exactly one of the two is given.
        if ((sameAs != nullptr) != (compare != nullptr))
            Fail(sameAs != nullptr ? *sameAs : *compare,
                 translate("TestFile", "same_as и compare задаются только вместе"));
        if (sameAs == nullptr) return;
        if (!sameAs->is_string()) Fail(*sameAs, translate("TestFile", "%1 должно быть строкой"), {"same_as"});
        const toml::array* names = compare->as_array();
        if (names == nullptr || names->empty())
            Fail(*compare, translate("TestFile", "compare должно быть списком регистров, например [\"RON0\", \"PQ\"]"));
        for (const toml::node& name : *names) {
            if (!name.is_string())
                Fail(name, translate("TestFile", "compare должно быть списком регистров, например [\"RON0\", \"PQ\"]"));
            testCase.Compare.push_back(Register(name, *name.value<std::string>()));
        }
        testCase.ReferenceName = *sameAs->value<std::string>();
        // "labs/lab3.toml" with "solution.zmt" gives "labs/solution.zmt". A file name without a
        // directory leaves the path relative to the current one.
        const std::string path = (std::filesystem::path(file_).parent_path() / testCase.ReferenceName).string();
        // Whatever goes wrong in the program is reported at the same_as line of the test file,
        // with the cause as an argument.
        try {
            testCase.Reference = ReadProgram(path);
        } catch (const std::exception& error) {
            Fail(*sameAs, translate("TestFile", "программа %1 из same_as не читается: %2"),
                 {Quoted(testCase.ReferenceName), error.what()});
        }
    }

    // The order of steps matters: Start before Ranges, Cycles before Along, and the final test
    // after everything that can add a check.
    TestCase Case(const toml::table& table, const CaseTerms& terms) const {
        OnlyKeys(table, kCaseKeys, "[[case]]", kTermKeys);
        TestCase testCase;
        // An unnamed case takes the English default, such as "case 3", and not the Russian one.
        testCase.Name = table.contains("name") ? terms.Name.Russian : terms.Name.English;
        testCase.Message = terms.Message.Russian;
        if (const toml::node* start = table.get("start")) testCase.Start = Registers(*start, "start");

        const toml::node* cycles = table.get("cycles");
        const toml::node* untilStop = table.get("until_stop");
        const toml::node* limit = table.get("limit");
        // Equal tests mean both keys are given or neither is; just one must be.
        if ((cycles != nullptr) == (untilStop != nullptr)) {
            Fail(cycles != nullptr ? *cycles : table,
                 translate("TestFile", "случай %1: задайте либо cycles = N, либо until_stop = true"),
                 {Quoted(testCase.Name)});
        }
        if (cycles != nullptr) {
            testCase.Cycles = Count(*cycles, "cycles", 0);
            if (limit != nullptr) Fail(*limit, translate("TestFile", "limit задается только вместе с until_stop"));
        } else {
            // An empty optional also differs from true, so false, 1 and "true" are all refused.
            if (untilStop->value_exact<bool>() != true)
                Fail(*untilStop, translate("TestFile", "until_stop может быть только true"));
            testCase.UntilStop = true;
            // With until_stop, Cycles holds the upper bound of the run instead of its exact
            // length.
            testCase.Cycles = limit != nullptr ? Count(*limit, "limit", 1) : kDefaultStopLimit;
        }

        Ranges(table, testCase);
        Reference(table, testCase);
        if (const toml::node* expect = table.get("expect")) {
            testCase.Checks.push_back({std::nullopt, Registers(*expect, "expect")});
        }
        if (const toml::node* at = table.get("at")) Along(*at, testCase);
        // An empty expect = {} does not count as a check, but a reference program alone is enough.
        const bool checksSomething =
            testCase.Reference || std::any_of(testCase.Checks.begin(), testCase.Checks.end(),
                                              [](const Check& check) { return !check.Expected.empty(); });
        if (!checksSomething)
            Fail(table, translate("TestFile", "случай %1 ничего не проверяет: добавьте expect = { … }"),
                 {Quoted(testCase.Name)});
        return testCase;
    }

    // Appends after the check from expect, in the order written; cycles are neither sorted nor
    // tested for repeats.
    void Along(const toml::node& node, TestCase& testCase) const {
        const toml::array* checks = node.as_array();
        if (checks == nullptr) Fail(node, translate("TestFile", "'at' должно быть таблицами: пишите [[case.at]]"));
        for (const toml::node& item : *checks) {
            const toml::table* check = item.as_table();
            if (check == nullptr) Fail(item, translate("TestFile", "'at' должно быть таблицами: пишите [[case.at]]"));
            OnlyKeys(*check, kCheckKeys, "[[case.at]]");
            const toml::node* cycle = check->get("cycle");
            const toml::node* expect = check->get("expect");
            if (cycle == nullptr) Fail(item, translate("TestFile", "в [[case.at]] нужно cycle = N"));
            if (expect == nullptr) Fail(item, translate("TestFile", "в [[case.at]] нужно expect = { … }"));
            const std::uint64_t when = Count(*cycle, "cycle", 0);
            // The last cycle itself is allowed: with cycles = 10, cycle = 10 passes and 11 is
            // refused. Under until_stop the bound is the limit.
            if (when > testCase.Cycles) {
                Fail(*cycle, translate("TestFile", "цикл %1 лежит за концом прогона случая %2 (циклов: %3)"),
                     {std::to_string(when), Quoted(testCase.Name), std::to_string(testCase.Cycles)});
            }
            testCase.Checks.push_back({when, Registers(*expect, "expect")});
        }
    }

    // Used for messages and, through its directory, to find the same_as program.
    std::string file_;
};

}  // namespace

// `name` matters beyond messages when a case has same_as: the program is read from its directory,
// even though the test itself comes as text.
GradedTestFile ParseGradedTestFile(std::string_view text, const std::string& name) {
    return Reader(name).Suite(ParseToml<TestFileError>(text, name, translate("TestFile", "не читается как TOML: %1")));
}

GradedTestFile ReadGradedTestFile(const std::string& name) {
    return ParseGradedTestFile(ReadTextFile(name, kLargestTestFile), name);
}

// The terms are dropped after being read, so a mistake in points or in an English text still
// refuses the file.
TestSuite ParseTestFile(std::string_view text, const std::string& name) {
    return ParseGradedTestFile(text, name).Suite;
}

TestSuite ReadTestFile(const std::string& name) { return ReadGradedTestFile(name).Suite; }

}  // namespace zelmar
