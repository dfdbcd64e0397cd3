#pragma once

#include <QStringList>

namespace zelmar {

inline constexpr int kRecentFilesKept = 8;

// The recent files after `path` was opened or saved: it comes first, once,
// and the list keeps the last kRecentFilesKept.
QStringList WithRecentFile(QStringList recent, const QString& path);

// The recent files as remembered between runs, shared by every window.
QStringList RememberedRecentFiles();
void RememberRecentFiles(const QStringList& recent);

}  // namespace zelmar
