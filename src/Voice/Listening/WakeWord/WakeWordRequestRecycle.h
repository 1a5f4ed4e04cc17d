// Keeps the speech lane's live request fresh: swaps it for a new one at a silence boundary once the
// request has heard something since its last swap, been quiet a moment and is old enough, and at a
// duration cap once it has heard speech since its last swap, holding the cap off while speech goes
// on. Owns the silence subscription and the cap's timer.
#pragma once

#include "Voice/Shared/AmbientListenerService.h"
#include "Voice/Listening/WakeWord/WakeWordError.h"

#include "Core/Clock.h"
#include "Core/EventLog.h"

#include <QDateTime>
#include <QObject>
#include <QVariantMap>

#include <functional>
#include <optional>

class WakeWordRequestRecycle final : public QObject
{
public:
    struct Peers {
        // Whether the request of `setupID` is the one listening now: its setup runs, the detector
        // listens and the task is up.
        std::function<bool(const QString &setupID)> isLive;
        std::function<std::optional<QString>()> loopID;
        // Invalid before the request's first result, and before the first swap.
        std::function<QDateTime()> lastPartialAt;
        std::function<QDateTime()> lastHotSwapAt;
        std::function<std::optional<WakeWordError>(const QString &previousLoopID)> hotSwap;
        std::function<bool()> inputIsBluetooth;
        // Every change between voiced and silent, whether or not it recycles.
        std::function<void(bool silent)> noteBoundary;
        // One detector event, with the detector's snapshot.
        std::function<void(const QString &step, const QString &message, EventKind kind, const QVariantMap &extra)> log;
    };

    WakeWordRequestRecycle(Peers peers, AmbientListenerService &listener, Clock &clock);
    ~WakeWordRequestRecycle() override;

    void installSilenceBoundary(const QString &setupID);
    void disconnectSilenceBoundary();
    void scheduleDurationCap(const QString &setupID);
    void cancelDurationCap();

private:
    void handleSilenceBoundary(const QString &setupID, AmbientListenerService::Activity activity);
    void runDurationCap(const QString &setupID);

    Peers m_peers;
    AmbientListenerService &m_listener;
    Clock &m_clock;
    QMetaObject::Connection m_silenceSubscription;
    std::optional<Clock::TimerId> m_durationCapTask;
};
