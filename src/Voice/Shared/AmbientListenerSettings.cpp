/*
 * Turns stored numbers into usable ones. A shared reader gives nothing for an absent, non-numeric
 * or non-finite entry; the public functions then answer with the built-in value, and otherwise
 * hold the number to their limits.
 */
#include "Voice/Shared/AmbientListenerSettings.h"

#include "Core/SettingsStore.h"
#include "Voice/Shared/PipelineSettings.h"
#include "Voice/Shared/RecorderSettings.h"

#include <algorithm>
#include <cmath>

namespace
{
// The stored value as a number, when it is one.
std::optional<double> numberOf(const SettingsStore &settings, const QString &key)
{
    if (!settings.contains(key))
        return std::nullopt;
    bool ok = false;
    const double value = settings.value(key).toDouble(&ok);
    // A NaN can convert with ok set, and the min, max and comparisons in the callers would let it
    // through.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}
}

double AmbientListenerSettings::startHardAbortSeconds(const SettingsStore &settings)
{
    const auto value = numberOf(settings, startHardAbortSec.name());
    // Zero and below select the built-in 14, not the lower limit; 5 gives 12 and 60 gives 45.
    if (!value || *value <= 0)
        return startHardAbortSec.builtIn;
    return std::max(std::min(*value, startHardAbortMaxSec), startHardAbortMinSec);
}

float AmbientListenerSettings::speechGateVoicedFloorDb(const SettingsStore &settings)
{
    const auto value = numberOf(settings, RecorderSettings::voicedFloorDb.name());
    if (!value)
        return float(RecorderSettings::voicedFloorDb.builtIn);
    // Only the lower limit follows, so -30 stays -30 while -90 becomes -70.
    if (*value >= 0)
        return 0;
    return float(std::max(*value, RecorderSettings::voicedFloorMinDb));
}

float AmbientListenerSettings::speechThreshold(const SettingsStore &settings, const QString &key, double builtIn)
{
    const auto value = numberOf(settings, key);
    if (!value || *value <= 0)
        return float(builtIn);
    return float(std::clamp(*value, 0.1, 0.9));
}

float AmbientListenerSettings::classifierSpeechThreshold(const SettingsStore &settings)
{
    return speechThreshold(settings, PipelineSettings::speechConfidenceThreshold.name(),
                           PipelineSettings::speechConfidenceThreshold.builtIn);
}
