// Who is signed in, as the test sets it: nobody until a first name is given.
#pragma once

#include "Companion/Home/SignedInUser.h"

class ScriptedSignedInUser final : public SignedInUser
{
    Q_OBJECT

public:
    [[nodiscard]] std::optional<QString> firstName() const override { return m_firstName; }
    void signIn(const QString &firstName) { m_firstName = firstName; }

private:
    std::optional<QString> m_firstName;
};
