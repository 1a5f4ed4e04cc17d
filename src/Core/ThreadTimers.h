// The timers of one thread, kept as Qt's own timer ids on that thread's event dispatcher. A timer
// costs no object of its own: nothing is made, connected or deleted for it, and one that fires
// posts nothing, so a clock that runs many short timers a second (a moving picture's frames)
// wakes its thread once per timer and no more.
#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <unordered_map>

class ThreadTimers final : public QObject
{
public:
    // The calling thread's timers, made on its first call and gone with the thread.
    [[nodiscard]] static ThreadTimers &ofCurrentThread();

    // Calls `fire` once after `delayMs`, or every `delayMs` until it returns false or the timer is
    // stopped; the id to stop it with. Called on this object's thread only, as is stop().
    int start(qint64 delayMs, bool repeating, Qt::TimerType type, std::function<bool()> fire);
    // Stopping a timer that has fired or was stopped is harmless.
    void stop(int timerId);

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    ThreadTimers() = default;

    struct Timer {
        bool repeating = false;
        // Shared, so that a timer stopped by its own callback is not destroyed while it runs.
        std::shared_ptr<std::function<bool()>> fire;
    };
    std::unordered_map<int, Timer> m_timers;
};
