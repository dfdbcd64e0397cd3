#include "window/bench/register_help.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QString>
#include <vector>

#include "core/bench_state.h"
#include "window/main/qt_text.h"
#include "window/bench/window_layout.h"

namespace zelmar {
namespace {

QString Tr(const char* source) { return QCoreApplication::translate("RegisterHelp", source); }

QString NumberedHelp(const char* name, int number, const char* help) {
    return QStringLiteral("%1 %2: %3").arg(Tr(name)).arg(number).arg(Tr(help));
}

}  // namespace

void SetRegisterToolTips(const BenchControls& controls) {
    for (int i = 0; i < kStackEntries; ++i) {
        controls.StackMemEdits[static_cast<std::size_t>(i)]->setToolTip(
            NumberedHelp(kStackEntryName, i, kStackEntryHelp));
    }
    for (int i = 0; i < kRegisters; ++i) {
        controls.RONEdits[static_cast<std::size_t>(i)]->setToolTip(NumberedHelp(kRegisterName, i, kRegisterHelpText));
    }
    for (int row = 0; row < kProgramRows; ++row) {
        controls.ListingEdits[static_cast<std::size_t>(row)]->setToolTip(ListingHelp(row, QString()));
    }
    std::vector<QLineEdit*> singles{controls.SPEdit,     controls.PCEdit,     controls.RQEdit,   controls.FlagsEdit,
                                    controls.VS1OutEdit, controls.VU1OutEdit, controls.StRegEdit};
    singles.insert(singles.end(), controls.FlagBitEdits.begin(), controls.FlagBitEdits.end());
    singles.insert(singles.end(), controls.StRegBitEdits.begin(), controls.StRegBitEdits.end());
    for (QLineEdit* box : singles) {
        for (const RegisterHelp& help : kRegisterHelp) {
            if (box->objectName() == ToQString(help.Box)) box->setToolTip(Tr(help.Help));
        }
    }
}

QString ListingHelp(int row, const QString& decoded) {
    const QString name = QStringLiteral("%1 %2:").arg(Tr(kListingName)).arg(row);
    if (decoded.isEmpty()) return name + QLatin1Char(' ') + Tr(kListingNotLoaded);
    return name + QLatin1Char('\n') + decoded;
}

}  // namespace zelmar
