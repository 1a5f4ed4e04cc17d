#include "Voice/Input/Capture/AcousticWakePreRollPolicy.h"

#include <algorithm>

int AcousticWakePreRollPolicy::resolvedMilliseconds(int configured, const std::optional<QDateTime> &keywordEndedAt,
                                                    const QDateTime &now)
{
    if (configured < 1 || !keywordEndedAt)
        return configured;
    // Whole milliseconds already; rounding up a whole number leaves it as it is.
    const qint64 sinceEnd = std::max<qint64>(0, keywordEndedAt->msecsTo(now));
    return int(std::clamp<qint64>(sinceEnd - 80, 0, configured));
}
