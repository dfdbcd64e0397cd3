#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "session/words/words.h"

namespace zelmar {

// What a face knows of its program as a document. The numbers are those the
// bench has always given these states.
enum class DocumentState {
    New = 0,         // neither loaded into the bench nor tied to a file
    Loaded = 1,      // typed or loaded, with no file chosen for it
    TiedToFile = 2,  // belongs to FileName
};

inline constexpr Text kTitlePrefixText = translate("DocumentState", "Лабораторный стенд ЗЕЛМАР(ВЕЛ1) - ");
inline constexpr Text kStartFileNameText = translate("DocumentState", "Общий");
inline constexpr Text kNewFileNameText = translate("DocumentState", "Общий.rom");

struct Document {
    DocumentState State = DocumentState::New;
    std::string FileName{kStartFileNameText.Russian};
    // FileName came from Open or Save as; always so when tied to a file.
    bool NameChosen = false;
};

// The name without its folder: the text after the last "\", ":" or "/".
std::string FileNamePart(std::string_view fileName);

// The caption for a document: the prefix and the file's name; an untitled
// program's name is said in the language too.
std::string DocumentCaption(const Document& document, Language language);

// The commands that leave the program on screen for another, and the
// question each asks first: none for a new document. Yes saves first: to
// the document's file when it has one, through a chosen name otherwise.
enum class Leaving { Open, New, Exit };
enum class SaveFirst { ToChosenName, ToDocumentFile };
struct LeaveQuestion {
    std::string Question;
    SaveFirst OnYes = SaveFirst::ToChosenName;
};
std::optional<LeaveQuestion> QuestionBeforeLeaving(const Document& document, Leaving command, Language language);

// Where Save writes: the file the program was opened from or saved to;
// nothing when it never had one, and Save asks for a name.
std::optional<std::string> SaveTarget(const Document& document);

// The name without folder or extension that a face with no folders of its
// own offers for what it downloads: the file the program came from or went
// to, "program" for one that never had a file.
std::string DownloadBaseName(const Document& document);

// The document after the face's commands.
void ProgramLoaded(Document& document);                  // "Загрузить комады"
void SavedAs(Document& document, std::string fileName);  // a completed Save as
// Open (tied to the file) and Import text (loaded from a file Save does not
// write).
void Opened(Document& document, std::string fileName, DocumentState opened);
void MadeNew(Document& document);

}  // namespace zelmar
