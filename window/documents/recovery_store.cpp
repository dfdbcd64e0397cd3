/*
 * Keeps one recovery copy per store object on disk, with a lock file beside it that tells a living
 * window's copy from one left behind. Write takes the lock on first use and holds it until Remove,
 * which the destructor also calls, so a copy normally outlasts its window only after an abnormal
 * end. TakeOrphans goes through the other copies in the folder and returns those whose lock it can
 * get.
 */
#include "window/documents/recovery_store.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <atomic>
#include <stdexcept>

#include "window/common/error_report.h"

namespace zelmar {
namespace {

std::unique_ptr<QLockFile> LockFor(const QString& copyPath) {
    auto lock = std::make_unique<QLockFile>(copyPath + QStringLiteral(".lock"));
    // Only a dead owner makes a lock stale: a window open for days still
    // owns its copy.
    lock->setStaleLockTime(0);
    return lock;
}

}  // namespace

RecoveryStore::RecoveryStore(QString folder) : folder_(std::move(folder)) {
    static std::atomic<int> windows{0};
    // The system may reuse a process id, so the time is added; the counter separates stores made
    // by one process in the same millisecond.
    ownPath_ = QDir(folder_).filePath(QStringLiteral("recovery-%1-%2-%3%4")
                                          .arg(QCoreApplication::applicationPid())
                                          .arg(QDateTime::currentMSecsSinceEpoch())
                                          .arg(++windows)
                                          .arg(QString::fromLatin1(kSuffix)));
}

RecoveryStore::~RecoveryStore() { Remove(); }

QString RecoveryStore::DefaultFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("recovery"));
}

void RecoveryStore::Write(const RecoveryCopy& copy) {
    const std::string text = FormatRecovery(copy);
    // written_ is set only after the file is written, so a write that throws is tried again even
    // with the same text.
    if (text == written_) return;
    // The lock comes before the copy, so that no start ever sees this copy
    // unlocked.
    if (!ownLock_) {
        QDir().mkpath(folder_);
        auto lock = LockFor(ownPath_);
        if (!lock->tryLock(0)) {
            throw std::runtime_error(QCoreApplication::translate("Recovery", "папка %1 недоступна")
                                         .arg(QDir::toNativeSeparators(folder_))
                                         .toStdString());
        }
        ownLock_ = std::move(lock);
    }
    WriteRecoveryFile(FileSystemName(ownPath_), copy);
    written_ = text;
}

void RecoveryStore::Remove() {
    // Without the lock this object has written no copy, so there is nothing to delete.
    if (!ownLock_) return;
    // The copy goes before its lock; in the other order another start could take it as an orphan
    // in between.
    QFile::remove(ownPath_);
    ownLock_.reset();  // removes the lock file
    written_.clear();
}

std::vector<RecoveryStore::Orphan> RecoveryStore::TakeOrphans() const {
    const QFileInfoList copies =
        QDir(folder_).entryInfoList({QStringLiteral("*") + QString::fromLatin1(kSuffix)}, QDir::Files, QDir::Time);
    std::vector<Orphan> orphans;
    for (const QFileInfo& copy : copies) {
        if (copy.absoluteFilePath() == QFileInfo(ownPath_).absoluteFilePath()) continue;
        std::unique_ptr<QLockFile> lock = LockFor(copy.absoluteFilePath());
        if (!lock->tryLock(0)) continue;  // its window is alive
        // The lock moves into the result: while the caller keeps it, another window cannot take
        // the same copy.
        orphans.push_back({copy.absoluteFilePath(), std::move(lock)});
    }
    return orphans;
}

QString RecoveryStore::SetAside(const QString& path) {
    QString target = path + QStringLiteral(".damaged");
    for (int n = 2; QFileInfo::exists(target); ++n) target = path + QStringLiteral(".damaged-%1").arg(n);
    // After a failed rename the file is still under its old name, so that is the one returned.
    if (!QFile::rename(path, target)) return path;
    return target;
}

}  // namespace zelmar
