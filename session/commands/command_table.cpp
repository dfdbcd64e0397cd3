/*
 * Keeps the bench's commands in one constant table and gives access to it in three ways: the whole
 * list, the entry with a given id, and a caption stripped of its menu marks. The table is built at
 * compile time and nothing here writes to it, so the span and the pointers handed out refer to the
 * entries themselves. Captions, hints and prompts stay as Text until a language is known;
 * CaptionOf makes that choice for the caption, and a caller has to make it for the rest.
 */
#include "session/commands/command_table.h"

#include <algorithm>
#include <array>

namespace zelmar {
namespace {

// Fills the hint's place in an entry that has none. Entries are initialised by position, so the
// place cannot be skipped: the value after it would be taken for the hint. The end of an entry is
// different: one that stops after its CommandPlace leaves the argument and its prompt at their
// defaults. Only `runSteps`, `runToRow` and `goToCycle` give both. The prompt of `goToCycle` still
// holds a %1, the upper end of the range, to be filled in before it is shown.
constexpr Text kNoHelp{};

// In the order the faces show them.
constexpr std::array kCommands{
    BenchCommand{"execute", "Button5", translate("Layout", "Выполнить команды"), "F7", kNoHelp, "running",
                 CommandPlace::Buttons},
    BenchCommand{"reset", "Button3", translate("Layout", "Сброс регистр. и флаг."), "Ctrl+R", kNoHelp, "running",
                 CommandPlace::Buttons},
    BenchCommand{"load", "Button2", translate("Layout", "Загрузить комады"), "F5", kNoHelp, "running",
                 CommandPlace::Buttons},

    BenchCommand{"newFile", "mnuNew", translate("zelmar::TForm1", "&Новый"), "Ctrl+N", kNoHelp, "program",
                 CommandPlace::File},
    BenchCommand{"open", "mnuOpen", translate("zelmar::TForm1", "&Открыть"), "Ctrl+O", kNoHelp, "program",
                 CommandPlace::File},
    BenchCommand{"save", "mnuSave", translate("zelmar::TForm1", "&Сохранить"), "Ctrl+S", kNoHelp, "program",
                 CommandPlace::File},
    BenchCommand{"saveAs", "mnuSaveAs", translate("zelmar::TForm1", "Сохранить &как"), "Ctrl+Shift+S", kNoHelp,
                 "program", CommandPlace::File},
    BenchCommand{"close", "mnuClose", translate("zelmar::TForm1", "&Выйти"), "Ctrl+Q", kNoHelp, "about",
                 CommandPlace::File},
    BenchCommand{"importText", "mnuImportText", translate("zelmar::TForm1", "&Импорт текста…"), "", kNoHelp, "text",
                 CommandPlace::File},
    BenchCommand{"exportText", "mnuExportText", translate("zelmar::TForm1", "&Экспорт текста…"), "", kNoHelp, "text",
                 CommandPlace::File},
    BenchCommand{
        "saveVcd", "mnuSaveVcd", translate("zelmar::TForm1", "Сохранить ди&аграмму (VCD)…"), "",
        translate("zelmar::TForm1", "Записать выполненные циклы для GTKWave и других программ просмотра сигналов"),
        "history", CommandPlace::File},
    BenchCommand{"shareLink", "mnuShareLink", translate("zelmar::TForm1", "Поделиться ссы&лкой…"), "",
                 translate("zelmar::TForm1",
                           "Ссылка, которая открывает эту программу с ее начальными значениями в странице или в окне "
                           "стенда"),
                 "links", CommandPlace::File},
    BenchCommand{"openLink", "mnuOpenLink", translate("zelmar::TForm1", "Открыть сс&ылку…"), "",
                 translate("zelmar::TForm1", "Открыть стенд по ссылке, вставленной из буфера обмена"), "links",
                 CommandPlace::File},
    BenchCommand{"about", "mnuAbout", translate("zelmar::TForm1", "О про&грамме"), "", kNoHelp, "about",
                 CommandPlace::File},
    BenchCommand{"labReport", "mnuLabReportPdf", translate("zelmar::TForm1", "О&тчет для сдачи…"), "Ctrl+Shift+P",
                 kNoHelp, "reports", CommandPlace::File},
    BenchCommand{"labReportHtml", "mnuLabReportHtml", translate("zelmar::TForm1", "Сохранить отчет как &HTML…"), "",
                 kNoHelp, "reports", CommandPlace::File},
    BenchCommand{"labReportPrint", "mnuLabReportPrint", translate("zelmar::TForm1", "&Печать…"), "", kNoHelp, "reports",
                 CommandPlace::File},
    BenchCommand{"report", "mnuReport", translate("zelmar::TForm1", "&Отчет"), "Ctrl+P", kNoHelp, "reports",
                 CommandPlace::Report},

    BenchCommand{"stepBack", "mnuStepBack", translate("zelmar::TForm1", "&Шаг назад"), "F6",
                 translate("zelmar::TForm1", "Вернуться на один цикл назад"), "running", CommandPlace::Run},
    BenchCommand{"runSteps", "mnuRunSteps", translate("zelmar::TForm1", "Выполнить &N шагов…"), "Ctrl+F7",
                 translate("zelmar::TForm1", "Выполнить заданное число циклов подряд"), "running", CommandPlace::Run,
                 CommandArgument::Steps, translate("zelmar::TForm1", "Число циклов:")},
    BenchCommand{
        "runToRow", "mnuRunToRow", translate("zelmar::TForm1", "Выполнить до &строки…"), "F8",
        translate("zelmar::TForm1", "Выполнять, пока следующей не станет заданная строка (или точка останова)"),
        "running", CommandPlace::Run, CommandArgument::Row, translate("zelmar::TForm1", "Строка (0 — 15):")},
    BenchCommand{"runUntilStop", "mnuRunUntilStop", translate("zelmar::TForm1", "Выполнить до &останова"), "F9",
                 translate("zelmar::TForm1",
                           "Выполнять, пока состояние стенда не повторится (цикл программы) или не встретится точка "
                           "останова"),
                 "running", CommandPlace::Run},
    BenchCommand{"toStart", "mnuToStart", translate("zelmar::TForm1", "&К началу"), "Ctrl+F6",
                 translate("zelmar::TForm1", "Вернуться к циклу 0: к состоянию, загруженному в стенд"), "history",
                 CommandPlace::Run},
    BenchCommand{"goToCycle", "mnuGoToCycle", translate("zelmar::TForm1", "&Перейти к циклу…"), "Ctrl+G",
                 translate("zelmar::TForm1", "Перейти к любому уже выполненному циклу"), "history", CommandPlace::Run,
                 CommandArgument::Cycle, translate("zelmar::TForm1", "Цикл (0 — %1):")},
    BenchCommand{
        "restart", "mnuRestart", translate("zelmar::TForm1", "Начать &заново"), "Shift+F5",
        translate("zelmar::TForm1",
                  "Загрузить программу с экрана с начальными значениями последней загрузки и набранными после нее "
                  "и начать с цикла 0"),
        "running", CommandPlace::Run},
    BenchCommand{"toggleBreakpoint", "mnuToggleBreakpoint", translate("zelmar::TForm1", "&Точка останова на строке"),
                 "Ctrl+B", translate("zelmar::TForm1", "Поставить или снять точку останова на строке, где курсор"),
                 "running", CommandPlace::Run},
    BenchCommand{"history", "mnuHistory", translate("zelmar::TForm1", "&История"), "Ctrl+H",
                 translate("zelmar::TForm1", "Показать или скрыть таблицу выполненных циклов"), "history",
                 CommandPlace::Run},
    BenchCommand{"saveHistory", "mnuSaveHistory", translate("zelmar::TForm1", "Со&хранить историю…"), "Ctrl+Shift+H",
                 translate("zelmar::TForm1", "Записать все выполненные циклы в файл CSV"), "history",
                 CommandPlace::Run},
    BenchCommand{"stop", "StopButton", translate("zelmar::TForm1", "Стоп"), "Esc",
                 translate("zelmar::TForm1", "Остановить выполнение (Esc); история сохранится"), "running",
                 CommandPlace::Run},

    BenchCommand{"checkByTests", "mnuCheckByTests", translate("zelmar::TForm1", "Проверить по &тестам…"),
                 "Ctrl+Shift+T", translate("zelmar::TForm1", "Выбрать файл тестов и проверить программу на экране"),
                 "checks", CommandPlace::Check},
    BenchCommand{"checkAgain", "mnuCheckAgain", translate("zelmar::TForm1", "Проверить &снова"), "Ctrl+T",
                 translate("zelmar::TForm1", "Проверить программу по последнему файлу тестов"), "checks",
                 CommandPlace::Check},

    BenchCommand{"zoomIn", "mnuZoomIn", translate("zelmar::TForm1", "&Крупнее"), "Ctrl+=; Ctrl++", kNoHelp, "about",
                 CommandPlace::View},
    BenchCommand{"zoomOut", "mnuZoomOut", translate("zelmar::TForm1", "&Мельче"), "Ctrl+-", kNoHelp, "about",
                 CommandPlace::View},
    BenchCommand{"zoomNormal", "mnuZoomNormal", translate("zelmar::TForm1", "&Обычный размер"), "Ctrl+0", kNoHelp,
                 "about", CommandPlace::View},
    BenchCommand{"datapath", "mnuDatapath", translate("zelmar::TForm1", "С&хема"), "F12", kNoHelp, "registers",
                 CommandPlace::View},
    BenchCommand{"saveDatapath", "mnuSaveDatapath", translate("zelmar::TForm1", "&Сохранить схему…"), "", kNoHelp,
                 "registers", CommandPlace::View},
    BenchCommand{"timing", "mnuTiming", translate("zelmar::TForm1", "&Временная диаграмма"), "Shift+F12",
                 translate("zelmar::TForm1", "Показать или скрыть выбранные сигналы по циклам истории"), "history",
                 CommandPlace::View},
    BenchCommand{"coverage", "mnuCoverage", translate("zelmar::TForm1", "Пок&рытие"), "Ctrl+Shift+L",
                 translate("zelmar::TForm1",
                           "Показать в листинге, сколько циклов выполнялась каждая строка и в какие стороны шли "
                           "переходы"),
                 "history", CommandPlace::View},
    BenchCommand{"help", "mnuHelp", translate("zelmar::TForm1", "&Справка"), "F1", kNoHelp, "about",
                 CommandPlace::Help},
};

}  // namespace

// The span covers the table in the order it is written, so moving an entry moves it for every
// caller that walks the list. Its length comes from the array, whose size is deduced from the
// entries; adding a command needs no count changed. Nothing is copied, and the table lasts as long
// as the program, so the span may be kept.
std::span<const BenchCommand> BenchCommands() { return kCommands; }

// Walks the table from the front and compares Id alone, exactly and with case: "zoomIn" finds its
// entry, "ZoomIn" and the caption "Крупнее" find nothing. The ids have to stay distinct, because a
// second entry with the same id could never be reached from here. `id` is used only during the
// call, so the caller's text need not outlive it.
const BenchCommand* FindBenchCommand(std::string_view id) {
    const auto found = std::find_if(kCommands.begin(), kCommands.end(),
                                    [id](const BenchCommand& command) { return command.Id == id; });
    // An unknown id gives null, which callers must test before use. A found entry is returned by
    // its address in the table, hence `&*` to turn the iterator into a plain pointer; the caller
    // does not own it and must not delete it.
    return found == kCommands.end() ? nullptr : &*found;
}

// Gives the caption as plain text, without the & that marks a menu's access key and without the
// ellipsis at its end. "Выполнить &N шагов…" becomes "Выполнить N шагов". The language is chosen
// first, since a translation may put its & before another letter or do without the ellipsis. The
// table's own caption keeps both marks.
std::string CaptionOf(const BenchCommand& command, Language language) {
    const std::string_view said = Say(language, command.Caption);
    std::string caption;
    // Goes byte by byte, which is sound for UTF-8: the byte of & never occurs inside a longer
    // character, so Cyrillic letters are copied whole over several turns.
    for (std::size_t i = 0; i < said.size(); ++i) {
        // Steps over the & and lets the next line copy whatever follows it. A doubled && therefore
        // comes out as one &, because the second is copied without being looked at as a mark. An &
        // in the last position has nothing to mark and is kept; the bound also stops `said[i]`
        // from reading past the end.
        if (said[i] == '&' && i + 1 < said.size()) ++i;
        caption += said[i];
    }
    // This is the single ellipsis character, three bytes long in UTF-8, not three full stops; a
    // caption ending in "..." would keep them.
    constexpr std::string_view kDots = "…";
    // Trims by the size in bytes, so the whole character goes and no broken part of it remains.
    // The ends_with test guarantees that the caption is long enough for the subtraction. Only one
    // ellipsis at the very end is removed; one in the middle stays.
    if (caption.ends_with(kDots)) caption.erase(caption.size() - kDots.size());
    return caption;
}

}  // namespace zelmar
