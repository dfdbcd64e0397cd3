/*
 * Shows an error in a modal critical box; a message whose last character sorts above '.', such as
 * a letter, gets a full stop.
 */
#include "window/error_report.h"

#include <QMessageBox>

namespace zelmar {

QString ErrorBoxText(const QString& message) {
    if (!message.isEmpty() && message.back() > u'.') return message + u'.';
    return message;
}

void MessageBoxErrorReporter::ShowError(const QString& message) {
    QMessageBox box(QMessageBox::Critical, QString::fromLatin1(kApplicationTitle),
                    ErrorBoxText(message), QMessageBox::Ok, owner_);
    box.exec();
}

}  // namespace zelmar
