/*
 * Lets a recording draw its audio from the shared input bus. The calls go subscribe(), then
 * commit() to keep the subscription or abandon() to drop it; release() ends a committed one. The
 * subscription is held from subscribe() on, but the lane turns active only in commit(), so
 * release() does nothing before that. Refusals go back to the caller, and noteFallback() records
 * them.
 */
#include "Voice/Input/Recording/RecorderBusLane.h"

#include "Core/EventLog.h"
#include "Core/SettingsStore.h"
#include "Voice/Shared/InputBusSettings.h"
#include "Voice/Input/InputBus/TapSubscription.h"

using namespace Qt::StringLiterals;

RecorderBusLane::RecorderBusLane(AudioInputBusService &bus, const SettingsStore &settings, EventLog &log,
                                 QObject *parent)
    : QObject(parent)
    , m_bus(bus)
    , m_settings(settings)
    , m_log(log)
{
}

RecorderBusLane::~RecorderBusLane()
{
    // The member is emptied before the cancel, so one subscription is cancelled from here only
    // once.
    if (auto subscription = std::exchange(m_subscription, nullptr))
        subscription->cancel();
}

bool RecorderBusLane::wanted(bool forceLegacy) const
{
    return !m_bus.isSessionDisabled() && m_settings.get(InputBusSettings::singleBus) && !forceLegacy;
}

// A noFormat refusal is passed over because subscribe() has already logged it. Only a failed one
// is also reported to the bus; a pause for sleep is just logged as passing.
void RecorderBusLane::noteFallback(const Refusal &refusal)
{
    if (refusal.kind == Refusal::Kind::pausedForSleep) {
        m_log.log(EventKind::perfStep, u"Recorder bus paused for sleep — falling back to legacy (transient)"_s,
                  QString(), {{u"step"_s, u"recorder_bus_paused_for_sleep_fallback"_s}});
    } else if (refusal.kind == Refusal::Kind::failed) {
        m_bus.recordBusFallback(u"recorder_fast_hotkey_subscribe_failed: "_s + refusal.description);
        m_log.log(EventKind::gateDrop,
                  u"Recorder bus subscribe failed — falling back to legacy: "_s + refusal.description, QString(),
                  {{u"step"_s, u"recorder_bus_subscribe_failed_fallback"_s}, {u"error"_s, refusal.description}});
    }
}

Outcome<AudioFormat, RecorderBusLane::Refusal> RecorderBusLane::subscribe(AudioInputBusService::TapHandler handler)
{
    auto subscribed = m_bus.subscribe(TapID::ambientRaw, std::move(handler));
    if (!subscribed) {
        const BusFailure &failure = subscribed.failure();
        // The failure can hold another type than BusError; anything but the sleep pause counts as
        // failed.
        const auto *busError = std::get_if<BusError>(&failure);
        const bool sleeping = busError && busError->kind() == BusError::Kind::busPausedForSleep;
        return Refusal{sleeping ? Refusal::Kind::pausedForSleep : Refusal::Kind::failed, subscribed.errorDescription()};
    }
    m_subscription = std::move(subscribed).value();
    const auto &context = m_bus.currentRouteContext();
    // The subscription is already held here, so it must be cancelled before refusing, or the tap
    // would stay subscribed while the caller falls back.
    if (!context) {
        abandon();
        m_log.log(EventKind::gateDrop, u"Bus has subscription but no format — falling back to legacy"_s, QString(),
                  {{u"step"_s, u"fast_hotkey_bus_no_format_fallback"_s}});
        return Refusal{Refusal::Kind::noFormat, {}};
    }
    return context->format;
}

void RecorderBusLane::abandon()
{
    if (auto subscription = std::exchange(m_subscription, nullptr))
        subscription->cancel();
}

void RecorderBusLane::commit(std::function<void(const TapInvalidated &)> lost)
{
    // Drops the connection of an earlier commit, so `lost` runs once per event.
    disconnect(m_invalidated);
    m_invalidated = connect(&m_bus, &AudioInputBusService::tapInvalidated, this,
                            [lost = std::move(lost)](const TapInvalidated &event) {
                                // Other taps' events and the release of the secondary engine do
                                // not end the recording.
                                if (event.tap != TapID::ambientRaw
                                    || event.reason.kind == BusInvalidationReason::Kind::secondaryEngineReleased)
                                    return;
                                lost(event);
                            });
    m_active = true;
}

void RecorderBusLane::release()
{
    if (!m_active)
        return;
    abandon();
    // After this, a later invalidation can no longer reach the `lost` callback of a recording that
    // is over.
    disconnect(m_invalidated);
    m_invalidated = {};
    m_active = false;
    m_log.log(EventKind::perfStep, u"Fast hotkey recorder bus subscription released"_s, QString(),
              {{u"step"_s, u"fast_hotkey_bus_subscription_released"_s}});
}
