// Locking through the desktop's screen saver on the session bus, else through logind on the
// system bus; the display turned off through the display server's power management.
#pragma once

#include "Platform/Session/DisplayPower.h"
#include "Platform/Session/DisplaySleep.h"
#include "Platform/Session/SessionControl.h"

#include <QDBusConnection>

#include <memory>

class Clock;
class EventLog;

class LinuxSessionControl final : public SessionControl
{
public:
    static constexpr int defaultTimeoutMs = 3000;

    // `systemBus` is where logind answers; tests give a bus without it. Each bus call fails after
    // `timeoutMs` without an answer.
    LinuxSessionControl(QDBusConnection sessionBus, QDBusConnection systemBus, std::unique_ptr<DisplayPower> displayPower,
                        Clock &clock, EventLog &eventLog, int timeoutMs = defaultTimeoutMs);

    QCoro::Task<bool> lockScreen() override;
    QCoro::Task<bool> sleepDisplay() override;

private:
    // True when the call was answered without an error.
    QCoro::Task<bool> call(QDBusConnection bus, QString service, QString path, QString interface, QString method,
                           QVariantList arguments);

    QDBusConnection m_sessionBus;
    QDBusConnection m_systemBus;
    EventLog &m_eventLog;
    int m_timeoutMs;
    std::unique_ptr<DisplayPower> m_displayPower;
    DisplaySleep m_displaySleep;
};
