/*
 * Posts each funnel metric until a delivery is confirmed, keeping the sent and pending names in
 * the settings across processes. Public calls only queue a job; on the queue a metric is recorded
 * as pending, posted, and moved to sent once a 2xx answer arrives. A failed post leaves it pending
 * for a later fire, or for the flush ahead of the first fire in the next process. Names in flight
 * live in memory alone, so a restart forgets them.
 */
#include "Platform/Analytics/FunnelTelemetryService.h"

#include "Core/AppConstants.h"
#include "Core/SettingsStore.h"
#include "Platform/Analytics/AnalyticsSettings.h"
#include "Platform/Analytics/FunnelDeliveryPolicy.h"
#include "Platform/Analytics/TelemetryNetwork.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{
QSet<QString> loadSet(const SettingsStore &settings, const Setting<QStringList> &ledger)
{
    const QStringList names = settings.get(ledger);
    return QSet<QString>(names.cbegin(), names.cend());
}

QStringList sortedNames(const QSet<QString> &set)
{
    QStringList names(set.cbegin(), set.cend());
    std::sort(names.begin(), names.end());
    return names;
}
}

FunnelTelemetryService::FunnelTelemetryService(SettingsStore &settings, Config config)
    : m_settings(settings)
    , m_config(std::move(config))
    , m_sentMetrics(loadSet(settings, AnalyticsSettings::funnelSentMetrics))
    , m_pendingMetrics(loadSet(settings, AnalyticsSettings::funnelPendingMetrics))
    , m_queue(u"app.nolvar.Nolvar.funnel-telemetry"_s)
{
}

FunnelTelemetryService::~FunnelTelemetryService() = default;

void FunnelTelemetryService::fire(const QString &metric)
{
    // The flush may already have started a request for this very metric; performFire() then finds
    // it in flight and does not post it twice.
    m_queue.dispatch([this, metric] {
        flushPendingIfNeeded();
        performFire(metric);
    });
}

void FunnelTelemetryService::grandfatherIfLedgerEmpty(const QStringList &names)
{
    m_queue.dispatch([this, names] {
        // Checked on the queue, not in the caller, so an earlier queued fire that recorded its
        // metric as pending already turns this into a no-op.
        if (!m_sentMetrics.isEmpty() || !m_pendingMetrics.isEmpty())
            return;
        for (const QString &name : names)
            m_sentMetrics.insert(name);
        persistSets();
    });
}

void FunnelTelemetryService::flushPendingIfNeeded()
{
    if (m_didFlushPending)
        return;
    // Set before the sends, so the flush is tried once per process even if nothing could go out.
    m_didFlushPending = true;
    // Subtracting the sent names covers a name stored in both lists: pending {a, b} with sent {a}
    // re-sends b alone.
    for (const QString &metric : sortedNames(m_pendingMetrics - m_sentMetrics))
        performFire(metric);
}

void FunnelTelemetryService::performFire(const QString &metric)
{
    if (FunnelDeliveryPolicy::decision(metric, m_sentMetrics, m_inFlightMetrics) != FunnelDeliveryPolicy::Decision::send)
        return;
    // Without a valid URL or a secret nothing is recorded: a new metric is dropped, while one
    // already pending stays pending.
    const std::optional<QUrl> base = m_config.makeBaseURL ? m_config.makeBaseURL() : std::nullopt;
    if (!base || !base->isValid())
        return;
    const QString secret = m_config.makeAppSecret ? m_config.makeAppSecret() : QString();
    if (secret.isEmpty())
        return;
    // Recorded before the request starts, so that a process ending before the answer leaves the
    // name for the next one to re-send.
    if (!m_pendingMetrics.contains(metric)) {
        m_pendingMetrics.insert(metric);
        persistSets();
    }
    // A hit without its body would still be answered 2xx and count as sent: it stays pending.
    const std::optional<QByteArray> body = encodeBody(metric);
    if (!body)
        return;
    QNetworkRequest request = TelemetryNetwork::makeRequest(siteHitUrl(*base));
    request.setHeader(QNetworkRequest::ContentTypeHeader, u"application/json"_s);
    request.setRawHeader(m_config.appSecretHeader, secret.toUtf8());
    m_inFlightMetrics.insert(metric);
    // Created at the first send, because this code runs on the queue and the manager must be built
    // on the thread of its owner, the queue's context.
    if (!m_network)
        m_network = TelemetryNetwork::makeAccessManager(m_queue.context());
    // The answer arrives on the queue's own thread: the ledgers are touched only there.
    TelemetryNetwork::post(*m_network, request, *body, [this, metric](bool delivered) {
        m_inFlightMetrics.remove(metric);
        if (delivered)
            markSent(metric);
    });
}

void FunnelTelemetryService::markSent(const QString &metric)
{
    m_sentMetrics.insert(metric);
    m_pendingMetrics.remove(metric);
    persistSets();
}

void FunnelTelemetryService::persistSets()
{
    m_settings.set(AnalyticsSettings::funnelSentMetrics, sortedNames(m_sentMetrics));
    if (m_pendingMetrics.isEmpty())
        m_settings.reset(AnalyticsSettings::funnelPendingMetrics);
    else
        m_settings.set(AnalyticsSettings::funnelPendingMetrics, sortedNames(m_pendingMetrics));
}

std::optional<QByteArray> FunnelTelemetryService::encodeBody(const QString &metric)
{
    const QByteArray json = QJsonDocument(QJsonObject{{u"metric"_s, metric}}).toJson(QJsonDocument::Compact);
    if (json.isEmpty())
        return std::nullopt;
    return json;
}

QUrl FunnelTelemetryService::siteHitUrl(const QUrl &base)
{
    return AppConstants::pathUnder(base, u"v1/site-hit"_s);
}
