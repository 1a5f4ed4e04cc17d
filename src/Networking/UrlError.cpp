/*
 * Translates Qt's reply and socket errors into one set of codes, and those codes into a retry
 * decision and a text for the user. Each factory searches its own constant table through a shared
 * lookup, and the resulting object holds nothing but the code. The retry decision and the text are
 * worked out from that code on each call.
 */
#include "Networking/UrlError.h"

#include <QCoreApplication>

namespace
{
// One row of a table, generic over the Qt enum so that reply and socket errors share the lookup
// but cannot be mixed in one table.
template<typename Error>
struct Mapping {
    Error error;
    UrlError::Code code;
};

// Takes the table by array reference so that its length is deduced and rows can be added without
// keeping a count. The search is linear and the first matching row wins. An error without a row
// becomes Unknown, which also holds for a reply's NoError.
template<typename Error, std::size_t N>
UrlError lookUp(const Mapping<Error> (&table)[N], Error error)
{
    for (const auto &mapping : table) {
        if (mapping.error == error)
            return UrlError(mapping.code);
    }
    return UrlError(UrlError::Code::Unknown);
}

// Content and protocol errors only reach this table when no HTTP status came with them.
constexpr Mapping<QNetworkReply::NetworkError> kReplyMappings[] = {
    {QNetworkReply::ConnectionRefusedError, UrlError::Code::CannotConnectToHost},
    {QNetworkReply::RemoteHostClosedError, UrlError::Code::NetworkConnectionLost},
    {QNetworkReply::HostNotFoundError, UrlError::Code::CannotFindHost},
    {QNetworkReply::TimeoutError, UrlError::Code::TimedOut},
    {QNetworkReply::OperationCanceledError, UrlError::Code::Cancelled},
    {QNetworkReply::SslHandshakeFailedError, UrlError::Code::SecureConnectionFailed},
    {QNetworkReply::TemporaryNetworkFailureError, UrlError::Code::NetworkConnectionLost},
    {QNetworkReply::NetworkSessionFailedError, UrlError::Code::NotConnectedToInternet},
    {QNetworkReply::BackgroundRequestNotAllowedError, UrlError::Code::NotConnectedToInternet},
    {QNetworkReply::TooManyRedirectsError, UrlError::Code::HTTPTooManyRedirects},
    {QNetworkReply::InsecureRedirectError, UrlError::Code::AppTransportSecurityRequiresSecureConnection},
    {QNetworkReply::ProxyConnectionRefusedError, UrlError::Code::CannotConnectToHost},
    {QNetworkReply::ProxyConnectionClosedError, UrlError::Code::NetworkConnectionLost},
    {QNetworkReply::ProxyNotFoundError, UrlError::Code::CannotFindHost},
    {QNetworkReply::ProxyTimeoutError, UrlError::Code::TimedOut},
    {QNetworkReply::ProxyAuthenticationRequiredError, UrlError::Code::UserAuthenticationRequired},
    {QNetworkReply::AuthenticationRequiredError, UrlError::Code::UserAuthenticationRequired},
    {QNetworkReply::ProtocolUnknownError, UrlError::Code::UnsupportedURL},
    {QNetworkReply::ProtocolInvalidOperationError, UrlError::Code::UnsupportedURL},
    {QNetworkReply::ProtocolFailure, UrlError::Code::BadServerResponse},
};

// What the network access manager makes of the same failures on its own connections.
constexpr Mapping<QAbstractSocket::SocketError> kSocketMappings[] = {
    {QAbstractSocket::ConnectionRefusedError, UrlError::Code::CannotConnectToHost},
    {QAbstractSocket::RemoteHostClosedError, UrlError::Code::NetworkConnectionLost},
    {QAbstractSocket::HostNotFoundError, UrlError::Code::CannotFindHost},
    {QAbstractSocket::SocketTimeoutError, UrlError::Code::TimedOut},
    {QAbstractSocket::SslHandshakeFailedError, UrlError::Code::SecureConnectionFailed},
    {QAbstractSocket::SslInternalError, UrlError::Code::SecureConnectionFailed},
    {QAbstractSocket::SslInvalidUserDataError, UrlError::Code::SecureConnectionFailed},
};
}

UrlError UrlError::fromReplyError(QNetworkReply::NetworkError error)
{
    // Several Qt errors may share a code: a direct timeout and a proxy timeout both become
    // TimedOut, so the code no longer tells which side failed.
    return lookUp(kReplyMappings, error);
}

UrlError UrlError::fromSocketError(QAbstractSocket::SocketError error)
{
    // Socket errors need their own table because their enum numbers differ from those of the reply
    // errors. All three SSL rows lead to SecureConnectionFailed.
    return lookUp(kSocketMappings, error);
}

bool UrlError::endsRetries() const
{
    // Codes not named here leave retries open, and that includes Unknown, so an error missing from
    // the tables does not stop them. A code newly added to the enum also counts as retryable until
    // it is listed. For example, InsecureRedirectError maps to
    // AppTransportSecurityRequiresSecureConnection and ends retries, while TimeoutError maps to
    // TimedOut and does not.
    switch (m_code) {
    case Code::Cancelled:
    case Code::UserAuthenticationRequired:
    case Code::ClientCertificateRequired:
    case Code::AppTransportSecurityRequiresSecureConnection:
        return true;
    default:
        return false;
    }
}

QString UrlError::localizedDescription() const
{
    const char *text = nullptr;
    // The macro only marks each literal for the translation tools and leaves it untranslated.
    // There is no default label, so compilers can warn when a new code lacks a text; text would
    // stay null for it.
    switch (m_code) {
    case Code::Unknown: text = QT_TRANSLATE_NOOP("UrlError", "An unknown error occurred."); break;
    case Code::Cancelled: text = QT_TRANSLATE_NOOP("UrlError", "The request was cancelled."); break;
    case Code::TimedOut: text = QT_TRANSLATE_NOOP("UrlError", "The request timed out."); break;
    case Code::CannotFindHost:
        text = QT_TRANSLATE_NOOP("UrlError", "A server with the specified hostname could not be found.");
        break;
    case Code::CannotConnectToHost: text = QT_TRANSLATE_NOOP("UrlError", "Could not connect to the server."); break;
    case Code::NetworkConnectionLost: text = QT_TRANSLATE_NOOP("UrlError", "The network connection was lost."); break;
    case Code::NotConnectedToInternet:
        text = QT_TRANSLATE_NOOP("UrlError", "The Internet connection appears to be offline.");
        break;
    case Code::SecureConnectionFailed:
        text = QT_TRANSLATE_NOOP("UrlError", "A secure connection to the server cannot be made.");
        break;
    case Code::BadServerResponse: text = QT_TRANSLATE_NOOP("UrlError", "The server returned a bad response."); break;
    case Code::UnsupportedURL: text = QT_TRANSLATE_NOOP("UrlError", "The URL is not supported."); break;
    case Code::HTTPTooManyRedirects: text = QT_TRANSLATE_NOOP("UrlError", "Too many HTTP redirects."); break;
    case Code::UserAuthenticationRequired:
        text = QT_TRANSLATE_NOOP("UrlError", "The server requires authentication.");
        break;
    case Code::ClientCertificateRequired:
        text = QT_TRANSLATE_NOOP("UrlError", "The server requires a client certificate.");
        break;
    case Code::AppTransportSecurityRequiresSecureConnection:
        text = QT_TRANSLATE_NOOP("UrlError", "The server can only be reached over a secure connection.");
        break;
    }
    // The lookup happens on each call, so the text follows the translators installed at that
    // moment. The context has to match the one in the marks above, or no translation is found and
    // the English source text is returned.
    return QCoreApplication::translate("UrlError", text);
}
