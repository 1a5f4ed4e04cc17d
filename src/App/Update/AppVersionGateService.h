// The forced-update gate: fetches the backend's application configuration shortly after launch,
// every three hours and on activation, and blocks dictation while this build is below the
// minimum. Doubt never closes the gate.
#pragma once

#include "Networking/AppConfigResponse.h"
#include "Voice/Roads/Pipeline/AppVersionGate.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QUrl>

#include <functional>
#include <optional>

class AppUpdateService;
class BackendClient;
class Clock;
class EventLog;

class AppVersionGateService final : public QObject, public AppVersionGate
{
    Q_OBJECT
    Q_PROPERTY(bool isBlocked READ isBlocked NOTIFY isBlockedChanged)

public:
    struct Options {
        // This build's number; none when it cannot be read.
        std::function<std::optional<qint64>()> currentBuild;
        // Opens a download page with the desktop's handler.
        std::function<void(const QUrl &)> openURL;
    };

    static constexpr qint64 firstFetchDelayMs = 3000;
    static constexpr qint64 pollIntervalMs = 10'800'000;

    AppVersionGateService(BackendClient &backend, AppUpdateService &updater, Clock &clock, EventLog &log,
                          Options options, QObject *parent = nullptr);
    ~AppVersionGateService() override;

    // Begins checking: the first fetch 3 s later, then every 3 hours. Idempotent.
    void start();
    // Fetches and applies the configuration; answers the resulting verdict. `trigger` names the
    // cause ("launch", "timer", "foreground"). A fetch already running is not repeated.
    QCoro::Task<bool> refresh(QString trigger);

    [[nodiscard]] bool isBlocked() const override { return m_isBlocked; }
    [[nodiscard]] std::optional<AppConfigResponse> latestConfig() const { return m_latestConfig; }
    [[nodiscard]] std::optional<QDateTime> lastSuccessfulCheckAt() const { return m_lastSuccessfulCheckAt; }
    // This build's number as the gate compares it; none when it cannot be read.
    [[nodiscard]] std::optional<qint64> currentBuild() const
    {
        return m_options.currentBuild ? m_options.currentBuild() : std::nullopt;
    }

    // The update card's main action: the updater's check when it can run, else the download page.
    void triggerUpdate();
    // Opens the configuration's download page; only an https address with a host is opened.
    void openDownloadFallback();
    [[nodiscard]] static bool isOpenableDownloadURL(const QUrl &url);

Q_SIGNALS:
    void isBlockedChanged();
    void latestConfigChanged();

private:
    void apply(const AppConfigResponse &config, const QString &trigger);

    BackendClient &m_backend;
    AppUpdateService &m_updater;
    Clock &m_clock;
    EventLog &m_log;
    Options m_options;
    bool m_isBlocked = false;
    std::optional<AppConfigResponse> m_latestConfig;
    std::optional<QDateTime> m_lastSuccessfulCheckAt;
    bool m_didStart = false;
    bool m_fetchInFlight = false;
};
