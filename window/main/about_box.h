#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace zelmar {

// The text of the "О программе" box: the bench's name and version, what it
// is, who holds the copyright and the terms under which it may be shared.
QString AboutText();

// Shows that text in a modal box over `owner`.
void ShowAboutBox(QWidget* owner);

// What `zelmar` prints for its command line before any window exists: the
// help for -h or --help, the version and licence for -v or --version.
// Nothing for any other command line, which is left to Qt (-platform NAME,
// -style NAME, ...) and opens the window.
std::optional<QString> CommandLineAnswer(const QStringList& arguments);

}  // namespace zelmar
