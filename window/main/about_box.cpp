/*
 * Says what the program is, in a box and on the command line. AboutText is translated and shown by
 * ShowAboutBox, while CommandLineAnswer picks between the help and the version text and returns
 * nothing when neither is asked for. Both sides take the name and version from the same release
 * values, so they agree. CommandLineAnswer neither prints nor exits; main does that with the text
 * it gets.
 */
#include "window/main/about_box.h"

#include <QCommandLineOption>
#include <QCoreApplication>
#include <QCommandLineParser>
#include <QMessageBox>

#include "packaging/release.h"
#include "window/common/qt_text.h"

namespace zelmar {

QString AboutText() {
    // The whole text is one translation entry, so a translation must keep %1 to %4. A single arg
    // call fills them in one pass, so a percent sign and digit inside a value would not be taken
    // for a place.
    return QCoreApplication::translate("About",
                                       "ЗЕЛМАР (%1), версия %2\n"
                                       "Лабораторный стенд для обучения микропрограммированию.\n"
                                       "\n"
                                       "%3\n"
                                       "Распространяется на условиях GNU GPL версии 3 или более поздней "
                                       "(%4): программу можно свободно распространять и изменять на этих "
                                       "условиях. Она поставляется без каких-либо гарантий.")
        .arg(ToQString(release::kName), ToQString(release::kVersion), ToQString(release::kCopyright),
             ToQString(release::kLicenceUrl));
}

void ShowAboutBox(QWidget* owner) {
    QMessageBox::about(owner, QCoreApplication::translate("About", "О программе"), AboutText());
}

namespace {

// In the form help2man reads: usage, description, the options, then
// sections of their own; the manual page zelmar(1) is made from it.
QString HelpText() {
    // Not translated: main asks for it before a translator is installed. The option list is
    // written by hand, so an option added to CommandLineAnswer must be added here too.
    return QStringLiteral(
               "Usage: zelmar [OPTION]... [QT-OPTION]...\n"
               "%1 %2: %3.\n"
               "Opens the bench window, in which a microprogram of sixteen rows is typed,\n"
               "loaded and executed one microinstruction at a time while every register,\n"
               "the stack and the flags show. zelmar-run runs program files without it.\n"
               "Licence: %4 <%5>.\n"
               "\n"
               "Options:\n"
               "  -h, --help        print this help and exit\n"
               "  -v, --version     print the version and the licence and exit\n"
               "  -platform NAME    draw on this Qt platform: xcb (X11), wayland, or offscreen\n"
               "                    (no screen at all); by default the session's own\n"
               "  -style NAME       draw the widgets in this Qt style, such as Fusion\n"
               "Any other option is left to Qt, as in every Qt program.\n"
               "\n"
               "Exit status:\n"
               "  0  the window was closed, or --help or --version printed\n"
               "  other  the window could not start (no display, no Qt platform plugin);\n"
               "         Qt says why on standard error\n")
        .arg(ToQString(release::kName), ToQString(release::kVersion), ToQString(release::kSummary),
             ToQString(release::kLicence), ToQString(release::kLicenceUrl));
}

}  // namespace

std::optional<QString> CommandLineAnswer(const QStringList& arguments) {
    QCommandLineParser parser;
    // Qt's own options are words after one dash (-platform, -reverse): read
    // them as words, not as bundles of letters that may hold an h or a v.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);
    // parse skips the first word as the program's name, so the list must begin with it. Unlike
    // process, it does not exit on an unknown option and needs no application object; its false
    // result is ignored.
    parser.parse(arguments);  // Qt's options are unknown here; Qt reads them itself
    // Help wins when both are given: "-v -h" prints the help.
    if (parser.isSet(help)) return HelpText();
    if (parser.isSet(version)) return ToQString(release::VersionText("zelmar"));
    return std::nullopt;
}

}  // namespace zelmar
