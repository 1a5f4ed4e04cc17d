// A fast recording's seat on the shared input bus's raw lane: whether to ride it, the subscription
// while the recording lasts, the lane's invalidations, and the fallback to the recorder's own engine.
#pragma once

#include "Core/Outcome.h"
#include "Platform/Audio/AudioFormat.h"
#include "Voice/Input/InputBus/AudioInputBusService.h"

#include <QObject>

#include <functional>
#include <memory>

class EventLog;
class SettingsStore;
class TapSubscription;

class RecorderBusLane final : public QObject
{
    Q_OBJECT

public:
    struct Refusal {
        enum class Kind { pausedForSleep, failed, noFormat };
        Kind kind = Kind::failed;
        QString description;
    };

    RecorderBusLane(AudioInputBusService &bus, const SettingsStore &settings, EventLog &log, QObject *parent = nullptr);
    ~RecorderBusLane() override;

    // The bus is on for this session and in the settings, and the caller did not ask for the legacy
    // path.
    [[nodiscard]] bool wanted(bool forceLegacy) const;
    // Logs why a fast start leaves the bus for the recorder's own engine (a sleep pause is only
    // passing; a failure is also noted with the bus).
    void noteFallback(const Refusal &refusal);
    // Subscribes `handler` to the raw lane and returns the lane's format; on a refusal nothing is
    // left subscribed.
    [[nodiscard]] Outcome<AudioFormat, Refusal> subscribe(AudioInputBusService::TapHandler handler);
    // Drops a subscription that was not committed.
    void abandon();
    // The recording now runs on the lane; `lost` hears of the raw lane's invalidations other than
    // the secondary engine's release.
    void commit(std::function<void(const TapInvalidated &)> lost);
    // The running recording comes from the lane.
    [[nodiscard]] bool active() const { return m_active; }
    // Ends the recording's seat on the lane, if it has one.
    void release();

private:
    AudioInputBusService &m_bus;
    const SettingsStore &m_settings;
    EventLog &m_log;
    std::unique_ptr<TapSubscription> m_subscription;
    QMetaObject::Connection m_invalidated;
    bool m_active = false;
};
