#pragma once

#include <QByteArray>
#include <QString>
#include <string_view>

namespace zelmar {

// The window's texts live in UTF-8 constexpr tables and the core speaks
// UTF-8; these cross into and out of Qt's strings.
inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string_view View(const QByteArray& utf8) {
    return {utf8.constData(), static_cast<std::size_t>(utf8.size())};
}

}  // namespace zelmar
