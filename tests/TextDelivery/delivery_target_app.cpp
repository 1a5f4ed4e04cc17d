// A small window for the delivery tests to paste into: a plain field and a password field.
// It reports every change on stdout ("plain:<text>", "password:<text>", "other:<text>", "enter") and takes
// "focus plain" / "focus password" on stdin. Key presses with Control or Alt held, Tab and Escape
// are reported ("key:<sequence>"), and "set <text>" / "select all" / "clear" fill, select and empty the plain field; "hide plain"
// turns the plain field into a password field where it stands. "slow paste
// <ms>" keeps the window busy for that long when Control+V comes, as a window still settling in is.
// "focused" comes once the window holds the keyboard focus: keys posted before that can go astray.
// "open other" shows a second window with a field of its own ("other") and gives it the focus.
// "open closing", sent before it, shows a window on its way out: the accessibility bus still
// lists it and the field it held, but the field is gone when asked for, as happens to a window
// destroyed a moment before a read.
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QSocketNotifier>
#include <QTextStream>
#include <QThread>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <memory>
#include <utility>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace
{
// A window whose accessible object still counts the field it held.
class ClosingWindowAccessible final : public QAccessibleWidget
{
public:
    explicit ClosingWindowAccessible(QWidget *window)
        : QAccessibleWidget(window, QAccessible::Window)
    {
    }
    int childCount() const override { return 1; }
    QAccessibleInterface *child(int) const override { return nullptr; }
};

QAccessibleInterface *closingWindowFactory(const QString &, QObject *object)
{
    if (object != nullptr && object->isWidgetType() && object->objectName() == u"closing"_s)
        return new ClosingWindowAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

void report(const QString &line)
{
    QTextStream out(stdout);
    out << line << '\n';
    out.flush();
}
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QAccessible::installFactory(closingWindowFactory);
    QWidget window;
    window.setWindowTitle(u"Delivery target"_s);
    auto *layout = new QVBoxLayout(&window);
    auto *plain = new QLineEdit;
    plain->setAccessibleName(u"plain"_s);
    auto *password = new QLineEdit;
    password->setEchoMode(QLineEdit::Password);
    password->setAccessibleName(u"password"_s);
    layout->addWidget(plain);
    layout->addWidget(password);
    QObject::connect(plain, &QLineEdit::textChanged, [](const QString &text) { report(u"plain:"_s + text); });
    QObject::connect(password, &QLineEdit::textChanged, [](const QString &text) { report(u"password:"_s + text); });
    QObject::connect(plain, &QLineEdit::returnPressed, [] { report(u"enter"_s); });

    std::unique_ptr<QWidget> closing;
    std::unique_ptr<QWidget> other;
    int pasteBusyMs = 0;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[256];
        const ssize_t read = ::read(STDIN_FILENO, buffer, sizeof buffer - 1);
        if (read <= 0) {
            app.quit();
            return;
        }
        const QString command = QString::fromUtf8(buffer, int(read)).trimmed();
        if (command == u"focus password"_s)
            password->setFocus();
        else if (command == u"focus plain"_s)
            plain->setFocus();
        else if (command == u"hide plain"_s)
            plain->setEchoMode(QLineEdit::Password);
        else if (command.startsWith(u"slow paste "_s))
            pasteBusyMs = command.mid(11).toInt();
        else if (command.startsWith(u"set "_s))
            plain->setText(command.mid(4));
        else if (command == u"open closing"_s) {
            closing = std::make_unique<QWidget>();
            closing->setObjectName(u"closing"_s);
            closing->setWindowTitle(u"Closing"_s);
            closing->resize(200, 60);
            closing->show();
        } else if (command == u"open other"_s) {
            other = std::make_unique<QWidget>();
            other->setWindowTitle(u"Other"_s);
            auto *otherLayout = new QVBoxLayout(other.get());
            auto *otherField = new QLineEdit;
            otherField->setAccessibleName(u"other"_s);
            otherLayout->addWidget(otherField);
            QObject::connect(otherField, &QLineEdit::textChanged,
                             [](const QString &text) { report(u"other:"_s + text); });
            other->resize(300, 80);
            other->show();
            otherField->setFocus();
        } else if (command == u"clear"_s)
            plain->clear();
        else if (command == u"select all"_s) {
            plain->selectAll();
            // A programmatic selection does not own PRIMARY the way a mouse selection does.
            QGuiApplication::clipboard()->setText(plain->selectedText(), QClipboard::Selection);
        }
        report(u"ok"_s);
    });

    // Tells the tests whether a shortcut reached the window or was taken before it.
    struct KeyReporter : QObject {
        int &pasteBusyMs;
        explicit KeyReporter(int &busyMs)
            : pasteBusyMs(busyMs)
        {
        }
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
                const auto *key = static_cast<QKeyEvent *>(event);
                const bool dropdownKey = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Escape;
                if (((key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0
                     || dropdownKey)
                    && !key->isAutoRepeat())
                    report(u"key:"_s + QKeySequence(key->keyCombination()).toString());
                if (key->matches(QKeySequence::Paste) && pasteBusyMs > 0)
                    QThread::msleep(ulong(std::exchange(pasteBusyMs, 0)));
            }
            return false;
        }
    } keyReporter(pasteBusyMs);
    app.installEventFilter(&keyReporter);

    QObject::connect(&app, &QGuiApplication::focusWindowChanged, &app, [](QWindow *focusWindow) {
        if (focusWindow)
            report(u"focused"_s);
    });
    window.resize(400, 120);
    window.show();
    plain->setFocus();
    report(u"ready"_s);
    return app.exec();
}
