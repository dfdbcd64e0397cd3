/*
 * Turns the TOML text of an assignment into an AssignmentText and stops at the first mistake.
 * ReadAssignmentFile fetches the text and hands it to ParseAssignmentFile, which parses it and
 * gives the root table to Reader. Reader looks for unknown keys, then reads the text fields
 * through Required or Optional, which both go on to Texts and TextOf, and checks the commands
 * last. Its errors carry the file name and a line.
 */
#include "files/assignment_file.h"

#include <algorithm>
#include <array>

#include "core/program_text.h"
#include "files/posix_file.h"
#include "files/toml_reading.h"

namespace zelmar {
namespace {

constexpr std::size_t kLargestAssignmentFile = 1 << 20;
// A key that Assignment reads must stand here too, or a file that uses it is refused. The message
// for an unknown key repeats this list by hand.
constexpr std::array<std::string_view, 6> kKeys{"title", "goal", "inputs", "result", "commands", "hint"};
constexpr std::array<std::string_view, 2> kLanguageKeys{"ru", "en"};

class Reader {
public:
    explicit Reader(std::string file) : file_(std::move(file)) {}

    AssignmentText Assignment(const toml::table& root) const {
        // Done before any field is read, so that a misspelt optional key is reported instead of
        // being ignored, and a misspelt title is shown at its own line instead of as a missing
        // one.
        for (const auto& [key, value] : root) {
            if (std::find(kKeys.begin(), kKeys.end(), key.str()) == kKeys.end()) {
                Fail(value,
                     translate("AssignmentFile", "неизвестный ключ %1 (title, goal, inputs, result, commands, hint)"),
                     {Quoted(key.str())});
            }
        }
        AssignmentText assignment;
        assignment.Title = Required(root, "title");
        assignment.Goal = Required(root, "goal");
        assignment.Inputs = Optional(root, "inputs");
        assignment.Result = Optional(root, "result");
        assignment.Hint = Optional(root, "hint");
        if (const toml::node* commands = root.get("commands")) assignment.Commands = Commands(*commands);
        return assignment;
    }

private:
    // Being noreturn, it lets callers use a pointer or an optional right after the check that
    // calls it.
    [[noreturn]] void Fail(const toml::node& at, zelmar::Text problem, std::vector<std::string> arguments = {}) const {
        throw AssignmentFileError(file_, LineOf(at), Wording{problem, std::move(arguments)});
    }

    TwoLanguageText Required(const toml::table& root, const char* key) const {
        const toml::node* node = root.get(key);
        if (node == nullptr) {
            throw AssignmentFileError(
                file_, 1, Wording{translate("AssignmentFile", "нет %1: добавьте [%1] с ru = \"…\""), {key}});
        }
        return Texts(*node, key);
    }

    // An absent key gives empty texts, but one that is present must pass the same checks as a
    // required key.
    TwoLanguageText Optional(const toml::table& root, const char* key) const {
        const toml::node* node = root.get(key);
        return node != nullptr ? Texts(*node, key) : TwoLanguageText{};
    }

    // [key] with ru = "…" and en = "…", or key.ru = "…" and key.en = "…".
    TwoLanguageText Texts(const toml::node& node, const std::string& key) const {
        const toml::table* table = node.as_table();
        if (table == nullptr)
            Fail(node, translate("AssignmentFile", "%1 должно быть таблицей текстов: пишите [%1] и ru = \"…\""), {key});
        // In TOML a key written below [goal] belongs to goal, so a commands list placed there
        // arrives here as an unknown language. That is why the message also says where the file's
        // own keys go.
        for (const auto& [language, value] : *table) {
            if (std::find(kLanguageKeys.begin(), kLanguageKeys.end(), language.str()) == kLanguageKeys.end()) {
                Fail(value,
                     translate(
                         "AssignmentFile",
                         "неизвестный язык %1 в %2 (ru, en); ключи самого файла пишутся выше его первой [таблицы]"),
                     {Quoted(language.str()), key});
            }
        }
        const toml::node* russian = table->get("ru");
        if (russian == nullptr)
            Fail(node, translate("AssignmentFile", "у %1 нет русского текста: добавьте ru = \"…\""), {key});
        // English may be left out and is then empty; an en that is present but blank is refused by
        // TextOf.
        return {TextOf(*russian, key + ".ru"), table->contains("en") ? TextOf(*table->get("en"), key + ".en") : ""};
    }

    std::string TextOf(const toml::node& node, const std::string& what) const {
        // value_exact does not convert, so ru = 5 is refused and not read as "5".
        const std::optional<std::string> text = node.value_exact<std::string>();
        if (!text) Fail(node, translate("AssignmentFile", "%1 должно быть строкой"), {what});
        // Text of nothing but spaces, tabs and line breaks counts as empty. Other text is returned
        // untrimmed.
        if (text->find_first_not_of(" \t\r\n") == std::string::npos)
            Fail(node, translate("AssignmentFile", "%1 пусто"), {what});
        return *text;
    }

    // Each a command of the sequencer's table or fields as a program text
    // writes them, so that a misspelt one is caught here rather than by the
    // student.
    std::vector<std::string> Commands(const toml::node& node) const {
        const toml::array* list = node.as_array();
        if (list == nullptr)
            Fail(node, translate("AssignmentFile", "commands должно быть списком, например [\"Jc4\", \"fn=subr\"]"));
        std::vector<std::string> commands;
        for (const toml::node& item : *list) {
            const std::optional<std::string> text = item.value_exact<std::string>();
            if (!text)
                Fail(item,
                     translate("AssignmentFile", "в commands должны быть строки, например \"Jc4\" или \"fn=subr\""));
            // "Jc4" is looked up as a command; a text that is not one, such as "fn=subr", must
            // pass as fields. Either is stored as it was written.
            if (!FindCommand(*text)) CheckFields(item, *text);
            commands.push_back(*text);
        }
        return commands;
    }

    void CheckFields(const toml::node& item, const std::string& text) const {
        // Without "=" the text cannot be a field, so it is reported as an unknown command and not
        // with a parser's message.
        if (text.find('=') == std::string::npos)
            Fail(item, translate("AssignmentFile", "неизвестная команда %1 в commands"), {Quoted(text)});
        try {
            // The parsed program is dropped; the call is made for the error it may throw.
            ParseProgramText(text);
        } catch (const ProgramTextError& mistake) {
            // Thrown anew so that the error points to the item's line in the assignment file, with
            // the parser's message as %2.
            Fail(item, translate("AssignmentFile", "%1 в commands: %2"), {Quoted(text), mistake.Message()});
        }
    }

    std::string file_;
};

}  // namespace

AssignmentText ParseAssignmentFile(std::string_view text, const std::string& name) {
    return Reader(name).Assignment(
        ParseToml<AssignmentFileError>(text, name, translate("AssignmentFile", "не читается как TOML: %1")));
}

AssignmentText ReadAssignmentFile(const std::string& name) {
    return ParseAssignmentFile(ReadTextFile(name, kLargestAssignmentFile), name);
}

}  // namespace zelmar
