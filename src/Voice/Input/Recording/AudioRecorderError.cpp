/*
 * Turns each kind of recorder error into the translated sentence shown to the user, with the
 * detail inserted for the four kinds that carry one.
 */
#include "Voice/Input/Recording/AudioRecorderError.h"
#include "Voice/Input/Recording/AudioRecorderText.h"

#include <QCoreApplication>

QString AudioRecorderError::description() const
{
    // Without a default case, a compiler that warns about unhandled enumerators will point at a
    // new kind that has no text here.
    switch (m_kind) {
    case Kind::prepareFailed:
        return AudioRecorderTexts::tr("Couldn’t prepare the recorder: %1").arg(m_detail);
    case Kind::startFailed:
        return AudioRecorderTexts::tr("Couldn’t start recording: %1").arg(m_detail);
    case Kind::permissionDenied:
        return AudioRecorderTexts::tr("Microphone permission denied.");
    case Kind::alreadyRecording:
        return AudioRecorderTexts::tr("Already recording.");
    case Kind::noActiveSession:
        return AudioRecorderTexts::tr("No active recording session.");
    case Kind::folderUnavailable:
        return AudioRecorderTexts::tr("Couldn’t create the recordings folder: %1").arg(m_detail);
    case Kind::writeFailed:
        return AudioRecorderTexts::tr("Couldn’t save the recording: %1").arg(m_detail);
    case Kind::audioSystemWaking:
        return AudioRecorderTexts::tr("Audio system is waking up — try again in a moment");
    }
    // Reached only by a value outside the enum; gives a null string.
    return {};
}
