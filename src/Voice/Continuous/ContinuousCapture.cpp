// Turning the ambient microphone's voiced stretches into utterance files: the engagement gate,
// the capture with pre-roll, its end, the length checks and the hand-over to processing.
#include "Voice/Continuous/LiveContinuousDictationCoordinator.h"

#include "Apps/Services/PerAppSettingsService.h"
#include "Core/EventLog.h"
#include "Core/SettingsStore.h"
#include "TextDelivery/FocusedAppService.h"
#include "TextDelivery/TargetWindowTracker.h"
#include "Voice/AmbientMicLeaseController.h"
#include "Voice/Capture/SilencePauseSettings.h"
#include "Voice/Continuous/ContinuousLogging.h"
#include "Voice/Continuous/UtteranceProcessing.h"
#include "Voice/Secondary/DualStreamSecondaryPolicy.h"
#include "Voice/Secondary/DualStreamSecondaryService.h"
#include "Voice/VoiceTuningSettings.h"

#include <QFile>
#include <QFileInfo>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace
{
QString flag(bool value)
{
    return value ? u"true"_s : u"false"_s;
}

// The secondary copy sits beside the primary file: "<name>vpio.wav".
QString secondaryPathFor(const QString &primaryPath)
{
    const QFileInfo info(primaryPath);
    return info.path() + u'/' + info.completeBaseName() + u"vpio."_s + info.suffix();
}
}

// Entry point for the microphone's voiced and silent events: voiced opens a capture, silent closes
// it. Events that fail the gate change nothing, though voiced ones are logged before the gate so
// that a blocked start can be traced.
void LiveContinuousDictationCoordinator::handleActivity(AmbientListenerService::Activity activity)
{
    const bool voiced = activity == AmbientListenerService::Activity::voiced;
    if (voiced) {
        // Same condition as the gate below, turned round, so the two must be changed together. It
        // is also true for voice during a running capture, where beginCapture then returns at
        // once.
        const bool willStart =
            m_engaged && !m_pausedForOtherFlow && (!m_pendingDisableOnCaptureEnd || m_capturing);
        const QString host = liveFrontmost();
        const QString mode = rawValue(modeOf(host));
        m_log.log(EventKind::gateDrop,
                  u"always_on voiced gate: %1 · engaged=%2 pausedOtherFlow=%3 pendingDisable=%4 capturing=%5 mode=%6"_s
                      .arg(willStart ? u"START"_s : u"BLOCKED"_s, flag(m_engaged), flag(m_pausedForOtherFlow),
                           flag(m_pendingDisableOnCaptureEnd), flag(m_capturing), mode),
                  host,
                  {{u"step"_s, u"always_on_voiced_gate"_s},
                   {u"will_start"_s, willStart},
                   {u"is_engaged"_s, m_engaged},
                   {u"paused_other_flow"_s, m_pausedForOtherFlow},
                   {u"pending_disable_on_capture_end"_s, m_pendingDisableOnCaptureEnd},
                   {u"is_capturing"_s, m_capturing},
                   {u"effective_mode"_s, mode}});
    }
    // While a disable waits, the capture in progress may still close, but no new one opens.
    if (!m_engaged || m_pausedForOtherFlow || (m_pendingDisableOnCaptureEnd && !m_capturing))
        return;
    qCInfo(lcContinuousCapture).nospace() << "[NolvarCapture] activity=" << (voiced ? "voiced" : "silent")
                                          << " engaged=" << int(m_engaged) << " paused=" << int(m_pausedForOtherFlow)
                                          << " capturing=" << int(m_capturing);
    if (!voiced) {
        // Seconds since the capture began, 0 when none is open: 2500 ms gives 2.5. Silence without
        // a capture is still logged, and finishCapture then does nothing.
        const double elapsed =
            m_captureStartedAt ? double(m_captureStartedAt->msecsTo(m_clock.now())) / 1000.0 : 0.0;
        m_log.log(EventKind::perfStep, u"Phase D: continuous capture finish triggered by ambient .silent"_s, {},
                  {{u"step"_s, u"phase_d_unified_close"_s},
                   {u"mode"_s, u"always_on"_s},
                   {u"elapsed_since_session_start_sec"_s, elapsed}});
        finishCapture();
        return;
    }
    // Counts voiced events that pass the gate, including those that arrive while a capture is
    // already open.
    ++m_counters.voicedEvents;
    countersChanged();
    lazyStartSecondary();
    beginCapture();
}

void LiveContinuousDictationCoordinator::lazyStartSecondary()
{
    if (m_peers.secondary.isRunning() || !DualStreamSecondaryPolicy::mayStart(m_settings, m_peers.deviceQueries))
        return;
    m_log.log(EventKind::perfStep, u"DualStream lazy-start on speech onset (parallel, non-blocking)"_s,
              liveFrontmost(), {{u"step"_s, u"dual_stream_lazy_start_speech_onset"_s}});
    // After this onset has been handled: the utterance that wakes the stream records without it.
    const quint64 generation = m_secondaryStartGeneration;
    // The start is dropped if the generation has moved on by the time the event loop gets here,
    // and isRunning is asked again because several onsets can queue a start. Qt discards the call
    // if this object is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this, generation] {
            if (generation == m_secondaryStartGeneration && !m_peers.secondary.isRunning())
                m_peers.secondary.start();
        },
        Qt::QueuedConnection);
}

// The application's own positive value wins; zero or less, an empty host and our own application
// fall through to the general setting.
int LiveContinuousDictationCoordinator::silenceHysteresisMsFor(const QString &host) const
{
    if (!host.isEmpty() && host != m_peers.focused.ourApplicationID()) {
        // The application's own choice is the user's explicit word: used as set.
        const qint64 own = m_peers.perApp.settings(host).silenceHysteresisMsOverride;
        // Clamped because the stored value is 64 bits wide: 3000000000 becomes 2147483647 instead
        // of wrapping round.
        if (own > 0)
            return int(std::min<qint64>(own, std::numeric_limits<int>::max()));
    }
    return int(m_settings.get(SilencePauseSettings::silenceHysteresisMs));
}

void LiveContinuousDictationCoordinator::beginCapture()
{
    if (m_capturing)
        return;
    // Set before the microphone is asked, and taken back if it refuses. The start counter is not
    // taken back, so it counts attempts.
    setCapturing(true);
    ++m_counters.captureStarts;
    countersChanged();
    // Queued utterances should not go out while more speech is being recorded. Every way out of a
    // capture therefore has to see to the flush again, as captureDropped and processingEnded do.
    m_clock.cancel(std::exchange(m_flushTimer, 0));

    const QString live = liveFrontmost();
    const QString own = m_peers.focused.ourApplicationID();
    QString host = live;
    // With our own window in front, or none known, the utterance belongs to the application
    // tracked last. If that is empty too, the live value stays, so the host may be empty.
    if (live.isEmpty() || live == own) {
        const QString tracked = m_peers.focused.snapshot();
        if (!tracked.isEmpty())
            host = tracked;
    }
    m_captureHost = host;
    m_captureWindow = m_peers.focused.targetWindows().record(host);
    // Incremented before use, so the first capture gets 1 and 0 stays free to mean no capture.
    m_currentCaptureID = ++m_captureSequence;
    qCInfo(lcContinuousCapture).nospace() << "[NolvarCapture] stage=begin id=" << m_currentCaptureID
                                          << " host=" << host;
    // Set before the capture opens, so that its end is judged by the pause of the application it
    // is meant for.
    m_peers.ambient.setSilenceHysteresisOverrideMs(silenceHysteresisMsFor(host));

    const QString folder = utteranceFolder();
    std::optional<QString> refusal;
    QString path;
    if (folder.isEmpty()) {
        refusal = u"the private utterance folder is not available"_s;
    } else {
        path = folder + u'/' + QUuid::createUuid().toString(QUuid::WithoutBraces) + u".wav"_s;
        // An empty result means the capture runs; a text is the reason it was refused.
        refusal = m_peers.ambient.beginUtteranceCapture(path, preRollMs, true);
    }
    if (refusal) {
        // All capture state is cleared before captureDropped runs, since that may complete a
        // waiting disable. The host is kept because captureDropped reschedules the flush with it,
        // and the used id is skipped, not given out again.
        setCapturing(false);
        m_currentCaptureID = 0;
        m_currentUtterancePath.reset();
        m_captureStartedAt.reset();
        setLastDropReason(u"ambient.beginUtteranceCapture failed: "_s + *refusal);
        captureDropped(m_lastDropReason);
        return;
    }
    m_currentUtterancePath = path;
    // Only after the primary capture was accepted, so a refusal leaves no secondary armed.
    armSecondary(path);
    m_captureStartedAt = m_clock.now();
    // Two clocks are noted: the wall clock for the start time and duration, the monotonic one for
    // the span compared with other audio.
    m_captureStartedMonotonicMs = m_clock.monotonicMs();
    m_log.log(EventKind::captureBegin,
              u"Started capture (host=%1)"_s.arg(host.isEmpty() ? u"?"_s : host), host,
              {{u"capture_id"_s, qint64(m_currentCaptureID)},
               {u"audio_url_lastpath"_s, QFileInfo(path).fileName()},
               {u"preroll_ms"_s, preRollMs}});
}

void LiveContinuousDictationCoordinator::armSecondary(const QString &primaryPath)
{
    // Cleared first, so that each early return below leaves the utterance with its primary file
    // alone.
    m_currentSecondaryPath.reset();
    m_currentDualStreamSnapshot = false;
    if (!m_settings.get(VoiceTuningSettings::dualStreamRawAudio))
        return;
    const bool running = m_peers.secondary.isRunning();
    // Tells whether the stream ran when the capture began; it stays true even if arming fails
    // below.
    m_currentDualStreamSnapshot = running;
    if (!running) {
        m_log.log(EventKind::gateDrop,
                  u"Dual-stream secondary skipped — continuous VPIO disabled in background always-on"_s, m_captureHost,
                  {{u"step"_s, u"secondary_background_vpio_skipped"_s}, {u"secondary_running"_s, false}});
        return;
    }
    const QString path = secondaryPathFor(primaryPath);
    if (!m_peers.secondary.armCapture(path)) {
        m_log.log(EventKind::gateDrop,
                  u"Dual-stream secondary FAILED to arm — Whisper will use primary raw audio for this utterance"_s,
                  m_captureHost,
                  {{u"step"_s, u"secondary_arm_failed"_s},
                   {u"secondary_last_error"_s, m_peers.secondary.lastError().value_or(u"unknown"_s)}});
        return;
    }
    // Set only after arming worked, because takeSecondaryFinalize takes a path here to mean there
    // is a capture to finalize.
    m_currentSecondaryPath = path;
    m_log.log(EventKind::perfStep, u"Dual-stream secondary armed for "_s + QFileInfo(path).fileName(), m_captureHost,
              {{u"step"_s, u"secondary_arm"_s}, {u"secondary_url"_s, QFileInfo(path).fileName()}});
}

// Can be taken once per capture: the path is cleared, so a second call returns nothing. An empty
// result means that no secondary was armed.
std::optional<QCoro::Task<std::optional<QString>>> LiveContinuousDictationCoordinator::takeSecondaryFinalize()
{
    std::optional<QCoro::Task<std::optional<QString>>> finalize;
    if (m_currentSecondaryPath)
        finalize.emplace(m_peers.secondary.finalizeCapture());
    m_currentSecondaryPath.reset();
    m_currentDualStreamSnapshot = false;
    return finalize;
}

void LiveContinuousDictationCoordinator::captureDropped(const QString &reason)
{
    // The flush comes first, then the disable that may have been waiting for this capture to end.
    rescheduleFlushAfterDroppedUtterance(m_captureHost, reason);
    completeDeferredDisableIfIdle(reason, false);
}

// Closes the capture and takes one of three ways: nothing recorded, a length outside the limits,
// or processing. The first two delete files and end in captureDropped; the third hands file and
// tasks to startProcessing.
void LiveContinuousDictationCoordinator::finishCapture()
{
    if (!m_capturing)
        return;
    setCapturing(false);
    ++m_counters.captureFinishes;
    countersChanged();
    // Closing is requested here but awaited later, by whoever reads or deletes the file, so this
    // call does not block.
    QCoro::Task<> primaryFinalize = m_peers.ambient.endUtteranceCaptureAsync();
    // Has to be read before takeSecondaryFinalize, which clears it.
    const QString secondaryPath = m_currentSecondaryPath.value_or(QString());
    auto secondaryFinalize = takeSecondaryFinalize();

    if (!m_currentUtterancePath || !m_captureStartedAt) {
        setLastDropReason(u"no in-flight utterance file at finishCapture"_s);
        // The task object may go out of scope: a QCoro coroutine runs on to its end without it.
        [[maybe_unused]] QCoro::Task<> deleting =
            deleteWhenClosed(std::nullopt, QString(), std::move(secondaryFinalize), secondaryPath);
        captureDropped(m_lastDropReason);
        return;
    }
    // Moved out and cleared in one step, so the next capture cannot pick up this file or start
    // time.
    const QString path = *std::exchange(m_currentUtterancePath, std::nullopt);
    const QDateTime startedAt = *std::exchange(m_captureStartedAt, std::nullopt);
    // Counted from beginCapture, so the pre-roll at the head of the file is not included.
    const double duration = double(startedAt.msecsTo(m_clock.now())) / 1000.0;
    qCInfo(lcContinuousCapture).nospace() << "[NolvarCapture] stage=end id=" << m_currentCaptureID
                                          << " durationMs=" << qint64(duration * 1000.0) << " host=" << m_captureHost;

    // A disable was waiting for this capture. The microphone lease goes back now, and the
    // secondary is stopped through a task that replaces the plain finalize, so later steps await
    // that one.
    if (m_pendingDisableOnCaptureEnd) {
        m_peers.leases.release(AmbientLease::backgroundAlwaysOn,
                               u"deferred disable capture ended; stopping ambient before flush"_s, m_captureHost);
        secondaryFinalize =
            stopSecondaryAfterDeferredCapture(std::move(secondaryFinalize), u"deferred disable capture ended"_s);
    }
    m_log.log(EventKind::captureEnd, u"Ended capture (%1s spoken)"_s.arg(QString::number(duration, 'f', 2)),
              m_captureHost,
              {{u"capture_id"_s, qint64(m_currentCaptureID)},
               {u"audio_seconds"_s, duration},
               {u"audio_url_lastpath"_s, QFileInfo(path).fileName()},
               {u"vad_current_dbfs"_s, m_peers.ambient.currentDbFS()},
               {u"vad_sample_rate"_s, m_peers.ambient.sampleRate()}});

    // Both comparisons are strict, so a duration exactly on a limit is kept.
    const bool tooShort = duration < shortestKeptSeconds;
    const bool tooLong = duration > longestKeptSeconds;
    if (tooShort || tooLong) {
        // Counts both kinds of drop, too long as well as too short.
        ++m_counters.droppedTooShort;
        countersChanged();
        if (tooShort) {
            const QString seconds = QString::number(duration, 'f', 2);
            setLastDropReason(u"too short (%1s)"_s.arg(seconds));
            m_log.log(EventKind::gateDrop, u"Dropped: too short (%1s)"_s.arg(seconds), m_captureHost,
                      {{u"audio_seconds"_s, duration}});
        } else {
            const QString seconds = QString::number(duration, 'f', 1);
            setLastDropReason(u"too long (%1s · VAD missed silence?)"_s.arg(seconds));
            m_log.log(EventKind::gateDrop, u"Dropped: too long (%1s — VAD likely missed silence)"_s.arg(seconds),
                      m_captureHost, {{u"audio_seconds"_s, duration}});
        }
        [[maybe_unused]] QCoro::Task<> deleting =
            deleteWhenClosed(std::move(primaryFinalize), path, std::move(secondaryFinalize), secondaryPath);
        captureDropped(m_lastDropReason);
        return;
    }

    // m_capturing is already false, so from here on tracking is what keeps this id among the live
    // captures, until untrackActiveCapture.
    trackActiveCapture(m_currentCaptureID, m_captureHost);
    // The file begins with the pre-roll: a speculative embedding of audio from there on is this
    // utterance's own.
    const CaptureSpan span{m_captureStartedMonotonicMs - preRollMs, m_clock.monotonicMs()};
    KeptUtterance utterance{path, std::nullopt, duration, m_captureHost, m_currentCaptureID, startedAt, false, span,
                            m_captureWindow};
    startProcessing(std::move(utterance), std::move(primaryFinalize), std::move(secondaryFinalize));
}

void LiveContinuousDictationCoordinator::startProcessing(
    KeptUtterance utterance, QCoro::Task<> primaryFinalize,
    std::optional<QCoro::Task<std::optional<QString>>> secondaryFinalize)
{
    auto ticket = std::make_shared<ProcessingTicket>();
    m_inflightTask = ticket;
    // Must be registered before runProcessing is called: a QCoro task starts running at once and
    // may reach processingEnded, which removes the ticket, before the call returns. Appending
    // afterwards would leave a finished ticket in the list.
    m_inflight.append(ticket);
    [[maybe_unused]] QCoro::Task<> running =
        runProcessing(QPointer<LiveContinuousDictationCoordinator>(this), m_peers.processing, std::move(utterance),
                      std::move(primaryFinalize), std::move(secondaryFinalize), ticket);
    // Comes after the append, so that the new utterance counts towards the cap.
    enforceInflightCap();
}

// Carries one utterance from closing its files to the queue. The coordinator may be destroyed
// during any wait, which turns self null, so it is tested again after each co_await before use.
// The other arguments except processing are held by value and live as long as the coroutine.
QCoro::Task<> LiveContinuousDictationCoordinator::runProcessing(
    QPointer<LiveContinuousDictationCoordinator> self, UtteranceProcessing &processing, KeptUtterance utterance,
    QCoro::Task<> primaryFinalize, std::optional<QCoro::Task<std::optional<QString>>> secondaryFinalize,
    TaskRef ticket)
{
    // The screen reads only what the classifier heard, so it decides before the file is closed.
    const std::optional<UtteranceReport> early = self ? processing.rejectEarly(utterance) : std::nullopt;
    if (early) {
        self->publish(*early);
        // Untracked before the wait, so a rejected capture stops counting as alive while its files
        // are still being closed.
        self->untrackActiveCapture(utterance.captureID, utterance.host);
        const QString secondaryPath = utterance.secondaryPath.value_or(QString());
        co_await deleteWhenClosed(std::move(primaryFinalize), utterance.audioPath, std::move(secondaryFinalize),
                                  secondaryPath);
        if (self)
            self->processingEnded(ticket, utterance, std::nullopt);
        co_return;
    }
    // Processing reads the file, so it must wait until the recording has been closed.
    co_await primaryFinalize;
    // The path comes from the finalize, not from the name chosen when arming; an empty result
    // leaves the utterance without a secondary.
    if (secondaryFinalize)
        utterance.secondaryPath = co_await *secondaryFinalize;
    const std::optional<QString> secondaryPath = utterance.secondaryPath;
    std::optional<PendingUtterance> queued;
    if (self) {
        QCoro::Task<ProcessedUtterance> processingOne = processing.process(utterance, ticket);
        ProcessedUtterance processed = co_await std::move(processingOne);
        if (self)
            self->publish(processed.report);
        queued = std::move(processed.utterance);
    } else
        QFile::remove(utterance.audioPath);
    // Removed whether the utterance was kept, dropped, or the coordinator has gone.
    if (secondaryPath)
        QFile::remove(*secondaryPath);
    // The queue holds one host at a time: another host's utterances go out before this one
    // joins. A flush waits, so an utterance of yet another host may have been queued meanwhile.
    while (self && queued && !ticket->isCancelled() && !self->m_pending.isEmpty()
           && self->m_pending.constFirst().host != utterance.host) {
        // With A's utterances queued and this one for B, one pass sends A's; if C's arrive during
        // the wait, another pass follows. A cancelled ticket ends the loop.
        QCoro::Task<> flushing = flushPendingNow(self, ticket);
        co_await std::move(flushing);
    }
    // A cancelled utterance is passed on too: processingEnded drops it and still clears up its
    // ticket and id.
    if (self)
        self->processingEnded(ticket, utterance, std::move(queued));
}

// Each file is deleted only after its finalize is done, as it may still be written to before.
// Empty paths and absent tasks are skipped.
QCoro::Task<> LiveContinuousDictationCoordinator::deleteWhenClosed(
    std::optional<QCoro::Task<>> primaryFinalize, QString primaryPath,
    std::optional<QCoro::Task<std::optional<QString>>> secondaryFinalize, QString secondaryPath)
{
    if (primaryFinalize)
        co_await *primaryFinalize;
    if (!primaryPath.isEmpty())
        QFile::remove(primaryPath);
    if (secondaryFinalize) {
        const std::optional<QString> written = co_await *secondaryFinalize;
        // A file written under another name is removed as well as the expected one; if both names
        // agree, the removal below is enough.
        if (written && *written != secondaryPath)
            QFile::remove(*written);
    }
    if (!secondaryPath.isEmpty())
        QFile::remove(secondaryPath);
}

void LiveContinuousDictationCoordinator::processingEnded(const TaskRef &ticket, const KeptUtterance &utterance,
                                                         std::optional<PendingUtterance> queued)
{
    const bool kept = queued && !ticket->isCancelled();
    if (kept) {
        // Id, host and window come from the recorded utterance, so the queued entry belongs to
        // where the speech was meant to go, not to what is in front now.
        queued->captureID = utterance.captureID;
        queued->host = utterance.host;
        queued->window = utterance.window;
        // Read at this late point so that a focus change during processing still counts.
        queued->forceClipboardDelivery = m_clipboardOnly.contains(utterance.captureID);
        // Queued before it is untracked, so the id is never missing from both sets for which
        // pruneClipboardOnlyCaptureIDs keeps marks.
        enqueue(std::move(*queued));
    }
    untrackActiveCapture(utterance.captureID, utterance.host);
    m_inflight.removeAll(ticket);
    // A newer utterance may have replaced this ticket as the latest; its ticket must stay.
    if (m_inflightTask == ticket)
        m_inflightTask.reset();
    // Dropped utterances reschedule as well, because beginCapture cancelled the timer and earlier
    // utterances may still be queued.
    if (kept)
        scheduleFlush();
    else
        rescheduleFlushAfterDroppedUtterance(
            utterance.host, m_lastDropReason.isEmpty() ? u"utterance exited before enqueue"_s : m_lastDropReason);
    // Last, when ticket and id are gone, so this utterance no longer counts as work that holds the
    // disable back.
    completeDeferredDisableIfIdle(m_lastDropReason, false);
}
