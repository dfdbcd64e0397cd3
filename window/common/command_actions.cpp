/*
 * Turns entries of the command table into what Qt menus need: translated captions and tooltips,
 * key sequences and menu items. An item gets its name and keys here, while its caption stays empty
 * until the caller sets it.
 */
#include "window/common/command_actions.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <stdexcept>
#include <string>

namespace zelmar {
namespace {

QString Translated(const Text& text) {
    // An empty source gives an empty text without asking the translator.
    if (text.Russian.empty()) return {};
    // The std::string copies end in a null, as translate requires, and live until the call
    // returns.
    return QCoreApplication::translate(std::string(text.Context).c_str(), std::string(text.Russian).c_str());
}

}  // namespace

const BenchCommand& CommandOf(std::string_view id) {
    const BenchCommand* command = FindBenchCommand(id);
    if (command == nullptr) throw std::logic_error("no command " + std::string(id) + " in the command table");
    return *command;
}

QString ItemText(const BenchCommand& command) { return Translated(command.Caption); }

QString ItemHelp(const BenchCommand& command) { return Translated(command.Help); }

QList<QKeySequence> KeysOf(const BenchCommand& command) {
    // The portable form reads key names the same in every language; several keys are parted by ";
    // ", so "Ctrl+O; F3" gives two.
    return QKeySequence::listFromString(
        QString::fromLatin1(command.Key.data(), static_cast<qsizetype>(command.Key.size())),
        QKeySequence::PortableText);
}

QAction* AddCommandItem(QMenu* menu, const BenchCommand& command) {
    QAction* action = menu->addAction(QString());
    action->setObjectName(
        QString::fromLatin1(command.ObjectName.data(), static_cast<qsizetype>(command.ObjectName.size())));
    action->setShortcuts(KeysOf(command));
    return action;
}

}  // namespace zelmar
