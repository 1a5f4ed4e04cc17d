// The error of every backend request: an error body, a failed load, a bad status, an
// undecodable answer or a missing application secret, each with the text the user reads.
#pragma once

#include "Networking/APIError.h"
#include "Networking/UrlError.h"

#include <QString>

#include <exception>

class BackendError : public std::exception
{
public:
    enum class Kind { ApiError, Transport, Http, Decoding, MissingAppSecret };

    [[nodiscard]] static BackendError apiError(const APIError &error);
    [[nodiscard]] static BackendError transport(const UrlError &error);
    [[nodiscard]] static BackendError http(int statusCode, const QString &body);
    // `underlyingType` names the kind of the decoding failure for fault reports.
    [[nodiscard]] static BackendError decoding(const QString &underlyingDescription,
                                               const QString &underlyingType = QStringLiteral("JsonDecodeError"));
    [[nodiscard]] static BackendError missingAppSecret();

    [[nodiscard]] Kind kind() const { return m_kind; }
    [[nodiscard]] const APIError &apiErrorBody() const { return m_apiError; }
    [[nodiscard]] const UrlError &urlError() const { return m_urlError; }
    [[nodiscard]] int statusCode() const { return m_statusCode; }
    [[nodiscard]] const QString &body() const { return m_body; }
    [[nodiscard]] const QString &underlyingDescription() const { return m_body; }
    [[nodiscard]] const QString &underlyingType() const { return m_underlyingType; }

    [[nodiscard]] QString errorDescription() const;
    [[nodiscard]] const char *what() const noexcept override { return "BackendError"; }

private:
    explicit BackendError(Kind kind) : m_kind(kind) { }

    Kind m_kind;
    APIError m_apiError;
    UrlError m_urlError;
    int m_statusCode = 0;
    QString m_body;
    QString m_underlyingType;
};
