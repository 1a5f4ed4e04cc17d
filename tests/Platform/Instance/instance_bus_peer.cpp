// Another copy of the application as far as the bus can tell: a process with its own instance
// bus object, driven line by line on standard input, reporting what reaches it on standard output.
#include "Platform/Instance/DBusAppInstanceBus.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QHash>
#include <QSocketNotifier>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace
{
void say(const QString &line)
{
    std::printf("%s\n", line.toLocal8Bit().constData());
    std::fflush(stdout);
}

const QHash<QString, AppInstanceBus::Stance> stances{{QStringLiteral("starting"), AppInstanceBus::Stance::starting},
                                                     {QStringLiteral("serving"), AppInstanceBus::Stance::serving},
                                                     {QStringLiteral("givingWay"), AppInstanceBus::Stance::givingWay},
                                                     {QStringLiteral("quitting"), AppInstanceBus::Stance::quitting}};

QString nameOf(AppInstanceBus::HandOver answer)
{
    switch (answer) {
    case AppInstanceBus::HandOver::served:
        return QStringLiteral("served");
    case AppInstanceBus::HandOver::pending:
        return QStringLiteral("pending");
    case AppInstanceBus::HandOver::givingWay:
        return QStringLiteral("givingWay");
    case AppInstanceBus::HandOver::quitting:
        return QStringLiteral("quitting");
    case AppInstanceBus::HandOver::gone:
        return QStringLiteral("gone");
    }
    return {};
}
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    DBusAppInstanceBus bus(QDBusConnection::sessionBus(), QString::fromLocal8Bit(argv[1]));
    QObject::connect(&bus, &AppInstanceBus::callbackReceived, [](const QVariantMap &info, qint32 sender) {
        say(QStringLiteral("callback %1 %2").arg(sender).arg(info.value(QStringLiteral("sourcePID")).toInt()));
    });
    QObject::connect(&bus, &AppInstanceBus::openRequestReceived,
                     [](qint32 target) { say(QStringLiteral("open %1").arg(target)); });
    QObject::connect(&bus, &AppInstanceBus::activationRequested, [] { say(QStringLiteral("activate")); });
    QObject::connect(&bus, &AppInstanceBus::linksReceived,
                     [](const QStringList &links) { say(QStringLiteral("links %1").arg(links.join(u' '))); });
    QObject::connect(&bus, &AppInstanceBus::quitRequested, &app, [] {
        say(QStringLiteral("quit-requested"));
        QCoreApplication::quit();
    });

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&bus, &input] {
        char buffer[256];
        const ssize_t length = ::read(STDIN_FILENO, buffer, sizeof buffer - 1);
        if (length <= 0) {
            input.setEnabled(false);
            QCoreApplication::quit();
            return;
        }
        for (const QString &line : QString::fromLocal8Bit(buffer, int(length)).split(u'\n', Qt::SkipEmptyParts)) {
            const QStringList words = line.split(u' ');
            if (words.value(0) == QLatin1String("callback")) {
                bus.postCallback(words.value(1).toInt(), {{QStringLiteral("sourcePID"), words.value(2).toInt()}});
            } else if (words.value(0) == QLatin1String("links")) {
                // A launch that gives way: hands its links over, then ends.
                bus.postLinks(words.value(1).toInt(), words.mid(2));
                QCoreApplication::quit();
            } else if (words.value(0) == QLatin1String("activate")) {
                // A launch that gives way: brings the running copy forward, then ends.
                bus.activate(words.value(1).toInt());
                QCoreApplication::quit();
            } else if (words.value(0) == QLatin1String("busy")) {
                // A copy held up on its main thread, as by opening its window.
                say(QStringLiteral("busy"));
                ::usleep(useconds_t(words.value(1).toInt()) * 1000);
            } else if (words.value(0) == QLatin1String("quit")) {
                // Its event loop ends: what waits in it is never handled.
                QCoreApplication::quit();
            } else if (words.value(0) == QLatin1String("stance")) {
                bus.setStance(stances.value(words.value(1)));
                say(QStringLiteral("stance %1").arg(words.value(1)));
            } else if (words.value(0) == QLatin1String("ask")) {
                // A launch about to give way to that copy.
                const qint32 target = words.value(1).toInt();
                const QList<RunningCopy> copies = bus.otherCopies();
                const auto copy = std::find_if(copies.cbegin(), copies.cend(),
                                               [target](const RunningCopy &c) { return c.processID == target; });
                say(QStringLiteral("asked %1")
                        .arg(copy == copies.cend() ? QStringLiteral("nobody") : nameOf(bus.askToServe(*copy))));
            } else if (words.value(0) == QLatin1String("copies")) {
                QStringList copies;
                for (const RunningCopy &copy : bus.otherCopies())
                    copies << QStringLiteral("%1=%2").arg(copy.processID).arg(copy.location);
                say(QStringLiteral("copies owns=%1 %2").arg(int(bus.ownsName())).arg(copies.join(u',')));
            }
        }
    });
    // A copy that has started: it serves what others ask of it.
    bus.setStance(AppInstanceBus::Stance::serving);
    say(QStringLiteral("ready %1 %2")
            .arg(QCoreApplication::applicationPid())
            .arg(QDBusConnection::sessionBus().baseService()));
    return app.exec();
}
