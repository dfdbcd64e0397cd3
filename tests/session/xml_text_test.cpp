/*
 * Checks how text is made fit for XML and how its UTF-8 is tested and repaired. Each escaping case
 * goes through both the returning and the appending function, which must agree.
 */
#include "session/words/xml_text.h"

#include <gtest/gtest.h>

#include <string>

#include "session/words/utf8_text.h"

namespace zelmar {
namespace {

struct EscapeCase {
    const char* Name;
    std::string Text;
    std::string Escaped;
};

TEST(XmlEscaped, GivesMarkupCharactersAsReferencesAndDropsControlBytes) {
    // The length 15 counts the bytes of that text. Its line break becomes a reference, the tab and
    // \x01 vanish, and \x7F is kept.
    const EscapeCase cases[] = {
        {"plain", "R=5 S=3", "R=5 S=3"},
        {"markup characters", "a<b>&\"c'", "a&lt;b&gt;&amp;&quot;c&apos;"},
        {"a line break and controls", std::string("one\ntwo\t\x01three\x7F", 15), "one&#10;twothree\x7F"},
        {"Cyrillic kept", "\xD1\x81\xD1\x82\xD1\x80\xD0\xBE\xD0\xBA\xD0\xB0 5 -> 6",
         "\xD1\x81\xD1\x82\xD1\x80\xD0\xBE\xD0\xBA\xD0\xB0 5 -&gt; 6"},
        {"a broken byte replaced", "x\xFFy<", "x\xEF\xBF\xBDy&lt;"},
        {"a sequence cut short at the end", "\xD1", "\xEF\xBF\xBD"},
        {"empty", "", ""},
    };
    for (const EscapeCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(XmlEscaped(c.Text), c.Escaped);
        // Starting from a non-empty string shows that appending keeps what is already there.
        std::string appended = "<t>";
        AppendXmlEscaped(appended, c.Text);
        EXPECT_EQ(appended, "<t>" + c.Escaped);
    }
}

TEST(IsWellFormedUtf8, HoldsWhereWellFormedUtf8ChangesNothing) {
    // The broken samples include an overlong form, a surrogate, a value above U+10FFFF and a lone
    // continuation byte.
    for (const std::string text : {"", "abc", "\xD0\x96", "\xE2\x86\x92", "\xF0\x9F\x98\x80", "\xFF", "\xD0",
                                   "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "a\x80"}) {
        EXPECT_EQ(IsWellFormedUtf8(text), WellFormedUtf8(text) == text) << text;
    }
    EXPECT_TRUE(IsWellFormedUtf8("\xD1\x80\xD0\xB5\xD0\xB3"));
    EXPECT_FALSE(IsWellFormedUtf8("\xED\xA0\x80"));
}

}  // namespace
}  // namespace zelmar
