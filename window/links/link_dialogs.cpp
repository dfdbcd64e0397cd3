/*
 * Asks the person about links in two modal dialogs and hands back plain values; storing the page
 * address and making or reading the link are left to the caller. ChooseShared fills its boxes from
 * the offered choice and, on acceptance, copies that choice and overwrites what the person could
 * change. AskLink needs one line of text. Both return nullopt on cancel, which the caller must
 * check before using the answer.
 */
#include "window/links/link_dialogs.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zelmar {
namespace {

QString Said(const char* russian) { return QCoreApplication::translate("Link", russian); }

}  // namespace

std::optional<SharedLink> QtLinkDialogs::ChooseShared(const SharedLink& offered, std::uint64_t cycle) {
    QDialog dialog(owner_);
    dialog.setObjectName(QStringLiteral("ShareLinkDialog"));
    dialog.setWindowTitle(Said("Поделиться ссылкой"));
    auto* layout = new QVBoxLayout(&dialog);
    // Adds one box below the last, so the order of the calls is the order on screen.
    const auto option = [&](const QString& text, bool checked, const char* name) {
        auto* box = new QCheckBox(text, &dialog);
        box->setObjectName(QLatin1String(name));
        box->setChecked(checked);
        layout->addWidget(box);
        return box;
    };
    QCheckBox* withCycle =
        option(Said("До цикла %1, на котором стенд сейчас").arg(cycle), offered.Choice.Cycle, "LinkCycle");
    QCheckBox* withStops = option(Said("С точками останова"), offered.Choice.Breakpoints, "LinkBreakpoints");
    QCheckBox* withPanels = option(Said("С открытыми панелями"), offered.Choice.Panels != 0, "LinkPanels");
    // With no panel offered there is nothing to send, so the box is unchecked and disabled and the
    // mask stays 0.
    withPanels->setEnabled(offered.Choice.Panels != 0);
    QCheckBox* editable =
        option(Said("На странице лекции программу можно менять"), offered.Choice.Editable, "LinkEditable");
    auto* form = new QFormLayout;
    auto* page = new QLineEdit(offered.Page, &dialog);
    page->setObjectName(QStringLiteral("LinkPage"));
    form->addRow(Said("Адрес страницы стенда:"), page);
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(Said("Копировать"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    SharedLink chosen = offered;
    chosen.Choice.Cycle = withCycle->isChecked();
    chosen.Choice.Breakpoints = withStops->isChecked();
    // The box covers the whole mask, not single panels: an offered 5 stays 5 when checked and
    // becomes 0 when not.
    if (!withPanels->isChecked()) chosen.Choice.Panels = 0;
    chosen.Choice.Editable = editable->isChecked();
    chosen.Page = page->text().trimmed();
    return chosen;
}

std::optional<QString> QtLinkDialogs::AskLink(const QString& offered) {
    bool accepted = false;
    const QString text = QInputDialog::getText(owner_, Said("Открыть ссылку"), Said("Вставьте ссылку на стенд:"),
                                               QLineEdit::Normal, offered, &accepted);
    // An empty line that was accepted still comes back as an empty string; only a cancelled box
    // gives nothing.
    if (!accepted) return std::nullopt;
    return text;
}

}  // namespace zelmar
