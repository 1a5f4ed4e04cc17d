// A checked recording's way to delivered text: the remote flow's stages called in turn and awaited,
// what each outcome shows in the dictation phase, the processing watchdog moved to cover the
// transcription, and the hand-off of the text to delivery. The recording files go on every road.
#pragma once

#include "Voice/Roads/Pipeline/AudioGainNormalizing.h"
#include "Voice/Roads/Pipeline/CaptureCheck.h"
#include "Voice/Roads/Pipeline/SessionWork.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QUuid>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

class AppState;
class DeliveredResultOwner;
class DictationDelivery;
class DictationRemoteFlow;
class DictationSession;
class EventLog;
class HeadlessSessions;
class SessionWatchdogs;
class SettingsStore;
struct FinalizedDictation;
struct MicConflictSnapshot;
struct RemoteFlow;

class SessionRemoteRun final : public QObject
{
    Q_OBJECT

public:
    struct Peers {
        DictationRemoteFlow &remoteFlow;
        DictationDelivery &delivery;
        DictationSession &session;
        HeadlessSessions &headless;
        SessionWatchdogs &watchdogs;
        // The session's own part of showing a delivered result.
        DeliveredResultOwner &resultOwner;
        AppState &appState;
        SettingsStore &settings;
        EventLog &eventLog;
        // True when the session's work was cancelled or a newer session has started since.
        std::function<bool(const QUuid &token)> phaseLost;
        // A session's text was delivered; `headless` when a newer session owned the phase by then.
        std::function<void(const QString &sessionID, const QString &text, bool headless)> delivered;
    };

    explicit SessionRemoteRun(Peers peers);

    // One checked recording to delivered text: the session values, the loudness, the
    // transcription, the clean-up and routing, then the polish.
    QCoro::Task<> run(CaptureCheck check, std::optional<NormalizedAudio> preNormalized,
                      std::optional<NormalizedAudio> preNormalizedInMemory, std::shared_ptr<SessionWork> task);
    // A recording is somewhere between its checks and its delivered text.
    [[nodiscard]] bool isRunning() const { return !m_running.isEmpty(); }
    // The application quits before these runs end: each keeps its recording for a retry and lets
    // go of its files, which no run will come back for.
    void keepUnfinishedForRetry();

Q_SIGNALS:
    // A run ended, on any road (its files are gone by then).
    void runEnded();

private:
    using Task = SessionWork;

    // False when the flow ends here (failure or cancellation).
    QCoro::Task<bool> transcribeRecording(RemoteFlow &flow, std::optional<NormalizedAudio> inMemory,
                                          std::shared_ptr<Task> task);
    void failTranscribe(const RemoteFlow &flow, const std::exception_ptr &error);
    void showNoSpeechNotice(const QUuid &token, const MicConflictSnapshot &snapshot);
    // Covers at least `coverMs` from now with the processing watchdog (a demoted session: its deadline).
    void extendProcessingWatchdog(const QUuid &token, qint64 coverMs);
    // False when the session ended here: dropped, empty, a command, or delivered unpolished.
    QCoro::Task<bool> cleanUpAndRoute(RemoteFlow &flow, std::shared_ptr<Task> task);
    // True when the router took the text (the session is over).
    QCoro::Task<bool> routeVoiceCommand(RemoteFlow &flow, QString dispatchText, std::shared_ptr<Task> task);
    void endDroppedSession(const RemoteFlow &flow, const Task &task);
    QCoro::Task<> polishAndDeliver(RemoteFlow &flow, std::shared_ptr<Task> task);
    QCoro::Task<> deliverDictation(const RemoteFlow &flow, QString polished, bool polishEnabled);
    // Shows an error that fades like every error of the session.
    void showError(const QString &message);

    Peers m_peers;
    // The flows of the runs under way, and the texts of those being delivered, each living in
    // its own suspended run.
    QList<RemoteFlow *> m_running;
    QList<const FinalizedDictation *> m_delivering;
};
