/*
 * Takes events on the caller's thread and posts them from a serial queue. track() reads the clock
 * at once and queues the rest; send() then resolves the identity, builds the body and posts it.
 * Two mutexes guard separate things: one the identified user, the other the lookup and creation of
 * the anonymous id. The network manager is touched only in send(), so it has no lock.
 */
#include "Platform/Analytics/AnalyticsService.h"

#include "Core/Clock.h"
#include "Core/SettingsStore.h"
#include "Platform/Analytics/AnalyticsPayload.h"
#include "Platform/Analytics/AnalyticsSettings.h"
#include "Platform/Analytics/TelemetryNetwork.h"

#include <QNetworkAccessManager>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace
{
QString newUpperUuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}
}

AnalyticsService::AnalyticsService(SettingsStore &settings, Clock &clock, Config config)
    : m_settings(settings)
    , m_clock(clock)
    , m_config(std::move(config))
    , m_queue(u"app.nolvar.Nolvar.analytics"_s)
{
}

AnalyticsService::~AnalyticsService() = default;

void AnalyticsService::track(const QString &event, const QVariantMap &properties)
{
    if (!isEnabled())
        return;
    const qint64 firedAtMs = m_clock.now().toMSecsSinceEpoch();
    // The job copies the event and its properties but holds the service by bare pointer, so it
    // must not run once the members it uses are gone.
    m_queue.dispatch([this, event, properties, firedAtMs] { send(event, properties, firedAtMs); });
}

void AnalyticsService::identify(const QString &userId)
{
    if (!isEnabled() || userId.isEmpty())
        return;
    const QMutexLocker lock(&m_identityLock);
    m_identifiedUserId = userId;
}

void AnalyticsService::resetIdentity()
{
    const QMutexLocker lock(&m_identityLock);
    m_identifiedUserId.reset();
}

QString AnalyticsService::resolvedDistinctId()
{
    {
        // The inner scope releases this lock before anonymousId() takes the other one, so the two
        // are never held together and a settings read does not hold up identify().
        const QMutexLocker lock(&m_identityLock);
        if (m_identifiedUserId && !m_identifiedUserId->isEmpty())
            return *m_identifiedUserId;
    }
    return anonymousId();
}

QString AnalyticsService::anonymousId()
{
    // Held across both the read and the write: two threads that each found the setting empty would
    // otherwise each make an id, and events would go out under both.
    const QMutexLocker lock(&m_anonLock);
    const QString stored = m_settings.get(AnalyticsSettings::anonymousId);
    if (!stored.isEmpty())
        return stored;
    const QString made = newUpperUuid();
    m_settings.set(AnalyticsSettings::anonymousId, made);
    return made;
}

void AnalyticsService::send(const QString &event, const QVariantMap &properties, qint64 firedAtMs)
{
    const AnalyticsPayload::Standard standard{m_config.token, resolvedDistinctId(), firedAtMs, newUpperUuid()};
    const std::optional<QByteArray> json = AnalyticsPayload::eventJson(event, AnalyticsPayload::properties(properties, standard));
    if (!json)
        return;
    if (!m_network)
        m_network = TelemetryNetwork::makeAccessManager(m_queue.context());
    QNetworkRequest request = TelemetryNetwork::makeRequest(m_config.endpoint);
    request.setHeader(QNetworkRequest::ContentTypeHeader, u"application/x-www-form-urlencoded"_s);
    request.setRawHeader("Accept", "text/plain");
    TelemetryNetwork::post(*m_network, request, AnalyticsPayload::formBody(*json));
}
