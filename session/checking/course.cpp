/*
 * Presents a course assignment to the student and checks a program against its tests. The list
 * title and the description sections are built from the assignment's text, while CheckAssignment
 * picks a test file and hands it to RunChecks. The resulting CheckRun then goes to
 * AssignmentVerdict, which asks PassedEveryCase which sentence to use.
 */
#include "session/checking/course.h"

#include "files/test_file.h"
#include "session/help/text_names.h"

namespace zelmar {

std::string AssignmentListTitle(const CourseAssignment& assignment, int number, Language language) {
    // Text is unset when the assignment could not be read, so its Name stands in: number 3 and
    // Name "loops" give "3. loops (ошибка в файле задания)".
    const std::string title =
        assignment.Text ? std::string(InLanguage(assignment.Text->Title, language))
                        : Fill(Say(language, translate("Course", "%1 (ошибка в файле задания)")), {assignment.Name});
    return Fill("%1. %2", {Number(static_cast<std::uint64_t>(number)), title});
}

std::vector<AssignmentSection> AssignmentSections(const AssignmentText& text, Language language) {
    std::vector<AssignmentSection> sections;
    const auto add = [&](Text heading, const TwoLanguageText& body) {
        // The Russian text decides whether a part is shown, whichever language is asked for.
        if (!body.Russian.empty())
            sections.push_back({std::string(Say(language, heading)), std::string(InLanguage(body, language))});
    };
    add(translate("Course", "Задача"), text.Goal);
    add(translate("Course", "Исходные данные"), text.Inputs);
    add(translate("Course", "Результат"), text.Result);
    if (!text.Commands.empty()) {
        // Each as the text writes it, beside its column and code on the grid.
        std::string commands;
        for (const std::string& command : text.Commands) {
            // The line break goes before each command but the first, so the text does not end in
            // one.
            commands += (commands.empty() ? "" : "\n") + EntryOnGrid(command, language);
        }
        sections.push_back({std::string(Say(language, translate("Course", "Команды"))), commands});
    }
    add(translate("Course", "Подсказка"), text.Hint);
    return sections;
}

CheckRun CheckAssignment(const CourseAssignment& assignment, CourseTests tests, const ProgramMemory& program) {
    const std::string file =
        assignment.FileNamed(tests == CourseTests::Public ? kPublicTestsFileName : kGradingTestsFileName);
    return RunChecks(file, ReadGradedTestFile(file), program);
}

bool PassedEveryCase(const CheckRun& check) {
    // A check without results is not a pass; without the first test, 0 passed of 0 would count as
    // done.
    return !check.Results.empty() && check.Passed() == static_cast<int>(check.Results.size());
}

std::string AssignmentVerdict(const CheckRun& check, Language language) {
    const Text verdict = PassedEveryCase(check) ? translate("Course", "Пройдено %1 из %2: задание выполнено")
                                                : translate("Course", "Пройдено %1 из %2: задание ещё не выполнено");
    return Fill(Say(language, verdict),
                {Number(static_cast<std::uint64_t>(check.Passed())), Number(check.Results.size())});
}

}  // namespace zelmar
