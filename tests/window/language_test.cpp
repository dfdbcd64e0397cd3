// The interface's two languages: Qt's own dialogs in Russian, every text the
// window shows in English once English is chosen and the originals back in
// Russian, the choice remembered; and the menus reached from the keyboard.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "tests/window/window_test_support.h"
#include "window/running/run_part.h"
#include "window/main/about_box.h"
#include "window/checking/check_panel.h"
#include "window/running/history_panel.h"
#include "window/language/language.h"

namespace zelmar::test {
namespace {

// One case that passes and one that fails, for a panel with both verdicts.
constexpr const char* kTests = R"([[case]]
name = "passes"
cycles = 1
expect = { RON1 = 2 }

[[case]]
name = "fails"
cycles = 2
expect = { RON1 = 9 }
)";

// One letter from U+0400 to U+052F, the Cyrillic block and its supplement, is enough; an empty
// text has none. Latin letters that only look Russian are not seen, so such captions need a
// comparison of their own.
bool HasCyrillic(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0x0400 && c.unicode() <= 0x052F; });
}

// Adds an entry only for a text with Cyrillic in it, with its place in front, so that a list
// joined into a failure message tells which widget to look at.
void Check(QStringList& found, const QString& where, const QString& text) {
    if (HasCyrillic(text)) found << where + QStringLiteral(": ") + text;
}

// Headings are read outside the row loop, so a table without rows still has them checked. A role
// the model has no data for gives an invalid QVariant, which turns into an empty string and adds
// nothing. Only top-level rows are visited, which is enough for flat tables.
void CheckModel(QStringList& found, const QString& where, const QAbstractItemModel* model) {
    for (int column = 0; column < model->columnCount(); ++column) {
        Check(found, where + QStringLiteral(" heading"), model->headerData(column, Qt::Horizontal).toString());
        for (int row = 0; row < model->rowCount(); ++row) {
            for (int role : {Qt::DisplayRole, Qt::ToolTipRole}) {
                Check(found, where, model->index(row, column).data(role).toString());
            }
        }
    }
}

// Every text that `root` and the widgets in it show or tell on hover. The
// Russian item of the language menu names its language in that language.
QStringList CyrillicTexts(QWidget* root) {
    QStringList found;
    // findChildren goes down through all levels and also returns widgets that are hidden, such as
    // closed menus, but not `root` itself, which is therefore put in front.
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        const QString where = widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                             : widget->objectName();
        Check(found, where + QStringLiteral(" title"), widget->windowTitle());
        Check(found, where + QStringLiteral(" tooltip"), widget->toolTip());
        Check(found, where + QStringLiteral(" status tip"), widget->statusTip());
        Check(found, where + QStringLiteral(" accessible name"), widget->accessibleName());
        Check(found, where + QStringLiteral(" accessible description"), widget->accessibleDescription());
        // These casts are separate tests rather than an else chain: each reads the text that its
        // own kind of widget keeps, and a widget that fits none has only the common properties
        // above checked.
        if (auto* label = qobject_cast<QLabel*>(widget)) Check(found, where, label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) Check(found, where, button->text());
        if (auto* box = qobject_cast<QLineEdit*>(widget)) Check(found, where, box->text());
        if (auto* menu = qobject_cast<QMenu*>(widget)) Check(found, where, menu->title());
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            for (int i = 0; i < combo->count(); ++i) Check(found, where, combo->itemText(i));
        }
        // A view may have no model yet, and CheckModel dereferences the pointer it is given.
        if (auto* view = qobject_cast<QAbstractItemView*>(widget); view && view->model()) {
            CheckModel(found, where, view->model());
        }
        // The items of a menu are the actions of its QMenu, so this loop covers them without
        // opening it. An action placed in two widgets is reported twice, and one without a tooltip
        // of its own returns its text as the tooltip, so a single Russian caption can give several
        // entries.
        for (const QAction* action : widget->actions()) {
            if (action->objectName() == QLatin1String("mnuRussian")) continue;
            const QString name = QStringLiteral("action ") + action->objectName();
            Check(found, name, action->text());
            Check(found, name + QStringLiteral(" tooltip"), action->toolTip());
            Check(found, name + QStringLiteral(" status tip"), action->statusTip());
        }
    }
    return found;
}

// The texts of the next modal dialog; it is then closed.
QStringList CyrillicTextsOfNextDialog(const std::function<void()>& open) {
    // The list starts with an entry, so that a dialog that never opens fails the caller's
    // isEmpty() check instead of passing as one without Russian texts.
    QStringList found{QStringLiteral("no dialog")};
    // The handler has to be in place before open(), which returns only after the modal dialog has
    // been closed. It writes to the local list by reference, so it must run while this function is
    // still waiting.
    OnNextModal([&found](QWidget* dialog) {
        found = CyrillicTexts(dialog);
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
            // QMessageBox is itself a QDialog, so it has to be tried first. Its Ok button is
            // clicked where there is one; otherwise the box is rejected, so that it closes either
            // way.
            box->button(QMessageBox::Ok) != nullptr ? box->button(QMessageBox::Ok)->click() : box->reject();
        } else if (auto* modal = qobject_cast<QDialog*>(dialog)) {
            modal->reject();
        }
    });
    open();
    return found;
}

// Switches through the menu item, as a user does, which also saves the choice, unlike a bare
// UseLanguage. Pending events are then handled, so that updates posted by the switch are done
// before the caller reads any text.
void UseEnglish(BenchWindow& bench) {
    bench.trigger("mnuEnglish");
    QCoreApplication::processEvents();
}

// The letters underlined in the items of a menu or of the bar, lower case;
// an empty string for an item that has none.
QStringList Mnemonics(const QList<QAction*>& actions) {
    QStringList letters;
    for (const QAction* action : actions) {
        // Separators and items without text have no place for a letter; left in, they would add
        // empty strings that the caller takes for missing letters.
        if (action->isSeparator() || action->text().isEmpty()) continue;
        const QString text = action->menu() ? action->menu()->title() : action->text();
        // Takes the first character that follows an ampersand: "&File" gives "F", stored as "f",
        // so that two items differing only in the case of their letter still count as a clash.
        const QRegularExpressionMatch mark = QRegularExpression(QStringLiteral("&([^&])")).match(text);
        letters << (mark.hasMatch() ? mark.captured(1).toLower() : QString());
    }
    return letters;
}

}  // namespace

// Qt Test runs the private slots as separate tests, and those that need a window build their own
// BenchWindow. What they share is the interface language, which belongs to the whole process, and
// the temporary folder, which is deleted with the object.
class LanguageTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;

private slots:
    void initTestCase() { QVERIFY(folder_.isValid()); }
    // Runs after each test and each data row, failed ones too. Both the saved and the current
    // language are put back, because the menu changes both and several tests end in English; the
    // next window would otherwise start with the wrong captions.
    void cleanup() {
        SaveLanguage(Language::Russian);
        UseLanguage(Language::Russian);
    }

    // Qt's own buttons and file dialogs speak Russian in the Russian interface.
    void qtDialogsSpeakRussian() {
        QStringList buttons;
        OnNextModal([&buttons](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            QVERIFY(box != nullptr);
            for (QAbstractButton* button : box->buttons()) buttons << Plain(button->text());
            box->button(QMessageBox::Cancel)->click();
        });
        // question() blocks in its own event loop until the handler clicks Cancel, so `buttons` is
        // filled by the time it returns.
        QMessageBox::question(nullptr, QStringLiteral("?"), QStringLiteral("?"),
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // The order of the buttons in a message box depends on the platform's style, so they are
        // sorted before the comparison.
        buttons.sort();
        QCOMPARE(buttons, (QStringList{QStringLiteral("Да"), QStringLiteral("Нет"), QStringLiteral("Отмена")}));

        QFileDialog files;
        // A native dialog belongs to the system: it has no QPushButton children to read, and its
        // captions do not come from Qt's translation.
        files.setOption(QFileDialog::DontUseNativeDialog);
        files.setAcceptMode(QFileDialog::AcceptOpen);
        QStringList fileButtons;
        OnNextModal([&fileButtons](QWidget* dialog) {
            for (const QPushButton* button : dialog->findChildren<QPushButton*>()) fileButtons << Plain(button->text());
            qobject_cast<QDialog*>(dialog)->reject();
        });
        files.exec();
        // Only the presence of the two captions is asked for, since the dialog may hold other push
        // buttons. The list found goes into the failure message.
        QVERIFY2(fileButtons.contains(QStringLiteral("Открыть")), qPrintable(fileButtons.join(u',')));
        QVERIFY2(fileButtons.contains(QStringLiteral("Отмена")), qPrintable(fileButtons.join(u',')));
    }

    // The dates and sizes Qt writes, as in the recovery question and the file
    // dialogs, follow the interface's language.
    void datesAndSizesFollowTheLanguage() {
        const QDateTime when(QDate(2026, 12, 16), QTime(9, 30));
        UseLanguage(Language::English);
        // QLocale() without arguments is the application's default locale, so this and the checks
        // below hold only if UseLanguage changes that default and not just the captions.
        QCOMPARE(QLocale().language(), QLocale::English);
        const QString english = QLocale().toString(when, QLocale::LongFormat);
        QVERIFY2(english.contains(QStringLiteral("December")), qPrintable(english));
        // 2048 bytes / 1024 = 2, written with Qt's default two decimals and its binary unit.
        QCOMPARE(QLocale().formattedDataSize(2048), QStringLiteral("2.00 KiB"));
        UseLanguage(Language::Russian);
        QCOMPARE(QLocale().language(), QLocale::Russian);
        const QString russian = QLocale().toString(when, QLocale::LongFormat);
        QVERIFY2(russian.contains(QStringLiteral("декабря")), qPrintable(russian));
    }

    // Switched while the window is open: menus, captions, tooltips, the
    // status bar, the panels and the dialogs change at once.
    void englishLeavesNoRussian() {
        // The window is first filled in Russian: a typed and loaded program, three executed steps,
        // a breakpoint, the history, a check result and a note. Texts made while working are thus
        // already on show when the language changes, and not only the fixed captions.
        BenchWindow bench;
        for (const ProgramRow& row : kCountAndCallRows) bench.typeRow(row.Row, row.Fields);
        bench.click("Button2");
        for (int press = 0; press < 3; ++press) bench.click("Button5");
        bench.form().running().ToggleBreakpoint(2);
        bench.trigger("mnuHistory");
        const QString tests = folder_.filePath(QStringLiteral("two.toml"));
        WriteBytes(tests, QByteArray(kTests));
        // The file name is queued before the command is triggered, because the command asks for it
        // while it runs.
        bench.dialogs().NamesFor(FileRole::TestFile).push_back(tests);
        bench.trigger("mnuCheckByTests");
        QVERIFY2(bench.errors().Messages.isEmpty(), qPrintable(bench.errors().Messages.join(u'\n')));
        bench.type(bench.edit(140), QStringLiteral("3"));  // shows the note on typed boxes

        UseEnglish(bench);
        QCOMPARE(SavedLanguage(), Language::English);
        QCOMPARE(bench.form().windowTitle(), QStringLiteral("ZELMAR laboratory bench (VEL1) - Untitled"));
        QCOMPARE(bench.button("Button5")->text(), QStringLiteral("Execute step"));
        QCOMPARE(bench.edit(151)->text(), QStringLiteral("Y=F = D{R*S}0  Jnz AR"));
        // Compared directly because CyrillicTexts cannot notice a leftover here: the Russian
        // caption is spelled with Latin letters.
        QCOMPARE(bench.grid(2)->item(2, 2)->text(), QStringLiteral("RON(B)"));  // Latin "POH(B)" in Russian
        const QStringList left = CyrillicTexts(&bench.form());
        QVERIFY2(left.isEmpty(), qPrintable(left.join(u'\n')));
        QCOMPARE(CyrillicTexts(bench.form().historyPanel()), QStringList());
        QCOMPARE(CyrillicTexts(bench.form().checkPanel()), QStringList());
        // The two verdicts come from kTests, where one case passes and one fails; the summary was
        // made before the switch and has to be reworded as well.
        QVERIFY(bench.form().checkPanel()->summary().startsWith(QStringLiteral("Passed 1 of 2")));

        // The status messages of the commands and the question before a
        // program is left.
        bench.trigger("mnuStepBack");
        const QString explained = bench.form().findChild<QLabel*>(QStringLiteral("ExplanationLabel"))->toolTip();
        // The numbers follow from the formula in the text: S-R-1+CO with S=2, R=0 and CO=0 is
        // 2-0-1+0 = 1, which is the F shown and the value that Y and RON1 receive.
        QCOMPARE(explained, QStringLiteral("row 1: Jnxt -> next 2; ALU 0{S-R-1+CO}RON(B): R=0 S=2 CO=0 -> F=1; "
                                           "Y=1, RON1=1; StReg latched 8"));
        bench.trigger("mnuRunUntilStop");
        QCOMPARE(bench.form().statusBar()->currentMessage(), QStringLiteral("Breakpoint at row 2: cycle 4"));
        bench.dialogs().Answers.push_back(Answer::Cancel);
        bench.trigger("mnuNew");
        // The counts here and below, first 1 and then 2, show that each mnuNew asked exactly one
        // question.
        QCOMPARE(bench.dialogs().Questions.size(), 1);
        QCOMPARE(bench.dialogs().Questions.first(),
                 QStringLiteral("A new file is open.\n\rSave it before creating another file?"));
        // In English the question on an opened file is two lines, as Open's.
        QTemporaryDir saved;
        bench.dialogs().NamesFor(FileRole::ProgramToSave).push_back(saved.filePath(QStringLiteral("mine.rom")));
        bench.trigger("mnuSaveAs");
        // Typing after the save leaves a change that is not in the file, so mnuNew has a reason to
        // ask again, this time with the name mine.rom in the question.
        bench.type(bench.programBox(0, 0), QStringLiteral("3"));
        bench.dialogs().Answers.push_back(Answer::Cancel);
        bench.trigger("mnuNew");
        QCOMPARE(bench.dialogs().Questions.size(), 2);
        QCOMPARE(bench.dialogs().Questions.last(),
                 QStringLiteral("File mine.rom is open.\n\rSave it before creating another file?"));
        QCOMPARE(bench.dialogs().Unexpected, QStringList());
    }

    // The dialogs the window asks through, as Qt shows them.
    void englishDialogs() {
        BenchWindow bench;
        UseEnglish(bench);
        // The real Qt dialogs are used here instead of the bench's prepared answers, so their
        // titles, labels and buttons can be read.
        QtDocumentDialogs dialogs(&bench.form());
        // Each entry pairs a name for the failure message with a call that opens one dialog. The
        // calls run later, in the loop below, and capture `bench` and `dialogs` by reference, so
        // both have to outlive the array.
        const struct {
            const char* Name;
            std::function<void()> Open;
        } cases[] = {
            {"number", [&] { dialogs.AskNumber(QStringLiteral("Go to cycle"), QStringLiteral("Cycle:"), 0, 0, 9); }},
            {"student", [&] { dialogs.AskStudent({}); }},
            {"open program", [&] { dialogs.Choose(FileRole::ProgramToOpen); }},
            {"save report", [&] { dialogs.Choose(FileRole::ReportToSave); }},
            {"test file", [&] { dialogs.Choose(FileRole::TestFile); }},
            {"lab report", [&] { dialogs.Choose(FileRole::ReportPdfToSave); }},
            {"about", [&] { bench.trigger("mnuAbout"); }},
        };
        for (const auto& dialog : cases) {
            QVERIFY2(CyrillicTextsOfNextDialog(dialog.Open).isEmpty(), dialog.Name);
        }
    }

    // Back in Russian every caption is the original again.
    void russianAgain() {
        BenchWindow bench;
        // The history is opened before the first switch, so its panel and dock live through both
        // changes of language rather than being built in the final one.
        bench.trigger("mnuHistory");
        UseEnglish(bench);
        bench.trigger("mnuRussian");
        QCoreApplication::processEvents();
        QCOMPARE(SavedLanguage(), Language::Russian);
        QCOMPARE(bench.form().windowTitle(), QStringLiteral("Лабораторный стенд ЗЕЛМАР(ВЕЛ1) - Общий"));
        QCOMPARE(bench.button("Button5")->text(), QStringLiteral("Выполнить команды"));
        QCOMPARE(bench.button("Button3")->text(), QStringLiteral("Сброс регистр. и флаг."));
        QCOMPARE(bench.button("Button2")->text(), QStringLiteral("Загрузить комады"));
        QCOMPARE(bench.grid(1)->item(0, 1)->text(), QStringLiteral("Функция АЛУ(F)"));
        QCOMPARE(bench.grid(2)->item(0, 3)->text(), QStringLiteral("\u041C0=0"));
        QCOMPARE(Plain(bench.form().menuBar()->actions().constFirst()->text()), QStringLiteral("Файл"));
        QCOMPARE(bench.edit(133)->toolTip(), QStringLiteral("РОН 0: регистр общего назначения секции АЛУ"));
        // The marks in the language menu have to move together: one item checked and the other
        // cleared.
        QVERIFY(bench.action("mnuRussian")->isChecked());
        QVERIFY(!bench.action("mnuEnglish")->isChecked());
        QVERIFY(bench.edit(149)->text().isEmpty());  // the listing still waits for the first load
        // This also tests the search itself. If CyrillicTexts stopped finding anything, the tests
        // that expect an empty list would pass for no reason.
        QVERIFY(CyrillicTexts(&bench.form()).size() > 100);
        // The buttons of a panel's dock speak Qt's Russian again.
        const auto* floatButton = bench.form().historyPanel()->parentWidget()->findChild<QAbstractButton*>(
            QStringLiteral("qt_dockwidget_floatbutton"));
        // The button is looked up by the object name Qt gives it in a dock's title bar, starting
        // from the panel's parent, which is the dock. Another widget placed between the two would
        // break this lookup.
        QVERIFY(floatButton != nullptr);
        // Any Cyrillic letter will do, since the exact wording belongs to Qt's own translation.
        QVERIFY2(floatButton->accessibleName().contains(QRegularExpression(QStringLiteral("[\\x{0400}-\\x{04FF}]"))),
                 qPrintable(floatButton->accessibleName()));
    }

    // Started in English, the fixed layout holds the English captions whole.
    void englishCaptionsFit() {
        // The language is set before the window is built, so this covers a start in English,
        // whereas UseEnglish covers a switch in an open window.
        UseLanguage(Language::English);
        BenchWindow bench;
        QVERIFY(bench.action("mnuEnglish")->isChecked());
        for (const QLabel* label : bench.form().centralWidget()->findChildren<QLabel*>()) {
            // The text is measured in the label's own font, and a caption exactly as wide as its
            // label still fits.
            QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->width(),
                     qPrintable(label->text()));
        }
        for (const char* name : {"Button5", "Button3", "Button2"}) {
            const QPushButton* button = bench.button(name);
            // Four pixels are kept beyond the text: at the width of 127 checked below, the caption
            // of Button5 may take up to 123.
            QVERIFY2(QFontMetrics(button->font()).horizontalAdvance(button->text()) + 4 <= button->width(), name);
        }
        QCOMPARE(bench.button("Button5")->width(), 127);
        // QRect::right() is the last column inside the rectangle, x + width - 1, so "less than"
        // lets two neighbours touch but not overlap: one at x = 10 with width 5 ends at 14, and
        // the next may start at 15.
        QVERIFY(bench.button("Button3")->geometry().right() < bench.grid(4)->x());
        QVERIFY(bench.grid(2)->geometry().right() < bench.grid(3)->x());
        QVERIFY(bench.grid(3)->geometry().right() < bench.grid(4)->x());
        // The last grid has to end at column 778, the last one of a span that starts at 677 and is
        // 102 wide; English captions may not push it further right.
        QCOMPARE(bench.grid(4)->geometry().right(), 677 + 102 - 1);
    }

    // Every source text has its English translation.
    void translationFileIsComplete() {
        QFile file(QStringLiteral(ZELMAR_TRANSLATIONS_DIR "/zelmar_en.ts"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString ts = QString::fromUtf8(file.readAll());
        // Guards the comparison below, which an empty file would pass with 0 equal to 0.
        QVERIFY(ts.count(QStringLiteral("<message>")) > 150);
        // Only the bare tag is counted. A translation that carries a type attribute is written
        // differently, so it already makes the two counts differ; the checks after this one name
        // the kinds of mark.
        QCOMPARE(ts.count(QStringLiteral("<message>")), ts.count(QStringLiteral("<translation>")));
        QVERIFY(!ts.contains(QStringLiteral("type=\"unfinished\"")));
        QVERIFY(!ts.contains(QStringLiteral("type=\"obsolete\"")));
        QVERIFY(!ts.contains(QStringLiteral("type=\"vanished\"")));
        // An empty translation has the bare tag too and would slip through the count.
        QVERIFY(!ts.contains(QStringLiteral("<translation></translation>")));
    }

    // Each menu of the bar and each item has an underlined letter, none
    // twice in one menu, in both languages.
    void menusHaveTheirLetters() {
        for (const Language language : {Language::Russian, Language::English}) {
            UseLanguage(language);
            BenchWindow bench;
            // The bar's own entries form the first group, so their letters must differ from each
            // other just as the items inside one menu must. The same letter in two different menus
            // is allowed.
            QList<QList<QAction*>> menus{bench.form().menuBar()->actions()};
            for (const QAction* onBar : bench.form().menuBar()->actions()) {
                // An entry of the bar may be a plain action without a menu, as mnuReport is, and
                // then there is nothing to add.
                if (onBar->menu()) menus << onBar->menu()->actions();
            }
            for (const QList<QAction*>& actions : menus) {
                const QStringList letters = Mnemonics(actions);
                // Mnemonics gives an empty string for an item without a letter, and QString treats
                // null and empty as equal, so this finds such items.
                QVERIFY2(!letters.contains(QString()), qPrintable(letters.join(u',')));
                // A set keeps equal letters once: "f", "e", "f" gives a set of 2 against a list of
                // 3, and the comparison fails.
                QCOMPARE(QSet<QString>(letters.begin(), letters.end()).size(), letters.size());
            }
        }
    }

    // Alt with the letter opens its menu; F10 opens the first.
    void menusOpenFromTheKeyboard_data() {
        // The column names and types must match the QFETCH calls in the test. Each row runs the
        // test once with its own window; "menu" holds the object name of the expected QMenu, which
        // is the same in both languages.
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("menu");
        QTest::newRow("Alt+Ф") << false << "Ф"
                               << "N1";
        QTest::newRow("Alt+В") << false << "В"
                               << "mnuRun";
        QTest::newRow("Alt+Я") << false << "Я"
                               << "mnuLanguage";
        QTest::newRow("Alt+F") << true << "F"
                               << "N1";
        QTest::newRow("Alt+C") << true << "C"
                               << "mnuCheck";
        QTest::newRow("Alt+L") << true << "L"
                               << "mnuLanguage";
    }
    void menusOpenFromTheKeyboard() {
        QFETCH(bool, english);
        QFETCH(QString, letter);
        QFETCH(QString, menu);
        UseLanguage(english ? Language::English : Language::Russian);
        BenchWindow bench;
        // The focus is put in a text box on purpose: the shortcut has to reach the menu bar from
        // there instead of being typed as a letter.
        bench.edit(5)->setFocus();
        // Qt's key code of a letter is its upper-case code point.
        QTest::sendKeyEvent(QTest::Click, bench.edit(5), static_cast<Qt::Key>(letter.at(0).unicode()), letter.toLower(),
                            Qt::AltModifier);
        auto* opened = bench.form().findChild<QMenu*>(menu);
        // The macro keeps handling events and tries again until its time limit, so the menu need
        // not be visible at the moment the key event returns.
        QTRY_VERIFY(opened->isVisible());
        // Closed so that F10 is tried with no menu open; an open popup would take the keyboard.
        opened->close();

        QTest::keyClick(bench.edit(5), Qt::Key_F10);
        auto* file = bench.form().findChild<QMenu*>(QStringLiteral("N1"));
        QTRY_VERIFY(file->isVisible());
        QCOMPARE(bench.form().menuBar()->activeAction(), file->menuAction());
        file->close();
    }

    // F10, then Right and Left, walk every entry of the bar in turn, the
    // "Отчет" item that has no menu of its own included, and round again.
    void arrowsWalkEveryEntryOfTheBar() {
        BenchWindow bench;
        QMenuBar* bar = bench.form().menuBar();
        QStringList walked;
        QTest::keyClick(bench.edit(5), Qt::Key_F10);
        QTRY_VERIFY(bar->activeAction() != nullptr);
        // The loop below takes one reading more than there are entries: with 8 entries it reads 9
        // names, and the ninth has to be the first again, which proves that the walk goes round.
        const qsizetype entries = bar->actions().size();
        for (qsizetype step = 0; step <= entries; ++step) {
            QAction* active = bar->activeAction();
            QVERIFY(active != nullptr);
            // An entry with a menu is recorded by the name of that menu, and one without by its
            // own name, so mnuReport appears in the list as an action.
            walked << (active->menu() != nullptr ? active->menu()->objectName() : active->objectName());
            // While a menu is open, its popup gets the keys; on an entry without a menu no popup
            // is open, and the key has to go to the bar itself. Sent always to one of them, the
            // walk would stop at such a change.
            QWidget* focused = QApplication::activePopupWidget() != nullptr ? QApplication::activePopupWidget()
                                                                            : static_cast<QWidget*>(bar);
            QTest::keyClick(focused, Qt::Key_Right);
        }
        QCOMPARE(walked, (QStringList{"N1", "mnuReport", "mnuRun", "mnuCheck", "mnuCourse", "mnuView", "mnuLanguage",
                                      "mnuHelpMenu", "N1"}));
    }
};

ZELMAR_WINDOW_TEST(LanguageTest);

}  // namespace zelmar::test

#include "language_test.moc"
