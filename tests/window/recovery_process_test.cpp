// The window binary itself, killed while a student types, and started
// again. Keys and clicks reach it through the typist input plugin, so they
// take the path a keyboard's do; the boxes are read back from its dumps.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <functional>

#include "files/recovery_file.h"
#include "window/common/error_report.h"
#include "window/documents/recovery_store.h"
#include "tests/window/window_test_support.h"

namespace zelmar::test {
namespace {

using Boxes = QMap<QString, QString>;

// What a dump says: the boxes by name, and "modal" for a message box.
Boxes ReadDump(const QString& path) {
    Boxes boxes;
    // Each line is a name, a blank and a percent-encoded value. Only the first blank divides them,
    // so "Edit64 7%20" gives "7 " with its trailing blank. Lines without a blank, such as the
    // empty one after the last newline, are skipped, and a repeated name keeps its last value.
    for (const QByteArray& line : ReadBytes(path).split('\n')) {
        const qsizetype blank = line.indexOf(' ');
        if (blank < 0) continue;
        boxes.insert(QString::fromUtf8(line.left(blank)),
                     QString::fromUtf8(QByteArray::fromPercentEncoding(line.mid(blank + 1))));
    }
    return boxes;
}

// The boxes a recovery copy keeps.
QStringList KeptBoxes() {
    QStringList names;
    // Stops before the first listing box, so the listing is not among the boxes compared after a
    // restore.
    for (int number = 1; number < kFirstListingEditNumber; ++number) names << QStringLiteral("Edit%1").arg(number);
    names << QStringLiteral("SPEdit") << QStringLiteral("PCEdit") << QStringLiteral("RQEdit")
          << QStringLiteral("FlagsEdit") << QStringLiteral("VS1OutEdit") << QStringLiteral("VU1OutEdit")
          << QStringLiteral("StRegEdit");
    return names;
}

struct Typed {
    const char* Box;
    QString Text;
};

// 303 characters that are no number, to show that a box's text is kept whole, without being cut or
// parsed.
const QString kLong = QString(300, QLatin1Char('9')) + QStringLiteral("$-x");

// Mostly texts that a conversion to numbers would change or refuse: a trailing blank, a "$" alone,
// Cyrillic letters. StRegEdit has to stay last, because the boxes are typed in this order and its
// text in the copy is the sign that typing has been saved.
const Typed kTyped[] = {
    {"Edit1", QStringLiteral("12")},    {"Edit8", QStringLiteral("$1F")},
    {"Edit64", QStringLiteral("7 ")},   {"Edit100", kLong},
    {"Edit128", QStringLiteral("-1")},  {"Edit130", QStringLiteral("x2")},
    {"Edit140", QStringLiteral("абв")}, {"SPEdit", QStringLiteral("3")},
    {"RQEdit", QStringLiteral("0x0B")}, {"StRegEdit", QStringLiteral("$")},
};

}  // namespace

// Runs the window as a separate process, steered by a script file and observed through the dump
// files that script asks for and the recovery copies on disk. A typical test starts it, kills it
// once a copy holds enough, starts it again to accept the offer, and compares the boxes. Each test
// begins with an empty data folder, but scripts and dumps stay in `home_` for the whole run, so
// their names must differ between tests.
class RecoveryProcessTest : public QObject {
    Q_OBJECT

    QTemporaryDir home_;

    QString Path(const QString& name) const { return home_.filePath(name); }
    QString RecoveryFolder() const {
        return Path(QStringLiteral("data/") + QString::fromLatin1(kApplicationTitle) + QStringLiteral("/recovery"));
    }

    // Searches the whole data folder by suffix, so a copy is found wherever the window puts it. A
    // file renamed to end in ".damaged" no longer counts.
    QStringList Copies() const {
        QStringList copies;
        QDirIterator found(Path(QStringLiteral("data")),
                           {QStringLiteral("*") + QString::fromLatin1(RecoveryStore::kSuffix)}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (found.hasNext()) copies << found.next();
        return copies;
    }

    // Starts the window with its typist reading `script`.
    void Start(QProcess& window, const QString& name, const QStringList& script) {
        // Written before the process starts, since the typist is given only the path of the
        // script.
        WriteBytes(Path(name), script.join(QLatin1Char('\n')).toUtf8());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Moves the window's data into the temporary folder, which keeps the user's own recovery
        // copies out of the test and lets init() clear everything between tests.
        environment.insert(QStringLiteral("XDG_DATA_HOME"), Path(QStringLiteral("data")));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(ZELMAR_PLUGIN_DIR));
        // Qt loads the plugin named before the colon and hands it the rest as its specification,
        // here the path of the script.
        environment.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("zelmartypist:") + Path(name));
        window.setProcessEnvironment(environment);
        window.setProcessChannelMode(QProcess::ForwardedChannels);
        window.start(QStringLiteral(ZELMAR_WINDOW_BINARY), {});
        QVERIFY2(window.waitForStarted(), qPrintable(window.errorString()));
    }

    // Kills the window with SIGKILL once `ready` holds.
    static void KillOnce(QProcess& window, const std::function<bool()>& ready) {
        // Polls `ready` for up to 90 seconds. SIGKILL cannot be caught, so the process gets no
        // chance to save or tidy up, and only what was already on disk survives. A failed check
        // here leaves only this helper, which is why callers ask currentTestFailed() afterwards.
        QTRY_VERIFY_WITH_TIMEOUT(ready(), 90'000);
        ::kill(static_cast<pid_t>(window.processId()), SIGKILL);
        QVERIFY(window.waitForFinished(10'000));
        // Tells a kill from a window that ended by itself before the signal came.
        QCOMPARE(window.exitStatus(), QProcess::CrashExit);
    }

    // Starts the window again and takes the work it offers; the dumps of
    // the offer and of the boxes after it are `asked` and `restored`.
    void AcceptTheOffer(const QString& asked, const QString& restored) {
        QProcess again;
        // The first dump is taken while the question is still open and the second after Return has
        // accepted it by its default button. The script gets its own "-script" name, as the dump
        // `asked` lands in the same folder.
        Start(again, asked + QStringLiteral("-script"),
              {QStringLiteral("wait-modal"), QStringLiteral("dump ") + Path(asked), QStringLiteral("key Return"),
               QStringLiteral("dump ") + Path(restored), QStringLiteral("exit")});
        Finish(again);
    }

    static void Finish(QProcess& window) {
        QVERIFY(window.waitForFinished(60'000));
        QCOMPARE(window.exitStatus(), QProcess::NormalExit);
        QCOMPARE(window.exitCode(), 0);
    }

private slots:
    // The tests count copies and expect exactly one, so a copy left by an earlier test would spoil
    // the count or bring up an offer nobody expects.
    void init() { QDir(Path(QStringLiteral("data"))).removeRecursively(); }

    void typingSurvivesAKillEveryByteBack() {
        QStringList script;
        for (const Typed& typed : kTyped) {
            // Ctrl+A selects what the box holds, so the typing replaces it.
            script << QStringLiteral("click ") + QString::fromLatin1(typed.Box) << QStringLiteral("key Ctrl+A")
                   << QStringLiteral("type ") + typed.Text;
        }
        script << QStringLiteral("dump ") + Path(QStringLiteral("typed"));
        QProcess first;
        Start(first, QStringLiteral("first"), script);
        // The dump is the last step of the script, so its existence means that all the typing is
        // done.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(Path(QStringLiteral("typed"))), 60'000);
        const Boxes typed = ReadDump(Path(QStringLiteral("typed")));
        // First makes sure the keys arrived as meant; the restored boxes are later compared with
        // this dump, including those never typed into.
        for (const Typed& box : kTyped) QCOMPARE(typed.value(QString::fromLatin1(box.Box)), box.Text);

        // Killed once its copy holds every box as typed.
        const auto copyHoldsTheScreen = [&] {
            const QStringList copies = Copies();
            if (copies.size() != 1) return false;
            try {
                const RecoveryCopy copy = ReadRecoveryFile(QFile::encodeName(copies.front()).toStdString());
                return QString::fromStdString(copy.Sign.back()) == typed.value(QStringLiteral("StRegEdit"));
            } catch (const std::exception&) {
                // A copy that cannot be read counts as not ready yet, and the poll tries again.
                return false;
            }
        };
        KillOnce(first, copyHoldsTheScreen);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(Copies().size(), 1);

        AcceptTheOffer(QStringLiteral("asked"), QStringLiteral("restored"));
        if (QTest::currentTestFailed()) return;
        QVERIFY(ReadDump(Path(QStringLiteral("asked")))
                    .value(QStringLiteral("modal"))
                    .contains(QStringLiteral("Восстановить")));
        const Boxes restored = ReadDump(Path(QStringLiteral("restored")));
        for (const QString& name : KeptBoxes()) QCOMPARE(restored.value(name), typed.value(name));
        QVERIFY(Copies().isEmpty());  // adopted, then gone with the normal end
    }

    // A student types one box every 1.5 s or so into an assignment's template,
    // with a breakpoint set, and the window dies while the typing goes on:
    // the copy holds all but the last two seconds of it, and the next start
    // offers it back by the assignment's name, with the breakpoint and the
    // assignment's panel ready to check.
    void steadyTypingIsKeptWhileItGoesOn() {
        constexpr int kBoxes = 8;
        const auto typedInto = [](int i) { return QStringLiteral("$%1").arg(i + 1); };
        QStringList script{QStringLiteral("trigger mnuAssignment2"), QStringLiteral("click RowNumber3")};
        for (int i = 0; i < kBoxes; ++i) {
            // Fills the row after the first. Box numbers start at 1 and Program indexes at 0, so
            // the fourth box, i = 3, is Edit(kFieldsPerRow + 4), holds "$4" and is kept in
            // Program[kFieldsPerRow + 3].
            script << QStringLiteral("click Edit%1").arg(kFieldsPerRow + 1 + i) << QStringLiteral("key Ctrl+A")
                   << QStringLiteral("type ") + typedInto(i) << QStringLiteral("wait 1500");
        }
        QProcess first;
        Start(first, QStringLiteral("steady"), script);
        // Killed once the copy holds the fourth box, however long that takes.
        RecoveryCopy kept;
        const auto holdsTheFourth = [&] {
            const QStringList copies = Copies();
            if (copies.size() != 1) return false;
            try {
                // Stored outside the lambda, so after the kill `kept` still holds the copy that
                // met the condition, and the checks below use it.
                kept = ReadRecoveryFile(QFile::encodeName(copies.front()).toStdString());
            } catch (const std::exception&) {
                return false;
            }
            return QString::fromStdString(kept.Program[kFieldsPerRow + 3]) == typedInto(3);
        };
        KillOnce(first, holdsTheFourth);
        if (QTest::currentTestFailed()) return;
        // The last box, "$8", must still be absent: a copy made only after a pause in the typing
        // would already contain it.
        QVERIFY2(QString::fromStdString(kept.Program[kFieldsPerRow + kBoxes - 1]) != typedInto(kBoxes - 1),
                 "the copy came only once the typing had stopped");
        QVERIFY(kept.Breakpoints[3]);
        QCOMPARE(kept.Assignment, std::string("02-subtract-and-flags"));

        AcceptTheOffer(QStringLiteral("offer"), QStringLiteral("back"));
        if (QTest::currentTestFailed()) return;
        const QString offer = ReadDump(Path(QStringLiteral("offer"))).value(QStringLiteral("modal"));
        QVERIFY2(offer.contains(QStringLiteral("задание 2. ")) && !offer.contains(QStringLiteral("template")),
                 qPrintable(offer));
        const Boxes back = ReadDump(Path(QStringLiteral("back")));
        // Compared with the copy and not with the script, because boxes typed after the copy was
        // made are not expected back.
        for (int k = 0; k < kProgramBytes; ++k) {
            QCOMPARE(back.value(QStringLiteral("Edit%1").arg(k + 1)),
                     QString::fromStdString(kept.Program[static_cast<std::size_t>(k)]));
        }
        QVERIFY(back.value(QStringLiteral("RowNumber3.description")).contains(QStringLiteral("Точка останова")));
        // The neighbouring row shows that the breakpoint came back on its own row only.
        QVERIFY(!back.value(QStringLiteral("RowNumber4.description")).contains(QStringLiteral("Точка останова")));
        QCOMPARE(back.value(QStringLiteral("CoursePanel.visible")), QStringLiteral("1"));
        QCOMPARE(back.value(QStringLiteral("CheckAssignment.enabled")), QStringLiteral("1"));
        QVERIFY(back.value(QStringLiteral("AssignmentText")).startsWith(QStringLiteral("2. ")));
    }

    void aDamagedCopyIsToldAndKeptAside() {
        // The window has not run yet in this test, so the folder has to be made before a copy can
        // be planted in it.
        QDir().mkpath(RecoveryFolder());
        const QString damaged =
            RecoveryFolder() + QStringLiteral("/recovery-1-1-1") + QString::fromLatin1(RecoveryStore::kSuffix);
        // The last value announces 5 bytes but only "abc" follows, so the text breaks off in the
        // middle of a field.
        const QByteArray bytes("ZELMAR recovery 1\ndocument 1:1\nnamed 1:0\nfile 5:abc");
        WriteBytes(damaged, bytes);
        QProcess window;
        Start(window, QStringLiteral("damaged"),
              {QStringLiteral("wait-modal"), QStringLiteral("dump ") + Path(QStringLiteral("told")),
               QStringLiteral("key Return"), QStringLiteral("dump ") + Path(QStringLiteral("after")),
               QStringLiteral("exit")});
        Finish(window);
        QVERIFY(ReadDump(Path(QStringLiteral("told")))
                    .value(QStringLiteral("modal"))
                    .contains(QStringLiteral("повреждена")));
        // Nothing is taken over from the damaged copy. The file itself keeps its exact bytes under
        // the ".damaged" name, and no copy remains to be offered at the next start.
        QCOMPARE(ReadDump(Path(QStringLiteral("after"))).value(QStringLiteral("Edit1")), QStringLiteral("0"));
        QCOMPARE(ReadBytes(damaged + QStringLiteral(".damaged")), bytes);
        QVERIFY(Copies().isEmpty());
    }
};

ZELMAR_WINDOW_TEST(RecoveryProcessTest);

}  // namespace zelmar::test

#include "recovery_process_test.moc"
