// What the page shows beside the boxes, as the window does: the picture of
// the bench, the help, and "Начать заново".
#include "core/cell_entry.h"
#include "core/registers.h"
#include "session/datapath_svg.h"
#include "session/help/help_page.h"
#include "web/api/page_bench.h"

namespace zelmar::page {
namespace {

// The page's box of a register by its index in kRegisterNames (PC, SP, PQ,
// Flags, StReg, VS1Out, VU1Out, the РОН, the stack).
int BoxOfRegister(int index) {
    constexpr int kSingles[kFirstRONRegister] = {1, 0, 2, 3, 6, 4, 5};
    if (index < kFirstRONRegister) return kSingleBox + kSingles[index];
    if (index < kFirstStackRegister) return kRegisterBox + index - kFirstRONRegister;
    return kStackBox + index - kFirstStackRegister;
}

}  // namespace

// As the window's RestartClick: all or nothing, the program boxes only.
Outcome PageBench::Restart(const Screen& screen) {
    Outcome outcome;
    BenchState start = session_.Run().Start();
    for (int box = 0; box < kProgramBytes; ++box) {
        const std::string& text = box < static_cast<int>(screen.size()) ? screen[static_cast<std::size_t>(box)] : "";
        const std::optional<std::uint8_t> byte = ParseCellByte(text);
        if (!byte) {
            outcome.Problem = InvalidIntegerMessage(text) + ".";
            outcome.ProblemBox = box;
            return outcome;
        }
        ProgramByte(start.Program, box) = *byte;
    }
    session_.Load(start);
    session_.SetCommandsLoaded(true);
    listingShown_ = true;
    if (document_.State == DocumentState::New) ProgramLoaded(document_);
    return Moved();
}

std::string PageBench::DatapathPicture(bool detailed, bool dark) const {
    const BenchRun& run = session_.Run();
    const DatapathOptions options{detailed ? DatapathLevel::Detailed : DatapathLevel::Simple,
                                  dark ? DatapathPalette::Dark : DatapathPalette::Light, language_};
    return DatapathSvg(run.Current(), run.LastCycle() ? &*run.LastCycle() : nullptr, options);
}

int PageBench::BoxOfPictureBlock(const std::string& id) const {
    const BenchRun& run = session_.Run();
    const int rowRun = run.LastCycle() ? run.LastCycle()->Row : run.Current().PC;
    const std::optional<BenchBox> box = BoxOfBlock(id, rowRun);
    if (!box) return -1;
    return box->Type == BenchBox::Kind::ProgramByte ? box->Index : BoxOfRegister(box->Index);
}

std::string PageBench::HelpPage() const { return zelmar::HelpPage(language_); }

std::string PageBench::HelpAnchorOfBox(int box) {
    if (box < 0 || box >= kBoxCount) return {};
    if (box < kStackBox) return std::string(HelpAnchorOfField(box % kFieldsPerRow));
    if (box < kRegisterBox) return std::string(HelpAnchorOf(RegisterBox::Stack));
    if (box < kSingleBox) return std::string(HelpAnchorOf(RegisterBox::RON));
    constexpr RegisterBox kSingles[kSingleRegisters] = {RegisterBox::SP,    RegisterBox::PC,     RegisterBox::PQ,
                                                        RegisterBox::Flags, RegisterBox::VS1Out, RegisterBox::VU1Out,
                                                        RegisterBox::StReg};
    return std::string(HelpAnchorOf(kSingles[box - kSingleBox]));
}

}  // namespace zelmar::page
