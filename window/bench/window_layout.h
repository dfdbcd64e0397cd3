#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include <QtGlobal>

#include "core/bench_state.h"
#include "window/bench/place.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;
class QFont;

namespace zelmar {

inline constexpr int kClientWidth = 779;
inline constexpr int kClientHeight = 660;
inline constexpr int kEditHeight = 21;
inline constexpr int kFontPointSize = 8;

// Program boxes, by field in program byte order (D, B, A, FuncCO, SrcM0,
// DestM1, CA, AR): on screen a row reads from AR on the left to D.
inline constexpr std::array<int, 8> kFieldLefts{504, 472, 440, 393, 342, 290, 253, 221};
inline constexpr std::array<int, 8> kFieldWidths{33, 33, 33, 45, 48, 49, 33, 33};
inline constexpr Place kListingColumn{2, 0, 202, kEditHeight};

// Groups of four rows stand 8 pixels apart.
constexpr int ProgramRowTop(int row) { return 35 + 24 * row + 8 * (row / 4); }

inline constexpr std::array<int, 16> kRowNumberTops{38,  63,  87,  112, 142, 167, 191, 216,
                                                    246, 271, 295, 320, 350, 375, 399, 424};
constexpr int RowNumberLeft(int row) { return row < 10 ? 208 : 204; }

inline constexpr int kStackLeft = 637;
inline constexpr int kStackWidth = 38;

constexpr int RegisterLeft(int index) { return index < 8 ? 48 + 32 * index : 312 + 32 * (index - 8); }
inline constexpr int kRegisterTop = 468;
inline constexpr int kRegisterWidth = 33;

inline constexpr Place kSPEdit{613, 35, 21, kEditHeight};
inline constexpr Place kPCEdit{549, 35, 25, kEditHeight};
inline constexpr Place kRQEdit{2, 468, 38, kEditHeight};
inline constexpr Place kFlagsEdit{739, 216, 38, kEditHeight};
inline constexpr Place kVS1OutEdit{600, 155, 44, kEditHeight};
inline constexpr Place kVU1OutEdit{552, 155, 42, kEditHeight};
inline constexpr Place kStRegEdit{739, 240, 38, kEditHeight};

// The bit boxes, C4, OVR, F3, Z, P, G from left to right; the StReg row has
// the first four only.
inline constexpr std::array<std::string_view, 6> kFlagNames{"C4", "OVR", "F3", "Z", "P", "G"};
// The bit of Flags and StReg each box shows.
inline constexpr std::array<int, 6> kFlagBitOfBox{3, 2, 1, 0, 4, 5};
inline constexpr std::array<int, 6> kFlagBitLefts{577, 604, 630, 654, 684, 712};
inline constexpr std::array<int, 6> kFlagBitWidths{24, 24, 23, 22, 26, 25};
inline constexpr int kFlagsRowTop = 216;
inline constexpr int kStRegRowTop = 240;

inline constexpr Place kButton5{549, 291, 127, 25};
inline constexpr Place kButton3{549, 327, 127, 25};
inline constexpr Place kButton2{549, 366, 121, 26};

inline constexpr std::array<Place, 4> kGridPlaces{{
    {2, 504, 205, 156},
    {219, 504, 214, 156},
    {447, 502, 217, 156},
    {677, 366, 102, 292},
}};

inline constexpr std::array<LabelPlace, 27> kLabels{{
    {"D", 516, 16, 10},
    {"B", 484, 16, 10},
    {"A", 453, 16, 10},
    // These three captions are wider than their columns; they stand a few
    // pixels apart (at 398, 343 and 287 rather than 395, 344 and 292) so
    // that they do not run into each other.
    {"CO I (3-5)", 398, 17, kFontPointSize},
    {"M0 I (0-2)", 343, 17, kFontPointSize},
    {"M1 I (6-8)", 287, 17, kFontPointSize},
    {"CA", 261, 17, kFontPointSize},
    {"AR", 229, 18, kFontPointSize},
    {QT_TRANSLATE_NOOP("Layout", "F(\u0410\u041B\u0423)"), 397, -1, kFontPointSize},
    {QT_TRANSLATE_NOOP("Layout", "\u041E\u0442\u043A\u0443\u0434\u0430"), 350, -2, kFontPointSize},
    {QT_TRANSLATE_NOOP("Layout", "\u041A\u0443\u0434\u0430"), 301, -1, kFontPointSize},
    {QT_TRANSLATE_NOOP("Layout",
                       "\u0420\u0430\u0441\u0448\u0438\u0444\u0440\u043E\u0432\u043A\u0430 "
                       "\u043A\u043E\u043C\u0430\u043D\u0434\u044B"),
     29, 15, kFontPointSize},
    {QT_TRANSLATE_NOOP("Layout", "\u0421\u0442\u0435\u043A"), 644, 19, kFontPointSize},
    {"SP", 617, 19, kFontPointSize},
    {"PC", 554, 17, kFontPointSize},
    {"VU1Out", 553, 136, kFontPointSize},
    {"VS1Out", 601, 136, kFontPointSize},
    {"C4", 582, 198, kFontPointSize},
    {"OVR", 605, 198, kFontPointSize},
    {"F3", 636, 198, kFontPointSize},
    {"Z", 660, 198, kFontPointSize},
    {"P", 690, 198, kFontPointSize},
    {"G", 718, 198, kFontPointSize},
    {"Flags", 547, 222, kFontPointSize},
    {"StReg", 545, 245, kFontPointSize},
    {"PQ", 4, 445, kFontPointSize},
    {QT_TRANSLATE_NOOP("Layout", "\u0420\u041E\u041D"), 53, 445, kFontPointSize},
}};

// The grid's boxes are named "Edit1" … "Edit164", numbered in this order:
// the program boxes in program byte order, the stack, the registers, the
// listing column.
inline constexpr int kFirstProgramEditNumber = 1;
inline constexpr int kFirstStackEditNumber = kFirstProgramEditNumber + kProgramBytes;
inline constexpr int kFirstRegisterEditNumber = kFirstStackEditNumber + kStackEntries;
inline constexpr int kFirstListingEditNumber = kFirstRegisterEditNumber + kRegisters;
inline constexpr int kLastEditNumber = kFirstListingEditNumber + kProgramRows - 1;

// Every control of the client area, by the names the rest of the window
// uses. The first three arrays bind boxes to the bench's bytes by index:
// ProgMemEdits[k] shows program byte k (row k / 8, field k % 8).
struct BenchControls {
    std::array<QLineEdit*, kProgramBytes> ProgMemEdits{};
    std::array<QLineEdit*, kStackEntries> StackMemEdits{};
    std::array<QLineEdit*, kRegisters> RONEdits{};
    std::array<QLineEdit*, kProgramRows> ListingEdits{};
    std::array<QLabel*, kProgramRows> RowNumberLabels{};
    QLineEdit* SPEdit = nullptr;
    QLineEdit* PCEdit = nullptr;
    QLineEdit* RQEdit = nullptr;
    QLineEdit* FlagsEdit = nullptr;
    QLineEdit* VS1OutEdit = nullptr;
    QLineEdit* VU1OutEdit = nullptr;
    QLineEdit* StRegEdit = nullptr;
    std::array<QLineEdit*, 6> FlagBitEdits{};   // C4FlagEdit … GFlagEdit
    std::array<QLineEdit*, 4> StRegBitEdits{};  // C4StRegEdit … ZStRegEdit
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button5 = nullptr;
    std::array<QTableWidget*, 4> StringGrids{};
    std::array<QLabel*, kLabels.size()> CaptionLabels{};  // by kLabels
};

// The box of a register by its index in kRegisterNames: PC, SP, PQ, Flags,
// StReg, VS1Out, VU1Out, the РОН, the stack.
QLineEdit* RegisterEdit(const BenchControls& controls, int index);

// The window's font: the platform's sans-serif (DejaVu Sans on Debian).
QFont BenchFont(int pointSize = kFontPointSize);

// Creates every control inside `client`, names it, places it, gives it its
// caption and sets the tab order. The client area is sized to hold them all.
BenchControls BuildBenchControls(QWidget* client);

// The captions of the labels and buttons in the interface's language; a
// button grows to hold a longer caption.
void SetCaptions(const BenchControls& controls);

}  // namespace zelmar
