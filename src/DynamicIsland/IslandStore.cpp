#include "DynamicIsland/IslandStore.h"

#include "AppState/AppState.h"
#include "Core/DeliveryDrop.h"
#include "Core/EventLog.h"
#include "DynamicIsland/IslandContinuousCapture.h"
#include "DynamicIsland/IslandText.h"
#include "Localization/ApplicationLanguageChanges.h"
#include "Models/DebugEvent.h"
#include "TextDelivery/FocusedAppService.h"
#include "Voice/AmbientListenerService.h"
#include "Voice/Capture/HotkeyCaptureService.h"
#include "Voice/DictationModeController.h"
#include "Voice/Routing/AlwaysListenModeResolver.h"

#include <QMetaObject>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

IslandStore::IslandStore(Inputs inputs, Clock &clock, EventLog &log, QObject *parent)
    : QObject(parent)
    , m_inputs(std::move(inputs))
    , m_clock(clock)
    , m_log(log)
    , m_levels(new IslandLevelStore(this))
    , m_answerActions(defaultAnswerActions())
{
    m_lastBundleID = m_inputs.focusedApp.hostApplicationID();
    m_lastAppDisplayName = m_inputs.focusedApp.hostDisplayName();
    recomputeModeOptions();
    subscribe();
    recomputeState(false);
    // What the subscriptions would deliver first: the current speech gate, the ambient microphone
    // and the watchdog's verdict.
    updateClassifierDegradedTracking(m_deliveredGateSource, true);
    updateAmbientOffTracking();
    if (m_deliveredStuck) {
        setHealthFlag(m_awaitingMicRecapture, true);
        render(IslandState::error(micStuckMessage()));
    }
    startDropPolling();
    // The chips' and the answer buttons' labels are worked out ahead; a new language relabels the
    // ones shown.
    ApplicationLanguageChanges::follow(*this, [this] {
        applySatellites(m_state);
        resetAnswerActions();
        recomputeModeOptions();
    });
}

IslandStore::~IslandStore()
{
    if (m_dropPollTimer)
        m_clock.cancel(m_dropPollTimer);
    for (Timer *timer : {&m_hoverEnterTimer, &m_hoverExitTimer, &m_notRecognizedDismissTimer, &m_pipelineClearTimer,
                         &m_pipelineWatchdogTimer, &m_classifierDegradedArmTimer, &m_ambientOffArmTimer,
                         &m_micAdvisoryDismissTimer, &m_hotkeyLevelTimer, &m_ambientLevelTimer})
        cancelTimer(*timer);
}

// ---- Timers

void IslandStore::cancelTimer(Timer &timer)
{
    if (timer.id)
        m_clock.cancel(timer.id);
    timer.id = 0;
}

IslandStore::Timer IslandStore::scheduleTimer(qint64 delayMs, std::function<void()> action)
{
    // Held by the store's clock with the store as context: nothing runs once the store is gone.
    return Timer{m_clock.schedule(delayMs, this, std::move(action))};
}

// ---- Hover, flash, reset

void IslandStore::hoverEnter()
{
    cancelTimer(m_hoverExitTimer);
    cancelTimer(m_hoverEnterTimer);
    m_hoverEnterTimer = scheduleTimer(hoverEnterMs, [this] {
        m_hoverEnterTimer = {};
        setHoverIntent(true);
    });
}

void IslandStore::hoverExit()
{
    cancelTimer(m_hoverEnterTimer);
    cancelTimer(m_hoverExitTimer);
    m_hoverExitTimer = scheduleTimer(hoverExitMs, [this] {
        m_hoverExitTimer = {};
        if (m_hoverIntent)
            setHoverIntent(false);
    });
}

void IslandStore::setHoverIntent(bool intent)
{
    if (m_hoverIntent == intent)
        return;
    m_hoverIntent = intent;
    recomputeState(false);
}

void IslandStore::flashNotRecognized(const QString &message)
{
    cancelTimer(m_notRecognizedDismissTimer);
    render(IslandState::notRecognized(message));
    m_notRecognizedDismissTimer = scheduleTimer(notRecognizedMs, [this] {
        m_notRecognizedDismissTimer = {};
        if (m_state.is(IslandState::Kind::notRecognized))
            recomputeState(true);
    });
}

void IslandStore::resetForSessionEnd()
{
    for (Timer *timer : {&m_hoverEnterTimer, &m_hoverExitTimer, &m_pipelineClearTimer, &m_pipelineWatchdogTimer,
                         &m_classifierDegradedArmTimer, &m_micAdvisoryDismissTimer, &m_notRecognizedDismissTimer})
        cancelTimer(*timer);
    setHoverIntent(false);
    setEditingPolishDraft(std::nullopt);
    m_activeReadinessFix.reset();
    m_classifierGateOffSince.reset();
    m_classifierRestartInFlight = false;
    setHealthFlag(m_classifierDegraded, false);
    m_pipelineActive = false;
    m_pipelineLabel.clear();
    m_pipelineUIClearedAt = m_clock.now();
    m_continuousCaptureStartedAt.reset();
    if (m_partial) {
        m_partial.reset();
        Q_EMIT partialChanged();
    }
    m_audioLevel = 0;
    m_levels->reset();
    if (m_streamingPolishText) {
        m_streamingPolishText.reset();
        Q_EMIT streamingPolishTextChanged();
    }
    m_toneVariantCache.clear();
    m_polishHistory.clear();
    m_historyCursor = -1;
    m_editingPolishCustomPrompt.clear();
    m_editingPolishSampleMessages.clear();
    m_lastAppliedChipStyleSource = PolishStyleSource::Tone;
    m_lastAppliedChipToneKey.reset();
    Q_EMIT answerSessionChanged();
    m_seededTranscriptForCurrentSession.reset();
    m_pastedHostBundleID.reset();
    setAnswerCardVisibleIfChanged(false);
    if (m_recoverableDropURL) {
        m_recoverableDropURL.reset();
        Q_EMIT recoverableDropURLChanged();
    }
    m_recoverableDropHost.clear();
    m_dismissedDropURLs.clear();
    if (!m_leftSatellites.isEmpty()) {
        m_leftSatellites.clear();
        Q_EMIT leftSatellitesChanged();
    }
    if (!m_rightSatellites.isEmpty()) {
        m_rightSatellites.clear();
        Q_EMIT rightSatellitesChanged();
    }
    resetAnswerActions();
    setStateIfChanged(IslandState::idle());
}

void IslandStore::resetAnswerActions()
{
    if (m_answerActions != defaultAnswerActions()) {
        m_answerActions = defaultAnswerActions();
        Q_EMIT answerActionsChanged();
    }
}

void IslandStore::clearPipelineUI(bool recompute)
{
    cancelTimer(m_pipelineClearTimer);
    cancelTimer(m_pipelineWatchdogTimer);
    const bool wasShown = m_pipelineActive || !m_pipelineLabel.isEmpty();
    m_pipelineActive = false;
    m_pipelineLabel.clear();
    m_pipelineUIClearedAt = m_clock.now();
    if (recompute && wasShown)
        recomputeState(false);
}

// ---- Resolution

bool IslandStore::isSignedIn() const
{
    return m_inputs.isSignedIn && m_inputs.isSignedIn();
}

double IslandStore::secondsSinceContinuousCaptureStarted() const
{
    if (!m_continuousCaptureStartedAt)
        return 0;
    return double(m_continuousCaptureStartedAt->msecsTo(m_clock.now())) / 1000.0;
}

QString IslandStore::resultCaption()
{
    QString appName;
    if (m_lastBundleID && !m_lastBundleID->isEmpty())
        appName = cachedAppDisplayName(*m_lastBundleID);
    if (appName.isEmpty())
        return islandText(QT_TRANSLATE_NOOP("IslandStore", "READY · CTRL+V TO PASTE"));
    const QString hotkey = m_inputs.hotkeyName ? m_inputs.hotkeyName() : QString();
    return islandText(QT_TRANSLATE_NOOP("IslandStore", "PASTED IN %1 · %2 AGAIN"))
        .arg(appName.toUpper(), hotkey.toUpper());
}

void IslandStore::recomputeState(bool allowNotRecognizedDismissal)
{
    AppState &app = m_inputs.appState;
    // Hidden unless this pass shows an answer that did not land in a field; published once, at
    // the end, so that a pass that ends as it began announces nothing.
    bool answerCardVisible = false;
    const auto publishAnswerCard = qScopeGuard([this, &answerCardVisible] {
        setAnswerCardVisibleIfChanged(answerCardVisible);
    });

    if (app.dictationPanelSuppressed()) {
        render(m_hoverIntent ? IslandState::hovered() : IslandState::idle());
        return;
    }
    if (m_editingPolishDraft) {
        render(IslandState::editingPolish(*m_editingPolishDraft));
        return;
    }
    if (!isSignedIn()) {
        m_activeReadinessFix.reset();
        clearPipelineUI(false);
        render(IslandState::idle());
        return;
    }

    const DictationPhase phase = app.dictationPhase();
    const bool phaseIdle = phase.is(DictationPhase::Kind::idle);
    const bool clipboardResultPending = app.lastDeliveryStatus() == AppState::DeliveryStatus::clipboardOnly
                                        && phase.is(DictationPhase::Kind::result) && !phase.polished().isEmpty();
    if (!clipboardResultPending) {
        const DictationReadiness readiness = app.dictationReadiness();
        if (phaseIdle) {
            if (const auto hard = hardIslandStateForReadiness(readiness)) {
                clearPipelineUI(false);
                render(*hard);
                return;
            }
            if (const auto soft = islandStateForReadiness(readiness)) {
                render(*soft);
                return;
            }
        }
        if (m_inputs.continuous.isWarming()) {
            render(IslandState::warming());
            return;
        }
        if (m_inputs.continuous.isCapturing()) {
            const double elapsed = secondsSinceContinuousCaptureStarted();
            m_levels->updateListening(elapsed, m_audioLevel);
            render(IslandState::listening(elapsed, m_audioLevel, m_partial));
            return;
        }
    }

    if (m_state.is(IslandState::Kind::notRecognized) && phaseIdle && !allowNotRecognizedDismissal)
        return;

    switch (phase.kind()) {
    case DictationPhase::Kind::listening: {
        const float level = std::max(phase.level(), m_audioLevel);
        m_levels->updateListening(phase.elapsed(), level);
        render(IslandState::listening(phase.elapsed(), level, m_partial));
        return;
    }
    case DictationPhase::Kind::result: {
        const QString polished = phase.polished();
        if (app.onboardingRetoneActive() && !polished.isEmpty()) {
            seedAnswerSessionIfNeeded(phase.transcript(), polished);
            render(
                IslandState::answer(polished, islandText(QT_TRANSLATE_NOOP("IslandStore", "TAP A TONE TO RE-POLISH"))));
            return;
        }
        if (app.lastDeliveryStatus() == AppState::DeliveryStatus::clipboardOnly && !polished.isEmpty()) {
            render(IslandState::pasteFailed(polished));
            seedAnswerSessionIfNeeded(phase.transcript(), polished);
            return;
        }
        const QString caption = resultCaption();
        seedAnswerSessionIfNeeded(phase.transcript(), polished);
        render(IslandState::answer(polished, caption));
        answerCardVisible = app.lastDeliveryStatus() != AppState::DeliveryStatus::pastedIntoField;
        return;
    }
    case DictationPhase::Kind::error:
        render(IslandState::error(phase.message()));
        return;
    case DictationPhase::Kind::processing:
        render(IslandState::thinking(
            m_pipelineLabel.isEmpty() ? islandText(QT_TRANSLATE_NOOP("IslandStore", "Polishing")) : m_pipelineLabel,
            m_streamingPolishText));
        return;
    case DictationPhase::Kind::idle:
        break;
    }

    m_seededTranscriptForCurrentSession.reset();
    m_pastedHostBundleID.reset();
    if (m_state.is(IslandState::Kind::error) && m_inputs.isMicStuck && m_inputs.isMicStuck())
        return;
    if (m_inputs.modes.isBackgroundAmbientSafetySuspended()) {
        render(IslandState::paused(islandText(QT_TRANSLATE_NOOP("IslandStore", "HEADSET · SAFE MIC"))));
        return;
    }
    if (m_pipelineActive && !m_pipelineLabel.isEmpty()) {
        render(IslandState::thinking(m_pipelineLabel, m_streamingPolishText));
        return;
    }
    if (m_hoverIntent) {
        render(IslandState::hovered());
        return;
    }
    if (m_inputs.modes.effectiveMode() != AlwaysListenMode::AlwaysOn || m_inputs.modes.isPaused()) {
        render(IslandState::idle());
        return;
    }
    m_levels->updateArmed(m_audioLevel);
    render(IslandState::alwaysOnArmed(m_audioLevel));
}

void IslandStore::render(const IslandState &state)
{
    IslandState shown = state;
    if (micLooksDead() && isSignedIn() && !readinessHardBlocks() && !survivesMicStuck(state))
        shown = IslandState::error(micStuckMessage());
    setStateIfChanged(shown);
    if (!shown.is(IslandState::Kind::thinking)) {
        applySatellites(shown);
        return;
    }
    // Labels change quickly while processing: only a thinking state that is still shown a turn
    // later gets its satellites built.
    QMetaObject::invokeMethod(
        this,
        [this, shown] {
            if (m_state == shown)
                applySatellites(shown);
        },
        Qt::QueuedConnection);
}

void IslandStore::setStateIfChanged(const IslandState &state)
{
    if (m_state == state)
        return;
    m_state = state;
    Q_EMIT stateChanged();
}

void IslandStore::setAnswerCardVisibleIfChanged(bool visible)
{
    if (m_answerCardVisible == visible)
        return;
    m_answerCardVisible = visible;
    Q_EMIT answerCardVisibleChanged();
}

void IslandStore::applySatellites(const IslandState &state)
{
    Satellites next = satellites(state);
    if (satelliteSignature(next.left) != satelliteSignature(m_leftSatellites)) {
        m_leftSatellites = std::move(next.left);
        Q_EMIT leftSatellitesChanged();
    }
    if (satelliteSignature(next.right) != satelliteSignature(m_rightSatellites)) {
        m_rightSatellites = std::move(next.right);
        Q_EMIT rightSatellitesChanged();
    }
}

// ---- Pipeline label

bool IslandStore::drivesPipelineLabel(EventKind kind)
{
    switch (kind) {
    case EventKind::captureBegin:
    case EventKind::captureEnd:
    case EventKind::gateDrop:
    case EventKind::voiceMatch:
    case EventKind::transcribe:
    case EventKind::polish:
    case EventKind::paste:
    case EventKind::stitch:
    case EventKind::error:
        return true;
    default:
        return false;
    }
}

void IslandStore::setPipelineUI(bool active, const QString &label, std::optional<double> clearAfterSeconds)
{
    const bool changed = active != m_pipelineActive || label != m_pipelineLabel;
    if (!clearAfterSeconds)
        cancelTimer(m_pipelineClearTimer);
    m_pipelineActive = active;
    m_pipelineLabel = label;
    if (!active && label.isEmpty())
        m_pipelineUIClearedAt = m_clock.now();
    if (active && !clearAfterSeconds) {
        schedulePipelineWatchdog(label);
    } else {
        cancelTimer(m_pipelineWatchdogTimer);
        if (clearAfterSeconds)
            scheduleClearPipelineLabel(*clearAfterSeconds);
    }
    if (changed)
        recomputeState(false);
}

void IslandStore::scheduleClearPipelineLabel(double seconds)
{
    cancelTimer(m_pipelineClearTimer);
    m_pipelineClearTimer = scheduleTimer(qint64(seconds * 1000.0), [this] {
        m_pipelineClearTimer = {};
        clearPipelineUI(true);
    });
}

void IslandStore::schedulePipelineWatchdog(const QString &label)
{
    cancelTimer(m_pipelineWatchdogTimer);
    m_pipelineWatchdogTimer = scheduleTimer(pipelineWatchdogMs, [this, label] {
        m_pipelineWatchdogTimer = {};
        if (!m_pipelineActive || m_pipelineLabel != label)
            return;
        m_log.log(EventKind::perfStep, u"Dynamic Island pipeline UI watchdog cleared a stuck label"_s, QString(),
                  {{u"step"_s, u"island_pipeline_ui_watchdog_clear"_s}, {u"label"_s, label}});
        clearPipelineUI(true);
    });
}

void IslandStore::absorbDebugEvent(const DebugEvent &event)
{
    if (m_pipelineUIClearedAt.isValid() && event.createdAt() < m_pipelineUIClearedAt)
        return;
    const QString payload = event.payloadJSON();
    const bool active = m_pipelineActive;
    switch (event.kind()) {
    case EventKind::captureEnd: {
        if (payload.contains("\"cancelled\":true"_L1)) {
            setPipelineUI(false, QString(), std::nullopt);
            return;
        }
        const bool alwaysOnLive = m_inputs.modes.effectiveMode() == AlwaysListenMode::AlwaysOn
                                  && !m_inputs.modes.isPaused() && !m_inputs.modes.isBackgroundAmbientSafetySuspended();
        if (active || m_inputs.appState.dictationPhase().is(DictationPhase::Kind::processing)
            || payload.contains("\"capture_id\""_L1) || alwaysOnLive)
            setPipelineUI(true, islandText(QT_TRANSLATE_NOOP("IslandStore", "Processing")), std::nullopt);
        return;
    }
    case EventKind::gateDrop:
        // Most gate events are diagnostics of a dictation that goes on; only a drop that ends its
        // delivery is a skip.
        if (active && payload.contains(u"\"%1\":true"_s.arg(DeliveryDrop::endsDeliveryKey())))
            setPipelineUI(true, islandText(QT_TRANSLATE_NOOP("IslandStore", "Skipped")), 1.2);
        return;
    case EventKind::voiceMatch:
        if (active)
            setPipelineUI(true, islandText(QT_TRANSLATE_NOOP("IslandStore", "Verifying voice")), std::nullopt);
        return;
    case EventKind::transcribe:
        if (active)
            setPipelineUI(true, islandText(QT_TRANSLATE_NOOP("IslandStore", "Transcribing")), std::nullopt);
        return;
    case EventKind::polish:
        if (active)
            setPipelineUI(true, islandText(QT_TRANSLATE_NOOP("IslandStore", "Polishing")), std::nullopt);
        return;
    case EventKind::paste: {
        if (!active)
            return;
        const QString message = event.message().toLower();
        if (message.contains("failed"_L1) || message.contains("landed nowhere"_L1))
            setPipelineUI(true, islandText(QT_TRANSLATE_NOOP("IslandStore", "Paste failed")), 1.8);
        else
            setPipelineUI(true, islandText(QT_TRANSLATE_NOOP("IslandStore", "Pasted")), 1.5);
        return;
    }
    case EventKind::stitch:
        if (active)
            setPipelineUI(true, islandText(QT_TRANSLATE_NOOP("IslandStore", "Stitching")), 1.2);
        return;
    case EventKind::error:
        setPipelineUI(false, QString(), std::nullopt);
        return;
    default:
        return;
    }
}

void IslandStore::debugEventLogged(const std::shared_ptr<const DebugEvent> &event)
{
    if (event && drivesPipelineLabel(event->kind()))
        absorbDebugEvent(*event);
}
