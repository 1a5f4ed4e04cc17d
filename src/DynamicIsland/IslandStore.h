// The island's state machine and view model: turns the dictation phase, readiness, listening mode,
// always-on capture, hover, sign-in, the health signals of the hands-free road and the structured
// debug events into one island state with its satellites, mode pills, answer session and polish
// editor data, each published only when it changed. Every tap of the island comes back through
// one of its callbacks, which the panel controller replaces with its actions. The jobs behind the
// state are parts it owns: the deliveries of what it follows, the resolution of the state to show,
// the shown state with its satellites, the answer session, its buttons and the polish editor, the
// pipeline label, the health watches and advisory, the recoverable drop, the level feed, hover and
// the mode pills.
#pragma once

#include "AppState/DictationPhase.h"
#include "Apps/LocalizedTone.h"
#include "Apps/Services/UnifiedTone.h"
#include "Core/Clock.h"
#include "DynamicIsland/IslandAnswerButtons.h"
#include "DynamicIsland/IslandAnswerSession.h"
#include "DynamicIsland/IslandAppNames.h"
#include "DynamicIsland/IslandHover.h"
#include "DynamicIsland/IslandInputDeliveries.h"
#include "DynamicIsland/IslandInputs.h"
#include "DynamicIsland/IslandLevelFeed.h"
#include "DynamicIsland/IslandLevelStore.h"
#include "DynamicIsland/IslandMicAdvisory.h"
#include "DynamicIsland/IslandMicWatch.h"
#include "DynamicIsland/IslandModePills.h"
#include "DynamicIsland/IslandModels.h"
#include "DynamicIsland/IslandPipelineLabel.h"
#include "DynamicIsland/IslandPolishEditor.h"
#include "DynamicIsland/IslandReadinessFix.h"
#include "DynamicIsland/IslandRecoverableDrop.h"
#include "DynamicIsland/IslandSatellites.h"
#include "DynamicIsland/IslandShownState.h"
#include "DynamicIsland/IslandSpeechGateWatch.h"
#include "DynamicIsland/IslandStateResolver.h"
#include "DynamicIsland/IslandState.h"
#include "DynamicIsland/IslandTimer.h"
#include "Health/DictationReadiness.h"
#include "Health/FixAction.h"
#include "Voice/Listening/Ambient/SpeechGateSource.h"
#include "Voice/Listening/MicMode/MicModeSnapshot.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QMap>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class DebugEvent;
class EventLog;

class IslandStore final : public QObject
{
    Q_OBJECT

public:
    using Inputs = IslandInputs;

    static constexpr qint64 hoverEnterMs = IslandHover::enterMs;
    static constexpr qint64 hoverExitMs = IslandHover::exitMs;
    static constexpr qint64 notRecognizedMs = 1'500;
    static constexpr qint64 hotkeyLevelThrottleMs = IslandLevelFeed::hotkeyThrottleMs;
    static constexpr qint64 ambientLevelThrottleMs = IslandLevelFeed::ambientThrottleMs;
    static constexpr qint64 pipelineWatchdogMs = IslandPipelineLabel::watchdogMs;
    static constexpr qint64 classifierRestartSettleMs = IslandSpeechGateWatch::restartSettleMs;
    static constexpr qint64 micAdvisoryFadeMs = IslandMicAdvisory::fadeMs;
    static constexpr qint64 micAdvisoryCooldownSeconds = IslandMicAdvisory::cooldownSeconds;
    static constexpr qint64 dropPollMs = IslandRecoverableDrop::pollMs;
    static constexpr int polishHistoryLimit = IslandAnswerSession::historyLimit;
    // The tone key that names the unpolished transcript.
    static constexpr const auto &rawToneKey = IslandAnswerSession::rawToneKey;

    IslandStore(Inputs inputs, Clock &clock, EventLog &log, QObject *parent = nullptr);
    ~IslandStore() override;

    // Published surface.
    [[nodiscard]] const IslandState &state() const { return m_shown.state(); }
    [[nodiscard]] std::optional<QString> partial() const { return m_partial; }
    [[nodiscard]] const QList<Satellite> &leftSatellites() const { return m_shown.leftSatellites(); }
    [[nodiscard]] const QList<Satellite> &rightSatellites() const { return m_shown.rightSatellites(); }
    [[nodiscard]] const QList<IslandModeOption> &modeOptions() const { return m_modePills.options(); }
    [[nodiscard]] const QList<AnswerAction> &answerActions() const { return m_answerActions.actions(); }
    [[nodiscard]] const QList<LocalizedTone> &editingPolishTones() const { return m_answer.tones(); }
    [[nodiscard]] QString editingPolishCustomPrompt() const { return m_answer.customPrompt(); }
    [[nodiscard]] QStringList editingPolishSampleMessages() const { return m_answer.sampleMessages(); }
    [[nodiscard]] PolishStyleSource lastAppliedChipStyleSource() const { return m_answer.chipStyleSource(); }
    [[nodiscard]] std::optional<QString> lastAppliedChipToneKey() const { return m_answer.chipToneKey(); }
    [[nodiscard]] bool answerCardVisible() const { return m_shown.answerCardVisible(); }
    [[nodiscard]] const QMap<QString, QString> &toneVariantCache() const { return m_answer.variants(); }
    [[nodiscard]] const QList<PolishStep> &polishHistory() const { return m_answer.history(); }
    [[nodiscard]] int historyCursor() const { return m_answer.cursor(); }
    [[nodiscard]] bool isAppActive() const { return m_isAppActive; }
    [[nodiscard]] std::optional<QString> recoverableDropURL() const { return m_drop.url(); }
    [[nodiscard]] QString recoverableDropHost() const { return m_drop.host(); }
    [[nodiscard]] bool classifierDegraded() const { return m_speechGate.degraded(); }
    [[nodiscard]] bool ambientOffConfirmed() const { return m_mic.ambientOffConfirmed(); }
    [[nodiscard]] bool awaitingMicRecapture() const { return m_mic.awaitingRecapture(); }
    [[nodiscard]] IslandLevelStore &levels() { return *m_levels; }
    [[nodiscard]] std::optional<FixAction> activeReadinessFix() const { return m_readiness.fix(); }
    [[nodiscard]] QString pipelineLabel() const { return m_pipeline.label(); }
    [[nodiscard]] bool pipelineActive() const { return m_pipeline.active(); }
    // The application the shown answer was pasted into; none when it went to the clipboard only.
    [[nodiscard]] std::optional<QString> pastedHostBundleID() const { return m_answer.pastedHostBundleID(); }

    [[nodiscard]] bool canGoBackInPolishHistory() const { return m_answer.canGoBack(); }
    [[nodiscard]] bool canGoForwardInPolishHistory() const { return m_answer.canGoForward(); }
    [[nodiscard]] bool editingPolishHasSamples() const { return m_answer.hasSamples(); }
    [[nodiscard]] bool editingPolishHasCustomPrompt() const { return m_answer.hasCustomPrompt(); }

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
    void hoverEnter() { m_hover.enter(); }
    void hoverExit() { m_hover.exit(); }
    void flashNotRecognized(const QString &message);
    // Back to the signed-out resting state; the microphone flags, advisory cooldowns and display
    // names survive.
    void resetForSessionEnd();
    void clearPipelineUI(bool recompute);

    // Health actions of the pills.
    void requestActiveReadinessFix();
    void userDismissMicAdvisory() { m_advisory.userDismiss(); }
    // The advisory's action: the sound settings open and the advisory goes, or it says that none
    // is installed.
    void openMicAdvisorySettings() { m_advisory.openSettings(); }
    void requestErrorAction();

    // The answer session.
    void seedAnswerSessionIfNeeded(const QString &transcript, const QString &polished);
    void appendPolishStep(const PolishStep &step);
    [[nodiscard]] std::optional<QString> cachedStyleVariant(PolishStyleSource source, const QString &toneKey,
                                                            const std::optional<QString> &language) const;
    void cacheStyleVariant(const QString &text, PolishStyleSource source, const QString &toneKey,
                           const std::optional<QString> &language);
    void clearToneVariantCache() { m_answer.clearVariants(); }
    std::optional<PolishStep> goBackInPolishHistory();
    std::optional<PolishStep> goForwardInPolishHistory();
    void applyChipHighlight(const PolishStep &step) { m_answer.applyChipHighlight(step); }
    void beginPolishEditing(const QString &polished, const QString &rawTranscript, const QString &hostBundleID,
                            PolishIntensity currentIntensity, const QString &currentToneKey);
    void setEditingPolishIntensity(PolishIntensity intensity) { m_editor.setIntensity(intensity); }
    void setEditingPolishToneKey(const QString &toneKey) { m_editor.setToneKey(toneKey); }
    void setEditingPolishStyleSource(PolishStyleSource source) { m_editor.setStyleSource(source); }
    void advancePolishEditingStep() { m_editor.advance(); }
    void retreatPolishEditingStep() { m_editor.retreat(); }
    // Closes the editor from either step, applying nothing (Escape).
    void cancelPolishEditing() { m_editor.close(); }
    [[nodiscard]] std::optional<PolishEditDraft> editingPolishDraft() const { return m_editor.draft(); }
    void loadTonesForCurrentLocale() { m_answer.loadTonesForCurrentLocale(); }
    void recomputeModeOptions()
    {
        if (m_modePills.recompute())
            Q_EMIT modeOptionsChanged();
    }
    void endStreamingPolish();

    [[nodiscard]] static QList<AnswerAction> defaultAnswerActions() { return IslandAnswerButtons::defaults(); }
    [[nodiscard]] static QString micStuckMessage();

public Q_SLOTS:
    // Changes of the inputs read through functions.
    void signedInChanged() { m_deliveries.signedInChanged(); }
    void micStuckChanged() { m_deliveries.micStuckChanged(); }
    void micModeSnapshotDelivered(const MicModeSnapshot &snapshot);
    void inputDeviceChanged();
    void speechGateSourceChanged() { m_deliveries.speechGateSourceChanged(); }
    void applicationActiveChanged(bool active);
    // Every event of the structured log as it is published.
    void debugEventLogged(const std::shared_ptr<const DebugEvent> &event);
    void absorbDebugEvent(const DebugEvent &event) { m_pipeline.absorb(event); }
    // Re-reads the retry cache for a drop to offer.
    void refreshRecoverableDrop() { m_drop.refresh(); }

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
    void isAppActiveChanged();
    void recoverableDropURLChanged();
    void healthFlagsChanged();

private:
    // Deliveries.
    [[nodiscard]] IslandInputDeliveries::Reactions deliveryReactions();
    void handleDictationPhaseUpdate(const DictationPhase &phase);
    void handleSignedInUpdate(bool signedIn);
    void handleMicStuckUpdate(bool stuck);
    void handleListeningModeUpdate();
    void handleFrontmostApplicationUpdate(const std::optional<QString> &bundleID);
    void handleCapturingUpdate(bool capturing);

    // Resolution.
    void recomputeState(bool allowNotRecognizedDismissal);
    void resetAnswerActions();
    [[nodiscard]] bool isSignedIn() const;
    [[nodiscard]] double secondsSinceContinuousCaptureStarted() const;
    [[nodiscard]] bool alwaysOnLive() const;

    // Health.
    [[nodiscard]] bool expectsLiveSpeechGate() const;
    [[nodiscard]] bool readinessHardBlocks() const;

    // Parts.
    [[nodiscard]] IslandSatellites::Taps satelliteTaps();
    [[nodiscard]] IslandSatellites::Facts satelliteFacts() const;

    Inputs m_inputs;
    Clock &m_clock;
    EventLog &m_log;
    IslandLevelStore *m_levels;
    IslandAppNames m_appNames;
    IslandStateResolver m_resolver;
    IslandAnswerSession m_answer;
    IslandPolishEditor m_editor;
    IslandPipelineLabel m_pipeline;
    IslandSpeechGateWatch m_speechGate;
    IslandMicWatch m_mic;
    IslandMicAdvisory m_advisory;
    IslandRecoverableDrop m_drop;
    IslandShownState m_shown;
    IslandHover m_hover;
    IslandModePills m_modePills;
    IslandLevelFeed m_levelFeed;
    IslandReadinessFix m_readiness;
    IslandInputDeliveries m_deliveries;

    std::optional<QString> m_partial;
    IslandAnswerButtons m_answerActions;
    bool m_isAppActive = true;

    IslandTimer m_notRecognizedDismissTimer{m_clock, this};
    std::optional<QDateTime> m_continuousCaptureStartedAt;
};
