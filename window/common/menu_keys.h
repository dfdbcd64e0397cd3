#pragma once

class QMenuBar;
class QWidget;

namespace zelmar {

// The menu bar from the keyboard, as F10 opens it: its first menu opened
// and the keys the bar's own, so that Left and Right walk every entry, one
// without a menu too; Esc, or a command chosen, gives the keys back to the
// control that had them.
void WalkMenuBar(QMenuBar& bar);

// The context menu of `widget`, as the menu key opens it, at its middle.
void OpenContextMenu(QWidget& widget);

}  // namespace zelmar
