/*
 * Moves the keyboard focus between the bench's input boxes with the arrow keys and selects a box's
 * text when it is entered. BlocksOf lays the boxes out once, as blocks of rows in screen order; a
 * BoxNavigator then filters the events of those boxes, looks up the box in its blocks and picks
 * the neighbour in the key's direction. A key that finds no neighbour goes on to the box, which
 * handles it as usual. A click takes two events, so the box it entered is remembered from the
 * focus event to the mouse release.
 */
#include "window/bench/box_navigation.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <cstdlib>
#include <vector>

namespace zelmar {
namespace {

using BoxRow = std::vector<QLineEdit*>;

// Rows of one block stand above each other; Up and Down stay in the block.
struct Block {
    // A row needs at least one box: its front and back are taken without a check.
    std::vector<BoxRow> Rows;
    // Left at a row's start likewise goes back to the end of the row before.
    bool RunsOn = false;  // Right at a row's end goes on to the next row
};

std::vector<Block> BlocksOf(const BenchControls& controls) {
    std::vector<Block> blocks;
    Block program{{}, true};
    for (int row = 0; row < kProgramRows; ++row) {
        BoxRow boxes;
        // Fields are stored D first but stand AR first on the screen, so counting down gives
        // screen order: with eight fields, row 2 is boxes 23 down to 16.
        for (int field = kFieldsPerRow - 1; field >= 0; --field) {
            boxes.push_back(controls.ProgMemEdits[static_cast<std::size_t>(row * kFieldsPerRow + field)]);
        }
        program.Rows.push_back(boxes);
    }
    blocks.push_back(program);

    Block stack;
    // One box to a row: Up and Down walk the stack, Left and Right have nowhere to go.
    for (QLineEdit* box : controls.StackMemEdits) stack.Rows.push_back({box});
    blocks.push_back(stack);

    blocks.push_back({{{controls.PCEdit, controls.SPEdit}, {controls.VU1OutEdit, controls.VS1OutEdit}}});

    // The box of the whole value follows its bit boxes, so Right from the last bit reaches it.
    BoxRow flags(controls.FlagBitEdits.begin(), controls.FlagBitEdits.end());
    flags.push_back(controls.FlagsEdit);
    BoxRow stReg(controls.StRegBitEdits.begin(), controls.StRegBitEdits.end());
    stReg.push_back(controls.StRegEdit);
    blocks.push_back({{flags, stReg}});

    BoxRow registers{controls.RQEdit};
    registers.insert(registers.end(), controls.RONEdits.begin(), controls.RONEdits.end());
    blocks.push_back({{registers}});
    return blocks;
}

// Geometry is relative to the parent widget, so centres compare only between boxes of one parent.
int CentreX(const QWidget* box) { return box->geometry().center().x(); }

// On a tie the earlier box stays: from a centre at 60, boxes at 40 and 80 give the one at 40.
QLineEdit* NearestByColumn(const BoxRow& row, const QWidget* from) {
    QLineEdit* nearest = row.front();
    for (QLineEdit* box : row) {
        if (std::abs(CentreX(box) - CentreX(from)) < std::abs(CentreX(nearest) - CentreX(from))) nearest = box;
    }
    return nearest;
}

bool WholeTextSelected(const QLineEdit* box) { return box->hasSelectedText() && box->selectedText() == box->text(); }

class BoxNavigator : public QObject {
public:
    BoxNavigator(std::vector<Block> blocks, QObject* parent) : QObject(parent), blocks_(std::move(blocks)) {
        for (const Block& block : blocks_) {
            for (const BoxRow& row : block.Rows) {
                for (QLineEdit* box : row) box->installEventFilter(this);
            }
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QLineEdit*>(watched);  // none while a box is destroyed
        if (box == nullptr) return false;
        if (event->type() == QEvent::FocusIn) {
            SelectOnEntry(box, static_cast<QFocusEvent*>(event)->reason());
            // Only the click that brings the focus is remembered; later clicks in the same box
            // just place the cursor.
            if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) clickedInto_ = box;
        } else if (event->type() == QEvent::MouseButtonRelease && box == clickedInto_) {
            // The click that entered the box selects its text as Tab does,
            // unless the press dragged a selection of its own.
            clickedInto_ = nullptr;
            if (!box->hasSelectedText()) box->selectAll();
        } else if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Arrows of the numeric pad carry KeypadModifier. With Shift or Ctrl the key stays
            // with the box, for selecting and word moves.
            if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
                if (QLineEdit* next = Neighbour(box, key->key())) {
                    next->setFocus(Qt::OtherFocusReason);
                    return true;
                }
            }
        }
        return false;
    }

private:
    static void SelectOnEntry(QLineEdit* box, Qt::FocusReason reason) {
        // Coming back to the window or from a popup keeps the selection the user had.
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return;
        box->selectAll();
        // A click places the cursor after focusing the box: select once it has.
        if (reason == Qt::MouseFocusReason) {
            // The box as context cancels the call if it is destroyed first; the focus test covers
            // a focus that has moved on meanwhile.
            QTimer::singleShot(0, box, [guarded = QPointer<QLineEdit>(box)] {
                if (guarded && guarded->hasFocus()) guarded->selectAll();
            });
        }
    }

    QLineEdit* Neighbour(QLineEdit* box, int key) const {
        for (const Block& block : blocks_) {
            for (std::size_t r = 0; r < block.Rows.size(); ++r) {
                const BoxRow& row = block.Rows[r];
                for (std::size_t c = 0; c < row.size(); ++c) {
                    if (row[c] == box) return Neighbour(block, r, c, key);
                }
            }
        }
        return nullptr;
    }

    static QLineEdit* Neighbour(const Block& block, std::size_t r, std::size_t c, int key) {
        const BoxRow& row = block.Rows[r];
        QLineEdit* box = row[c];
        const bool whole = WholeTextSelected(box);
        switch (key) {
            case Qt::Key_Right:
                // In "12" with the cursor after the 1, Right stays in the box; with the cursor at
                // the end, or the whole text selected, it leaves. A partial selection also stays.
                if (!whole && (box->hasSelectedText() || box->cursorPosition() < box->text().size())) return nullptr;
                if (c + 1 < row.size()) return row[c + 1];
                return block.RunsOn && r + 1 < block.Rows.size() ? block.Rows[r + 1].front() : nullptr;
            case Qt::Key_Left:
                if (!whole && (box->hasSelectedText() || box->cursorPosition() > 0)) return nullptr;
                if (c > 0) return row[c - 1];
                return block.RunsOn && r > 0 ? block.Rows[r - 1].back() : nullptr;
            case Qt::Key_Up: return r > 0 ? NearestByColumn(block.Rows[r - 1], box) : nullptr;
            case Qt::Key_Down: return r + 1 < block.Rows.size() ? NearestByColumn(block.Rows[r + 1], box) : nullptr;
            default: return nullptr;
        }
    }

    std::vector<Block> blocks_;
    // Becomes null by itself if the box is destroyed between press and release.
    QPointer<QLineEdit> clickedInto_;
};

}  // namespace

void InstallBoxNavigation(const BenchControls& controls) {
    // The navigator belongs to the parent of PCEdit and is deleted with it.
    new BoxNavigator(BlocksOf(controls), controls.PCEdit->parent());
}

}  // namespace zelmar
