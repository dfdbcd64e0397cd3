/*
 * Creates the controls of the bench inside one client widget and keeps plain pointers to them in
 * BenchControls, while Qt's parent relation owns them. Building runs in a fixed order: labels and
 * boxes, buttons and grids, tab order, captions, and last the size of the client, which depends on
 * how far the captions and grids have grown. Labels and buttons are created without a caption, and
 * SetCaptions fills them in, so the same function serves the first display and a later change of
 * language. Positions come from the constants in the header.
 */
#include "window/bench/window_layout.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>
#include <vector>

#include "core/bench_state.h"
#include "core/registers.h"
#include "window/bench/reference_grid.h"
#include "window/common/command_actions.h"
#include "window/common/qt_text.h"

namespace zelmar {
namespace {

// Buttons keep at least three pixels between their caption and the bevel.
constexpr int kButtonTextMargin = 3;

// The client becomes the parent and deletes the box, and the place is in its coordinates. The name
// matters beyond this file: tool tips of single register boxes are found by it.
QLineEdit* MakeEdit(QWidget* client, const QString& name, const Place& place) {
    auto* edit = new QLineEdit(client);
    edit->setObjectName(name);
    edit->setGeometry(place.Left, place.Top, place.Width, place.Height);
    return edit;
}

QLineEdit* MakeNumberedEdit(QWidget* client, int number, int left, int top, int width) {
    return MakeEdit(client, QStringLiteral("Edit%1").arg(number), {left, top, width, kEditHeight});
}

// The QByteArray copy adds the terminating zero that translate needs. A caption without a
// translation, such as "SP", comes back unchanged.
QString Translated(std::string_view caption) {
    return QCoreApplication::translate("Layout", QByteArray(caption.data(), static_cast<qsizetype>(caption.size())));
}

QLabel* MakeLabel(QWidget* client, const QString& caption, int left, int top, int pointSize) {
    auto* label = new QLabel(caption, client);
    // Only a label of another size gets its own font; the rest inherit the client's. The font has
    // to be set before adjustSize, which measures with it.
    if (pointSize != kFontPointSize) label->setFont(BenchFont(pointSize));
    label->move(left, top);
    label->adjustSize();
    return label;
}

// The buttons are the command table's: its object name and caption.
QPushButton* MakeButton(QWidget* client, std::string_view command, const Place& place) {
    // The caption is left to SetButtonCaption. Auto-default is switched off so that Enter pressed
    // in an edit box of a dialog does not set off the button.
    auto* button = new QPushButton(client);
    button->setObjectName(ToQString(CommandOf(command).ObjectName));
    button->setAutoDefault(false);
    button->setGeometry(place.Left, place.Top, place.Width, place.Height);
    return button;
}

// The width starts from the place, not from the button's present width, so a shorter caption after
// a language change lets the button shrink back.
void SetButtonCaption(QPushButton* button, std::string_view command, const Place& place) {
    const QString text = ItemText(CommandOf(command));
    button->setText(text);
    // Each side gets the margin of 3 plus 1 for the bevel, 8 pixels in all: in a place 127 wide a
    // caption of 115 needs 123 and changes nothing, one of 125 widens the button to 133.
    const int captionWidth = QFontMetrics(button->font()).horizontalAdvance(text) + 2 * (kButtonTextMargin + 1);
    button->resize(std::max(place.Width, captionWidth), place.Height);
}

// Splits each byte index into row and field. With 8 fields to a row, byte 10 is row 1, field 2:
// box "Edit11" at left 440, top 35 + 24 = 59. The index order must stay as it is, since other code
// finds a program byte's box by it.
void CreateProgramArea(QWidget* client, BenchControls& controls) {
    for (int k = 0; k < kProgramBytes; ++k) {
        const int row = k / kFieldsPerRow;
        const auto field = static_cast<std::size_t>(k % kFieldsPerRow);
        controls.ProgMemEdits[static_cast<std::size_t>(k)] = MakeNumberedEdit(
            client, kFirstProgramEditNumber + k, kFieldLefts[field], ProgramRowTop(row), kFieldWidths[field]);
    }
    for (int row = 0; row < kProgramRows; ++row) {
        // Only Left and Width of kListingColumn count here; its Top of 0 is replaced by the top of
        // the row.
        controls.ListingEdits[static_cast<std::size_t>(row)] = MakeNumberedEdit(
            client, kFirstListingEditNumber + row, kListingColumn.Left, ProgramRowTop(row), kListingColumn.Width);
        // Label tops come from a table because they do not follow the boxes by a constant
        // distance: row 0 has box 35 and label 38, row 1 has box 59 and label 63.
        QLabel* number = MakeLabel(client, QString::number(row), RowNumberLeft(row),
                                   kRowNumberTops[static_cast<std::size_t>(row)], kFontPointSize);
        number->setObjectName(QStringLiteral("RowNumber%1").arg(row));
        controls.RowNumberLabels[static_cast<std::size_t>(row)] = number;
    }
}

void CreateRegisters(QWidget* client, BenchControls& controls) {
    for (int i = 0; i < kStackEntries; ++i) {
        // Stack entries use the row tops of the program, so entry i stands level with program row
        // i and shares its gap after every fourth row.
        controls.StackMemEdits[static_cast<std::size_t>(i)] =
            MakeNumberedEdit(client, kFirstStackEditNumber + i, kStackLeft, ProgramRowTop(i), kStackWidth);
    }
    for (int i = 0; i < kRegisters; ++i) {
        // Registers stand 32 pixels apart with an extra gap of 8 in the middle: number 7 is at 272
        // and number 8 at 312 instead of 304.
        controls.RONEdits[static_cast<std::size_t>(i)] =
            MakeNumberedEdit(client, kFirstRegisterEditNumber + i, RegisterLeft(i), kRegisterTop, kRegisterWidth);
    }
    controls.SPEdit = MakeEdit(client, QStringLiteral("SPEdit"), kSPEdit);
    controls.PCEdit = MakeEdit(client, QStringLiteral("PCEdit"), kPCEdit);
    controls.RQEdit = MakeEdit(client, QStringLiteral("RQEdit"), kRQEdit);
    controls.FlagsEdit = MakeEdit(client, QStringLiteral("FlagsEdit"), kFlagsEdit);
    controls.VS1OutEdit = MakeEdit(client, QStringLiteral("VS1OutEdit"), kVS1OutEdit);
    controls.VU1OutEdit = MakeEdit(client, QStringLiteral("VU1OutEdit"), kVU1OutEdit);
    controls.StRegEdit = MakeEdit(client, QStringLiteral("StRegEdit"), kStRegEdit);
    // Here bit is the position of the box from left to right, not the bit number in the register,
    // which kFlagBitOfBox gives: box 0 is C4, bit 3.
    for (std::size_t bit = 0; bit < kFlagNames.size(); ++bit) {
        const QString flag = ToQString(kFlagNames[bit]);
        controls.FlagBitEdits[bit] = MakeEdit(client, flag + QStringLiteral("FlagEdit"),
                                              {kFlagBitLefts[bit], kFlagsRowTop, kFlagBitWidths[bit], kEditHeight});
        // StReg has boxes for the first four names only; without this test P and G would index
        // past the end of its array.
        if (bit < controls.StRegBitEdits.size()) {
            controls.StRegBitEdits[bit] =
                MakeEdit(client, flag + QStringLiteral("StRegEdit"),
                         {kFlagBitLefts[bit], kStRegRowTop, kFlagBitWidths[bit], kEditHeight});
        }
    }
}

// The same index selects a grid's table and its place, so both arrays must keep the same order,
// while the object names count from 1. The grids come back filled and may already be larger than
// their places.
void CreateButtonsAndGrids(QWidget* client, BenchControls& controls) {
    controls.Button5 = MakeButton(client, "execute", kButton5);
    controls.Button3 = MakeButton(client, "reset", kButton3);
    controls.Button2 = MakeButton(client, "load", kButton2);
    for (std::size_t i = 0; i < controls.StringGrids.size(); ++i) {
        QTableWidget* grid = CreateReferenceGrid(client, kReferenceTables[i], kGridPlaces[i]);
        grid->setObjectName(QStringLiteral("StringGrid%1").arg(i + 1));
        controls.StringGrids[i] = grid;
    }
}

// Tab order is set apart from creation order, so it needs the controls to exist already. It runs
// through the program, stack and register boxes first and reaches the listing and the grids last.
void SetTabOrder(const BenchControls& controls) {
    std::vector<QWidget*> order(controls.ProgMemEdits.begin(), controls.ProgMemEdits.end());
    order.insert(order.end(), controls.StackMemEdits.begin(), controls.StackMemEdits.end());
    order.insert(order.end(), controls.RONEdits.begin(), controls.RONEdits.end());
    order.insert(order.end(), {controls.SPEdit, controls.PCEdit, controls.RQEdit, controls.FlagsEdit,
                               controls.VS1OutEdit, controls.VU1OutEdit, controls.StRegEdit, controls.Button2});
    order.insert(order.end(), controls.FlagBitEdits.begin(), controls.FlagBitEdits.end());
    order.insert(order.end(), controls.StRegBitEdits.begin(), controls.StRegBitEdits.end());
    order.insert(order.end(), {controls.Button3, controls.Button5});
    order.insert(order.end(), controls.ListingEdits.begin(), controls.ListingEdits.end());
    order.insert(order.end(), controls.StringGrids.begin(), controls.StringGrids.end());
    // Each call puts the second widget right after the first, so the pairs must be linked from
    // front to back; another order would break links already made.
    for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

}  // namespace

QFont BenchFont(int pointSize) {
    QFont font(QStringLiteral("Sans Serif"), pointSize);
    // The hint steers Qt to some sans-serif font where the named family is not found.
    font.setStyleHint(QFont::SansSerif);
    return font;
}

BenchControls BuildBenchControls(QWidget* client) {
    BenchControls controls;
    for (std::size_t i = 0; i < kLabels.size(); ++i) {
        const LabelPlace& label = kLabels[i];
        // The empty text is filled in by SetCaptions, which uses the same index into kLabels.
        controls.CaptionLabels[i] = MakeLabel(client, QString(), label.Left, label.Top, label.PointSize);
    }
    CreateProgramArea(client, controls);
    CreateRegisters(client, controls);
    CreateButtonsAndGrids(client, controls);
    SetTabOrder(controls);
    // Captions must be in place before the measuring below, because they decide the final size of
    // labels and buttons.
    SetCaptions(controls);

    int width = kClientWidth;
    int height = kClientHeight;
    // Direct children only, since their geometry is in the client's coordinates; the inner widgets
    // of a grid are placed relative to the grid.
    for (const QWidget* child : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // QRect::right() is left + width - 1, hence the 1: a grid at 677 that is 102 wide has
        // right() 778 and needs a client 779 wide.
        width = std::max(width, child->geometry().right() + 1);
        height = std::max(height, child->geometry().bottom() + 1);
    }
    client->setFixedSize(width, height);
    return controls;
}

void SetCaptions(const BenchControls& controls) {
    for (std::size_t i = 0; i < kLabels.size(); ++i) {
        controls.CaptionLabels[i]->setText(Translated(kLabels[i].Caption));
        // A label does not resize itself when its text changes, and without this a longer caption
        // would be cut off.
        controls.CaptionLabels[i]->adjustSize();
    }
    SetButtonCaption(controls.Button5, "execute", kButton5);
    SetButtonCaption(controls.Button3, "reset", kButton3);
    SetButtonCaption(controls.Button2, "load", kButton2);
    // The two run buttons are a pair of equal width.
    const int pairWidth = std::max(controls.Button5->width(), controls.Button3->width());
    controls.Button5->resize(pairWidth, controls.Button5->height());
    controls.Button3->resize(pairWidth, controls.Button3->height());
}

// The cases follow the order of kRegisterNames, not that of the fields in BenchControls, so a
// change in that list has to be repeated here.
QLineEdit* RegisterEdit(const BenchControls& controls, int index) {
    switch (index) {
        case 0: return controls.PCEdit;
        case 1: return controls.SPEdit;
        case 2: return controls.RQEdit;
        case 3: return controls.FlagsEdit;
        case 4: return controls.StRegEdit;
        case 5: return controls.VS1OutEdit;
        case 6: return controls.VU1OutEdit;
        // The remaining indexes are the numbered registers and, from kFirstStackRegister on, the
        // stack; kFirstRONRegister + 3 gives RONEdits[3]. The caller must pass an index that lies
        // within these ranges.
        default:
            return index < kFirstStackRegister
                       ? controls.RONEdits[static_cast<std::size_t>(index - kFirstRONRegister)]
                       : controls.StackMemEdits[static_cast<std::size_t>(index - kFirstStackRegister)];
    }
}

}  // namespace zelmar
