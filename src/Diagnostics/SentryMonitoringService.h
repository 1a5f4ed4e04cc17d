// The only door to the crash-report client: starts it once with its hooks, seeds the scope with
// facts about this machine, mirrors logged events as breadcrumbs and error reports, and lets a
// failure be reported under a dotted signature, within a dedupe window and a daily budget.
#pragma once

#include "Core/FaultReporter.h"
#include "Diagnostics/SentryEventBudgetPolicy.h"
#include "Diagnostics/CrashReportSink.h"
#include "Platform/CrashReporting/CrashEvent.h"

#include <QMutex>
#include <QVariantMap>

#include <memory>
#include <optional>

class Clock;
class CrashReportClient;
class SettingsStore;

class SentryMonitoringService final : public CrashReportSink, public FaultReporter
{
public:
    using ErrorValue = Fault;

    static constexpr double dedupeWindowSeconds = 300;
    static constexpr qint64 maxEventsPerDay = 20;
    static constexpr qsizetype maxLedgerEntries = 500;
    static constexpr int maxBreadcrumbs = 200;
    static constexpr char budgetDayKey[] = "nolvar.sentry.eventBudget.day";
    static constexpr char budgetCountKey[] = "nolvar.sentry.eventBudget.count";

    // Without a `dsn` the wrapper never starts and every operation does nothing.
    SentryMonitoringService(const QString &dsn, SettingsStore &settings, Clock &clock, std::unique_ptr<CrashReportClient> client);
    ~SentryMonitoringService() override;

    // The process's wrapper: the configured key, the standard settings, the system clock and
    // the outbox in our private data folder.
    static SentryMonitoringService &shared();

    void start();
    [[nodiscard]] bool isEnabled() const override;
    // The previous run ended in a crash; false while reporting has not started.
    [[nodiscard]] bool crashedLastRun() const;

    void captureFailure(const QString &signature, const QString &message, Severity level, const QVariantMap &extra) override;
    // With an empty `signature` the error's own (type|domain|code) is used.
    void capture(const ErrorValue &error, const QString &signature = {}, const QVariantMap &extra = {});
    void capture(const QString &signature, const Fault &error, const QVariantMap &extra = {}) override
    {
        capture(error, signature, extra);
    }
    void addBreadcrumb(const QString &kindRaw, const QString &message, const QString &host, const QVariantMap &payload) override;
    void bindUser(const std::optional<QString> &id);
    void updateAudioRouteContext(quint64 epoch, const QString &inputTransport, bool outputIsBluetooth, int deviceCount,
                                 bool userPinActive, bool runtimeOverrideActive);

    // "2026-1-5": year, month and day in local time, without leading zeros.
    [[nodiscard]] static QString dayStamp(const QDateTime &date);
    // The budget signature of an outgoing event, "event:" included.
    [[nodiscard]] static QString signature(const CrashEvent &event);
    [[nodiscard]] static QString signature(const ErrorValue &error);

    // The before-send and before-breadcrumb hooks, as the client calls them.
    [[nodiscard]] std::optional<CrashEvent> sanitizeAndDeduplicate(CrashEvent event);
    [[nodiscard]] static CrashBreadcrumb sanitizeBreadcrumb(CrashBreadcrumb breadcrumb);

private:
    [[nodiscard]] bool allow(const QString &signature);
    void seedScope();
    [[nodiscard]] static QVariantMap sanitizedExtra(const QVariantMap &extra);

    QString m_dsn;
    SettingsStore &m_settings;
    Clock &m_clock;
    std::unique_ptr<CrashReportClient> m_client;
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
