// Why the wake-word detector could not start or lost a lane; the description is what the user sees.
#pragma once

#include <QCoreApplication>
#include <QString>

struct WakeWordError {
    enum class Code { engineFailed, bluetoothRouteSuspended, speechPermissionDenied, micPermissionDenied, recognizerUnavailable };

    Code code = Code::engineFailed;
    // The detail of `engineFailed`.
    QString detail;

    [[nodiscard]] QString description() const
    {
        switch (code) {
        case Code::engineFailed:
            return QCoreApplication::translate("WakeWordDetector", "Audio engine failed: %1").arg(detail);
        case Code::bluetoothRouteSuspended:
            return QCoreApplication::translate("WakeWordDetector", "Wake-word is paused on Bluetooth audio routes.");
        case Code::speechPermissionDenied:
            return QCoreApplication::translate("WakeWordDetector", "Speech Recognition permission denied.");
        case Code::micPermissionDenied:
            return QCoreApplication::translate("WakeWordDetector", "Microphone permission denied.");
        case Code::recognizerUnavailable:
            return QCoreApplication::translate("WakeWordDetector",
                                               "Speech recognition isn’t available for this locale.");
        }
        return {};
    }

    // What the detector's no-audio watchdog puts into its error; the coordinator recovers that one
    // itself.
    [[nodiscard]] static QString noAmbientAudioDescription()
    {
        return QCoreApplication::translate("WakeWordDetector",
                                           "Wake-word detector did not receive audio from ambient listener");
    }
};
