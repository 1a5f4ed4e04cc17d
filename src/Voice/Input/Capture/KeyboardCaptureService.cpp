/*
 * Connects the service to its peers, chooses the path of a new recording, and lets callers wait
 * until the file and its statistics are complete. Both waits finish the service's own pending work
 * first and the recorder's after it, so the caller need not know which source was used. The state,
 * level and time setters signal only a real change, so meter ticks that repeat a value stay
 * silent.
 */
#include "Voice/Input/Capture/KeyboardCaptureService.h"

#include "Core/EventLog.h"
#include "Core/RuntimeFolder.h"
#include "Core/SettingsStore.h"
#include "Voice/Input/Recording/AudioRecorderService.h"
#include "Voice/Input/Recording/PendingWork.h"
#include "Voice/Shared/RecorderSettings.h"

#include <QDir>

using namespace Qt::StringLiterals;

KeyboardCaptureService::KeyboardCaptureService(KeyboardCapturePeers peers, SettingsStore &settings, Clock &clock,
                                               EventLog &log, FaultReporter &faults, QObject *parent)
    : HotkeyCaptureService(parent)
    , m_peers(std::move(peers))
    , m_settings(settings)
    , m_clock(clock)
    , m_log(log)
    , m_faults(faults)
    , m_lengthCap(m_peers.recorder)
    , m_lengthLimit(settings, clock, this)
{
}

KeyboardCaptureService::~KeyboardCaptureService()
{
    // Ends the repeating meter and the length cap first, since their callbacks use this object.
    stopMeters();
    disconnect(m_fallbackLevel);
    disconnect(m_fallbackElapsed);
    disconnect(m_fallbackSilence);
}

QString KeyboardCaptureService::makeRecordingURL(const QString &folder)
{
    const QString where = folder.isEmpty() ? RuntimeFolder::subfolder(u"nolvar-recordings"_s) : folder;
    // A shared start turns this empty path into CaptureError.folderUnavailable and then goes on
    // with the recorder.
    if (where.isEmpty() || !RuntimeFolder::ensurePrivateFolder(where))
        return {};
    return QDir(where).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + u".wav"_s);
}

QCoro::Task<> KeyboardCaptureService::awaitFileClosed()
{
    // The local pointer keeps this recording's work alive through the wait, even if the member is
    // given other work meanwhile.
    const std::shared_ptr<PendingWork> own = m_pendingFileClose;
    QCoro::Task<> closing = PendingWork::waitFor(own);
    co_await std::move(closing);
    QCoro::Task<std::optional<AudioRecorderError>> recorderClosing = m_peers.recorder.awaitFileClosed();
    const std::optional<AudioRecorderError> failure = co_await std::move(recorderClosing);
    // The recorder has removed a file the disk refused; the checks that follow find it missing.
    if (failure)
        log(EventKind::gateDrop, u"Hotkey capture file could not be completed: "_s + failure->description(), {},
            {{u"mode"_s, u"hotkey"_s}, {u"step"_s, u"hotkey_capture_file_close_failed"_s}});
}

QCoro::Task<> KeyboardCaptureService::awaitPendingFinalization()
{
    const std::shared_ptr<PendingWork> own = m_pendingFinalization;
    QCoro::Task<> finalizing = PendingWork::waitFor(own);
    co_await std::move(finalizing);
    QCoro::Task<> recorderFinalizing = m_peers.recorder.awaitPendingFinalization();
    co_await std::move(recorderFinalizing);
}

void KeyboardCaptureService::setState(const HotkeyCaptureState &state)
{
    if (m_state == state)
        return;
    // Stored before the signal goes out, so a slot that reads state() finds the new one.
    m_state = state;
    Q_EMIT stateChanged();
}

void KeyboardCaptureService::setAudioLevel(float level)
{
    if (m_audioLevel == level)
        return;
    m_audioLevel = level;
    Q_EMIT audioLevelChanged(level);
}

void KeyboardCaptureService::setElapsedSeconds(double seconds)
{
    if (m_elapsedSeconds == seconds)
        return;
    m_elapsedSeconds = seconds;
    Q_EMIT elapsedSecondsChanged(seconds);
}

void KeyboardCaptureService::log(EventKind kind, const QString &message, const QString &host, const QVariantMap &payload)
{
    m_log.log(kind, message, host, payload);
}
