// The end of each recording: its file closed behind its appends, its engine reset, a cancelled
// file deleted, and after a short delay the classifier and the ambient microphone handed back.
#pragma once

#include "Voice/Input/Recording/AudioRecorderError.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class AmbientMicLeaseController;
class AudioEngine;
class BackendSessionState;
class Clock;
class EventLog;
class FaultReporter;
class PendingWork;
class RecorderClassifierRun;
class RecordingFileWriter;
struct RecorderSink;

class RecordingFinalizer final : public QObject
{
    Q_OBJECT

public:
    // Hand-back of the microphone after a stop or a cancel.
    static constexpr qint64 stopHandBackDelayMs = 850;
    static constexpr qint64 cancelHandBackDelayMs = 450;

    // What a stop or cancel takes from the recorder for the clean-up that follows it.
    struct EndedRecording {
        std::shared_ptr<RecorderSink> sink;
        // The engine it recorded on: not retired before the clean-up is done with it.
        AudioEngine *engine = nullptr;
        bool resumeAmbient = false;
        bool classifierActive = false;
        quint64 generation = 0;
        bool cancelled = false;
        // The file a cancel deletes.
        QString filePath;
    };

    struct Peers {
        RecordingFileWriter &files;
        RecorderClassifierRun &classifierRun;
        // Only asked whether someone is signed in.
        BackendSessionState &session;
        AmbientMicLeaseController &ambientLease;
        Clock &clock;
        EventLog &log;
        FaultReporter &faults;
        // The recorder's current generation: a newer recording keeps the classifier it started.
        std::function<quint64()> generation;
        // A file could not be completed (logged and removed already); takes the user's message.
        std::function<void(const QString &)> closeFailed;
    };

    explicit RecordingFinalizer(Peers peers, QObject *parent = nullptr);

    [[nodiscard]] std::shared_ptr<PendingWork> fileClose() const { return m_pendingFileClose; }
    [[nodiscard]] std::shared_ptr<PendingWork> finalization() const { return m_pendingFinalization; }
    // Stops `engine` (when given) and closes the sink's file as the pending file close.
    void closeFile(AudioEngine *engine, std::shared_ptr<RecorderSink> sink);
    // Once the pending file close is done: resets the engine, deletes a cancelled file and
    // schedules the hand-back. It becomes the pending finalisation.
    void finalize(EndedRecording ended);
    // See AudioRecorderService::awaitFileClosed and awaitPendingFinalization.
    QCoro::Task<std::optional<AudioRecorderError>> awaitFileClosed();
    QCoro::Task<> awaitPendingFinalization();

private:
    QCoro::Task<> runFinalization(std::shared_ptr<PendingWork> fileClose, std::shared_ptr<PendingWork> done,
                                  EndedRecording ended);
    void handBack(const EndedRecording &ended);
    void handleFileCloseFailure(const QString &filePath, const QString &detail);

    Peers m_peers;
    std::shared_ptr<PendingWork> m_pendingFinalization;
    std::shared_ptr<PendingWork> m_pendingFileClose;
};
