// Owns the backend's application catalog and the classifications of applications it does not list.
#pragma once

#include "Apps/AppCatalogEntry.h"
#include "Apps/AppCategoryDefault.h"
#include "Apps/AppClassifyResult.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QObject>
#include <QSet>

#include <functional>
#include <optional>

class BackendClient;
class Clock;
class SettingsStore;

class AppCategorizationService : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 kCatalogTtlSeconds = 86400;
    static constexpr qint64 kFailureCooldownSeconds = 21600;
    static constexpr qsizetype kClassifierCacheLimit = 2048;

    // `isAuthorized` says whether the user has a usable backend session.
    AppCategorizationService(BackendClient &backend, SettingsStore &settings, Clock &clock,
                             std::function<bool()> isAuthorized, QObject *parent = nullptr);

    // The catalog row for an application (its desktop id or the id it has elsewhere), else its
    // cached classification; none otherwise, in which case a classification may start. Waits for
    // a catalog fetch when the catalog is empty or a day old; never for a classification.
    QCoro::Task<std::optional<AppCatalogEntry>> entry(QString applicationID, std::optional<QString> displayName);

    // Sign-out: forgets everything in memory; the stored copies are the session's to remove.
    void clearAll();

    [[nodiscard]] bool hasClassificationsInFlight() const { return !m_inFlightClassifications.isEmpty(); }
    [[nodiscard]] qsizetype classifierCacheSize() const { return m_classifierCache.size(); }
    [[nodiscard]] std::optional<QString> catalogVersion() const { return m_catalogVersion; }

Q_SIGNALS:
    void catalogFetchEnded();

private:
    QCoro::Task<> ensureCatalogFresh();
    QCoro::Task<> fetchCatalog();
    void scheduleClassification(const QString &key, const std::optional<QString> &displayName);
    QCoro::Task<> classifyAndCache(QString key, std::optional<QString> displayName);
    [[nodiscard]] bool classificationFailureIsCoolingDown(const QString &key);
    void enforceClassifierCacheLimit(const QString &protectedKey);
    void loadFromDefaults();
    void saveCatalogToDefaults();
    void saveClassifierCacheToDefaults();

    BackendClient &m_backend;
    SettingsStore &m_settings;
    Clock &m_clock;
    std::function<bool()> m_isAuthorized;
    QHash<QString, AppCatalogEntry> m_catalog;
    QMap<AppCategory, AppCategoryDefault> m_categoryDefaults;
    QHash<QString, AppClassifyResult> m_classifierCache;
    std::optional<QString> m_catalogVersion;
    std::optional<QDateTime> m_catalogFetchedAt;
    bool m_catalogFetchInFlight = false;
    // Moves on at every clear, so a fetch that was running then keeps nothing.
    quint64 m_generation = 0;
    QSet<QString> m_inFlightClassifications;
    QHash<QString, QDateTime> m_classificationFailures;
};
