/*
 * Builds the errors of the account calls, one factory for each kind, and gives the text shown for
 * them. A factory fills in only the details that belong to its kind and leaves the other members
 * at their defaults. The text depends on the kind alone, so the status, the backend's code and
 * message and the decoding details never appear in it.
 */
#include "Networking/AuthServiceError.h"

#include <QCoreApplication>

// Code and message are stored as given; both are empty when the refusal carried no readable error
// body.
AuthServiceError AuthServiceError::http(int statusCode, const std::optional<QString> &code,
                                        const std::optional<QString> &message)
{
    AuthServiceError error(Kind::Http);
    error.m_statusCode = statusCode;
    error.m_code = code;
    error.m_message = message;
    return error;
}

// Takes the description as text, so the JsonDecodeError it came from need not outlive its catch
// block.
AuthServiceError AuthServiceError::decoding(const QString &underlyingDescription)
{
    AuthServiceError error(Kind::Decoding);
    error.m_underlying = underlyingDescription;
    return error;
}

AuthServiceError AuthServiceError::transport(const UrlError &urlError)
{
    AuthServiceError error(Kind::Transport);
    error.m_urlError = urlError;
    return error;
}

AuthServiceError AuthServiceError::missingAppSecret()
{
    return AuthServiceError(Kind::MissingAppSecret);
}

AuthServiceError AuthServiceError::googleNotConfigured()
{
    return AuthServiceError(Kind::GoogleNotConfigured);
}

QString AuthServiceError::errorDescription() const
{
    // There is no default branch, which lets compilers warn when a new Kind has no text here.
    switch (m_kind) {
    case Kind::Http:
        return QCoreApplication::translate("AuthServiceError", "The sign-in request was rejected. Try again.");
    case Kind::Decoding:
        return QCoreApplication::translate("AuthServiceError",
                                           "Nolvar returned an invalid sign-in response. Try again.");
    case Kind::Transport:
        return QCoreApplication::translate("AuthServiceError",
                                           "Couldn’t reach Nolvar. Check your connection and try again.");
    case Kind::MissingAppSecret:
        return QCoreApplication::translate("AuthServiceError", "Sign-in is temporarily unavailable.");
    case Kind::GoogleNotConfigured:
        return QCoreApplication::translate("AuthServiceError", "Google sign-in is temporarily unavailable.");
    }
    // Reached only by a value outside the listed kinds; the result is then a null string.
    return {};
}
