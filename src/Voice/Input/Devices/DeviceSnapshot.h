// The device and route facts of one re-read of the hardware, as the device service publishes them.
#pragma once

#include "Voice/Input/Devices/AudioInputDevice.h"

#include <QDateTime>
#include <QList>

#include <optional>

struct DeviceSnapshot {
    quint64 epoch = 0; // 0: no route published yet
    QDateTime timestamp = QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
    QList<AudioInputDevice> devices;
    std::optional<QString> defaultInputUID;
    std::optional<QString> defaultOutputUID;
    bool defaultInputIsBluetooth = false;
    std::optional<QString> effectiveInputUID;
    bool effectiveInputIsBluetooth = false;
    std::optional<QString> preferredInputUID;
    std::optional<QString> runtimeOverrideInputUID;

    [[nodiscard]] static DeviceSnapshot empty() { return {}; }
};
