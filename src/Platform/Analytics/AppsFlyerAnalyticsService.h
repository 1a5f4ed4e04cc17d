// Install attribution: starts the attribution SDK once per process from the two deployment
// values, hands it the signed-in user's id, and reports each product milestone at most once per
// install through a ledger kept in the settings.
#pragma once

#include "Platform/Analytics/AppsFlyerProductEvent.h"

#include <QMutex>
#include <QObject>
#include <QVariantMap>

#include <optional>

class InstallAttributionSdk;
class SettingsStore;

class AppsFlyerAnalyticsService final : public QObject
{
    Q_OBJECT

public:
    static constexpr int ledgerLimit = 120;

    struct Credentials {
        // Must not be empty.
        QString developerKey;
        // Nine or ten decimal digits and nothing else.
        QString appId;
    };

    // Lives on the main thread: every SDK call and every ledger read or write happens there, in
    // the order the calls were made.
    AppsFlyerAnalyticsService(InstallAttributionSdk &sdk, SettingsStore &settings, Credentials credentials,
                              QObject *parent = nullptr);

    // All may be called from any thread and return at once.

    // Starts the SDK once per process; a later call only keeps a non-empty `userId`. Without
    // valid credentials the service stays unconfigured for good and `userId` is not kept.
    void configure(const std::optional<QString> &userId);
    void identify(const QString &userId);
    void resetIdentity();
    // Dropped (not kept for later) while unconfigured. With `oncePerInstall` or `oncePerUser`
    // the ledger decides; the ledger is written before the event is logged.
    void track(AppsFlyerProductEvent event, const QVariantMap &properties, bool oncePerInstall = true,
               bool oncePerUser = false, const std::optional<QString> &period = std::nullopt);

    [[nodiscard]] bool isConfigured() const;

    // The ledger key: the milestone name, ".user." and the user id ("anonymous" when none) for a
    // once-per-user milestone, then "." and the period when one is given.
    [[nodiscard]] static QString milestoneKey(AppsFlyerProductEvent event, bool oncePerUser,
                                              const std::optional<QString> &userId,
                                              const std::optional<QString> &period);
    [[nodiscard]] static bool isValidAppId(const QString &appId);

private:
    // Main thread only. False when the key was claimed before.
    bool claimMilestone(const QString &key);
    void onMainThread(std::function<void()> job);

    InstallAttributionSdk &m_sdk;
    SettingsStore &m_settings;
    const Credentials m_credentials;
    mutable QMutex m_stateLock;
    bool m_configured = false;
    std::optional<QString> m_currentUserId;
};
