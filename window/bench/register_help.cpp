/*
 * Ties the edit boxes of the bench to their help texts and to the kind of register they show.
 * Boxes held in arrays are recognised by pointer, which also yields their number, while single
 * boxes get their help by object name from kRegisterHelp. The controls must therefore be created
 * and named before any of this runs. The list of loaded boxes also serves as the lookup table for
 * RegisterBoxOf, which adds the flag bit boxes to it.
 */
#include "window/bench/register_help.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QString>
#include <algorithm>
#include <vector>

#include "core/bench_state.h"
#include "window/common/qt_text.h"
#include "window/bench/window_layout.h"

namespace zelmar {
namespace {

// The translation is looked up at the call, so a tool tip already set keeps its language until it
// is set again.
QString Tr(const char* source) { return QCoreApplication::translate("RegisterHelp", source); }

// Name and help are translated separately and joined around the number, so entry 3 of the
// registers reads "РОН 3: " and then the help.
QString NumberedHelp(const char* name, int number, const char* help) {
    return QStringLiteral("%1 %2: %3").arg(Tr(name)).arg(number).arg(Tr(help));
}

}  // namespace

// Compares addresses, not contents. Callers test whether the optional holds a value, not the value
// itself, because index 0 is a valid hit.
template <typename Boxes>
std::optional<int> IndexIn(const Boxes& boxes, const QLineEdit* box) {
    const auto found = std::find(boxes.begin(), boxes.end(), box);
    if (found == boxes.end()) return std::nullopt;
    return static_cast<int>(found - boxes.begin());
}

// The numbered arrays are tried first, since their boxes are named "Edit" plus a number and have
// no entry in kRegisterHelp. A box found in neither place gets an empty string, which as a tool
// tip shows nothing. The box must not be null, as its object name is read.
QString RegisterToolTip(const BenchControls& controls, const QLineEdit* box) {
    if (const std::optional<int> i = IndexIn(controls.StackMemEdits, box)) {
        return NumberedHelp(kStackEntryName, *i, kStackEntryHelp);
    }
    if (const std::optional<int> i = IndexIn(controls.RONEdits, box)) {
        return NumberedHelp(kRegisterName, *i, kRegisterHelpText);
    }
    for (const RegisterHelp& help : kRegisterHelp) {
        if (box->objectName() == ToQString(help.Box)) return Tr(help.Help);
    }
    return {};
}

void SetRegisterToolTips(const BenchControls& controls) {
    for (int row = 0; row < kProgramRows; ++row) {
        // The empty text puts each listing box back to its "not loaded" help, so with a program
        // loaded the decoded texts have to be set again afterwards.
        controls.ListingEdits[static_cast<std::size_t>(row)]->setToolTip(ListingHelp(row, QString()));
    }
    for (QLineEdit* box : controls.StackMemEdits) box->setToolTip(RegisterToolTip(controls, box));
    for (QLineEdit* box : controls.RONEdits) box->setToolTip(RegisterToolTip(controls, box));
    std::vector<QLineEdit*> singles{controls.SPEdit,     controls.PCEdit,     controls.RQEdit,   controls.FlagsEdit,
                                    controls.VS1OutEdit, controls.VU1OutEdit, controls.StRegEdit};
    singles.insert(singles.end(), controls.FlagBitEdits.begin(), controls.FlagBitEdits.end());
    singles.insert(singles.end(), controls.StRegBitEdits.begin(), controls.StRegBitEdits.end());
    for (QLineEdit* box : singles) box->setToolTip(RegisterToolTip(controls, box));
}

// The flag bit boxes are left out: they show single bits of Flags and StReg, whose whole values
// have boxes of their own in this list.
std::vector<std::pair<QLineEdit*, RegisterBox>> LoadedRegisterBoxes(const BenchControls& controls) {
    std::vector<std::pair<QLineEdit*, RegisterBox>> boxes;
    for (QLineEdit* box : controls.RONEdits) boxes.emplace_back(box, RegisterBox::RON);
    for (QLineEdit* box : controls.StackMemEdits) boxes.emplace_back(box, RegisterBox::Stack);
    boxes.insert(boxes.end(), {{controls.RQEdit, RegisterBox::PQ},
                               {controls.SPEdit, RegisterBox::SP},
                               {controls.PCEdit, RegisterBox::PC},
                               {controls.FlagsEdit, RegisterBox::Flags},
                               {controls.StRegEdit, RegisterBox::StReg},
                               {controls.VS1OutEdit, RegisterBox::VS1Out},
                               {controls.VU1OutEdit, RegisterBox::VU1Out}});
    return boxes;
}

std::optional<RegisterBox> RegisterBoxOf(const BenchControls& controls, const QLineEdit* box) {
    // The bit boxes are not among the loaded boxes, so they are matched here and mapped to the
    // register they are part of.
    if (IndexIn(controls.FlagBitEdits, box)) return RegisterBox::Flags;
    if (IndexIn(controls.StRegBitEdits, box)) return RegisterBox::StReg;
    for (const auto& [loaded, kind] : LoadedRegisterBoxes(controls)) {
        if (loaded == box) return kind;
    }
    // Program and listing boxes end up here.
    return std::nullopt;
}

QString ListingHelp(int row, const QString& decoded) {
    const QString name = QStringLiteral("%1 %2:").arg(Tr(kListingName)).arg(row);
    if (decoded.isEmpty()) return name + QLatin1Char(' ') + Tr(kListingNotLoaded);
    return name + QLatin1Char('\n') + decoded;
}

}  // namespace zelmar
