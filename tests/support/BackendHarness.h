// A backend client wired to the loopback test backend with in-memory doubles of its
// collaborators and a manual clock for its waits. Tests of the backend's callers reuse it.
#pragma once

#include "Core/ManualClock.h"
#include "Networking/AuthRefreshClient.h"
#include "Networking/BackendClient.h"
#include "Networking/BackendNotifications.h"
#include "support/LoopbackBackend.h"
#include "support/MemoryTokenStore.h"
#include "support/RecordingFaultReporter.h"
#include "support/ScriptedSession.h"

#include <memory>

class BackendHarness
{
public:
    // 64 hexadecimal characters, as a configured secret must be.
    static constexpr char kAppSecret[] = "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff";

    BackendHarness();
    ~BackendHarness();

    // Starts the loopback backend and builds the client and refresher against it.
    [[nodiscard]] bool start();

    // A network access manager that never goes through a proxy (loopback only).
    [[nodiscard]] static NetworkAccessFactory loopbackNetwork();
    // A refresh / sign-in answer with tokens valid for an hour (access) and a month (refresh).
    [[nodiscard]] QJsonObject signInAnswer(const QString &userId, const QString &accessToken = QStringLiteral("new-access"),
                                           const QString &refreshToken = QStringLiteral("new-refresh")) const;

    LoopbackBackend backend;
    ManualClock clock;
    MemoryTokenStore tokens{clock};
    ScriptedSession session;
    RecordingFaultReporter faults;
    BackendNotifications notifications;
    QString appSecret = QString::fromLatin1(kAppSecret);
    bool online = true;
    std::unique_ptr<AuthRefreshClient> refresher;
    std::unique_ptr<BackendClient> client;
};
