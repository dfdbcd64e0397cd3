#pragma once

#include <QLockFile>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include <QElapsedTimer>

#include "files/recovery_file.h"
#include "session/bench/recovery_schedule.h"

class QTimer;

namespace zelmar {

// The recovery copies of one data folder. Each window keeps its own copy,
// named by its process and start, and holds a lock beside it for as long as
// it lives; a copy whose lock can be taken was left by a process that died,
// and only such copies are offered to a new start.
class RecoveryStore {
public:
    explicit RecoveryStore(QString folder);
    ~RecoveryStore();  // the window is gone without a crash: its copy goes too
    RecoveryStore(const RecoveryStore&) = delete;
    RecoveryStore& operator=(const RecoveryStore&) = delete;

    const QString& ownPath() const { return ownPath_; }
    // Writes this window's copy unless it holds these very bytes already.
    // Throws FileError.
    void Write(const RecoveryCopy& copy);
    void Remove();

    struct Orphan {
        QString Path;
        std::unique_ptr<QLockFile> Lock;  // held while the copy is dealt with
    };
    // Copies of dead processes, newest first, each locked for the caller.
    std::vector<Orphan> TakeOrphans() const;
    // Renames a damaged copy so that it is kept but never offered again;
    // returns its new name.
    static QString SetAside(const QString& path);

    static QString DefaultFolder();  // in the user's data folder
    static constexpr const char* kSuffix = ".zelmar-recovery";

private:
    QString folder_;
    QString ownPath_;
    std::unique_ptr<QLockFile> ownLock_;
    std::string written_;
};

// A window's recovery copies: its store, and the timer that writes the
// next copy when the schedule says. What a copy holds and whether one is
// due are the bench's (session/bench/screen_bench.h).
struct RecoveryKeeper {
    std::unique_ptr<RecoveryStore> Store;
    QTimer* Timer = nullptr;
    RecoverySchedule Schedule;
    QElapsedTimer Clock;
};

}  // namespace zelmar
