// The route a bus buffer was captured under: the route epoch, the input, and the buffers' format.
#pragma once

#include "Platform/Audio/AudioFormat.h"

#include <QString>

struct BusRouteContext {
    // The device service's route epoch when the context was made.
    quint64 epoch = 0;
    // The bound input's UID, else the system default input's, else "unknown".
    QString inputUID;
    bool isInputBluetooth = false;
    // No device was bound: the engine follows the system default input.
    bool followsSystemDefault = true;
    // The format of the buffers handed over with this context; empty when it could not be read,
    // so the next route check fails and forces a rebuild.
    AudioFormat format;

    friend bool operator==(const BusRouteContext &, const BusRouteContext &) = default;
};
