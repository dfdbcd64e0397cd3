// The page's words that are not the captions of commands (those come from
// the command table): the window's own texts, by their context in the
// translation file, so that the C++ gives each in the chosen language.

export type Word = readonly [context: string, russian: string];

const form = (russian: string): Word => ["zelmar::TForm1", russian];
const layout = (russian: string): Word => ["Layout", russian];
const page = (russian: string): Word => ["Page", russian];
const timing = (russian: string): Word => ["zelmar::TimingPart", russian];

export const W = {
  listingHeading: layout("Расшифровка команды"),
  stack: layout("Стек"),
  registers: layout("РОН"),
  aluHeading: layout("F(АЛУ)"),
  fromHeading: layout("Откуда"),
  toHeading: layout("Куда"),
  file: form("&Файл"),
  run: form("&Выполнение"),
  check: form("&Проверка"),
  checkResults: ["zelmar::CheckPanel", "Результаты проверки"] as Word,
  language: form("&Язык"),
  explanation: form("Пояснение цикла"),
  progress: form("Ход выполнения"),
  breakpointOn: form("Строка %1 — точка останова; щелчок снимает её"),
  breakpointOff: form("Щелчок ставит в строке %1 точку останова"),
  mainMenu: form("Главное меню"),
  bench: form("Стенд"),
  studentName: ["DocumentDialogs", "Фамилия и имя:"] as Word,
  studentGroup: ["DocumentDialogs", "Группа:"] as Word,
  labTitle: ["DocumentDialogs", "Работа:"] as Word,
  reportTitle: ["DocumentDialogs", "Отчет для сдачи"] as Word,
  yes: ["Recovery", "&Да"] as Word,
  no: ["Recovery", "&Нет"] as Word,
  executedRow: ["Accessibility", "Выполненная строка"] as Word,
  nextRow: ["Accessibility", "Следующая строка"] as Word,
  beyondField: ["Accessibility", "Значение шире поля"] as Word,
  beyondRegister: form("Значение шире регистра"),
  typedBox: form("Набрано, ещё не загружено"),
  typedNote: form("Поля изменены: F5 загрузит их"),
  cancel: ["DocumentDialogs", "Отмена"] as Word,
  tableNames: [
    ["Accessibility", "Таблица функций АЛУ, поле CO I (3-5)"],
    ["Accessibility", "Таблица операндов, поле M0 I (0-2)"],
    ["Accessibility", "Таблица загрузки результата, поле M1 I (6-8)"],
    ["Accessibility", "Таблица переходов, поле CA"],
  ] as Word[],
  programText: page("Текст программы"),
  openFailedCase: page("Загрузить начальные значения этого случая и выполнить до цикла ошибки"),
  codeTables: page("Таблицы кодов"),
  benchValues: page("Значения стенда"),
  recover: page("Найдена работа, набранная на этой странице %1. Восстановить ее?"),
  newVersion: page("Доступна новая версия — обновить"),
  view: form("Ви&д"),
  datapathTitle: form("Схема"),
  datapathName: form("Схема стенда"),
  detailed: form("Подробно"),
  detailedHelp: form("Коды полей, биты сдвига и перенос"),
  helpMenu: form("&Справка"),
  courseMenu: form("&Задания"),
  skipToProgram: page("Перейти к программе"),
  runButtons: page("Кнопки выполнения"),
  letterKeys: page("Буквы A–F"),
  helpTitle: form("Справка"),
  closePanel: ["zelmar::CoursePanel", "Закрыть панель"] as Word,
  timingTitle: timing("Временная диаграмма"),
  timingDecimal: timing("Десятичные"),
  timingHexadecimal: timing("Шестнадцатеричные"),
  timingBaseHelp: timing("В какой системе счисления писать значения"),
  timingNarrower: timing("Больше циклов, уже ячейки"),
  timingWider: timing("Меньше циклов, шире ячейки"),
  timingInReport: timing("В отчет"),
  timingInReportHelp: timing("Включить в отчет для сдачи эти сигналы на показанных циклах"),
  timingSignalsName: timing("Сигналы диаграммы"),
  timingScrollName: timing("Циклы диаграммы"),
  timingSpan: timing("Циклы %1–%2 из %3"),
} as const;

// A menu caption without its accelerator mark and dots: "Выполнить N шагов".
export function caption(text: string): string {
  return text.replace(/&(.)/g, "$1").replace(/…$/, "");
}

export function fill(pattern: string, ...values: (string | number)[]): string {
  return pattern.replace(/%(\d)/g, (whole, digit: string) => {
    const value = values[Number(digit) - 1];
    return value === undefined ? whole : String(value);
  });
}
