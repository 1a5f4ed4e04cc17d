// The remedy the island offers for a readiness problem.
#pragma once

#include <QString>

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

    [[nodiscard]] static FixAction openSystemSettings(const QString &urlString);
    [[nodiscard]] static FixAction restartService(const QString &serviceID);
    // `rawValue` is a listening mode's raw value ("always_on", "wake_word", "keyboard").
    [[nodiscard]] static FixAction toggleListenMode(const QString &rawValue);
    [[nodiscard]] static FixAction openVoiceEnrollment();
    [[nodiscard]] static FixAction openCalibrationWizard();
    [[nodiscard]] static FixAction restartListening();

    // The privacy panes; the URL text names the permission after its '?', which the platform
    // layer turns into the desktop's matching settings.
    [[nodiscard]] static FixAction openMicrophoneSettings();
    [[nodiscard]] static FixAction openSpeechRecognitionSettings();
    [[nodiscard]] static FixAction openAccessibilitySettings();
    [[nodiscard]] static FixAction openInputMonitoringSettings();

    [[nodiscard]] Kind kind() const { return m_kind; }
    // The URL text, service identifier or mode raw value; empty for the other kinds.
    [[nodiscard]] QString value() const { return m_value; }

    friend bool operator==(const FixAction &, const FixAction &) = default;

private:
    FixAction(Kind kind, QString value);

    Kind m_kind;
    QString m_value;
};
