#include "window/datapath/datapath_part.h"

#include <QAction>
#include <QCheckBox>
#include <QDockWidget>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <span>

#include "core/registers.h"
#include "files/posix_file.h"
#include "window/datapath/datapath_view.h"
#include "window/documents/document_dialogs.h"
#include "window/language/language.h"
#include "window/main/main_window.h"
#include "window/main/qt_text.h"
#include "window/main/side_dock.h"

namespace zelmar {
namespace {

constexpr QKeyCombination kDatapathKey{Qt::Key_F12};

bool DarkPalette(const QWidget& widget) { return widget.palette().color(QPalette::Window).lightness() < 128; }

}  // namespace

DatapathPart::DatapathPart(TForm1& form) : QObject(&form), form_(form) {
    dock_ = new QDockWidget(&form_);
    dock_->setObjectName(QStringLiteral("DatapathDock"));
    auto* content = new QWidget(dock_);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* bar = new QHBoxLayout;
    detailed_ = new QCheckBox(content);
    detailed_->setObjectName(QStringLiteral("DatapathDetailed"));
    auto* save = new QPushButton(content);
    save->setObjectName(QStringLiteral("DatapathSave"));
    bar->addWidget(detailed_);
    bar->addStretch();
    bar->addWidget(save);
    layout->addLayout(bar);
    view_ = new DatapathView(content);
    layout->addWidget(view_, 1);
    dock_->setWidget(content);
    form_.addDockWidget(Qt::BottomDockWidgetArea, dock_);
    dock_->hide();
    // The palette and the language reach the panel's widgets as events.
    view_->installEventFilter(this);

    QMenu* menu = form_.findChild<QMenu*>(QStringLiteral("mnuView"));
    menu->addSeparator();
    showAction_ = menu->addAction(QString());
    showAction_->setObjectName(QStringLiteral("mnuDatapath"));
    showAction_->setCheckable(true);
    showAction_->setShortcut(QKeySequence(kDatapathKey));
    QAction* saveAction = menu->addAction(QString());
    saveAction->setObjectName(QStringLiteral("mnuSaveDatapath"));
    form_.SetTexts([this, saveAction, save] {
        dock_->setWindowTitle(TForm1::tr("Схема"));
        showAction_->setText(TForm1::tr("С&хема"));
        saveAction->setText(TForm1::tr("&Сохранить схему…"));
        save->setText(TForm1::tr("Сохранить схему…"));
        detailed_->setText(TForm1::tr("Подробно"));
        detailed_->setToolTip(TForm1::tr("Коды полей, биты сдвига и перенос"));
        view_->setAccessibleName(TForm1::tr("Схема стенда"));
        NameDockButtons(*dock_);
    });

    connect(showAction_, &QAction::triggered, this, &DatapathPart::DatapathClick);
    connect(saveAction, &QAction::triggered, this, &DatapathPart::SaveDatapathClick);
    connect(save, &QPushButton::clicked, this, &DatapathPart::SaveDatapathClick);
    connect(detailed_, &QCheckBox::toggled, this, &DatapathPart::Redraw);
    connect(dock_, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        showAction_->setChecked(dock_->isVisible());
        if (visible) Redraw();
    });
    connect(view_, &DatapathView::BlockClicked, this, &DatapathPart::FocusBox);
}

void DatapathPart::DatapathClick() {
    const bool show = !dock_->isVisible();
    dock_->setVisible(show);
    showAction_->setChecked(show);
    if (!show) return;
    // The picture wants room: at first, nearly half the window's height.
    if (!shownBefore_ && !dock_->isFloating()) {
        form_.resizeDocks({dock_}, {std::max(360, form_.height() * 45 / 100)}, Qt::Vertical);
    }
    shownBefore_ = true;
    Redraw();
}

void DatapathPart::FollowRun() {
    if (dock_->isVisible()) Redraw();
}

DatapathOptions DatapathPart::Options() const {
    return {detailed_->isChecked() ? DatapathLevel::Detailed : DatapathLevel::Simple,
            DarkPalette(*view_) ? DatapathPalette::Dark : DatapathPalette::Light, CurrentLanguage()};
}

std::string DatapathPart::CurrentSvg() const { return DatapathSvg(form_.run(), Options()); }

void DatapathPart::Redraw() {
    std::string svg;
    std::vector<DatapathBlock> blocks = WriteDatapathSvg(svg, form_.run(), Options());
    view_->Show(QByteArray(svg.data(), static_cast<qsizetype>(svg.size())), std::move(blocks));
}

bool DatapathPart::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_ && (event->type() == QEvent::PaletteChange || event->type() == QEvent::LanguageChange)) {
        FollowRun();
    }
    return QObject::eventFilter(watched, event);
}

void DatapathPart::SaveDatapathClick() {
    form_.RunCommand([this] {
        const std::optional<QString> name = form_.dialogs_->Choose(FileRole::DatapathToSave);
        if (!name) return;
        const std::string svg = CurrentSvg();
        OnFile(*name, [&](const std::string& path) { ReplaceFileAtomically(path, svg); });
        form_.ShowStatusNote(TForm1::tr("Схема записана в %1").arg(*name));
    });
}

void DatapathPart::FocusBox(const QString& id) {
    const std::optional<BenchBox> box = BoxOfBlock(id.toStdString(), form_.run());
    if (!box) return;
    QLineEdit* edit = box->Type == BenchBox::Kind::Register
                          ? RegisterEdit(form_.controls_, box->Index)
                          : form_.controls_.ProgMemEdits[static_cast<std::size_t>(box->Index)];
    edit->setFocus(Qt::MouseFocusReason);
    edit->selectAll();
}

}  // namespace zelmar
