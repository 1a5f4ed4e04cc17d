// The user's notices while Nolvar's window may be closed: desktop notifications through the
// session's notification server (org.freedesktop.Notifications).
#pragma once

#include <QDBusConnection>
#include <QObject>

#include <functional>

class DesktopNotices final : public QObject
{
    Q_OBJECT

public:
    explicit DesktopNotices(const QDBusConnection &bus, QObject *parent = nullptr);

    // Sends the notice, with the desktop's warning or information icon; `undelivered` runs when
    // no notification server took it.
    void show(const QString &title, const QString &message, bool warning, std::function<void()> undelivered = {});

private:
    QDBusConnection m_bus;
};
