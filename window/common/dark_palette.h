#pragma once

#include <QPalette>
#include <QWidget>

namespace zelmar {

// Whether `widget` is drawn on a dark background, as a dark desktop's
// palette has it: the pictures then take their dark look.
inline bool IsDarkPalette(const QWidget& widget) { return widget.palette().color(QPalette::Window).lightness() < 128; }

}  // namespace zelmar
