// The only door to the crash-report client: starts it once with its hooks, seeds the scope with
// facts about this machine, mirrors logged events as breadcrumbs and error reports, and lets a
// failure be reported under a dotted signature, within a dedupe window and a daily budget.
// What comes in is cleaned once, where it comes in: the event log's records arrive cleaned;
// faults, failures and breadcrumbs from anywhere else are cleaned here.
#pragma once

#include "Core/FaultReporter.h"
#include "Diagnostics/ApplicationsInSight.h"
#include "Diagnostics/SentryEventBudgetPolicy.h"
#include "Diagnostics/LoggedEventReporter.h"
#include "Platform/CrashReporting/CrashLevel.h"
#include "Platform/CrashReporting/CrashEvent.h"

#include <QMutex>
#include <QVariantMap>

#include <memory>
#include <optional>

class Clock;
class CrashReportClient;
class SettingsStore;

class SentryMonitoringService final : public LoggedEventReporter, public FaultReporter
{
public:
    static constexpr double dedupeWindowSeconds = 300;
    static constexpr qint64 maxEventsPerDay = 20;
    static constexpr qsizetype maxLedgerEntries = 500;
    static constexpr int maxBreadcrumbs = 200;

    // Without a `dsn` the wrapper never starts and every operation does nothing.
    SentryMonitoringService(const QString &dsn, SettingsStore &settings, Clock &clock, std::unique_ptr<CrashReportClient> client);
    ~SentryMonitoringService() override;

    void start();
    [[nodiscard]] bool isEnabled() const override;
    // The applications every report and breadcrumb is cleaned of, besides those it names itself;
    // the event log cleans its records of them too.
    [[nodiscard]] ApplicationsInSight &applicationsInSight() { return m_applicationsInSight; }
    // The previous run ended in a crash; false while reporting has not started.
    [[nodiscard]] bool crashedLastRun() const;

    // A failure as a message report at `level` (Error or Warning); message and extra are cleaned here.
    void captureFailure(const QString &signature, const QString &message, CrashLevel level, const QVariantMap &extra);
    // With an empty `signature` the error's own (type|domain|code) is used; description and extra
    // are cleaned here.
    void capture(const QString &signature, const Fault &error, const QVariantMap &extra = {}) override;
    // A breadcrumb of an event that did not come through the event log; cleaned here.
    void addBreadcrumb(EventKind kind, const QString &message, const QString &host, const QVariantMap &payload);

    // The event log's records, already cleaned.
    void addBreadcrumb(const PendingEventRecord &event) override;
    void captureLoggedError(const QString &signature, const PendingEventRecord &event) override;
    void bindUser(const std::optional<QString> &id);
    void updateAudioRouteContext(quint64 epoch, const QString &inputTransport, bool outputIsBluetooth, int deviceCount,
                                 bool userPinActive, bool runtimeOverrideActive);

    // "2026-1-5": year, month and day in local time, without leading zeros.
    [[nodiscard]] static QString dayStamp(const QDateTime &date);
    // The budget signature of an outgoing event, "event:" included.
    [[nodiscard]] static QString signature(const CrashEvent &event);
    [[nodiscard]] static QString signature(const Fault &error);

    // The before-send hook, as the client calls it: strips who the user is beyond the id and
    // the machine's name, and applies the budget. Contents were cleaned where they came in.
    [[nodiscard]] std::optional<CrashEvent> sanitizeAndDeduplicate(CrashEvent event);

private:
    [[nodiscard]] bool allow(const QString &signature);
    // The applications a report with this extra data is cleaned of.
    [[nodiscard]] QStringList applicationsOf(const QVariantMap &extra) const;
    void seedScope();
    void sendFailure(const QString &signature, CrashLevel level, const QString &cleanMessage, const QVariantMap &cleanExtra);

    QString m_dsn;
    SettingsStore &m_settings;
    Clock &m_clock;
    std::unique_ptr<CrashReportClient> m_client;
    ApplicationsInSight m_applicationsInSight;
    // The hooks hold this weakly: a hook that runs after the wrapper is gone drops its event.
    std::shared_ptr<SentryMonitoringService *> m_self;

    mutable QMutex m_stateLock;
    bool m_isStarted = false;

    QMutex m_ledgerLock;
    SentryEventBudgetPolicy::State m_budgetState;
    bool m_budgetHydrated = false;
    // Orders the writes of the day and count; taken while `m_ledgerLock` is held, never the reverse.
    QMutex m_persistLock;
};
