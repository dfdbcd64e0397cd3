#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "session/bench/screen_bench.h"

class QWidget;

namespace zelmar {

// What "Поделиться ссылкой" asks: what goes with the link and the address
// of the page it opens in.
struct SharedLink {
    LinkChoice Choice;
    QString Page;
};

// Where the link commands meet the person; tests give scripted answers.
class LinkDialogs {
public:
    virtual ~LinkDialogs() = default;
    // `offered` first, the cycle the bench is at named beside its choice;
    // nothing when cancelled.
    virtual std::optional<SharedLink> ChooseShared(const SharedLink& offered, std::uint64_t cycle) = 0;
    // A pasted link, `offered` (the clipboard's) first; nothing when
    // cancelled.
    virtual std::optional<QString> AskLink(const QString& offered) = 0;
};

class QtLinkDialogs : public LinkDialogs {
public:
    explicit QtLinkDialogs(QWidget* owner) : owner_(owner) {}
    std::optional<SharedLink> ChooseShared(const SharedLink& offered, std::uint64_t cycle) override;
    std::optional<QString> AskLink(const QString& offered) override;

private:
    QWidget* owner_;
};

}  // namespace zelmar
