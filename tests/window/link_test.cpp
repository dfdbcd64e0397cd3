// "Поделиться ссылкой" and "Открыть ссылку" in the window: the link goes to
// the clipboard and opens the same bench in another window; a link that
// cannot be opened says why and leaves the bench as it was.
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QTest>
#include <deque>

#include "session/link/bench_link.h"
#include "window/links/link_part.h"
#include "window_test_support.h"

namespace zelmar::test {
namespace {

// Stands in for the dialogs of sharing and opening a link, and drives both commands through a real
// window. A test queues answers in Choices or Links, has ScriptLinks hand the script to the
// window's links part, and then calls Share, OpenLink or OpenLinkText. What the window passed to a
// dialog is kept in the Offered fields, and the names of the dialogs shown in Shown, so a test can
// check it afterwards. The script has to be installed and filled before the command runs, because
// the answers are taken while it runs.
class ScriptedLinkDialogs : public LinkDialogs {
public:
    std::optional<SharedLink> ChooseShared(const SharedLink& offered, std::uint64_t cycle) override {
        // What was offered is recorded before the queue is looked at, so a call that finds no
        // answer still leaves its trace.
        Offered = offered;
        OfferedCycle = cycle;
        Shown << QStringLiteral("ShareLinkDialog");
        // An empty queue and a queued nullopt give the caller the same result.
        if (Choices.empty()) return std::nullopt;
        // Copied out first: pop_front destroys the element that front refers to.
        std::optional<SharedLink> chosen = Choices.front();
        Choices.pop_front();
        return chosen;
    }
    std::optional<QString> AskLink(const QString& offered) override {
        OfferedLink = offered;
        Shown << QStringLiteral("OpenLinkDialog");
        if (Links.empty()) return std::nullopt;
        std::optional<QString> link = Links.front();
        Links.pop_front();
        return link;
    }

    // Answers are used from the front, one per call, in the order a test pushed them.
    std::deque<std::optional<SharedLink>> Choices;
    std::deque<std::optional<QString>> Links;
    SharedLink Offered;
    std::uint64_t OfferedCycle = 0;
    QString OfferedLink;
    QStringList Shown;
};

ScriptedLinkDialogs& ScriptLinks(BenchWindow& bench) {
    auto dialogs = std::make_unique<ScriptedLinkDialogs>();
    // Taken before the move. Moving the unique_ptr hands over the pointer and leaves the object
    // where it is, so the reference holds for as long as the window keeps these dialogs. A second
    // call on the same window installs new ones, and the earlier reference should not be used
    // after that.
    ScriptedLinkDialogs& scripted = *dialogs;
    bench.form().links().SetDialogs(std::move(dialogs));
    return scripted;
}

QString FixtureLink() {
    QFile file(QStringLiteral(ZELMAR_LINK_FIXTURE));
    // A fixture that cannot be opened gives an empty link rather than a failure here; trimmed
    // drops a line end after the link.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).trimmed();
}

}  // namespace

// Qt Test runs the private slots as tests, with the _data slot supplying rows for its namesake.
// Each test makes its own windows, but the clipboard is shared by all of them.
class LinkTest : public QObject {
    Q_OBJECT

private slots:
    // The runner's link opens in the window at its cycle; one more step,
    // shared, opens in another window as the same run.
    void aSharedLinkOpensTheSameBenchElsewhere() {
        BenchWindow made;
        ScriptLinks(made);
        made.form().links().OpenLinkText(FixtureLink());
        // A reported error ends the test here, before Link is dereferenced below.
        QVERIFY2(made.errors().Messages.isEmpty(), qPrintable(made.errors().Messages.join('\n')));
        const BenchLink fixture = *ReadLinkText(FixtureLink().toStdString()).Link;
        QCOMPARE(made.form().run().Cycle(), fixture.Cycle);
        QVERIFY(made.form().run().Start() == fixture.Start);
        QCOMPARE(made.form().breakpointRows(), fixture.Breakpoints);
        QCOMPARE(made.form().docState(), DocumentState::Loaded);
        // One step past the fixture's cycle, so the shared link must carry the run as it now
        // stands, not the link that was opened.
        made.click("Button5");

        ScriptedLinkDialogs& sharing = ScriptLinks(made);
        SharedLink chosen;
        chosen.Choice = {true, true, 0, true};
        chosen.Page = QStringLiteral("https://example.org/zelmar/");
        sharing.Choices.push_back(chosen);
        // Emptied so that a link left by something else cannot pass the check of the copied text.
        QGuiApplication::clipboard()->clear();
        made.form().links().Share();
        QCOMPARE(sharing.OfferedCycle, fixture.Cycle + 1);
        const QString copied = QGuiApplication::clipboard()->text();
        QVERIFY2(copied.startsWith(QStringLiteral("https://example.org/zelmar/#z1.")), qPrintable(copied));

        BenchWindow opened;
        ScriptedLinkDialogs& opening = ScriptLinks(opened);
        opening.Links.push_back(copied);
        // OpenLink takes its text from AskLink, where OpenLinkText is given it directly.
        opened.form().links().OpenLink();
        QCOMPARE(opening.OfferedLink, copied);  // the clipboard's link, offered
        QVERIFY(opened.errors().Messages.isEmpty());
        QCOMPARE(opened.form().run().Cycle(), fixture.Cycle + 1);
        // The state and the start are compared separately: equal benches alone would not show that
        // the run began from the same place.
        QVERIFY(opened.form().bench() == made.form().bench());
        QVERIFY(opened.form().run().Start() == made.form().run().Start());
        QCOMPARE(opened.form().breakpointRows(), made.form().breakpointRows());
        QCOMPARE(opened.programTexts(), made.programTexts());
    }

    void aLinkThatCannotOpenChangesNothing_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("says");
        const QString fixture = FixtureLink();
        // Loses its last four characters; the beginning stays intact.
        QTest::newRow("cut short") << fixture.left(fixture.size() - 4) << QStringLiteral("повреждена");
        QTest::newRow("another site") << QStringLiteral("https://example.org/#top") << QStringLiteral("не ссылка");
        // Replaces the first three characters with z9. and keeps the rest of the fixture.
        QTest::newRow("newer") << QStringLiteral("z9.") + fixture.mid(3) << QStringLiteral("более новой");
    }

    void aLinkThatCannotOpenChangesNothing() {
        QFETCH(QString, link);
        QFETCH(QString, says);
        BenchWindow bench;
        ScriptLinks(bench);
        // A typed row and one step give the bench contents and a cycle of 1 that a half-done
        // opening would disturb.
        bench.typeRow(0, {1, 1, 1, 0, 5, 3, 1, 0});
        bench.click("Button5");
        const QStringList before = bench.programTexts();
        bench.form().links().OpenLinkText(link);
        QCOMPARE(bench.errors().Messages.size(), 1);
        QVERIFY2(bench.errors().Messages.front().contains(says), qPrintable(bench.errors().Messages.front()));
        // The link is refused before the question about the current program is asked.
        QVERIFY(bench.dialogs().Questions.isEmpty());
        QCOMPARE(bench.programTexts(), before);
        QCOMPARE(bench.form().run().Cycle(), 1u);
    }

    // The question Open asks comes first: Cancel keeps the program on
    // screen, No opens the link.
    void openingALinkAsksAsOpenDoes() {
        BenchWindow bench;
        ScriptLinks(bench);
        bench.typeRow(0, {1, 1, 1, 0, 5, 3, 1, 0});
        bench.click("Button2");
        const QStringList typed = bench.programTexts();
        // Taken in order: the first opening gets Cancel, the second No. Questions keeps adding up,
        // hence 1 and then 2 below.
        bench.dialogs().Answers = {Answer::Cancel, Answer::No};
        bench.form().links().OpenLinkText(FixtureLink());
        QCOMPARE(bench.dialogs().Questions.size(), 1);
        QCOMPARE(bench.programTexts(), typed);
        bench.form().links().OpenLinkText(FixtureLink());
        QCOMPARE(bench.dialogs().Questions.size(), 2);
        QVERIFY(bench.form().run().Start().Program == CountAndCallProgram());
        QVERIFY(bench.errors().Messages.isEmpty());
    }

    // A box that holds no number refuses the link, as a save does, and
    // nothing reaches the clipboard.
    void aBoxThatHoldsNoNumberRefusesTheLink() {
        BenchWindow bench;
        ScriptedLinkDialogs& dialogs = ScriptLinks(bench);
        // An accepted choice is ready, so a missing answer cannot be what keeps the link from the
        // clipboard.
        dialogs.Choices.push_back(SharedLink{{}, QStringLiteral("https://example.org/")});
        bench.type(bench.programBox(3, 2), QStringLiteral("q"));
        QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
        bench.form().links().Share();
        QCOMPARE(bench.errors().Messages.size(), 1);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    }
};

ZELMAR_WINDOW_TEST(LinkTest);

}  // namespace zelmar::test

#include "link_test.moc"
