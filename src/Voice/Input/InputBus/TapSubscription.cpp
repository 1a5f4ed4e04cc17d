/*
 * Runs the cancel action once, on an explicit cancel or on destruction, whichever comes first.
 */
#include "Voice/Input/InputBus/TapSubscription.h"

TapSubscription::TapSubscription(QUuid id, TapID tap, CancelAction onCancel)
    : m_id(id)
    , m_tap(tap)
    , m_onCancel(std::move(onCancel))
{
}

TapSubscription::~TapSubscription()
{
    cancel();
}

void TapSubscription::cancel()
{
    {
        std::lock_guard locker(m_lock);
        if (m_cancelled)
            return;
        // Set before the action runs, so a second caller may return while the first is still
        // inside it.
        m_cancelled = true;
    }
    if (m_onCancel)
        m_onCancel(m_id, m_tap);
}
