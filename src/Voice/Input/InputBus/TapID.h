// The lanes of the shared input bus, what each prints in logs and which engine feeds it.
#pragma once

#include <QHashFunctions>
#include <QList>
#include <QString>

enum class BusEngineLane {
    primary,
    secondary,
};

enum class TapID {
    ambientRaw,
    ambient16k,
    classifier,
    recorderRaw,
    recorderVPIO,
};

namespace TapIDs
{
// "ambient.raw", "ambient.16k", "ambient.classifier", "recorder.raw", "recorder.vpio".
[[nodiscard]] QString description(TapID tap);
[[nodiscard]] BusEngineLane engineLane(TapID tap);
// The lanes of the primary engine, in the order the bus checks them.
[[nodiscard]] const QList<TapID> &primaryLanes();
}

[[nodiscard]] inline size_t qHash(TapID tap, size_t seed = 0) noexcept
{
    return ::qHash(int(tap), seed);
}
