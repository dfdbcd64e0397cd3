#pragma once

#include <QSettings>

namespace zelmar {

// What the window remembers between runs: the report's details, the zoom,
// the recent files, the folder last used and the interface language.
inline QSettings BenchSettings() { return QSettings(QStringLiteral("ZELMAR"), QStringLiteral("zelmar")); }

}  // namespace zelmar
