#pragma once

// The words of a grade for the student and the teacher's sheet, in both
// languages: the runner's feedback files, its --junit, --gradescope and
// --vpl reports and the headings of its grade sheets.

#include <cstdint>
#include <string>

#include "core/test_case.h"
#include "session/words/words.h"

namespace zelmar::grading_words {

inline constexpr Text kProgram = translate("Grading", "Программа: %1");
inline constexpr Text kTests = translate("Grading", "Тесты: %1");
inline constexpr Text kCasesPassed = translate("Grading", "Пройдено случаев: %1 из %2");
inline constexpr Text kPoints = translate("Grading", "Баллы: %1 из %2");
inline constexpr Text kUnreadable = translate("Grading", "Программу не удалось прочитать: %1");
inline constexpr Text kCase = translate("Grading", "Случай «%1»: %2");
inline constexpr Text kFailed = translate("Grading", "не пройден");
inline constexpr Text kStartValues = translate("Grading", "начальные значения: %1");
inline constexpr Text kNumberedCase = translate("Grading", "случай %1");
inline constexpr Text kTextMistake = translate("Grading", "ошибка в тексте, строка %1, позиция %2: %3");

// The grade sheets' headings and verdicts.
inline constexpr Text kFile = translate("GradeSheet", "файл");
inline constexpr Text kPassed = translate("GradeSheet", "пройдено");
inline constexpr Text kTotal = translate("GradeSheet", "всего");
inline constexpr Text kPointsHeading = translate("GradeSheet", "баллы");
inline constexpr Text kMaxPoints = translate("GradeSheet", "максимум баллов");
inline constexpr Text kFirstFailure = translate("GradeSheet", "первая ошибка");
inline constexpr Text kVerdict = translate("GradeSheet", "результат");
inline constexpr Text kFirstDifference = translate("GradeSheet", "первое различие");
inline constexpr Text kPass = translate("GradeSheet", "пройден");
inline constexpr Text kFail = translate("GradeSheet", "НЕ пройден");
inline constexpr Text kError = translate("GradeSheet", "ошибка");
inline constexpr Text kCaseInSheet = translate("GradeSheet", "случай «%1»: %2");

// "пройден (1 цикл)", "пройден (3 цикла)", "пройден (8 циклов)".
std::string PassedIn(std::uint64_t cycles, Language language);

}  // namespace zelmar::grading_words
