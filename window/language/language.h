#pragma once

#include "session/words/words.h"

class QString;

namespace zelmar {

// The interface is written in Russian; English comes from the translation
// embedded in the program. Qt's own dialogs follow through Qt's translations.

// The language chosen last, remembered across starts; Russian at first.
Language SavedLanguage();
void SaveLanguage(Language language);

// Installs the translators of `language` in the application in place of
// those installed before; every widget gets a LanguageChange event. False
// when a translation could not be loaded: that part stays in its source
// language.
bool UseLanguage(Language language);
Language CurrentLanguage();

// A text of the bench's notation (the listing, the decoded fields) in the
// letters of the interface: in English "РОН" reads "RON", as the explanations
// write it, and the Cyrillic look-alikes of P, A, B and M are Latin.
QString InInterfaceLetters(const QString& benchText);

}  // namespace zelmar
