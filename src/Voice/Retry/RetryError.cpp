/*
 * Gives each kind of retry error its English text, with m_detail either set into a sentence or
 * returned alone.
 */
#include "Voice/Retry/RetryError.h"

using namespace Qt::StringLiterals;

QString RetryError::errorDescription() const
{
    switch (m_kind) {
    case Kind::targetAppNotForeground:
        return u"Couldn't bring "_s + m_detail + u" to the foreground for paste."_s;
    case Kind::operationFailed:
        return m_detail;
    case Kind::nonRetryable:
        return u"This event isn't retryable."_s;
    case Kind::audioMissing:
        return u"Audio file no longer exists — can't re-transcribe."_s;
    }
    // A value outside the listed kinds falls back to the detail.
    return m_detail;
}
