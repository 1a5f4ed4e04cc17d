/*
 * Turns a recorder error's kind into the sentence for the user. The fixed part goes through
 * recorderText and so is translated; where m_detail carries the cause, it is appended afterwards
 * exactly as it was stored.
 */
#include "Voice/Recording/AudioRecorderError.h"
#include "Voice/Recording/AudioRecorderText.h"

#include <QCoreApplication>

QString AudioRecorderError::description() const
{
    switch (m_kind) {
    case Kind::prepareFailed:
        return recorderText("Couldn't prepare the recorder: ") + m_detail;
    case Kind::startFailed:
        return recorderText("Couldn't start recording: ") + m_detail;
    case Kind::permissionDenied:
        return recorderText("Microphone permission denied.");
    case Kind::alreadyRecording:
        return recorderText("Already recording.");
    case Kind::noActiveSession:
        return recorderText("No active recording session.");
    case Kind::folderUnavailable:
        return recorderText("Couldn't create the recordings folder: ") + m_detail;
    case Kind::writeFailed:
        return recorderText("Couldn't save the recording: ") + m_detail;
    case Kind::audioSystemWaking:
        return recorderText("Audio system is waking up — try again in a moment");
    }
    // Reached only by a value outside the listed kinds; it yields a null string.
    return {};
}
