#pragma once

#include <QSettings>

namespace zelmar {

// What the window remembers between runs: the report's details, the zoom,
// the recent files and the folder last used.
inline QSettings BenchSettings() { return QSettings(QStringLiteral("ZELMAR"), QStringLiteral("zelmar")); }

}  // namespace zelmar
