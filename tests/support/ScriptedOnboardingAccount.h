// The account as the onboarding's Sign Up step sees it, played by the test: the user, the backend
// session and the sign-in phase it sets (announced like the real ones), and what the step asked.
#pragma once

#include "Onboarding/OnboardingAccount.h"

#include <QStringList>

class ScriptedOnboardingAccount final : public OnboardingAccount
{
    Q_OBJECT

public:
    [[nodiscard]] std::optional<UserAccount> currentUser() const override { return m_user; }
    [[nodiscard]] bool hasUsableBackendSession() const override { return m_usable; }
    [[nodiscard]] bool isSessionKnown() const override { return m_known; }
    [[nodiscard]] WebAuthPhase phase() const override { return m_phase; }
    [[nodiscard]] QStringList missingBackendSettings() const override { return missingBackend; }

    // Like the browser sign-in: ignored while starting or exchanging, else starting at once.
    void start(WebAuthProvider provider) override
    {
        calls.append(provider == WebAuthProvider::Apple ? QStringLiteral("start:apple") : QStringLiteral("start:google"));
        if (m_phase.kind == WebAuthPhase::Kind::Starting || m_phase.kind == WebAuthPhase::Kind::Exchanging)
            return;
        setPhase({WebAuthPhase::Kind::Starting, {}});
    }
    void reset() override
    {
        calls.append(QStringLiteral("reset"));
        setPhase({});
    }
    void signOutKeepingData() override
    {
        calls.append(QStringLiteral("signOut:keepData"));
        setUsable(false);
        setUser(std::nullopt);
    }

    void setUser(const std::optional<UserAccount> &user)
    {
        const QString before = m_user ? m_user->id : QString();
        m_user = user;
        Q_EMIT currentUserChanged();
        if ((user ? user->id : QString()) != before)
            Q_EMIT currentUserIdChanged();
    }
    void setUsable(bool usable)
    {
        m_usable = usable;
        Q_EMIT hasUsableBackendSessionChanged();
    }
    // The keyring answering for the stored session, or not yet.
    void setKnown(bool known)
    {
        m_known = known;
        Q_EMIT hasUsableBackendSessionChanged();
    }
    void setPhase(const WebAuthPhase &phase)
    {
        m_phase = phase;
        Q_EMIT phaseChanged();
    }
    // A user with a usable session, as a restored or finished sign-in leaves it.
    void signIn(const QString &id, const QString &email = {})
    {
        UserAccount user;
        user.id = id;
        if (!email.isEmpty())
            user.email = email;
        setUser(user);
        setUsable(true);
    }

    QStringList calls;
    // A deployment the test says is incomplete; complete by default.
    QStringList missingBackend;

private:
    std::optional<UserAccount> m_user;
    bool m_known = true;
    bool m_usable = false;
    WebAuthPhase m_phase;
};
