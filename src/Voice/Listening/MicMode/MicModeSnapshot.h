// One published reading of the microphone mode and of a suspected suppression of the input.
#pragma once

#include "Voice/Listening/MicMode/SystemMicMode.h"

#include <QDateTime>

#include <optional>

struct MicModeSnapshot {
    SystemMicMode systemMode = SystemMicMode::unknown;
    bool suppressionSuspected = false;
    // When the latest suppression episode began.
    std::optional<QDateTime> lastSuppressionAt;
    // While every level in the window is near silence, how long it has been so; else 0.
    double sustainedSilenceSec = 0;
    // When the wake-word recogniser last delivered a new result.
    std::optional<QDateTime> lastPartialAt;
    QDateTime updatedAt = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);

    friend bool operator==(const MicModeSnapshot &, const MicModeSnapshot &) = default;

    [[nodiscard]] static MicModeSnapshot initial() { return {}; }
};
