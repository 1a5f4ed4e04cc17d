// The gates a dictation start passes before any session state changes: a usable sign-in, no
// required update, and every permission the session needs (a missing one is asked for on the
// user's behalf), and the record of why the last start was refused.
#pragma once

#include "Platform/Permissions/Permission.h"
#include "Voice/Roads/Pipeline/WakeMatchOrigin.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

class AppVersionGate;
class EventLog;
class PermissionWatcherService;
class SignInGate;

class SessionStartGate
{
public:
    struct Peers {
        SignInGate &signInGate;
        AppVersionGate &versionGate;
        PermissionWatcherService &permissions;
        EventLog &log;
    };

    struct Request {
        QString activationSource;
        bool armEndWordWatcher = false;
        QString postTriggerHint;
        std::optional<WakeMatchOrigin> wakeMatchOrigin;
        bool isSandboxedTryIt = false;
    };

    [[nodiscard]] static QList<Permission> requiredPermissions(const QString &activationSource, bool armEndWordWatcher,
                                                               const QString &postTriggerHint,
                                                               std::optional<WakeMatchOrigin> origin,
                                                               bool isSandboxedTryIt);

    explicit SessionStartGate(Peers peers);

    // Clears the last refusal, then the permissions the session needs, or none when a gate refused.
    [[nodiscard]] std::optional<QList<Permission>> check(const Request &request);
    // "reason", and for a missing permission "permission" and "status"; empty after a start that
    // went ahead.
    [[nodiscard]] const QVariantMap &lastRefusal() const { return m_lastRefusal; }
    // A refusal of the caller's own, past the gates.
    void refuse(const QString &reason) { m_lastRefusal = {{QStringLiteral("reason"), reason}}; }

private:
    Peers m_peers;
    QVariantMap m_lastRefusal;
};
