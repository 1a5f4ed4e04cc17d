// The wake-word detector as the service-health registry sees it: running while it listens or is
// simply off, degraded while it warms up, failed with its message while it is blocked or errored.
#pragma once

#include "Health/ManagedService.h"

class WakeWordDetector;

class WakeWordDetectorHealth final : public ManagedService
{
    Q_OBJECT

public:
    // Lives as long as `detector` (its parent).
    explicit WakeWordDetectorHealth(WakeWordDetector &detector);

    [[nodiscard]] QString serviceID() const override;
    // A blocked or failed detector is stopped and started again.
    QCoro::Task<> restart() override;

private:
    WakeWordDetector &m_detector;
};
