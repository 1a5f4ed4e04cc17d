// The sign-in check in front of every dictation start.
#pragma once

#include <QString>

class SignInGate
{
public:
    virtual ~SignInGate() = default;

    // True with a usable backend session; otherwise the gate tells the user itself and refuses.
    [[nodiscard]] virtual bool allowOrDeny(const QString &activationSource) = 0;

protected:
    SignInGate() = default;
    SignInGate(const SignInGate &) = default;
    SignInGate &operator=(const SignInGate &) = default;
};
