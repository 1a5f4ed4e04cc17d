// Locking through the desktop's screen saver on the session bus, else through logind on the
// system bus; the display turned off through the X server's power management (DPMS).
#pragma once

#include "Platform/Session/SessionControl.h"

#include <QDBusConnection>

class EventLog;
class X11Connection;

class LinuxSessionControl final : public SessionControl
{
public:
    static constexpr int defaultTimeoutMs = 3000;

    // `systemBus` is where logind answers; tests give a bus without it. Each bus call fails after
    // `timeoutMs` without an answer.
    LinuxSessionControl(QDBusConnection sessionBus, QDBusConnection systemBus, X11Connection &x11, EventLog &eventLog,
                        int timeoutMs = defaultTimeoutMs);

    QCoro::Task<bool> lockScreen() override;
    QCoro::Task<bool> sleepDisplay() override;

private:
    // True when the call was answered without an error.
    QCoro::Task<bool> call(QDBusConnection bus, QString service, QString path, QString interface, QString method,
                           QVariantList arguments);

    QDBusConnection m_sessionBus;
    QDBusConnection m_systemBus;
    X11Connection &m_x11;
    EventLog &m_eventLog;
    int m_timeoutMs;
};
