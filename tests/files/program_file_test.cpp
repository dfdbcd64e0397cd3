/*
 * Saves 128-byte program files into a temporary folder and checks the bytes that reach the disk,
 * then reads them back as records and compares the programs. The two pattern makers supply
 * contents in which a shifted, swapped or stale byte shows. The later tests look at what surrounds
 * the bytes: file modes, symbolic links and temporary files left in the folder.
 */
#include <sys/stat.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "core/bench_state.h"
#include "file_test_support.h"
#include "files/program_file.h"
#include "tests/support/bench_programs.h"

namespace zelmar {
namespace {

using testing_support::Bytes;
using testing_support::LeftoverTemporaries;
using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;

using test::DefaultProgram;

// Every byte different, most of them above the widths the core uses.
ProgramMemory DistinctProgram() {
    ProgramMemory program;
    // Runs from 255 at byte 0 down to 128 at byte 127, so two swapped fields cannot compare equal.
    for (int k = 0; k < kProgramBytes; ++k) ProgramByte(program, k) = static_cast<std::uint8_t>(255 - k);
    return program;
}

Bytes CountingBytes(std::size_t size) {
    Bytes bytes(size);
    // The cast keeps the low eight bits, so i = 37 gives 260 and is stored as 4. As 7 is odd, the
    // pattern repeats only after 256 bytes.
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 1);
    return bytes;
}

TEST(SaveProgramFile, WritesSixteenDefaultWordsAsTheirBytes) {
    TempFolder folder;
    SaveProgramFile(folder / "default.rom", DefaultProgram());
    Bytes expected;
    for (int row = 0; row < kProgramRows; ++row) expected.insert(expected.end(), {0, 0, 0, 4, 7, 1, 2, 0});
    EXPECT_EQ(ReadBytes(folder / "default.rom"), expected);
    EXPECT_TRUE(LeftoverTemporaries(folder.path()).empty());
}

TEST(SaveProgramFile, WritesRowsInFieldOrderAndShortensALongerFile) {
    TempFolder folder;
    const std::string name = folder / "program.rom";
    WriteBytes(name, CountingBytes(1000));
    ProgramMemory program = DistinctProgram();
    // CA of row 3 held 225 (255 - 30); the new value is looked for at its fixed place in the file
    // below.
    program[3].CA = 200;
    SaveProgramFile(name, program);
    const Bytes bytes = ReadBytes(name);
    // Nothing of the old 1000 bytes may remain. The assertion also stops the test before the loop
    // indexes past a shorter result.
    ASSERT_EQ(bytes.size(), 128u);
    for (int k = 0; k < kProgramBytes; ++k) EXPECT_EQ(bytes[k], ProgramByte(program, k)) << "byte " << k;
    // Eight bytes a row and CA seventh in its row: 8 * 3 + 6 is byte 30.
    EXPECT_EQ(bytes[8 * 3 + 6], 200);
}

TEST(ProgramFile, RoundTripKeepsEveryByteAboveFifteenToo) {
    TempFolder folder;
    ProgramMemory program = DistinctProgram();
    program[0].CA = 200;
    SaveProgramFile(folder / "round.rom", program);
    EXPECT_EQ(FromRecord(ReadProgramFile(folder / "round.rom")), program);
}

TEST(ReadProgramFile, TakesTheFirst128BytesOfALongerFile) {
    TempFolder folder;
    const Bytes bytes = CountingBytes(200);
    WriteBytes(folder / "long.rom", bytes);
    const ProgramRecord record = ReadProgramFile(folder / "long.rom");
    EXPECT_TRUE(std::equal(record.begin(), record.end(), bytes.begin()));
}

TEST(SaveProgramFile, KeepsTheModeOfTheFileItReplacesAndGivesNewFilesTheUsualOne) {
    TempFolder folder;
    const std::string existing = folder / "shared.rom";
    WriteBytes(existing, CountingBytes(128));
    // 0640 differs from the 0644 that a new file gets below, so a kept mode cannot be confused
    // with a default one.
    ASSERT_EQ(::chmod(existing.c_str(), 0640), 0);
    SaveProgramFile(existing, DefaultProgram());

    // The mask belongs to the whole process, so it is fixed for one save and put back before any
    // assertion can leave the test.
    const mode_t mask = ::umask(022);
    SaveProgramFile(folder / "new.rom", DefaultProgram());
    ::umask(mask);

    struct stat info {};
    ASSERT_EQ(::stat(existing.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    ASSERT_EQ(::stat((folder / "new.rom").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0644u);
}

TEST(SaveProgramFile, ThroughALinkUpdatesTheFileItNamesAndKeepsTheLink) {
    TempFolder folder;
    std::filesystem::create_directory(folder.path() / "real");
    const std::string target = folder / "real/program.rom";
    WriteBytes(target, CountingBytes(128));
    // A relative target is resolved from the folder that holds the link, not from the working
    // directory.
    std::filesystem::create_symlink("real/program.rom", folder.path() / "link.rom");
    // The target does not exist yet, so this save has to create it where the link points.
    std::filesystem::create_symlink("real/made-by-save.rom", folder.path() / "dangling.rom");

    SaveProgramFile(folder / "link.rom", DefaultProgram());
    SaveProgramFile(folder / "dangling.rom", DistinctProgram());

    EXPECT_TRUE(std::filesystem::is_symlink(folder.path() / "link.rom"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder.path() / "dangling.rom"));
    EXPECT_EQ(FromRecord(ReadProgramFile(target)), DefaultProgram());
    EXPECT_EQ(FromRecord(ReadProgramFile(folder / "real/made-by-save.rom")), DistinctProgram());
    // Both folders are searched, since a temporary file could be left beside the link or beside
    // its target.
    EXPECT_TRUE(LeftoverTemporaries(folder.path()).empty());
    EXPECT_TRUE(LeftoverTemporaries(folder.path() / "real").empty());
}

}  // namespace
}  // namespace zelmar
