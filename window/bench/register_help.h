#pragma once

#include <array>
#include <optional>
#include <utility>
#include <vector>
#include <string_view>

#include <QtGlobal>

#include "session/bench/register_box.h"

class QLineEdit;
class QString;

namespace zelmar {

struct BenchControls;

// What a register box tells on hover: the register it shows, under the name
// its label gives it on the window, and what the register is for. The texts
// are Russian, translated in the context "RegisterHelp".
struct RegisterHelp {
    std::string_view Box;  // object name of the edit box
    const char* Help;
};

inline constexpr std::array<RegisterHelp, 17> kRegisterHelp{{
    {"SPEdit", QT_TRANSLATE_NOOP("RegisterHelp", "SP: указатель стека, номер следующей свободной ячейки стека")},
    {"PCEdit", QT_TRANSLATE_NOOP("RegisterHelp", "PC: строка, которую выполнит следующий шаг")},
    {"RQEdit", QT_TRANSLATE_NOOP("RegisterHelp", "PQ: регистр Q секции АЛУ")},
    {"FlagsEdit",
     QT_TRANSLATE_NOOP("RegisterHelp", "Flags: флаги последней операции АЛУ, Z 1, F3 2, OVR 4, C4 8, P 16, G 32")},
    {"VS1OutEdit", QT_TRANSLATE_NOOP("RegisterHelp", "VS1Out: выход Y секции на последнем шаге")},
    {"VU1OutEdit",
     QT_TRANSLATE_NOOP("RegisterHelp", "VU1Out: выход блока микропрограммного управления, следующая строка")},
    {"StRegEdit", QT_TRANSLATE_NOOP("RegisterHelp",
                                    "StReg: регистр состояния; Z, F3, OVR и C4 из Flags заносят в него безусловные "
                                    "команды, а проверяют условные")},
    {"C4FlagEdit", QT_TRANSLATE_NOOP("RegisterHelp", "C4 в Flags: перенос из бита 3")},
    {"OVRFlagEdit", QT_TRANSLATE_NOOP("RegisterHelp", "OVR в Flags: переполнение со знаком")},
    {"F3FlagEdit", QT_TRANSLATE_NOOP("RegisterHelp", "F3 в Flags: бит 3 результата F, знак")},
    {"ZFlagEdit", QT_TRANSLATE_NOOP("RegisterHelp", "Z в Flags: 1, когда F = 0")},
    {"PFlagEdit", QT_TRANSLATE_NOOP("RegisterHelp", "P в Flags: выход распространения переноса секции")},
    {"GFlagEdit", QT_TRANSLATE_NOOP("RegisterHelp", "G в Flags: выход генерации переноса секции")},
    {"C4StRegEdit", QT_TRANSLATE_NOOP("RegisterHelp", "C4 в StReg: его проверяют Jsnc4 и Jc4 AR")},
    {"OVRStRegEdit", QT_TRANSLATE_NOOP("RegisterHelp", "OVR в StReg: его проверяет Jovr AR")},
    {"F3StRegEdit", QT_TRANSLATE_NOOP("RegisterHelp", "F3 в StReg: его проверяет Jf3 AR")},
    {"ZStRegEdit", QT_TRANSLATE_NOOP("RegisterHelp", "Z в StReg: его проверяют Jnz AR, Clnz AR, Jsnz и Jz AR")},
}};

// The numbered boxes: "<name> <number>: <help>".
inline constexpr char kStackEntryName[] = QT_TRANSLATE_NOOP("RegisterHelp", "Стек");
inline constexpr char kStackEntryHelp[] = QT_TRANSLATE_NOOP("RegisterHelp", "ячейка стека возвратов");
inline constexpr char kRegisterName[] = QT_TRANSLATE_NOOP("RegisterHelp", "РОН");
inline constexpr char kRegisterHelpText[] = QT_TRANSLATE_NOOP("RegisterHelp", "регистр общего назначения секции АЛУ");
inline constexpr char kListingName[] = QT_TRANSLATE_NOOP("RegisterHelp", "Расшифровка команды, строка");
inline constexpr char kListingNotLoaded[] =
    QT_TRANSLATE_NOOP("RegisterHelp", "расшифровка микрокоманды, появится после загрузки команд");

// Gives every register box and every listing box its help.
void SetRegisterToolTips(const BenchControls& controls);

// The help of one register box, as SetRegisterToolTips gives it.
QString RegisterToolTip(const BenchControls& controls, const QLineEdit* box);

// The register a box shows, its flag bits included; nothing for the other
// boxes.
std::optional<RegisterBox> RegisterBoxOf(const BenchControls& controls, const QLineEdit* box);

// The register boxes a load reads, with the register each shows.
std::vector<std::pair<QLineEdit*, RegisterBox>> LoadedRegisterBoxes(const BenchControls& controls);

// The help of the listing box of `row` showing `decoded`: its name, then the
// whole decoded text, which is often wider than the box.
QString ListingHelp(int row, const QString& decoded);

}  // namespace zelmar
