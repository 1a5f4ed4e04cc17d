// The machine's sleep and wake as the desktop reports them: about to sleep, woke up, and the
// screens came back on.
#pragma once

#include <QObject>

class SleepWakeMonitor : public QObject
{
    Q_OBJECT

public:
    ~SleepWakeMonitor() override = default;

Q_SIGNALS:
    // The machine is about to suspend or hibernate.
    void willSleep();
    // The machine has resumed.
    void didWake();
    // The screen saver went off (the user is back); may come without any sleep before it.
    void screensDidWake();

protected:
    explicit SleepWakeMonitor(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
};
