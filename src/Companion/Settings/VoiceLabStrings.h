// The Voice Lab's texts composed in code, in the interface language of the moment: the mode
// descriptions built from the hotkey and wake phrase in force, and the live labels of the dashboard.
#pragma once

#include <QString>
#include <QStringList>

namespace VoiceLabStrings
{
[[nodiscard]] QString keyboardBlurb(const QString &hotkeyName);
// Names the first wake phrase, or asks for one, and says where the speech is recognised.
[[nodiscard]] QString wakeWordBlurb(const QStringList &wakeWords, bool onDeviceRecognition);
[[nodiscard]] QString alwaysOnBlurb();

[[nodiscard]] QString systemDefaultDevice();
[[nodiscard]] QString unknownDevice();

[[nodiscard]] QString hearingSpeech();
[[nodiscard]] QString maybeSpeech();
[[nodiscard]] QString quiet();

[[nodiscard]] QString phaseIdle();
[[nodiscard]] QString phaseRecording(qint64 seconds);
[[nodiscard]] QString phaseProcessing();
[[nodiscard]] QString phaseDone();
}
