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

// The texts are the Russian interface's; the others translate them in the
// context "DocumentState".
inline constexpr char kTitlePrefixText[] =
    QT_TRANSLATE_NOOP("DocumentState", "Лабораторный стенд ЗЕЛМАР(ВЕЛ1) - ");
inline constexpr char kStartFileNameText[] = QT_TRANSLATE_NOOP("DocumentState", "Общий");
inline constexpr char kNewFileNameText[] = QT_TRANSLATE_NOOP("DocumentState", "Общий.rom");
inline const QString kTitlePrefix = QString::fromUtf8(kTitlePrefixText);
inline const QString kStartFileName = QString::fromUtf8(kStartFileNameText);
inline const QString kNewFileName = QString::fromUtf8(kNewFileNameText);

// The name without its folder: the text after the last "\", ":" or "/".
QString FileNamePart(const QString& fileName);

// The window caption for a document: the prefix and the file's name, in the
// interface's language; an untitled program's name is translated too.
QString DocumentCaption(const QString& titlePrefix, const QString& fileName);

// The questions asked before a program is left, letter for letter; their
// line breaks are "\n\r", line feed first. `name` is the file-name part.
QString OpenQuestion(const QString& name);
QString ExitQuestion(const QString& name);
QString NewFileQuestion();                    // asked for an untitled program
QString OldFileQuestion(const QString& name);  // asked for a program tied to a file

}  // namespace zelmar
