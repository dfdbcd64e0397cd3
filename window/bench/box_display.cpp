// Moving texts between the edit boxes and the bench.
#include "window/bench/box_display.h"

#include <QLineEdit>
#include <QMainWindow>

#include "session/bench/screen_bench.h"
#include "session/bench/field_help.h"
#include "window/bench/box_marks.h"
#include "window/bench/register_help.h"
#include "window/language/language.h"

namespace zelmar {
namespace {

void ShowText(QLineEdit* box, const QString& text) {
    if (box->text() != text) box->setText(text);
}

void ShowBit(QLineEdit* box, std::uint8_t byte, int bit) {
    ShowText(box, (byte >> bit) & 1 ? QStringLiteral("1") : QStringLiteral("0"));
}

}  // namespace

std::array<QLineEdit*, kBoxCount> ScreenBoxes(const BenchControls& controls) {
    std::array<QLineEdit*, kBoxCount> boxes{};
    auto next = std::copy(controls.ProgMemEdits.begin(), controls.ProgMemEdits.end(), boxes.begin());
    next = std::copy(controls.StackMemEdits.begin(), controls.StackMemEdits.end(), next);
    next = std::copy(controls.RONEdits.begin(), controls.RONEdits.end(), next);
    for (QLineEdit* box : {controls.SPEdit, controls.PCEdit, controls.RQEdit, controls.FlagsEdit, controls.VS1OutEdit,
                           controls.VU1OutEdit, controls.StRegEdit}) {
        *next++ = box;
    }
    return boxes;
}

BoxDisplay::BoxDisplay(QMainWindow& window, QWidget& client, const BenchControls& controls, ScreenBench& bench)
    : QObject(&window),
      controls_(controls),
      bench_(bench),
      boxes_(ScreenBoxes(controls)),
      marks_(std::make_unique<BoxMarks>(window, client, controls, bench)) {
    ConnectTyping();
}

BoxDisplay::~BoxDisplay() = default;

void BoxDisplay::ShowValues(const Screen& values, int from, int to) {
    for (int box = from; box < to; ++box) {
        ShowText(boxes_[static_cast<std::size_t>(box)], QString::fromStdString(zelmar::TextOf(values, box)));
    }
}

// Showing Flags in both rows, or a masked value such as "16" in the P box,
// would tell a student the wrong thing about the next jump.
void BoxDisplay::ShowBits(std::uint8_t flags, std::uint8_t stReg) {
    for (std::size_t i = 0; i < controls_.FlagBitEdits.size(); ++i) {
        ShowBit(controls_.FlagBitEdits[i], flags, kFlagBitOfBox[i]);
    }
    for (std::size_t i = 0; i < controls_.StRegBitEdits.size(); ++i) {
        ShowBit(controls_.StRegBitEdits[i], stReg, kFlagBitOfBox[i]);
    }
}

void BoxDisplay::ShowListing(const std::array<std::string, kProgramRows>& listing) {
    for (int row = 0; row < kProgramRows; ++row) {
        QLineEdit* box = controls_.ListingEdits[static_cast<std::size_t>(row)];
        const QString text = QString::fromStdString(listing[static_cast<std::size_t>(row)]);
        const QString help = ListingHelp(row, text);
        if (box->text() == text && box->toolTip() == help) continue;
        box->setText(text);
        // The longest texts are wider than the box: show their start, and
        // the whole text on hovering.
        box->setCursorPosition(0);
        box->setToolTip(help);
    }
}

// A box is typed when its number is not the value the bench holds.
bool BoxDisplay::FollowTyping(const Screen& screen) {
    const std::vector<int> marks = bench_.Marks(screen);
    bool anyTyped = false;
    for (int box = 0; box < kBoxCount; ++box) {
        const int mark = marks[static_cast<std::size_t>(box)];
        const bool typed = (mark & box_mark::Typed) != 0;
        marks_->MarkTyped(boxes_[static_cast<std::size_t>(box)], typed);
        marks_->MarkNotANumber(boxes_[static_cast<std::size_t>(box)], (mark & box_mark::NotANumber) != 0);
        anyTyped = anyTyped || typed;
    }
    return anyTyped;
}

void BoxDisplay::ConnectTyping() {
    for (QLineEdit* box : boxes_) {
        connect(box, &QLineEdit::textEdited, this, &BoxDisplay::Typed);
    }
    for (const auto& [box, shown] : LoadedRegisterBoxes(controls_)) {
        connect(box, &QLineEdit::textChanged, this, [this, box, shown] { marks_->ShowRegisterRange(box, shown); });
    }
    for (int k = 0; k < kProgramBytes; ++k) {
        QLineEdit* box = controls_.ProgMemEdits[static_cast<std::size_t>(k)];
        // Typing a program makes it worth a question before it is dropped.
        connect(box, &QLineEdit::textEdited, this, [this, k] {
            bench_.ProgramTyped();
            emit ProgramRowTyped(k / kFieldsPerRow);
        });
        // The shifts that M1 I (6-8) describes depend on M0 of its row.
        connect(box, &QLineEdit::textChanged, this, [this, k] {
            marks_->ShowFieldHelp(k);
            if (k % kFieldsPerRow == field::SrcM0) marks_->ShowFieldHelp(k + 1);
            marks_->ShowFieldRanges(k / kFieldsPerRow);
        });
    }
}

}  // namespace zelmar
