// A path monitor a test drives by hand; counts how often it was started and cancelled.
#pragma once

#include "Core/Health/NetworkPathMonitor.h"

class ScriptedNetworkPathMonitor final : public NetworkPathMonitor
{
    Q_OBJECT

public:
    void start() override { ++starts; }
    void cancel() override { ++cancels; }
    void deliver(const NetworkPath &path) { Q_EMIT pathUpdated(path); }

    int starts = 0;
    int cancels = 0;
};
