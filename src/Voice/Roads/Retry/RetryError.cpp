/*
 * Turns the kind of a failed retry into the text for the user, filling in or passing on the stored
 * detail where the kind has one.
 */
#include "Voice/Roads/Retry/RetryError.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

QString RetryError::errorDescription() const
{
    switch (m_kind) {
    case Kind::targetAppNotForeground:
        return QCoreApplication::translate("RetryError", "Couldn’t bring %1 to the foreground for paste.").arg(m_detail);
    // The detail is already a finished message here and is handed on as it is, with no translation
    // lookup.
    case Kind::operationFailed:
        return m_detail;
    case Kind::nonRetryable:
        return QCoreApplication::translate("RetryError", "This event isn’t retryable.");
    case Kind::audioMissing:
        return QCoreApplication::translate("RetryError", "Audio file no longer exists — can’t re-transcribe.");
    }
    return m_detail;
}
