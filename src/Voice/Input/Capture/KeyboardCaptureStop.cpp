/*
 * Ends a keyboard capture, keeping or discarding its recording, for the two sources it can run on:
 * the shared ambient microphone and the recorder. The recorder path has its statistics in place
 * before it returns. The shared path returns path and length at once, while a detached coroutine
 * waits for the file to close, scans it on a worker thread and fills in the statistics later.
 * m_statsGeneration decides whether that late result still counts, and m_pendingFileClose and
 * m_pendingFinalization track the background steps.
 */
#include "Voice/Input/Capture/KeyboardCaptureService.h"

#include "Core/SettingsStore.h"
#include "Voice/Input/Capture/CaptureAudioAnalysis.h"
#include "Voice/Input/Capture/SharedMicrophone.h"
#include "Voice/Input/Capture/CaptureFailure.h"
#include "Voice/Input/Recording/AudioRecorderService.h"
#include "Voice/Input/Recording/PendingWork.h"
#include "Voice/Shared/SoundClassifier.h"

#include <QCoreApplication>
#include <QCoro/QCoroFuture>
#include <QFile>
#include <QPointer>
#include <QtConcurrent>

using namespace Qt::StringLiterals;

namespace
{
CaptureFailure noActiveSession()
{
    // The translation context is the literal HotkeyCaptureService rather than this class's name,
    // so the text is looked up under that context.
    return CaptureFailure(u"CaptureError.noActiveSession"_s,
                          QCoreApplication::translate("HotkeyCaptureService", "No active recording session."));
}
}

// Both paths clear m_activeSource when they succeed, so a second stop() throws instead of
// returning the same recording again.
CapturedRecording KeyboardCaptureService::stop()
{
    if (!m_activeSource)
        throw noActiveSession();
    return isSharedMicrophone(*m_activeSource) ? stopSharedMicrophone() : stopRecorder();
}

CapturedRecording KeyboardCaptureService::stopSharedMicrophone()
{
    if (!m_activeAmbientURL)
        throw noActiveSession();
    const QString path = *m_activeAmbientURL;
    const QDateTime now = m_clock.now();
    // The utterance is ended before the lease is given up, so the microphone stays held until the
    // writer is detached. The file may close only later, when this work finishes.
    const std::shared_ptr<PendingWork> closing = m_peers.ambient.endUtteranceCaptureAsync();
    releaseForegroundLeaseForAmbientCapture(u"hotkey shared capture stopped"_s);
    restoreAmbientSilenceOverrideIfNeeded();
    stopMeters();

    // Without a start time the start is worked back from the elapsed seconds: 2.5 s puts it 2500
    // ms before now, and the length is then the same 2.5 s.
    const QDateTime from = m_startedAt.value_or(now.addMSecs(-qint64(std::llround(m_elapsedSeconds * 1000.0))));
    const double length = m_startedAt ? double(m_startedAt->msecsTo(now)) / 1000.0 : m_elapsedSeconds;
    // Has to be set before finalizeSharedRecording(), which passes this member on as the work to
    // wait for ahead of the scan.
    m_pendingFileClose = closing;
    finalizeSharedRecording(path, from, now);

    setState(HotkeyCaptureState::stopped(path, length));
    m_activeAmbientURL.reset();
    m_activeSource.reset();
    m_startedAt.reset();
    m_cancelRequested = false;
    setElapsedSeconds(length);
    return CapturedRecording{QUrl::fromLocalFile(path), length};
}

void KeyboardCaptureService::finalizeSharedRecording(const QString &path, const QDateTime &from, const QDateTime &to)
{
    // The classifier's figures are read now, for this recording's span, and handed on by value;
    // runFinalization() merges them into the scan's result.
    const SoundConfidenceStats classifier = m_peers.classifier.aggregatedConfidenceStats(from, to);
    // True only when the classifier ran at the start and is still running at the stop.
    const bool classifierListened = m_classifierRanAtStart && m_peers.classifier.isRunning();
    auto done = std::make_shared<PendingWork>();
    m_pendingFinalization = done;
    const float voicedFloor = AudioRecorderService::userPreferredVoicedFloorDb(m_settings);
    QCoro::Task<> finalizing = runFinalization(QPointer<KeyboardCaptureService>(this), m_statsGeneration, path,
                                               voicedFloor, m_pendingFileClose, done, classifier.tickCount,
                                               classifier.speechMean, classifier.speechMin, classifierListened);
    // Nothing awaits this task; the coroutine carries on without it and reports its end through
    // `done`.
    Q_UNUSED(finalizing);
}

// Takes its arguments by value because the caller has returned, and the service may be gone, by
// the time it resumes; `self` is null in that case.
QCoro::Task<> KeyboardCaptureService::runFinalization(QPointer<KeyboardCaptureService> self, quint64 generation,
                                                      QString path, float voicedFloorDb,
                                                      std::shared_ptr<PendingWork> fileClose,
                                                      std::shared_ptr<PendingWork> done, int ticks, float mean,
                                                      float min, bool classifierListened)
{
    // The scan reads the WAV from disk, so the writer must have finalised and closed it first.
    QCoro::Task<> closing = PendingWork::waitFor(fileClose);
    co_await std::move(closing);
    QFuture<CaptureAudioAnalysis> scan =
        QtConcurrent::run(&CaptureAudioAnalysis::analyze, path, voicedFloorDb);
    CaptureAudioAnalysis analysis = co_await std::move(scan);
    analysis.speechConfidenceMean = mean;
    analysis.speechConfidenceMin = min;
    analysis.speechClassifierTickCount = ticks;
    analysis.speechClassifierListened = classifierListened;
    // A scan that lands after the next start belongs to a recording nobody asks about any more.
    if (self && self->m_statsGeneration == generation)
        self->apply(analysis);
    // Finishes even when the analysis was dropped: work started in generation 7 skips apply() once
    // cancel() has moved the counter to 8, yet its waiters are still released.
    done->finish();
}

CapturedRecording KeyboardCaptureService::stopRecorder()
{
    const RecorderResult<RecordedFile> stopped = m_peers.recorder.stop();
    if (!stopped) {
        const AudioRecorderError &error = stopped.error();
        throw CaptureFailure(error.kind() == AudioRecorderError::Kind::noActiveSession
                                 ? u"CaptureError.noActiveSession"_s
                                 : u"AudioRecorderError.stopFailed"_s,
                             error.description());
    }
    const RecordedFile file = stopped.value();
    stopMeters();
    // Runs before the state changes, so the statistics already describe this recording when the
    // state becomes stopped.
    mirrorFallbackStats();
    setState(HotkeyCaptureState::stopped(file.path, file.durationSeconds));
    m_activeSource.reset();
    m_startedAt.reset();
    m_cancelRequested = false;
    return CapturedRecording{QUrl::fromLocalFile(file.path), file.durationSeconds};
}

void KeyboardCaptureService::cancel()
{
    m_cancelRequested = true;
    // A fresh ID means that one taken by an earlier start no longer matches.
    m_activeStartID = QUuid::createUuid();
    m_startInFlight = false;
    // Keeps a scan that is still running from writing its result over the statistics reset below.
    ++m_statsGeneration;
    const std::optional<QString> ambientFile = m_activeAmbientURL;

    std::shared_ptr<PendingWork> closing;
    const AudioRecorderState::Kind recorderKind = m_peers.recorder.state().kind();
    const bool fallbackIsPreparingOrRecording =
        recorderKind == AudioRecorderState::Kind::preparing || recorderKind == AudioRecorderState::Kind::recording;
    // The source decides what to end. With no source set, a recorder that is preparing or
    // recording is cancelled, and failing that a leftover ambient file or attached capture is
    // ended.
    if (m_activeSource && isSharedMicrophone(*m_activeSource)) {
        closing = m_peers.ambient.endUtteranceCaptureAsync();
    } else if (m_activeSource || fallbackIsPreparingOrRecording) {
        m_peers.recorder.cancel();
    } else if (ambientFile || m_peers.ambient.hasActiveUtteranceCapture()) {
        closing = m_peers.ambient.endUtteranceCaptureAsync();
    }
    releaseForegroundLeaseForAmbientCapture(u"hotkey shared capture cancelled"_s);
    restoreAmbientSilenceOverrideIfNeeded();
    stopMeters();

    if (ambientFile) {
        // A file the writer may still hold is deleted only after it closes; with no closing work
        // it can go at once.
        if (closing) {
            m_pendingFileClose = closing;
            auto done = std::make_shared<PendingWork>();
            m_pendingFinalization = done;
            QCoro::Task<> deleting = deleteWhenClosed(*ambientFile, closing, done);
            Q_UNUSED(deleting);
        } else {
            QFile::remove(*ambientFile);
        }
    }
    m_activeAmbientURL.reset();
    m_activeSource.reset();
    m_startedAt.reset();
    resetSessionStats();
    setState(HotkeyCaptureState::idle());
}

// Needs no service pointer, so the deletion still completes if the service is destroyed meanwhile.
QCoro::Task<> KeyboardCaptureService::deleteWhenClosed(QString path, std::shared_ptr<PendingWork> fileClose,
                                                       std::shared_ptr<PendingWork> done)
{
    QCoro::Task<> closing = PendingWork::waitFor(fileClose);
    co_await std::move(closing);
    QFile::remove(path);
    done->finish();
}

void KeyboardCaptureService::apply(const CaptureAudioAnalysis &analysis)
{
    // A scan without a rate leaves the previous m_sampleRate standing.
    if (analysis.sampleRate)
        m_sampleRate = *analysis.sampleRate;
    m_containsLikelySpeech = analysis.containsLikelySpeech;
    m_containsNonTrivialSpeech = analysis.containsNonTrivialSpeech;
    m_peakLevel = analysis.peakLevel;
    m_voicedSampleCount = analysis.voicedFrameCount;
    m_meterSampleCount = analysis.meterFrameCount;
    m_speechConfidenceMean = analysis.speechConfidenceMean;
    m_speechConfidenceMin = analysis.speechConfidenceMin;
    m_speechClassifierTickCount = analysis.speechClassifierTickCount;
    m_speechClassifierListened = analysis.speechClassifierListened;
    setAudioLevel(analysis.peakLevel);
}

void KeyboardCaptureService::mirrorFallbackStats()
{
    const AudioRecorderService &recorder = m_peers.recorder;
    m_sampleRate = recorder.sampleRate();
    m_containsLikelySpeech = recorder.containsLikelySpeech();
    m_containsNonTrivialSpeech = recorder.containsNonTrivialSpeech();
    m_peakLevel = recorder.peakLevel();
    m_voicedSampleCount = recorder.voicedSampleCount();
    m_meterSampleCount = recorder.meterSampleCount();
    m_speechConfidenceMean = recorder.speechConfidenceMean();
    m_speechConfidenceMin = recorder.speechConfidenceMin();
    m_speechClassifierTickCount = recorder.speechClassifierTickCount();
    m_speechClassifierListened = recorder.speechClassifierListened();
    setAudioLevel(recorder.audioLevel());
    setElapsedSeconds(recorder.elapsedSeconds());
}

void KeyboardCaptureService::resetSessionStats()
{
    // The rate goes back to 48000 rather than 0, unlike the other figures.
    m_sampleRate = 48000;
    m_containsLikelySpeech = false;
    m_containsNonTrivialSpeech = false;
    m_peakLevel = 0;
    m_voicedSampleCount = 0;
    m_meterSampleCount = 0;
    m_speechConfidenceMean = 0;
    m_speechConfidenceMin = 0;
    m_speechClassifierTickCount = 0;
    m_speechClassifierListened = false;
    setAudioLevel(0);
    setElapsedSeconds(0);
}

void KeyboardCaptureService::acquireForegroundLeaseForAmbientCapture(const QString &host, const QString &reason)
{
    m_peers.ambient.acquireKeyboardLease(reason, host);
    // Remembered because the release has to name the same host as the acquire.
    m_activeAmbientLeaseHost = host;
}

void KeyboardCaptureService::releaseForegroundLeaseForAmbientCapture(const QString &reason)
{
    // With no lease held this does nothing, so stop and cancel can call it unconditionally.
    if (!m_activeAmbientLeaseHost)
        return;
    const QString host = *m_activeAmbientLeaseHost;
    m_activeAmbientLeaseHost.reset();
    m_peers.ambient.releaseKeyboardLease(reason, host);
}
