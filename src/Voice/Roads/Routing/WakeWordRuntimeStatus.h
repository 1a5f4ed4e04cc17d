// How the wake-word road stands on the current route, as the listening-mode routing judges it.
#pragma once

#include <QString>

enum class WakeWordRuntimeStatus {
    // Engaged and listening, or paused while a dictation it started is running.
    healthy,
    // A lane recovery already owns the repair.
    recovering,
    // Not engaged, lease missing, no ambient audio expected, recovery exhausted or detector silent.
    needsRepair,
};

[[nodiscard]] inline QString rawValue(WakeWordRuntimeStatus status)
{
    switch (status) {
    case WakeWordRuntimeStatus::healthy:
        return QStringLiteral("healthy");
    case WakeWordRuntimeStatus::recovering:
        return QStringLiteral("recovering");
    case WakeWordRuntimeStatus::needsRepair:
        break;
    }
    return QStringLiteral("needs_repair");
}
