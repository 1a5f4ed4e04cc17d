// The settings of the microphone liveness watchdog: the remembered healthy speech level per input.
#pragma once

#include <QString>

namespace LivenessSettings
{
// A setting kept once per input route: its key is the prefix followed by the input's UID, or
// "default" for a route without one.
struct PerInputSetting {
    const char *prefix;

    [[nodiscard]] QString key(const QString &inputUID) const
    {
        return QString::fromLatin1(prefix) + (inputUID.isEmpty() ? QStringLiteral("default") : inputUID);
    }
};

// dBFS, a double; absent until the input has carried speech.
inline constexpr PerInputSetting healthyPeakDbfs{"nolvar.audio.healthyPeakDbfs."};
}
