// End-word watching until the watcher exists: starting it hears nothing.
#pragma once

#include "Voice/Pipeline/EndWordWatcherService.h"

class AbsentEndWordWatcher final : public EndWordWatcherService
{
    Q_OBJECT

public:
    using EndWordWatcherService::EndWordWatcherService;

    void start() override { }
    void stop() override { }
};
