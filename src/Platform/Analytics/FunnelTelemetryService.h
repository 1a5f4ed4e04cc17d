// Funnel telemetry: each first-run milestone is posted to the backend until the backend has
// confirmed it once for this install. Two ledgers in the settings (confirmed, and asked for but
// not confirmed) carry a hit that failed or was cut off by the end of the process to a later one.
#pragma once

#include "Core/SerialQueue.h"

#include <QSet>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

class QNetworkAccessManager;
class SettingsStore;

class FunnelTelemetryService final
{
public:
    struct Config {
        // Consulted at every send: the backend base URL, and the app secret (empty: not configured).
        std::function<std::optional<QUrl>()> makeBaseURL;
        std::function<QString()> makeAppSecret;
        QByteArray appSecretHeader = "X-App-Secret";
    };

    // Loads both ledgers from `settings`.
    FunnelTelemetryService(SettingsStore &settings, Config config);
    ~FunnelTelemetryService();

    // Any thread; returns at once. The first fire of a process first re-sends what an earlier
    // process left pending. Invalid names, sent metrics and metrics in flight are dropped.
    void fire(const QString &metric);
    // Marks every name sent without a request, but only while both ledgers are empty.
    void grandfatherIfLedgerEmpty(const QStringList &names);

private:
    void flushPendingIfNeeded();
    void performFire(const QString &metric);
    void markSent(const QString &metric);
    void persistSets();
    [[nodiscard]] static std::optional<QByteArray> encodeBody(const QString &metric);
    [[nodiscard]] static QUrl siteHitUrl(const QUrl &base);

    SettingsStore &m_settings;
    const Config m_config;
    // Queue only, like everything below.
    QSet<QString> m_sentMetrics;
    QSet<QString> m_pendingMetrics;
    QSet<QString> m_inFlightMetrics;
    bool m_didFlushPending = false;
    QNetworkAccessManager *m_network = nullptr;
    // Last, so that it is drained first while everything its jobs use still exists.
    SerialQueue m_queue;
};
