#include "window/bench/accessibility.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>
#include <array>

#include "window/main/qt_text.h"

namespace zelmar {
namespace {

QString Text(const char* source) { return QCoreApplication::translate("Accessibility", source); }

// In program byte order, as the fields are numbered.
constexpr std::array<const char*, kFieldsPerRow> kFieldNames{"D", "B", "A", "CO", "M0", "M1", "CA", "AR"};

constexpr std::array<const char*, 4> kTableNames{
    QT_TRANSLATE_NOOP("Accessibility", "Таблица функций АЛУ, поле CO I (3-5)"),
    QT_TRANSLATE_NOOP("Accessibility", "Таблица операндов, поле M0 I (0-2)"),
    QT_TRANSLATE_NOOP("Accessibility", "Таблица загрузки результата, поле M1 I (6-8)"),
    QT_TRANSLATE_NOOP("Accessibility", "Таблица переходов, поле CA"),
};

void Name(QWidget* widget, const QString& name) { widget->setAccessibleName(name); }

}  // namespace

void NameControlsForScreenReaders(const BenchControls& controls) {
    for (int k = 0; k < kProgramBytes; ++k) {
        Name(controls.ProgMemEdits[static_cast<std::size_t>(k)],
             Text(QT_TRANSLATE_NOOP("Accessibility", "Строка %1, поле %2"))
                 .arg(k / kFieldsPerRow)
                 .arg(QString::fromLatin1(kFieldNames[k % kFieldsPerRow])));
    }
    for (int row = 0; row < kProgramRows; ++row) {
        Name(controls.ListingEdits[static_cast<std::size_t>(row)],
             Text(QT_TRANSLATE_NOOP("Accessibility", "Строка %1, расшифровка")).arg(row));
        Name(controls.RowNumberLabels[static_cast<std::size_t>(row)],
             Text(QT_TRANSLATE_NOOP("Accessibility", "Номер строки %1")).arg(row));
    }
    for (int i = 0; i < kStackEntries; ++i) {
        Name(controls.StackMemEdits[static_cast<std::size_t>(i)],
             Text(QT_TRANSLATE_NOOP("Accessibility", "Стек, ячейка %1")).arg(i));
    }
    for (int i = 0; i < kRegisters; ++i)
        Name(controls.RONEdits[static_cast<std::size_t>(i)], Text(QT_TRANSLATE_NOOP("Accessibility", "РОН %1")).arg(i));
    Name(controls.RQEdit, QStringLiteral("PQ"));
    Name(controls.SPEdit, Text(QT_TRANSLATE_NOOP("Accessibility", "SP, указатель стека")));
    Name(controls.PCEdit, Text(QT_TRANSLATE_NOOP("Accessibility", "PC, следующая строка")));
    Name(controls.FlagsEdit, QStringLiteral("Flags"));
    Name(controls.StRegEdit, QStringLiteral("StReg"));
    Name(controls.VS1OutEdit, QStringLiteral("VS1Out"));
    Name(controls.VU1OutEdit, QStringLiteral("VU1Out"));
    for (std::size_t bit = 0; bit < controls.FlagBitEdits.size(); ++bit) {
        Name(controls.FlagBitEdits[bit],
             Text(QT_TRANSLATE_NOOP("Accessibility", "Flags, бит %1")).arg(ToQString(kFlagNames[bit])));
    }
    for (std::size_t bit = 0; bit < controls.StRegBitEdits.size(); ++bit) {
        Name(controls.StRegBitEdits[bit],
             Text(QT_TRANSLATE_NOOP("Accessibility", "StReg, бит %1")).arg(ToQString(kFlagNames[bit])));
    }
    for (std::size_t i = 0; i < controls.StringGrids.size(); ++i) Name(controls.StringGrids[i], Text(kTableNames[i]));
}

QString ProgramBoxDescription(bool executedRow, bool nextRow, bool beyondRange) {
    QStringList parts;
    if (nextRow) parts << Text(QT_TRANSLATE_NOOP("Accessibility", "Следующая строка"));
    if (executedRow) parts << Text(QT_TRANSLATE_NOOP("Accessibility", "Выполненная строка"));
    if (beyondRange) parts << Text(QT_TRANSLATE_NOOP("Accessibility", "Значение шире поля"));
    return parts.join(QStringLiteral("; "));
}

}  // namespace zelmar
