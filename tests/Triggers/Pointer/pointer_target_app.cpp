// A window under the pointer that reports every button it receives ("press:1", "release:1",
// "double:1"), so the tests can tell that the gesture's clicks still reach the application.
// Announces "ready X Y" with the desktop position of its centre once it is shown.
#include <QApplication>
#include <QMouseEvent>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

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

class ClickReporter final : public QWidget
{
protected:
    void mousePressEvent(QMouseEvent *event) override { report(u"press:"_s + QString::number(int(event->button()))); }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        report(u"release:"_s + QString::number(int(event->button())));
    }
    void mouseDoubleClickEvent(QMouseEvent *event) override
    {
        report(u"double:"_s + QString::number(int(event->button())));
    }
};
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ClickReporter window;
    window.resize(400, 300);
    window.show();
    window.activateWindow();
    // The window manager places the window on its own time: report where it ended up.
    QTimer::singleShot(300, &window, [&window] {
        const QPoint centre = window.mapToGlobal(window.rect().center());
        report(u"ready %1 %2"_s.arg(centre.x()).arg(centre.y()));
    });
    // The test closes our input when it is done with us.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&app] {
        char buffer[256];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
            app.quit();
    });
    return app.exec();
}
