// A small window for the delivery tests to paste into: a plain field and a password field.
// It reports every change on stdout ("plain:<text>", "password:<text>", "other:<text>", "enter") and takes
// "focus plain" / "focus password" on stdin. Key presses with Control or Alt held, Tab and Escape
// are reported ("key:<sequence>"), and "set <text>" / "select all" / "clear" fill, select and empty the plain field; "hide plain"
// turns the plain field into a password field where it stands. "slow paste
// <ms>" keeps the window busy for that long when Control+V comes, as a window still settling in is.
// "focused" comes once the window holds the keyboard focus: keys posted before that can go astray.
// "open other" shows a second window with a field of its own ("other") and gives it the focus.
// "open closing", sent before it, has what closes while a read runs come before that field, as
// the accessibility bus shows it: among the application's windows, one gone by the time its place
// is asked for and one gone by the time it is asked anything, and in the other window, ahead of
// the field, rows that go while they are read.
#include <QAccessibleObject>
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
// Whether the application's tree shows what closes while a read runs ("open closing").
bool g_closing = false;

// Something on its way out, listed by its parent and gone a moment later: its path is no longer
// found, so every question about it from then on fails at once. A new one stands in the same
// place at every listing, so that every read meets one.
class GoingAccessible final : public QAccessibleInterface
{
public:
    enum class Goes {
        // Once it has been listed: a window closed just before the read.
        whenListed,
        // Once it has told its states: it passed for showing, and its children cannot be counted.
        afterItsStates,
        // Once it has told how many children it has: none of them can be asked for.
        afterItsChildCount,
    };

    static QAccessibleInterface *listed(const QAccessibleInterface *parent, QAccessible::Role role, Goes goes)
    {
        auto *going = new GoingAccessible(const_cast<QAccessibleInterface *>(parent), role, goes);
        going->m_id = QAccessible::registerAccessibleInterface(going);
        if (goes == Goes::whenListed)
            going->goAway();
        return going;
    }

    bool isValid() const override { return true; }
    QObject *object() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return m_parent; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override
    {
        if (m_goes == Goes::afterItsChildCount)
            goAway();
        return 1;
    }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text) const override { return u"closing"_s; }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override { return {0, 0, 200, 40}; }
    QAccessible::Role role() const override { return m_role; }
    QAccessible::State state() const override
    {
        if (m_goes == Goes::afterItsStates)
            goAway();
        // Showing, and not focused.
        return {};
    }

private:
    GoingAccessible(QAccessibleInterface *parent, QAccessible::Role role, Goes goes)
        : m_parent(parent)
        , m_role(role)
        , m_goes(goes)
    {
    }

    // Queued behind the answer being given now, so it is gone before the next question comes.
    void goAway() const
    {
        QMetaObject::invokeMethod(
            qApp,
            [id = m_id] {
                if (QAccessible::accessibleInterface(id) != nullptr)
                    QAccessible::deleteAccessibleInterface(id);
            },
            Qt::QueuedConnection);
    }

    QAccessibleInterface *m_parent;
    QAccessible::Role m_role;
    Goes m_goes;
    QAccessible::Id m_id = 0;
};

using Goes = GoingAccessible::Goes;

// An accessible object that, once "open closing" was sent, lists two entries on their way out at
// `at`, ahead of its own children from there on.
template <typename Base, int at>
class WithEntriesGoing : public Base
{
public:
    using Base::Base;
    int childCount() const override { return Base::childCount() + (g_closing ? 2 : 0); }
    QAccessibleInterface *child(int index) const override
    {
        if (!g_closing || index < at)
            return Base::child(index);
        if (index < at + 2)
            return going(index - at);
        return Base::child(index - 2);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const int index = Base::indexOfChild(child);
        return g_closing && index >= at ? index + 2 : index;
    }

protected:
    // The entry in the first (0) or second (1) of the two places.
    [[nodiscard]] virtual QAccessibleInterface *going(int place) const = 0;
};

// The application's windows, with two closed just before the read listed after the first: a place
// whose window is gone by the time it is asked for, and a window gone once it has been listed.
class ApplicationAccessible final : public WithEntriesGoing<QAccessibleApplication, 1>
{
    QAccessibleInterface *going(int place) const override
    {
        return place == 0 ? nullptr : GoingAccessible::listed(this, QAccessible::Window, Goes::whenListed);
    }
};

// The other window, with two rows ahead of its field that go while they are read.
class OtherWindowAccessible final : public WithEntriesGoing<QAccessibleWidget, 0>
{
public:
    explicit OtherWindowAccessible(QWidget *window)
        : WithEntriesGoing(window, QAccessible::Window)
    {
    }

private:
    QAccessibleInterface *going(int place) const override
    {
        return GoingAccessible::listed(this, QAccessible::ListItem,
                                       place == 0 ? Goes::afterItsStates : Goes::afterItsChildCount);
    }
};

QAccessibleInterface *accessibleFactory(const QString &, QObject *object)
{
    if (object == qApp)
        return new ApplicationAccessible;
    if (object != nullptr && object->isWidgetType() && object->objectName() == u"other"_s)
        return new OtherWindowAccessible(static_cast<QWidget *>(object));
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
    QAccessible::installFactory(accessibleFactory);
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
        else if (command == u"open closing"_s)
            g_closing = true;
        else if (command == u"open other"_s) {
            other = std::make_unique<QWidget>();
            other->setObjectName(u"other"_s);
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
