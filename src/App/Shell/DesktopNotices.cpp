/*
 * Sends a notice over D-Bus without blocking and learns from the reply whether a server took it.
 * On an error the caller's fallback runs, later and from the event loop.
 */
#include "App/Shell/DesktopNotices.h"

#include "App/Shell/ShellLogging.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

using namespace Qt::StringLiterals;

DesktopNotices::DesktopNotices(const QDBusConnection &bus, QObject *parent)
    : QObject(parent)
    , m_bus(bus)
{
}

void DesktopNotices::show(const QString &title, const QString &message, bool warning, std::function<void()> undelivered)
{
    QDBusMessage notify = QDBusMessage::createMethodCall(u"org.freedesktop.Notifications"_s, u"/org/freedesktop/Notifications"_s,
                                                         u"org.freedesktop.Notifications"_s, u"Notify"_s);
    // Application, no notice to replace, the theme's icon for its kind, the texts, no actions, no
    // hints, and the server's own display time.
    const QString icon = warning ? u"dialog-warning"_s : u"dialog-information"_s;
    // QtDBus derives the wire types from the C++ ones: Notify expects an unsigned id, hence 0U,
    // and a signed timeout last.
    notify << u"Nolvar"_s << 0U << icon << title << message << QStringList() << QVariantMap() << -1;
    // As a child of this object the watcher dies with it, and a fallback still pending then never
    // runs.
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(notify), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [watcher, undelivered = std::move(undelivered)] {
                watcher->deleteLater();
                if (!watcher->isError())
                    return;
                qCInfo(lcShell).noquote() << "no notification server took the notice:" << watcher->error().message();
                // The default argument is an empty function, and calling one would throw.
                if (undelivered)
                    undelivered();
            });
}
