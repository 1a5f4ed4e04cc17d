// A window in front that reports every key it receives ("press:Space", "release:F5"), so the
// tests can tell that the hotkey's keys still reach the application in front. It quits when its
// stdin closes.
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QSocketNotifier>
#include <QWindow>

#include <cstdio>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace
{
void report(const QString &line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

class KeyReporter final : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool press = event->type() == QEvent::KeyPress;
        if ((press || event->type() == QEvent::KeyRelease) && watched->isWidgetType()) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (!key->isAutoRepeat())
                report((press ? u"press:"_s : u"release:"_s) + QKeySequence(key->key()).toString());
        }
        return false;
    }
};
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    KeyReporter reporter;
    app.installEventFilter(&reporter);
    QLineEdit field;
    field.resize(400, 60);
    // Ready once the window manager has put the window in front: keys sent earlier go elsewhere.
    QObject::connect(&app, &QGuiApplication::focusWindowChanged, &app, [&field](QWindow *window) {
        if (window != nullptr && window == field.windowHandle())
            report(u"ready"_s);
    });
    field.show();
    field.activateWindow();
    field.setFocus();
    // The test closes our input when it is done with us; until then it waits for us to go.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&app] {
        char buffer[256];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
            app.quit();
    });
    return app.exec();
}
