// Sleep and wake from logind's PrepareForSleep on the system bus, and the screens waking from the
// session bus's ScreenSaver ActiveChanged(false). Either bus may be missing: that side stays silent.
#pragma once

#include "Platform/Power/SleepWakeMonitor.h"

#include <QDBusConnection>

class LogindSleepWakeMonitor final : public SleepWakeMonitor
{
    Q_OBJECT

public:
    // Watches the two standard buses.
    explicit LogindSleepWakeMonitor(QObject *parent = nullptr);
    // Watches the given buses (tests hand in a private one).
    LogindSleepWakeMonitor(const QDBusConnection &systemBus, const QDBusConnection &sessionBus,
                           QObject *parent = nullptr);

    // Whether each watch could be set up; informational only.
    [[nodiscard]] bool watchesSleep() const { return m_watchesSleep; }
    [[nodiscard]] bool watchesScreens() const { return m_watchesScreens; }

private Q_SLOTS:
    void onPrepareForSleep(bool starting);
    void onScreenSaverActiveChanged(bool active);

private:
    bool m_watchesSleep = false;
    bool m_watchesScreens = false;
};
