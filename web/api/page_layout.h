#pragma once

// What the page draws its boxes and buttons from, as JavaScript values: the
// layout of the boxes with the numbers of the bench's kinds, and the command
// table, so that the page's TypeScript keeps no copy of either.

#include <cstddef>
#include <cstdint>

#include <emscripten/val.h>

#include "session/bench/screen.h"
#include "session/words/words.h"

namespace zelmar::page {

// The items of a range as a JavaScript array.
template <typename Range>
emscripten::val ArrayOf(const Range& items) {
    emscripten::val array = emscripten::val::array();
    for (const auto& item : items) array.call<void>("push", emscripten::val(item));
    return array;
}

// The texts of the page's boxes from JavaScript and back. They cross as one
// string of lines, joined and split on the JavaScript side, since an array
// crosses a string at a time, which every step of the page would pay many
// times over; a text box's text holds no line break.
Screen ScreenOf(const emscripten::val& texts);
emscripten::val TextsOf(const Screen& screen);

// Box counts and offsets, the boxes of the single registers by name, a
// row's fields in screen order, the field headings, the flag names, and the
// values of the row markers and of the bits of a box's mark.
emscripten::val LayoutObject();

// The first `count` flags beside Flags or StReg, 0 or 1 each, as `value`
// holds them.
emscripten::val ShownFlagBits(std::uint8_t value, std::size_t count);

// Every command: id, caption (without its accelerator mark), key, help and
// the help's section, in the language.
emscripten::val CommandTableObject(Language language);

}  // namespace zelmar::page
