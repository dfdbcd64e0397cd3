#pragma once

class QLineEdit;

namespace zelmar {

// The mark of a value beyond what its box's field or register holds: a
// triangle in the box's top right corner, drawn over any row colour, so that
// it shows by its shape as well as by the box's tint.
void ShowBeyondMark(QLineEdit* box, bool beyond);

}  // namespace zelmar
