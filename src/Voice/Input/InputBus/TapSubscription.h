// One subscriber's hold on a bus lane: cancelling it, or letting it go, leaves the lane exactly once.
#pragma once

#include "Voice/Input/InputBus/TapID.h"

#include <QUuid>

#include <functional>
#include <mutex>

class TapSubscription
{
public:
    using CancelAction = std::function<void(const QUuid &id, TapID tap)>;

    TapSubscription(QUuid id, TapID tap, CancelAction onCancel);
    ~TapSubscription();
    TapSubscription(const TapSubscription &) = delete;
    TapSubscription &operator=(const TapSubscription &) = delete;

    [[nodiscard]] const QUuid &id() const { return m_id; }
    [[nodiscard]] TapID tap() const { return m_tap; }

    // Any thread; only the first call reaches the bus. The action runs outside the lock, so it may
    // take other locks or post work.
    void cancel();

private:
    const QUuid m_id;
    const TapID m_tap;
    CancelAction m_onCancel;
    std::mutex m_lock;
    bool m_cancelled = false;
};
