/*
 * Keeps track of which file, if any, the program on screen belongs to, and derives from that the
 * caption, the question before leaving, the target of Save and a download name. ProgramLoaded,
 * SavedAs, Opened and MadeNew only record what a face has done and touch no file. State and
 * NameChosen are separate: ProgramLoaded changes State alone, so after loading over an opened file
 * Save still has that file's name.
 */
#include "session/document/document.h"

namespace zelmar {

// "C:\lab\a.rom" and "C:a.rom" both give "a.rom"; a name without a separator comes back whole, and
// one that ends in a separator gives an empty text.
std::string FileNamePart(std::string_view fileName) {
    const std::size_t separator = fileName.find_last_of("\\:/");
    return std::string(separator == std::string_view::npos ? fileName : fileName.substr(separator + 1));
}

namespace {

// FileName holds the Russian placeholder whatever language is shown, so the test does not depend
// on the language. The whole name is compared: a file with the same name inside a folder does not
// match.
bool Untitled(const Document& document) {
    return document.FileName == kStartFileNameText.Russian || document.FileName == kNewFileNameText.Russian;
}

}  // namespace

std::string DocumentCaption(const Document& document, Language language) {
    const std::string name = FileNamePart(document.FileName);
    const bool untitled = Untitled(document);
    // The view may point into name, which therefore has to live until the caption is built.
    const std::string_view shownName = !untitled ? std::string_view(name)
                                       : document.FileName == kStartFileNameText.Russian
                                           ? Say(language, kStartFileNameText)
                                           : Say(language, kNewFileNameText);
    return std::string(Say(language, kTitlePrefixText)) + std::string(shownName);
}

// "\n\r" is the bench's line break in questions, kept in every language.
std::optional<LeaveQuestion> QuestionBeforeLeaving(const Document& document, Leaving command, Language language) {
    if (document.State == DocumentState::New) return std::nullopt;
    const std::string name = FileNamePart(document.FileName);
    // Decided by State, not by NameChosen: a Loaded document asks for a name on Yes even if it
    // still has a chosen one.
    const SaveFirst onYes =
        document.State == DocumentState::TiedToFile ? SaveFirst::ToDocumentFile : SaveFirst::ToChosenName;
    switch (command) {
        case Leaving::Open:
            return LeaveQuestion{
                Fill(Say(language, translate("DocumentState",
                                             " Открыт Файл %1 !\n\rСохранить его перед открытием другого файла ?")),
                     {name}),
                onYes};
        case Leaving::Exit:
            return LeaveQuestion{
                Fill(Say(language, translate("DocumentState", " Открыт Файл %1 !\n\rСохранить его перед выходом ?")),
                     {name}),
                onYes};
        case Leaving::New:
            // A merely loaded program is spoken of as a new file, without its name; only one tied
            // to a file is named here.
            if (document.State == DocumentState::Loaded) {
                return LeaveQuestion{std::string(Say(language, translate("DocumentState",
                                                                         "Открыт Новый файл !\n\rСохранить его "
                                                                         "\n\rперед созданием другого файла?"))),
                                     onYes};
            }
            return LeaveQuestion{
                Fill(Say(language, translate("DocumentState",
                                             "Открыт файл %1 !\n\rСохранить его \n\rперед созданием другого файла ?")),
                     {name}),
                onYes};
    }
    return std::nullopt;
}

std::optional<std::string> SaveTarget(const Document& document) {
    if (!document.NameChosen) return std::nullopt;
    return document.FileName;
}

std::string DownloadBaseName(const Document& document) {
    // A file may be called as an untitled program is; a chosen name is kept.
    if (Untitled(document) && !document.NameChosen) return "program";
    const std::string name = FileNamePart(document.FileName);
    const std::size_t dot = name.find_last_of('.');
    // Only the last extension goes: "lab.v2.rom" gives "lab.v2". A dot in first place is kept,
    // since cutting there would leave an empty name.
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

void ProgramLoaded(Document& document) { document.State = DocumentState::Loaded; }

void SavedAs(Document& document, std::string fileName) {
    document.FileName = std::move(fileName);
    document.NameChosen = true;
    document.State = DocumentState::TiedToFile;
}

void Opened(Document& document, std::string fileName, DocumentState opened) {
    document.FileName = std::move(fileName);
    // An imported text arrives as Loaded, so its name shows in the caption but SaveTarget returns
    // nothing and Save cannot write over the source.
    document.NameChosen = opened == DocumentState::TiedToFile;
    document.State = opened;
}

void MadeNew(Document& document) {
    document.FileName = kNewFileNameText.Russian;
    document.NameChosen = false;
    document.State = DocumentState::New;
}

}  // namespace zelmar
