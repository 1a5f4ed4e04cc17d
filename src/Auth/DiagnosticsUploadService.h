// The periodic upload of the event journal's recent part to the backend, as a gzip file, while
// the user allows it and is signed in with a valid access token.
#pragma once

#include "Networking/HttpExchange.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QUrl>

#include <functional>

class Clock;
class EventLog;
class KeychainStorage;
class SettingsStore;
class UserSession;

class DiagnosticsUploadService final : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 kFirstDelayMs = 90'000;
    static constexpr qint64 kPeriodMs = 6 * 60 * 60 * 1000;
    static constexpr qint64 kTailLimitBytes = 3'000'000;
    static constexpr double kTokenLeewaySeconds = 30;
    static constexpr qint64 kRequestTimeoutMs = 30'000;

    // Where the upload goes and what it reads; empty entries take the application's own.
    struct Endpoint {
        QUrl backendBaseURL;
        std::function<QString()> appSecret;
        NetworkAccessFactory networkFactory;
        QString journalPath;
    };

    DiagnosticsUploadService(KeychainStorage &keychain, UserSession &userSession, SettingsStore &settings,
                             Clock &clock, EventLog &eventLog, Endpoint endpoint, QObject *parent = nullptr);

    // Starts the loop (first attempt after 90 s, then every six hours) unless it runs already.
    void start();
    [[nodiscard]] bool isRunning() const { return m_running; }
    [[nodiscard]] bool isEnabled() const;

    // One attempt; silent unless a request went out. Never throws.
    QCoro::Task<> uploadOnce();

    // "X-Nolvar-OS": the kernel's first three version numbers, missing ones as 0.
    [[nodiscard]] static QString operatingSystemVersion(const QString &kernelVersion);

private:
    QCoro::Task<> loop();
    [[nodiscard]] QNetworkAccessManager &network();

    KeychainStorage &m_keychain;
    UserSession &m_userSession;
    SettingsStore &m_settings;
    Clock &m_clock;
    EventLog &m_eventLog;
    Endpoint m_endpoint;
    QNetworkAccessManager *m_network = nullptr;
    bool m_running = false;
};
