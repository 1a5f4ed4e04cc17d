// The signed-in user's first name for the home page's greeting, read from the user session.
#pragma once

#include "Auth/UserSession.h"
#include "Companion/Home/SignedInUser.h"

class UserSessionSignedInUser final : public SignedInUser
{
    Q_OBJECT

public:
    explicit UserSessionSignedInUser(UserSession &session, QObject *parent = nullptr)
        : SignedInUser(parent)
        , m_session(session)
    {
    }

    [[nodiscard]] std::optional<QString> firstName() const override
    {
        const auto &user = m_session.currentUser();
        return user ? std::optional(user->firstName()) : std::nullopt;
    }

private:
    UserSession &m_session;
};
