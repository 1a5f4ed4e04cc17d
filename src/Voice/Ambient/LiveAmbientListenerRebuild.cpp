// The recovery ladder of a microphone that stopped delivering usable audio: the rebuild (a forced
// restart with a cold-restart fallback armed for 6 s), the cold restart (a full stop, 1 s of
// stand-down, then the routing and the leases decide afresh), and the emergency fallback that pins
// capture to the built-in microphone, through the device service's unsaved override, until the
// device it replaced is handed back.
#include "Voice/Ambient/LiveAmbientListener.h"

#include "Core/EventLog.h"
#include "Voice/Devices/AudioDeviceQueries.h"
#include "Voice/Devices/AudioInputDeviceService.h"

using namespace Qt::StringLiterals;

namespace
{
QString rawValue(AmbientListenerService::MicRebuildFallbackMode mode)
{
    return mode == AmbientListenerService::MicRebuildFallbackMode::manualRestart ? u"manual_restart"_s
                                                                                  : u"automatic_dead_carrier"_s;
}
}

void LiveAmbientListener::logLadder(EventKind kind, const QString &step, const QString &message,
                                    const QVariantMap &payload)
{
    QVariantMap entry = payload;
    entry.insert(u"step"_s, step);
    m_log.log(kind, message, {}, entry);
}

bool LiveAmbientListener::shouldStillUseBuiltInFallback(MicRebuildFallbackMode mode) const
{
    return m_peers.inputStillNeedsBuiltInFallback && m_peers.inputStillNeedsBuiltInFallback(mode);
}

void LiveAmbientListener::performMicRebuildWithFallback(const QString &trigger, MicRebuildFallbackMode mode)
{
    if (m_micColdRestartTimer || m_micRecoveryStandDownUntil) {
        logLadder(EventKind::gateDrop, u"mic_rebuild_coalesced_cold_restart"_s,
                  u"Mic rebuild coalesced behind in-flight cold restart"_s,
                  {{u"trigger"_s, trigger}, {u"mode"_s, rawValue(mode)}});
        return;
    }
    if (m_micRestartFallbackToken && mode == MicRebuildFallbackMode::automaticDeadCarrier
        && m_micRestartFallbackMode == MicRebuildFallbackMode::manualRestart) {
        logLadder(EventKind::gateDrop, u"mic_rebuild_manual_priority_coalesced"_s,
                  u"Automatic mic rebuild coalesced — manual fallback owns recovery"_s, {{u"trigger"_s, trigger}});
        return;
    }
    clearRebuildFallback();
    m_halCaptureSourceSuppressed = false;
    m_recentlyDeadHeadsetUID.reset();
    m_recentlyDeadHeadsetAt.reset();
    resetDeadHeadsetReclaim(u"mic_rebuild_"_s + rawValue(mode));
    requestRouteRefresh(trigger, true);

    const QUuid token = QUuid::createUuid();
    m_micRestartFallbackToken = token;
    m_micRestartFallbackMode = mode;
    logLadder(EventKind::gateDrop, u"mic_rebuild_fallback_armed"_s, u"Mic rebuild armed a bounded cold-restart fallback"_s,
              {{u"trigger"_s, trigger}, {u"mode"_s, rawValue(mode)}, {u"grace_ms"_s, rebuildFallbackGraceMs}});
    m_micRestartFallbackTimer = m_clock.schedule(rebuildFallbackGraceMs, this, [this, token, mode, trigger] {
        rebuildDeadlineReached(token, mode, trigger);
    });
}

void LiveAmbientListener::rebuildDeadlineReached(const QUuid &token, MicRebuildFallbackMode mode, const QString &trigger)
{
    // A newer rebuild or a cold restart owns recovery now.
    if (m_micRestartFallbackToken != token)
        return;
    clearRebuildFallback();
    if (!shouldStillUseBuiltInFallback(mode)) {
        logLadder(EventKind::gateDrop, u"mic_rebuild_recovered_before_fallback"_s,
                  u"Mic recovered before the cold-restart fallback deadline"_s,
                  {{u"trigger"_s, trigger}, {u"mode"_s, rawValue(mode)}});
        return;
    }
    coldRestartWithBuiltInFallback(trigger, mode);
}

void LiveAmbientListener::restartMicWithFallback()
{
    // Noted first, so the watchdog does not start a recovery of its own on top of this one.
    if (m_peers.noteManualRestart)
        m_peers.noteManualRestart();
    coldRestartWithBuiltInFallback(u"island.manual_restart"_s, MicRebuildFallbackMode::manualRestart);
}

void LiveAmbientListener::coldRestartWithBuiltInFallback(const QString &trigger, MicRebuildFallbackMode mode)
{
    m_peers.devices.refresh();
    const AudioDeviceQueries &queries = m_peers.devices.queries();
    std::optional<QString> builtInUID;
    if (const auto builtIn = queries.builtInInputDeviceID())
        builtInUID = queries.deviceUID(*builtIn);
    const std::optional<QString> releaseTarget = builtInUID ? fallbackReleaseTargetUID(*builtInUID) : std::nullopt;
    performMicColdRestart(trigger, mode, builtInUID, releaseTarget);
}

void LiveAmbientListener::clearRebuildFallback()
{
    if (m_micRestartFallbackTimer)
        m_clock.cancel(*std::exchange(m_micRestartFallbackTimer, std::nullopt));
    m_micRestartFallbackToken.reset();
    m_micRestartFallbackMode.reset();
}

void LiveAmbientListener::performMicColdRestart(const QString &trigger, MicRebuildFallbackMode mode,
                                                const std::optional<QString> &builtInUID,
                                                const std::optional<QString> &releaseTargetUID)
{
    if (m_micColdRestartTimer)
        m_clock.cancel(*std::exchange(m_micColdRestartTimer, std::nullopt));
    clearRebuildFallback();
    const bool wasUsingHAL = m_usingHALCaptureSource;
    const AudioDeviceQueries &queries = m_peers.devices.queries();
    const bool routeUsesBluetooth = queries.effectiveCurrentInputIsBluetooth() || queries.effectiveCurrentOutputIsBluetooth();
    const bool pinPlanned = builtInUID && releaseTargetUID;
    // Also ends an emergency fallback in force; the stand-down may pin a new one.
    stop();
    m_micRecoveryStandDownUntil = m_clock.now().addMSecs(coldRestartStandDownMs);
    logLadder(EventKind::gateDrop, u"mic_cold_restart_started"_s,
              u"Mic recovery: fully standing down CoreAudio before restart"_s,
              {{u"trigger"_s, trigger},
               {u"mode"_s, rawValue(mode)},
               {u"stand_down_ms"_s, coldRestartStandDownMs},
               {u"was_using_hal"_s, wasUsingHAL},
               {u"route_uses_bluetooth"_s, routeUsesBluetooth},
               {u"built_in_available"_s, builtInUID.has_value()},
               {u"built_in_pin_planned"_s, pinPlanned}});
    m_micColdRestartTimer = m_clock.schedule(coldRestartStandDownMs, this, [=, this] {
        coldRestartStandDownEnded(trigger, mode, builtInUID, releaseTargetUID);
    });
}

void LiveAmbientListener::coldRestartStandDownEnded(const QString &trigger, MicRebuildFallbackMode mode,
                                                    const std::optional<QString> &builtInUID,
                                                    const std::optional<QString> &releaseTargetUID)
{
    m_micColdRestartTimer.reset();
    m_micRecoveryStandDownUntil.reset();
    const bool required = m_peers.isAuthorized()
        && (m_peers.routingWantsAmbientCapture && m_peers.routingWantsAmbientCapture()) && m_peers.canStartAudioEngine();
    if (!required) {
        logLadder(EventKind::gateDrop, u"mic_cold_restart_aborted"_s,
                  u"Mic cold restart stood down because ambient audio is no longer required"_s,
                  {{u"trigger"_s, trigger}, {u"mode"_s, rawValue(mode)}});
        return;
    }
    bool pinApplied = false;
    if (builtInUID && releaseTargetUID && m_peers.devices.queries().inputDeviceID(*builtInUID)) {
        activateEmergencyBuiltInFallback(trigger, mode, *builtInUID, releaseTargetUID);
        pinApplied = true;
    }
    logLadder(EventKind::gateDrop, u"mic_cold_restart_resuming"_s, u"Mic cold restart resuming capture on a fresh graph"_s,
              {{u"trigger"_s, trigger}, {u"mode"_s, rawValue(mode)}, {u"built_in_pin_applied"_s, pinApplied}});
    // The listener comes back only through the routing and the leases.
    const QString reason = u"mic cold restart: "_s + trigger;
    if (m_peers.reevaluateRouting)
        m_peers.reevaluateRouting(reason);
    if (m_peers.reconcileLeases)
        m_peers.reconcileLeases(reason);
}

std::optional<QString> LiveAmbientListener::fallbackReleaseTargetUID(const QString &builtInUID) const
{
    const AudioInputDeviceService &devices = m_peers.devices;
    std::optional<QString> listedSelection;
    if (const auto selected = devices.selectedUID()) {
        for (const auto &device : devices.devices()) {
            if (device.id == *selected)
                listedSelection = selected;
        }
    }
    for (const std::optional<QString> &candidate :
         {devices.snapshot().effectiveInputUID, m_halBoundDeviceUID, m_activeInputUID, listedSelection}) {
        if (candidate && !candidate->isEmpty() && *candidate != builtInUID)
            return candidate;
    }
    return std::nullopt;
}

void LiveAmbientListener::activateEmergencyBuiltInFallback(const QString &trigger, MicRebuildFallbackMode mode,
                                                           const QString &builtInUID,
                                                           const std::optional<QString> &releaseTargetUID)
{
    logLadder(EventKind::gateDrop, u"mic_restart_fallback_builtin"_s,
              u"Mic rebuild (%1): device still dead — falling back to built-in mic"_s.arg(trigger),
              {{u"trigger"_s, trigger},
               {u"mode"_s, rawValue(mode)},
               {u"builtin_uid_present"_s, !builtInUID.isEmpty()},
               {u"release_target_present"_s, releaseTargetUID.has_value()}});
    cancelTask(m_fallbackReleaseTask);
    m_preFallbackSelectedUID = m_peers.devices.selectedUID();
    m_fallbackReleaseTargetUID = releaseTargetUID;
    m_didFallbackPinBuiltIn = true;
    m_peers.devices.setRuntimeOverride(builtInUID);
    requestRouteRefresh(trigger + u"_fallback_builtin"_s, true);
}

void LiveAmbientListener::keepEmergencyBuiltInFallbackAfterFailedOutputReturn(const std::optional<QString> &outputUID)
{
    if (!m_didFallbackPinBuiltIn)
        return;
    m_hfpStartAwaitingLease = false;
    m_halCaptureSourceSuppressed = false;
    const AudioDeviceQueries &queries = m_peers.devices.queries();
    if (const auto builtIn = queries.builtInInputDeviceID()) {
        if (const auto uid = queries.deviceUID(*builtIn)) {
            m_peers.devices.setRuntimeOverride(*uid);
            requestRouteRefresh(u"output_route_returned_restore_failed_keep_builtin"_s, true);
        }
    }
    logLadder(EventKind::gateDrop, u"output_route_returned_restore_failed_keep_builtin"_s,
              u"Returned Bluetooth output mic did not recover — keeping built-in fallback"_s,
              {{u"output_uid_present"_s, outputUID && !outputUID->isEmpty()},
               {u"had_release_target"_s, m_fallbackReleaseTargetUID.has_value()}});
}

void LiveAmbientListener::completeEmergencyBuiltInFallbackRelease(const QString &trigger,
                                                                  const std::optional<QString> &appearedUID, int attempt)
{
    if (!m_didFallbackPinBuiltIn)
        return;
    m_didFallbackPinBuiltIn = false;
    const std::optional<QString> preFallback = std::exchange(m_preFallbackSelectedUID, std::nullopt);
    const std::optional<QString> target = std::exchange(m_fallbackReleaseTargetUID, std::nullopt);
    m_lastFallbackIgnoredLogAt = QDateTime();
    logLadder(EventKind::gateDrop, u"fallback_release_on_reappear"_s, u"Releasing emergency built-in fallback"_s,
              {{u"trigger"_s, trigger},
               {u"appeared_matches_target"_s, appearedUID == target},
               {u"had_release_target"_s, target.has_value()},
               {u"restored_system_default"_s, !preFallback.has_value()},
               {u"restored_selected_present"_s, preFallback.has_value()},
               {u"attempt"_s, attempt}});
    m_halCaptureSourceSuppressed = false;
    resetLocalBluetoothSpeechGateForRouteChange(trigger);
    // Input follows the user's saved selection, or the system default, again.
    m_peers.devices.clearRuntimeOverride();
}

void LiveAmbientListener::endRecoveryLadder()
{
    if (m_micColdRestartTimer)
        m_clock.cancel(*std::exchange(m_micColdRestartTimer, std::nullopt));
    m_micRecoveryStandDownUntil.reset();
    clearRebuildFallback();
    cancelTask(m_fallbackReleaseTask);
    if (m_didFallbackPinBuiltIn)
        m_peers.devices.clearRuntimeOverride();
    m_didFallbackPinBuiltIn = false;
    m_preFallbackSelectedUID.reset();
    m_fallbackReleaseTargetUID.reset();
}
