/*
 * Starts the Qt application, names it, shows the bench window and runs the event loop.
 */
#include <QApplication>

#include "window/error_report.h"
#include "window/main_window.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(zelmar::kApplicationTitle));
    zelmar::TForm1 Form1;
    Form1.show();
    return QApplication::exec();
}
