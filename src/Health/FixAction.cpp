/*
 * Builds each remedy through a named factory that fills only the slot its kind uses, leaving the
 * value empty or the permission unset otherwise. The constructor is private, so other code cannot
 * combine a kind with the wrong slot.
 */
#include "Health/FixAction.h"

using namespace Qt::StringLiterals;

FixAction::FixAction(Kind kind, QString value, std::optional<Permission> permission)
    : m_kind(kind)
    , m_value(std::move(value))
    , m_permission(permission)
{
}

FixAction FixAction::openSystemSettings(Permission permission)
{
    return {Kind::OpenSystemSettings, {}, permission};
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

// This and the three shortcuts below produce the same kind, so a handler has to tell them apart by
// permission(), not by kind().
FixAction FixAction::openMicrophoneSettings()
{
    return openSystemSettings(Permission::Microphone);
}

FixAction FixAction::openSpeechRecognitionSettings()
{
    return openSystemSettings(Permission::SpeechRecognition);
}

FixAction FixAction::openAccessibilitySettings()
{
    return openSystemSettings(Permission::Accessibility);
}

FixAction FixAction::openInputMonitoringSettings()
{
    return openSystemSettings(Permission::InputMonitoring);
}
