// The floor under the cold start: a Qt program that does nothing but show a tray icon, launched
// beside the application in the same run, so a loaded machine shows up in both figures alike.
#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QSystemTrayIcon>

#include <cstdio>

int main(int argc, char *argv[])
{
    // The same platform choice the application makes.
    if (qEnvironmentVariableIsSet("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    QPixmap pixmap(22, 22);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0x8b, 0x5c, 0xf6));
    painter.drawEllipse(pixmap.rect().adjusted(3, 3, -3, -3));
    painter.end();
    QSystemTrayIcon icon{QIcon(pixmap)};
    (void)QSystemTrayIcon::isSystemTrayAvailable();
    icon.show();
    std::printf("[Nolvar] tray ready\n[Nolvar] started\n");
    std::fflush(stdout);
    return app.exec();
}
