// The recovery ladder of a microphone that stopped delivering usable audio: the rebuild (a forced
// restart with a cold-restart fallback armed for 6 s), the cold restart (a full stop, 1 s of
// stand-down, then the routing and the leases decide afresh), and the emergency fallback that pins
// capture to the built-in microphone, through the device service's unsaved override, until the
// device it replaced is handed back.
#include "Voice/Listening/Ambient/MicRecoveryLadder.h"

#include "Core/EventLog.h"
#include "Voice/Input/Devices/AudioDeviceQueries.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"

using namespace Qt::StringLiterals;

namespace
{
QString rawValue(MicRecoveryLadder::Mode mode)
{
    return mode == MicRecoveryLadder::Mode::manualRestart ? u"manual_restart"_s : u"automatic_dead_carrier"_s;
}
}

MicRecoveryLadder::MicRecoveryLadder(Host host, AudioInputDeviceService &devices, Clock &clock, EventLog &log,
                                     QObject *timerContext)
    : m_host(std::move(host))
    , m_devices(devices)
    , m_clock(clock)
    , m_log(log)
    , m_timerContext(timerContext)
{
}

void MicRecoveryLadder::log(EventKind kind, const QString &step, const QString &message, const QVariantMap &payload)
{
    QVariantMap entry = payload;
    entry.insert(u"step"_s, step);
    m_log.log(kind, message, {}, entry);
}

bool MicRecoveryLadder::shouldStillUseBuiltInFallback(Mode mode) const
{
    return m_host.inputStillNeedsBuiltInFallback && m_host.inputStillNeedsBuiltInFallback(mode);
}

void MicRecoveryLadder::performRebuild(const QString &trigger, Mode mode)
{
    if (m_coldRestartTimer || m_standDownUntil) {
        log(EventKind::gateDrop, u"mic_rebuild_coalesced_cold_restart"_s,
            u"Mic rebuild coalesced behind in-flight cold restart"_s,
            {{u"trigger"_s, trigger}, {u"mode"_s, rawValue(mode)}});
        return;
    }
    if (m_fallbackToken && mode == Mode::automaticDeadCarrier && m_fallbackMode == Mode::manualRestart) {
        log(EventKind::gateDrop, u"mic_rebuild_manual_priority_coalesced"_s,
            u"Automatic mic rebuild coalesced — manual fallback owns recovery"_s, {{u"trigger"_s, trigger}});
        return;
    }
    clearRebuildFallback();
    m_host.forgetDeadHeadset(u"mic_rebuild_"_s + rawValue(mode));
    m_host.requestRouteRefresh(trigger, true);

    const QUuid token = QUuid::createUuid();
    m_fallbackToken = token;
    m_fallbackMode = mode;
    log(EventKind::gateDrop, u"mic_rebuild_fallback_armed"_s, u"Mic rebuild armed a bounded cold-restart fallback"_s,
        {{u"trigger"_s, trigger}, {u"mode"_s, rawValue(mode)}, {u"grace_ms"_s, rebuildFallbackGraceMs}});
    m_fallbackTimer = m_clock.schedule(rebuildFallbackGraceMs, m_timerContext,
                                       [this, token, mode, trigger] { rebuildDeadlineReached(token, mode, trigger); });
}

void MicRecoveryLadder::rebuildDeadlineReached(const QUuid &token, Mode mode, const QString &trigger)
{
    // A newer rebuild or a cold restart owns recovery now.
    if (m_fallbackToken != token)
        return;
    clearRebuildFallback();
    if (!shouldStillUseBuiltInFallback(mode)) {
        log(EventKind::gateDrop, u"mic_rebuild_recovered_before_fallback"_s,
            u"Mic recovered before the cold-restart fallback deadline"_s,
            {{u"trigger"_s, trigger}, {u"mode"_s, rawValue(mode)}});
        return;
    }
    coldRestartWithBuiltInFallback(trigger, mode);
}

void MicRecoveryLadder::restartWithFallback()
{
    // Noted first, so the watchdog does not start a recovery of its own on top of this one.
    if (m_host.noteManualRestart)
        m_host.noteManualRestart();
    coldRestartWithBuiltInFallback(u"island.manual_restart"_s, Mode::manualRestart);
}

void MicRecoveryLadder::coldRestartWithBuiltInFallback(const QString &trigger, Mode mode)
{
    m_devices.refresh();
    const AudioDeviceQueries &queries = m_devices.queries();
    std::optional<QString> builtInUID;
    if (const auto builtIn = queries.builtInInputDeviceID())
        builtInUID = queries.deviceUID(*builtIn);
    const std::optional<QString> releaseTarget = builtInUID ? fallbackReleaseTargetUID(*builtInUID) : std::nullopt;
    performColdRestart(trigger, mode, builtInUID, releaseTarget);
}

void MicRecoveryLadder::clearRebuildFallback()
{
    if (m_fallbackTimer)
        m_clock.cancel(*std::exchange(m_fallbackTimer, std::nullopt));
    m_fallbackToken.reset();
    m_fallbackMode.reset();
}

void MicRecoveryLadder::performColdRestart(const QString &trigger, Mode mode, const std::optional<QString> &builtInUID,
                                           const std::optional<QString> &releaseTargetUID)
{
    if (m_coldRestartTimer)
        m_clock.cancel(*std::exchange(m_coldRestartTimer, std::nullopt));
    clearRebuildFallback();
    const bool wasUsingHardwareLayer = m_host.usingHardwareLayer();
    const AudioDeviceQueries &queries = m_devices.queries();
    const bool routeUsesBluetooth = queries.effectiveCurrentInputIsBluetooth()
        || queries.effectiveCurrentOutputIsBluetooth();
    const bool pinPlanned = builtInUID && releaseTargetUID;
    // Also ends an emergency fallback in force; the stand-down may pin a new one.
    m_host.stop();
    m_standDownUntil = m_clock.now().addMSecs(coldRestartStandDownMs);
    log(EventKind::gateDrop, u"mic_cold_restart_started"_s,
        u"Mic recovery: fully standing down CoreAudio before restart"_s,
        {{u"trigger"_s, trigger},
         {u"mode"_s, rawValue(mode)},
         {u"stand_down_ms"_s, coldRestartStandDownMs},
         {u"was_using_hal"_s, wasUsingHardwareLayer},
         {u"route_uses_bluetooth"_s, routeUsesBluetooth},
         {u"built_in_available"_s, builtInUID.has_value()},
         {u"built_in_pin_planned"_s, pinPlanned}});
    m_coldRestartTimer = m_clock.schedule(coldRestartStandDownMs, m_timerContext, [=, this] {
        coldRestartStandDownEnded(trigger, mode, builtInUID, releaseTargetUID);
    });
}

void MicRecoveryLadder::coldRestartStandDownEnded(const QString &trigger, Mode mode,
                                                  const std::optional<QString> &builtInUID,
                                                  const std::optional<QString> &releaseTargetUID)
{
    m_coldRestartTimer.reset();
    m_standDownUntil.reset();
    const bool required = m_host.isAuthorized()
        && (m_host.routingWantsAmbientCapture && m_host.routingWantsAmbientCapture()) && m_host.canStartAudioEngine();
    if (!required) {
        log(EventKind::gateDrop, u"mic_cold_restart_aborted"_s,
            u"Mic cold restart stood down because ambient audio is no longer required"_s,
            {{u"trigger"_s, trigger}, {u"mode"_s, rawValue(mode)}});
        return;
    }
    bool pinApplied = false;
    if (builtInUID && releaseTargetUID && m_devices.queries().inputDeviceID(*builtInUID)) {
        activateEmergencyBuiltInFallback(trigger, mode, *builtInUID, releaseTargetUID);
        pinApplied = true;
    }
    log(EventKind::gateDrop, u"mic_cold_restart_resuming"_s, u"Mic cold restart resuming capture on a fresh graph"_s,
        {{u"trigger"_s, trigger}, {u"mode"_s, rawValue(mode)}, {u"built_in_pin_applied"_s, pinApplied}});
    // The listener comes back only through the routing and the leases.
    const QString reason = u"mic cold restart: "_s + trigger;
    if (m_host.reevaluateRouting)
        m_host.reevaluateRouting(reason);
    if (m_host.reconcileLeases)
        m_host.reconcileLeases(reason);
}

std::optional<QString> MicRecoveryLadder::fallbackReleaseTargetUID(const QString &builtInUID) const
{
    const AudioInputDeviceService &devices = m_devices;
    std::optional<QString> listedSelection;
    if (const auto selected = devices.selectedUID()) {
        for (const auto &device : devices.devices()) {
            if (device.id == *selected)
                listedSelection = selected;
        }
    }
    for (const std::optional<QString> &candidate :
         {devices.snapshot().effectiveInputUID, m_host.boundDeviceUID(), m_host.activeInputUID(), listedSelection}) {
        if (candidate && !candidate->isEmpty() && *candidate != builtInUID)
            return candidate;
    }
    return std::nullopt;
}

void MicRecoveryLadder::activateEmergencyBuiltInFallback(const QString &trigger, Mode mode, const QString &builtInUID,
                                                         const std::optional<QString> &releaseTargetUID)
{
    log(EventKind::gateDrop, u"mic_restart_fallback_builtin"_s,
        u"Mic rebuild (%1): device still dead — falling back to built-in mic"_s.arg(trigger),
        {{u"trigger"_s, trigger},
         {u"mode"_s, rawValue(mode)},
         {u"builtin_uid_present"_s, !builtInUID.isEmpty()},
         {u"release_target_present"_s, releaseTargetUID.has_value()}});
    m_host.cancelOutputReturnRestore();
    m_preFallbackSelectedUID = m_devices.selectedUID();
    m_releaseTargetUID = releaseTargetUID;
    m_didPinBuiltIn = true;
    m_devices.setRuntimeOverride(builtInUID);
    m_host.requestRouteRefresh(trigger + u"_fallback_builtin"_s, true);
}

void MicRecoveryLadder::keepEmergencyBuiltInFallbackAfterFailedOutputReturn(const std::optional<QString> &outputUID)
{
    if (!m_didPinBuiltIn)
        return;
    m_host.allowHardwareLayer(true);
    const AudioDeviceQueries &queries = m_devices.queries();
    if (const auto builtIn = queries.builtInInputDeviceID()) {
        if (const auto uid = queries.deviceUID(*builtIn)) {
            m_devices.setRuntimeOverride(*uid);
            m_host.requestRouteRefresh(u"output_route_returned_restore_failed_keep_builtin"_s, true);
        }
    }
    log(EventKind::gateDrop, u"output_route_returned_restore_failed_keep_builtin"_s,
        u"Returned Bluetooth output mic did not recover — keeping built-in fallback"_s,
        {{u"output_uid_present"_s, outputUID && !outputUID->isEmpty()},
         {u"had_release_target"_s, m_releaseTargetUID.has_value()}});
}

void MicRecoveryLadder::completeEmergencyBuiltInFallbackRelease(const QString &trigger,
                                                                const std::optional<QString> &appearedUID, int attempt)
{
    if (!m_didPinBuiltIn)
        return;
    m_didPinBuiltIn = false;
    const std::optional<QString> preFallback = std::exchange(m_preFallbackSelectedUID, std::nullopt);
    const std::optional<QString> target = std::exchange(m_releaseTargetUID, std::nullopt);
    m_lastFallbackIgnoredLogAt = QDateTime();
    log(EventKind::gateDrop, u"fallback_release_on_reappear"_s, u"Releasing emergency built-in fallback"_s,
        {{u"trigger"_s, trigger},
         {u"appeared_matches_target"_s, appearedUID == target},
         {u"had_release_target"_s, target.has_value()},
         {u"restored_system_default"_s, !preFallback.has_value()},
         {u"restored_selected_present"_s, preFallback.has_value()},
         {u"attempt"_s, attempt}});
    m_host.allowHardwareLayer(false);
    m_host.resetBluetoothGateForRouteChange(trigger);
    // Input follows the user's saved selection, or the system default, again.
    m_devices.clearRuntimeOverride();
}

void MicRecoveryLadder::end()
{
    if (m_coldRestartTimer)
        m_clock.cancel(*std::exchange(m_coldRestartTimer, std::nullopt));
    m_standDownUntil.reset();
    clearRebuildFallback();
    m_host.cancelOutputReturnRestore();
    if (m_didPinBuiltIn)
        m_devices.clearRuntimeOverride();
    m_didPinBuiltIn = false;
    m_preFallbackSelectedUID.reset();
    m_releaseTargetUID.reset();
}

bool MicRecoveryLadder::refusesStartAt(const QDateTime &now)
{
    if (!m_standDownUntil)
        return false;
    if (now < *m_standDownUntil)
        return true;
    m_standDownUntil.reset();
    return false;
}

bool MicRecoveryLadder::fallbackIgnoredLogDue(const QDateTime &now)
{
    if (m_lastFallbackIgnoredLogAt.isValid() && m_lastFallbackIgnoredLogAt.msecsTo(now) < 5000)
        return false;
    m_lastFallbackIgnoredLogAt = now;
    return true;
}
