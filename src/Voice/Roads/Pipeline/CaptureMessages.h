// The texts a dictation session shows through the error phase, in the interface language.
#pragma once

#include <QString>

namespace CaptureMessages
{
[[nodiscard]] QString noSpeech();
// Names the application that may be holding the microphone.
[[nodiscard]] QString micGrabbed(const QString &applicationName);
// The capture was silent: the input device itself is the likely cause.
[[nodiscard]] QString checkInputSettings();
// Stands for an application without a name, and for this application itself.
[[nodiscard]] QString anotherApp();
[[nodiscard]] QString recorderStartTimedOut();
[[nodiscard]] QString processingTimedOut();
[[nodiscard]] QString microphoneRevoked();
[[nodiscard]] QString speechRecognitionRevoked();
[[nodiscard]] QString accessibilityRevoked();
[[nodiscard]] QString inputMonitoringRevoked();
}
