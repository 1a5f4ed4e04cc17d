/*
 * Hands failures, breadcrumbs and context to the crash-report client, taking application names out
 * of failure text and holding reports to a daily budget. Reports, breadcrumbs and scope changes
 * are dropped until start() has run with a key. Explicit failures are cleaned, pass allow() and go
 * to the client; events the client offers to beforeSend go through sanitizeAndDeduplicate(), which
 * asks the same allow(). Breadcrumbs and scope changes skip the budget. m_stateLock guards the
 * started flag, m_ledgerLock the budget state, and m_persistLock keeps the settings writes in
 * order.
 */
#include "Diagnostics/SentryMonitoringService.h"

#include "Core/Clock.h"
#include "Diagnostics/DiagnosticsLogging.h"
#include "Diagnostics/DeviceInfo.h"
#include "Diagnostics/DiagnosticRedaction.h"
#include "Diagnostics/DiagnosticsSettings.h"
#include "Core/SettingsStore.h"
#include "Platform/CrashReporting/CrashReportClient.h"

#include <QCalendar>

#include <mutex>

using namespace Qt::StringLiterals;

namespace
{
constexpr char environmentName[] = "production";

// Cleans nothing: callers pass fixed text or a record that was cleaned before.
CrashBreadcrumb makeBreadcrumb(const QString &category, const QString &message, CrashLevel level, const QVariantMap &data)
{
    CrashBreadcrumb breadcrumb;
    breadcrumb.level = level;
    breadcrumb.category = category;
    breadcrumb.message = message;
    // Data only when there is some.
    if (!data.isEmpty())
        breadcrumb.data = data;
    return breadcrumb;
}

// Kinds not listed here, including ones added later, count as Info.
CrashLevel levelForKind(EventKind kind)
{
    switch (kind) {
    case EventKind::error:
        return CrashLevel::Error;
    case EventKind::gateDrop:
        return CrashLevel::Warning;
    case EventKind::perfCPU:
    case EventKind::perfMemory:
    case EventKind::perfStep:
        return CrashLevel::Debug;
    default:
        return CrashLevel::Info;
    }
}

// Reports of failures are cleaned as "error" events are.
QString sanitizedFailureText(const QString &text, const QStringList &applications)
{
    return DiagnosticRedaction::sanitizedMessage(EventKinds::rawValue(EventKind::error), text, applications);
}
}

// m_self holds a pointer to this object without owning the object. The beforeSend callback keeps
// only a weak handle to it, so the end of m_self tells the callback that the service is gone.
SentryMonitoringService::SentryMonitoringService(const QString &dsn, SettingsStore &settings, Clock &clock,
                                                 std::unique_ptr<CrashReportClient> client)
    : m_dsn(dsn)
    , m_settings(settings)
    , m_clock(clock)
    , m_client(std::move(client))
    , m_self(std::make_shared<SentryMonitoringService *>(this))
{
}

SentryMonitoringService::~SentryMonitoringService() = default;

// Takes m_stateLock, so code that already holds it must not call this or a method that begins with
// this check: QMutex is not recursive by default and the thread would deadlock.
bool SentryMonitoringService::isEnabled() const
{
    QMutexLocker lock(&m_stateLock);
    return m_isStarted;
}

bool SentryMonitoringService::crashedLastRun() const
{
    // Before start() the client is not asked and the answer is false, whatever the last run did.
    return isEnabled() && m_client->crashedLastRun();
}

void SentryMonitoringService::start()
{
    if (isEnabled())
        return;
    // Without a key the started flag stays false, which turns the reporting methods into no-ops.
    if (m_dsn.isEmpty()) {
        qCInfo(lcDiagnostics) << "no reporting key configured: crash reporting stays off";
        return;
    }

    const QString release = DeviceInfo::releaseString();
    CrashReportClient::Options options;
    options.dsn = m_dsn;
    options.environment = QString::fromLatin1(environmentName);
    options.release = release;
    options.tracesSampleRate = 0;
    options.profilesSampleRate = 0;
    options.attachStacktrace = true;
    options.autoSessionTracking = true;
    options.maxBreadcrumbs = maxBreadcrumbs;
    // Once m_self is gone the lock fails and the event is dropped. Capturing `this` instead would
    // leave a client that outlives the service with a dangling pointer.
    const std::weak_ptr<SentryMonitoringService *> weakSelf = m_self;
    options.beforeSend = [weakSelf](CrashEvent event) -> std::optional<CrashEvent> {
        const auto self = weakSelf.lock();
        if (!self)
            return std::nullopt;
        return (*self)->sanitizeAndDeduplicate(std::move(event));
    };
    m_client->start(std::move(options));
    {
        // The flag goes up before seedScope() and crashedLastRun(), which both check it and would
        // otherwise do nothing or answer false. The inner block releases the lock first because
        // both take it again.
        QMutexLocker lock(&m_stateLock);
        m_isStarted = true;
    }
    seedScope();
    m_client->addBreadcrumb(makeBreadcrumb(u"lifecycle"_s,
                                           u"Sentry monitoring started (crashedLastRun="_s
                                               + (crashedLastRun() ? u"true"_s : u"false"_s) + u')',
                                           CrashLevel::Info,
                                           {{u"release"_s, release}, {u"environment"_s, QString::fromLatin1(environmentName)}}));
}

void SentryMonitoringService::seedScope()
{
    if (!isEnabled())
        return;
    const DeviceInfo device = DeviceInfo::current();
    // The lambda borrows `device` from this frame, so it relies on configureScope running it
    // before returning. The other scope lambdas here borrow their arguments in the same way.
    m_client->configureScope([&device](CrashScope &scope) {
        scope.setTag(u"app.version"_s, device.appVersion);
        scope.setTag(u"app.build"_s, device.appBuild);
        scope.setTag(u"os.version"_s, device.osVersion);
        scope.setTag(u"device.model"_s, device.deviceModel);
        scope.setTag(u"locale"_s, device.locale);
        scope.setContext(u"nolvar_app"_s, {{u"version"_s, device.appVersion},
                                           {u"build"_s, device.appBuild},
                                           {u"macos"_s, device.osVersion},
                                           {u"device_model"_s, device.deviceModel},
                                           {u"locale"_s, device.locale},
                                           {u"physical_memory_mb"_s, device.physicalMemoryMB},
                                           {u"processor_count"_s, device.processorCount}});
    });
}

QString SentryMonitoringService::dayStamp(const QDateTime &date)
{
    // The local date decides, so the budget turns over at local midnight. 5 January 2026 gives
    // "2026-1-5", without padding; that is enough because stamps are compared only for equality,
    // never sorted.
    const QDate local = date.toLocalTime().date();
    if (!local.isValid())
        return u"0-0-0"_s;
    return u"%1-%2-%3"_s.arg(local.year()).arg(local.month()).arg(local.day());
}

// Spends one report of the budget when it answers true, so call it just before sending. It decides
// under the ledger lock, stores under the persist lock and announces the cap with neither held.
bool SentryMonitoringService::allow(const QString &signature)
{
    const QDateTime now = m_clock.now();
    const QString day = dayStamp(now);
    SentryEventBudgetPolicy::Verdict verdict;
    QString dayToStore;
    qint64 countToStore = 0;
    std::unique_lock<QMutex> persisting;
    {
        QMutexLocker lock(&m_ledgerLock);
        // The first call loads the stored day and count, so a restart on the same day continues
        // the count instead of getting a fresh budget. A day that was never stored becomes
        // nullopt, which makes decide() begin a new one. The signatures are not stored, so after a
        // restart a repeat can pass again.
        if (!m_budgetHydrated) {
            m_budgetHydrated = true;
            const QString storedDay = m_settings.get(DiagnosticsSettings::crashBudgetDay);
            m_budgetState.budgetDay = m_settings.isSet(DiagnosticsSettings::crashBudgetDay) ? std::optional(storedDay) : std::nullopt;
            m_budgetState.sentToday = m_settings.get(DiagnosticsSettings::crashBudgetCount);
        }
        verdict = SentryEventBudgetPolicy::decide(m_budgetState, signature, now, day, dedupeWindowSeconds, maxEventsPerDay,
                                                  maxLedgerEntries);
        // Copied while the ledger is locked, since another thread may change the state as soon as
        // it is released.
        dayToStore = m_budgetState.budgetDay.value_or(QString());
        countToStore = m_budgetState.sentToday;
        // Taken before the ledger is released, so decisions reach the settings in the order they
        // were made: an earlier, smaller count can never overwrite a later one.
        if (verdict.storeDay || verdict.storeCount)
            persisting = std::unique_lock<QMutex>(m_persistLock);
    }
    // The settings are written outside the ledger lock.
    if (verdict.storeDay)
        m_settings.set(DiagnosticsSettings::crashBudgetDay, dayToStore);
    if (verdict.storeCount)
        m_settings.set(DiagnosticsSettings::crashBudgetCount, countToStore);
    // Released before the client is called, so the breadcrumb below is added with no lock held.
    if (persisting.owns_lock())
        persisting.unlock();
    // The stored count is now the cap plus one, so a restart on the same day does not announce the
    // cap again.
    if (verdict.crossedCapNow) {
        qCInfo(lcDiagnostics) << "daily crash-report cap reached";
        m_client->addBreadcrumb(makeBreadcrumb(
            u"budget"_s,
            u"Daily Sentry event cap reached — further explicit events suppressed until tomorrow (breadcrumbs continue; crashes unaffected)"_s,
            CrashLevel::Warning, {{u"cap"_s, maxEventsPerDay}}));
    }
    return verdict.allowed;
}

void SentryMonitoringService::captureFailure(const QString &signature, const QString &message, CrashLevel level,
                                             const QVariantMap &extra)
{
    if (!isEnabled())
        return;
    // One list cleans signature, message and extra alike; a name taken out of only one of them
    // would still leave in another.
    const QStringList applications = applicationsOf(extra);
    sendFailure(DiagnosticRedaction::withoutApplications(signature, applications), level,
                sanitizedFailureText(message, applications),
                DiagnosticRedaction::sanitizedPayload(extra, applications));
}

// Message and payload arrive cleaned and pass through unchanged. Only the signature is cleaned
// here, against the event's host and the applications in sight. The started check is left to
// sendFailure().
void SentryMonitoringService::captureLoggedError(const QString &signature, const PendingEventRecord &event)
{
    QStringList applications{event.host};
    applications += m_applicationsInSight.applications();
    sendFailure(DiagnosticRedaction::withoutApplications(signature, applications), CrashLevel::Error, event.message,
                event.payload);
}

QStringList SentryMonitoringService::applicationsOf(const QVariantMap &extra) const
{
    return DiagnosticRedaction::applicationsNamedIn(extra) + m_applicationsInSight.applications();
}

void SentryMonitoringService::sendFailure(const QString &signature, CrashLevel level, const QString &cleanMessage,
                                          const QVariantMap &cleanExtra)
{
    // The order matters: a service that has not started must not reach allow(), which would spend
    // budget on a report that is never sent.
    if (!isEnabled() || !allow(signature))
        return;
    CrashEvent event;
    event.level = level;
    event.message = CrashEvent::Message{{}, cleanMessage};
    if (!cleanExtra.isEmpty())
        event.contexts.insert(u"context"_s, cleanExtra);
    event.tags.insert(u"signature"_s, signature);
    m_client->captureEvent(std::move(event));
}

// The description is left out, so faults that differ only in their text share one signature: type
// "NetFault", domain "http" and code 503 give "NetFault|http|503".
QString SentryMonitoringService::signature(const Fault &error)
{
    return error.typeName + u'|' + error.domain + u'|' + QString::number(error.code);
}

// An empty `signature` means the one derived from the fault. The parameter hides the static method
// of the same name, hence the qualified call below.
void SentryMonitoringService::capture(const QString &signature, const Fault &error, const QVariantMap &extra)
{
    if (!isEnabled())
        return;
    const QStringList applications = applicationsOf(extra);
    // The signature is a tag of the report and its key in the daily budget: it never names the
    // application the failure happened in.
    const QString chosen = DiagnosticRedaction::withoutApplications(
        signature.isEmpty() ? SentryMonitoringService::signature(error) : signature, applications);
    // Asked before the extra and description are cleaned, so a refused report costs no further
    // work.
    if (!allow(chosen))
        return;
    const QVariantMap cleanExtra = DiagnosticRedaction::sanitizedPayload(extra, applications);
    const CrashEvent::Exception exception{error.typeName, sanitizedFailureText(error.description, applications)};
    const CrashLevel level = error.severity == FaultSeverity::warning ? CrashLevel::Warning : CrashLevel::Error;
    m_client->captureError(exception, level, [&](CrashScope &scope) {
        if (!cleanExtra.isEmpty())
            scope.setContext(u"context"_s, cleanExtra);
        scope.setTag(u"signature"_s, chosen);
    });
}

void SentryMonitoringService::addBreadcrumb(EventKind kind, const QString &message, const QString &host,
                                            const QVariantMap &payload)
{
    if (!isEnabled())
        return;
    // This overload takes raw values, so it cleans them the way logged events are cleaned; the one
    // below expects a finished record.
    const PendingEventRecord event = PendingEventRecord::cleaned(kind, m_clock.now(), message, host, payload,
                                                                 m_applicationsInSight.applications());
    addBreadcrumb(event);
}

void SentryMonitoringService::addBreadcrumb(const PendingEventRecord &event)
{
    if (!isEnabled())
        return;
    // A copy, so the added key stays out of the caller's record.
    QVariantMap data = event.payload;
    // Only the fact that there was a host leaves, never the host itself.
    if (!event.host.isEmpty())
        data.insert(u"host_present"_s, true);
    m_client->addBreadcrumb(makeBreadcrumb(event.kindRaw(), event.message, levelForKind(event.kind), data));
}

void SentryMonitoringService::bindUser(const std::optional<QString> &id)
{
    // An id bound before start() is dropped, not remembered, so the caller has to bind it after
    // starting. Later, no id or an empty one removes the user from the scope.
    if (!isEnabled())
        return;
    m_client->configureScope([&id](CrashScope &scope) {
        if (id && !id->isEmpty())
            scope.setUser(CrashEvent::User{*id, {}, {}, {}, {}, {}});
        else
            scope.setUser(std::nullopt);
    });
}

void SentryMonitoringService::updateAudioRouteContext(quint64 epoch, const QString &inputTransport, bool outputIsBluetooth,
                                                      int deviceCount, bool userPinActive, bool runtimeOverrideActive)
{
    // As with the user, a route reported before start() is lost until the next update.
    if (!isEnabled())
        return;
    m_client->configureScope([&](CrashScope &scope) {
        scope.setTag(u"audio.input_transport"_s, inputTransport);
        scope.setTag(u"audio.output_bt"_s, outputIsBluetooth ? u"true"_s : u"false"_s);
        scope.setContext(u"audio_route"_s, {{u"epoch"_s, epoch},
                                            {u"input_transport"_s, inputTransport},
                                            {u"output_bluetooth"_s, outputIsBluetooth},
                                            {u"device_count"_s, deviceCount},
                                            {u"user_pin_active"_s, userPinActive},
                                            {u"runtime_override_active"_s, runtimeOverrideActive}});
    });
}

// Uses the most specific identity available: fingerprint, then first exception type, then message,
// then event id. Fingerprint parts "a" and "b" give "event:a|b"; an exception of type "Timeout"
// gives "event:exc:Timeout". A message template wins over the formatted text, so one template with
// changing values stays one signature, and messages alike in their first 80 characters share one
// too.
QString SentryMonitoringService::signature(const CrashEvent &event)
{
    QString inner;
    if (!event.fingerprint.isEmpty())
        inner = event.fingerprint.join(u'|');
    else if (!event.exceptions.isEmpty())
        inner = u"exc:"_s + event.exceptions.first().type;
    else if (event.message)
        inner = u"msg:"_s + (event.message->templateText.isEmpty() ? event.message->formatted : event.message->templateText).left(80);
    else
        inner = u"event:"_s + event.eventId;
    return u"event:"_s + inner;
}

std::optional<CrashEvent> SentryMonitoringService::sanitizeAndDeduplicate(CrashEvent event)
{
    // Runs before the early return for fatal events, so crashes lose these fields too. The user's
    // id is left in place.
    if (event.user) {
        event.user->email.clear();
        event.user->username.clear();
        event.user->name.clear();
        event.user->ipAddress.clear();
    }
    event.serverName.clear();

    // A crash that ended a run is always reported and never counted against the daily budget.
    if (event.level == CrashLevel::Fatal)
        return event;
    // The "event:" prefix sets these keys apart from fault signatures in the ledger, but both
    // kinds draw on the same daily count. Returning nothing tells the client to drop the event.
    if (!allow(signature(event)))
        return std::nullopt;
    return event;
}
