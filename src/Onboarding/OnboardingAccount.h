// What the sign-up step reads and does of the account: the signed-in user, whether the backend
// accepts the session, the browser sign-in's phase, and starting, resetting and leaving.
#pragma once

#include "Auth/WebAuthPhase.h"
#include "Core/UserAccount.h"

#include <QObject>
#include <QStringList>

#include <optional>

class OnboardingAccount : public QObject
{
    Q_OBJECT

public:
    ~OnboardingAccount() override = default;

    [[nodiscard]] virtual std::optional<UserAccount> currentUser() const = 0;
    [[nodiscard]] virtual bool hasUsableBackendSession() const = 0;
    [[nodiscard]] virtual WebAuthPhase phase() const = 0;
    // False while the keyring has yet to answer for the stored session: nobody can tell yet whether
    // anyone is signed in. Announced with hasUsableBackendSessionChanged().
    [[nodiscard]] virtual bool isSessionKnown() const { return true; }
    // The deployment values this copy lacks to reach its backend, by name; empty when it has all.
    [[nodiscard]] virtual QStringList missingBackendSettings() const = 0;

    // Returns at once; ignored while a sign-in is starting or exchanging its code.
    virtual void start(WebAuthProvider provider) = 0;
    // Abandons a sign-in in progress; the phase goes back to idle.
    virtual void reset() = 0;
    // Ends the session and keeps the local records.
    virtual void signOutKeepingData() = 0;

Q_SIGNALS:
    // Any change of the user record (its name, its e-mail).
    void currentUserChanged();
    // Only when the user's id changes.
    void currentUserIdChanged();
    void hasUsableBackendSessionChanged();
    void phaseChanged();

protected:
    explicit OnboardingAccount(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
};
