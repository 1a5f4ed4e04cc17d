#include "Health/FixAction.h"

using namespace Qt::StringLiterals;

FixAction::FixAction(Kind kind, QString value)
    : m_kind(kind)
    , m_value(std::move(value))
{
}

FixAction FixAction::openSystemSettings(const QString &urlString)
{
    return {Kind::OpenSystemSettings, urlString};
}

FixAction FixAction::restartService(const QString &serviceID)
{
    return {Kind::RestartService, serviceID};
}

FixAction FixAction::toggleListenMode(const QString &rawValue)
{
    return {Kind::ToggleListenMode, rawValue};
}

FixAction FixAction::openVoiceEnrollment()
{
    return {Kind::OpenVoiceEnrollment, {}};
}

FixAction FixAction::openCalibrationWizard()
{
    return {Kind::OpenCalibrationWizard, {}};
}

FixAction FixAction::restartListening()
{
    return {Kind::RestartListening, {}};
}

FixAction FixAction::openMicrophoneSettings()
{
    return openSystemSettings(u"x-apple.systempreferences:com.apple.preference.security?Privacy_Microphone"_s);
}

FixAction FixAction::openSpeechRecognitionSettings()
{
    return openSystemSettings(u"x-apple.systempreferences:com.apple.preference.security?Privacy_SpeechRecognition"_s);
}

FixAction FixAction::openAccessibilitySettings()
{
    return openSystemSettings(u"x-apple.systempreferences:com.apple.preference.security?Privacy_Accessibility"_s);
}

FixAction FixAction::openInputMonitoringSettings()
{
    return openSystemSettings(u"x-apple.systempreferences:com.apple.preference.security?Privacy_ListenEvent"_s);
}
