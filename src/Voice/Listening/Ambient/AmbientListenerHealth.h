// The ambient listener as the service-health registry sees it: not started while idle, failed on
// an error or when no first buffer ever came, degraded while the microphone starts, else running.
#pragma once

#include "Health/ManagedService.h"

class LiveAmbientListener;

class AmbientListenerHealth final : public ManagedService
{
    Q_OBJECT

public:
    // Lives as long as `listener` (its parent).
    explicit AmbientListenerHealth(LiveAmbientListener &listener);

    [[nodiscard]] QString serviceID() const override;
    // Restarts voice detection and, through it, the capture; behind the sign-in gate.
    QCoro::Task<> restart() override;

private:
    LiveAmbientListener &m_listener;
};
