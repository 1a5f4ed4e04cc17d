// The account endpoint call that trades a refresh token for a new token pair.
#pragma once

#include "Networking/AuthSignInResponse.h"

#include <QCoro/QCoroTask>

class TokenRefreshing
{
public:
    virtual ~TokenRefreshing() = default;

    // One attempt. Returns the new pair or throws AuthServiceError.
    virtual QCoro::Task<AuthSignInResponse> refresh(QString refreshToken) = 0;
};
