// What a screen reader finds in the window: every control named, and the
// row markers and changed boxes told in words.
#include <QAccessible>
#include <QLabel>
#include <QTest>

#include "window/running/history_panel.h"
#include "tests/window/window_test_support.h"

namespace zelmar::test {
namespace {

// Decides which nodes must have a name. Nodes of other roles, such as containers, are not counted,
// but Walk still looks at their children.
bool IsControl(QAccessible::Role role) {
    switch (role) {
        case QAccessible::EditableText:
        case QAccessible::PushButton:
        case QAccessible::Table:
        case QAccessible::ProgressBar:
        case QAccessible::ScrollBar:
        case QAccessible::MenuItem:
        case QAccessible::MenuBar:
        case QAccessible::CheckBox:
        case QAccessible::ComboBox:
        case QAccessible::SpinBox: return true;
        default: return false;
    }
}

// Walks the accessible tree below `node`; collects every visible control
// without a name, and counts the controls seen.
void Walk(QAccessibleInterface* node, QStringList& unnamed, int& controls, int depth = 0) {
    // A hidden node ends its whole branch, so controls below it are neither counted nor reported.
    // The depth limit keeps the recursion bounded.
    if (node == nullptr || depth > 40 || node->state().invisible) return;
    if (IsControl(node->role())) {
        ++controls;
        // A name of blanks alone counts as missing. The entry gives object name, class and role,
        // so that the control can be found, or "?" where no QObject stands behind the node.
        if (node->text(QAccessible::Name).trimmed().isEmpty()) {
            const QObject* object = node->object();
            unnamed << QStringLiteral("%1 (role %2)")
                           .arg(object != nullptr
                                    ? object->objectName() + QLatin1Char(' ') + object->metaObject()->className()
                                    : QStringLiteral("?"))
                           .arg(node->role());
        }
    }
    // Table cells are many and named by their text; the table is the control.
    if (node->role() == QAccessible::Table) return;
    for (int i = 0; i < node->childCount(); ++i) Walk(node->child(i), unnamed, controls, depth + 1);
}

// Asks Qt's accessibility interface, as a screen reader does, and not the widget's own properties.
// The widget must exist.
QString Name(QWidget* widget) { return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name); }
QString Description(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void everyControlHasAName() {
        BenchWindow bench;
        bench.trigger("mnuHistory");  // the panel too
        // Waits, since the panel need not be visible at once after the command.
        QTRY_VERIFY(bench.form().historyPanel() != nullptr && bench.form().historyPanel()->isVisible());
        QStringList unnamed;
        // The count shows that the walk reached the controls: a walk that met none would leave the
        // list of unnamed ones empty too.
        int controls = 0;
        Walk(QAccessible::queryAccessibleInterface(&bench.form()), unnamed, controls);
        Walk(QAccessible::queryAccessibleInterface(bench.form().historyPanel()), unnamed, controls);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
        // The 128 program boxes, 16 registers, 16 listing boxes, 4 stack
        // boxes, 3 buttons and 4 tables at least.
        QVERIFY2(controls > 171, qPrintable(QString::number(controls)));
    }

    void namesSayWhatABoxHolds_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("name");
        // The Edit numbers count from 1, row by row with eight boxes to a row: 31 - 1 = 30 = 3 * 8
        // + 6, which is row 3 and its seventh field.
        QTest::newRow("program field") << "Edit31"
                                       << "Строка 3, поле CA";
        QTest::newRow("first field") << "Edit1"
                                     << "Строка 0, поле D";
        // After the 128 program boxes come 4 stack boxes, 129 to 132, then 16 registers, 133 to
        // 148, then the listing from 149. So 138 is register 138 - 133 = 5, and 131 below is stack
        // cell 131 - 129 = 2.
        QTest::newRow("register") << "Edit138"
                                  << "РОН 5";
        QTest::newRow("stack") << "Edit131"
                               << "Стек, ячейка 2";
        QTest::newRow("listing") << "Edit149"
                                 << "Строка 0, расшифровка";
        QTest::newRow("PQ") << "RQEdit"
                            << "PQ";
        QTest::newRow("flag bit") << "OVRStRegEdit"
                                  << "StReg, бит OVR";
        QTest::newRow("button") << "Button5"
                                << "Выполнить команды";
        QTest::newRow("table") << "StringGrid4"
                               << "Таблица переходов, поле CA";
    }
    void namesSayWhatABoxHolds() {
        QFETCH(QString, box);
        QFETCH(QString, name);
        BenchWindow bench;
        QCOMPARE(Name(bench.form().findChild<QWidget*>(box)), name);
    }

    // After a step from row 0 to row 1, a screen reader and a colour-blind
    // student both learn which row ran and which comes next.
    void markersAndChangesAreToldBeyondColour() {
        BenchWindow bench;
        bench.type(bench.edit(133), QStringLiteral("3"));
        // Typing alone changes the description, before any cycle has run.
        QCOMPARE(Description(bench.edit(133)), QStringLiteral("Набрано, ещё не загружено"));
        // One cycle in a fresh window runs row 0 and goes on to row 1, so the PC box changes as
        // well.
        bench.click("Button5");
        QCOMPARE(Description(bench.programBox(0, field::CA)), QStringLiteral("Выполненная строка"));
        QCOMPARE(Description(bench.programBox(1, field::D)), QStringLiteral("Следующая строка"));
        // Both marker texts contain this word, so its absence shows that row 2 carries neither.
        QVERIFY(!Description(bench.programBox(2, field::D)).contains(QStringLiteral("строка")));
        QCOMPARE(Description(bench.box("PCEdit")), QStringLiteral("Изменено последним циклом"));

        auto* next = bench.form().findChild<QLabel*>(QStringLiteral("RowNumber1"));
        auto* ran = bench.form().findChild<QLabel*>(QStringLiteral("RowNumber0"));
        auto* other = bench.form().findChild<QLabel*>(QStringLiteral("RowNumber2"));
        // The three states differ in font and not in colour alone: bold and underlined comes next,
        // underlined only has just run, plain is neither.
        QVERIFY(next->font().bold() && next->font().underline());
        QVERIFY(!ran->font().bold() && ran->font().underline());
        QVERIFY(!other->font().bold() && !other->font().underline());
        QCOMPARE(Description(next), QStringLiteral("Следующая строка"));

        // The value is too wide for this field, and the description has to say so on typing, with
        // no further cycle run.
        bench.type(bench.programBox(2, field::CA), QStringLiteral("40"));
        QCOMPARE(Description(bench.programBox(2, field::CA)), QStringLiteral("Значение шире поля"));
    }
};

ZELMAR_WINDOW_TEST(AccessibilityTest);

}  // namespace zelmar::test

#include "accessibility_test.moc"
