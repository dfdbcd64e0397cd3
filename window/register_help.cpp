/*
 * Sets the hover help of the register and listing boxes. Numbered boxes get a shared name, their
 * index and a help phrase, while the single boxes find their text in kRegisterHelp by object name.
 * Listing boxes start with the text for an empty decoding, and ListingHelp builds the same heading
 * again for a row that has one.
 */
#include "window/register_help.h"

#include <QLineEdit>
#include <QString>
#include <vector>

#include "core/bench_state.h"
#include "window/qt_text.h"
#include "window/window_layout.h"

namespace zelmar {
namespace {

// With number 3 and the register texts this gives "РОН 3: a general register of the ALU slice".
QString NumberedHelp(std::string_view name, int number, std::string_view help) {
    return QStringLiteral("%1 %2: %3").arg(ToQString(name)).arg(number).arg(ToQString(help));
}

}  // namespace

void SetRegisterToolTips(const BenchControls& controls) {
    for (int i = 0; i < kStackEntries; ++i) {
        controls.StackMemEdits[static_cast<std::size_t>(i)]->setToolTip(
            NumberedHelp(kStackEntryName, i, kStackEntryHelp));
    }
    for (int i = 0; i < kRegisters; ++i) {
        controls.RONEdits[static_cast<std::size_t>(i)]->setToolTip(
            NumberedHelp(kRegisterName, i, kRegisterHelpText));
    }
    for (int row = 0; row < kProgramRows; ++row) {
        controls.ListingEdits[static_cast<std::size_t>(row)]->setToolTip(
            ListingHelp(row, QString()));
    }
    std::vector<QLineEdit*> singles{controls.SPEdit,     controls.PCEdit,     controls.RQEdit,
                                    controls.FlagsEdit,  controls.VS1OutEdit, controls.VU1OutEdit,
                                    controls.StRegEdit};
    singles.insert(singles.end(), controls.FlagBitEdits.begin(), controls.FlagBitEdits.end());
    singles.insert(singles.end(), controls.StRegBitEdits.begin(), controls.StRegBitEdits.end());
    // The object names must be set before this runs: a box whose name has no entry in
    // kRegisterHelp keeps the tooltip it had.
    for (QLineEdit* box : singles) {
        for (const RegisterHelp& help : kRegisterHelp) {
            if (box->objectName() == ToQString(help.Box)) box->setToolTip(ToQString(help.Help));
        }
    }
}

QString ListingHelp(int row, const QString& decoded) {
    const QString name = QStringLiteral("%1 %2:").arg(ToQString(kListingName)).arg(row);
    if (decoded.isEmpty()) return name + QLatin1Char(' ') + ToQString(kListingNotLoaded);
    return name + QLatin1Char('\n') + decoded;
}

}  // namespace zelmar
