/*
 * Checks the rules that tie the program on the bench to a file: how a path is cut to its name,
 * what the caption says, which question comes before leaving, where Save may write and what a
 * download is called. The caption, save and download tests each push one Document through a chain
 * of calls such as ProgramLoaded, Opened, SavedAs and MadeNew, and read the result through free
 * functions. Their expectations rest on the state the calls above left, so those calls can't be
 * reordered.
 */
#include "session/document/document.h"

#include <gtest/gtest.h>

namespace zelmar {
namespace {

TEST(Document, FileNamePartIsTheTextAfterTheLastSeparator) {
    // A colon separates as both slashes do, so "d:a.rom" gives "a.rom". With no separator the
    // whole text is the name, and a trailing one leaves an empty name.
    const std::pair<const char*, const char*> cases[] = {
        {"Общий", "Общий"},
        {"c:\\labs\\a.rom", "a.rom"},
        {"/home/anna/Программа 1.rom", "Программа 1.rom"},
        {"d:a.rom", "a.rom"},
        {"dir/", ""},
    };
    for (const auto& [name, part] : cases) EXPECT_EQ(FileNamePart(name), part) << name;
}

TEST(Document, CaptionNamesTheFileAndSaysAnUntitledOneInTheLanguage) {
    Document document;
    EXPECT_EQ(DocumentCaption(document, Language::Russian), "Лабораторный стенд ЗЕЛМАР(ВЕЛ1) - Общий");
    MadeNew(document);
    EXPECT_EQ(DocumentCaption(document, Language::Russian), "Лабораторный стенд ЗЕЛМАР(ВЕЛ1) - Общий.rom");
    EXPECT_EQ(DocumentCaption(document, Language::English).find("Общий"), std::string::npos);
    // A file may really be called Общий, and then its name stays as it is in English too. Its five
    // letters take two bytes each in UTF-8, hence the last 10 bytes of the caption.
    Opened(document, "/tmp/Общий", DocumentState::TiedToFile);
    EXPECT_EQ(
        DocumentCaption(document, Language::English).substr(DocumentCaption(document, Language::English).size() - 10),
        "Общий");
}

// Which question a command asks, in which state, and where Yes saves.
TEST(Document, QuestionBeforeLeavingByStateAndCommand) {
    struct Case {
        DocumentState State;
        Leaving Command;
        const char* Question;  // null: none
        SaveFirst OnYes;
    };
    // Texts are compared whole, with their leading spaces and "\n\r". Leaving a Loaded program for
    // New speaks of a new file without naming it, while Open and Exit name a.rom, cut from
    // /x/a.rom.
    const Case cases[] = {
        {DocumentState::New, Leaving::Open, nullptr, SaveFirst::ToChosenName},
        {DocumentState::New, Leaving::New, nullptr, SaveFirst::ToChosenName},
        {DocumentState::New, Leaving::Exit, nullptr, SaveFirst::ToChosenName},
        {DocumentState::Loaded, Leaving::Open, " Открыт Файл a.rom !\n\rСохранить его перед открытием другого файла ?",
         SaveFirst::ToChosenName},
        {DocumentState::Loaded, Leaving::Exit, " Открыт Файл a.rom !\n\rСохранить его перед выходом ?",
         SaveFirst::ToChosenName},
        {DocumentState::Loaded, Leaving::New, "Открыт Новый файл !\n\rСохранить его \n\rперед созданием другого файла?",
         SaveFirst::ToChosenName},
        {DocumentState::TiedToFile, Leaving::New,
         "Открыт файл a.rom !\n\rСохранить его \n\rперед созданием другого файла ?", SaveFirst::ToDocumentFile},
        {DocumentState::TiedToFile, Leaving::Open,
         " Открыт Файл a.rom !\n\rСохранить его перед открытием другого файла ?", SaveFirst::ToDocumentFile},
    };
    for (const Case& c : cases) {
        Document document{c.State, "/x/a.rom", c.State == DocumentState::TiedToFile};
        const std::optional<LeaveQuestion> question = QuestionBeforeLeaving(document, c.Command, Language::Russian);
        // OnYes is not compared here, so its value in the rows without a question has no effect.
        if (c.Question == nullptr) {
            EXPECT_FALSE(question) << static_cast<int>(c.State);
            continue;
        }
        ASSERT_TRUE(question);
        EXPECT_EQ(question->Question, c.Question);
        EXPECT_EQ(question->OnYes, c.OnYes) << c.Question;
        const std::optional<LeaveQuestion> english = QuestionBeforeLeaving(document, c.Command, Language::English);
        EXPECT_NE(english->Question, question->Question);
        EXPECT_NE(english->Question.find("\n\r"), std::string::npos) << "the bench's line break in every language";
    }
}

TEST(Document, SaveWritesOnlyToANameOpenedOrChosen) {
    Document document;
    EXPECT_FALSE(SaveTarget(document));
    ProgramLoaded(document);
    EXPECT_EQ(document.State, DocumentState::Loaded);
    EXPECT_FALSE(SaveTarget(document));
    Opened(document, "/x/count.zmt", DocumentState::Loaded);  // a text is never overwritten with bytes
    EXPECT_FALSE(SaveTarget(document));
    SavedAs(document, "/x/count.rom");
    EXPECT_EQ(document.State, DocumentState::TiedToFile);
    EXPECT_EQ(SaveTarget(document), "/x/count.rom");
    // Loading a program after a save keeps the tie to count.rom, while the same call on a fresh
    // document gave no target.
    ProgramLoaded(document);
    EXPECT_EQ(SaveTarget(document), "/x/count.rom");
    MadeNew(document);
    EXPECT_EQ(document.State, DocumentState::New);
    EXPECT_FALSE(SaveTarget(document));
}

TEST(Document, DownloadsAreNamedAfterTheFileTheProgramCameFromOrWentTo) {
    Document document;
    EXPECT_EQ(DownloadBaseName(document), "program");
    ProgramLoaded(document);
    EXPECT_EQ(DownloadBaseName(document), "program");
    Opened(document, "count.zmt", DocumentState::Loaded);
    EXPECT_EQ(DownloadBaseName(document), "count");
    // Just the last extension is cut, so the dot inside "v1.2" stays.
    SavedAs(document, "C:\\lab\\v1.2.rom");
    EXPECT_EQ(DownloadBaseName(document), "v1.2");
    Opened(document, "Общий.rom", DocumentState::TiedToFile);  // a file may bear that name
    EXPECT_EQ(DownloadBaseName(document), "Общий");
    // Cutting the extension here would leave an empty name, so the whole of it is kept.
    Opened(document, ".rom", DocumentState::TiedToFile);
    EXPECT_EQ(DownloadBaseName(document), ".rom");
    MadeNew(document);
    EXPECT_EQ(DownloadBaseName(document), "program");
}

}  // namespace
}  // namespace zelmar
