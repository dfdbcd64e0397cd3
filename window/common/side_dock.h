#pragma once

#include <QSize>

class QDockWidget;
class QMainWindow;
class QWidget;

namespace zelmar {

// A panel docked at the bench's right side, where it shows beside the
// program; the student can float it or dock it elsewhere. The dock takes
// the panel's title and its object name with "Dock" after it.
QDockWidget* DockAtSide(QMainWindow& form, QWidget* panel);

// Names a dock's own float and close buttons in the interface's language.
void NameDockButtons(QDockWidget& dock);

// The width the panels docked at the window's sides take beside the bench,
// their separators included; panels below or floating take none.
int SidePanelsWidth(const QMainWindow& form);

// `wanted`, a size for the window's client area, as far as the screen the
// window is on leaves room for it with its frame.
QSize WithinScreen(const QMainWindow& form, QSize wanted);

// Shows the dock that holds `panel` and brings it forward, making room for
// the bench beside it.
void ShowDocked(QWidget* panel);

// Grows the window, as far as the screen allows, until the bench in its
// central area shows whole beside the panels docked around it; it never
// shrinks the window, so that a size the student chose stays.
void MakeRoomForBench(QMainWindow& form);

}  // namespace zelmar
