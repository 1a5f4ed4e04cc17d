// The input bus's delays, windows and spacings, in milliseconds on the clock's monotonic scale.
#pragma once

#include <QtGlobal>

struct BusTiming {
    static constexpr qint64 configQuietWindowMs = 1500;
    static constexpr qint64 rebuildRetryDelayMs = 60000;
    // A stall is noticed up to one period late, so between about 15 and 20 seconds after the last
    // buffer.
    static constexpr qint64 watchdogPeriodMs = 5000;
    static constexpr qint64 staleThresholdMs = 15000;
    static constexpr qint64 bluetoothSilenceMs = 30000;
    static constexpr qint64 watchdogMinIntervalMs = 60000;
    static constexpr qint64 poolTelemetryIntervalMs = 30000;
    static constexpr qint64 routeDebounceMs = 200;
    static constexpr qint64 wakeSettleMs = 1500;
    // Measured at the end of the settle, so wakeSettleMs uses up part of it: 8500 ms remain
    // between last buffer and wake.
    static constexpr qint64 shortSleepMs = 10000;
    static constexpr qint64 wakeRebuildSpacingMs = 2000;
    static constexpr qint64 configChangeDelayMs = 900;
    static constexpr qint64 configRebuildSpacingMs = 3000;
};
