/*
 * Answers questions about the bench by mapping between box numbers, registers and picture blocks,
 * and by passing the run to the CSV and picture writers. The functions keep no state of their own.
 * Box numbers below kStackBox are program boxes, and those from there up to kBoxCount stand for
 * registers.
 */
#include "web/api/page_views.h"

#include "core/registers.h"
#include "files/history_csv.h"
#include "session/bench/box_values.h"
#include "session/picture/datapath_svg.h"
#include "session/help/help_page.h"

namespace zelmar::page {

std::string ShownProblem(const Outcome& outcome) {
    return outcome.ProblemBox >= 0 ? outcome.Problem + "." : outcome.Problem;
}

// The box that holds the same byte of the bench as the register.
int BoxOfRegister(int index) {
    // Only addresses within this local state are compared, so its values do not matter.
    BenchState probe;
    const std::uint8_t* const byte = &RegisterAt(probe, index);
    for (int box = kStackBox; box < kBoxCount; ++box) {
        if (&BoxByte(probe, box) == byte) return box;
    }
    return -1;
}

std::string BeyondNote(int box, const std::string& text, Language language) {
    if (box < kStackBox || box >= kBoxCount) return {};
    return BeyondRegisterNote(RegisterBoxOf(box), text, language);
}

std::string HistoryCsv(const ScreenBench& bench) { return FormatHistoryCsv(bench.Run(), {',', bench.Words()}); }

std::string DatapathPicture(const ScreenBench& bench, bool detailed, bool dark) {
    const DatapathOptions options{detailed ? DatapathLevel::Detailed : DatapathLevel::Simple,
                                  dark ? DatapathPalette::Dark : DatapathPalette::Light, bench.Words()};
    return DatapathSvg(bench.Run(), options);
}

int BoxOfPictureBlock(const ScreenBench& bench, const std::string& id) {
    const std::optional<BenchBox> box = BoxOfBlock(id, bench.Run());
    if (!box) return -1;
    // A program block's index already is a box number, while another block carries a register
    // index that has to be looked up.
    return box->Type == BenchBox::Kind::ProgramByte ? box->Index : BoxOfRegister(box->Index);
}

std::string HelpAnchorOfBox(int box) {
    if (box < 0 || box >= kBoxCount) return {};
    // Each program row repeats the same fields, so the remainder picks the section: box
    // kFieldsPerRow + 2 has the same one as box 2.
    if (box < kStackBox) return std::string(HelpAnchorOfField(box % kFieldsPerRow));
    return std::string(HelpAnchorOf(RegisterBoxOf(box)));
}

}  // namespace zelmar::page
