// The island's state machine and view model: turns the dictation phase, readiness, listening mode,
// always-on capture, hover, sign-in, the health signals of the hands-free road and the structured
// debug events into one island state with its satellites, mode pills, answer session and polish
// editor data, each published only when it changed. Every tap of the island comes back through
// one of its callbacks, which the panel controller replaces with its actions.
#pragma once

#include "AppState/DictationPhase.h"
#include "Apps/Services/UnifiedTone.h"
#include "Apps/LocalizedTone.h"
#include "Core/Clock.h"
#include "Core/EventKind.h"
#include "DynamicIsland/IslandLevelStore.h"
#include "DynamicIsland/IslandModels.h"
#include "DynamicIsland/IslandState.h"
#include "Health/DictationReadiness.h"
#include "Health/FixAction.h"
#include "Voice/Ambient/SpeechGateSource.h"
#include "Voice/MicMode/MicModeSnapshot.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QObject>
#include <QSet>

#include <functional>
#include <memory>
#include <optional>

class AlwaysListenModeResolver;
class AmbientListenerService;
class AppState;
class DebugEvent;
class DictationModeController;
class EventLog;
class FocusedAppService;
class HotkeyCaptureService;
class IslandContinuousCapture;
class PerAppSettingsService;

class IslandStore final : public QObject
{
    Q_OBJECT

public:
    // What the store follows and reads; each outlives it. The signals of the objects are followed
    // by the store itself; the function inputs are read at the moment they are needed, and their
    // changes arrive through the public slots below.
    struct Inputs {
        AppState &appState;
        DictationModeController &modes;
        AmbientListenerService &ambient;
        HotkeyCaptureService &hotkeyCapture;
        FocusedAppService &focusedApp;
        IslandContinuousCapture &continuous;
        PerAppSettingsService &perApp;
        AlwaysListenModeResolver &listenModes;
        // A user is signed in.
        std::function<bool()> isSignedIn;
        // The liveness watchdog considers the microphone stuck.
        std::function<bool()> isMicStuck;
        // A buffer arrived from the microphone within the last 12 s.
        std::function<bool()> micIsCurrentlyLive;
        // Which speech gate judges the ambient stream now.
        std::function<SpeechGateSource()> speechGateSource;
        // The short name of the dictation hotkey.
        std::function<QString()> hotkeyName;
        // The retry cache's files, as the retention service lists them.
        std::function<QStringList()> retryCacheEntries;
        // Rebuilds the ambient microphone with the manual-restart fallback.
        std::function<void()> restartMicWithFallback;
        // The built-in tones of a locale followed by the user's own; unset: none.
        std::function<QCoro::Task<QList<UnifiedTone>>(QString locale)> tones = {};
    };

    static constexpr qint64 hoverEnterMs = 100;
    static constexpr qint64 hoverExitMs = 200;
    static constexpr qint64 notRecognizedMs = 1'500;
    static constexpr qint64 pipelineWatchdogMs = 30'000;
    static constexpr qint64 classifierDegradedArmMs = 30'000;
    static constexpr qint64 ambientOffArmMs = 4'000;
    static constexpr qint64 classifierRestartSettleMs = 12'000;
    static constexpr qint64 micAdvisoryFadeMs = 8'000;
    static constexpr qint64 micAdvisoryCooldownSeconds = 14'400;
    static constexpr int micAdvisoryCooldownEntriesKept = 20;
    static constexpr qint64 dropPollMs = 3'000;
    static constexpr qint64 dropOfferSeconds = 60;
    static constexpr qint64 hotkeyLevelThrottleMs = 40;
    static constexpr qint64 ambientLevelThrottleMs = 80;
    static constexpr int polishHistoryLimit = 100;
    // The tone key that names the unpolished transcript.
    static constexpr char rawToneKey[] = "__raw__";

    IslandStore(Inputs inputs, Clock &clock, EventLog &log, QObject *parent = nullptr);
    ~IslandStore() override;

    // Published surface.
    [[nodiscard]] const IslandState &state() const { return m_state; }
    [[nodiscard]] std::optional<QString> partial() const { return m_partial; }
    [[nodiscard]] const QList<Satellite> &leftSatellites() const { return m_leftSatellites; }
    [[nodiscard]] const QList<Satellite> &rightSatellites() const { return m_rightSatellites; }
    [[nodiscard]] const QList<IslandModeOption> &modeOptions() const { return m_modeOptions; }
    [[nodiscard]] const QList<AnswerAction> &answerActions() const { return m_answerActions; }
    [[nodiscard]] const QList<LocalizedTone> &editingPolishTones() const { return m_editingPolishTones; }
    [[nodiscard]] QString editingPolishCustomPrompt() const { return m_editingPolishCustomPrompt; }
    [[nodiscard]] QStringList editingPolishSampleMessages() const { return m_editingPolishSampleMessages; }
    [[nodiscard]] PolishStyleSource lastAppliedChipStyleSource() const { return m_lastAppliedChipStyleSource; }
    [[nodiscard]] std::optional<QString> lastAppliedChipToneKey() const { return m_lastAppliedChipToneKey; }
    [[nodiscard]] bool answerCardVisible() const { return m_answerCardVisible; }
    [[nodiscard]] const QMap<QString, QString> &toneVariantCache() const { return m_toneVariantCache; }
    [[nodiscard]] std::optional<QString> streamingPolishText() const { return m_streamingPolishText; }
    [[nodiscard]] const QList<PolishStep> &polishHistory() const { return m_polishHistory; }
    [[nodiscard]] int historyCursor() const { return m_historyCursor; }
    [[nodiscard]] bool isAppActive() const { return m_isAppActive; }
    [[nodiscard]] std::optional<QString> recoverableDropURL() const { return m_recoverableDropURL; }
    [[nodiscard]] QString recoverableDropHost() const { return m_recoverableDropHost; }
    [[nodiscard]] bool classifierDegraded() const { return m_classifierDegraded; }
    [[nodiscard]] bool ambientOffConfirmed() const { return m_ambientOffConfirmed; }
    [[nodiscard]] bool awaitingMicRecapture() const { return m_awaitingMicRecapture; }
    [[nodiscard]] IslandLevelStore &levels() { return *m_levels; }
    [[nodiscard]] std::optional<FixAction> activeReadinessFix() const { return m_activeReadinessFix; }
    [[nodiscard]] QString pipelineLabel() const { return m_pipelineLabel; }
    [[nodiscard]] bool pipelineActive() const { return m_pipelineActive; }
    // The application the shown answer was pasted into; none when it went to the clipboard only.
    [[nodiscard]] std::optional<QString> pastedHostBundleID() const { return m_pastedHostBundleID; }

    [[nodiscard]] bool canGoBackInPolishHistory() const;
    [[nodiscard]] bool canGoForwardInPolishHistory() const;
    [[nodiscard]] bool editingPolishHasSamples() const;
    [[nodiscard]] bool editingPolishHasCustomPrompt() const;

    // Callbacks: each does nothing until the panel controller replaces it.
    std::function<void()> onSpeakRequested = [] { };
    std::function<void(const QString &)> onModeRequested = [](const QString &) { };
    std::function<void()> onPasteLastRequested = [] { };
    std::function<void(const AnswerAction &)> onAnswerActionRequested = [](const AnswerAction &) { };
    std::function<void()> onCancelDictationRequested = [] { };
    std::function<void()> onCommitDictationRequested = [] { };
    std::function<void()> onAbortProcessingRequested = [] { };
    std::function<void()> onDismissResultRequested = [] { };
    std::function<void()> onRetryDictationRequested = [] { };
    std::function<void(const QString &)> onAnswerToneRetone = [](const QString &) { };
    std::function<void(PolishStyleSource)> onAnswerStyleRetone = [](PolishStyleSource) { };
    std::function<void()> onAnswerRevertToRaw = [] { };
    std::function<void(const PolishStep &)> onAnswerStepBack = [](const PolishStep &) { };
    std::function<void(const PolishStep &)> onAnswerStepForward = [](const PolishStep &) { };
    std::function<void()> onPasteFailedCopyRequested = [] { };
    std::function<void()> onPasteFailedRetryRequested = [] { };
    std::function<void()> onAnswerLanguagePickerRequested = [] { };
    std::function<void(const QString &, const QString &)> onRecoverDropRequested = [](const QString &, const QString &) { };
    std::function<void()> onManualClassifierRestartRequested = [] { };
    std::function<void()> onMicRestartRequested = [] { };
    // Starts the desktop's sound settings; false when none is installed.
    std::function<bool()> onMicSettingsRequested = [] { return false; };
    std::function<void(const FixAction &)> onReadinessFixRequested = [](const FixAction &) { };
    std::function<void(const PolishEditDraft &)> onApplyPolishEditing = [](const PolishEditDraft &) { };

    // Hover, flash, reset.
    void hoverEnter();
    void hoverExit();
    void flashNotRecognized(const QString &message);
    // Back to the signed-out resting state; the microphone flags, advisory cooldowns and display
    // names survive.
    void resetForSessionEnd();
    void clearPipelineUI(bool recompute);

    // Health actions of the pills.
    void requestActiveReadinessFix();
    void userDismissMicAdvisory();
    // The advisory's action: the sound settings open and the advisory goes, or it says that none
    // is installed.
    void openMicAdvisorySettings();
    void requestErrorAction();

    // The answer session.
    void seedAnswerSessionIfNeeded(const QString &transcript, const QString &polished);
    void appendPolishStep(const PolishStep &step);
    [[nodiscard]] std::optional<QString> cachedStyleVariant(PolishStyleSource source, const QString &toneKey,
                                                            const std::optional<QString> &language) const;
    void cacheStyleVariant(const QString &text, PolishStyleSource source, const QString &toneKey,
                           const std::optional<QString> &language);
    void clearToneVariantCache();
    std::optional<PolishStep> goBackInPolishHistory();
    std::optional<PolishStep> goForwardInPolishHistory();
    void applyChipHighlight(const PolishStep &step);
    void beginPolishEditing(const QString &polished, const QString &rawTranscript, const QString &hostBundleID,
                            PolishIntensity currentIntensity, const QString &currentToneKey);
    void setEditingPolishIntensity(PolishIntensity intensity);
    void setEditingPolishToneKey(const QString &toneKey);
    void setEditingPolishStyleSource(PolishStyleSource source);
    void advancePolishEditingStep();
    void retreatPolishEditingStep();
    [[nodiscard]] std::optional<PolishEditDraft> editingPolishDraft() const { return m_editingPolishDraft; }
    void loadTonesForCurrentLocale();
    void recomputeModeOptions();
    void endStreamingPolish();

    [[nodiscard]] static QString cacheKey(PolishStyleSource source, const QString &tone,
                                          const std::optional<QString> &language);
    [[nodiscard]] static QList<AnswerAction> defaultAnswerActions();
    [[nodiscard]] static bool drivesPipelineLabel(EventKind kind);
    [[nodiscard]] static bool survivesMicStuck(const IslandState &state);
    [[nodiscard]] static QString micStuckMessage();
    // "Safari" for "com.apple.Safari", "MailApp" for "com.example.mailApp".
    [[nodiscard]] static QString fallbackDisplayName(const QString &bundleID);
    // Each string: id|kind|caption|tooltip|action or static.
    [[nodiscard]] static QStringList satelliteSignature(const QList<Satellite> &satellites);

public Q_SLOTS:
    // Changes of the inputs read through functions.
    void signedInChanged();
    void micStuckChanged();
    void micModeSnapshotDelivered(const MicModeSnapshot &snapshot);
    void inputDeviceChanged();
    void speechGateSourceChanged();
    void applicationActiveChanged(bool active);
    // Every event of the structured log as it is published.
    void debugEventLogged(const std::shared_ptr<const DebugEvent> &event);
    void absorbDebugEvent(const DebugEvent &event);
    // Re-reads the retry cache for a drop to offer.
    void refreshRecoverableDrop();

Q_SIGNALS:
    void stateChanged();
    void partialChanged();
    void leftSatellitesChanged();
    void rightSatellitesChanged();
    void modeOptionsChanged();
    void answerActionsChanged();
    void editingPolishTonesChanged();
    void editingPolishDraftChanged();
    void answerSessionChanged();
    void answerCardVisibleChanged();
    void streamingPolishTextChanged();
    void isAppActiveChanged();
    void recoverableDropURLChanged();
    void healthFlagsChanged();

private:
    struct Timer {
        Clock::TimerId id = 0;
        [[nodiscard]] bool pending() const { return id != 0; }
    };
    struct Satellites {
        QList<Satellite> left;
        QList<Satellite> right;
    };

    // Subscriptions.
    void subscribe();
    void handleDictationPhaseUpdate(const DictationPhase &phase);
    void handleSuppressedUpdate();
    void handleReadinessUpdate();
    void handleAmbientListeningUpdate();
    void handleListeningModeUpdate();
    void handlePausedUpdate();
    void handleFrontmostApplicationUpdate();
    void handleDisplayNameUpdate();
    void handleWarmingUpdate();
    void handleCapturingUpdate();
    void hotkeyLevelDelivered();
    void ambientLevelDelivered(float level);
    void handleAmbientLevel(float level);
    bool updateActiveListeningLevel(float level);

    // Resolution.
    void recomputeState(bool allowNotRecognizedDismissal);
    void resetAnswerActions();
    void render(const IslandState &state);
    void setStateIfChanged(const IslandState &state);
    void setAnswerCardVisibleIfChanged(bool visible);
    void applySatellites(const IslandState &state);
    void setHoverIntent(bool intent);
    void setEditingPolishDraft(const std::optional<PolishEditDraft> &draft);
    [[nodiscard]] bool isSignedIn() const;
    [[nodiscard]] QString resultCaption();
    [[nodiscard]] double secondsSinceContinuousCaptureStarted() const;

    // Pipeline label.
    void setPipelineUI(bool active, const QString &label, std::optional<double> clearAfterSeconds);
    void scheduleClearPipelineLabel(double seconds);
    void schedulePipelineWatchdog(const QString &label);

    // Health.
    [[nodiscard]] bool expectsLiveSpeechGate() const;
    [[nodiscard]] bool readinessHardBlocks() const;
    [[nodiscard]] bool micLooksDead() const;
    std::optional<IslandState> hardIslandStateForReadiness(const DictationReadiness &readiness);
    std::optional<IslandState> islandStateForReadiness(const DictationReadiness &readiness);
    void updateClassifierDegradedTracking(SpeechGateSource source, bool recomputeAfterClear);
    void clearClassifierDegradedTracking(bool recompute);
    void updateAmbientOffTracking();
    void requestManualClassifierRestart();
    [[nodiscard]] bool canShowMicAdvisory(const QString &kind) const;
    void dismissMicAdvisory(const QString &reason);
    void startDropPolling();
    void actOnRecoverableDrop(const QString &path, const QString &host);
    void setHealthFlag(bool &flag, bool value);

    // Satellites.
    [[nodiscard]] Satellites satellites(const IslandState &state);
    [[nodiscard]] QList<Satellite> classifierRestartSatellites();
    [[nodiscard]] QList<Satellite> recoverableDropSatellites();
    [[nodiscard]] QList<Satellite> readinessFixSatellites();
    [[nodiscard]] Satellite appIconSatellite(bool showName);
    [[nodiscard]] QString cachedAppDisplayName(const QString &bundleID);
    [[nodiscard]] Satellite answerLanguageSatellite();
    [[nodiscard]] std::function<void()> calling(std::function<void()> IslandStore::*callback);

    // Answer session.
    void publishAnswerSession();

    void cancelTimer(Timer &timer);
    Timer scheduleTimer(qint64 delayMs, std::function<void()> action);

    Inputs m_inputs;
    Clock &m_clock;
    EventLog &m_log;
    IslandLevelStore *m_levels;

    IslandState m_state;
    std::optional<QString> m_partial;
    QList<Satellite> m_leftSatellites;
    QList<Satellite> m_rightSatellites;
    QList<IslandModeOption> m_modeOptions;
    QList<AnswerAction> m_answerActions;
    QList<LocalizedTone> m_editingPolishTones;
    QString m_editingPolishCustomPrompt;
    QStringList m_editingPolishSampleMessages;
    PolishStyleSource m_lastAppliedChipStyleSource = PolishStyleSource::Tone;
    bool m_answerCardVisible = false;
    std::optional<QString> m_lastAppliedChipToneKey;
    QMap<QString, QString> m_toneVariantCache;
    std::optional<QString> m_streamingPolishText;
    QList<PolishStep> m_polishHistory;
    int m_historyCursor = -1;
    bool m_isAppActive = true;

    float m_audioLevel = 0;
    bool m_hoverIntent = false;
    Timer m_hoverEnterTimer;
    Timer m_hoverExitTimer;
    Timer m_notRecognizedDismissTimer;
    std::optional<QString> m_lastBundleID;
    std::optional<QString> m_lastAppDisplayName;
    QHash<QString, QString> m_appDisplayNameCache;

    QString m_pipelineLabel;
    bool m_pipelineActive = false;
    // Invalid: the distant past.
    QDateTime m_pipelineUIClearedAt;
    Timer m_pipelineClearTimer;
    Timer m_pipelineWatchdogTimer;
    std::optional<QDateTime> m_continuousCaptureStartedAt;

    std::optional<PolishEditDraft> m_editingPolishDraft;
    std::optional<FixAction> m_activeReadinessFix;
    std::optional<QString> m_pastedHostBundleID;
    std::optional<QString> m_seededTranscriptForCurrentSession;

    bool m_classifierDegraded = false;
    std::optional<QDateTime> m_classifierGateOffSince;
    Timer m_classifierDegradedArmTimer;
    bool m_classifierRestartInFlight = false;
    bool m_ambientOffConfirmed = false;
    Timer m_ambientOffArmTimer;
    bool m_awaitingMicRecapture = false;
    Timer m_micAdvisoryDismissTimer;
    QHash<QString, QDateTime> m_micAdvisoryCooldownUntil;
    std::optional<QString> m_recoverableDropURL;
    QString m_recoverableDropHost;
    QSet<QString> m_dismissedDropURLs;
    Clock::TimerId m_dropPollTimer = 0;

    // Last delivered values: repeated equal deliveries are dropped.
    DictationPhase m_deliveredPhase;
    bool m_deliveredSuppressed = false;
    DictationReadiness m_deliveredReadiness;
    bool m_deliveredAmbientListening = false;
    bool m_deliveredSignedIn = false;
    bool m_deliveredPaused = false;
    std::optional<QString> m_deliveredHostID;
    std::optional<QString> m_deliveredHostName;
    bool m_deliveredWarming = false;
    bool m_deliveredCapturing = false;
    SpeechGateSource m_deliveredGateSource = SpeechGateSource::off;
    std::optional<MicModeSnapshot> m_deliveredMicSnapshot;
    bool m_deliveredStuck = false;

    // Level throttles: the latest value waits for its window to end.
    Timer m_hotkeyLevelTimer;
    Timer m_ambientLevelTimer;
    float m_pendingAmbientLevel = 0;
};
