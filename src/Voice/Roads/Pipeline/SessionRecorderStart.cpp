/*
 * Starts the recorder in a coroutine and brings the session to its listening phase, or to an error
 * phase when the start fails or takes too long. The session token ties the two ends together: once
 * the wait is over, a start whose token is no longer current touches nothing but the recorder. A
 * stop asked for while the recorder was starting is held in the session and carried out here, at
 * once or after the shortest capture is reached.
 */
#include "Voice/Roads/Pipeline/SessionRecorderStart.h"

#include "Core/Clock.h"
#include "Core/EventLog.h"
#include "Core/FaultReporter.h"
#include "Voice/Input/Capture/CaptureFailure.h"
#include "Voice/Input/Capture/HotkeyCaptureService.h"
#include "Voice/Roads/Pipeline/CaptureMessages.h"
#include "Voice/Roads/Pipeline/CaptureWatchers.h"
#include "Voice/Roads/Pipeline/DictationSession.h"
#include "Voice/Roads/Pipeline/SessionDelays.h"
#include "Voice/Roads/Pipeline/SessionToken.h"
#include "Voice/Roads/Pipeline/SessionWatchdogs.h"

#include <QPointer>

#include <algorithm>

using namespace Qt::StringLiterals;

SessionRecorderStart::SessionRecorderStart(Peers peers)
    : m_peers(std::move(peers))
{
}

void SessionRecorderStart::begin(Request request)
{
    // A QCoro task runs at once up to its first wait and goes on after its handle is dropped, so
    // the caller gets control back while the recorder is still starting. The request is moved into
    // the coroutine, which keeps it alive across the wait.
    QCoro::Task<> starting = run(std::move(request));
    Q_UNUSED(starting);
}

QCoro::Task<> SessionRecorderStart::run(Request request)
{
    QPointer<SessionRecorderStart> self(this);
    HotkeyCaptureService &recorder = m_peers.recorder;
    // The failure is only stored in the catch blocks and handled after the token check, so the
    // error of a stale start is never shown over a newer session.
    std::optional<CaptureFailure> failure;
    try {
        const std::optional<qint64> preRoll = request.preRollMs;
        const std::optional<QDateTime> anchor = request.keywordEndedAt;
        QCoro::Task<> starting = recorder.start(preRoll, anchor);
        co_await std::move(starting);
    } catch (const CaptureFailure &error) {
        failure = error;
    } catch (const std::exception &error) {
        failure = CaptureFailure(u"std::exception"_s, QString::fromUtf8(error.what()));
    }
    // This object may be deleted during the wait; no member may be used before this check.
    if (!self)
        co_return;
    if (!m_peers.session.isCurrent(request.token)) {
        // Cancelled, superseded or given up meanwhile: a stale capture never keeps the microphone.
        if (!failure)
            recorder.cancel();
        co_return;
    }
    if (failure) {
        failed(failure->typeName(), failure->description());
        co_return;
    }
    const QString host = m_peers.session.host();
    m_peers.watchers.applyPerAppLimits(host, m_peers.session.pastesExternally(host));
    m_peers.watchers.armEndWordWatcherIfNeeded();
    logCaptureBegin(request);
    m_peers.session.recorderStarted();
    // Left armed, the watchdog could fire on a recorder that runs and cancel a good capture.
    m_peers.watchdogs.cancelRecorderStart();
    m_peers.session.setPhase(DictationPhase::listening(recorder.elapsedSeconds(), recorder.audioLevel()));
    if (m_peers.session.stopRequestedDuringStart()) {
        // Cleared before the stop is carried out, so one request stops the session once.
        m_peers.session.clearStopRequestedDuringStart();
        if (recorder.elapsedSeconds() * 1000.0 < double(SessionDelays::minimumCaptureMs))
            startDeferredStop(request.token);
        else
            m_peers.stop();
    }
}

void SessionRecorderStart::failed(const QString &typeName, const QString &description)
{
    m_peers.session.recorderStartFailed();
    m_peers.watchdogs.cancelRecorderStart();
    m_peers.session.setPanelSuppressed(false);
    m_peers.watchers.disconnectAll();
    m_peers.watchers.stopEndWordWatcherIfNeeded();
    m_peers.session.setPhase(DictationPhase::error(description));
    // The phase shows the description alone; the log also gets the type name, joined as
    // "std::exception: text" when a plain exception was caught.
    m_peers.eventLog.log(EventKind::error, u"Dictation pipeline failed: "_s + description, QString(),
                         {{u"mode"_s, m_peers.session.activationSource()},
                          {u"error_type"_s, typeName},
                          {u"error_full"_s, typeName + u": "_s + description}});
    m_peers.faultReporter.capture(u"voice.recorder_start_failed"_s, Fault{typeName, u"VoicePipeline"_s, 0, description},
                                  {{u"mode"_s, m_peers.session.activationSource()}, {u"stage"_s, u"recorder_start"_s}});
    m_peers.watchdogs.scheduleFade(SessionDelays::errorFadeMs);
}

void SessionRecorderStart::startDeferredStop(const QUuid &token)
{
    // With 200 ms captured, the stop waits another 350 ms; with 550 ms or more it would be 0,
    // never negative.
    const double remainingMs = double(SessionDelays::minimumCaptureMs) - m_peers.recorder.elapsedSeconds() * 1000.0;
    m_peers.clock.schedule(qint64(std::max(0.0, remainingMs)), this, [this, token] {
        // The session may have ended or been replaced during the delay, and the stop must not fall
        // on its successor.
        if (m_peers.session.isCurrent(token))
            m_peers.stop();
    });
}

void SessionRecorderStart::logCaptureBegin(const Request &request)
{
    const QString host = m_peers.session.host();
    const bool historyOnly = !m_peers.session.pastesExternally(host);
    const QString message = historyOnly ? u"Dictation recorder started (history-only; Nolvar is frontmost)"_s
                                        : u"Dictation recorder started (host="_s + host + u")"_s;
    // The startup time is a difference of monotonic readings, so the request's start must come
    // from the same clock. Of the hint only the length is logged, not its text.
    m_peers.eventLog.log(EventKind::captureBegin, message, host,
                         {{u"session_id"_s, sessionTokenText(request.token)},
                          {u"mode"_s, m_peers.session.activationSource()},
                          {u"startup_ms"_s, m_peers.clock.monotonicMs() - request.startedAtMs},
                          {u"live_frontmost"_s, request.liveApplicationID},
                          {u"snapshot_host"_s, request.snapshotApplicationID},
                          {u"sample_rate"_s, m_peers.recorder.sampleRate()},
                          {u"history_only"_s, historyOnly},
                          {u"post_trigger_hint_chars"_s, request.hint.size()},
                          {u"silence_auto_stop_seconds"_s, m_peers.recorder.silenceAutoStopSeconds()},
                          {u"silence_auto_stop_enabled"_s, m_peers.recorder.silenceAutoStopEnabled()},
                          {u"silence_close_on_ambient_silent"_s, request.closesOnAmbientSilence},
                          {u"completion_policy"_s, request.completionPolicy}});
}

// The token only goes into the log line and is not compared with the session, so this must be
// called while that session's start is still pending.
void SessionRecorderStart::watchdogFired(const QUuid &token)
{
    // A late completion of the hanging start finds its token stale and cancels the recorder.
    m_peers.session.abandonStart();
    m_peers.session.setPanelSuppressed(false);
    m_peers.watchers.disconnectAll();
    m_peers.watchers.stopEndWordWatcherIfNeeded();
    // Unlike a failed start, this one is still under way, so the recorder has to be cancelled as
    // well.
    m_peers.recorder.cancel();
    const qint64 seconds = SessionDelays::recorderStartWatchdogMs / 1000;
    m_peers.eventLog.log(EventKind::error,
                         u"VoicePipeline recorder-start watchdog fired — forcing .error after %1s"_s.arg(seconds),
                         QString(),
                         {{u"step"_s, u"voice_pipeline_recorder_start_watchdog_force_error"_s},
                          {u"session_id"_s, sessionTokenText(token)},
                          {u"watchdog_seconds"_s, double(seconds)}});
    m_peers.session.setPhase(DictationPhase::error(CaptureMessages::recorderStartTimedOut()));
    m_peers.watchdogs.scheduleFade(SessionDelays::errorFadeMs);
}
