#pragma once

#include <QColor>

#include "session/run/row_markers.h"

namespace zelmar {

// The colours of the row markers: the row just executed and the row to come.
inline const QColor kExecutedRowColour{192, 220, 192};
inline const QColor kNextRowColour{255, 255, 0};
// A program box whose value is wider than its field.
inline const QColor kBeyondRangeTint{255, 204, 153};
// A box whose text is no number, which a load would refuse.
inline const QColor kNotANumberTint{255, 160, 160};

}  // namespace zelmar
