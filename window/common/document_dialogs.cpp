/*
 * Asks the user everything that needs a dialog: confirmations, a number, the student's details, a
 * printer and file names. The questions are built anew at each call and block until answered, and
 * a cancelled one returns an empty optional, false or the answer its escape button stands for.
 * File dialogs are instead made on first use, one for each role, and kept with the name last
 * chosen there. The folder used last is shared by all roles and kept in the settings, so it
 * outlives the program's run.
 */
#include "window/common/document_dialogs.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <algorithm>
#include <limits>

#include "window/common/settings.h"

namespace zelmar {
namespace {

QString Tr(const char* source) { return QCoreApplication::translate("DocumentDialogs", source); }

// These are only marked for translation here; Tr looks them up when a dialog is shown, as no
// language need be set yet when constants are made.
constexpr char kProgramFilter[] = QT_TRANSLATE_NOOP("DocumentDialogs", "Файлы для стенда ЗЕЛМАР (*.rom)");
constexpr char kTextFilter[] = QT_TRANSLATE_NOOP("DocumentDialogs", "Тексты программ ЗЕЛМАР (*.zmt)");

const QString kLastFolderKey = QStringLiteral("files/lastFolder");

// The table's folder counts only on Windows; elsewhere the parameter goes unread, hence the
// attribute.
QString InitialFolder([[maybe_unused]] const QString& windowsFolder) {
#ifdef Q_OS_WIN
    return windowsFolder;
#else
    return QDir::homePath();
#endif
}

}  // namespace

// In FileRole's order.
const std::array<FileRoleDialog, kFileRoleCount> kFileRoleDialogs{{
    {"OpenDialog1", false, "rom", kProgramFilter, "c:\\"},
    {"SaveDialog1", true, "rom", kProgramFilter, "C:\\"},
    {"SaveDialog2", true, "txt", QT_TRANSLATE_NOOP("DocumentDialogs", "Файлы для отчета-ЗЕЛМАР (*.txt)"), "C:\\"},
    {"HistoryDialog", true, "csv", QT_TRANSLATE_NOOP("DocumentDialogs", "История выполнения (*.csv)"), "C:\\"},
    {"TextOpenDialog", false, "zmt", kTextFilter, "C:\\"},
    {"TextSaveDialog", true, "zmt", kTextFilter, "C:\\"},
    {"TestFileDialog", false, "toml", QT_TRANSLATE_NOOP("DocumentDialogs", "Тесты программы (*.toml)"), "C:\\"},
    {"ReportPdfDialog", true, "pdf", QT_TRANSLATE_NOOP("DocumentDialogs", "Отчет для сдачи (*.pdf)"), "C:\\"},
    {"ReportHtmlDialog", true, "html", QT_TRANSLATE_NOOP("DocumentDialogs", "Отчет для сдачи (*.html)"), "C:\\"},
    {"DatapathDialog", true, "svg", QT_TRANSLATE_NOOP("DocumentDialogs", "Схема стенда (*.svg)"), "C:\\"},
    {"VcdDialog", true, "vcd", QT_TRANSLATE_NOOP("DocumentDialogs", "Временная диаграмма для GTKWave (*.vcd)"), "C:\\"},
}};

QtDocumentDialogs::~QtDocumentDialogs() {
    // A role that was never asked for still has a null Dialog, which delete passes over.
    for (Chooser& chooser : choosers_) delete chooser.Dialog;
}

Answer QtDocumentDialogs::Ask(const QString& question) {
    // No parent: the box is centred on the screen.
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), question);
    QPushButton* yes = box.addButton(QStringLiteral("&Yes"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
    QPushButton* cancel = box.addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    // Escape or closing the box counts as Cancel, so it is never taken for a Yes or a No.
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == yes) return Answer::Yes;
    if (box.clickedButton() == no) return Answer::No;
    return Answer::Cancel;
}

Answer QtDocumentDialogs::AskYesNo(const QString& question) {
    QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(), question);
    QPushButton* yes = box.addButton(QCoreApplication::translate("Recovery", "&Да"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QCoreApplication::translate("Recovery", "&Нет"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    // There is no third answer here: Escape or closing the box gives No, while Enter takes the
    // default, Yes.
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes ? Answer::Yes : Answer::No;
}

// Qt's number box holds an int: larger ranges are cut to it.
std::optional<qint64> QtDocumentDialogs::AskNumber(const QString& title, const QString& label, qint64 value,
                                                   qint64 minimum, qint64 maximum) {
    // Negative numbers become 0 and those past the int range its largest value: -3 gives 0, and
    // 5000000000 gives 2147483647. The limits and the offered value all pass through this, so they
    // stay in step.
    const auto toInt = [](qint64 number) {
        return static_cast<int>(std::clamp<qint64>(number, 0, std::numeric_limits<int>::max()));
    };
    QInputDialog dialog(owner_);
    dialog.setObjectName(QStringLiteral("NumberDialog"));
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setInputMode(QInputDialog::IntInput);
    // The range is set before the value, because the number box forces a value into the range it
    // has at that moment.
    dialog.setIntRange(toInt(minimum), toInt(maximum));
    dialog.setIntValue(toInt(value));
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(Tr(QT_TRANSLATE_NOOP("DocumentDialogs", "Отмена")));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.intValue();
}

// The fields start with the offered details. On OK they come back without spaces at either end and
// may be empty, as nothing here demands an entry; on Cancel nothing comes back, so the caller can
// tell the two apart.
std::optional<StudentDetails> QtDocumentDialogs::AskStudent(const StudentDetails& offered) {
    QDialog dialog(owner_);
    dialog.setObjectName(QStringLiteral("StudentDialog"));
    dialog.setWindowTitle(Tr(QT_TRANSLATE_NOOP("DocumentDialogs", "Отчет для сдачи")));
    auto* form = new QFormLayout(&dialog);
    auto* name = new QLineEdit(QString::fromStdString(offered.Name), &dialog);
    auto* group = new QLineEdit(QString::fromStdString(offered.Group), &dialog);
    auto* title = new QLineEdit(QString::fromStdString(offered.LabTitle), &dialog);
    form->addRow(Tr(QT_TRANSLATE_NOOP("DocumentDialogs", "Фамилия и имя:")), name);
    form->addRow(Tr(QT_TRANSLATE_NOOP("DocumentDialogs", "Группа:")), group);
    form->addRow(Tr(QT_TRANSLATE_NOOP("DocumentDialogs", "Работа:")), title);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Cancel)->setText(Tr(QT_TRANSLATE_NOOP("DocumentDialogs", "Отмена")));
    // The button box only reports its clicks; without these two connections neither button would
    // close the dialog.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    // Only the width is widened to give the names room; the height stays what the form asks for.
    dialog.resize(420, dialog.sizeHint().height());
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return StudentDetails{name->text().trimmed().toStdString(), group->text().trimmed().toStdString(),
                          title->text().trimmed().toStdString()};
}

bool QtDocumentDialogs::ChoosePrinter(QPrinter& printer) {
    // The dialog works on the caller's printer itself, so the accepted choices are found there and
    // only the yes or no is returned.
    QPrintDialog dialog(&printer, owner_);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    return dialog.exec() == QDialog::Accepted;
}

std::optional<QString> QtDocumentDialogs::Choose(FileRole role) {
    const FileRoleDialog& kind = DialogOf(role);
    // The role's number is the index both here and in kFileRoleDialogs, so a new role needs its
    // entry at the same place in the table.
    Chooser& chooser = choosers_[static_cast<std::size_t>(role)];
    if (chooser.Dialog == nullptr) {
        chooser.Dialog = new QFileDialog(owner_);
        chooser.Dialog->setObjectName(QString::fromLatin1(kind.Name));
        // Qt asks for this option to be set before the dialog's other properties.
        chooser.Dialog->setOption(QFileDialog::DontUseNativeDialog);
        chooser.Dialog->setAcceptMode(kind.ForSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        // Any name, existing or not, so that opening a missing file reaches
        // the file layer and its "File not found".
        chooser.Dialog->setFileMode(QFileDialog::AnyFile);
        // Added to a name typed without a suffix: for the "rom" roles "lab1" comes back as
        // "lab1.rom".
        chooser.Dialog->setDefaultSuffix(QString::fromLatin1(kind.Suffix));
    }
    // Set at each showing: the language may have changed since.
    chooser.Dialog->setNameFilter(Tr(kind.Filter));
    QFileDialog& dialog = *chooser.Dialog;
    // Every dialog starts in the folder any of them used last, also after a
    // restart; before the first choice, in the home folder.
    QSettings settings = BenchSettings();
    const QString lastFolder = settings.value(kLastFolderKey).toString();
    // A remembered folder that has since been deleted or unplugged is passed over for the initial
    // one.
    dialog.setDirectory(!lastFolder.isEmpty() && QDir(lastFolder).exists()
                            ? lastFolder
                            : InitialFolder(QString::fromLatin1(kind.WindowsFolder)));
    // Only the file's name is offered, not its path, which would lead the dialog back to this
    // role's older folder. If this role last chose /a/x.rom and another then used /b, the dialog
    // opens in /b with x.rom filled in.
    if (!chooser.LastChosen.isEmpty()) dialog.selectFile(QFileInfo(chooser.LastChosen).fileName());
    // Cancelling returns before anything is stored, so the last name and the shared folder stay as
    // they were.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    chooser.LastChosen = dialog.selectedFiles().constFirst();
    settings.setValue(kLastFolderKey, QFileInfo(chooser.LastChosen).absolutePath());
    return chooser.LastChosen;
}

}  // namespace zelmar
