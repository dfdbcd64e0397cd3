// Any bytes given to the recovery reader either are refused with
// RecoveryError or are a copy whose writing gives back those very bytes:
// the format has one form per copy, so nothing damaged can pass as whole.
// A copy of the first version, which had no breakpoints and no assignment,
// is written in today's version and reads back as the same copy.
// The same bytes, split into a copy's texts, also come back through writing
// and reading unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "files/recovery_file.h"

namespace {

zelmar::RecoveryCopy SplitIntoCopy(std::string_view data) {
    zelmar::RecoveryCopy copy;
    if (data.empty()) return copy;
    copy.DocumentState = static_cast<unsigned char>(data[0]) % 3;
    copy.NameChosen = static_cast<unsigned char>(data[0]) & 4;
    const char separator = data[0];
    data.remove_prefix(1);
    const auto next = [&]() {
        const std::size_t end = data.find(separator);
        std::string text(data.substr(0, end));
        data.remove_prefix(end == std::string_view::npos ? data.size() : end + 1);
        return text;
    };
    copy.FileName = next();
    for (std::string& text : copy.Program) text = next();
    for (std::string& text : copy.Stack) text = next();
    for (std::string& text : copy.RON) text = next();
    for (std::string& text : copy.Sign) text = next();
    return copy;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view data(reinterpret_cast<const char*>(bytes), size);
    try {
        const zelmar::RecoveryCopy copy = zelmar::ParseRecovery(data);
        const std::string written = zelmar::FormatRecovery(copy);
        if (written != data) {
            const bool firstVersion = data.starts_with("ZELMAR recovery 1\n");
            const bool holdsMore = copy.Breakpoints != decltype(copy.Breakpoints){} || !copy.Assignment.empty();
            if (!firstVersion || holdsMore || zelmar::ParseRecovery(written) != copy) std::abort();
        }
    } catch (const zelmar::RecoveryError&) {
    }
    const zelmar::RecoveryCopy split = SplitIntoCopy(data);
    if (zelmar::ParseRecovery(zelmar::FormatRecovery(split)) != split) std::abort();
    return 0;
}
