// Program files of either form: the name decides the form, a text mistake
// names its file, and a text is saved as its canonical form.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/program_text.h"
#include "file_test_support.h"
#include "files/file_error.h"
#include "files/program_file.h"
#include "files/program_source.h"
#include "tests/support/bench_programs.h"

namespace zelmar {
namespace {

using testing_support::Bytes;
using testing_support::FailsWith;
using testing_support::LeftoverTemporaries;
using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;

Bytes TextBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

TEST(ProgramSource, TheNameAloneTellsTheForm) {
    // Letter case does not matter, a dot in a folder's name does not count, and the bare extension
    // is enough.
    for (const char* text : {"a.zmt", "A.ZMT", "folder.rom/b.Zmt", ".zmt"})
        EXPECT_TRUE(IsProgramTextName(text)) << text;
    // Only the very end of the name counts: a further extension, a trailing blank or a missing dot
    // makes it a byte file.
    for (const char* text : {"a.rom", "a.zmt.rom", "a.txt", "zmt", "a.zmt ", "a_zmt", ""}) {
        EXPECT_FALSE(IsProgramTextName(text)) << text;
    }
}

// The same bytes are a text under one name and 128 program bytes under the
// other; nothing is guessed from what the file holds.
TEST(ProgramSource, ReadsEachFormByItsName) {
    TempFolder folder;
    const ProgramMemory program = test::CountAndCallProgram();
    const std::string text = WriteProgramText(program);
    // The .rom reading takes 128 bytes, and copy_n below reads as many from the text, so a shorter
    // text would be read past its end.
    ASSERT_GE(text.size(), 128u);
    WriteBytes(folder / "text.zmt", TextBytes(text));
    WriteBytes(folder / "text.rom", TextBytes(text));
    EXPECT_EQ(ReadProgram(folder / "text.zmt"), program);
    ProgramRecord firstBytes{};
    std::copy_n(text.begin(), firstBytes.size(), firstBytes.begin());
    EXPECT_EQ(ReadProgram(folder / "text.rom"), FromRecord(firstBytes));

    // SaveProgramFile writes bytes whatever the name, which puts a byte program under a text name.
    SaveProgramFile(folder / "bytes.zmt", program);
    try {
        ReadProgram(folder / "bytes.zmt");
        ADD_FAILURE() << "128 program bytes read as a text";
    } catch (const ProgramSourceError& error) {
        // rfind from position 0 is a prefix test. The comparison stops at the opening quote,
        // because what follows comes from raw program bytes.
        EXPECT_EQ(std::string(error.what()).rfind((folder / "bytes.zmt") + ":1:1: неизвестная команда '", 0), 0u)
            << error.what();
    }
}

TEST(ProgramSource, AMistakeNamesItsFileLineAndColumn) {
    TempFolder folder;
    const std::string name = folder / "Программа 1.zmt";
    // In the second line two blanks, 'Jmp' and a blank fill columns 1 to 6, so the undefined label
    // starts at column 7.
    WriteBytes(name, TextBytes("loop: Jnxt\n  Jmp lop\n"));
    try {
        ReadProgram(name);
        ADD_FAILURE() << "read without a mistake";
    } catch (const ProgramSourceError& error) {
        // The message begins with the name exactly as it was passed in, Cyrillic letters and blank
        // included.
        EXPECT_EQ(std::string(error.what()), name + ":2:7: метка 'lop' не определена");
        EXPECT_EQ(error.Mistake().Line(), 2);
        EXPECT_EQ(error.Mistake().Column(), 7);
        EXPECT_EQ(error.Mistake().Message(), "метка 'lop' не определена");
    }
}

TEST(ProgramSource, FileFailuresStayFileErrors) {
    TempFolder folder;
    EXPECT_TRUE(FailsWith([&] { ReadProgram(folder / "missing.zmt"); }, 2, "File not found"));
    // The limit is 1 << 20 = 1048576 bytes: one more is refused, while exactly that many are read
    // below, and blanks alone give the default program.
    WriteBytes(folder / "huge.zmt", Bytes((1 << 20) + 1, ' '));
    EXPECT_TRUE(FailsWith([&] { ReadProgram(folder / "huge.zmt"); }, 102, "File too large"));
    WriteBytes(folder / "blank.zmt", Bytes(1 << 20, ' '));
    EXPECT_EQ(ReadProgram(folder / "blank.zmt"), test::DefaultProgram());
}

TEST(ProgramSource, SavesTheCanonicalTextInPlaceOfTheOld) {
    TempFolder folder;
    const std::string name = folder / "saved.zmt";
    // The old content is no program, so any of it left behind would spoil both the byte comparison
    // and the reading back.
    WriteBytes(name, Bytes(5000, 'x'));
    ProgramMemory program = test::CountAndCallProgram();
    // A value this large must survive the way through text as well.
    program[9].SrcM0 = 200;
    SaveProgramTextFile(name, program);
    EXPECT_EQ(ReadBytes(name), TextBytes(WriteProgramText(program)));
    EXPECT_EQ(ReadProgram(name), program);
    EXPECT_TRUE(LeftoverTemporaries(folder.path()).empty());
    // Saving does not create missing folders; it fails with code 3.
    EXPECT_TRUE(FailsWith([&] { SaveProgramTextFile(folder / "absent/saved.zmt", program); }, 3, "Invalid filename"));
}

}  // namespace
}  // namespace zelmar
