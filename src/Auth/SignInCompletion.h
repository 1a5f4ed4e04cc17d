// What the browser sign-in needs of the user session: taking the tokens of a finished sign-in
// and telling whether someone is signed in.
#pragma once

struct AuthSignInResponse;

class SignInCompletion
{
public:
    virtual ~SignInCompletion() = default;

    // Stores the tokens and the user, signs in and announces it; false when nothing could be stored.
    virtual bool completeWebAuth(const AuthSignInResponse &response) = 0;
    [[nodiscard]] virtual bool hasCurrentUser() const = 0;

protected:
    SignInCompletion() = default;
    SignInCompletion(const SignInCompletion &) = default;
    SignInCompletion &operator=(const SignInCompletion &) = default;
};
