// What the backend client needs of the signed-in user session.
#pragma once

#include <QString>

#include <optional>

class BackendSessionState
{
public:
    virtual ~BackendSessionState() = default;

    // The signed-in account's stable identifier, or none when signed out.
    [[nodiscard]] virtual std::optional<QString> currentUserId() const = 0;
    // True while a valid access token or an unexpired refresh token is stored.
    [[nodiscard]] virtual bool hasUsableBackendSession() const = 0;
    virtual void refreshBackendSessionAvailability() = 0;
    virtual void signOut(bool wipeLocalData) = 0;
};
