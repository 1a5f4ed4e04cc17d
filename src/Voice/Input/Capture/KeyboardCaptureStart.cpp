/*
 * Starts a recording and settles which source carries it. A start takes a fresh ID, chooses by the
 * shared microphone's state and the Bluetooth routes, and awaits either the shared or the recorder
 * path; a shared start that fails without being cancelled goes on with the recorder. A cancel or a
 * newer start can come in while a path is suspended, so both paths compare their ID and the cancel
 * flag after waiting, before they claim the recording as active. A called-off start also ends in a
 * CaptureFailure, told apart by its type name.
 */
#include "Voice/Input/Capture/KeyboardCaptureService.h"

#include "Core/EventLog.h"
#include "Voice/Input/Devices/AudioDeviceQueries.h"
#include "Voice/Input/Capture/AcousticWakePreRollPolicy.h"
#include "Voice/Input/Capture/SharedMicrophone.h"
#include "TextDelivery/FocusedAppService.h"
#include "Voice/Input/Capture/CaptureFailure.h"
#include "Voice/Input/Recording/AudioRecorderService.h"
#include "Voice/Shared/SoundClassifier.h"

#include <QFile>
#include <QPointer>

#include <exception>

using namespace Qt::StringLiterals;

namespace
{
// Both the making and the recognising of a cancellation use this constant; a differing text would
// send a cancelled shared start on to the recorder.
const QString cancellationType = u"CancellationError"_s;

CaptureFailure cancellation()
{
    return CaptureFailure(cancellationType,
                          QCoreApplication::translate("HotkeyCaptureService", "The recording was cancelled."));
}

bool isCancellation(const CaptureFailure &failure)
{
    return failure.typeName() == cancellationType;
}

// Has no default case: audioSystemWaking leaves the switch for the final return, and so would a
// kind added without its own case.
QString recorderErrorType(const AudioRecorderError &error)
{
    switch (error.kind()) {
    case AudioRecorderError::Kind::prepareFailed:
        return u"AudioRecorderError.prepareFailed"_s;
    case AudioRecorderError::Kind::startFailed:
        return u"AudioRecorderError.startFailed"_s;
    case AudioRecorderError::Kind::permissionDenied:
        return u"AudioRecorderError.permissionDenied"_s;
    case AudioRecorderError::Kind::alreadyRecording:
        return u"AudioRecorderError.alreadyRecording"_s;
    case AudioRecorderError::Kind::noActiveSession:
        return u"AudioRecorderError.noActiveSession"_s;
    case AudioRecorderError::Kind::folderUnavailable:
        return u"AudioRecorderError.folderUnavailable"_s;
    case AudioRecorderError::Kind::writeFailed:
        return u"AudioRecorderError.writeFailed"_s;
    case AudioRecorderError::Kind::audioSystemWaking:
        break;
    }
    return u"AudioRecorderError.audioSystemWaking"_s;
}

QString ambientStateLabel(SharedMicrophone::State state)
{
    switch (state) {
    case SharedMicrophone::State::listening:
        return u"listening"_s;
    case SharedMicrophone::State::error:
        return u"error"_s;
    case SharedMicrophone::State::idle:
        break;
    }
    return u"idle"_s;
}

// Clamps an override before narrowing it to int: -20 gives 0 and 5000000000 gives 2147483647.
// Without an override the built-in value is used as it is.
int configuredPreRoll(std::optional<qint64> override, int builtIn)
{
    return override ? int(std::clamp<qint64>(*override, 0, std::numeric_limits<int>::max())) : builtIn;
}
}

QCoro::Task<> KeyboardCaptureService::start(std::optional<qint64> preRollMsOverride,
                                            std::optional<QDateTime> preRollStartAtOverride)
{
    // m_activeSource is set only once a start has succeeded; the in-flight flag covers the time
    // before that, when a second call could come in during a wait.
    if (m_activeSource || m_startInFlight)
        throw CaptureFailure(u"CaptureError.alreadyRecording"_s,
                             QCoreApplication::translate("HotkeyCaptureService", "Already recording."));
    // The ID, the flags and the reset are all done before the first co_await, so whatever runs
    // during a wait already sees this start as the current one.
    const QUuid startID = QUuid::createUuid();
    m_activeStartID = startID;
    m_cancelRequested = false;
    m_startInFlight = true;
    ++m_statsGeneration;
    resetSessionStats();

    // The service may be destroyed while a path is suspended; this guard tells whether its members
    // may still be touched afterwards.
    QPointer<KeyboardCaptureService> self(this);
    // Read once, so the branch taken, the choice of recorder and the logged state agree even if
    // the microphone changes meanwhile.
    const SharedMicrophone::State ambientState = m_peers.ambient.state();
    const QString liveFrontmost = m_peers.focus.liveFrontmost();
    const QString snapshotHost = m_peers.focus.snapshot();
    const QVariantMap hosts{{u"ambient_state"_s, ambientStateLabel(ambientState)},
                            {u"live_frontmost"_s, liveFrontmost},
                            {u"snapshot_host"_s, snapshotHost}};
    // Kept instead of passed on at once, so finishStart runs after a failure too; otherwise the
    // in-flight flag would stay set and block the next start.
    std::exception_ptr failure;
    try {
        // A listening microphone is used whatever the routes are; Bluetooth is asked about only
        // when it is not listening.
        if (ambientState == SharedMicrophone::State::listening) {
            QCoro::Task<> starting = startSharedMicrophone(startID, true, preRollMsOverride, preRollStartAtOverride);
            co_await std::move(starting);
        } else if (m_peers.routes.effectiveCurrentInputIsBluetooth() || m_peers.routes.effectiveCurrentOutputIsBluetooth()) {
            QVariantMap payload = hosts;
            payload.insert({{u"source"_s, u"ambient_cold_started_builtin_ioproc"_s},
                            {u"source_reason"_s, u"built_in_mic_on_bluetooth"_s}});
            logCaptureSource(u"Hotkey: built-in mic on Bluetooth — cold-starting shared device capture (same path "
                             "as wake-word / always-on) instead of the silent-tapping fast recorder"_s,
                             payload);
            QCoro::Task<> starting = startSharedMicrophone(startID, false, preRollMsOverride, preRollStartAtOverride);
            co_await std::move(starting);
        } else {
            const bool ambientStarting = m_peers.ambient.isStartInFlight();
            // On this branch the fast recorder is tried only when the shared microphone is idle;
            // after an error the fallback recorder is used directly.
            const bool preferFast = ambientState == SharedMicrophone::State::idle;
            QVariantMap payload = hosts;
            payload.insert({{u"source"_s, preferFast ? u"fast_hotkey_recorder"_s : u"fallback_recorder"_s},
                            {u"source_reason"_s, ambientStarting ? u"ambient_start_in_flight"_s : u"ambient_not_hot"_s},
                            {u"ambient_start_in_flight"_s, ambientStarting}});
            logCaptureSource(ambientStarting ? u"Hotkey fast path: manual capture interrupts in-flight ambient startup"_s
                                             : u"Hotkey fast path: manual capture uses recorder when ambient is cold"_s,
                             payload);
            QCoro::Task<> starting =
                startFallbackRecorder(startID, preferFast, preRollMsOverride, preRollStartAtOverride);
            co_await std::move(starting);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (self)
        finishStart(startID);
    if (failure)
        std::rethrow_exception(failure);
}

// Clears the flag only for the start that still holds the ID. One that was replaced while
// suspended would otherwise clear its successor's flag and let a further start in beside it.
void KeyboardCaptureService::finishStart(const QUuid &startID)
{
    if (m_activeStartID == startID)
        m_startInFlight = false;
}

// Compares the ID as well as the flag, because a newer start sets the flag back to false and would
// hide that the older one was called off.
void KeyboardCaptureService::checkStartStillCurrent(const QUuid &startID) const
{
    if (m_cancelRequested || m_activeStartID != startID)
        throw cancellation();
}

QString KeyboardCaptureService::sessionHost() const
{
    // The snapshot stands in only when no live frontmost value is there.
    const QString live = m_peers.focus.liveFrontmost();
    return live.isEmpty() ? m_peers.focus.snapshot() : live;
}

void KeyboardCaptureService::logCaptureSource(const QString &message, const QVariantMap &payload)
{
    QVariantMap full = payload;
    // Inserted entries replace equal keys of the payload, so step and mode read the same in each
    // of these log entries.
    full.insert({{u"step"_s, u"hotkey_capture_source"_s}, {u"mode"_s, u"hotkey"_s}});
    log(EventKind::perfStep, message, sessionHost(), full);
}

// Takes the lease and the silence delay, waits for the microphone, then begins the capture. Errors
// inside the try are collected in failure, so a single place below undoes those steps and decides
// between ending as cancelled and going on with the recorder. The active source is set only on
// success.
QCoro::Task<> KeyboardCaptureService::startSharedMicrophone(QUuid startID, bool hot,
                                                            std::optional<qint64> preRollMsOverride,
                                                            std::optional<QDateTime> preRollStartAtOverride)
{
    QPointer<KeyboardCaptureService> self(this);
    SharedMicrophone &ambient = m_peers.ambient;
    acquireForegroundLeaseForAmbientCapture(sessionHost(), hot ? u"hotkey shared capture using hot ambient listener"_s
                                                               : u"hotkey shared capture cold start"_s);
    applyAmbientSilenceOverrideForCapture();

    std::optional<CaptureFailure> failure;
    QString path;
    try {
        // Taken after the lease, which may just have started the listener.
        const double timeout = ambient.isStartInFlight() ? readyTimeoutWhileStartingSeconds : readyTimeoutSeconds;
        QCoro::Task<> ready = ambient.ensureReadyForCapture(timeout);
        co_await std::move(ready);
        if (!self)
            co_return;
        checkStartStillCurrent(startID);
        path = makeRecordingURL(m_peers.recordingsFolder);
        if (path.isEmpty())
            throw CaptureFailure(
                u"CaptureError.folderUnavailable"_s,
                QCoreApplication::translate("HotkeyCaptureService", "Couldn’t create the recordings folder."));
        // Without an override a hot start asks for 150 ms and a cold one for 1800 ms; the policy
        // then takes the requested start time and the present moment into account.
        const int preRoll = AcousticWakePreRollPolicy::resolvedMilliseconds(
            configuredPreRoll(preRollMsOverride, hot ? hotPreRollMs : coldPreRollMs), preRollStartAtOverride,
            m_clock.now());
        ambient.beginUtteranceCapture(path, preRoll, false);
        // Checked again after the capture has begun: m_activeSource is still unset here, so a
        // start called off during that call has to end its own capture. The closing of the file is
        // not awaited.
        if (m_cancelRequested || m_activeStartID != startID) {
            const std::shared_ptr<PendingWork> closing = ambient.endUtteranceCaptureAsync();
            Q_UNUSED(closing);
            throw cancellation();
        }
    } catch (const CaptureFailure &error) {
        failure = error;
    } catch (const std::exception &error) {
        // Other standard exceptions are wrapped too, so they lead to the recorder like any capture
        // failure.
        failure = CaptureFailure(u"std::exception"_s, QString::fromUtf8(error.what()));
    }
    if (!self)
        co_return;

    if (!failure) {
        m_activeAmbientURL = path;
        const CaptureSource source = hot ? CaptureSource::ambientHot : CaptureSource::ambientColdStarted;
        m_activeSource = source;
        // Set before the meter starts, which publishes no elapsed time without it.
        m_startedAt = m_clock.now();
        m_classifierRanAtStart = m_peers.classifier.isRunning();
        m_sampleRate = int(std::lround(ambient.sampleRate()));
        setState(HotkeyCaptureState::recording(source));
        startAmbientMeter();
        startAmbientSilenceBridge();
        scheduleAmbientMaxDuration();
        co_return;
    }

    // An empty path means the failure came before a file was chosen; otherwise whatever the
    // capture wrote is removed.
    if (!path.isEmpty())
        QFile::remove(path);
    // A cancel has given back this start's lease and silence delay already; a newer start may hold
    // them, and the state, by now.
    if (m_activeStartID != startID)
        throw cancellation();
    // Given back before the recorder takes over, so its recording does not run under the shared
    // capture's lease and silence delay.
    releaseForegroundLeaseForAmbientCapture(u"hotkey shared capture failed before recording"_s);
    restoreAmbientSilenceOverrideIfNeeded();
    // A cancel is no reason to try the recorder. The ID is still this start's own here, so it may
    // set the state back to idle.
    if (isCancellation(*failure)) {
        setState(HotkeyCaptureState::idle());
        throw *failure;
    }
    const QString description = failure->description();
    log(EventKind::gateDrop, u"Hotkey shared mic capture unavailable — falling back to legacy recorder: "_s + description,
        {},
        {{u"mode"_s, u"hotkey"_s}, {u"step"_s, u"hotkey_shared_capture_fallback"_s}, {u"error"_s, description}});
    // Skips the fast recorder. The caller's own override is handed on, not the value resolved
    // above, so without one the recorder's default of 0 applies instead of 150 or 1800 ms.
    QCoro::Task<> fallback = startFallbackRecorder(startID, false, preRollMsOverride, preRollStartAtOverride);
    co_await std::move(fallback);
}

// Tries the fast recorder when asked and the ordinary start after it. A failed fast attempt is
// only logged; the caller gets an error if the ordinary start fails as well or the start was
// called off.
QCoro::Task<> KeyboardCaptureService::startFallbackRecorder(QUuid startID, bool preferFastHotkey,
                                                            std::optional<qint64> preRollMsOverride,
                                                            std::optional<QDateTime> preRollStartAtOverride)
{
    QPointer<KeyboardCaptureService> self(this);
    AudioRecorderService &recorder = m_peers.recorder;
    // Comes before the recorder is touched, so a start already called off changes neither its
    // settings nor its connections.
    checkStartStillCurrent(startID);
    recorder.setSilenceAutoStopSeconds(m_silenceAutoStopSeconds);
    recorder.setSilenceAutoStopEnabled(m_silenceAutoStopEnabled);
    // Connected before the recorder starts, so signals sent while the start is awaited are not
    // missed.
    connectRecorder();

    bool fast = false;
    if (preferFastHotkey) {
        QCoro::Task<std::optional<AudioRecorderError>> starting = recorder.startFastHotkey(false);
        const std::optional<AudioRecorderError> error = co_await std::move(starting);
        if (!self)
            co_return;
        if (!error) {
            fast = true;
        } else {
            // Called off meanwhile: the recorder may be a newer start's by now.
            if (m_cancelRequested || m_activeStartID != startID)
                failRecorderStart(startID, {}, {});
            // Ends the failed fast attempt before the same recorder is started again; the
            // connections made above stay and serve the second attempt.
            recorder.cancel();
            const QString description = error->description();
            log(EventKind::gateDrop, u"Fast hotkey recorder unavailable — falling back to legacy recorder: "_s + description,
                {},
                {{u"mode"_s, u"hotkey"_s}, {u"step"_s, u"fast_hotkey_fallback_to_legacy"_s}, {u"error"_s, description}});
        }
    }
    if (!fast) {
        // The clock is read only now, so time spent on earlier attempts counts when a requested
        // start time is resolved.
        const int preRoll = AcousticWakePreRollPolicy::resolvedMilliseconds(
            configuredPreRoll(preRollMsOverride, 0), preRollStartAtOverride, m_clock.now());
        QCoro::Task<std::optional<AudioRecorderError>> starting = recorder.start(preRoll);
        const std::optional<AudioRecorderError> error = co_await std::move(starting);
        if (!self)
            co_return;
        if (error)
            failRecorderStart(startID, recorderErrorType(*error), error->description());
    }
    // A start can also succeed too late: the call below cancels the recorder unless a newer start
    // owns it, and always throws.
    if (m_cancelRequested || m_activeStartID != startID)
        failRecorderStart(startID, {}, {});
    const CaptureSource source = fast ? CaptureSource::fastHotkeyRecorder : CaptureSource::fallbackRecorder;
    // The shared meter and length timer are not started for this source: level, elapsed time and
    // the silence stop arrive through the recorder's connections.
    m_activeSource = source;
    m_sampleRate = recorder.sampleRate();
    setState(HotkeyCaptureState::recording(source));
}

// Drops the old connections first, so a repeated start does not deliver each signal twice. The
// recorder's silenceAutoStop is passed straight on as this service's own signal.
void KeyboardCaptureService::connectRecorder()
{
    AudioRecorderService &recorder = m_peers.recorder;
    disconnect(m_fallbackLevel);
    disconnect(m_fallbackElapsed);
    disconnect(m_fallbackSilence);
    m_fallbackLevel = connect(&recorder, &AudioRecorderService::audioLevelChanged, this,
                              [this](float level) { setAudioLevel(level); });
    m_fallbackElapsed = connect(&recorder, &AudioRecorderService::elapsedSecondsChanged, this,
                                [this](double seconds) { setElapsedSeconds(seconds); });
    m_fallbackSilence = connect(&recorder, &AudioRecorderService::silenceAutoStop, this,
                                &HotkeyCaptureService::silenceAutoStop);
}

// Always ends by throwing. An empty typeName marks a start that was called off; any other name is
// reported with its description only if the start is still current and not cancelled.
void KeyboardCaptureService::failRecorderStart(const QUuid &startID, const QString &typeName,
                                               const QString &description)
{
    // A newer start owns the recorder and the state by now: leave them to it.
    const bool superseded = m_activeStartID != startID && (m_startInFlight || m_activeSource);
    // A changed ID alone is not enough to count as superseded: with no other start in flight or
    // recording, this one still has to tidy up the recorder and the state.
    if (!superseded) {
        // Disconnects before cancelling, so nothing the recorder signals while being cancelled is
        // passed on.
        stopMeters();
        m_peers.recorder.cancel();
    }
    // A start that was called off meanwhile ends as cancelled, whatever the recorder said.
    if (typeName.isEmpty() || m_cancelRequested || m_activeStartID != startID) {
        if (!superseded)
            setState(HotkeyCaptureState::idle());
        throw cancellation();
    }
    // Set before the throw, so listeners of stateChanged can show the same description that the
    // caller receives.
    setState(HotkeyCaptureState::failed(description));
    throw CaptureFailure(typeName, description);
}
