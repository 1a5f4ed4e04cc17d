/*
 * Runs the recorder's life cycle: it admits a start, ends a recording by stop, cancel or a failed
 * write, and publishes state, level, elapsed time and health. A start passes through prepareStart,
 * one of the begin functions and finishStart. An end goes through endRecording, which gathers the
 * sink, the engine and open duties into one value for the finaliser, or through teardownEngine
 * after a write failure. Two counters keep late events apart: m_startAttempt lets a cancel call
 * off a waiting start, and m_generation ties write failures to their recording. stop() returns
 * before the file is closed, so readers must await awaitFileClosed first.
 */
#include "Voice/Input/Recording/AudioRecorderService.h"
#include "Voice/Input/Recording/AudioRecorderText.h"

#include "Core/EventLog.h"
#include "Core/FaultReporter.h"
#include "Core/SettingsStore.h"
#include "Health/PermissionStatusReader.h"
#include "Health/ServiceID.h"
#include "Networking/BackendSessionState.h"
#include "Platform/Audio/AudioEngine.h"
#include "Voice/Shared/AmbientMicLeaseController.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"
#include "Voice/Input/InputBus/TapSubscription.h"
#include "Voice/Input/Recording/PendingWork.h"
#include "Voice/Shared/RecorderSettings.h"
#include "Voice/Input/Recording/RecorderSink.h"
#include "Voice/Shared/SoundClassifier.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

using namespace Qt::StringLiterals;

// The collaborators are moved into m_collaborators first, so the helpers are built from the member
// and not from the emptied parameter. The callbacks read the recorder when they are called, so
// generation gives the number current at that moment, not the one at construction.
AudioRecorderService::AudioRecorderService(RecorderCollaborators collaborators, SettingsStore &settings, Clock &clock,
                                           EventLog &log, FaultReporter &faults, QObject *parent)
    : ManagedService(AudioRecorderTexts::tr("Recorder"),
                     AudioRecorderTexts::tr("Records hotkey dictations from the microphone."), parent)
    , m_collaborators(std::move(collaborators))
    , m_settings(settings)
    , m_clock(clock)
    , m_log(log)
    , m_faults(faults)
    , m_meter(settings, m_collaborators.environment)
    , m_lengthLimit(settings, clock, this)
    , m_engines(RecorderEngineKeeper::Peers{
          .engines = m_collaborators.engines,
          .teardown = m_collaborators.engineTeardown,
          .devices = m_collaborators.devices,
          .clock = clock,
          .log = log,
          .settledIdle =
              [this] {
                  // Idle alone is not enough: after a cancel the state is idle at once, while the
                  // finalisation may still be running. After a stop the state is stopped, so this
                  // stays false even when the finalisation is done.
                  const auto finalization = m_finalizer.finalization();
                  return m_state.kind() == State::Kind::idle && !(finalization && !finalization->isDone());
              },
          .fileClose = [this] { return m_finalizer.fileClose(); },
          .finalization = [this] { return m_finalizer.finalization(); },
          .rebuildGraph = [this] { resetAudioGraphForFreshStart(); },
      })
    , m_inputSteps(log)
    , m_echoCancel({settings, m_collaborators.devices.queries(), m_collaborators.outputMonitor, clock, log})
    , m_classifierRun(m_collaborators.soundClassifier, settings)
    , m_busLane(m_collaborators.bus, settings, log)
    , m_finalizer(RecordingFinalizer::Peers{
          .files = m_files,
          .classifierRun = m_classifierRun,
          .session = m_collaborators.session,
          .ambientLease = m_collaborators.ambientLease,
          .clock = clock,
          .log = log,
          .faults = faults,
          .generation = [this] { return m_generation; },
          .closeFailed = [this](const QString &message) { setCurrentHealth(ServiceHealth::failed(message)); },
      })
    , m_tapFeed(RecorderTapFeed::Peers{
          .files = m_files,
          .faults = faults,
          .context = this,
          .generation = [this] { return m_generation; },
          .writeFailed = [this](quint64 generation, const QString &detail) { handleWriteFailure(generation, detail); },
          .level = [this](float powerDb) { processSample(powerDb); },
      })
    , m_files(m_collaborators.recordingsFolder)
{
    connect(&m_collaborators.devices, &AudioInputDeviceService::pinChanged, this,
            &AudioRecorderService::handlePinChange);
    setCurrentHealth(ServiceHealth::running());
}

AudioRecorderService::~AudioRecorderService()
{
    // A file close may still be stopping the engine on the writer queue.
    m_files.waitUntilIdle();
    // The tap must not outlive the recorder it reports to.
    if (AudioEngine *engine = m_engines.engine()) {
        // The tap goes before the engine stops, so that no further buffer calls back into a
        // recorder being destroyed.
        engine->inputNode().removeTap(0);
        engine->stop();
    }
    m_lengthLimit.cancel();
    m_busLane.abandon();
}

QString AudioRecorderService::serviceID() const
{
    return QString::fromLatin1(ServiceID::audioRecorder);
}

QCoro::Task<> AudioRecorderService::restart()
{
    // cancel() returns while the file may still be closing, hence the wait. The health is set last
    // and clears what an earlier failure left.
    cancel();
    co_await awaitPendingFinalization();
    setCurrentHealth(ServiceHealth::running());
}

QCoro::Task<std::optional<AudioRecorderError>> AudioRecorderService::start(int preRollMs)
{
    const auto refused = co_await prepareStart();
    if (refused)
        co_return refused;
    // Only prepareStart suspends; from here to the return the start runs in one go, so no cancel
    // from the event loop can come between.
    const auto failure = beginRecording(preRollMs);
    co_return finishStart(failure);
}

QCoro::Task<std::optional<AudioRecorderError>> AudioRecorderService::startFastHotkey(bool forceLegacy)
{
    const auto refused = co_await prepareStart();
    if (refused)
        co_return refused;
    const auto failure = beginFastHotkey(forceLegacy);
    co_return finishStart(failure);
}

// On success the state is left at preparing and the generation is new. A refusal for a recording
// already under way leaves the state alone, since it belongs to that recording.
QCoro::Task<std::optional<AudioRecorderError>> AudioRecorderService::prepareStart()
{
    if (m_state.kind() == State::Kind::recording || m_state.kind() == State::Kind::preparing)
        co_return AudioRecorderError::alreadyRecording();
    // Set before the wait below, so a second start that arrives meanwhile is refused as already
    // recording.
    setState(State::preparing());
    // Otherwise the next stop() would report the previous recording's failure for this one.
    m_writeFailure.reset();
    // If the counter goes from 4 to 5 here and a cancel moves it to 6 during the wait, 5 no longer
    // matches and this start ends. It leaves the state alone then: the cancel has set it to idle,
    // and a newer start may already have set it to preparing.
    const quint64 attempt = ++m_startAttempt;

    co_await m_engines.resolveRebuildForStart([this, attempt] { return attempt == m_startAttempt; });
    // A cancel while this start waited for the last file calls it off: recording now would take
    // the microphone behind the owner's back.
    if (attempt != m_startAttempt)
        co_return AudioRecorderError::startFailed(
            AudioRecorderTexts::tr("The recording was cancelled before it started."));

    // Checked after the wait, so a permission withdrawn meanwhile is noticed.
    if (const auto refused = ensurePermission()) {
        setState(State::idle());
        co_return refused;
    }
    // Advanced only for a start that is really going ahead, and before any tap is installed,
    // because the tap is given this number.
    ++m_generation;
    co_return std::nullopt;
}

std::optional<AudioRecorderError> AudioRecorderService::finishStart(const std::optional<AudioRecorderError> &failure)
{
    if (failure) {
        setCurrentHealth(ServiceHealth::failed(failure->description()));
        // failStart has already announced the failed state, so listeners see failed and then idle.
        // The reason stays readable in the health, and a new start is possible at once.
        setState(State::idle());
        return failure;
    }
    setCurrentHealth(ServiceHealth::running());
    return std::nullopt;
}

std::optional<AudioRecorderError> AudioRecorderService::ensurePermission() const
{
    // Read live from the system; the recorder never asks the user.
    if (m_collaborators.permissions.runtimeStatus(Permission::Microphone) != PermissionStatus::Granted)
        return AudioRecorderError::permissionDenied();
    return std::nullopt;
}

RecorderResult<QString> AudioRecorderService::makeRecordingURL() const
{
    return m_files.makeRecordingPath();
}

// Returns the path and duration at once while closing goes on behind it. It does not call off a
// start still waiting in prepareStart, as cancel() does; it answers noActiveSession there.
RecorderResult<RecordedFile> AudioRecorderService::stop()
{
    // Comes first because handleWriteFailure has cleared m_filePath and m_startedAt; further down
    // the caller would get noActiveSession instead of the reason. The failure is handed out once
    // and then forgotten.
    if (m_writeFailure) {
        // The disk refused this recording: there is no file to hand on.
        const AudioRecorderError failure = *m_writeFailure;
        m_writeFailure.reset();
        setState(State::idle());
        return failure;
    }
    // The length limit or an earlier stop() has already ended this recording. Its file and
    // duration are returned again and nothing is finalised twice.
    if (m_state.kind() == State::Kind::stopped) {
        m_filePath = m_state.filePath();
        m_startedAt.reset();
        setElapsedSeconds(0);
        setAudioLevel(0);
        return RecordedFile{m_state.filePath(), m_state.durationSeconds()};
    }
    if (!m_filePath || !m_startedAt)
        return AudioRecorderError::noActiveSession();

    if (!m_busLane.active() && !m_engines.engine()->isRunning()) {
        m_log.log(EventKind::gateDrop, u"Recorder stop finalizing after the capture stream was already stopped"_s, QString(),
                  {{u"state"_s, m_state.textForm()}, {u"audio_url_lastpath"_s, QFileInfo(*m_filePath).fileName()}});
    }
    const QDateTime now = m_clock.now();
    // Worked out, like the classifier statistics, before endRecording, which clears m_startedAt
    // and ends the classifier run. 2350 ms gives 2.35 seconds.
    const double duration = double(m_startedAt->msecsTo(now)) / 1000.0;
    captureSpeechClassifierStats(*m_startedAt, now);

    EndedRecording ended = endRecording();
    setState(State::stopped(*m_filePath, duration));
    // Must come before finalize, which takes ended by move. Both use the same engine and sink.
    m_finalizer.closeFile(ended.engine, ended.sink);
    m_finalizer.finalize(std::move(ended));
    m_engines.scheduleRebuild(stopRebuildDelayMs);
    return RecordedFile{*m_filePath, duration};
}

void AudioRecorderService::cancel()
{
    const std::optional<QString> filePath = std::exchange(m_filePath, std::nullopt);
    // Noted before the state turns idle. It covers a cancel while preparing, when there may be no
    // sink or path yet.
    const bool wasCapturing = m_state.kind() == State::Kind::recording || m_state.kind() == State::Kind::preparing;
    // Calls off a start still suspended in prepareStart; its attempt number no longer matches when
    // it wakes.
    ++m_startAttempt;
    EndedRecording ended = endRecording();
    ended.cancelled = true;
    // Taken from the copy, since m_filePath is already empty so that a later stop() finds no
    // session. A cancel without a file passes an empty path.
    ended.filePath = filePath.value_or(QString());
    m_writeFailure.reset();
    setState(State::idle());
    m_meter.resetStatistics();

    // A cancel while idle leaves the last stop's or cap's close in place, so its waiters still
    // learn how that file ended.
    if (ended.sink || filePath || wasCapturing)
        m_finalizer.closeFile(ended.engine, ended.sink);
    m_engines.scheduleRebuild(cancelRebuildDelayMs);
    m_finalizer.finalize(std::move(ended));
}

// Detaches the recording from the recorder and leaves the state and m_filePath to the caller. The
// sink moves into the result, so the caller must pass it on to be closed. The engine is not
// stopped here; it goes along for closeFile. The duty to resume the ambient listener moves too, so
// a later teardown does not resume it again.
AudioRecorderService::EndedRecording AudioRecorderService::endRecording()
{
    m_busLane.release();
    EndedRecording ended;
    ended.sink = std::exchange(m_sink, nullptr);
    ended.engine = m_engines.engine();
    ended.resumeAmbient = std::exchange(m_shouldResumeAmbientAfterStop, false);
    ended.classifierActive = m_classifierRun.endRecording();
    ended.generation = m_generation;
    m_lengthLimit.cancel();
    m_startedAt.reset();
    setElapsedSeconds(0);
    setAudioLevel(0);
    m_engines.engine()->inputNode().removeTap(0);
    return ended;
}

QCoro::Task<std::optional<AudioRecorderError>> AudioRecorderService::awaitFileClosed()
{
    // Passes on the finaliser's own task; nothing is awaited here.
    return m_finalizer.awaitFileClosed();
}

QCoro::Task<> AudioRecorderService::awaitPendingFinalization()
{
    return m_finalizer.awaitPendingFinalization();
}

void AudioRecorderService::handleWriteFailure(quint64 generation, const QString &detail)
{
    // A report from generation 7 is dropped once generation 8 has begun. The state check also
    // drops a second report for the same recording, which finds it failed, and one that arrives
    // after a stop.
    if (generation != m_generation || m_state.kind() != State::Kind::recording)
        return;
    // Copied because m_filePath is cleared below, while the removal may happen later.
    const QString filePath = m_filePath.value_or(QString());
    log(EventKind::error, u"Recorder write failed — recording dropped: "_s + detail,
        {{u"step"_s, u"recorder_write_failed"_s}, {u"audio_url_lastpath"_s, QFileInfo(filePath).fileName()}});
    m_faults.capture(u"audio_recorder.write_failed"_s, Fault{u"AudioRecorderError"_s, u"AudioRecorderService"_s, 0, detail},
                     {{u"stage"_s, u"append"_s}});
    // Marked before teardownEngine, which gives the sink away and leaves m_sink null.
    if (m_sink)
        m_sink->failureHandled = true;
    // The file stays broken whatever follows: close it, hand the microphone back and drop it.
    teardownEngine();
    const auto close = m_finalizer.fileClose();
    // The close may have finished before this connection was made and its signal would then be
    // missed, so isDone is checked as well. If both remove the file, the second call finds nothing
    // and does no harm.
    connect(close.get(), &PendingWork::finished, this, [filePath] { QFile::remove(filePath); });
    if (close->isDone())
        QFile::remove(filePath);
    m_filePath.reset();
    m_startedAt.reset();
    setElapsedSeconds(0);
    setAudioLevel(0);
    // Kept for the next stop(), and set before the signals below so that a listener calling stop()
    // from one of them gets this error.
    m_writeFailure = AudioRecorderError::writeFailed(detail);
    setState(State::failed(m_writeFailure->description()));
    setCurrentHealth(ServiceHealth::failed(m_writeFailure->description()));
    Q_EMIT silenceAutoStop();
}

void AudioRecorderService::captureSpeechClassifierStats(const QDateTime &from, const QDateTime &to)
{
    // Needs the classifier run still open, so callers do this before they end the recording.
    m_meter.takeClassifierStats(m_classifierRun.stats(from, to));
}

void AudioRecorderService::resetMeteringForStart()
{
    m_meter.resetForStart();
    setAudioLevel(0);
    setElapsedSeconds(0);
}

void AudioRecorderService::handlePinChange(const PinChange &change)
{
    // Pins of other modes do not concern the hotkey recorder.
    if (change.mode != DeviceMode::global && change.mode != DeviceMode::hotkey)
        return;
    // Every start binds the pin current at that moment, so the new one takes effect next time.
    if (m_state.kind() == State::Kind::recording) {
        log(EventKind::perfStep, u"Hotkey recorder: pin change during recording — deferring rebind to next start"_s,
            {{u"step"_s, u"hotkey_pin_change_deferred"_s}});
    }
}

void AudioRecorderService::setState(const State &state)
{
    // An unchanged state sends no signal. The member is assigned before the signal, so a listener
    // that reads the recorder sees the new state.
    if (m_state == state)
        return;
    m_state = state;
    Q_EMIT stateChanged(m_state);
}

void AudioRecorderService::setAudioLevel(float level)
{
    // An exact comparison is enough here: it only holds back repeats, such as the zero set again
    // by each reset.
    if (m_audioLevel == level)
        return;
    m_audioLevel = level;
    Q_EMIT audioLevelChanged(level);
}

void AudioRecorderService::setElapsedSeconds(double seconds)
{
    if (m_elapsedSeconds == seconds)
        return;
    m_elapsedSeconds = seconds;
    Q_EMIT elapsedSecondsChanged(seconds);
}

void AudioRecorderService::log(EventKind kind, const QString &message, const QVariantMap &payload)
{
    m_log.log(kind, message, QString(), payload);
}
