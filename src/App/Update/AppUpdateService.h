// The one software updater as the menu, the settings, the forced-update gate and the overlays see
// it: whether it may run, its published status, the user's check and the texts that describe it.
#pragma once

#include "App/Update/AppUpdateStatus.h"
#include "App/Update/UpdaterConfiguration.h"

#include <QDateTime>
#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class Clock;
class EventLog;
class SoftwareUpdater;
struct AppcastItem;

class AppUpdateService final : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString statusLabel READ statusLabel NOTIFY statusChanged)
    Q_PROPERTY(QString detailLabel READ detailLabel NOTIFY statusChanged)
    Q_PROPERTY(QString currentVersionLabel READ currentVersionLabel CONSTANT)

public:
    // `configuration` is read afresh at every use (the deployment values in a real run).
    // `developmentBuild` switches self-update off unless the developer flag turns it back on.
    AppUpdateService(SoftwareUpdater &updater, std::function<UpdaterConfiguration()> configuration,
                     bool developmentBuild, bool developmentUpdatesEnabled, Clock &clock, EventLog &log,
                     QObject *parent = nullptr);
    ~AppUpdateService() override;

    // Starts the updater once and probes three seconds later; a configuration fault leaves it
    // unstarted so a later call tries again.
    void start();
    // The user's check: the updater offers what it finds.
    void checkNow();
    // A silent check for update information.
    void probeForUpdate();
    // The feed and the public key both resolve.
    [[nodiscard]] bool isReadyToCheck() const;

    [[nodiscard]] AppUpdateStatus status() const { return m_status; }
    [[nodiscard]] std::optional<QDateTime> lastCheckedAt() const { return m_lastCheckedAt; }

    [[nodiscard]] QString statusLabel() const;
    [[nodiscard]] QString detailLabel() const;
    [[nodiscard]] QString feedHostLabel() const;
    [[nodiscard]] QString currentVersionLabel() const;

Q_SIGNALS:
    void statusChanged();
    void lastCheckedAtChanged();

private:
    bool ensureConfigured();
    bool ensureStarted();
    void setNotConfigured(const QString &message);
    void setStatus(const AppUpdateStatus &status);
    void touchLastChecked();
    void connectUpdater();
    [[nodiscard]] QString cadenceLabel() const;

    SoftwareUpdater &m_updater;
    std::function<UpdaterConfiguration()> m_configuration;
    bool m_updatesEnabled = true;
    Clock &m_clock;
    EventLog &m_log;
    AppUpdateStatus m_status;
    std::optional<QDateTime> m_lastCheckedAt;
    bool m_didStart = false;
};
