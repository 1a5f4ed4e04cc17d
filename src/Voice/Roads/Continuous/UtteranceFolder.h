// The private folder of always-on recordings: where it is, and the sweep that removes the files
// left in it for hours, once at start and every half hour after, off the main thread.
#pragma once

#include "Core/Clock.h"

#include <QDateTime>
#include <QObject>
#include <QString>

class EventLog;

class UtteranceFolder final : public QObject
{
    Q_OBJECT

public:
    static constexpr double staleHours = 4.0;
    static constexpr qint64 sweepPeriodMs = 30LL * 60 * 1000;

    struct CleanupResult {
        int deletedCount = 0;
        qint64 freedBytes = 0;
    };

    // Sweeps once now and every sweepPeriodMs after.
    UtteranceFolder(Clock &clock, EventLog &eventLog);
    ~UtteranceFolder() override;

    // Created on demand; empty when it cannot be made safe.
    [[nodiscard]] static QString path();
    // Deletes the files of `folder` last modified before now − maxAgeHours (one at the cut-off
    // stays); never follows a symbolic link. The count and bytes freed.
    static CleanupResult cleanupStale(const QString &folder, const QDateTime &now, double maxAgeHours);

private:
    void sweep();
    void logCleanup(const CleanupResult &result);

    Clock &m_clock;
    EventLog &m_log;
    Clock::TimerId m_timer = 0;
};
