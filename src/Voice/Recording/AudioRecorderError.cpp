#include "Voice/Recording/AudioRecorderError.h"

#include <QCoreApplication>

namespace
{
QString translated(const char *text)
{
    return QCoreApplication::translate("AudioRecorderService", text);
}
}

QString AudioRecorderError::description() const
{
    switch (m_kind) {
    case Kind::prepareFailed:
        return translated("Couldn't prepare the recorder: ") + m_detail;
    case Kind::startFailed:
        return translated("Couldn't start recording: ") + m_detail;
    case Kind::permissionDenied:
        return translated("Microphone permission denied.");
    case Kind::alreadyRecording:
        return translated("Already recording.");
    case Kind::noActiveSession:
        return translated("No active recording session.");
    case Kind::folderUnavailable:
        return translated("Couldn't create the recordings folder: ") + m_detail;
    case Kind::writeFailed:
        return translated("Couldn't save the recording: ") + m_detail;
    case Kind::audioSystemWaking:
        return translated("Audio system is waking up — try again in a moment");
    }
    return {};
}
