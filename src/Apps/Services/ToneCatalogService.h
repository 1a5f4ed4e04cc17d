// Owns the backend's localised tone lists: one answer per locale, kept a day and stored between launches.
#pragma once

#include "Apps/ToneCatalogResponse.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QSet>

#include <functional>
#include <optional>

class BackendClient;
class Clock;
class SettingsStore;

class ToneCatalogService : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 kTtlSeconds = 86400;

    // `isAuthorized` says whether the user has a usable backend session.
    ToneCatalogService(BackendClient &backend, SettingsStore &settings, Clock &clock,
                       std::function<bool()> isAuthorized, QObject *parent = nullptr);

    // The locale's tones: a fresh answer from memory, else a new one, else the older stored one,
    // else none. Callers asking for one locale at once share one request.
    QCoro::Task<std::optional<ToneCatalogResponse>> tones(QString locale);

    // Sign-out: forgets every answer and lets running fetches keep nothing.
    void clearAll();

    // The path asked for `locale`: the key trimmed and encoded for a query value.
    [[nodiscard]] static QString path(const QString &locale);

Q_SIGNALS:
    void fetchEnded(const QString &localeKey);

private:
    QCoro::Task<> fetch(QString key);
    void loadFromDefaults();
    void saveToDefaults();

    BackendClient &m_backend;
    SettingsStore &m_settings;
    Clock &m_clock;
    std::function<bool()> m_isAuthorized;
    QHash<QString, ToneCatalogResponse> m_cache;
    QHash<QString, QDateTime> m_fetchedAt;
    QSet<QString> m_fetching;
    quint64 m_generation = 0;
};
