// The headset's way back after its microphone died under the listener: timed re-claims 10, 30 and
// 90 s after each failure, held off during an utterance, with a wedged output repaired once first;
// the check that the path that replaced the source capture delivers; and the return of the
// headset's output while the emergency built-in fallback is in force, tried three times.
#include "Voice/Listening/Ambient/HeadsetMicReclaim.h"

#include "Core/EventLog.h"
#include "Voice/Listening/Ambient/MicRecoveryLadder.h"
#include "Voice/Listening/Ambient/PulseSourceCapture.h"
#include "Voice/Input/Devices/AudioDeviceQueries.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"

#include <QCoreApplication>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

HeadsetMicReclaim::HeadsetMicReclaim(Host host, Peers peers, QObject *context)
    : m_host(std::move(host))
    , m_peers(std::move(peers))
    , m_context(context)
{
}

HeadsetMicReclaim::~HeadsetMicReclaim() = default;

void HeadsetMicReclaim::log(EventKind kind, const QString &step, const QString &message, const QVariantMap &payload)
{
    QVariantMap entry = payload;
    entry.insert(u"step"_s, step);
    m_peers.log.log(kind, message, {}, entry);
}

void HeadsetMicReclaim::cancelFallbackVerify()
{
    cancelTimer(m_fallbackVerifyTimer);
}

void HeadsetMicReclaim::sourceStopped()
{
    cancelFallbackVerify();
    reset(u"hal_source_stopped"_s);
    m_outputRepairAttemptedForUID.reset();
}

void HeadsetMicReclaim::stop()
{
    cancelFallbackVerify();
    reset(u"ambient_stop"_s);
}

void HeadsetMicReclaim::cancelOutputReturnRestore()
{
    CancellableWork::cancelTask(m_outputReturnTask);
}

void HeadsetMicReclaim::reset(const QString &reason)
{
    if (!m_reclaimTimer && !m_repairTask && m_attempt == 0)
        return;
    cancelTimer(m_reclaimTimer);
    CancellableWork::cancelTask(m_repairTask);
    const int attempts = std::exchange(m_attempt, 0);
    log(EventKind::perfStep, u"ambient_hal_dead_headset_reclaim_reset"_s, u"Dead-headset re-claim schedule reset"_s,
        {{u"reason"_s, reason}, {u"attempts"_s, attempts}});
}

void HeadsetMicReclaim::schedule(const std::optional<QString> &deadUID)
{
    if (!deadUID || deadUID->isEmpty())
        return;
    const int scheduled = m_attempt;
    if (scheduled >= int(deadHeadsetReclaimDelaysMs.size())) {
        log(EventKind::gateDrop, u"ambient_hal_dead_headset_reclaim_exhausted"_s,
            u"Dead-headset re-claim schedule exhausted — staying on built-in mic"_s,
            {{u"headset_uid"_s, *deadUID}, {u"attempts"_s, scheduled}});
        return;
    }
    const qint64 delayMs = deadHeadsetReclaimDelaysMs[size_t(scheduled)];
    m_attempt = scheduled + 1;
    log(EventKind::gateDrop, u"ambient_hal_dead_headset_reclaim_scheduled"_s,
        u"Scheduling dead-headset mic re-claim attempt %1/%2 in %3s"_s.arg(scheduled + 1)
            .arg(deadHeadsetReclaimDelaysMs.size())
            .arg(delayMs / 1000),
        {{u"headset_uid"_s, *deadUID}, {u"attempt"_s, scheduled + 1}, {u"delay_sec"_s, double(delayMs) / 1000.0}});
    defer(*deadUID, delayMs);
}

void HeadsetMicReclaim::defer(const QString &deadUID, qint64 delayMs)
{
    cancelTimer(m_reclaimTimer);
    CancellableWork::cancelTask(m_repairTask);
    m_reclaimTimer = m_peers.clock.schedule(delayMs, m_context, [this, deadUID] {
        m_reclaimTimer.reset();
        attemptReclaim(deadUID);
    });
}

void HeadsetMicReclaim::attemptReclaim(const QString &deadUID)
{
    if (!m_host.isListening())
        return;
    const int attempt = m_attempt;
    const AudioDeviceQueries &queries = m_peers.devices.queries();
    if (m_peers.devices.selectedInputIsBuiltIn()) {
        reset(u"user_pinned_builtin"_s);
        return;
    }
    const auto output = queries.defaultBluetoothOutputDeviceID();
    if (!queries.effectiveCurrentOutputIsBluetooth() || !output) {
        reset(u"headset_left_output"_s);
        return;
    }
    if (m_host.isRecordingUtterance()) {
        defer(deadUID, reclaimCaptureDeferMs);
        return;
    }
    if (queries.defaultBluetoothOutputIsWedged()) {
        if (m_outputRepairAttemptedForUID != deadUID) {
            log(EventKind::gateDrop, u"ambient_hal_dead_headset_output_repair"_s,
                u"Headset output wedged in telephony profile — repairing A2DP before re-claiming the mic"_s,
                {{u"headset_uid"_s, deadUID}, {u"attempt"_s, attempt}});
            cancelTimer(m_reclaimTimer);
            repairThenReclaim(CancellableWork::renewTask(m_repairTask), deadUID);
            return;
        }
        log(EventKind::gateDrop, u"ambient_hal_dead_headset_reclaim_abandoned_wedged"_s,
            u"Headset output still wedged after repair — stopping mic re-claims to protect the headset (reconnect it to recover)"_s,
            {{u"headset_uid"_s, deadUID}});
        reset(u"output_wedged_after_repair"_s);
        return;
    }
    m_peers.source.forgetDeadHeadset();
    log(EventKind::perfStep, u"ambient_hal_dead_headset_reclaim_attempt"_s,
        u"Re-claiming dead headset mic (timed attempt %1) — holding the claim lets HFP negotiate"_s.arg(attempt),
        {{u"headset_uid"_s, deadUID}, {u"attempt"_s, attempt}});
    if (m_peers.source.isActive()) {
        if (m_peers.source.rebindToReturnedOutput(*output, u"dead_headset_timed_reclaim_%1"_s.arg(attempt))) {
            m_peers.recoveryLadder.completeEmergencyBuiltInFallbackRelease(u"dead_headset_timed_reclaim"_s, deadUID,
                                                                           attempt);
            return;
        }
        m_peers.source.markHeadsetDead(deadUID);
        schedule(deadUID);
        return;
    }
    log(EventKind::perfStep, u"ambient_hal_dead_headset_reclaim_route_refresh"_s,
        u"Re-claiming dead headset mic via route refresh (engine fallback was active)"_s,
        {{u"headset_uid"_s, deadUID}, {u"attempt"_s, attempt}});
    m_peers.source.allow();
    m_peers.recoveryLadder.completeEmergencyBuiltInFallbackRelease(u"dead_headset_timed_reclaim"_s, deadUID, attempt);
    m_host.refreshRoute(u"dead_headset_timed_reclaim_post_repair"_s);
}

QCoro::Task<> HeadsetMicReclaim::repairThenReclaim(TaskToken token, QString deadUID)
{
    QPointer<QObject> self(m_context);
    std::optional<bool> repaired;
    if (m_peers.repairWedgedBluetoothOutput)
        repaired = co_await m_peers.repairWedgedBluetoothOutput(u"dead_headset_pre_reclaim"_s);
    if (!self || *token)
        co_return;
    // Attempted counts, whatever came of it: a second wedged finding gives the headset up.
    if (repaired)
        m_outputRepairAttemptedForUID = deadUID;
    co_await sleepFor(m_peers.clock, reclaimCaptureDeferMs, self);
    if (!self || *token)
        co_return;
    if (m_repairTask == token)
        m_repairTask.reset();
    attemptReclaim(deadUID);
}

void HeadsetMicReclaim::verifyFallback(const QString &reason)
{
    cancelTimer(m_fallbackVerifyTimer);
    m_fallbackVerifyTimer = m_peers.clock.schedule(fallbackVerifyDelayMs, m_context, [this, reason] {
        m_fallbackVerifyTimer.reset();
        const QDateTime now = m_peers.clock.now();
        const QDateTime lastTapFrameAt = m_host.lastTapFrameAt();
        if (m_host.isListening() && lastTapFrameAt.isValid() && lastTapFrameAt.msecsTo(now) < fallbackVerifyDelayMs)
            return;
        if (!m_peers.expectsAmbientAudio || !m_peers.expectsAmbientAudio())
            return;
        m_host.publishError(QCoreApplication::translate("AmbientListener", "Microphone stopped — tap to restart"));
        if (m_peers.forceLivenessUnrecoverable)
            m_peers.forceLivenessUnrecoverable(u"fallback_rebuild_unrecovered"_s);
        log(EventKind::gateDrop, u"ambient_fallback_unrecovered_error"_s,
            u"Mic fallback rebuild did not recover — surfacing reload affordance"_s, {{u"reason"_s, reason}});
    });
}

void HeadsetMicReclaim::outputRouteReturned(const std::optional<QString> &outputUID)
{
    if (!outputUID || outputUID->isEmpty() || !m_peers.recoveryLadder.didFallbackPinBuiltIn())
        return;
    const AudioDeviceQueries &queries = m_peers.devices.queries();
    const auto output = queries.defaultBluetoothOutputDeviceID();
    if (!output)
        return;
    const std::optional<QString> releaseTarget = m_peers.recoveryLadder.pinnedFallbackReleaseTargetUID();
    if (releaseTarget && *releaseTarget != *outputUID) {
        // A wired or USB microphone the fallback replaced is still there: a headset's return is not its return.
        const auto target = queries.inputDeviceID(*releaseTarget);
        if (target && !queries.deviceLooksBluetooth(*target)) {
            if (m_peers.recoveryLadder.fallbackIgnoredLogDue(m_peers.clock.now())) {
                log(EventKind::gateDrop, u"fallback_release_ignored_output_uid"_s,
                    u"Bluetooth output route returned but did not match fallback release target"_s,
                    {{u"output_matches_target"_s, false}, {u"has_release_target"_s, true}});
            }
            return;
        }
    }
    restoreAfterOutputReturn(CancellableWork::renewTask(m_outputReturnTask), *output, *outputUID);
}

QCoro::Task<> HeadsetMicReclaim::restoreAfterOutputReturn(TaskToken token, AudioDeviceID outputID, QString outputUID)
{
    QPointer<QObject> self(m_context);
    // However the restore ends, its slot is cleared on the way out.
    const auto finished = qScopeGuard([&] {
        if (self && m_outputReturnTask == token)
            m_outputReturnTask.reset();
    });
    const auto ended = [&] { return !self || *token || !m_peers.recoveryLadder.didFallbackPinBuiltIn(); };
    log(EventKind::gateDrop, u"output_route_returned_restore_started"_s,
        u"Bluetooth output returned — attempting to restore headset mic"_s,
        {{u"output_device_id"_s, outputID},
         {u"output_uid_present"_s, !outputUID.isEmpty()},
         {u"max_attempts"_s, outputReturnAttempts}});
    for (int attempt = 1; attempt <= outputReturnAttempts; ++attempt) {
        if (ended())
            co_return;
        const AudioDeviceQueries &queries = m_peers.devices.queries();
        const auto output = queries.defaultBluetoothOutputDeviceID();
        if (!output) {
            logOutputReturnRestoreAborted(u"output_route_returned_restore_output_left"_s, outputUID, attempt);
            co_return;
        }
        if (queries.effectiveCurrentOutputUID() != outputUID) {
            logOutputReturnRestoreAborted(u"output_route_returned_restore_output_changed"_s, outputUID, attempt);
            co_return;
        }
        const bool ready = co_await m_peers.source.headsetProfiles().inputFormatReady(*output);
        if (ended())
            co_return;
        const QString reason = u"output_route_returned_restore_attempt_%1"_s.arg(attempt);
        if (ready && m_peers.source.isActive()) {
            if (m_peers.source.rebindToReturnedOutput(*output, reason)) {
                m_peers.recoveryLadder.completeEmergencyBuiltInFallbackRelease(
                    u"output_route_returned_restore_succeeded"_s, outputUID, attempt);
                co_return;
            }
        } else if (ready) {
            m_peers.source.allow();
            m_peers.source.cancelFormatWait();
            m_peers.devices.clearRuntimeOverride();
            m_host.refreshRoute(reason);
            co_await sleepFor(m_peers.clock, outputReturnLiveCheckMs, self);
            if (ended())
                co_return;
            if (m_peers.source.deliversFrom(*output)) {
                m_peers.recoveryLadder.completeEmergencyBuiltInFallbackRelease(
                    u"output_route_returned_restore_succeeded"_s, outputUID, attempt);
                co_return;
            }
        }
        log(EventKind::perfStep, u"output_route_returned_restore_attempt_failed"_s,
            u"Bluetooth output returned but headset mic is not ready yet"_s,
            {{u"attempt"_s, attempt},
             {u"format_ready"_s, ready},
             {u"using_hal_capture_source"_s, m_peers.source.isActive()}});
        if (attempt < outputReturnAttempts) {
            co_await sleepFor(m_peers.clock, outputReturnRetryMs, self);
            if (!self)
                co_return;
        }
    }
    if (ended())
        co_return;
    m_peers.recoveryLadder.keepEmergencyBuiltInFallbackAfterFailedOutputReturn(outputUID);
}

void HeadsetMicReclaim::logOutputReturnRestoreAborted(const QString &step, const QString &outputUID, int attempt)
{
    if (!m_peers.recoveryLadder.fallbackIgnoredLogDue(m_peers.clock.now()))
        return;
    log(EventKind::gateDrop, step, u"Bluetooth output route no longer matches fallback release target"_s,
        {{u"attempt"_s, attempt}, {u"output_uid_present"_s, !outputUID.isEmpty()}});
}
