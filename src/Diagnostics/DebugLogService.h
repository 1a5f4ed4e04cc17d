// The structured event log: cleans every event, then hands it to the journal, the crash
// reporter, live subscribers and the stored DebugEvent rows (batched saves, daily pruning).
#pragma once

#include "Core/EventLog.h"
#include "Diagnostics/PendingEventRecord.h"
#include "Models/DebugEvent.h"

#include <QDateTime>
#include <QObject>
#include <QVariantMap>

#include <functional>
#include <map>
#include <memory>

class ApplicationsInSight;
class Clock;
class LoggedEventReporter;
class EventJournal;
class ModelContainer;
class ModelContext;
class SettingsStore;

class DebugLogService : public QObject, public EventLog
{
    Q_OBJECT

public:
    // A stored event reaches the store this long after log, and a burst is saved once this long
    // after its last insertion.
    static constexpr qint64 storeDelayMs = 1200;
    static constexpr qint64 pruneIntervalMs = 300'000;
    static constexpr int pruneBatchLimit = 500;

    // `journal` may be null (no journal file). Lives on the main thread.
    DebugLogService(ModelContainer &container, Clock &clock, SettingsStore &settings,
                    std::unique_ptr<EventJournal> journal, LoggedEventReporter &crashReports,
                    QObject *parent = nullptr);
    // The store is asked for on the first stored row or read, not before: opening it at launch
    // would hold the tray back. Events logged until then wait for it in order.
    DebugLogService(std::function<ModelContainer &()> container, Clock &clock, SettingsStore &settings,
                    std::unique_ptr<EventJournal> journal, LoggedEventReporter &crashReports,
                    QObject *parent = nullptr);
    ~DebugLogService() override;

    // Set before the first event: every event is also cleaned of these applications, and the
    // host an event names joins those dictated into. They must outlive the log.
    void cleanOfApplications(ApplicationsInSight &applications) { m_applicationsInSight = &applications; }

    // Any thread; returns once the journal and the crash reporter have the event. `payload`
    // keys are snake_case and include "step". Publication and storage follow on the main thread.
    void log(EventKind kind, const QString &message, const QString &host = {},
             const QVariantMap &payload = {}) override;

    // Main thread: the newest stored events, newest first.
    [[nodiscard]] QList<std::shared_ptr<DebugEvent>> recent(int limit) const;
    // Main thread: stored events at or after `since`, newest first.
    [[nodiscard]] QList<std::shared_ptr<DebugEvent>> recent(const QDateTime &since, int limit) const;
    // Main thread: saves what waits for the batched save (the last step of termination).
    void flushPendingSaveNow();
    // Blocks until every journal line queued so far is on disk (the process is about to end).
    void finishJournalWrites();

    // The journal file, or null when the log keeps none.
    [[nodiscard]] EventJournal *journal() const { return m_journal.get(); }
    // The privacy switch of the journal (on when never set).
    [[nodiscard]] bool jsonlEnabled() const;
    // Removes the journal file: the switch turned off, or local data wiped at sign-out.
    void deleteJSONLFile();
    // Estimated backend dollars of the last `hours` hours, summed from the journal.
    [[nodiscard]] double recentCostEstimateUSDFromJSONL(int hours) const;

    // Callers that log performance events echo them on the console while this is on.
    [[nodiscard]] bool perfConsoleLoggingEnabled() const;

    [[nodiscard]] static bool publishesLive(EventKind kind);
    [[nodiscard]] static bool persistsInStore(EventKind kind);

    // Backend cost estimates in US dollars, for the "estimated_cost_usd" payload key.
    [[nodiscard]] static qint64 estimateTokens(const QString &text);
    [[nodiscard]] static double costForPolish(const QString &input, const QString &output);
    [[nodiscard]] static double costForTranscribe(double audioSeconds);

    // Sorted-key compact JSON of a payload; the empty text for an empty payload.
    [[nodiscard]] static QString payloadJSONString(const QVariantMap &payload);

Q_SIGNALS:
    // Every event published live, on the main thread, before it is stored. It carries the
    // cleaned message and payload only.
    void didLog(const std::shared_ptr<const DebugEvent> &event);

private:
    void deliver(const PendingEventRecord &record, const QString &retryPayloadJSON);
    void insertStored(const std::shared_ptr<DebugEvent> &event, const QDateTime &now);
    void bridgeToCrashReports(const PendingEventRecord &record) const;
    void scheduleBatchedSave();
    void schedulePruneIfNeeded(const QDateTime &now);
    void pruneIfNeeded(const QDateTime &now);
    void prune(const QDateTime &now);

    [[nodiscard]] ModelContext &storeContext() const;

    const std::function<ModelContainer &()> m_container;
    Clock &m_clock;
    SettingsStore &m_settings;
    const std::unique_ptr<EventJournal> m_journal;
    LoggedEventReporter &m_crashReports;
    ApplicationsInSight *m_applicationsInSight = nullptr;
    QDateTime m_lastPrunedAt;
    // Rows still in their wait before insertion, by the timer that inserts them: termination
    // inserts them at once rather than losing the last moment's events.
    struct WaitingRow {
        std::shared_ptr<DebugEvent> event;
        QDateTime now;
    };
    std::map<quint64, WaitingRow> m_waitingRows;
    // Timer ids of the pending batched save and pruning pass; 0 when none.
    quint64 m_saveTimer = 0;
    quint64 m_pruneTimer = 0;
};
