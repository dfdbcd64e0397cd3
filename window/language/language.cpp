#include "window/language/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <utility>

#include "window/common/settings.h"

namespace zelmar {
namespace {

const QString kLanguageKey = QStringLiteral("interface/language");

struct Installed {
    Language Current = Language::Russian;
    std::unique_ptr<QTranslator> Qt;     // Qt's own dialogs and buttons
    std::unique_ptr<QTranslator> Bench;  // the window's texts
};

Installed& Translators() {
    static Installed installed;
    return installed;
}

std::unique_ptr<QTranslator> Load(const QString& file, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file, folder)) return nullptr;
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

}  // namespace

Language SavedLanguage() {
    const QString saved = BenchSettings().value(kLanguageKey).toString();
    return saved == QLatin1String("en") ? Language::English : Language::Russian;
}

void SaveLanguage(Language language) {
    BenchSettings().setValue(kLanguageKey, language == Language::English ? QStringLiteral("en") : QStringLiteral("ru"));
}

// Qt's texts are English at source, the window's Russian: each language
// needs one of the two translated.
bool UseLanguage(Language language) {
    Installed& installed = Translators();
    for (std::unique_ptr<QTranslator>* old : {&installed.Qt, &installed.Bench}) {
        if (*old) QCoreApplication::removeTranslator(old->get());
        old->reset();
    }
    installed.Current = language;
    // Dates and sizes that Qt writes (the recovery question's date, the file
    // dialogs' sizes) follow the interface too.
    QLocale::setDefault(language == Language::English ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                      : QLocale(QLocale::Russian, QLocale::Russia));
    if (language == Language::Russian) {
        installed.Qt = Load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        return installed.Qt != nullptr;
    }
    installed.Bench = Load(QStringLiteral("zelmar_en"), QStringLiteral(":/i18n"));
    return installed.Bench != nullptr;
}

Language CurrentLanguage() { return Translators().Current; }

QString InInterfaceLetters(const QString& benchText) {
    if (CurrentLanguage() == Language::Russian) return benchText;
    return QString::fromStdString(InLettersOf(CurrentLanguage(), benchText.toStdString()));
}

}  // namespace zelmar
