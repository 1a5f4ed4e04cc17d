// The remedy the island offers for a readiness problem.
#pragma once

#include "Platform/Permissions/Permission.h"

#include <QString>

#include <optional>

class FixAction
{
public:
    enum class Kind {
        OpenSystemSettings,
        RestartService,
        ToggleListenMode,
        OpenVoiceEnrollment,
        OpenCalibrationWizard,
        RestartListening,
    };

    // Where the desktop lets the user change `permission` (or the help page when it has no such place).
    [[nodiscard]] static FixAction openSystemSettings(Permission permission);
    [[nodiscard]] static FixAction restartService(const QString &serviceID);
    // `rawValue` is a listening mode's raw value ("always_on", "wake_word", "keyboard").
    [[nodiscard]] static FixAction toggleListenMode(const QString &rawValue);
    [[nodiscard]] static FixAction openVoiceEnrollment();
    [[nodiscard]] static FixAction openCalibrationWizard();
    [[nodiscard]] static FixAction restartListening();

    [[nodiscard]] static FixAction openMicrophoneSettings();
    [[nodiscard]] static FixAction openSpeechRecognitionSettings();
    [[nodiscard]] static FixAction openAccessibilitySettings();
    [[nodiscard]] static FixAction openInputMonitoringSettings();

    [[nodiscard]] Kind kind() const { return m_kind; }
    // The service identifier or mode raw value; empty for the other kinds.
    [[nodiscard]] QString value() const { return m_value; }
    // The permission whose settings open; none for the other kinds.
    [[nodiscard]] std::optional<Permission> permission() const { return m_permission; }

    friend bool operator==(const FixAction &, const FixAction &) = default;

private:
    FixAction(Kind kind, QString value, std::optional<Permission> permission = std::nullopt);

    Kind m_kind;
    QString m_value;
    std::optional<Permission> m_permission;
};
