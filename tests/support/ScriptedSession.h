// A signed-in user session for backend tests: who is signed in, whether the session is usable,
// and what sign-out does (it also cancels the client's refresh, as the real session does).
#pragma once

#include "Networking/BackendSessionState.h"

#include <functional>

class ScriptedSession : public BackendSessionState
{
public:
    [[nodiscard]] std::optional<QString> currentUserId() const override { return m_userId; }
    [[nodiscard]] bool hasUsableBackendSession() const override { return m_usable; }
    void refreshBackendSessionAvailability() override;
    void signOut(bool wipeLocalData) override;

    void signIn(const QString &userId);
    void setUsable(bool usable) { m_usable = usable; }
    // Runs inside signOut, e.g. the client's cancelRefreshInFlight.
    void setOnSignOut(std::function<void()> hook) { m_onSignOut = std::move(hook); }
    // Recomputes the usable flag when asked to.
    void setAvailability(std::function<bool()> availability) { m_availability = std::move(availability); }

    [[nodiscard]] int signOutCount() const { return m_signOuts; }
    [[nodiscard]] int availabilityRefreshes() const { return m_availabilityRefreshes; }

private:
    std::optional<QString> m_userId;
    bool m_usable = false;
    std::function<void()> m_onSignOut;
    std::function<bool()> m_availability;
    int m_signOuts = 0;
    int m_availabilityRefreshes = 0;
};
