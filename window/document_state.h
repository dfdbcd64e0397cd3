#pragma once

#include <QString>

namespace zelmar {

// What the window knows of its program as a document. The numbers are those
// the bench has always given these states.
enum class DocumentState {
    New = 0,         // neither loaded into the bench nor tied to a file
    Loaded = 1,      // typed or loaded, with no file chosen for it
    TiedToFile = 2,  // belongs to CurrentFileName
};

inline const QString kTitlePrefix = QStringLiteral("Лабораторный стенд ЗЕЛМАР(ВЕЛ1) - ");
inline const QString kStartFileName = QStringLiteral("Общий");
inline const QString kNewFileName = QStringLiteral("Общий.rom");

// The name without its folder: the text after the last "\", ":" or "/".
QString FileNamePart(const QString& fileName);

// The window caption for a document: the prefix and the file's name.
QString DocumentCaption(const QString& titlePrefix, const QString& fileName);

// The questions asked before a program is left, letter for letter; their
// line breaks are "\n\r", line feed first. `name` is the file-name part.
QString OpenQuestion(const QString& name);
QString ExitQuestion(const QString& name);
QString NewFileQuestion();                    // asked for an untitled program
QString OldFileQuestion(const QString& name);  // asked for a program tied to a file

}  // namespace zelmar
