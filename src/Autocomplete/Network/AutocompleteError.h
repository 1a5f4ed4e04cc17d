// Why a suggestion request ended before its stream existed, with the fixed English text of each.
#pragma once

#include "Networking/UrlError.h"

#include <QString>

#include <exception>

class AutocompleteError : public std::exception
{
public:
    enum class Kind {
        // A status outside 200...299; `body` holds at most the first 4097 bytes of the answer.
        httpStatus,
        missingAppSecret,
        // Signed in, yet no usable bearer token.
        authenticationUnavailable,
        // The network path is switched off.
        streamingTransportUnavailable,
        malformedURL,
        // The load failed: no connection, a time-out, a cancellation.
        transport,
    };

    [[nodiscard]] static AutocompleteError httpStatus(int status, const QString &body);
    [[nodiscard]] static AutocompleteError transport(const UrlError &error);
    explicit AutocompleteError(Kind kind) : m_kind(kind) { }

    [[nodiscard]] Kind kind() const { return m_kind; }
    [[nodiscard]] int status() const { return m_status; }
    [[nodiscard]] const QString &body() const { return m_body; }
    [[nodiscard]] const UrlError &urlError() const { return m_urlError; }

    [[nodiscard]] QString errorDescription() const;
    [[nodiscard]] const char *what() const noexcept override { return "AutocompleteError"; }

private:
    Kind m_kind;
    int m_status = 0;
    QString m_body;
    UrlError m_urlError;
};
