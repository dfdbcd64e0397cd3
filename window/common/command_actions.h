#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <string_view>

#include "session/commands/command_table.h"

class QAction;
class QMenu;

namespace zelmar {

// The command `id` of the command table; a name the table lacks is a
// mistake of the window's own code.
const BenchCommand& CommandOf(std::string_view id);

// A command's menu text, with its accelerator mark, and its tooltip, in
// the interface's language.
QString ItemText(const BenchCommand& command);
QString ItemHelp(const BenchCommand& command);
// Its keys, the first one the one a menu shows.
QList<QKeySequence> KeysOf(const BenchCommand& command);

// A new item of `menu` for `command`: its name and keys; its texts are the
// caller's, as they follow the language.
QAction* AddCommandItem(QMenu* menu, const BenchCommand& command);

}  // namespace zelmar
