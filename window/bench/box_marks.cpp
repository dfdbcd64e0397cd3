// The marks on the bench's boxes and row numbers.
#include "window/bench/box_marks.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <algorithm>

#include "core/cell_entry.h"
#include "core/registers.h"
#include "session/bench/box_values.h"
#include "session/bench/field_help.h"
#include "session/bench/screen_bench.h"
#include "window/bench/accessibility.h"
#include "window/bench/beyond_mark.h"
#include "window/bench/register_help.h"
#include "window/bench/marker_colours.h"
#include "window/language/language.h"
#include "window/main/main_window.h"
#include "window/common/qt_text.h"

namespace zelmar {
namespace {

// A changed box is bold as well as tinted, so that it stands out without
// colour too; its text stays black on the light tint on a dark desktop.
const QColor kChangedTint{204, 229, 255};
const QColor kBreakpointColour{176, 0, 0};

bool Contains(const std::vector<QLineEdit*>& boxes, const QLineEdit* box) {
    return std::find(boxes.begin(), boxes.end(), box) != boxes.end();
}

// Puts `box` among `marked` or takes it out; whether that changed anything.
QString NotANumberDescription() {
    return QCoreApplication::translate("zelmar::TForm1", "Не число: загрузка его не примет");
}

bool SetMarked(std::vector<QLineEdit*>& marked, QLineEdit* box, bool on) {
    const auto found = std::find(marked.begin(), marked.end(), box);
    if ((found != marked.end()) == on) return false;
    if (on) {
        marked.push_back(box);
    } else {
        marked.erase(found);
    }
    return true;
}

}  // namespace

// The marker colours are light: their text is black whatever the desktop's
// palette, or a dark desktop's white text would vanish.
BoxMarks::BoxMarks(QWidget& window, QWidget& client, const BenchControls& controls, const ScreenBench& bench)
    : QObject(&window), window_(window), client_(client), controls_(controls), bench_(bench) {
    const QPalette unmarked = client_.palette();
    palettes_.fill(unmarked);
    for (std::size_t marker = 1; marker < palettes_.size(); ++marker) {
        palettes_[marker].setColor(QPalette::Text, Qt::black);
    }
    palettes_[static_cast<std::size_t>(RowMarker::Executed)].setColor(QPalette::Base, kExecutedRowColour);
    palettes_[static_cast<std::size_t>(RowMarker::Next)].setColor(QPalette::Base, kNextRowColour);
}

void BoxMarks::RestyleAll() {
    for (QLineEdit* box : changed_) RestyleBox(box);
    for (QLineEdit* box : typed_) RestyleBox(box);
    for (const auto& [box, shown] : LoadedRegisterBoxes(controls_)) ShowRegisterRange(box, shown);
    for (int k = 0; k < kProgramBytes; ++k) {
        ShowFieldHelp(k);
        RestyleProgramBox(k);
    }
}

// The boxes of the registers that the cycle which led here changed. Only
// register boxes change; the program boxes keep their row colours.
void BoxMarks::MarkChanged(const std::optional<CycleRecord>& last) {
    std::vector<QLineEdit*> changed;
    if (last) {
        for (const RegisterChange& change : last->Changes()) {
            const int index = change.Register;
            changed.push_back(RegisterEdit(controls_, index));
            // Flags and StReg show their bits in boxes of their own too.
            if (index == 3 || index == 4) {
                const bool flags = index == 3;
                const std::size_t boxes = flags ? controls_.FlagBitEdits.size() : controls_.StRegBitEdits.size();
                for (std::size_t i = 0; i < boxes; ++i) {
                    if (((change.Before ^ change.After) >> kFlagBitOfBox[i]) & 1) {
                        changed.push_back(flags ? controls_.FlagBitEdits[i] : controls_.StRegBitEdits[i]);
                    }
                }
            }
        }
    }
    std::swap(changed, changed_);
    for (QLineEdit* box : changed) RestyleBox(box);
    for (QLineEdit* box : changed_) RestyleBox(box);
}

void BoxMarks::MarkTyped(QLineEdit* box, bool typed) {
    if (SetMarked(typed_, box, typed)) RestyleBox(box);
}

void BoxMarks::MarkNotANumber(QLineEdit* box, bool notANumber) {
    if (!SetMarked(notANumbers_, box, notANumber)) return;
    const auto program = std::find(controls_.ProgMemEdits.begin(), controls_.ProgMemEdits.end(), box);
    if (program != controls_.ProgMemEdits.end()) {
        RestyleProgramBox(static_cast<int>(program - controls_.ProgMemEdits.begin()));
    } else {
        RestyleBox(box);
    }
}

// Changed: bold on a light tint. Typed since the last load: italic and
// underlined, which shows on the row colours of the program boxes too.
void BoxMarks::RestyleBox(QLineEdit* box) {
    const bool changed = Contains(changed_, box);
    const bool typed = Contains(typed_, box);
    const bool beyond = Contains(beyondRegisters_, box);
    const bool notANumber = Contains(notANumbers_, box);
    QFont font = window_.font();
    font.setBold(changed);
    font.setItalic(typed);
    font.setUnderline(typed);
    box->setFont(font);
    QStringList state;
    if (changed) state << QCoreApplication::translate("zelmar::TForm1", "Изменено последним циклом");
    if (typed) state << QCoreApplication::translate("zelmar::TForm1", "Набрано, ещё не загружено");
    if (beyond) state << QCoreApplication::translate("zelmar::TForm1", "Значение шире регистра");
    if (notANumber) state << NotANumberDescription();
    box->setAccessibleDescription(state.join(QStringLiteral("; ")));
    if (std::find(controls_.ProgMemEdits.begin(), controls_.ProgMemEdits.end(), box) != controls_.ProgMemEdits.end()) {
        return;  // their palette is the row marker's
    }
    QPalette palette = client_.palette();
    if (changed || beyond || notANumber) {
        palette.setColor(QPalette::Base, notANumber ? kNotANumberTint : changed ? kChangedTint : kBeyondRangeTint);
        palette.setColor(QPalette::Text, Qt::black);
    }
    box->setPalette(palette);
}

// A row number tells its row's part by more than colour: a stop is bold
// on red, the next row bold and underlined, the row just run underlined.
void BoxMarks::ShowRowNumbers() {
    for (int row = 0; row < kProgramRows; ++row) {
        QLabel* label = controls_.RowNumberLabels[static_cast<std::size_t>(row)];
        const bool stop = bench_.Session().IsBreakpoint(row);
        const RowMarker marker = markers_[static_cast<std::size_t>(row)];
        QPalette palette = client_.palette();
        QFont font = window_.font();
        font.setBold(marker == RowMarker::Next);
        font.setUnderline(marker != RowMarker::None);
        if (stop) {
            palette.setColor(QPalette::Window, kBreakpointColour);
            palette.setColor(QPalette::WindowText, Qt::white);
            font.setBold(true);
        }
        label->setAutoFillBackground(stop);
        label->setPalette(palette);
        label->setFont(font);
        label->setToolTip(
            stop ? QCoreApplication::translate("zelmar::TForm1", "Строка %1 — точка останова; щелчок снимает её")
                       .arg(row)
                 : QCoreApplication::translate("zelmar::TForm1", "Щелчок ставит в строке %1 точку останова").arg(row));
        QStringList parts{ProgramBoxDescription(marker == RowMarker::Executed, marker == RowMarker::Next, false)};
        if (stop) parts << QCoreApplication::translate("zelmar::TForm1", "Точка останова");
        parts.removeAll(QString());
        label->setAccessibleDescription(parts.join(QStringLiteral("; ")));
    }
}

// The help of a program box follows its text, whether typed or shown.
void BoxMarks::ShowFieldHelp(int k) {
    QLineEdit* box = controls_.ProgMemEdits[static_cast<std::size_t>(k)];
    const int rowStart = k - k % kFieldsPerRow;
    const QByteArray text = box->text().toUtf8();
    const QByteArray srcM0 = controls_.ProgMemEdits[static_cast<std::size_t>(rowStart + field::SrcM0)]->text().toUtf8();
    box->setToolTip(
        InInterfaceLetters(ToQString(FieldHelp(k % kFieldsPerRow, View(text), View(srcM0), CurrentLanguage()))));
}

// A program box shows its row's marker and whether its value is beyond its
// field, in colour and in what a screen reader says.
void BoxMarks::RestyleProgramBox(int k) {
    QLineEdit* box = controls_.ProgMemEdits[static_cast<std::size_t>(k)];
    const RowMarker marker = markers_[static_cast<std::size_t>(k / kFieldsPerRow)];
    box->setPalette(ProgramBoxPalette(k));
    ShowBeyondMark(box, beyondRange_[static_cast<std::size_t>(k)]);
    QStringList state{ProgramBoxDescription(marker == RowMarker::Executed, marker == RowMarker::Next,
                                            beyondRange_[static_cast<std::size_t>(k)])};
    if (Contains(notANumbers_, box)) state << NotANumberDescription();
    state.removeAll(QString());
    box->setAccessibleDescription(state.join(QStringLiteral("; ")));
}

QPalette BoxMarks::ProgramBoxPalette(int k) const {
    QPalette palette = palettes_[static_cast<std::size_t>(markers_[static_cast<std::size_t>(k / kFieldsPerRow)])];
    const bool notANumber = Contains(notANumbers_, controls_.ProgMemEdits[static_cast<std::size_t>(k)]);
    if (notANumber || beyondRange_[static_cast<std::size_t>(k)]) {
        palette.setColor(QPalette::Base, notANumber ? kNotANumberTint : kBeyondRangeTint);
        palette.setColor(QPalette::Text, Qt::black);
    }
    return palette;
}

void BoxMarks::ShowFieldRanges(int row) {
    const auto textOf = [this, row](int field) {
        return controls_.ProgMemEdits[static_cast<std::size_t>(row * kFieldsPerRow + field)]->text().toUtf8();
    };
    const std::uint8_t destM1 = ParseCellByte(View(textOf(field::DestM1))).value_or(0);
    for (int field = 0; field < kFieldsPerRow; ++field) {
        const std::size_t k = static_cast<std::size_t>(row * kFieldsPerRow + field);
        const bool beyond = ProgramBoxBeyond(field, View(textOf(field)), destM1);
        if (beyondRange_[k] == beyond) continue;
        beyondRange_[k] = beyond;
        RestyleProgramBox(static_cast<int>(k));
    }
}

void BoxMarks::ShowRegisterRange(QLineEdit* box, RegisterBox shown) {
    const QByteArray text = box->text().toUtf8();
    const QString note = ToQString(BeyondRegisterNote(shown, View(text), CurrentLanguage()));
    const QString help = RegisterToolTip(controls_, box);
    box->setToolTip(note.isEmpty() ? help : help + QLatin1Char('\n') + note);
    const bool beyond = !note.isEmpty();
    ShowBeyondMark(box, beyond);
    if (SetMarked(beyondRegisters_, box, beyond)) RestyleBox(box);
}

// Repaints only the rows whose marker changes.
void BoxMarks::Paint(const RowMarkers& wanted) {
    bool changed = false;
    for (std::size_t row = 0; row < wanted.size(); ++row) {
        if (markers_[row] == wanted[row]) continue;
        markers_[row] = wanted[row];
        for (std::size_t field = 0; field < kFieldsPerRow; ++field) {
            RestyleProgramBox(static_cast<int>(row * kFieldsPerRow + field));
        }
        changed = true;
    }
    if (changed) ShowRowNumbers();
}

}  // namespace zelmar
