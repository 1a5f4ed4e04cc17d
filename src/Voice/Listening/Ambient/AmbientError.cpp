/*
 * Builds the message for a failed start from the stored kind, adding the text or the seconds where
 * that kind carries them.
 */
#include "Voice/Listening/Ambient/AmbientError.h"

#include <QCoreApplication>

#include <cmath>

QString AmbientError::description() const
{
    switch (m_kind) {
    case Kind::engineStartFailed:
        return QCoreApplication::translate("AmbientListener", "Couldn’t start ambient listener: ") + m_text;
    // An infinite or NaN duration reads "0s.", because converting it to an integer would be
    // undefined.
    case Kind::engineStartTimedOut: {
        // Whole seconds, cut towards zero: 14.9 s reads "14s.".
        const auto whole = std::isfinite(m_seconds) ? qint64(std::trunc(m_seconds)) : 0;
        return QCoreApplication::translate("AmbientListener",
                                           "Couldn’t start ambient listener: engine.start timed out after %1s.")
            .arg(whole);
    }
    case Kind::permissionDenied:
        return QCoreApplication::translate("AmbientListener", "Microphone permission denied.");
    case Kind::captureAlreadyActive:
        return QCoreApplication::translate("AmbientListener", "Microphone capture is already active.");
    case Kind::inputDeviceChangedDuringStartup:
        return QCoreApplication::translate("AmbientListener",
                                           "Couldn’t start ambient listener: the input device changed during startup.");
    // Leaves the switch to return the stored text as it is, without a translated prefix. With no
    // default case, a compiler can warn when a new kind is not handled.
    case Kind::platform:
        break;
    }
    return m_text;
}
