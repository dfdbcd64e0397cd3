/*
 * Checks the lab report in two stages: BuildLabReport gathers facts and a BenchRun into titled
 * sections of blocks, and LabReportHtml turns these into a page with its pictures embedded as data
 * URIs. The helpers for escaping, Base64 and SHA-256 are tested first, and later tests use Base64
 * to work out what the page should hold. A run must be stepped or moved to its cycle before the
 * report is built, since the report describes the run as it then stands. Sections are found by
 * their Russian titles or by position, so renaming or moving one breaks these tests.
 */
#include "session/report/lab_report.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "session/picture/datapath_svg.h"
#include "session/report/lab_report_html.h"
#include "session/report/sha256.h"
#include "session/timing/timing_signals.h"

namespace zelmar {
namespace {

// The span points into the caller's text and copies nothing, so that text must outlive it. A C
// string is measured up to its first zero byte.
std::span<const std::uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

TEST(Sha256, KnownDigests) {
    // The FIPS 180-2 examples, and a message that needs a second padding block.
    EXPECT_EQ(Sha256Hex(Bytes("")), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Sha256Hex(Bytes("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // The message is 56 bytes long. The 0x80 byte and the 8-byte length bring it to 65, one more
    // than a 64-byte block holds.
    EXPECT_EQ(Sha256Hex(Bytes("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
}

TEST(LabReportHtml, EscapesTextAndEncodesThePicture) {
    // The ampersand has to be escaped before the other signs or in the same pass, or "&lt;" would
    // turn into "&amp;lt;".
    EXPECT_EQ(HtmlEscaped("<a href=\"x\">&</a>"), "&lt;a href=&quot;x&quot;&gt;&amp;&lt;/a&gt;");
    // One, two and three bytes end in two, one and no "=" signs. The pair FF FE shows that high
    // bytes are taken as unsigned and that "/" belongs to the alphabet.
    const std::pair<const char*, const char*> base64[] = {{"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
                                                          {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"\xff\xfe", "//4="}};
    for (const auto& [plain, encoded] : base64) EXPECT_EQ(Base64(Bytes(plain)), encoded) << plain;
}

TEST(LabReport, HoldsTheRunItsChecksAndTheStudentsName) {
    BenchState start;
    ResetBench(start);
    start.Program[0] = {5, 0, 0, 3, 7, 3, 2, 0};  // RON0 := 5
    BenchRun run(start);
    run.Step();
    run.Step();
    // Two cycles are run and then one is taken back, so the report has to tell the current cycle,
    // 1, from the end of the history, 2.
    run.GoTo(1);
    TestCase testCase;
    testCase.Name = "<five>";
    testCase.Cycles = 1;
    // Row 0 puts 5 in RON0, so asking for 6 makes the case fail, and the report must say 0 of 1
    // passed.
    testCase.Checks.push_back({std::nullopt, {{kFirstRONRegister, 6}}});
    const CheckRun check = RunChecks("/labs/lab1.toml", TestSuite{{testCase}}, start.Program);
    // The facts hold a pointer to the check result, so check must live until the report is built.
    const ReportFacts facts{{"Анна", "ИВТ-1", "Лаб 1"}, "16.12.2026", "/x/lab.rom", true, &check};
    const LabReport report = BuildLabReport(facts, run);
    EXPECT_EQ(report.Heading, "Отчет по лабораторной работе");
    EXPECT_EQ(report.TitleBlock[4].Value, "lab.rom");
    EXPECT_EQ(report.TitleBlock[5].Value, ProgramSha256(start.Program));
    // The picture's bytes needn't be a real image: the three letters PNG become "UE5H" in Base64.
    const std::string html = LabReportHtml(report, Bytes("PNG"));
    EXPECT_NE(html.find("Выполнено циклов: 1."), std::string::npos);
    EXPECT_NE(html.find("История продолжается до цикла 2"), std::string::npos);
    EXPECT_NE(html.find("&lt;five&gt;"), std::string::npos);
    EXPECT_NE(html.find("Файл тестов: lab1.toml. Пройдено случаев: 0 из 1."), std::string::npos);
    EXPECT_NE(html.find("data:image/png;base64,UE5H"), std::string::npos);
    // Without a picture of the window, no empty image and no heading over it.
    const std::string pictureless = LabReportHtml(report, {});
    EXPECT_EQ(pictureless.find("image/png"), std::string::npos);
    EXPECT_EQ(pictureless.find("Окно стенда"), std::string::npos);
    EXPECT_NE(pictureless.find("Схема последнего цикла"), std::string::npos);
    // The picture of the last cycle (cycle 1: row 0 wrote RON0) as an SVG image.
    const auto section = std::find_if(report.Sections.begin(), report.Sections.end(),
                                      [](const ReportSection& s) { return s.Title == "Схема последнего цикла"; });
    ASSERT_NE(section, report.Sections.end());
    const ReportBlock& picture = section->Blocks.back();
    ASSERT_EQ(picture.Type, ReportBlock::Kind::DatapathPicture);
    // The record is kept in a local variable because DatapathSvg takes it by address.
    const CycleRecord record = *run.LastCycle();
    EXPECT_EQ(picture.Text, DatapathSvg(run.Current(), &record));
    EXPECT_NE(picture.Text.find("data-old=\"0\""), std::string::npos);
    const std::string encoded = Base64(Bytes(picture.Text));
    // The closing quote is part of the search, so the embedded picture must end where the expected
    // one does.
    EXPECT_NE(html.find("data:image/svg+xml;base64," + encoded + "\""), std::string::npos);
    const ReportFacts unsaved{{}, "", "Общий", false, nullptr};
    EXPECT_EQ(BuildLabReport(unsaved, run).TitleBlock[4].Value, "Общий (программа не сохранена в файл)");
}

TEST(LabReport, HoldsTheTimingDiagramOfTheSpanChosenInPiecesAPageWide) {
    BenchState start;
    ResetBench(start);
    start.Program[0] = {1, 0, 0, 0, 5, 3, 2, 0};  // RON0 := D + RON0: it counts
    BenchRun run(start);
    for (int k = 0; k < 120; ++k) run.Step();
    struct Case {
        std::uint64_t First, Count;
        std::vector<std::uint64_t> PieceFirsts;
    };
    // A piece holds up to 33 cycles here. Seventy cycles from 10 end at 79 and split into 10–42,
    // 43–75 and 76–79. Asking for 500 from 100 is cut at cycle 120, the last one run, and the 21
    // left fit in one piece.
    const Case cases[] = {{5, 10, {5}}, {10, 70, {10, 43, 76}}, {100, 500, {100}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.First);
        ReportFacts facts{{"Анна", "ИВТ-1", "Лаб 1"}, "16.12.2026", "/x/lab.rom", true, nullptr};
        TimingOptions options;
        options.Signals = {TimingSignalIndex("ron0"), TimingSignalIndex("flags-c4")};
        options.First = c.First;
        options.Count = c.Count;
        options.Palette = DatapathPalette::Dark;  // the paper's look all the same
        facts.Timing = ReportTiming{options, {}};
        const LabReport report = BuildLabReport(facts, run);
        const auto section = std::find_if(report.Sections.begin(), report.Sections.end(),
                                          [](const ReportSection& s) { return s.Title == "Временная диаграмма"; });
        ASSERT_NE(section, report.Sections.end());
        std::vector<std::uint64_t> firsts;
        for (const ReportBlock& block : section->Blocks) {
            if (block.Type != ReportBlock::Kind::TimingPicture) continue;
            EXPECT_NE(block.Text.find("timing light"), std::string::npos);
            // The attribute's opening, up to and including its quote, is 12 characters long. The
            // number is read from there, and stoull stops at the closing quote.
            const std::size_t at = block.Text.find("data-first=\"") + 12;
            firsts.push_back(std::stoull(block.Text.substr(at)));
        }
        EXPECT_EQ(firsts, c.PieceFirsts);
        const std::uint64_t last = std::min<std::uint64_t>(c.First + c.Count - 1, 120);
        EXPECT_EQ(section->Blocks[0].Text,
                  "Циклы " + std::to_string(c.First) + "–" + std::to_string(last) + " из 120 выполненных.");
        // The last block must be the picture that reaches the last cycle, so a lost final piece is
        // noticed.
        EXPECT_NE(section->Blocks.back().Text.find("id=\"ron0-" + std::to_string(last) + "\""), std::string::npos);
        EXPECT_NE(LabReportHtml(report, {}).find("alt=\"Временная диаграмма\""), std::string::npos);
    }
    const ReportFacts without{{}, "", "", false, nullptr};
    const LabReport report = BuildLabReport(without, run);
    EXPECT_EQ(std::count_if(report.Sections.begin(), report.Sections.end(),
                            [](const ReportSection& s) { return s.Title == "Временная диаграмма"; }),
              0)
        << "only when the student asks for it";
}

TEST(LabReport, ALongTraceKeepsItsEnds) {
    BenchState start;
    ResetBench(start);
    BenchRun run(start);
    run.Run(30);
    // Five cycles are kept at each end of 30, with one row between them for the 20 skipped, 6 to
    // 25. That makes 11 rows, with the skip at index 5.
    const LabReport report = BuildLabReport({}, run, {5, 5});
    // The trace is found by position, as the last block of the third section, so a section put
    // before it moves the index.
    const ReportTable& trace = report.Sections[2].Blocks.back().Table;
    ASSERT_EQ(trace.Rows.size(), 11u);
    EXPECT_EQ(trace.Rows[4][0], "5");
    EXPECT_EQ(trace.Rows[5][2], "пропущено циклов: 20 (6–25)");
    EXPECT_EQ(trace.Rows[6][0], "26");
}

}  // namespace
}  // namespace zelmar
