// One dictation session at a time, from the trigger to the delivered text: the session opened at
// a start, the stop and cancel and what the processing watchdog does, and the hand-off of the
// checked recording to its remote run. The session's state and phase, the start gates, the
// recorder start, the capture watchers, the speech continuation, the recording checks, the remote
// run, the demoted sessions and the session's timers are parts it owns.
#pragma once

#include "AppState/DictationPhase.h"
#include "Health/ManagedService.h"
#include "Platform/Permissions/Permission.h"
#include "Voice/Roads/Delivery/DictationDelivery.h"
#include "Voice/Shared/AmbientListenerService.h"
#include "Voice/Roads/Pipeline/AudioGainNormalizing.h"
#include "Voice/Roads/Pipeline/CaptureCheck.h"
#include "Voice/Roads/Pipeline/CaptureWatchers.h"
#include "Voice/Input/Capture/CapturedRecording.h"
#include "Voice/Roads/Pipeline/DeliveredResultDisplay.h"
#include "Voice/Roads/Pipeline/DictationSession.h"
#include "Voice/Roads/Pipeline/HeadlessSessions.h"
#include "Voice/Roads/Pipeline/RecordingChecks.h"
#include "Voice/Roads/Pipeline/SessionDelays.h"
#include "Voice/Roads/Pipeline/SessionRecorderStart.h"
#include "Voice/Roads/Pipeline/SessionRemoteRun.h"
#include "Voice/Roads/Pipeline/SessionStartGate.h"
#include "Voice/Roads/Pipeline/SessionWatchdogs.h"
#include "Voice/Roads/Pipeline/SessionWork.h"
#include "Voice/Roads/Pipeline/SpeechContinuation.h"
#include "Voice/Roads/Pipeline/WakeMatchOrigin.h"
#include "Voice/Roads/Retry/DictationPhaseOwner.h"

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

    static constexpr qint64 manualHandoffMs = SessionDelays::manualHandoffMs;
    static constexpr qint64 autoCloseHandoffMs = SessionDelays::autoCloseHandoffMs;
    static constexpr qint64 recorderStartWatchdogMs = SessionDelays::recorderStartWatchdogMs;
    static constexpr qint64 processingWatchdogMs = SessionDelays::processingWatchdogMs;
    static constexpr qint64 errorFadeMs = SessionDelays::errorFadeMs;
    static constexpr qint64 resultFadeMs = SessionDelays::resultFadeMs;
    static constexpr qint64 minimumCaptureMs = SessionDelays::minimumCaptureMs;
    static constexpr double inMemoryNormalizationLimitSeconds = RecordingChecks::inMemoryNormalizationLimitSeconds;
    static constexpr double defaultTranscribeFloorDb = RecordingChecks::defaultTranscribeFloorDb;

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
    [[nodiscard]] QVariantMap lastStartRefusal() const { return m_startGate.lastRefusal(); }
    // Ends the capture and hands it to processing; ignored when no capture records, whatever
    // phase is shown.
    void stop(StopTrigger trigger);
    // Abandons the session at once, in any phase, without a result.
    void cancel();
    // Shows the panel of a session that started with its overlays suppressed.
    void revealPresentation();
    // Where sandboxed sessions hand their recordings and results while onboarding runs; none
    // keeps them with the session alone.
    void setOnboardingSampleSink(OnboardingSampleSink *sink) { m_onboardingSamples = sink; }

    [[nodiscard]] static double resolvedWakeWordSilenceGraceSeconds(const SettingsStore &settings)
    {
        return SpeechContinuation::graceSeconds(settings);
    }
    // Where the session's text goes: the application in front; ours when that is this
    // application's own window or the session was started from a control inside it, so that its
    // text stays here (history and clipboard) and never goes to the window the user was in before;
    // the last other application in front only when nothing is known to be in front.
    [[nodiscard]] static QString resolveSessionHost(const QString &activationSource, const QString &liveApplicationID,
                                                    const QString &snapshotApplicationID,
                                                    const QString &ourApplicationID);
    // The sources whose start is a control in this application's own window.
    [[nodiscard]] static bool startsInOwnWindow(const QString &activationSource);
    [[nodiscard]] static QString rawValue(CompletionPolicy policy);
    [[nodiscard]] static std::optional<CompletionPolicy> completionPolicyFromRaw(const QString &raw);

    // The session as other types may read it.
    [[nodiscard]] QUuid startRequestToken() const { return m_session.token(); }
    [[nodiscard]] QSet<QUuid> headlessDeliveryTokens() const { return m_headless.tokens(); }
    [[nodiscard]] bool isSandboxedTryIt() const { return m_session.isSandboxedTryIt(); }
    [[nodiscard]] QString sessionActivationSource() const { return m_session.activationSource(); }
    [[nodiscard]] bool isStartingRecorder() const { return m_session.isStartingRecorder(); }
    // A capture records (or is starting to) that stop() would end, whatever phase is shown.
    [[nodiscard]] bool isCapturing() const { return m_session.isCapturing(); }
    [[nodiscard]] std::optional<QString> matchedEndWord() const { return m_session.matchedEndWord(); }
    [[nodiscard]] bool wakeTimedOutWithoutContinuation() const { return m_speech.timedOutWithoutContinuation(); }
    // A stopped capture is on its way to delivered text (its own or a demoted session's);
    // dictationInFlightEnded() tells when that may have stopped being so.
    [[nodiscard]] bool hasDictationInFlight() const;
    // The application quits before the dictations in flight end: their recordings are kept for
    // a retry from the event log, and nothing of them goes into a window afterwards.
    void keepUnfinishedForRetryAtQuit();

    // DictationPhaseOwner: a retried result shows like a dictation's and fades with the session's
    // own fade, so a dictation started since is never faded.
    [[nodiscard]] bool dictationUnderWay() const override;
    void showRetriedResult(const FinalizedDictation &dictation, const DeliveryOutcome &outcome) override;

    // ManagedService.
    [[nodiscard]] QString serviceID() const override;
    QCoro::Task<> restart() override;

Q_SIGNALS:
    // cancel() abandoned the session; the phase may not change, when idle was already shown over it.
    void cancelled();
    // A checked capture went to transcription (the flow after it reports its own outcome).
    void captureHandedOff(const QString &sessionID);
    // A session's text was delivered; `headless` when a newer session owned the phase by then.
    void dictationDelivered(const QString &sessionID, const QString &text, bool headless);
    // A session stopped processing or a run ended: hasDictationInFlight() may read false now.
    void dictationInFlightEnded();

private:
    using Task = SessionWork;
    // Start (VoicePipelineStart.cpp).
    bool prepareForNewSession();
    void logStartRefused(const QString &activationSource, const QString &reason);

    // Stop, cancel and watchdogs (VoicePipelineStop.cpp).
    void abortActiveCaptureForPermissionLoss(const QString &message);
    void processingWatchdogFired(const QUuid &token);
    // A result or error still shown goes, and the phase is idle again.
    void fadeToIdleIfShown();
    // Drops the watchers, the end-word watcher, the processing task and both watchdogs.
    void abandonSessionWork();
    void cancelTask(std::shared_ptr<Task> &task);
    void cancelTimer(std::optional<Clock::TimerId> &timer);

    // Hand-off and capture checks (VoicePipelineCapture.cpp).
    void continueStopAfterProcessingHandoff(const QUuid &token);
    QCoro::Task<> runCaptureChecks(CaptureCheck check, std::shared_ptr<Task> task);
    // Ends a session the checks stopped: an error with its fade, or idle at once when consumed.
    void endCheckedSession(const CaptureCheck &check, const std::optional<QString> &errorMessage);
    [[nodiscard]] bool isCurrent(const QUuid &token) const { return m_session.isCurrent(token); }

    // A demoted session keeps the time its processing watchdog had left, stretched by its
    // transcription budget like the watchdog; past it, the session is given up.
    void watchHeadless(const QUuid &token, std::shared_ptr<Task> task);

    // True when the session's work was cancelled or a newer session has started since.
    [[nodiscard]] bool phaseMutationCancelled(const QUuid &sessionToken) const;
    // The session's part of showing a delivered result (VoicePipelineDelivery.cpp).
    void cancelProcessingWatchdog() override;
    void scheduleFadeToIdle(qint64 delayMs) override;
    void publishOnboardingSandboxResult(const QString &transcript, const QString &polished) override;

    void log(EventKind kind, const QString &message, const QString &host, const QVariantMap &payload) const;

    Peers m_peers;
    SettingsStore &m_settings;
    Clock &m_clock;
    EventLog &m_eventLog;
    FaultReporter &m_faultReporter;
    SessionStartGate m_startGate;
    RecordingChecks m_checks;
    HeadlessSessions m_headless;
    SpeechContinuation m_speech;
    CaptureWatchers m_watchers;
    SessionWatchdogs m_watchdogs;

    DictationSession m_session;
    SessionRecorderStart m_recorderStart;
    std::shared_ptr<Task> m_pipelineTask;
    OnboardingSampleSink *m_onboardingSamples = nullptr;
    // Last: goes first, so a flow resumed while the rest goes finds it gone.
    SessionRemoteRun m_remoteRun;
};
