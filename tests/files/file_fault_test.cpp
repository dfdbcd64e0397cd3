/*
 * Puts real obstacles in the way of reading and saving (absent names, links, special files, file
 * modes, mounts, process limits) and checks that each comes back as a file error with the right
 * code and message. Read cases are mostly rows of a table whose functions build the obstacle
 * inside the test's own folder. Save cases mostly go through ExpectSavesFail, which tries both
 * writers and compares the target before and after. Limits, signal handling and capabilities
 * belong to the whole process, so each test puts them back before it ends, and tests must not
 * share a process in parallel. Cases that need rights the process lacks are skipped.
 */
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "core/bench_state.h"
#include "file_test_support.h"
#include "files/file_error.h"
#include "files/program_file.h"
#include "files/report_file.h"
#include "tests/support/bench_programs.h"

namespace zelmar {
namespace {

namespace fs = std::filesystem;
using testing_support::Bytes;
using testing_support::FailsWith;
using testing_support::FileRightsEnforced;
using testing_support::HangGuard;
using testing_support::LeftoverTemporaries;
using testing_support::PrivateTmpfs;
using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;

// As long as a program file has to be; one byte less is refused in File127Bytes. Tests put it
// where a save will fail and expect the same bytes afterwards.
const Bytes kEarlierProgram(128, 0xA5);

using test::DefaultProgram;

// Cell k holds the number k, "0" to "127", so no two cells are alike and a misplaced one would
// change the report.
std::array<std::string, 128> SomeCells() {
    std::array<std::string, 128> cells;
    for (std::size_t k = 0; k < cells.size(); ++k) cells[k] = std::to_string(k);
    return cells;
}

struct ReadFault {
    const char* name;
    // A function and not a ready name, because the table is built before any test has its folder.
    std::function<std::string(const TempFolder&)> make;  // gives the name to open
    int code;
    const char* message;
};

// GoogleTest finds this by its name and argument type. Without it a failing row would be printed
// as raw bytes, since the struct has no other way to be shown.
void PrintTo(const ReadFault& fault, std::ostream* out) { *out << fault.name; }

class ReadProgramFault : public ::testing::TestWithParam<ReadFault> {};

TEST_P(ReadProgramFault, FailsAtOnceWithItsCodeAndMessage) {
    TempFolder folder;
    const std::string name = GetParam().make(folder);
    // Opening a pipe that has no writer can block for good, and /dev/zero never comes to an end.
    // The guard starts after the obstacle is built, so it times the read alone.
    HangGuard guard;
    EXPECT_TRUE(FailsWith([&] { ReadProgramFile(name); }, GetParam().code, GetParam().message));
}

// Rows with the same code are different routes to one answer. In NameTooLong the single name has
// 300 bytes, above the 255 that Linux file systems commonly allow.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadProgramFault,
    ::testing::Values(
        ReadFault{"MissingFile", [](const TempFolder& f) { return f / "absent.rom"; }, 2, "File not found"},
        ReadFault{"FileInAMissingFolder", [](const TempFolder& f) { return f / "absent/p.rom"; }, 2, "File not found"},
        ReadFault{"DanglingLink",
                  [](const TempFolder& f) {
                      // The target is relative to the link's own folder and is never created. The
                      // link itself exists, yet the answer is the one for a missing file.
                      fs::create_symlink("absent.rom", f.path() / "link.rom");
                      return f / "link.rom";
                  },
                  2, "File not found"},
        ReadFault{"EmptyFile",
                  [](const TempFolder& f) {
                      WriteBytes(f / "empty.rom", {});
                      return f / "empty.rom";
                  },
                  100, "Read beyond end of file"},
        ReadFault{"File127Bytes",
                  [](const TempFolder& f) {
                      // One byte short of 128; a partly filled program is refused just as the
                      // empty file above is.
                      WriteBytes(f / "short.rom", Bytes(127, 1));
                      return f / "short.rom";
                  },
                  100, "Read beyond end of file"},
        ReadFault{"Folder", [](const TempFolder& f) { return f.path().string(); }, 5, "File access denied"},
        ReadFault{"Fifo",
                  [](const TempFolder& f) {
                      // The mode lets the owner read, so the refusal has to come from the kind of
                      // file. It throws because GoogleTest's ASSERT macros cannot be used in a
                      // function that returns a value.
                      if (::mkfifo((f / "pipe.rom").c_str(), 0600) != 0) throw std::runtime_error("mkfifo");
                      return f / "pipe.rom";
                  },
                  5, "File access denied"},
        ReadFault{"DevZero", [](const TempFolder&) { return std::string("/dev/zero"); }, 5, "File access denied"},
        ReadFault{"LinkToAFolder",
                  [](const TempFolder& f) {
                      fs::create_directory(f.path() / "sub");
                      fs::create_symlink("sub", f.path() / "link.rom");
                      return f / "link.rom";
                  },
                  5, "File access denied"},
        ReadFault{"FileUsedAsAFolder",
                  [](const TempFolder& f) {
                      // The parent exists but is a regular file, which the system reports
                      // differently from an absent parent: code 3 here, code 2 in
                      // FileInAMissingFolder.
                      WriteBytes(f / "p.rom", Bytes(128, 0));
                      return f / "p.rom/q.rom";
                  },
                  3, "Invalid filename"},
        ReadFault{"NameTooLong", [](const TempFolder& f) { return f / std::string(300, 'n'); }, 3, "Invalid filename"},
        ReadFault{"LinksInACircle",
                  [](const TempFolder& f) {
                      // Each link names the other, so the system gives up following them and
                      // reports an error of its own.
                      fs::create_symlink("b.rom", f.path() / "a.rom");
                      fs::create_symlink("a.rom", f.path() / "b.rom");
                      return f / "a.rom";
                  },
                  3, "Invalid filename"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(ReadProgramFault, FileWithoutReadRights) {
    TempFolder folder;
    const std::string name = folder / "locked.rom";
    WriteBytes(name, kEarlierProgram);
    // The owner may write but not read, so only the missing read right can cause the failure.
    ASSERT_EQ(::chmod(name.c_str(), 0200), 0);
    // Made after the file is ready and destroyed before the folder, so the setup and the removal
    // both run with the full capabilities.
    FileRightsEnforced rights;
    if (!rights.enforced()) GTEST_SKIP() << "file modes do not bind this process";
    EXPECT_TRUE(FailsWith([&] { ReadProgramFile(name); }, 5, "File access denied"));
}

// Lowers the open-file limit to the files already open while alive.
class NoFreeFileSlot {
public:
    // From here until destruction any attempt to open a file in this process fails, so whatever a
    // test needs open or written must be done before.
    NoFreeFileSlot() {
        // The undefined-behaviour checker needs a free file slot the first
        // time it checks an object's type, so it meets FileError beforehand.
        try {
            ReadProgramFile("");
        } catch (const FileError& error) {
            EXPECT_NE(error.code(), 0);
        }
        ::getrlimit(RLIMIT_NOFILE, &saved_);
        // The system hands out the lowest free number, so all numbers below this one are taken.
        // The limit is one above the highest number allowed: if 3 is returned, a limit of 3 leaves
        // 0 to 2 and nothing free.
        const int lowestFree = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        ::close(lowestFree);
        rlimit lowered = saved_;
        // Only the soft limit goes down. The hard limit stays, so the destructor can raise the
        // soft one again without special rights.
        lowered.rlim_cur = static_cast<rlim_t>(lowestFree);
        ::setrlimit(RLIMIT_NOFILE, &lowered);
    }
    ~NoFreeFileSlot() { ::setrlimit(RLIMIT_NOFILE, &saved_); }

private:
    rlimit saved_{};
};

TEST(ReadProgramFault, TooManyOpenFiles) {
    TempFolder folder;
    const std::string name = folder / "p.rom";
    WriteBytes(name, kEarlierProgram);
    // Declared after the folder, so the limit is back before the folder's destructor has to list
    // and remove it.
    NoFreeFileSlot noSlot;
    EXPECT_TRUE(FailsWith([&] { ReadProgramFile(name); }, 4, "Too many open files"));
}

// What a path holds, to show that a failed save left it alone.
struct Snapshot {
    // The kind of the name itself, not of what a link points to.
    fs::file_type type;
    Bytes bytes;
    // Compares both the kind and the bytes.
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

Snapshot Take(const std::string& name) {
    // Does not follow links, so a save that replaced a link by a regular file would show. A name
    // that does not exist has a kind too, which lets the comparison notice a file that a failed
    // save created.
    const fs::file_type type = fs::symlink_status(name).type();
    // Only regular files are read; reading a pipe could block and a device might never end.
    return {type, type == fs::file_type::regular ? ReadBytes(name) : Bytes{}};
}

// Both writers, the program and the report, must fail on `name` with the
// code and message, leave `name` as it was and no temporary file behind.
void ExpectSavesFail(const std::string& name, int code, const std::string& message) {
    const fs::path folder = fs::path(name).parent_path();
    // Taken once, before either writer runs, so both are measured against the same state.
    const Snapshot before = Take(name);
    EXPECT_TRUE(FailsWith([&] { SaveProgramFile(name, DefaultProgram()); }, code, message)) << "program";
    EXPECT_TRUE(Take(name) == before) << "program save changed " << name;
    EXPECT_TRUE(FailsWith([&] { WriteReportFile(name, SomeCells()); }, code, message)) << "report";
    EXPECT_TRUE(Take(name) == before) << "report save changed " << name;
    // The folder itself may be what is missing, as in IntoAMissingFolder; then there is nothing to
    // list.
    if (fs::exists(folder)) {
        EXPECT_EQ(LeftoverTemporaries(folder), std::vector<std::string>{});
    }
}

TEST(SaveFault, OverAFolderAFifoOrADevice) {
    TempFolder folder;
    fs::create_directory(folder.path() / "folder.rom");
    ASSERT_EQ(::mkfifo((folder / "pipe.rom").c_str(), 0600), 0);
    // Opening a pipe for writing can wait for a reader that never comes.
    HangGuard guard;
    ExpectSavesFail(folder / "folder.rom", 5, "File access denied");
    ExpectSavesFail(folder / "pipe.rom", 5, "File access denied");
    // A node of its own, so that a faulty save could never replace the real
    // /dev/zero.
    if (::mknod((folder / "zero.rom").c_str(), S_IFCHR | 0600, makedev(1, 5)) == 0) {
        // Making a device node takes a privilege. Without it this case is left out, and the folder
        // and the pipe are still checked.
        ExpectSavesFail(folder / "zero.rom", 5, "File access denied");
    }
}

TEST(SaveFault, IntoAMissingFolder) {
    TempFolder folder;
    // Reading under a missing folder gives code 2, but saving there gives code 3.
    ExpectSavesFail(folder / "absent/p.rom", 3, "Invalid filename");
}

// A save follows links itself, one by one; links in a circle must end that
// walk with an error rather than keep it going.
TEST(SaveFault, ThroughLinksInACircle) {
    TempFolder folder;
    fs::create_symlink("b.rom", folder.path() / "a.rom");
    fs::create_symlink("a.rom", folder.path() / "b.rom");
    HangGuard guard;
    ExpectSavesFail(folder / "a.rom", 3, "Invalid filename");
    // The snapshot holds only the kind of a link, so its target is checked here.
    EXPECT_EQ(fs::read_symlink(folder.path() / "a.rom"), "b.rom");
}

TEST(SaveFault, OverAWriteProtectedFile) {
    TempFolder folder;
    const std::string name = folder / "protected.rom";
    WriteBytes(name, kEarlierProgram);
    // The folder stays writable, and renaming a new file over an old one needs rights to the
    // folder alone. The save therefore has to respect the mode of the file itself.
    ASSERT_EQ(::chmod(name.c_str(), 0444), 0);
    FileRightsEnforced rights;
    if (!rights.enforced()) GTEST_SKIP() << "file modes do not bind this process";
    ExpectSavesFail(name, 5, "File access denied");
}

TEST(SaveFault, IntoAFolderWithoutWriteRights) {
    TempFolder folder;
    fs::create_directory(folder.path() / "locked");
    const std::string existing = folder / "locked/p.rom";
    WriteBytes(existing, kEarlierProgram);
    // The file inside keeps its own write right. What is missing is the right to add or replace
    // entries in the folder, so the existing name and the new one must fail alike.
    ASSERT_EQ(::chmod((folder / "locked").c_str(), 0555), 0);
    FileRightsEnforced rights;
    if (!rights.enforced()) GTEST_SKIP() << "file modes do not bind this process";
    ExpectSavesFail(existing, 5, "File access denied");
    ExpectSavesFail(folder / "locked/new.rom", 5, "File access denied");
}

TEST(SaveFault, OnAReadOnlyMount) {
    TempFolder folder;
    fs::create_directory(folder.path() / "mount");
    // Declared after the folder so that it is unmounted before the folder is removed.
    PrivateTmpfs mount(folder.path() / "mount", "size=64k");
    if (!mount.mounted()) GTEST_SKIP() << "this process may not mount";
    const std::string existing = folder / "mount/p.rom";
    // Has to be written while the mount still accepts writes.
    WriteBytes(existing, kEarlierProgram);
    ASSERT_TRUE(mount.RemountReadOnly());
    ExpectSavesFail(existing, 5, "File access denied");
    ExpectSavesFail(folder / "mount/new.rom", 5, "File access denied");
    EXPECT_EQ(ReadBytes(existing), kEarlierProgram);
}

TEST(SaveFault, OnAFullDisk) {
    TempFolder folder;
    fs::create_directory(folder.path() / "mount");
    PrivateTmpfs mount(folder.path() / "mount", "size=64k");
    if (!mount.mounted()) GTEST_SKIP() << "this process may not mount";
    const std::string existing = folder / "mount/p.rom";
    // This save must succeed, which shows that the mount works before it is filled.
    SaveProgramFile(existing, DefaultProgram());
    const Bytes earlier = ReadBytes(existing);

    const int filler = ::open((folder / "mount/filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(filler, 0);
    const Bytes block(4096, 0xEE);
    // Writes until the system refuses. The mount holds 64 KiB, so at most 16 blocks of 4096 bytes
    // fit and the loop ends soon.
    while (::write(filler, block.data(), block.size()) > 0) {
    }
    // Kept at once, because the close that follows may change errno.
    const int fillError = errno;
    ::close(filler);
    // Proves that the loop stopped for lack of space and not for some other error, without which
    // the checks below would mean little.
    ASSERT_EQ(fillError, ENOSPC);

    ExpectSavesFail(existing, 101, "Disk full");
    ExpectSavesFail(folder / "mount/new.rom", 101, "Disk full");
    EXPECT_EQ(ReadBytes(existing), earlier);
}

// Wherever mounting is not allowed, the file size limit makes the write
// fail part of the way through, as a full disk would.
TEST(SaveFault, WhenAWriteStopsPartWay) {
    TempFolder folder;
    const std::string existing = folder / "p.rom";
    WriteBytes(existing, kEarlierProgram);
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // The default action of this signal ends the process. Once it is ignored, a write beyond the
    // limit returns an error that the save can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = saved;
    // Half of the 128 bytes of a program, so the first 64 can be written and the rest cannot. The
    // limit holds for each file this process writes, so it is lifted right after the saves.
    lowered.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &lowered), 0);
    ExpectSavesFail(existing, 101, "Disk full");
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_EQ(ReadBytes(existing), kEarlierProgram);
}

TEST(SaveFault, TooManyOpenFiles) {
    TempFolder folder;
    const std::string existing = folder / "p.rom";
    WriteBytes(existing, kEarlierProgram);
    ::testing::AssertionResult program = ::testing::AssertionSuccess();
    ::testing::AssertionResult report = ::testing::AssertionSuccess();
    {
        // ExpectSavesFail cannot be used here, since its snapshot has to open the file. The
        // results are only collected in this block and checked after the limit is back, when
        // reading and listing work again.
        NoFreeFileSlot noSlot;
        program = FailsWith([&] { SaveProgramFile(existing, DefaultProgram()); }, 4, "Too many open files");
        report = FailsWith([&] { WriteReportFile(existing, SomeCells()); }, 4, "Too many open files");
    }
    EXPECT_TRUE(program);
    EXPECT_TRUE(report);
    EXPECT_EQ(ReadBytes(existing), kEarlierProgram);
    EXPECT_EQ(LeftoverTemporaries(folder.path()), std::vector<std::string>{});
}

TEST(FileError, KeepsAnUnmappedSystemErrorApartFromTheBenchCodes) {
    // This error has no bench message, so its system number is kept as the code and also written
    // into the text. On Linux that number is 5, which other cases pair with "File access denied";
    // the message tells the two apart.
    const FileError error = FileError::FromErrno(EIO);
    EXPECT_EQ(error.code(), EIO);
    EXPECT_EQ(std::string(error.what()), "I/O error " + std::to_string(EIO));
}

TEST(FileNames, CyrillicLettersAndBlanksWorkLikeAnyOther) {
    TempFolder folder;
    fs::create_directory(folder.path() / "Мои программы");
    const std::string program = folder / "Мои программы/Программа 1.rom";
    const std::string report = folder / "Мои программы/Отчет 1.txt";

    ProgramMemory saved = DefaultProgram();
    saved[15].AR = 240;
    // The first save creates the file and the second replaces it, so the read below must give the
    // program with the changed row.
    SaveProgramFile(program, DefaultProgram());
    SaveProgramFile(program, saved);
    EXPECT_EQ(FromRecord(ReadProgramFile(program)), saved);

    WriteReportFile(report, SomeCells());
    const ReportRecord composed = ComposeReport(SomeCells());
    // The file must hold the composed record and nothing before or after it.
    EXPECT_EQ(ReadBytes(report), Bytes(composed.begin(), composed.end()));

    EXPECT_TRUE(FailsWith([&] { ReadProgramFile(folder / "Мои программы/Программа 2.rom"); }, 2, "File not found"));
    EXPECT_EQ(LeftoverTemporaries(folder / "Мои программы"), std::vector<std::string>{});
}

}  // namespace
}  // namespace zelmar
