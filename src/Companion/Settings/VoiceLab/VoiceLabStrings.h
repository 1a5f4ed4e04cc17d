// The Voice Lab's texts composed in code, in the interface language of the moment: the mode
// descriptions built from the hotkey and wake phrase in force, the live labels of the dashboard and
// the wake-word engines' fire counts.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace VoiceLabStrings
{
[[nodiscard]] QString keyboardBlurb(const QString &hotkeyName);
// Names the first wake phrase, or asks for one, and says where the speech is recognised.
[[nodiscard]] QString wakeWordBlurb(const QStringList &wakeWords);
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

// "3 fires", for any count.
[[nodiscard]] QString fires(qint64 count);
// How long before `now` a wake phrase last fired: "42s ago", "5m ago", "3h ago", "2d ago"; a time
// after `now` counts as 0 s; none before the first fire.
[[nodiscard]] std::optional<QString> ago(const QDateTime &firedAt, const QDateTime &now);
}
