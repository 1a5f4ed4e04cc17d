// The onboarding's view of the account over the user session and the browser sign-in.
#pragma once

#include "Onboarding/OnboardingAccount.h"

class UserSession;
class WebAuthCoordinator;

class UserSessionAccount final : public OnboardingAccount
{
    Q_OBJECT

public:
    UserSessionAccount(UserSession &session, WebAuthCoordinator &webAuth, QObject *parent = nullptr);

    [[nodiscard]] std::optional<UserAccount> currentUser() const override;
    [[nodiscard]] bool hasUsableBackendSession() const override;
    [[nodiscard]] bool isSessionKnown() const override;
    [[nodiscard]] WebAuthPhase phase() const override;
    [[nodiscard]] QStringList missingBackendSettings() const override;
    void start(WebAuthProvider provider) override;
    void reset() override;
    void signOutKeepingData() override;

private:
    [[nodiscard]] QString userId() const;

    UserSession &m_session;
    WebAuthCoordinator &m_webAuth;
    QString m_lastUserId;
};
