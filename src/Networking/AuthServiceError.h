// The error of an account-endpoint call (the token refresh included), with its user text.
#pragma once

#include "Networking/UrlError.h"

#include <QString>

#include <exception>
#include <optional>

// Represents one failed account call as a kind plus the details that go with it. The constructor
// is private and sets only the kind, so new errors start from the named factories. Check kind()
// before reading a detail, because a detail that was not filled in keeps its default: status 0, or
// no code or message.
class AuthServiceError : public std::exception
{
public:
    enum class Kind { Http, Decoding, Transport, MissingAppSecret, GoogleNotConfigured };

    [[nodiscard]] static AuthServiceError http(int statusCode, const std::optional<QString> &code,
                                               const std::optional<QString> &message);
    [[nodiscard]] static AuthServiceError decoding(const QString &underlyingDescription);
    [[nodiscard]] static AuthServiceError transport(const UrlError &error);
    [[nodiscard]] static AuthServiceError missingAppSecret();
    [[nodiscard]] static AuthServiceError googleNotConfigured();

    [[nodiscard]] Kind kind() const { return m_kind; }
    [[nodiscard]] int statusCode() const { return m_statusCode; }
    [[nodiscard]] const std::optional<QString> &code() const { return m_code; }
    [[nodiscard]] const std::optional<QString> &message() const { return m_message; }
    [[nodiscard]] const UrlError &urlError() const { return m_urlError; }
    [[nodiscard]] const QString &underlyingDescription() const { return m_underlying; }

    [[nodiscard]] QString errorDescription() const;
    // This text is the same for every kind, so a handler that catches std::exception and prints
    // what() learns only the type. The details are in errorDescription().
    [[nodiscard]] const char *what() const noexcept override { return "AuthServiceError"; }

private:
    explicit AuthServiceError(Kind kind) : m_kind(kind) { }

    Kind m_kind;
    int m_statusCode = 0;
    std::optional<QString> m_code;
    std::optional<QString> m_message;
    UrlError m_urlError;
    QString m_underlying;
};
