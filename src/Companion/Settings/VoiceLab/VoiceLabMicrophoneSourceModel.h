// The Voice Lab's microphone source: the input device in use (the selected one, else the system
// default), whether its route is Bluetooth, the pins a user can drop, and the one warning that
// matters most: the desktop cleans the voice before we hear it, the signal looks suppressed, or
// the chosen device is gone.
#pragma once

#include "Voice/Listening/MicMode/MicModeSnapshot.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <optional>

class AudioInputDeviceService;
class MicModeDetectionService;

class VoiceLabMicrophoneSourceModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString deviceName READ deviceName NOTIFY changed)
    // "headphones" on a Bluetooth route, else "mic.fill".
    Q_PROPERTY(QString deviceIcon READ deviceIcon NOTIFY changed)
    // A device is selected, so there is something to unpin.
    Q_PROPERTY(bool canUnpin READ canUnpin NOTIFY changed)
    // "voiceIsolation", "suppression", "pinUnavailable" or empty.
    Q_PROPERTY(QString warning READ warningName NOTIFY changed)
    Q_PROPERTY(QString warningText READ warningText NOTIFY changed)

public:
    enum class Warning { voiceIsolation, suppression, pinUnavailable };

    explicit VoiceLabMicrophoneSourceModel(QObject *parent = nullptr);
    // Either may be null: no device service reads as the system default, no detection as no mode
    // warning.
    VoiceLabMicrophoneSourceModel(AudioInputDeviceService *devices, MicModeDetectionService *micMode,
                                  QObject *parent = nullptr);

    // First match wins: voice isolation, then suppression, then (only while a device is
    // selected) a global pin that resolves to no connected input.
    [[nodiscard]] static std::optional<Warning> activeWarning(const MicModeSnapshot &mode, bool deviceSelected,
                                                              bool pinnedDeviceConnected);
    [[nodiscard]] static QString text(Warning warning);

    [[nodiscard]] QString deviceName() const;
    [[nodiscard]] QString deviceIcon() const;
    [[nodiscard]] bool canUnpin() const;
    [[nodiscard]] std::optional<Warning> warning() const;
    [[nodiscard]] QString warningName() const;
    [[nodiscard]] QString warningText() const;

    // Re-reads the devices (the block came on screen).
    Q_INVOKABLE void refresh();
    // Drops the pin of every use of the microphone and returns to the system default.
    Q_INVOKABLE void unpin();
    // The desktop's sound settings, at the input devices where it can.
    Q_INVOKABLE static void openMicSettings();

Q_SIGNALS:
    void changed();

private:
    QPointer<AudioInputDeviceService> m_devices;
    QPointer<MicModeDetectionService> m_micMode;
};
