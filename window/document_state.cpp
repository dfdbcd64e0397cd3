/*
 * Builds the caption and the save questions by looking up Russian source texts in the context
 * "DocumentState"; where no translation is installed, Qt gives the Russian text back. A file name
 * is put in after the lookup.
 */
#include "window/document_state.h"

#include <QCoreApplication>
#include <algorithm>

namespace zelmar {

QString FileNamePart(const QString& fileName) {
    // lastIndexOf gives -1 for a missing separator, so a bare name ends in mid(0), the whole text.
    // In "C:\work\a.rom" the last separator is at 7 and mid(8) gives "a.rom".
    const qsizetype separator = std::max({fileName.lastIndexOf(u'\\'), fileName.lastIndexOf(u':'),
                                          fileName.lastIndexOf(u'/')});
    return fileName.mid(separator + 1);
}

QString DocumentCaption(const QString& titlePrefix, const QString& fileName) {
    const auto translated = [](const QString& text) {
        return QCoreApplication::translate("DocumentState", text.toUtf8().constData());
    };
    const QString name = FileNamePart(fileName);
    // The full name is compared, not its last part: "D:/Общий.rom" counts as titled and is shown
    // untranslated.
    const bool untitled = fileName == kStartFileName || fileName == kNewFileName;
    return translated(titlePrefix) + (untitled ? translated(name) : name);
}

// "\n\r" is the bench's line break in questions, kept in every language.
QString OpenQuestion(const QString& name) {
    return QCoreApplication::translate("DocumentState",
                                       " Открыт Файл %1 !\n\rСохранить его перед открытием другого файла ?")
        .arg(name);
}

QString ExitQuestion(const QString& name) {
    return QCoreApplication::translate("DocumentState", " Открыт Файл %1 !\n\rСохранить его перед выходом ?")
        .arg(name);
}

QString NewFileQuestion() {
    return QCoreApplication::translate("DocumentState",
                                       "Открыт Новый файл !\n\rСохранить его \n\rперед созданием другого файла?");
}

QString OldFileQuestion(const QString& name) {
    return QCoreApplication::translate("DocumentState",
                                       "Открыт файл %1 !\n\rСохранить его \n\rперед созданием другого файла ?")
        .arg(name);
}

}  // namespace zelmar
