#include "session/help/help_page.h"

#include <gtest/gtest.h>

#include <string>

#include "core/bench_state.h"
#include "core/listing.h"

namespace zelmar {
namespace {

constexpr Language kLanguages[] = {Language::Russian, Language::English};

bool HasCyrillic(const std::string& text) {
    // Every Cyrillic letter is 0xD0 or 0xD1 followed by a continuation byte in UTF-8.
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == 0xD0 || byte == 0xD1) return true;
    }
    return false;
}

TEST(Help, EveryBoxOpensASectionThatExistsInBothLanguages) {
    for (const Language language : kLanguages) {
        const std::string page = HelpPage(language);
        for (int field = 0; field < kFieldsPerRow; ++field) {
            const std::string id = "id=\"" + std::string(HelpAnchorOfField(field)) + "\"";
            EXPECT_NE(page.find(id), std::string::npos) << id;
        }
        for (int which = 0; which <= static_cast<int>(RegisterBox::VU1Out); ++which) {
            const std::string id = "id=\"" + std::string(HelpAnchorOf(static_cast<RegisterBox>(which))) + "\"";
            EXPECT_NE(page.find(id), std::string::npos) << id;
        }
    }
}

TEST(Help, CodeTablesAreFilledInFromTheDecoder) {
    for (const Language language : kLanguages) {
        const std::string page = HelpPage(language);
        EXPECT_EQ(page.find("<!--table:"), std::string::npos);
        for (unsigned code = 0; code < 16; ++code) {
            EXPECT_NE(page.find("<td>" + CommandText(static_cast<std::uint8_t>(code)) + "</td>"), std::string::npos);
        }
        EXPECT_NE(page.find("F = R + S + 1"), std::string::npos);  // function 0 with CO = 1
        EXPECT_NE(page.find("F = S - R - 1"), std::string::npos);  // function 1 with CO = 0
    }
    EXPECT_NE(HelpPage(Language::Russian).find("переход к AR, если Z = 1 в StReg"), std::string::npos);
    EXPECT_NE(HelpPage(Language::English).find("jump to AR if Z = 1 in StReg"), std::string::npos);
}

TEST(Help, TheEnglishPageHasNoRussianLeft) {
    const std::string page = HelpPage(Language::English);
    EXPECT_FALSE(HasCyrillic(page)) << page.substr(0, 200);
    EXPECT_NE(HelpPage(Language::Russian).find("<html lang=\"ru\">"), std::string::npos);
}

}  // namespace
}  // namespace zelmar
