// The program text's names beside the grid's columns and codes, through the
// real widgets: an assignment's commands in its panel, the code tables of
// the help, and the hover of a box as the text writes its value.
#include <QStringList>
#include <QTest>
#include <QTextBrowser>

#include "tests/window/window_test_support.h"
#include "window/course/course_panel.h"
#include "window/help/help_part.h"

namespace zelmar::test {

class NamesBesideCodesTest : public QObject {
    Q_OBJECT

private slots:
    // "Вычитание и флаги" names fn=subr, fn=subs, ci=1, Jc4, Jnxt, Jmp.
    void theAssignmentsCommandsSayTheirColumnAndCode() {
        BenchWindow bench;
        bench.trigger("mnuAssignment2");
        auto* panel = bench.form().findChild<CoursePanel*>(QStringLiteral("CoursePanel"));
        QVERIFY(panel != nullptr && panel->isVisible());
        const QStringList lines = panel->description()->toPlainText().split(u'\n');
        for (const char* line : {"fn=subr — CO I (3-5): 1 (9 с ci=1)", "fn=subs — CO I (3-5): 2 (10 с ci=1)",
                                 "ci=1 — CO I (3-5): код функции + 8", "Jc4 — CA: 15", "Jmp — CA: 1"}) {
            QVERIFY2(lines.contains(QString::fromUtf8(line)), line);
        }
    }

    void theHelpsCodeTablesNameEachCodeAsTheTextDoes() {
        BenchWindow bench;
        bench.form().help().ShowHelp("field-funcco");
        const QString text = bench.form().help().browser()->toPlainText();
        for (const char* row : {"1\n9\nfn=subr\n", "3\n11\nsrc=0B\n", "7\n15\ndest=B*2\n", "15\nJc4\nJc4 AR\n"}) {
            QVERIFY2(text.contains(QString::fromUtf8(row)), row);
        }
        bench.form().help().window()->close();
    }

    void aBoxsHoverNamesItsValueAsTheTextWritesIt() {
        BenchWindow bench;
        const struct {
            int Field;
            const char* Typed;
            const char* Named;
        } cases[] = {
            {field::FuncCO, "9", "CO I (3-5) 9 (fn=subr ci=1): "},
            {field::SrcM0, "3", "M0 I (0-2) 3 (src=0B): "},
            {field::DestM1, "15", "M1 I (6-8) 15 (dest=B*2 m1=1): "},
            {field::CA, "15", "CA 15: Jc4 AR"},
        };
        for (const auto& c : cases) {
            bench.type(bench.programBox(2, c.Field), QString::fromLatin1(c.Typed));
            const QString hover = bench.programBox(2, c.Field)->toolTip();
            QVERIFY2(hover.startsWith(QString::fromLatin1(c.Named)), qPrintable(hover));
        }
    }
};

ZELMAR_WINDOW_TEST(NamesBesideCodesTest);

}  // namespace zelmar::test

#include "names_beside_codes_test.moc"
