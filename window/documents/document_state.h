#pragma once

#include <QString>

#include "session/document.h"

namespace zelmar {

// The document's fixed names as the window's strings.
inline const QString kTitlePrefix = QString::fromUtf8(kTitlePrefixText.Russian.data());
inline const QString kStartFileName = QString::fromUtf8(kStartFileNameText.Russian.data());
inline const QString kNewFileName = QString::fromUtf8(kNewFileNameText.Russian.data());

}  // namespace zelmar
