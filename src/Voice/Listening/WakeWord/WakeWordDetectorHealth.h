// The wake-word detector as the service-health registry sees it: not started while idle, degraded
// while its lanes warm up, running while it listens, failed with its message while it is blocked
// or errored. Wake-word readiness reads this, so an idle detector in wake-word mode counts as still
// starting: the coordinator keeps it running whenever that mode can take a dictation.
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
    // Looked up at every read, so they follow a change of interface language.
    [[nodiscard]] QString displayName() const override;
    [[nodiscard]] QString displayDescription() const override;
    // Stops the detector and starts it on the next turn; the detector's own start decides whether
    // anything listens. A restart asked for while one is in flight (until a turn after it
    // returned) is the same restart and touches nothing.
    QCoro::Task<> restart() override;
    [[nodiscard]] bool isRestartInFlight() const { return m_restartInFlight; }

private:
    WakeWordDetector &m_detector;
    bool m_restartInFlight = false;
};
