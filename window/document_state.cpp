#include "window/document_state.h"

#include <algorithm>

namespace zelmar {

QString FileNamePart(const QString& fileName) {
    const qsizetype separator = std::max({fileName.lastIndexOf(u'\\'), fileName.lastIndexOf(u':'),
                                          fileName.lastIndexOf(u'/')});
    return fileName.mid(separator + 1);
}

QString DocumentCaption(const QString& titlePrefix, const QString& fileName) {
    return titlePrefix + FileNamePart(fileName);
}

QString OpenQuestion(const QString& name) {
    return QStringLiteral(" Открыт Файл ") + name +
           QStringLiteral(" !\n\rСохранить его перед открытием другого файла ?");
}

QString ExitQuestion(const QString& name) {
    return QStringLiteral(" Открыт Файл ") + name + QStringLiteral(" !\n\rСохранить его перед выходом ?");
}

QString NewFileQuestion() {
    return QStringLiteral("Открыт Новый файл !\n\rСохранить его \n\rперед созданием другого файла?");
}

QString OldFileQuestion(const QString& name) {
    return QStringLiteral("Открыт файл ") + name +
           QStringLiteral(" !\n\rСохранить его \n\rперед созданием другого файла ?");
}

}  // namespace zelmar
