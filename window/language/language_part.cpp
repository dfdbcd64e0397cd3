// The "Язык" menu: the interface in Russian or in English, remembered for
// the next start and applied at once.
#include <QCoreApplication>
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMainWindow>
#include <QMenuBar>

#include "window/language/language_part.h"

#include "window/language/language.h"
#include "window/common/bench_frame.h"

namespace zelmar {

// Builds a menu of two checkable items, one for each Language, in an exclusive group. A choice is
// saved first and then installed; installing it brings the language-change event on which the
// window runs its text setters again, and the setter given here rewrites the captions and moves
// the check mark. That setter finds the items by object name, so the names in the table and in the
// setter must agree.
LanguagePart::LanguagePart(BenchFrame& frame) : QObject(&frame.Window()) {
    QMenu* menu = frame.Window().menuBar()->addMenu(QString());
    menu->setObjectName(QStringLiteral("mnuLanguage"));
    auto* group = new QActionGroup(menu);
    const struct {
        const char* Name;
        Language Choice;
    } choices[] = {{"mnuRussian", Language::Russian}, {"mnuEnglish", Language::English}};
    for (const auto& choice : choices) {
        QAction* action = menu->addAction(QString());
        action->setObjectName(QString::fromLatin1(choice.Name));
        action->setCheckable(true);
        action->setActionGroup(group);
        // Copied, as the handler outlives the table it comes from.
        const Language language = choice.Choice;
        connect(action, &QAction::triggered, this, [language] {
            // Choosing the item already checked triggers it too; nothing is reloaded then.
            if (language == CurrentLanguage()) return;
            SaveLanguage(language);
            UseLanguage(language);
        });
    }
    // The names of the languages are each in its own language.
    frame.SetTexts([menu] {
        menu->setTitle(QCoreApplication::translate("zelmar::TForm1", "&Язык"));
        menu->findChild<QAction*>(QStringLiteral("mnuRussian"))->setText(QStringLiteral("&Русский"));
        menu->findChild<QAction*>(QStringLiteral("mnuEnglish"))->setText(QStringLiteral("&English"));
        // setChecked emits toggled, not triggered, so this does not start another switch.
        menu->findChild<QAction*>(CurrentLanguage() == Language::English ? QStringLiteral("mnuEnglish")
                                                                         : QStringLiteral("mnuRussian"))
            ->setChecked(true);
    });
}

}  // namespace zelmar
