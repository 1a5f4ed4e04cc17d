// The ambient listener on the shared input bus: the subscription to the raw ambient lane with the
// session it was made in, a refusal logged at most every 5 s and counted as a fallback unless the
// bus only sleeps, the lane restored in a new format, the bus shut down for good, and the detach.
#include "Voice/Listening/Ambient/AmbientBusAttachment.h"

#include "Core/Clock.h"
#include "Core/EventLog.h"
#include "Voice/Input/InputBus/AudioInputBusService.h"
#include "Voice/Input/InputBus/BusRouteContext.h"
#include "Voice/Input/InputBus/TapInvalidated.h"
#include "Voice/Input/InputBus/TapRestored.h"
#include "Voice/Input/InputBus/TapSubscription.h"

using namespace Qt::StringLiterals;

// Nothing is subscribed here: the bus getter and the host callbacks are stored, and the bus is
// first asked for in attach().
AmbientBusAttachment::AmbientBusAttachment(Host host, std::function<AudioInputBusService &()> bus, Clock &clock,
                                           EventLog &log, QObject *context)
    : m_host(std::move(host))
    , m_bus(std::move(bus))
    , m_clock(clock)
    , m_log(log)
    , m_context(context)
{
}

// Defaulted here and not in the header because the unique_ptr needs the complete TapSubscription
// type to destroy it.
AmbientBusAttachment::~AmbientBusAttachment() = default;

// Lighter than detach(): it stops the deliveries but keeps the subscription object, so
// isAttached() stays true, and it neither opens a new session nor calls the host back.
void AmbientBusAttachment::cancel()
{
    if (m_subscription)
        m_subscription->cancel();
}

void AmbientBusAttachment::attach()
{
    // A subscription left over from an earlier attach() is taken down first. Overwriting it would
    // leave its two signal connections in place next to the new pair.
    if (m_subscription) {
        m_log.log(EventKind::perfStep, u"startViaBus: orphan bus subscription detected — healing"_s, {},
                  {{u"step"_s, u"ambient_bus_orphan_subscription_healed"_s}, {u"state"_s, m_host.stateLabel()}});
        detach();
    }
    m_host.prepareStream();
    // The number is captured by the buffer callback and both signal handlers. Once the host begins
    // another session, whatever still arrives with this number is ignored.
    const quint64 session = m_host.beginSession();
    AudioInputBusService &bus = m_bus();
    auto subscribed = bus.subscribe(
        TapID::ambientRaw, [this, session](const AudioPcmBuffer &buffer, qint64, const BusRouteContext &context) {
            onBuffer(buffer, context.format, session);
        });
    const QDateTime now = m_clock.now();
    if (!subscribed) {
        // The validity test lets the first refusal through, since msecsTo() on an invalid time
        // gives 0. Refusals at 0 s, 3 s and 6 s log the first and the last: the one at 3 s leaves
        // the stored time alone, so 6 s is measured from 0 s.
        if (!m_lastFallbackLogAt.isValid() || m_lastFallbackLogAt.msecsTo(now) >= 5000) {
            m_lastFallbackLogAt = now;
            m_log.log(
                EventKind::gateDrop,
                u"Ambient bus subscription failed — falling back to legacy own-engine path: "_s
                    + subscribed.errorDescription(),
                {},
                {{u"step"_s, u"ambient_bus_subscribe_failed_fallback"_s}, {u"error"_s, subscribed.errorDescription()}});
        }
        // A bus paused for sleep (or mid-rebuild, which refuses the same way) has not failed.
        const auto *refusal = std::get_if<BusError>(&subscribed.failure());
        // A failure that holds no BusError counts as a fallback too. This record is not held back
        // by the 5 s limit above.
        if (!refusal || refusal->kind() != BusError::Kind::busPausedForSleep)
            bus.recordBusFallback(u"ambient_subscribe_failed: "_s + subscribed.errorDescription());
        m_host.startOnOwnEngine();
        return;
    }
    m_subscription = std::move(subscribed).value();
    m_tapRestored = QObject::connect(&bus, &AudioInputBusService::tapRestored, m_context,
                                     [this, session](const TapRestored &event) { onTapRestored(event, session); });
    m_tapInvalidated = QObject::connect(
        &bus, &AudioInputBusService::tapInvalidated, m_context,
        [this, session](const TapInvalidated &event) { onTapInvalidated(event, session); });
    // The bus may not know its format yet; the host then gets an empty optional, and the log shows
    // a rate and channel count of 0.
    const std::optional<AudioFormat> format = bus.currentBusFormat();
    m_host.streamStarted(format);
    m_log.log(EventKind::perfStep, u"Ambient listener attached to AudioInputBusService"_s, {},
              {{u"step"_s, u"ambient_bus_attached"_s},
               {u"sample_rate"_s, format ? format->sampleRate() : 0.0},
               {u"channels"_s, format ? int(format->channelCount()) : 0}});
}

void AmbientBusAttachment::onBuffer(const AudioPcmBuffer &buffer, const AudioFormat &format, quint64 session)
{
    // The session test drops buffers of an ended attachment. The subscription test also drops one
    // that arrives before attach() has stored the subscription.
    if (session != m_host.session() || !m_host.isListening() || !m_subscription)
        return;
    m_host.deliver(buffer, format);
}

void AmbientBusAttachment::onTapRestored(const TapRestored &event, quint64 session)
{
    if (event.tap != TapID::ambientRaw || session != m_host.session())
        return;
    m_host.formatChanged(event.newFormat);
}

void AmbientBusAttachment::onTapInvalidated(const TapInvalidated &event, quint64 session)
{
    // The bus announces changes of other lanes through the same signal, and an announcement from
    // an ended session must not tear down the current one.
    if (event.tap != TapID::ambientRaw || session != m_host.session())
        return;
    // Only a shut-down bus is final; after the others it rebuilds and restores the lane.
    if (event.reason.kind != BusInvalidationReason::Kind::shutdown)
        return;
    m_log.log(EventKind::gateDrop, u"Ambient listener: bus tap terminal invalidation — failing over to legacy"_s, {},
              {{u"step"_s, u"ambient_bus_tap_terminal_invalidation_failover"_s}, {u"reason"_s, u"shutdown"_s}});
    m_bus().recordBusFallback(u"ambient_tap_terminal_shutdown"_s);
    // detach() must come before the own engine starts: it ends by telling the host that the stream
    // stopped, which would otherwise hit the new capture.
    detach();
    m_host.startOnOwnEngine();
}

void AmbientBusAttachment::detach()
{
    // A new session comes first, so buffers already on their way fail the check in onBuffer()
    // while the rest is being taken down.
    m_host.beginSession();
    if (m_subscription)
        std::exchange(m_subscription, nullptr)->cancel();
    // The stored handles are emptied as they are disconnected, and disconnecting an empty handle
    // does nothing, so a repeated detach() is harmless to them.
    QObject::disconnect(std::exchange(m_tapRestored, {}));
    QObject::disconnect(std::exchange(m_tapInvalidated, {}));
    m_host.streamStopped();
    m_log.log(EventKind::perfStep, u"Ambient listener detached from AudioInputBusService"_s, {},
              {{u"step"_s, u"ambient_bus_detached"_s}});
}
