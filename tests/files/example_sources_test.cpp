// Each example program's text beside its .rom: the text assembles to the
// shipped bytes, examples/README.md shows it as it is, and the canonical
// writer gives the program back.
#include <gtest/gtest.h>

#include <string>

#include "core/program_text.h"
#include "file_test_support.h"
#include "files/program_file.h"
#include "files/program_source.h"

namespace zelmar {
namespace {

using testing_support::ReadBytes;

const std::string kExamples = ZELMAR_EXAMPLES_DIR;

std::string ReadText(const std::string& name) {
    const testing_support::Bytes bytes = ReadBytes(name);
    return {bytes.begin(), bytes.end()};
}

class ExampleSource : public ::testing::TestWithParam<const char*> {
protected:
    std::string Path(const char* suffix) const { return kExamples + "/" + GetParam() + suffix; }
};

TEST_P(ExampleSource, AssemblesToTheShippedRomByteForByte) {
    ASSERT_EQ(ReadBytes(Path(".rom")).size(), 128u);
    EXPECT_EQ(ToRecord(ReadProgram(Path(".zmt"))), ReadProgramFile(Path(".rom")));
}

TEST_P(ExampleSource, IsShownWholeInTheExamplesReadme) {
    const std::string readme = ReadText(kExamples + "/README.md");
    EXPECT_NE(readme.find("```\n" + ReadText(Path(".zmt")) + "```\n"), std::string::npos);
}

TEST_P(ExampleSource, CanonicalTextGivesTheProgramBack) {
    const ProgramMemory program = FromRecord(ReadProgramFile(Path(".rom")));
    EXPECT_EQ(ParseProgramText(WriteProgramText(program)), program);
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleSource,
                         ::testing::Values("count-and-call", "push-loop", "pair-shifts", "multiply", "max-of-two"),
                         [](const ::testing::TestParamInfo<const char*>& example) {
                             std::string name = example.param;
                             for (char& c : name) c = c == '-' ? '_' : c;
                             return name;
                         });

// What a student sees of the multiplication handed in as bytes: the
// command names, a label on each row jumped to, the fields by name.
TEST(ExampleSource, CanonicalTextOfTheMultiplication) {
    const ProgramMemory program = FromRecord(ReadProgramFile(kExamples + "/multiply.rom"));
    EXPECT_EQ(WriteProgramText(program),
              "; ZELMAR microprogram\n"
              "        src=D0 fn=or dest=B B=2 D=4             Jnxt          ; 0\n"
              "row1:   src=DQ fn=and dest=none D=1             Jnxt          ; 1\n"
              "                                                Jz row4       ; 2\n"
              "        src=AB fn=add dest=B A=1                Jnxt          ; 3\n"
              "row4:   src=0B m0=1 fn=or dest=BQ/2 m1=1        Jc4 row6      ; 4\n"
              "        src=DA fn=and dest=B D=7                Jmp row7      ; 5\n"
              "row6:   src=DA fn=or dest=B D=8                 Jnxt          ; 6\n"
              "row7:   src=0B fn=subr dest=B B=2               Jnxt          ; 7\n"
              "                                                Jnz row1      ; 8\n"
              "row9:                                           Jmp row9      ; 9\n");
}

}  // namespace
}  // namespace zelmar
