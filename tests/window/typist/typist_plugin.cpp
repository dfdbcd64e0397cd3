// A keyboard and mouse for a real bench process on the offscreen platform,
// for the tests that start the window binary itself. Qt loads it as an
// input plugin (QT_QPA_GENERIC_PLUGINS=zelmartypist:<script>), so the binary
// is the one installed, and every key and click goes through Qt's own input
// path, as a person's would.
//
// The script holds one command a line, each run once the one before it is
// done:
//   click <object name>   a left click in the middle of that widget, once
//                         scrolled into view
//   key <key sequence>    one key with its modifiers: "Tab", "Ctrl+A", "Return"
//   type <text>           the text, key by key
//   trigger <object name> the menu command of that name, as its item would
//   wait <milliseconds>   nothing, for that long: a person's pause
//   wait-modal            until a modal dialog shows
//   dump <file>           every edit box's name and text, one a line, the
//                         text in percent encoding, and "modal <text>" for
//                         a message box on screen; then of the other named
//                         widgets "<name>.description" for a label, the
//                         plain text of a text browser, "<name>.visible" of
//                         a docked panel and "<name>.enabled" of a button;
//                         written atomically
//   exit                  ends the event loop, as when the session ends
#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QFile>
#include <QGenericPlugin>
#include <QKeySequence>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QSaveFile>
#include <QScrollArea>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

QWidget* FindWidget(const QString& name) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == name) return top;
        if (auto* found = top->findChild<QWidget*>(name)) return found;
    }
    return nullptr;
}

class Typist : public QObject {
public:
    explicit Typist(const QString& scriptPath) {
        QFile script(scriptPath);
        if (!script.open(QIODevice::ReadOnly)) qFatal("typist: cannot read %s", qPrintable(scriptPath));
        commands_ = QString::fromUtf8(script.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, &Typist::Next);
        timer->start(20);
    }

private:
    // Runs the next command if it can run now.
    // Each key lets the events it caused run, this timer's among them.
    void Next() {
        if (commands_.isEmpty() || busy_) return;
        busy_ = true;
        if (RunFront()) commands_.removeFirst();
        busy_ = false;
    }

    bool RunFront() {
        // Keys go where a keyboard's would: to a modal dialog while one is
        // open, else to the window with the focus.
        QWidget* modal = QApplication::activeModalWidget();
        QWindow* window = modal != nullptr ? modal->windowHandle() : QGuiApplication::focusWindow();
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (window == nullptr && top->isVisible() && qobject_cast<QMainWindow*>(top)) window = top->windowHandle();
        }
        const bool ready = window != nullptr && window->isExposed();
        const QString line = commands_.front();
        const QString verb = line.section(QLatin1Char(' '), 0, 0);
        const QString argument = line.section(QLatin1Char(' '), 1);
        if (verb == QLatin1String("click")) {
            QWidget* widget = FindWidget(argument);
            if (widget == nullptr || !widget->isVisible() || !ready) return false;
            // A person scrolls a box into view before clicking it.
            for (QWidget* parent = widget->parentWidget(); parent != nullptr; parent = parent->parentWidget()) {
                if (auto* area = qobject_cast<QScrollArea*>(parent)) area->ensureWidgetVisible(widget);
            }
            QWindow* handle = widget->window()->windowHandle();
            QTest::mouseClick(handle, Qt::LeftButton, {}, widget->mapTo(widget->window(), widget->rect().center()));
        } else if (verb == QLatin1String("key")) {
            if (!ready) return false;
            const QKeyCombination key = QKeySequence::fromString(argument)[0];
            QTest::keyClick(window, key.key(), key.keyboardModifiers());
        } else if (verb == QLatin1String("type")) {
            if (!ready) return false;
            for (const QChar c : argument) {
                const char ascii = c.toLatin1();
                const Qt::Key key = c.unicode() < 128 ? QTest::asciiToKey(ascii) : Qt::Key_unknown;
                QTest::sendKeyEvent(QTest::Click, window, key, QString(c), Qt::NoModifier);
            }
        } else if (verb == QLatin1String("trigger")) {
            if (!ready) return false;
            QAction* action = nullptr;
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (action == nullptr) action = top->findChild<QAction*>(argument);
            }
            if (action == nullptr) qFatal("typist: no command %s", qPrintable(argument));
            action->trigger();
        } else if (verb == QLatin1String("wait")) {
            if (!pause_.isValid()) pause_.start();
            if (pause_.elapsed() < argument.toLongLong()) return false;
            pause_.invalidate();
        } else if (verb == QLatin1String("wait-modal")) {
            if (modal == nullptr) return false;
        } else if (verb == QLatin1String("dump")) {
            Dump(argument);
        } else if (verb == QLatin1String("exit")) {
            QCoreApplication::exit(0);
        } else {
            qFatal("typist: unknown command %s", qPrintable(line));
        }
        return true;
    }

    static void Dump(const QString& path) {
        QByteArray out;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            for (const QLineEdit* box : top->findChildren<QLineEdit*>()) {
                if (box->objectName().isEmpty()) continue;
                out += box->objectName().toUtf8() + ' ' + box->text().toUtf8().toPercentEncoding() + '\n';
            }
            const auto put = [&out](const QString& key, const QString& value) {
                out += key.toUtf8() + ' ' + value.toUtf8().toPercentEncoding() + '\n';
            };
            for (const QLabel* label : top->findChildren<QLabel*>()) {
                if (!label->objectName().isEmpty())
                    put(label->objectName() + ".description", label->accessibleDescription());
            }
            for (const QTextBrowser* text : top->findChildren<QTextBrowser*>()) {
                if (!text->objectName().isEmpty()) put(text->objectName(), text->toPlainText());
            }
            for (const QDockWidget* dock : top->findChildren<QDockWidget*>()) {
                if (!dock->objectName().isEmpty()) put(dock->objectName() + ".visible", dock->isVisible() ? "1" : "0");
            }
            for (const QPushButton* button : top->findChildren<QPushButton*>()) {
                if (!button->objectName().isEmpty()) {
                    put(button->objectName() + ".enabled", button->isEnabled() ? "1" : "0");
                }
            }
        }
        if (const auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            out += "modal " + box->text().toUtf8().toPercentEncoding() + '\n';
        }
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size() || !file.commit()) {
            qFatal("typist: cannot write %s", qPrintable(path));
        }
    }

    QStringList commands_;
    bool busy_ = false;
    QElapsedTimer pause_;
};

}  // namespace

class TypistPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "typist.json")

public:
    QObject* create(const QString& key, const QString& arguments) override {
        if (key.compare(QLatin1String("zelmartypist"), Qt::CaseInsensitive) != 0) return nullptr;
        return new Typist(arguments);
    }
};

#include "typist_plugin.moc"
