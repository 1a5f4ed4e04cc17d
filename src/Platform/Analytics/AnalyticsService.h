// Product analytics: each event is its own fire-and-forget POST to the ingestion endpoint,
// reported as the signed-in user or else as the install's anonymous id. Switched off as a whole
// when no project token is configured.
#pragma once

#include "Core/SerialQueue.h"

#include <QMutex>
#include <QUrl>
#include <QVariantMap>

#include <optional>

class Clock;
class QNetworkAccessManager;
class SettingsStore;

class AnalyticsService final
{
public:
    struct Config {
        // The ingestion endpoint, "/track" included.
        QUrl endpoint;
        // The project token; empty switches the service off.
        QString token;
    };

    AnalyticsService(SettingsStore &settings, Clock &clock, Config config);
    // Events still queued or on the wire when it goes are lost, like any failed send.
    ~AnalyticsService();

    [[nodiscard]] bool isEnabled() const { return !m_config.token.isEmpty(); }

    // Any thread; returns after one clock read. The event takes the identity that holds when the
    // queue builds it, and the time of this call. No retry: a failed send is lost.
    void track(const QString &event, const QVariantMap &properties);
    // Ignored when disabled or for an empty id; nothing is sent at that moment.
    void identify(const QString &userId);
    // Works whether or not the service is enabled.
    void resetIdentity();

    // The id events carry now: the identified user, else the anonymous id (made on first use).
    [[nodiscard]] QString resolvedDistinctId();

private:
    void send(const QString &event, const QVariantMap &properties, qint64 firedAtMs);
    [[nodiscard]] QString anonymousId();

    SettingsStore &m_settings;
    Clock &m_clock;
    const Config m_config;
    mutable QMutex m_identityLock;
    std::optional<QString> m_identifiedUserId;
    QMutex m_anonLock;
    // Made on the queue's thread by the first send, owned by the queue's context.
    QNetworkAccessManager *m_network = nullptr;
    // Last, so that it is drained first while everything its jobs use still exists.
    SerialQueue m_queue;
};
