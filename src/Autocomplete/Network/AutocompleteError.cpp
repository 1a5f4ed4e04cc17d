/*
 * Builds the errors that end a request early and words them for a reader. The two factories fill
 * in the detail their kind needs, a status with its body or a URL error; an error made from a bare
 * kind keeps status 0 and an empty body. The description is then chosen by kind.
 */
#include "Autocomplete/Network/AutocompleteError.h"

#include "Core/GraphemeText.h"

using namespace Qt::StringLiterals;

AutocompleteError AutocompleteError::httpStatus(int status, const QString &body)
{
    AutocompleteError error(Kind::httpStatus);
    error.m_status = status;
    error.m_body = body;
    return error;
}

AutocompleteError AutocompleteError::transport(const UrlError &urlError)
{
    AutocompleteError error(Kind::transport);
    error.m_urlError = urlError;
    return error;
}

QString AutocompleteError::errorDescription() const
{
    switch (m_kind) {
    case Kind::httpStatus:
        // Only the description shortens the body to 160; body() still returns all that was stored.
        return u"Autocomplete: backend returned HTTP "_s + QString::number(m_status) + u". Body: "_s
            + GraphemeText::truncated(m_body, 160);
    case Kind::missingAppSecret:
        return u"Autocomplete: APP_SECRET is missing or empty"_s;
    case Kind::authenticationUnavailable:
        return u"Autocomplete: signed-in session has no valid bearer token"_s;
    case Kind::streamingTransportUnavailable:
        return u"Autocomplete: streaming transport disabled until delegate SSE is implemented"_s;
    case Kind::malformedURL:
        return u"Autocomplete: malformed backend URL"_s;
    case Kind::transport:
        return m_urlError.localizedDescription();
    }
    return {};
}
