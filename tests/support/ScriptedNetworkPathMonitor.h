// A path monitor a test drives by hand; counts how often it was started and cancelled.
#pragma once

#include "Health/NetworkPathMonitor.h"

#include <memory>

class ScriptedNetworkPathMonitor final : public NetworkPathMonitor
{
    Q_OBJECT

public:
    // Kept apart from the monitor so a test can still read them after the service released it.
    struct Counts {
        int starts = 0;
        int cancels = 0;
    };

    void start() override { ++counts->starts; }
    void cancel() override { ++counts->cancels; }
    void deliver(const NetworkPath &path) { Q_EMIT pathUpdated(path); }

    std::shared_ptr<Counts> counts = std::make_shared<Counts>();
};
