/*
 * Carries out the two link commands of the window. Share goes from the offered choice through the
 * dialog to the bench's link and then the clipboard; OpenLink passes a pasted text to
 * OpenLinkText, which reads it and puts its bench on screen. Each runs inside the frame's
 * RunCommand, which shows an exception as an error, so a throw at one step skips the steps after
 * it.
 */
#include "window/links/link_part.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <stdexcept>

#include "session/link/link_words.h"
#include "window/common/bench_frame.h"
#include "window/common/qt_text.h"
#include "window/common/settings.h"
#include "window/documents/document_part.h"
#include "window/language/language.h"

namespace zelmar {
namespace {

const QString kPageSetting = QStringLiteral("links/page");
// Where `./run web` serves the page, until the person names another.
const QString kDefaultPage = QStringLiteral("http://127.0.0.1:8080/");

}  // namespace

LinkPart::LinkPart(BenchFrame& frame, DocumentPart& documents, LinkPanels panels)
    : QObject(&frame.Window()),
      frame_(frame),
      panels_(std::move(panels)),
      documents_(documents),
      dialogs_(std::make_unique<QtLinkDialogs>(&frame.Window())) {}

LinkPart::~LinkPart() = default;

void LinkPart::Share() {
    frame_.RunCommand([this] {
        SharedLink offered;
        offered.Choice.Panels = panels_.Shown();
        offered.Page = BenchSettings().value(kPageSetting, kDefaultPage).toString();
        const std::optional<SharedLink> chosen = dialogs_->ChooseShared(offered, frame_.Bench().Run().Cycle());
        if (!chosen) return;
        Outcome outcome;
        const std::optional<BenchLink> link = frame_.Bench().LinkOf(frame_.CurrentScreen(), chosen->Choice, outcome);
        frame_.Show(outcome);  // a box that holds no number ends it here
        if (!link) return;
        // Remembered only once the link exists, so a cancelled or failed command leaves the last
        // page in the settings.
        BenchSettings().setValue(kPageSetting, chosen->Page);
        QGuiApplication::clipboard()->setText(ToQString(LinkAddress(chosen->Page.toStdString(), *link)));
        frame_.ShowStatusNote(QCoreApplication::translate("Link", "Ссылка скопирована в буфер обмена"));
    });
}

void LinkPart::OpenLink() {
    frame_.RunCommand([this] {
        const QString clipboard = QGuiApplication::clipboard()->text().trimmed();
        const bool looksLikeLink = ReadLinkText(clipboard.toStdString()).Link.has_value();
        const std::optional<QString> text = dialogs_->AskLink(looksLikeLink ? clipboard : QString());
        // OpenLinkText has its own RunCommand: an error there is reported once, inside, and does
        // not reach this one.
        if (text) OpenLinkText(*text);
    });
}

void LinkPart::OpenLinkText(const QString& text) {
    frame_.RunCommand([&] {
        const LinkReading read = ReadLinkText(text.toStdString());
        if (!read.Link) throw std::runtime_error(LinkRefused(read.Problem, CurrentLanguage()));
        // Asked once the link has been read and before the bench changes, so refusing keeps the
        // program on screen.
        if (!documents_.MayLeaveProgram()) return;
        // Show throws for a failed outcome; the caption, the recovery copy and the panels are then
        // left alone.
        frame_.Show(frame_.Bench().OpenLink(*read.Link));
        frame_.ShowBreakpoints();
        documents_.SetCaption();
        documents_.WriteRecoveryCopy();
        panels_.Show(read.Link->Panels);
    });
}

}  // namespace zelmar
