#include "Diagnostics/SentryMonitoringService.h"

#include "Core/AppConstants.h"
#include "Core/Clock.h"
#include "Diagnostics/CrashReportingLogging.h"
#include "Diagnostics/DeviceInfo.h"
#include "Diagnostics/DiagnosticRedaction.h"
#include "Core/SettingsStore.h"
#include "Platform/CrashReporting/CrashReportClient.h"
#include "Platform/CrashReporting/OutboxCrashReportTransport.h"

#include <QCalendar>
#include <QCoreApplication>

#include <mutex>

using namespace Qt::StringLiterals;

namespace
{
constexpr char environmentName[] = "production";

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

CrashLevel levelForKindRaw(const QString &kindRaw)
{
    if (kindRaw == u"error"_s)
        return CrashLevel::Error;
    if (kindRaw == u"gate.drop"_s)
        return CrashLevel::Warning;
    if (kindRaw == u"perf.cpu"_s || kindRaw == u"perf.memory"_s || kindRaw == u"perf.step"_s)
        return CrashLevel::Debug;
    return CrashLevel::Info;
}

// A value that does not come back as a map is replaced by an empty one.
QVariantMap sanitizedMap(const QVariantMap &map)
{
    const QVariant cleaned = DiagnosticRedaction::sanitizedJSONObject(QVariant(map));
    return cleaned.typeId() == QMetaType::QVariantMap ? cleaned.toMap() : QVariantMap();
}
}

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

SentryMonitoringService &SentryMonitoringService::shared()
{
    // Never destroyed: failures may be reported until the process ends.
    static SentryMonitoringService *service = [] {
        const QString dsn = AppConstants::sentryDSN();
        auto transport = std::make_unique<OutboxCrashReportTransport>(OutboxCrashReportTransport::defaultFolder(), dsn);
        // The first use may come from a worker thread that ends; the posting must live on with
        // the application's own thread.
        if (const QCoreApplication *app = QCoreApplication::instance(); app && transport->thread() != app->thread())
            transport->moveToThread(app->thread());
        auto client = std::make_unique<CrashReportClient>(Clock::system(), std::move(transport));
        return new SentryMonitoringService(dsn, SettingsStore::standard(), Clock::system(), std::move(client));
    }();
    return *service;
}

bool SentryMonitoringService::isEnabled() const
{
    QMutexLocker lock(&m_stateLock);
    return m_isStarted;
}

bool SentryMonitoringService::crashedLastRun() const
{
    return isEnabled() && m_client->crashedLastRun();
}

void SentryMonitoringService::start()
{
    if (isEnabled())
        return;
    if (m_dsn.isEmpty()) {
        qCInfo(lcCrashReporting) << "no reporting key configured: crash reporting stays off";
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
    const std::weak_ptr<SentryMonitoringService *> weakSelf = m_self;
    options.beforeSend = [weakSelf](CrashEvent event) -> std::optional<CrashEvent> {
        const auto self = weakSelf.lock();
        if (!self)
            return std::nullopt;
        return (*self)->sanitizeAndDeduplicate(std::move(event));
    };
    options.beforeBreadcrumb = [](CrashBreadcrumb breadcrumb) -> std::optional<CrashBreadcrumb> {
        return sanitizeBreadcrumb(std::move(breadcrumb));
    };
    m_client->start(std::move(options));
    {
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
    const QDate local = date.toLocalTime().date();
    if (!local.isValid())
        return u"0-0-0"_s;
    return u"%1-%2-%3"_s.arg(local.year()).arg(local.month()).arg(local.day());
}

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
        if (!m_budgetHydrated) {
            m_budgetHydrated = true;
            const QString storedDay = m_settings.string(QString::fromLatin1(budgetDayKey));
            m_budgetState.budgetDay = m_settings.contains(QString::fromLatin1(budgetDayKey)) ? std::optional(storedDay) : std::nullopt;
            m_budgetState.sentToday = m_settings.integer(QString::fromLatin1(budgetCountKey));
        }
        verdict = SentryEventBudgetPolicy::decide(m_budgetState, signature, now, day, dedupeWindowSeconds, maxEventsPerDay,
                                                  maxLedgerEntries);
        dayToStore = m_budgetState.budgetDay.value_or(QString());
        countToStore = m_budgetState.sentToday;
        // Taken before the ledger is released, so decisions reach the settings in the order they
        // were made: an earlier, smaller count can never overwrite a later one.
        if (verdict.storeDay || verdict.storeCount)
            persisting = std::unique_lock<QMutex>(m_persistLock);
    }
    // The settings are written outside the ledger lock.
    if (verdict.storeDay)
        m_settings.setValue(QString::fromLatin1(budgetDayKey), dayToStore);
    if (verdict.storeCount)
        m_settings.setValue(QString::fromLatin1(budgetCountKey), countToStore);
    if (persisting.owns_lock())
        persisting.unlock();
    if (verdict.crossedCapNow) {
        qCInfo(lcCrashReporting) << "daily crash-report cap reached";
        m_client->addBreadcrumb(makeBreadcrumb(
            u"budget"_s,
            u"Daily Sentry event cap reached — further explicit events suppressed until tomorrow (breadcrumbs continue; crashes unaffected)"_s,
            CrashLevel::Warning, {{u"cap"_s, maxEventsPerDay}}));
    }
    return verdict.allowed;
}

QVariantMap SentryMonitoringService::sanitizedExtra(const QVariantMap &extra)
{
    if (extra.isEmpty())
        return {};
    return sanitizedMap(extra);
}

void SentryMonitoringService::captureFailure(const QString &signature, const QString &message, Severity level,
                                             const QVariantMap &extra)
{
    if (!isEnabled() || !allow(signature))
        return;
    const QVariantMap cleanExtra = sanitizedExtra(extra);
    CrashEvent event;
    event.level = level == Severity::Error ? CrashLevel::Error : CrashLevel::Warning;
    event.message = CrashEvent::Message{{}, DiagnosticRedaction::sanitizedMessage(u"error"_s, message)};
    if (!cleanExtra.isEmpty())
        event.contexts.insert(u"context"_s, cleanExtra);
    event.tags.insert(u"signature"_s, signature);
    m_client->captureEvent(std::move(event));
}

QString SentryMonitoringService::signature(const ErrorValue &error)
{
    return error.typeName + u'|' + error.domain + u'|' + QString::number(error.code);
}

void SentryMonitoringService::capture(const ErrorValue &error, const QString &signature, const QVariantMap &extra)
{
    if (!isEnabled())
        return;
    const QString chosen = signature.isEmpty() ? SentryMonitoringService::signature(error) : signature;
    if (!allow(chosen))
        return;
    const QVariantMap cleanExtra = sanitizedExtra(extra);
    const CrashEvent::Exception exception{error.typeName, DiagnosticRedaction::sanitizedMessage(u"error"_s, error.description)};
    m_client->captureError(exception, [&](CrashScope &scope) {
        if (!cleanExtra.isEmpty())
            scope.setContext(u"context"_s, cleanExtra);
        scope.setTag(u"signature"_s, chosen);
    });
}

void SentryMonitoringService::addBreadcrumb(const QString &kindRaw, const QString &message, const QString &host,
                                            const QVariantMap &payload)
{
    if (!isEnabled())
        return;
    QVariantMap data = payload.isEmpty() ? QVariantMap() : sanitizedMap(payload);
    // Only the fact that there was a host leaves, never the host itself.
    if (!host.isEmpty())
        data.insert(u"host_present"_s, true);
    m_client->addBreadcrumb(makeBreadcrumb(kindRaw, DiagnosticRedaction::sanitizedMessage(kindRaw, message),
                                           levelForKindRaw(kindRaw), data));
}

void SentryMonitoringService::bindUser(const std::optional<QString> &id)
{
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
    if (event.user) {
        event.user->email.clear();
        event.user->username.clear();
        event.user->name.clear();
        event.user->ipAddress.clear();
    }
    event.serverName.clear();
    if (event.message)
        event.message = CrashEvent::Message{{}, DiagnosticRedaction::sanitizedMessage(u"error"_s, event.message->formatted)};
    if (!event.extra.isEmpty()) {
        const QVariant cleaned = DiagnosticRedaction::sanitizedJSONObject(QVariant(event.extra));
        if (cleaned.typeId() == QMetaType::QVariantMap)
            event.extra = cleaned.toMap();
    }
    QMap<QString, QVariantMap> contexts;
    for (auto context = event.contexts.cbegin(); context != event.contexts.cend(); ++context) {
        const QVariant cleaned = DiagnosticRedaction::sanitizedJSONObject(QVariant(context.value()));
        if (cleaned.typeId() == QMetaType::QVariantMap)
            contexts.insert(context.key(), cleaned.toMap());
    }
    event.contexts = contexts;

    // A crash that ended a run is always reported and never counted against the daily budget.
    if (event.level == CrashLevel::Fatal)
        return event;
    if (!allow(signature(event)))
        return std::nullopt;
    return event;
}

CrashBreadcrumb SentryMonitoringService::sanitizeBreadcrumb(CrashBreadcrumb breadcrumb)
{
    if (!breadcrumb.message.isEmpty())
        breadcrumb.message = DiagnosticRedaction::sanitizedMessage(breadcrumb.category, breadcrumb.message);
    if (!breadcrumb.data.isEmpty()) {
        const QVariant cleaned = DiagnosticRedaction::sanitizedJSONObject(QVariant(breadcrumb.data));
        if (cleaned.typeId() == QMetaType::QVariantMap)
            breadcrumb.data = cleaned.toMap();
    }
    return breadcrumb;
}
