// One dictation session at a time, from the trigger to the delivered text: the start gates, the
// session token, the watchers that end a capture, stop and cancel with their watchdogs, the capture
// checks, the remote flow's stages called in turn, the delivery, and the app-wide dictation phase
// that shows it all.
#pragma once

#include "AppState/DictationPhase.h"
#include "Health/ManagedService.h"
#include "Platform/Permissions/Permission.h"
#include "Voice/Delivery/DictationDelivery.h"
#include "Voice/AmbientListenerService.h"
#include "Voice/Pipeline/AudioGainNormalizing.h"
#include "Voice/Capture/CapturedRecording.h"
#include "Voice/Pipeline/DeliveredResultDisplay.h"
#include "Voice/Pipeline/RemoteFlowWork.h"
#include "Voice/Pipeline/WakeMatchOrigin.h"
#include "Voice/Retry/DictationPhaseOwner.h"

#include "Core/Clock.h"
#include "Core/EventKind.h"

#include <QDateTime>
#include <QSet>
#include <QUuid>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class AIService;
class AppState;
class AppVersionGate;
class DebugAudioRetentionService;
class DictationRemoteFlow;
class EndWordWatcherService;
class EventLog;
class FaultReporter;
class FocusedAppService;
class OnboardingSampleSink;
class HotkeyCaptureService;
class PerAppSettingsService;
class PermissionWatcherService;
class SettingsStore;
class SignInGate;
class SileroVADService;
class SoundClassifierPresence;
class Workspace;
struct MicConflictSnapshot;
struct RemoteFlow;

class VoicePipeline final : public ManagedService, public DictationPhaseOwner, private DeliveredResultOwner
{
    Q_OBJECT

public:
    // Why a capture stops: the user (release, button) or the system (silence, end word, maximum
    // duration, no speech after the wake phrase).
    enum class StopTrigger { manual, autoClose };
    // Whether ambient silence may end the capture.
    enum class CompletionPolicy { manualReleaseOnly, endOfUtterance };
    // `suppressed` hides the dictation overlays while listening.
    enum class Presentation { standard, suppressed };
    // Which wake-phrase recogniser matched.
    using WakeMatchOrigin = ::WakeMatchOrigin;

    static constexpr qint64 manualHandoffMs = 150;
    static constexpr qint64 autoCloseHandoffMs = 80;
    static constexpr qint64 recorderStartWatchdogMs = 8'000;
    static constexpr qint64 processingWatchdogMs = 30'000;
    static constexpr qint64 errorFadeMs = 2'500;
    static constexpr qint64 resultFadeMs = 4'000;
    // A release before the recorder ran still yields this much audio.
    static constexpr qint64 minimumCaptureMs = 550;
    static constexpr qint64 wakeProbeIntervalMs = 250;
    static constexpr double wakeProbeMinimumSeconds = 0.6;
    static constexpr double minimumClipSeconds = 0.3;
    static constexpr double classifierSilentArchiveSeconds = 4.0;
    static constexpr double inMemoryNormalizationLimitSeconds = 20.0;
    static constexpr double silentMicLevelDb = -75.0;
    static constexpr double defaultTranscribeFloorDb = -50.0;
    static constexpr double bluetoothTranscribeFloorDb = -55.0;
    static constexpr qint64 perAppMaxDurationMinSec = 60;
    static constexpr qint64 perAppMaxDurationMaxSec = 600;

    // The services a session talks to; each outlives the pipeline.
    struct Peers {
        AppState &appState;
        HotkeyCaptureService &recorder;
        // Warmed at each start.
        AIService &aiService;
        FocusedAppService &focused;
        Workspace &workspace;
        PermissionWatcherService &permissions;
        PerAppSettingsService &perAppSettings;
        EndWordWatcherService &endWordWatcher;
        AmbientListenerService &ambient;
        SignInGate &signInGate;
        AppVersionGate &versionGate;
        SileroVADService &vad;
        SoundClassifierPresence &classifier;
        AudioGainNormalizing &normalizer;
        DebugAudioRetentionService &retention;
        DictationDelivery &delivery;
        // What turns a checked recording into the text to deliver, stage by stage.
        DictationRemoteFlow &remoteFlow;
        // Whether the input in use is a Bluetooth device (its transcription floor is lower).
        std::function<bool()> inputIsBluetooth;
        // This application's own id: never a host to deliver into.
        QString ourApplicationID;
    };

    struct StartRequest {
        // Text heard after the wake phrase; empty for other sources.
        QString postTriggerHint;
        QString wakeWordMatchedWord;
        std::optional<WakeMatchOrigin> wakeWordMatchOrigin;
        // When the wake phrase ended; also the pre-roll anchor.
        std::optional<QDateTime> wakeWordKeywordEndedAt;
        std::optional<QUuid> sessionIDOverride;
        bool armEndWordWatcher = false;
        Presentation presentation = Presentation::standard;
        QString activationSource = QStringLiteral("hotkey");
        CompletionPolicy completionPolicy = CompletionPolicy::manualReleaseOnly;
        bool isSandboxedTryIt = false;
    };

    VoicePipeline(Peers peers, SettingsStore &settings, Clock &clock, EventLog &eventLog, FaultReporter &faultReporter,
                  QObject *parent = nullptr);
    ~VoicePipeline() override;

    // True when the session started (phase listening, recorder start under way); false when a gate
    // refused it, with no session state changed. Never waits.
    bool start(const StartRequest &request);
    // Why the last start() refused: "reason" ("signed_out", "update_required",
    // "missing_permission" with "permission" and "status", "recorder_start_in_flight",
    // "active_phase"); empty after a start that went ahead.
    [[nodiscard]] QVariantMap lastStartRefusal() const { return m_lastStartRefusal; }
    // Ends the capture and hands it to processing; ignored outside listening.
    void stop(StopTrigger trigger);
    // Abandons the session at once, in any phase, without a result.
    void cancel();
    // Shows the panel of a session that started with its overlays suppressed.
    void revealPresentation();
    // Where sandboxed sessions hand their recordings and results while onboarding runs; none
    // keeps them with the session alone.
    void setOnboardingSampleSink(OnboardingSampleSink *sink) { m_onboardingSamples = sink; }

    [[nodiscard]] static QList<Permission> requiredPermissionsForSession(const QString &activationSource,
                                                                         bool armEndWordWatcher,
                                                                         const QString &postTriggerHint,
                                                                         std::optional<WakeMatchOrigin> origin,
                                                                         bool isSandboxedTryIt);
    [[nodiscard]] static double resolvedWakeWordSilenceGraceSeconds(const SettingsStore &settings);
    // The live frontmost id unless it is empty or ours, else the last other frontmost one.
    [[nodiscard]] static QString resolveSessionHost(const QString &liveApplicationID, const QString &snapshotApplicationID,
                                                    const QString &ourApplicationID);
    [[nodiscard]] static QString rawValue(CompletionPolicy policy);
    [[nodiscard]] static std::optional<CompletionPolicy> completionPolicyFromRaw(const QString &raw);

    // The session as other types may read it.
    [[nodiscard]] QUuid startRequestToken() const { return m_startRequestToken; }
    [[nodiscard]] QSet<QUuid> headlessDeliveryTokens() const { return m_headlessDeliveryTokens; }
    [[nodiscard]] bool isSandboxedTryIt() const { return m_isSandboxedTryIt; }
    [[nodiscard]] QString sessionActivationSource() const { return m_sessionActivationSource; }
    [[nodiscard]] bool isStartingRecorder() const { return m_isStartingRecorder; }
    [[nodiscard]] std::optional<QString> matchedEndWord() const { return m_matchedEndWord; }
    [[nodiscard]] bool wakeTimedOutWithoutContinuation() const { return m_wakeTimedOutWithoutContinuation; }

    // DictationPhaseOwner: a retried result shows like a dictation's and fades with the session's
    // own fade, so a dictation started since is never faded.
    [[nodiscard]] bool dictationUnderWay() const override;
    void showRetriedResult(const FinalizedDictation &dictation, const DeliveryOutcome &outcome) override;

    // ManagedService.
    [[nodiscard]] QString serviceID() const override;
    QCoro::Task<> restart() override;

Q_SIGNALS:
    // A checked capture went to transcription (the flow after it reports its own outcome).
    void captureHandedOff(const QString &sessionID);
    // A session's text was delivered; `headless` when a newer session owned the phase by then.
    void dictationDelivered(const QString &sessionID, const QString &text, bool headless);

private:
    // A piece of asynchronous session work: cancelling marks it, drops its pending timer and stops
    // the request the work is waiting on (a streamed polish).
    struct Task : RemoteFlowWork {
        std::optional<Clock::TimerId> timer;
    };
    // What a capture-check run carries from the hand-off.
    struct CaptureCheck {
        CapturedRecording recording;
        QString host;
        TargetWindow window;
        QString sessionID;
        QString mode;
        QUuid token;
        // The session's wake facts, fixed at the hand-off so a demoted session keeps its own.
        bool keywordBoundaryAvailable = false;
        bool timedOutWithoutFreshSpeech = false;
        bool postTriggerHintIsEmpty = true;
        bool historyOnly = false;
        bool isSandboxedTryIt = false;
        QString wakeWordMatchedWord;
        std::optional<WakeMatchOrigin> wakeWordMatchOrigin;
        std::optional<QDateTime> wakeWordKeywordEndedAt;
    };
    // What the recorder start carries.
    struct RecorderStart {
        QUuid token;
        std::optional<qint64> preRollMs;
        std::optional<QDateTime> keywordEndedAt;
        qint64 startedAtMs = 0;
        QString liveApplicationID;
        QString snapshotApplicationID;
        QString hint;
        CompletionPolicy completionPolicy = CompletionPolicy::manualReleaseOnly;
    };

    // A session demoted to headless delivery: its released work and the deadline that bounds it.
    struct HeadlessWatch {
        std::shared_ptr<Task> task;
        std::optional<Clock::TimerId> timer;
        // When the deadline passes, on the monotonic clock.
        qint64 deadlineMs = 0;
    };

    // Start (VoicePipelineStart.cpp).
    bool prepareForNewSession();
    void logStartRefused(const QString &activationSource, const QString &reason);
    QCoro::Task<> runRecorderStart(RecorderStart context);
    void recorderStartFailed(const QString &typeName, const QString &description);
    void logCaptureBegin(const RecorderStart &context);

    // Stop, cancel and watchdogs (VoicePipelineStop.cpp).
    void abortActiveCaptureForPermissionLoss(const QString &message);
    void armRecorderStartWatchdog(const QUuid &token);
    void recorderStartWatchdogFired(const QUuid &token);
    void armProcessingWatchdog(const QUuid &token, qint64 delayMs = processingWatchdogMs);
    void processingWatchdogFired(const QUuid &token);
    void cancelFadeTask();
    [[nodiscard]] bool shouldPasteExternally(const QString &host) const;
    void disconnectCaptureWatchers();
    // Drops the watchers, the end-word watcher, the processing task and both watchdogs.
    void abandonSessionWork();
    void cancelTask(std::shared_ptr<Task> &task);
    void cancelTimer(std::optional<Clock::TimerId> &timer);

    // Hand-off and capture checks (VoicePipelineCapture.cpp).
    void continueStopAfterProcessingHandoff(const QUuid &token);
    QCoro::Task<> runCaptureChecks(CaptureCheck check, std::shared_ptr<Task> task);
    // Ends a session the checks stopped: an error with its fade, or idle at once when consumed.
    void endCheckedSession(const CaptureCheck &check, const std::optional<QString> &errorMessage);
    [[nodiscard]] double transcribeFloorDb(bool isBluetooth) const;
    [[nodiscard]] bool isCurrent(const QUuid &token) const { return token == m_startRequestToken; }
    [[nodiscard]] bool isLive(const QUuid &token) const;
    // The session may write the dictation phase: current, and not demoted to headless delivery.
    [[nodiscard]] bool ownsPhase(const QUuid &token) const;

    // The remote flow's stages called in turn, and what each outcome shows (VoicePipelineRemote.cpp).
    QCoro::Task<> runRemoteFlow(CaptureCheck check, std::optional<NormalizedAudio> preNormalized,
                                std::optional<NormalizedAudio> preNormalizedInMemory, std::shared_ptr<Task> task);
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
    void finishSession(const QUuid &token);

    // Delivery of the session's text (VoicePipelineDelivery.cpp).
    QCoro::Task<> deliverDictation(const RemoteFlow &flow, QString polished, bool polishEnabled);

    // Sessions demoted to headless delivery (VoicePipelineHeadless.cpp). A demoted session keeps
    // the time its processing watchdog had left, stretched by its transcription budget like the
    // watchdog; past it, the session is given up and leaves the list.
    void watchHeadless(const QUuid &token, std::shared_ptr<Task> task);
    void armHeadlessDeadline(const QUuid &token, qint64 delayMs);
    // False when the token was not demoted (or no longer is).
    bool extendHeadlessDeadline(const QUuid &token, qint64 coverMs);
    void headlessDeadlinePassed(const QUuid &token);
    // True when the token was in the list.
    bool forgetHeadless(const QUuid &token);

    // True when the session's work was cancelled or a newer session has started since.
    [[nodiscard]] bool phaseMutationCancelled(const QUuid &sessionToken) const;
    // The session's part of showing a delivered result (VoicePipelineDelivery.cpp).
    void cancelProcessingWatchdog() override;
    void scheduleFadeToIdle(qint64 delayMs) override;
    void publishOnboardingSandboxResult(const QString &transcript, const QString &polished) override;

    // Capture watchers (VoicePipelineWatchers.cpp).
    void applyPerAppSilenceOverride();
    void applyPerAppMaxDurationOverride();
    void armEndWordWatcherIfNeeded();
    void stopEndWordWatcherIfNeeded();
    void handleAmbientActivity(AmbientListenerService::Activity activity, bool endOfUtterance, bool aligned, bool wakeSession,
                               qint64 sessionStartMs);
    void startWakeContinuationProbe(const QUuid &token, bool aligned, double graceSeconds);
    void wakeContinuationProbeTick(const QUuid &token, bool aligned, double graceSeconds, qint64 probeStartMs);
    void handlePermissionSnapshot();
    void startDeferredStop(const QUuid &token);

    void log(EventKind kind, const QString &message, const QString &host, const QVariantMap &payload) const;
    void setPhase(const DictationPhase &phase);
    [[nodiscard]] DictationPhase phase() const;
    [[nodiscard]] double secondsSinceMs(qint64 startMs) const;

    Peers m_peers;
    SettingsStore &m_settings;
    Clock &m_clock;
    EventLog &m_eventLog;
    FaultReporter &m_faultReporter;

    QMetaObject::Connection m_silenceConnection;
    QMetaObject::Connection m_forceStopConnection;
    QMetaObject::Connection m_endWordConnection;
    QMetaObject::Connection m_permissionConnection;
    std::shared_ptr<Task> m_pipelineTask;
    std::optional<Clock::TimerId> m_resultFadeTask;
    std::optional<Clock::TimerId> m_processingWatchdogTask;
    // When the armed processing watchdog fires, on the monotonic clock.
    qint64 m_processingWatchdogDeadlineMs = 0;
    qint64 m_processingWatchdogDelayMs = processingWatchdogMs;
    std::optional<Clock::TimerId> m_recorderStartWatchdogTask;
    std::shared_ptr<Task> m_wakeWordGraceTask;
    bool m_wakeContinuationArmed = false;
    bool m_wakeContinuationObserved = false;
    bool m_sessionSawVoiced = false;
    bool m_wakeTimedOutWithoutContinuation = false;
    std::optional<QString> m_matchedEndWord;
    QString m_postTriggerHint;
    QString m_wakeWordMatchedWord;
    std::optional<WakeMatchOrigin> m_wakeWordMatchOrigin;
    std::optional<QDateTime> m_wakeWordKeywordEndedAt;
    QString m_sessionHostApplicationID;
    TargetWindow m_sessionWindow;
    QString m_sessionLiveApplicationID;
    QString m_sessionSnapshotApplicationID;
    QString m_sessionActivationSource = QStringLiteral("hotkey");
    QList<Permission> m_sessionRequiredPermissions{Permission::Microphone};
    bool m_endWordWatcherActive = false;
    bool m_isStartingRecorder = false;
    bool m_stopRequestedDuringStart = false;
    QUuid m_startRequestToken = QUuid::createUuid();
    QSet<QUuid> m_headlessDeliveryTokens;
    QHash<QUuid, HeadlessWatch> m_headlessWatches;
    bool m_isSandboxedTryIt = false;
    QVariantMap m_lastStartRefusal;
    OnboardingSampleSink *m_onboardingSamples = nullptr;
};
