/*
 * Gives the bench's widgets their accessible names and composes the description of a program box.
 * NameControlsForScreenReaders goes through the control arrays and takes names from the session's
 * naming functions, from Qt translations or from fixed texts. The names are stored on the widgets
 * as finished text, so a change of language takes another call to reach them.
 */
#include "window/bench/accessibility.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>
#include <array>

#include "session/bench/control_names.h"
#include "window/language/language.h"
#include "window/common/qt_text.h"

namespace zelmar {
namespace {

// The context here has to match the one in the QT_TRANSLATE_NOOP marks, or the lookup misses and
// Qt returns the source text.
QString Translated(const char* source) { return QCoreApplication::translate("Accessibility", source); }

// The macro only marks the texts for extraction; they are translated when a name is set, since the
// language is not known at compile time. The order has to follow StringGrids, which may hold no
// more than these four.
constexpr std::array<const char*, 4> kTableNames{
    QT_TRANSLATE_NOOP("Accessibility", "Таблица функций АЛУ, поле CO I (3-5)"),
    QT_TRANSLATE_NOOP("Accessibility", "Таблица операндов, поле M0 I (0-2)"),
    QT_TRANSLATE_NOOP("Accessibility", "Таблица загрузки результата, поле M1 I (6-8)"),
    QT_TRANSLATE_NOOP("Accessibility", "Таблица переходов, поле CA"),
};

void Name(QWidget* widget, const QString& name) { widget->setAccessibleName(name); }

}  // namespace

void NameControlsForScreenReaders(const BenchControls& controls) {
    const Language language = CurrentLanguage();
    for (int k = 0; k < kProgramBytes; ++k) {
        // k counts through the boxes row by row: the quotient is the row and the remainder the
        // field in it.
        Name(controls.ProgMemEdits[static_cast<std::size_t>(k)],
             ToQString(ProgramBoxName(k / kFieldsPerRow, k % kFieldsPerRow, language)));
    }
    for (int row = 0; row < kProgramRows; ++row) {
        Name(controls.ListingEdits[static_cast<std::size_t>(row)], ToQString(ListingBoxName(row, language)));
        Name(controls.RowNumberLabels[static_cast<std::size_t>(row)], ToQString(RowNumberName(row, language)));
    }
    for (int i = 0; i < kStackEntries; ++i)
        Name(controls.StackMemEdits[static_cast<std::size_t>(i)], ToQString(StackBoxName(i, language)));
    for (int i = 0; i < kRegisters; ++i)
        Name(controls.RONEdits[static_cast<std::size_t>(i)], ToQString(RegisterBoxName(i, language)));
    Name(controls.RQEdit, ToQString(kPQBoxName));
    Name(controls.SPEdit, ToQString(StackPointerBoxName(language)));
    Name(controls.PCEdit, ToQString(NextRowBoxName(language)));
    Name(controls.FlagsEdit, QStringLiteral("Flags"));
    Name(controls.StRegEdit, QStringLiteral("StReg"));
    Name(controls.VS1OutEdit, QStringLiteral("VS1Out"));
    Name(controls.VU1OutEdit, QStringLiteral("VU1Out"));
    for (std::size_t bit = 0; bit < controls.FlagBitEdits.size(); ++bit) {
        // The flag's name is filled in after translation, so a translated text has to keep the %1.
        Name(controls.FlagBitEdits[bit],
             Translated(QT_TRANSLATE_NOOP("Accessibility", "Flags, бит %1")).arg(ToQString(kFlagNames[bit])));
    }
    for (std::size_t bit = 0; bit < controls.StRegBitEdits.size(); ++bit) {
        Name(controls.StRegBitEdits[bit],
             Translated(QT_TRANSLATE_NOOP("Accessibility", "StReg, бит %1")).arg(ToQString(kFlagNames[bit])));
    }
    for (std::size_t i = 0; i < controls.StringGrids.size(); ++i)
        Name(controls.StringGrids[i], Translated(kTableNames[i]));
}

QString ProgramBoxDescription(bool executedRow, bool nextRow, bool beyondRange) {
    // With nextRow and beyondRange set the result is "Следующая строка; Значение шире поля"; with
    // none set it is empty.
    QStringList parts;
    if (nextRow) parts << Translated(QT_TRANSLATE_NOOP("Accessibility", "Следующая строка"));
    if (executedRow) parts << Translated(QT_TRANSLATE_NOOP("Accessibility", "Выполненная строка"));
    if (beyondRange) parts << Translated(QT_TRANSLATE_NOOP("Accessibility", "Значение шире поля"));
    return parts.join(QStringLiteral("; "));
}

}  // namespace zelmar
