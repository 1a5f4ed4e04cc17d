// A copy of the application for relay tests: its browser sign-in coordinator against the
// loopback backend (from the sign-in tests), its scripted bus to the other copies, and helpers
// to start a sign-in and to play a second copy that shares the secret store.
#pragma once

#include "support/WebAuthFixture.h"
#include "support/ScriptedAppInstanceBus.h"

#include <QTest>

#include <unistd.h>

struct RelayRig {
    static inline const QString kStart = QStringLiteral("/v1/auth/app/start");
    static inline const QString kPoll = QStringLiteral("/v1/auth/app/poll");
    static inline const QString kExchange = QStringLiteral("/v1/auth/app/exchange");
    static inline const QString kHandoff = QStringLiteral("6f1c2d3e-4b5a-4c6d-8e7f-0123456789ab");
    static inline const QString kLocation = QStringLiteral("/opt/nolvar/bin/nolvar");

    [[nodiscard]] bool start()
    {
        if (!f.start())
            return false;
        f.harness.backend.setReply("POST", kPoll, LoopbackBackend::Reply::json(200, QJsonObject{{QStringLiteral("status"), QStringLiteral("pending")}}));
        return true;
    }

    // This copy starts a browser sign-in that then waits for its callback.
    void startSignIn()
    {
        f.harness.backend.enqueue("POST", kStart,
                                  LoopbackBackend::Reply::json(200, QJsonObject{{QStringLiteral("handoffId"), kHandoff},
                                                                                {QStringLiteral("expiresIn"), 600}}));
        f.coordinator->start(std::nullopt);
        QTRY_COMPARE(f.coordinator->phase().kind, WebAuthPhase::Kind::WaitingInBrowser);
        QTRY_COMPARE(f.harness.backend.count("POST", kPoll), 1);
    }

    void answerExchange() { f.harness.backend.enqueue("POST", kExchange, LoopbackBackend::Reply::json(200, f.harness.signInAnswer(QStringLiteral("user-1")))); }

    [[nodiscard]] static QUrl callback(const QString &code = QStringLiteral("one-time-code"))
    {
        return QUrl(QStringLiteral("nolvar://auth?code=%1&h=%2").arg(code, kHandoff));
    }
    [[nodiscard]] static RunningCopy copy(qint32 pid) { return RunningCopy{pid, kLocation, QStringLiteral(":1.%1").arg(pid)}; }

    // Another running copy over the same secret store and backend, as a second process sees them.
    struct OtherCopy {
        std::unique_ptr<KeychainStorage> keychain;
        std::unique_ptr<WebAuthCoordinator> coordinator;
    };
    [[nodiscard]] OtherCopy otherCopy()
    {
        OtherCopy other;
        other.keychain = std::make_unique<KeychainStorage>(std::make_unique<WebAuthFixture::ForwardingStore>(f.store), f.harness.clock);
        WebAuthCoordinator::Services services{*f.harness.authService, f.session, *other.keychain, *f.settings, f.desktop,
                                              f.harness.clock,        f.events,  f.faults,        f.analytics};
        other.coordinator = std::make_unique<WebAuthCoordinator>(services, WebAuthFixture::kWebBase, f.lockPath());
        other.coordinator->restore();
        return other;
    }

    WebAuthFixture f;
    RecordingEventLog relayEvents;
};
