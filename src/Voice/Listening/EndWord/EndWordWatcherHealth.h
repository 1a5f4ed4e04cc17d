// The end-word watcher as the service-health registry sees it: running while idle or listening,
// degraded after a start that failed (dictation still works, it just closes on silence).
#pragma once

#include "Health/ManagedService.h"

class EndWordWatcherService;

class EndWordWatcherHealth final : public ManagedService
{
    Q_OBJECT

public:
    // Lives as long as `watcher` (its parent).
    explicit EndWordWatcherHealth(EndWordWatcherService &watcher);

    [[nodiscard]] QString serviceID() const override;
    // Only a watcher stuck in an error is restarted: an idle one waits for its dictation.
    QCoro::Task<> restart() override;

private:
    EndWordWatcherService &m_watcher;
};
