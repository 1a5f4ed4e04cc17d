// A small chat window for the chat-switch tests: a sidebar of chat titles and a search field that
// Ctrl+K opens. It reports on stdout "ready", "switcher" when Ctrl+K arrives, "search:<text>" as
// the field changes and "open:<text>" when Return confirms the search; it quits when stdin closes.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace
{
void report(const QString &line)
{
    QTextStream out(stdout);
    out << line << '\n';
    out.flush();
}

// Ctrl+K anywhere in the window opens the switcher, as chat applications do.
struct SwitcherShortcut : QObject {
    QLineEdit *search = nullptr;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_K || key->modifiers() != Qt::ControlModifier || key->isAutoRepeat())
            return false;
        search->clear();
        search->setFocus();
        report(u"switcher"_s);
        return true;
    }
};
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(u"Chat target"_s);
    auto *layout = new QVBoxLayout(&window);
    auto *search = new QLineEdit;
    search->setAccessibleName(u"search"_s);
    layout->addWidget(search);
    layout->addWidget(new QLabel(u"Recent chats"_s));
    for (const QString &title : {u"Marketing plan"_s, u"Rust learning"_s, u"12:30"_s})
        layout->addWidget(new QPushButton(title));
    QObject::connect(search, &QLineEdit::textChanged, [](const QString &text) { report(u"search:"_s + text); });
    QObject::connect(search, &QLineEdit::returnPressed, [search] { report(u"open:"_s + search->text()); });

    SwitcherShortcut shortcut;
    shortcut.search = search;
    app.installEventFilter(&shortcut);

    // The test closes stdin when it is done with the window.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&app] {
        char buffer[64];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
            app.quit();
    });

    window.show();
    window.activateWindow();
    QTimer::singleShot(0, [] { report(u"ready"_s); });
    return app.exec();
}
