/*
 * Builds each kind of backend error and later turns it into the text the user reads. Each factory
 * sets the kind through the private constructor and fills just the fields that kind needs, leaving
 * the others at their defaults. errorDescription() switches on the kind and reads those same
 * fields back, so a new kind needs both a factory and a case.
 */
#include "Networking/BackendError.h"

#include <QCoreApplication>

BackendError BackendError::apiError(const APIError &error)
{
    BackendError result(Kind::ApiError);
    result.m_apiError = error;
    return result;
}

BackendError BackendError::transport(const UrlError &error)
{
    BackendError result(Kind::Transport);
    result.m_urlError = error;
    return result;
}

BackendError BackendError::http(int statusCode, const QString &body)
{
    BackendError result(Kind::Http);
    result.m_statusCode = statusCode;
    result.m_body = body;
    return result;
}

BackendError BackendError::decoding(const QString &underlyingDescription, const QString &underlyingType)
{
    BackendError result(Kind::Decoding);
    // Shares m_body with the HTTP answer's text, so body() and underlyingDescription() return the
    // same string; kind() tells which of the two it is.
    result.m_body = underlyingDescription;
    result.m_underlyingType = underlyingType;
    return result;
}

BackendError BackendError::missingAppSecret()
{
    return BackendError(Kind::MissingAppSecret);
}

QString BackendError::errorDescription() const
{
    switch (m_kind) {
    case Kind::ApiError:
        return m_apiError.localizedDescription();
    case Kind::Transport:
        return m_urlError.localizedDescription();
    case Kind::Http: {
        // Counted in UTF-16 units: a body of 5000 is cut to 200, or to 199 when unit 200 opens a
        // surrogate pair, while a body of 30 stays whole.
        qsizetype cut = std::min<qsizetype>(m_body.size(), 200);
        // Never split a surrogate pair at the cut.
        if (cut > 0 && cut < m_body.size() && m_body.at(cut - 1).isHighSurrogate())
            --cut;
        // Both values go into a single arg() call, so a "%1" inside the answer's body stays plain
        // text and is not replaced in turn.
        return QCoreApplication::translate("BackendError", "HTTP %1: %2").arg(QString::number(m_statusCode), m_body.left(cut));
    }
    case Kind::Decoding:
        return QCoreApplication::translate("BackendError", "Decode failed: %1").arg(m_body);
    case Kind::MissingAppSecret:
        return QCoreApplication::translate("BackendError", "Backend secret is not configured (NOLVAR_APP_SECRET).");
    }
    return {};
}
