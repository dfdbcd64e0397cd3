#pragma once

#include <QObject>

namespace zelmar {

class BenchFrame;

// The "Язык" menu: the interface in Russian or in English, remembered for
// the next start and applied at once. The language itself is the
// application's (language.h).
class LanguagePart : public QObject {
    Q_OBJECT

public:
    explicit LanguagePart(BenchFrame& frame);
};

}  // namespace zelmar
