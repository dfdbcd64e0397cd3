#include "window/course/course_location.h"

#include <QCoreApplication>
#include <QDir>

namespace zelmar {

std::vector<std::string> CourseCandidates() {
    const std::string installed = ZELMAR_INSTALLED_COURSE;
    const std::string source = ZELMAR_SOURCE_COURSE;
    std::vector<std::string> candidates{qEnvironmentVariable("ZELMAR_COURSE").toStdString()};
    const QString build = QDir::cleanPath(QStringLiteral(ZELMAR_BUILD_FOLDER)) + u'/';
    if ((QDir::cleanPath(QCoreApplication::applicationDirPath()) + u'/').startsWith(build)) {
        candidates.insert(candidates.end(), {source, installed});
    } else {
        candidates.insert(candidates.end(), {installed, source});
    }
    return candidates;
}

}  // namespace zelmar
