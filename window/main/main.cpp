/*
 * Answers the command line if it asks for text, and otherwise sets up the application, the
 * language and the window in that order and runs the event loop.
 */
#include <QApplication>
#include <cstdio>

#include "window/main/about_box.h"
#include "window/common/error_report.h"
#include "window/language/language.h"
#include "window/main/main_window.h"

int main(int argc, char* argv[]) {
    // --help and --version answer without a display, before Qt looks for one.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    if (const std::optional<QString> answer = zelmar::CommandLineAnswer(arguments)) {
        std::fputs(answer->toUtf8().constData(), stdout);
        return 0;
    }

    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(zelmar::kApplicationTitle));
    // After the application, in which the translators are installed, and before the window, whose
    // constructor writes its first texts.
    zelmar::UseLanguage(zelmar::SavedLanguage());
    zelmar::TForm1 Form1;
    Form1.show();
    Form1.OfferRecovery();
    return QApplication::exec();
}
