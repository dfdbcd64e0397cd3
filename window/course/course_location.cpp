/*
 * Lists the folders where a course may lie, in order of preference, without testing whether they
 * exist.
 */
#include "window/course/course_location.h"

#include <QCoreApplication>
#include <QDir>

namespace zelmar {

std::vector<std::string> CourseCandidates() {
    const QString program = QCoreApplication::applicationDirPath();
    const std::string installed =
        QDir::cleanPath(QDir(program).filePath(QStringLiteral(ZELMAR_INSTALLED_COURSE))).toStdString();
    const std::string source = ZELMAR_SOURCE_COURSE;
    std::vector<std::string> candidates{qEnvironmentVariable("ZELMAR_COURSE").toStdString()};
    const QString build = QDir::cleanPath(QStringLiteral(ZELMAR_BUILD_FOLDER)) + u'/';
    // Both paths end in a slash before they are compared, so a program in "/x/build2" does not
    // count as running from "/x/build".
    if ((QDir::cleanPath(program) + u'/').startsWith(build)) {
        candidates.insert(candidates.end(), {source, installed});
    } else {
        candidates.insert(candidates.end(), {installed, source});
    }
    return candidates;
}

}  // namespace zelmar
