// The ambient listener's attachment to the shared input bus: its subscription to the raw ambient
// lane and the bus's announcements about it, the fallback to the listener's own engine when the bus
// refuses or shuts down, and the detach.
#pragma once

#include "Platform/Audio/AudioFormat.h"

#include <QDateTime>
#include <QMetaObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class AudioInputBusService;
class AudioPcmBuffer;
class Clock;
class EventLog;
class TapSubscription;
struct TapInvalidated;
struct TapRestored;

class AmbientBusAttachment final
{
public:
    // What the attachment asks of the listener that owns it.
    struct Host {
        std::function<bool()> isListening;
        std::function<QString()> stateLabel;
        // The listener's own engine takes over.
        std::function<void()> startOnOwnEngine;
        // The session shared with the source capture: a new one ends every buffer of the old.
        std::function<quint64()> session;
        std::function<quint64()> beginSession;
        // Before the subscription: the gate forgets when its runs started.
        std::function<void()> prepareStream;
        // The bus delivers: the listener listens on it, in `format` where the bus knows it.
        std::function<void(const std::optional<AudioFormat> &format)> streamStarted;
        // The lane came back in `format`.
        std::function<void(const AudioFormat &format)> formatChanged;
        std::function<void(const AudioPcmBuffer &buffer, const AudioFormat &format)> deliver;
        // The subscription ended: the listener no longer listens.
        std::function<void()> streamStopped;
    };

    // `bus` is asked for only when the attachment is made; `context` ends its handlers when it goes.
    AmbientBusAttachment(Host host, std::function<AudioInputBusService &()> bus, Clock &clock, EventLog &log,
                         QObject *context);
    ~AmbientBusAttachment();

    AmbientBusAttachment(const AmbientBusAttachment &) = delete;
    AmbientBusAttachment &operator=(const AmbientBusAttachment &) = delete;

    [[nodiscard]] bool isAttached() const { return m_subscription != nullptr; }

    // Subscribes to the lane; a refusal hands the start to the listener's own engine.
    void attach();
    void detach();
    // The listener goes: the bus must not keep calling it.
    void cancel();

private:
    void onBuffer(const AudioPcmBuffer &buffer, const AudioFormat &format, quint64 session);
    void onTapRestored(const TapRestored &event, quint64 session);
    void onTapInvalidated(const TapInvalidated &event, quint64 session);

    Host m_host;
    std::function<AudioInputBusService &()> m_bus;
    Clock &m_clock;
    EventLog &m_log;
    QPointer<QObject> m_context;

    std::unique_ptr<TapSubscription> m_subscription;
    QMetaObject::Connection m_tapRestored;
    QMetaObject::Connection m_tapInvalidated;
    QDateTime m_lastFallbackLogAt;
};
