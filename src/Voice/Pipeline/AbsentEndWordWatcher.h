// End-word watching until the watcher exists: starting it hears nothing, and no word is stripped.
#pragma once

#include "Voice/Pipeline/EndWordWatcherService.h"

class AbsentEndWordWatcher final : public EndWordWatcherService
{
    Q_OBJECT

public:
    using EndWordWatcherService::EndWordWatcherService;

    void start() override { }
    void stop() override { }
    [[nodiscard]] QStringList endWords() const override { return {}; }
    [[nodiscard]] EndWordWatcherState state() const override { return EndWordWatcherState::idle(); }
    [[nodiscard]] QString partialTranscript() const override { return {}; }
};
