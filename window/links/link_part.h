#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "window/links/link_dialogs.h"

namespace zelmar {

class BenchFrame;
class DocumentPart;

// The panels a link opens, as the window shows them: which show now
// (link_panel bits) and showing those a link asks for.
struct LinkPanels {
    std::function<std::uint8_t()> Shown;
    std::function<void(std::uint8_t)> Show;
};

// "Поделиться ссылкой" and "Открыть ссылку" of "Файл": the link of the
// bench on screen to the clipboard, and a pasted link's bench on screen
// after the question Open asks. What a link holds and what opening one
// does are the bench's (ScreenBench::LinkOf, OpenLink).
class LinkPart : public QObject {
    Q_OBJECT

public:
    // `documents` asks the question before the program on screen is left,
    // and keeps the caption and the recovery copy.
    LinkPart(BenchFrame& frame, DocumentPart& documents, LinkPanels panels);
    ~LinkPart() override;

    void Share();
    void OpenLink();
    // A link's bench on screen; a link that cannot be opened says why and
    // changes nothing.
    void OpenLinkText(const QString& text);

    void SetDialogs(std::unique_ptr<LinkDialogs> dialogs) { dialogs_ = std::move(dialogs); }

private:
    BenchFrame& frame_;
    LinkPanels panels_;
    DocumentPart& documents_;
    std::unique_ptr<LinkDialogs> dialogs_;
};

}  // namespace zelmar
