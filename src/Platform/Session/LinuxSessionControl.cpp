#include "Platform/Session/LinuxSessionControl.h"

#include "Core/EventLog.h"

#include <QCoro/QCoroSignal>

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

using namespace Qt::StringLiterals;

LinuxSessionControl::LinuxSessionControl(QDBusConnection sessionBus, QDBusConnection systemBus,
                                         std::unique_ptr<DisplayPower> displayPower, Clock &clock, EventLog &eventLog,
                                         int timeoutMs)
    : m_sessionBus(std::move(sessionBus))
    , m_systemBus(std::move(systemBus))
    , m_eventLog(eventLog)
    , m_timeoutMs(timeoutMs)
    , m_displayPower(std::move(displayPower))
    , m_displaySleep(*m_displayPower, clock, eventLog)
{
}

QCoro::Task<bool> LinuxSessionControl::call(QDBusConnection bus, QString service, QString path, QString interface,
                                            QString method, QVariantList arguments)
{
    if (!bus.isConnected())
        co_return false;
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    // The bus ends the call with an error once the time is up: a desktop whose screen saver never
    // answers cannot hold the command.
    QDBusPendingCallWatcher watcher(bus.asyncCall(message, m_timeoutMs));
    if (!watcher.isFinished())
        co_await qCoro(&watcher, &QDBusPendingCallWatcher::finished);
    const QDBusPendingReply<> reply = watcher;
    if (reply.isError()) {
        m_eventLog.log(EventKind::error, u"Session request failed"_s, {},
                       {{u"step"_s, u"session.call"_s}, {u"service"_s, service}, {u"method"_s, method},
                        {u"error"_s, reply.error().name()}});
        co_return false;
    }
    co_return true;
}

QCoro::Task<bool> LinuxSessionControl::lockScreen()
{
    // String literals stay out of the awaited expressions: g++ 12 miscompiles them there.
    const QString screenSaver = u"org.freedesktop.ScreenSaver"_s;
    const QString screenSaverPath = u"/org/freedesktop/ScreenSaver"_s;
    const QString lock = u"Lock"_s;
    const bool locked = co_await call(m_sessionBus, screenSaver, screenSaverPath, screenSaver, lock, {});
    if (locked)
        co_return true;
    // logind tells the session's own locker; the empty id names the caller's session.
    const QVariantList session{qEnvironmentVariable("XDG_SESSION_ID")};
    const QString login = u"org.freedesktop.login1"_s;
    const QString loginPath = u"/org/freedesktop/login1"_s;
    const QString manager = u"org.freedesktop.login1.Manager"_s;
    const QString lockSession = u"LockSession"_s;
    const bool asked = co_await call(m_systemBus, login, loginPath, manager, lockSession, session);
    co_return asked;
}

QCoro::Task<bool> LinuxSessionControl::sleepDisplay()
{
    co_return m_displaySleep.sleepNow();
}
