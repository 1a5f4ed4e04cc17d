// Sleep and wake played by the test: each call emits the signal the desktop would.
#pragma once

#include "Platform/Power/SleepWakeMonitor.h"

class ScriptedSleepWakeMonitor final : public SleepWakeMonitor
{
    Q_OBJECT

public:
    using SleepWakeMonitor::SleepWakeMonitor;

    void sleep() { Q_EMIT willSleep(); }
    void wake() { Q_EMIT didWake(); }
    void wakeScreens() { Q_EMIT screensDidWake(); }
};
