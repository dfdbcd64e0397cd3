/*
 * Prepares error texts for a modal box and turns a name the window shows into the encoded one the
 * file layer opens.
 */
#include "window/common/error_report.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>

namespace zelmar {

QString ErrorBoxText(const QString& message) {
    const qsizetype lineEnd = message.indexOf(u'\n');
    const QString first = lineEnd < 0 ? message : message.left(lineEnd);
    const QString rest = lineEnd < 0 ? QString() : message.mid(lineEnd);
    if (!first.isEmpty() && first.back() > u'.') return first + u'.' + rest;
    return message;
}

std::string FileSystemName(const QString& fileName) { return QFile::encodeName(fileName).toStdString(); }

FileError WithFileName(const FileError& error, const QString& fileName) {
    return FileError(error.code(), std::string(error.what()) + '\n' + QDir::toNativeSeparators(fileName).toStdString());
}

void MessageBoxErrorReporter::ShowError(const QString& message) {
    QMessageBox box(QMessageBox::Critical, QString::fromLatin1(kApplicationTitle), ErrorBoxText(message),
                    QMessageBox::Ok, owner_);
    box.exec();
}

}  // namespace zelmar
