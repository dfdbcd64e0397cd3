#pragma once

// Words only the browser page shows; it looks them up by context and
// Russian, like the window's own, so they are marked here for the
// translation file.

#include "session/words/words.h"

namespace zelmar {

inline constexpr Text kPageWords[] = {
    translate("Page", "Текст программы"),
    translate("Page", "Таблицы кодов"),
    translate("Page", "Значения стенда"),
    translate("Page", "Найдена работа, набранная на этой странице %1. Восстановить ее?"),
    // A new build of the page is kept and waits; the button takes it.
    translate("Page", "Доступна новая версия — обновить"),
    // Said after an assignment's title in the course's list, beside its ✓.
    translate("Page", "выполнено"),
    // A failed case in the results of a check, as a button.
    translate("Page", "Загрузить начальные значения этого случая и выполнить до цикла ошибки"),
    // The phone's key for letters in the number boxes, the run bar at the
    // foot, and the skip link at the top.
    translate("Page", "Буквы A–F"),
    translate("Page", "Кнопки выполнения"),
    translate("Page", "Перейти к программе"),
    // The dialogs that share a link and open one.
    translate("Link", "Поделиться ссылкой"),
    translate("Link", "Открыть ссылку"),
    translate("Link", "Вставьте ссылку на стенд:"),
    translate("Link", "Адрес страницы стенда:"),
    translate("Link", "До цикла %1, на котором стенд сейчас"),
    translate("Link", "С точками останова"),
    translate("Link", "С открытыми панелями"),
    translate("Link", "На странице лекции программу можно менять"),
    translate("Link", "Копировать"),
};

}  // namespace zelmar
