// Recovery copies of the typed boxes: written a moment after typing, gone
// after a save or a normal close, offered to the next start only when their
// window died, restored box for box; a damaged one is kept aside.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "files/recovery_file.h"
#include "window/documents/recovery_store.h"
#include "tests/window/window_test_support.h"

namespace zelmar::test {
namespace {

// Boxes of every kind with texts that are numbers, half-typed or neither.
struct TypedText {
    // Object name, as handed to bench.box().
    const char* Box;
    const char* Text;
};
// Typed through the real boxes by TypeAll(). Texts such as "7 ", "x2" and the empty one show that
// a copy keeps what was typed and not a parsed number; the tests look up a few of them again by
// index.
const TypedText kTyped[] = {
    {"Edit1", "12"},    {"Edit8", "$1F"}, {"Edit64", "7 "},  {"Edit128", "-1"}, {"Edit129", "3"},  {"Edit133", "x2"},
    {"Edit148", "abc"}, {"SPEdit", "2"},  {"PCEdit", "0x5"}, {"RQEdit", "11"},  {"FlagsEdit", ""}, {"StRegEdit", "$"},
};

// Every box a recovery copy holds, by name, with its text.
QStringList BoxTexts(BenchWindow& bench) {
    // The order is fixed: numbered boxes from 1 up to, but not including, kFirstListingEditNumber,
    // then the named ones. Two lists can therefore be compared position by position, before and
    // after a restore.
    QStringList texts;
    for (int number = 1; number < kFirstListingEditNumber; ++number) texts << bench.edit(number)->text();
    for (const char* name : {"SPEdit", "PCEdit", "RQEdit", "FlagsEdit", "VS1OutEdit", "VU1OutEdit", "StRegEdit"}) {
        texts << bench.box(name)->text();
    }
    return texts;
}

// Gives bare file names without the folder, so compare them with QFileInfo::fileName(). A folder
// that does not exist gives an empty list.
QStringList CopiesIn(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*") + QString::fromLatin1(RecoveryStore::kSuffix)}, QDir::Files);
}

}  // namespace

// The tests share one real folder on disk, the store's default one, so they must not run side by
// side. A test builds a "dead" window by copying a live window's file and letting that window go
// out of scope, then starts a second window and calls OfferRecovery() on it.
class RecoveryTest : public QObject {
    Q_OBJECT

    const QString folder_ = RecoveryStore::DefaultFolder();

    // Goes through bench.type(), so the window sees the texts as typing and counts the document as
    // changed.
    static void TypeAll(BenchWindow& bench) {
        for (const TypedText& typed : kTyped) bench.type(bench.box(typed.Box), QString::fromUtf8(typed.Text));
    }

    // The copy of a window that died: this window's copy under a name no
    // live window holds, with no lock beside it.
    QString LeaveAsOrphan(BenchWindow& bench, const char* name = "recovery-1-1-1") {
        // Writes at once instead of waiting for the pause in typing. The window must hold an
        // unsaved change, or there is no file to copy below.
        bench.form().WriteRecoveryCopy();
        const QString orphan =
            QDir(folder_).filePath(QString::fromLatin1(name) + QString::fromLatin1(RecoveryStore::kSuffix));
        // QFile::copy() refuses to overwrite, so a file left under this name has to go first.
        QFile::remove(orphan);
        // A helper that returns a value cannot use QVERIFY, whose failure path is a plain return;
        // qFatal ends the run instead.
        if (!QFile::copy(bench.form().recoveryFileName(), orphan)) qFatal("cannot copy the recovery file");
        return orphan;
    }

private slots:
    // Qt Test calls this before each test function and each data row. It leaves no folder at all,
    // so a test that puts a file there by hand has to create the folder first.
    void init() { QDir(folder_).removeRecursively(); }

    void aPauseInTypingWritesTheCopy() {
        BenchWindow bench;
        TypeAll(bench);
        const QString copy = bench.form().recoveryFileName();
        // Typing by itself writes nothing yet; the copy is due after the pause.
        QVERIFY(!QFileInfo::exists(copy));
        // Keeps the event loop running while it polls, which a timer in the window needs in order
        // to fire.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(copy), 20'000);
        const RecoveryCopy read = ReadRecoveryFile(QFile::encodeName(copy).toStdString());
        // Box names count from 1 and Program from 0, so Edit64 is Program[63]. The space after the
        // 7 must survive.
        QCOMPARE(QString::fromStdString(read.Program[63]), QStringLiteral("7 "));
        // Registers have their own array: Edit133 is RON[0], so Edit148 is RON[15].
        QCOMPARE(QString::fromStdString(read.RON[148 - kFirstRegisterEditNumber]), QStringLiteral("abc"));
        QCOMPARE(QString::fromStdString(read.Sign[1]), QStringLiteral("0x5"));
        QCOMPARE(read.DocumentState, static_cast<int>(DocumentState::Loaded));
    }

    void aDeadWindowsWorkComesBackBoxForBox() {
        QStringList typed;
        QString orphan;
        {
            // The inner block ends this window's life before the next one starts; what remains of
            // it is the orphan and the list of texts.
            BenchWindow before;
            // The program rows go in first and TypeAll() then overwrites some boxes, so the list
            // taken below mixes whole commands with half-typed text.
            for (const ProgramRow& row : kCountAndCallRows) before.typeRow(row.Row, row.Fields);
            TypeAll(before);
            typed = BoxTexts(before);
            orphan = LeaveAsOrphan(before);
        }
        QVERIFY(QFileInfo::exists(orphan));
        BenchWindow after;
        // The answer has to be in place before OfferRecovery(), which asks its question during the
        // call.
        after.dialogs().Answers = {Answer::Yes};
        after.form().OfferRecovery();
        QCOMPARE(after.dialogs().Shown, QStringList{QStringLiteral("YesNo")});
        QVERIFY(after.dialogs().Questions.front().contains(QStringLiteral("Восстановить")));
        QCOMPARE(BoxTexts(after), typed);
        QCOMPARE(after.form().docState(), DocumentState::Loaded);
        // A restore fills the boxes but does not load the commands; the user still has to do that.
        QCOMPARE(after.form().commandsLoaded(), false);
        // Adopted: the dead window's copy is gone, this window's holds it.
        QVERIFY(!QFileInfo::exists(orphan));
        QCOMPARE(CopiesIn(folder_), QStringList{QFileInfo(after.form().recoveryFileName()).fileName()});
        QVERIFY(after.errors().Messages.isEmpty());
    }

    void theRestoredDocumentKeepsItsFile() {
        QTemporaryDir files;
        const QString tied = files.filePath(QStringLiteral("tied.rom"));
        QString orphan;
        {
            BenchWindow before;
            before.dialogs().NamesFor(FileRole::ProgramToSave) = {tied};
            before.trigger("mnuSaveAs");
            // A change after the save is needed: with nothing unsaved, WriteRecoveryCopy() writes
            // no file and LeaveAsOrphan() would stop the run.
            before.type(before.programBox(2, 0), QStringLiteral("9"));
            orphan = LeaveAsOrphan(before);
        }
        BenchWindow after;
        after.dialogs().Answers = {Answer::Yes};
        after.form().OfferRecovery();
        QCOMPARE(after.form().docState(), DocumentState::TiedToFile);
        QCOMPARE(after.form().currentFileName(), tied);
        QVERIFY(after.form().windowTitle().endsWith(QStringLiteral("tied.rom")));
        // No file name is queued here: the save has to go to the file the restored document is
        // tied to.
        after.trigger("mnuSave");
        // Row 2, field 0 is byte 16, at eight bytes a row (2 * 8 + 0), so the 9 typed after the
        // first save is now in the file.
        QCOMPARE(ReadBytes(tied).at(16), '\x09');
        QVERIFY(CopiesIn(folder_).isEmpty());
    }

    void noDeletesTheCopyAndKeepsTheFreshScreen() {
        QString orphan;
        {
            BenchWindow before;
            TypeAll(before);
            orphan = LeaveAsOrphan(before);
        }
        BenchWindow after;
        // Taken from this same window before the offer, so the later comparison shows that No left
        // its boxes untouched.
        const QStringList fresh = BoxTexts(after);
        after.dialogs().Answers = {Answer::No};
        after.form().OfferRecovery();
        QCOMPARE(after.dialogs().Shown, QStringList{QStringLiteral("YesNo")});
        // No is final: the copy is deleted and will not be offered again.
        QVERIFY(!QFileInfo::exists(orphan));
        QCOMPARE(BoxTexts(after), fresh);
        QCOMPARE(after.form().docState(), DocumentState::New);
    }

    void aLiveWindowsCopyIsNeverOffered() {
        BenchWindow first;
        TypeAll(first);
        first.form().WriteRecoveryCopy();
        BenchWindow second;
        // No answer is queued, as no question may come up while the first window is alive.
        second.form().OfferRecovery();
        QVERIFY(second.dialogs().Shown.isEmpty());
        QVERIFY(QFileInfo::exists(first.form().recoveryFileName()));
        // Nor does a second window's copy replace the first's.
        second.type(second.programBox(0, 0), QStringLiteral("5"));
        second.form().WriteRecoveryCopy();
        QCOMPARE(CopiesIn(folder_).size(), 2);
        // Had both windows written to one file, this would read the second window's 5 and not the
        // 12 typed into Edit1.
        QCOMPARE(ReadRecoveryFile(QFile::encodeName(first.form().recoveryFileName()).toStdString()).Program[0],
                 std::string("12"));
    }

    // A copy's lock held by another live process: a start must leave it.
    void aCopyLockedElsewhereIsLeftAlone() {
        QString orphan;
        {
            BenchWindow before;
            TypeAll(before);
            orphan = LeaveAsOrphan(before);
        }
        // The lock sits beside the copy, under the copy's full name plus ".lock". The object must
        // live past OfferRecovery(), since QLockFile unlocks in its destructor.
        QLockFile held(orphan + QStringLiteral(".lock"));
        QVERIFY(held.tryLock(0));
        BenchWindow after;
        after.form().OfferRecovery();
        QVERIFY(after.dialogs().Shown.isEmpty());
        QVERIFY(QFileInfo::exists(orphan));
    }

    void damagedCopiesAreReportedAndKeptAside_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        // The length is given because the bytes begin with a zero: without it QByteArray would
        // stop there and repeat the "empty" row.
        QTest::newRow("not a copy") << QByteArray("\x00\xff garbage", 10);
        // Begins like a real copy and breaks off in the middle of a line, so a good first line is
        // not enough to pass.
        QTest::newRow("cut short") << QByteArray("ZELMAR recovery 1\ndocument 1:1\nnamed 1:0\nfi");
        QTest::newRow("another version") << QByteArray("ZELMAR recovery 9\n");
    }
    void damagedCopiesAreReportedAndKeptAside() {
        QFETCH(QByteArray, bytes);
        QDir().mkpath(folder_);
        const QString damaged =
            QDir(folder_).filePath(QStringLiteral("recovery-2-2-2") + QString::fromLatin1(RecoveryStore::kSuffix));
        WriteBytes(damaged, bytes);
        BenchWindow bench;
        const QStringList fresh = BoxTexts(bench);
        bench.form().OfferRecovery();
        QVERIFY(bench.dialogs().Shown.isEmpty());
        QCOMPARE(bench.errors().Messages.size(), 1);
        QVERIFY(bench.errors().Messages.front().contains(QStringLiteral("повреждена")));
        QVERIFY(!QFileInfo::exists(damaged));
        // The file is renamed with its bytes unchanged, and the message must give the new path so
        // that the user can find it.
        QCOMPARE(ReadBytes(damaged + QStringLiteral(".damaged")), bytes);
        QVERIFY(bench.errors().Messages.front().contains(damaged + QStringLiteral(".damaged")));
        QCOMPARE(BoxTexts(bench), fresh);
        // Kept aside for good: the next start asks nothing.
        BenchWindow next;
        next.form().OfferRecovery();
        QVERIFY(next.errors().Messages.isEmpty());
        QVERIFY(next.dialogs().Shown.isEmpty());
    }

    // After Yes to the newest copy, the older one waits for the next start.
    void oneCopyIsRestoredAtATime() {
        QString older;
        QString newer;
        {
            BenchWindow first;
            first.type(first.programBox(0, 0), QStringLiteral("1"));
            // The two orphans need different names, as LeaveAsOrphan() removes a file that already
            // has the name it is given.
            older = LeaveAsOrphan(first, "recovery-3-3-3");
        }
        {
            BenchWindow second;
            second.type(second.programBox(0, 0), QStringLiteral("2"));
            newer = LeaveAsOrphan(second, "recovery-4-4-4");
        }
        QFile file(older);
        // setFileTime() needs an open file. ReadWrite keeps the contents, where WriteOnly alone
        // would empty the file.
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Both copies were written within moments of each other. Moving one back by 60 seconds
        // makes the order by age certain, even where file times are coarse.
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
        file.close();
        BenchWindow bench;
        bench.dialogs().Answers = {Answer::Yes};
        bench.form().OfferRecovery();
        QCOMPARE(bench.programBox(0, 0)->text(), QStringLiteral("2"));
        QVERIFY(!QFileInfo::exists(newer));
        QVERIFY(QFileInfo::exists(older));
    }

    // Saved, opened, new or closed normally: nothing is left to recover.
    void nothingUnsavedLeavesNoCopy() {
        QTemporaryDir files;
        BenchWindow bench;
        for (const ProgramRow& row : kCountAndCallRows) bench.typeRow(row.Row, row.Fields);
        bench.type(bench.box("Edit133"), QStringLiteral("$D"));
        bench.form().WriteRecoveryCopy();
        const QString copy = bench.form().recoveryFileName();
        QVERIFY(QFileInfo::exists(copy));

        bench.dialogs().NamesFor(FileRole::ProgramToSave) = {files.filePath(QStringLiteral("saved.rom"))};
        bench.trigger("mnuSaveAs");
        QVERIFY(bench.errors().Messages.isEmpty());
        QVERIFY(!QFileInfo::exists(copy));
        bench.form().WriteRecoveryCopy();  // nothing changed since
        QVERIFY(!QFileInfo::exists(copy));

        // Each stage first types something and writes the copy again, so that the next action has
        // a file to remove.
        bench.type(bench.programBox(1, 0), QStringLiteral("5"));
        bench.form().WriteRecoveryCopy();
        QVERIFY(QFileInfo::exists(copy));
        // No to the question about unsaved changes: the work is given up on purpose, so its copy
        // goes too.
        bench.dialogs().Answers = {Answer::No};
        bench.trigger("mnuNew");
        QVERIFY(!QFileInfo::exists(copy));

        WriteBytes(files.filePath(QStringLiteral("other.rom")), ProgramBytes(CountAndCallProgram()));
        bench.type(bench.programBox(1, 0), QStringLiteral("6"));
        bench.form().WriteRecoveryCopy();
        // Opening needs two answers, No for the unsaved changes and then a file name; both are
        // queued before the menu item is triggered.
        bench.dialogs().Answers = {Answer::No};
        bench.dialogs().NamesFor(FileRole::ProgramToOpen) = {files.filePath(QStringLiteral("other.rom"))};
        bench.trigger("mnuOpen");
        QVERIFY(!QFileInfo::exists(copy));
        // A freshly opened program counts as unchanged, so this call writes nothing.
        bench.form().WriteRecoveryCopy();
        QVERIFY(!QFileInfo::exists(copy));

        bench.type(bench.programBox(1, 0), QStringLiteral("7"));
        bench.form().WriteRecoveryCopy();
        QVERIFY(QFileInfo::exists(copy));
        bench.dialogs().Answers = {Answer::No};
        QVERIFY(bench.form().close());
        QVERIFY(CopiesIn(folder_).isEmpty());
        QVERIFY(bench.dialogs().Unexpected.isEmpty());
    }

    // A running bench shows where the run is; the copy keeps where it began.
    void theCopyHoldsTheStartValuesNotTheRun() {
        BenchWindow bench;
        for (const ProgramRow& row : kCountAndCallRows) bench.typeRow(row.Row, row.Fields);
        bench.type(bench.box("Edit133"), QStringLiteral("$D"));
        // Six presses take the run to cycle 6, so the values on screen may differ from those it
        // started with.
        for (int press = 0; press < 6; ++press) bench.click("Button5");
        QVERIFY(bench.form().run().Cycle() == 6);
        bench.type(bench.box("Edit134"), QStringLiteral("4"));  // typed after the load
        bench.form().WriteRecoveryCopy();
        const RecoveryCopy copy = ReadRecoveryFile(QFile::encodeName(bench.form().recoveryFileName()).toStdString());
        const BenchState& start = bench.form().run().Start();
        for (std::size_t i = 0; i < copy.RON.size(); ++i) {
            // Register 1 was typed after the load, so its text wins; the other registers hold the
            // start value in decimal.
            const std::string expected = i == 1 ? "4" : std::to_string(start.RON[i]);
            QCOMPARE(copy.RON[i], expected);
        }
        // Typed as $D before the load, copied as 13: once loaded, the number is written and not
        // the text.
        QCOMPARE(copy.RON[0], std::string("13"));
        QCOMPARE(copy.Sign[1], std::to_string(start.PC));
    }

    void anUnwritableFolderIsTold() {
        // Creates the parent alone, so that a plain file can take the folder's own name and block
        // its creation.
        QDir().mkpath(QFileInfo(folder_).path());
        WriteBytes(folder_, "a file where the folder should be");
        BenchWindow bench;
        bench.type(bench.programBox(0, 0), QStringLiteral("3"));
        bench.form().WriteRecoveryCopy();
        QVERIFY(bench.form().statusBar()->currentMessage().contains(QStringLiteral("восстановления")));
        // QDir::removeRecursively() in init() does not delete a plain file, so it has to go here
        // or later tests would find it in the folder's place.
        QFile::remove(folder_);
    }
};

ZELMAR_WINDOW_TEST(RecoveryTest);

}  // namespace zelmar::test

#include "recovery_test.moc"
