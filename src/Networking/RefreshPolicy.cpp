/*
 * Sorts token refresh errors by their kind and, for HTTP answers, by status or error code, without
 * keeping any state. The two yes-or-no answers are not opposites: a Decoding error is neither
 * permanent nor promptly retryable.
 */
#include "Networking/RefreshPolicy.h"

#include "Core/NetworkConfig.h"

using namespace Qt::StringLiterals;

bool RefreshPolicy::isPermanentRefusal(const AuthServiceError &error)
{
    switch (error.kind()) {
    case AuthServiceError::Kind::Http: {
        const int status = error.statusCode();
        // These 4xx answers can pass with time. So 401 is permanent, 429 is not, and 503 lies
        // outside the range and is not either.
        static const QSet<int> passing{408, 423, 425, 429};
        return status >= 400 && status <= 499 && !passing.contains(status);
    }
    case AuthServiceError::Kind::GoogleNotConfigured:
        return true;
    case AuthServiceError::Kind::Decoding:
    case AuthServiceError::Kind::Transport:
    case AuthServiceError::Kind::MissingAppSecret:
        return false;
    }
    return false;
}

bool RefreshPolicy::isPromptlyRetryable(const AuthServiceError &error)
{
    switch (error.kind()) {
    case AuthServiceError::Kind::Http:
        return error.statusCode() >= 500 || NetworkConfig::Retry::transientStatusCodes().contains(error.statusCode());
    case AuthServiceError::Kind::Transport:
        return true;
    case AuthServiceError::Kind::Decoding:
    case AuthServiceError::Kind::MissingAppSecret:
    case AuthServiceError::Kind::GoogleNotConfigured:
        return false;
    }
    return false;
}

double RefreshPolicy::retryDelaySeconds(const AuthServiceError &error)
{
    // A refresh reported as pending gets the longer wait.
    if (error.kind() == AuthServiceError::Kind::Http && error.code() == u"refresh_pending"_s)
        return 5.0;
    return 2.0;
}
