// "Недавние файлы": the programs last opened or saved, newest first.
#include "window/documents/recent_files.h"

#include <QCoreApplication>
#include <QAction>
#include <QFileInfo>
#include <QMenu>

#include "files/file_error.h"
#include "files/program_source.h"
#include "window/documents/document_part.h"
#include "window/common/bench_frame.h"
#include "window/common/error_report.h"
#include "window/common/settings.h"

namespace zelmar {
namespace {

const QString kRecentFilesKey = QStringLiteral("files/recent");

}  // namespace

QStringList WithRecentFile(QStringList recent, const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    recent.removeAll(absolute);
    recent.prepend(absolute);
    while (recent.size() > kRecentFilesKept) recent.removeLast();
    return recent;
}

QStringList RememberedRecentFiles() { return BenchSettings().value(kRecentFilesKey).toStringList(); }

void RememberRecentFiles(const QStringList& recent) { BenchSettings().setValue(kRecentFilesKey, recent); }

void DocumentPart::CreateRecentMenu(QMenu* file) {
    recentMenu_ = file->addMenu(QString());
    recentMenu_->setObjectName(QStringLiteral("mnuRecent"));
    frame_.SetTexts(
        [this] { recentMenu_->setTitle(QCoreApplication::translate("zelmar::TForm1", "Не&давние файлы")); });
    // Another window may have added a file since: the list is read on opening.
    connect(recentMenu_, &QMenu::aboutToShow, this, &DocumentPart::ShowRecentFiles);
    // Fixed items, relabelled: an item may not go while its own command runs.
    for (int i = 1; i <= kRecentFilesKept; ++i) {
        QAction* item = recentMenu_->addAction(QString());
        item->setObjectName(QStringLiteral("mnuRecent%1").arg(i));
        connect(item, &QAction::triggered, this, [this, item] { OpenRecentFile(item->data().toString()); });
    }
    ShowRecentFiles();
}

void DocumentPart::ShowRecentFiles() {
    const QStringList recent = RememberedRecentFiles();
    recentMenu_->setEnabled(!recent.isEmpty());
    const QList<QAction*> items = recentMenu_->actions();
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QString path = i < recent.size() ? recent[i] : QString();
        items[i]->setVisible(!path.isEmpty());
        items[i]->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()));
        items[i]->setData(path);
        items[i]->setToolTip(path);
        items[i]->setStatusTip(path);
    }
}

void DocumentPart::RememberRecent(const QString& path) {
    RememberRecentFiles(WithRecentFile(RememberedRecentFiles(), path));
    ShowRecentFiles();
}

// As Open (or Import text, for a program text) with the name already chosen.
// A file that has gone leaves the list.
void DocumentPart::OpenRecentFile(const QString& path) {
    frame_.RunCommand([&] {
        if (!MayLeaveProgram()) return;
        try {
            ShowNamedDocument(path);
        } catch (const FileError& error) {
            if (error.code() == file_error::NotFound) {
                QStringList recent = RememberedRecentFiles();
                recent.removeAll(path);
                RememberRecentFiles(recent);
                ShowRecentFiles();
            }
            throw;
        }
    });
}

}  // namespace zelmar
