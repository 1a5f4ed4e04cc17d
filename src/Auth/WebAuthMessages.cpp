/*
 * Sorts the errors of a sign-in into a text for the user, a yes or no on retrying quickly, and a
 * yes or no on whether the code itself was refused. All three start by unpacking the exception
 * into an AuthServiceError, then go by its kind, and for HTTP errors by status; the text also
 * looks at the backend's error code. An error of another type gets the general text and is neither
 * retryable nor a refusal. The remaining functions return fixed, translated texts.
 */
#include "Auth/WebAuthMessages.h"

#include "Core/BackendDeployment.h"
#include "Networking/AuthServiceError.h"

#include <QCoreApplication>

#include <optional>

namespace
{
// The context name and the English text together are the lookup key for a translation, so changing
// either one detaches the existing translations and the English shows instead.
QString tr(const char *text)
{
    return QCoreApplication::translate("WebAuthMessages", text);
}

// Rethrowing is the way to get at the type inside an exception_ptr. The null test comes first
// because rethrowing a null pointer is undefined behaviour. The error is returned as a copy, so it
// stays usable after the handler ends.
std::optional<AuthServiceError> authError(const std::exception_ptr &error)
{
    if (!error)
        return std::nullopt;
    try {
        std::rethrow_exception(error);
    } catch (const AuthServiceError &authError) {
        return authError;
    } catch (...) {
        return std::nullopt;
    }
}

// The match is exact and case-sensitive, and an absent code matches nothing, which leaves the
// decision to the status checks in message.
bool codeIn(const std::optional<QString> &code, std::initializer_list<const char *> codes)
{
    if (!code)
        return false;
    for (const char *candidate : codes) {
        if (*code == QLatin1StringView(candidate))
            return true;
    }
    return false;
}
}

namespace WebAuthMessages
{
QString message(const std::exception_ptr &error)
{
    const auto auth = authError(error);
    if (!auth)
        return tr("Sign-in failed. Try again.");
    switch (auth->kind()) {
    case AuthServiceError::Kind::Decoding:
        return tr("Nolvar returned an invalid sign-in response. Try again.");
    case AuthServiceError::Kind::Transport:
        return tr("Couldn’t reach Nolvar. Check your connection and try again.");
    case AuthServiceError::Kind::GoogleNotConfigured:
        return tr("Google sign-in is temporarily unavailable. Try Apple sign-in or try again later.");
    case AuthServiceError::Kind::MissingAppSecret:
        // Not a passing fault: nothing changes until the build or its environment does.
        return BackendDeployment::notice();
    case AuthServiceError::Kind::Http:
        break;
    }
    // Codes are tested before the status because they say more: a 400 with "invalid_code" gets the
    // expired text, while a 400 with an unknown code falls through to the general rejection below.
    if (codeIn(auth->code(), {"expired", "handoff_expired", "invalid_code", "invalid_handoff"}))
        return tr("This sign-in request expired. Start again from the app.");
    if (codeIn(auth->code(), {"pkce_failed", "device_mismatch"}))
        return tr("This sign-in request could not be verified. Start again from the app.");
    if (codeIn(auth->code(), {"unauthorized", "user_not_found"}))
        return tr("Your web sign-in is no longer valid. Start again from the app.");
    if (auth->statusCode() >= 400 && auth->statusCode() <= 499)
        return tr("The sign-in request was rejected. Start again from the app.");
    // Reached by HTTP errors with no known code and a status outside 400 to 499, such as a plain
    // 503.
    return tr("Nolvar couldn’t finish sign-in. Try again.");
}

bool isPromptlyRetryableExchangeError(const std::exception_ptr &error)
{
    const auto auth = authError(error);
    if (!auth)
        return false;
    switch (auth->kind()) {
    case AuthServiceError::Kind::Decoding:
    // With these two kinds no readable answer came back, so the outcome of the exchange is unknown
    // and another attempt may still settle it.
    case AuthServiceError::Kind::Transport:
        return true;
    case AuthServiceError::Kind::MissingAppSecret:
    case AuthServiceError::Kind::GoogleNotConfigured:
        return false;
    case AuthServiceError::Kind::Http:
        break;
    }
    const int status = auth->statusCode();
    // Besides server errors, three 4xx statuses pass with time: 408 (request timeout), 425 (too
    // early) and 429 (too many requests). So 503 and 429 give true, 400 and 404 give false.
    return status >= 500 || status == 408 || status == 425 || status == 429;
}

bool isFinalRefusalOfCode(const std::exception_ptr &error)
{
    const auto auth = authError(error);
    if (!auth || auth->kind() != AuthServiceError::Kind::Http)
        return false;
    const int status = auth->statusCode();
    // Defined through the retry rule, so no error can be both retryable and final: 400 is final,
    // 429 is not, and 500 is neither a 4xx nor final. A status added to the retry list leaves this
    // set by itself.
    return status >= 400 && status <= 499 && !isPromptlyRetryableExchangeError(error);
}

QString couldNotSaveRequest()
{
    return tr("Couldn’t save the sign-in request securely.");
}
QString keyringLocked()
{
    return tr("Your keyring is locked, so Nolvar can’t keep your sign-in safe. Unlock it, then try again.");
}
QString keyringNotAnswering()
{
    return tr("Your keyring isn’t answering, so Nolvar can’t keep your sign-in safe. Try again in a moment.");
}
QString couldNotBuildUrl()
{
    return tr("Couldn’t build the sign-in URL.");
}
QString couldNotOpenPage()
{
    return tr("Couldn’t open the sign-in page.");
}
QString linksNotHandledHere()
{
    return tr("Couldn’t make Nolvar the app that opens nolvar:// links, so the browser could not return the "
              "sign-in to it. Choose Nolvar for these links in your desktop’s default applications, then try again.");
}
QString requestExpired() { return tr("This sign-in request expired — start again from the app."); }
QString couldNotSaveResult()
{
    return tr("Couldn’t save the sign-in result securely. Try again.");
}
QString callbackIncomplete() { return tr("The sign-in callback was incomplete — start again from the app."); }
QString noSignInInProgress() { return tr("No sign-in is in progress on this computer — start again from the app."); }
QString linkNoLongerActive() { return tr("This sign-in link is no longer active — start again from the app."); }
QString linkNotValidForThisSignIn()
{
    return tr("This sign-in link was not valid for this sign-in. Finish signing in in your browser, or start again from the app.");
}
}
