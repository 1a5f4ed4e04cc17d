#include "Voice/Input/Recording/RecordingFinalizer.h"

#include "Core/Clock.h"
#include "Core/EventLog.h"
#include "Core/FaultReporter.h"
#include "Networking/BackendSessionState.h"
#include "Platform/Audio/AudioEngine.h"
#include "Voice/Shared/AmbientMicLeaseController.h"
#include "Voice/Input/Recording/PendingWork.h"
#include "Voice/Input/Recording/RecorderClassifierRun.h"
#include "Voice/Input/Recording/RecorderSink.h"
#include "Voice/Input/Recording/RecordingFileWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>

using namespace Qt::StringLiterals;

RecordingFinalizer::RecordingFinalizer(Peers peers, QObject *parent)
    : QObject(parent)
    , m_peers(std::move(peers))
{
}

void RecordingFinalizer::closeFile(AudioEngine *engine, std::shared_ptr<RecorderSink> sink)
{
    auto close = m_peers.files.close(engine, sink);
    QPointer<RecordingFinalizer> self(this);
    // The close holds this connection and the connection its captures: once it has run it lets go
    // of them, or the close would keep itself, the sink and the file writer's block alive for good.
    connect(
        close.get(), &PendingWork::finished, this,
        [self, close, sink] {
            // A failure the recording already ended on is not reported twice.
            if (self && sink && !close->failure().isEmpty() && !std::exchange(sink->failureHandled, true))
                self->handleFileCloseFailure(sink->path, close->failure());
        },
        Qt::SingleShotConnection);
    m_pendingFileClose = close;
}

void RecordingFinalizer::finalize(EndedRecording ended)
{
    m_pendingFinalization = std::make_shared<PendingWork>();
    runFinalization(m_pendingFileClose, m_pendingFinalization, std::move(ended));
}

QCoro::Task<std::optional<AudioRecorderError>> RecordingFinalizer::awaitFileClosed()
{
    const auto close = m_pendingFileClose;
    if (!close)
        co_return std::nullopt;
    co_await PendingWork::waitFor(close);
    if (close->failure().isEmpty())
        co_return std::nullopt;
    co_return AudioRecorderError::writeFailed(close->failure());
}

QCoro::Task<> RecordingFinalizer::awaitPendingFinalization()
{
    const auto finalization = m_pendingFinalization;
    co_await PendingWork::waitFor(finalization);
}

QCoro::Task<> RecordingFinalizer::runFinalization(std::shared_ptr<PendingWork> fileClose,
                                                  std::shared_ptr<PendingWork> done, EndedRecording ended)
{
    QPointer<RecordingFinalizer> self(this);
    co_await PendingWork::waitFor(fileClose);
    if (!self) {
        done->finish();
        co_return;
    }
    // The kept engine cannot have been retired yet: retiring waits for this work.
    ended.engine->inputNode().setVoiceProcessingEnabled(false);
    ended.engine->reset();
    if (ended.cancelled && !ended.filePath.isEmpty())
        QFile::remove(ended.filePath);
    done->finish();
    if (!ended.classifierActive && !ended.resumeAmbient)
        co_return;
    const qint64 delay = ended.cancelled ? cancelHandBackDelayMs : stopHandBackDelayMs;
    m_peers.clock.schedule(delay, this, [this, ended] { handBack(ended); });
}

void RecordingFinalizer::handBack(const EndedRecording &ended)
{
    // A newer recording keeps the classifier it started.
    if (ended.classifierActive && m_peers.generation() == ended.generation)
        m_peers.classifierRun.stopOwnRun();
    if (!ended.resumeAmbient)
        return;
    if (!m_peers.session.currentUserId()) {
        if (ended.cancelled) {
            m_peers.log.log(EventKind::gateDrop,
                            u"Skipped ambient resume — user signed out during recorder Phase-2 (cancel path)"_s,
                            QString(), {{u"step"_s, u"ambient_resume_skipped_post_sign_out_cancel"_s}});
        } else {
            m_peers.log.log(EventKind::gateDrop, u"Skipped ambient resume — user signed out during recorder Phase-2"_s,
                            QString(), {{u"step"_s, u"ambient_resume_skipped_post_sign_out"_s}});
        }
        return;
    }
    // The lease controller counts suspensions, so a recording started meanwhile keeps it closed.
    m_peers.ambientLease.resumeUnderlyingAmbientAfterExclusiveRecorder(
        u"legacy hotkey recorder released exclusive input (deferred past animation)"_s, QString());
}

void RecordingFinalizer::handleFileCloseFailure(const QString &filePath, const QString &detail)
{
    // A file without all its audio or without a right header must not reach transcription.
    m_peers.log.log(
        EventKind::error, u"Recorder file could not be completed — recording dropped: "_s + detail, QString(),
        {{u"step"_s, u"recorder_file_close_failed"_s}, {u"audio_url_lastpath"_s, QFileInfo(filePath).fileName()}});
    m_peers.faults.capture(u"audio_recorder.write_failed"_s,
                           Fault{u"AudioRecorderError"_s, u"AudioRecorderService"_s, 0, detail},
                           {{u"stage"_s, u"finalize"_s}});
    if (!filePath.isEmpty())
        QFile::remove(filePath);
    m_peers.closeFailed(AudioRecorderError::writeFailed(detail).description());
}
