// A session double for the browser sign-in: keeps every token pair handed over and answers
// with a scripted result.
#pragma once

#include "Auth/SignInCompletion.h"
#include "Networking/AuthSignInResponse.h"

#include <QList>

class RecordingSignInCompletion final : public SignInCompletion
{
public:
    bool completeWebAuth(const AuthSignInResponse &response) override
    {
        received.append(response);
        if (stores)
            signedIn = true;
        return stores;
    }
    [[nodiscard]] bool hasCurrentUser() const override { return signedIn; }

    bool stores = true;
    bool signedIn = false;
    QList<AuthSignInResponse> received;
};
