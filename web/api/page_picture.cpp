// What the page shows beside the boxes, as the window does: the picture of
// the bench and the help.
#include "session/datapath_svg.h"
#include "session/help/help_page.h"
#include "web/api/page_bench.h"

namespace zelmar::page {
std::string PageBench::DatapathPicture(bool detailed, bool dark) const {
    const DatapathOptions options{detailed ? DatapathLevel::Detailed : DatapathLevel::Simple,
                                  dark ? DatapathPalette::Dark : DatapathPalette::Light, Words()};
    return DatapathSvg(bench_.Run(), options);
}

int PageBench::BoxOfPictureBlock(const std::string& id) const {
    const std::optional<BenchBox> box = BoxOfBlock(id, bench_.Run());
    if (!box) return -1;
    return box->Type == BenchBox::Kind::ProgramByte ? box->Index : BoxOfRegister(box->Index);
}

std::string PageBench::HelpPage() const { return zelmar::HelpPage(Words()); }

std::string PageBench::HelpAnchorOfBox(int box) {
    if (box < 0 || box >= kBoxCount) return {};
    if (box < kStackBox) return std::string(HelpAnchorOfField(box % kFieldsPerRow));
    return std::string(HelpAnchorOf(RegisterBoxOf(box)));
}

}  // namespace zelmar::page
