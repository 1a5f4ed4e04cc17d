#include "Voice/Roads/Pipeline/CaptureMessages.h"

#include <QCoreApplication>

namespace
{
QString tr(const char *text)
{
    return QCoreApplication::translate("CaptureMessages", text);
}
}

QString CaptureMessages::noSpeech()
{
    return tr("Didn’t catch any speech — try again.");
}

QString CaptureMessages::micGrabbed(const QString &applicationName)
{
    return tr("No audio from mic — %1 may be using it. Try quitting it.").arg(applicationName);
}

QString CaptureMessages::checkInputSettings()
{
    return tr("No audio from mic — check your desktop’s sound settings → Input.");
}

QString CaptureMessages::anotherApp()
{
    return tr("another app");
}

QString CaptureMessages::recorderStartTimedOut()
{
    return tr("Couldn’t start the microphone — try again.");
}

QString CaptureMessages::processingTimedOut()
{
    return tr("Took too long — try again.");
}

QString CaptureMessages::microphoneRevoked()
{
    return tr("Microphone permission was revoked.");
}

QString CaptureMessages::speechRecognitionRevoked()
{
    return tr("Speech Recognition permission was revoked.");
}

QString CaptureMessages::accessibilityRevoked()
{
    return tr("Accessibility permission was revoked.");
}

QString CaptureMessages::inputMonitoringRevoked()
{
    return tr("Keyboard access was revoked.");
}
