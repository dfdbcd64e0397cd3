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

std::string DatapathPart::CurrentSvg() const {
    const BenchRun& run = form_.run();
    const DatapathOptions options{detailed_->isChecked() ? DatapathLevel::Detailed : DatapathLevel::Simple,
                                  DarkPalette(*view_) ? DatapathPalette::Dark : DatapathPalette::Light,
                                  CurrentLanguage()};
    return DatapathSvg(run.Current(), run.LastCycle() ? &*run.LastCycle() : nullptr, options);
}

void DatapathPart::Redraw() {
    const BenchRun& run = form_.run();
    const std::string svg = CurrentSvg();
    view_->Show(QByteArray(svg.data(), static_cast<qsizetype>(svg.size())),
                DatapathBlocks(run.Current(), run.LastCycle() ? &*run.LastCycle() : nullptr, CurrentLanguage()));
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
        OnFile(*name, [&](const std::string& path) {
            ReplaceFileAtomically(path, std::span(reinterpret_cast<const std::uint8_t*>(svg.data()), svg.size()));
        });
        form_.ShowStatusNote(TForm1::tr("Схема записана в %1").arg(*name));
    });
}

QLineEdit* DatapathPart::RegisterBox(int index) const {
    const BenchControls& controls = form_.controls_;
    switch (index) {
        case 0: return controls.PCEdit;
        case 1: return controls.SPEdit;
        case 2: return controls.RQEdit;
        case 3: return controls.FlagsEdit;
        case 4: return controls.StRegEdit;
        case 5: return controls.VS1OutEdit;
        case 6: return controls.VU1OutEdit;
        default:
            return index < kFirstStackRegister
                       ? controls.RONEdits[static_cast<std::size_t>(index - kFirstRONRegister)]
                       : controls.StackMemEdits[static_cast<std::size_t>(index - kFirstStackRegister)];
    }
}

void DatapathPart::FocusBox(const QString& id) {
    const BenchRun& run = form_.run();
    const int rowRun = run.LastCycle() ? run.LastCycle()->Row : run.Current().PC;
    const std::optional<BenchBox> box = BoxOfBlock(id.toStdString(), rowRun);
    if (!box) return;
    QLineEdit* edit = box->Type == BenchBox::Kind::Register
                          ? RegisterBox(box->Index)
                          : form_.controls_.ProgMemEdits[static_cast<std::size_t>(box->Index)];
    edit->setFocus(Qt::MouseFocusReason);
    edit->selectAll();
}

}  // namespace zelmar
