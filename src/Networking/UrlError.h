// A failed load, in the vocabulary the retry rules speak: one code per kind of failure and its text.
#pragma once

#include <QAbstractSocket>
#include <QNetworkReply>
#include <QString>

class UrlError
{
public:
    enum class Code {
        Unknown,
        Cancelled,
        TimedOut,
        CannotFindHost,
        CannotConnectToHost,
        NetworkConnectionLost,
        NotConnectedToInternet,
        SecureConnectionFailed,
        BadServerResponse,
        UnsupportedURL,
        HTTPTooManyRedirects,
        UserAuthenticationRequired,
        ClientCertificateRequired,
        AppTransportSecurityRequiresSecureConnection,
    };

    UrlError() = default;
    explicit UrlError(Code code) : m_code(code) { }

    // The one table from Qt's reply errors to these codes.
    [[nodiscard]] static UrlError fromReplyError(QNetworkReply::NetworkError error);
    // The same for the failures of our own connections' sockets, as the reply reports them.
    [[nodiscard]] static UrlError fromSocketError(QAbstractSocket::SocketError error);

    [[nodiscard]] Code code() const { return m_code; }
    // Failures that another attempt cannot mend: the caller gave up, or the server wants
    // credentials or a secure road that a retry would not bring.
    [[nodiscard]] bool endsRetries() const;
    [[nodiscard]] QString localizedDescription() const;

    friend bool operator==(const UrlError &, const UrlError &) = default;

private:
    Code m_code = Code::Unknown;
};
