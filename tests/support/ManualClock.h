// A clock that only moves when told to: tests advance it instead of sleeping.
#pragma once

#include "Core/Clock.h"

#include <map>

class ManualClock final : public Clock
{
public:
    // `monotonicStartMs` is what monotonicMs() reads before the first advance: a test that sets
    // it elsewhere than 0 sees a deadline or a stamp taken as a plain offset instead of "now + x".
    explicit ManualClock(const QDateTime &start = QDateTime(QDate(2026, 1, 15), QTime(9, 0), Qt::UTC),
                         qint64 monotonicStartMs = 0);

    [[nodiscard]] QDateTime now() const override;
    [[nodiscard]] qint64 monotonicMs() const override;
    TimerId schedule(qint64 delayMs, QObject *context, std::function<void()> callback) override;
    TimerId scheduleRepeating(qint64 intervalMs, QObject *context, std::function<void()> callback) override;
    void cancel(TimerId id) override;

    // Moves time forward, firing every due callback in time order (callbacks may schedule more).
    // Callbacks due at the same instant fire in the order they were scheduled, those a callback
    // queues for its own instant included, which run before the clock moves on.
    void advance(qint64 ms);
    // Moves the wall clock only, as when the user changes the system time.
    void setNow(const QDateTime &now);
    [[nodiscard]] int pendingCount() const;
    // Milliseconds until the earliest pending callback is due; -1 when none is pending.
    [[nodiscard]] qint64 nextDueInMs() const;

private:
    struct Entry {
        qint64 dueMs;
        qint64 intervalMs; // 0 for one-shot
        bool hasContext;
        QPointer<QObject> context;
        std::function<void()> callback;
    };

    [[nodiscard]] qint64 elapsedMs() const { return m_monotonicMs - m_monotonicStartMs; }

    QDateTime m_wallStart;
    qint64 m_wallOffsetMs = 0;
    qint64 m_monotonicStartMs;
    qint64 m_monotonicMs;
    // In id order, which is the order of scheduling: the first of the entries due together fires first.
    TimerId m_nextId = 1;
    std::map<TimerId, Entry> m_entries;
};
