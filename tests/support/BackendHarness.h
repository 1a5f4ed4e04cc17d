// A backend client wired to the loopback test backend with in-memory doubles of its
// collaborators and a manual clock for its waits. Tests of the backend's callers reuse it.
#pragma once

#include "support/ManualClock.h"
#include "Networking/AuthService.h"
#include "Networking/BackendClient.h"
#include "Networking/BackendNotifications.h"
#include "support/LoopbackBackend.h"
#include "support/MemoryTokenStore.h"
#include "support/RecordingFaultReporter.h"
#include "support/ScriptedSession.h"

#include <memory>

// Waits until a client on `clock` sleeps between attempts, so a test can move time. An exchange in
// flight holds a time-out on the clock too, but one due far later than the longest wait between
// attempts.
[[nodiscard]] bool backendClientIsWaiting(const ManualClock &clock);

class BackendHarness
{
public:
    // 64 hexadecimal characters, as a configured secret must be.
    static constexpr char kAppSecret[] = "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff";

    BackendHarness();
    ~BackendHarness();

    // Starts the loopback backend and builds the client and the account service against it.
    [[nodiscard]] bool start();

    // A network access manager that never goes through a proxy (loopback only).
    [[nodiscard]] static NetworkAccessFactory loopbackNetwork();
    // A refresh / sign-in answer with tokens valid for an hour (access) and a month (refresh).
    [[nodiscard]] QJsonObject signInAnswer(const QString &userId, const QString &accessToken = QStringLiteral("new-access"),
                                           const QString &refreshToken = QStringLiteral("new-refresh")) const;

    LoopbackBackend backend;
    ManualClock clock;
    MemoryTokenStore tokens{clock};
    // Where the client keeps its tokens instead of `tokens`, when set.
    BackendTokenStore *tokenStoreInstead = nullptr;
    ScriptedSession session;
    RecordingFaultReporter faults;
    BackendNotifications notifications;
    QString appSecret = QString::fromLatin1(kAppSecret);
    bool online = true;
    // The client's refresher, as in the application.
    std::unique_ptr<AuthService> authService;
    std::unique_ptr<BackendClient> client;
};
