#include "DynamicIsland/IslandStore.h"

#include "AppState/AppState.h"
#include "DynamicIsland/IslandContinuousCapture.h"
#include "DynamicIsland/IslandText.h"
#include "Localization/ApplicationLanguageChanges.h"
#include "Models/DebugEvent.h"
#include "TextDelivery/FocusedAppService.h"
#include "Voice/Shared/DictationModeController.h"

#include <QMetaObject>
#include <QPointer>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

IslandStore::IslandStore(Inputs inputs, Clock &clock, EventLog &log, QObject *parent)
    : QObject(parent)
    , m_inputs(std::move(inputs))
    , m_clock(clock)
    , m_log(log)
    , m_levels(new IslandLevelStore(this))
    , m_appNames(m_inputs.focusedApp.hostApplicationID(), m_inputs.focusedApp.hostDisplayName())
    , m_answer(m_inputs.appState, m_inputs.focusedApp, m_inputs.perApp, m_inputs.tones)
    , m_editor(
          [this] {
              Q_EMIT editingPolishDraftChanged();
              recomputeState(false);
          },
          [this](const PolishEditDraft &draft) { onApplyPolishEditing(draft); })
    , m_pipeline(clock, log,
                 {[this] { return m_inputs.appState.dictationPhase().is(DictationPhase::Kind::processing); },
                  [this] { return alwaysOnLive(); }, [this] { recomputeState(false); }})
    , m_speechGate(clock,
                   {[this] { return expectsLiveSpeechGate(); }, [this] { return m_inputs.speechGateSource(); },
                    [this] { Q_EMIT healthFlagsChanged(); }, [this] { recomputeState(false); },
                    [this] { onManualClassifierRestartRequested(); }})
    , m_mic(clock,
            {m_inputs.isMicStuck, [this] { return expectsLiveSpeechGate(); },
             [this] { return m_inputs.appState.isAmbientListening(); },
             [this] { return isSignedIn() && !readinessHardBlocks(); }, [this] { Q_EMIT healthFlagsChanged(); },
             [this] { recomputeState(false); }})
    , m_advisory(clock, log,
                 {[this]() -> const IslandState & { return m_state; },
                  [this](const IslandState &state) { render(state); }, [this] { recomputeState(false); },
                  [this] { return onMicSettingsRequested(); }})
    , m_drop(clock,
             {m_inputs.retryCacheEntries,
              [this] {
                  Q_EMIT recoverableDropURLChanged();
                  applySatellites(m_state);
              },
              [this](const QString &path, const QString &host) { onRecoverDropRequested(path, host); }})
    , m_satellites(satelliteTaps(), m_appNames)
    , m_hover(clock, [this] { recomputeState(false); })
    , m_modePills(m_inputs.focusedApp, m_inputs.listenModes, m_inputs.perApp)
    , m_levelFeed(clock, m_inputs.appState, m_inputs.hotkeyCapture, m_inputs.continuous, *m_levels,
                  {[this]() -> const IslandState & { return m_state; },
                   [this] { return secondsSinceContinuousCaptureStarted(); },
                   [this] {
                       if (m_mic.awaitingRecapture() && m_inputs.micIsCurrentlyLive && m_inputs.micIsCurrentlyLive())
                           m_mic.recaptured();
                   },
                   [this] { recomputeState(false); }})
    , m_deliveries(m_inputs, deliveryReactions())
    , m_answerActions(defaultAnswerActions())
{
    connect(&m_answer, &IslandAnswerSession::changed, this, &IslandStore::answerSessionChanged);
    connect(&m_answer, &IslandAnswerSession::tonesChanged, this, &IslandStore::editingPolishTonesChanged);
    recomputeModeOptions();
    recomputeState(false);
    // What the deliveries would pass on first: the current speech gate, the ambient microphone and
    // the watchdog's verdict.
    m_speechGate.update(m_deliveries.gateSource(), true);
    m_mic.update();
    if (m_deliveries.micStuck()) {
        m_mic.setAwaitingRecapture(true);
        render(IslandState::error(micStuckMessage()));
    }
    m_drop.startPolling();
    // The chips' and the answer buttons' labels are worked out ahead; a new language relabels the
    // ones shown.
    ApplicationLanguageChanges::follow(*this, [this] {
        applySatellites(m_state);
        resetAnswerActions();
        recomputeModeOptions();
    });
}

IslandStore::~IslandStore() = default;

IslandSatellites::Taps IslandStore::satelliteTaps()
{
    const QPointer<IslandStore> self(this);
    const auto calling = [self](std::function<void()> IslandStore::*callback) {
        return [self, callback] {
            if (self)
                (self.data()->*callback)();
        };
    };
    const auto weakly = [self](auto action) {
        return [self, action] {
            if (self)
                action(*self);
        };
    };
    return {
        .cancelDictation = calling(&IslandStore::onCancelDictationRequested),
        .commitDictation = calling(&IslandStore::onCommitDictationRequested),
        .abortProcessing = calling(&IslandStore::onAbortProcessingRequested),
        .answerAction =
            [self](const AnswerAction &action) {
                if (self)
                    self->onAnswerActionRequested(action);
            },
        .stepBack = weakly([](IslandStore &store) {
            if (const auto step = store.goBackInPolishHistory())
                store.onAnswerStepBack(*step);
        }),
        .stepForward = weakly([](IslandStore &store) {
            if (const auto step = store.goForwardInPolishHistory())
                store.onAnswerStepForward(*step);
        }),
        .dismissResult = calling(&IslandStore::onDismissResultRequested),
        .retryDictation = calling(&IslandStore::onRetryDictationRequested),
        .pasteFailedCopy = calling(&IslandStore::onPasteFailedCopyRequested),
        .pasteFailedRetry = calling(&IslandStore::onPasteFailedRetryRequested),
        .retreatPolishEditing = weakly([](IslandStore &store) { store.retreatPolishEditingStep(); }),
        .advancePolishEditing = weakly([](IslandStore &store) { store.advancePolishEditingStep(); }),
        .restartMic = weakly([](IslandStore &store) {
            if (store.m_inputs.restartMicWithFallback)
                store.m_inputs.restartMicWithFallback();
            store.onDismissResultRequested();
        }),
        .pasteLast = calling(&IslandStore::onPasteLastRequested),
        .answerLanguagePicker = calling(&IslandStore::onAnswerLanguagePickerRequested),
        .restartClassifier = weakly([](IslandStore &store) { store.m_speechGate.requestRestart(); }),
        .recoverDrop =
            [self](const QString &path, const QString &host) {
                if (self)
                    self->m_drop.act(path, host);
            },
        .readinessFix =
            [self](const FixAction &action) {
                if (self)
                    self->onReadinessFixRequested(action);
            },
    };
}

IslandSatellites::Facts IslandStore::satelliteFacts() const
{
    return {canGoBackInPolishHistory(),
            canGoForwardInPolishHistory(),
            m_speechGate.degraded(),
            m_speechGate.restartInFlight(),
            m_drop.url(),
            m_drop.host(),
            m_readiness.fix(),
            m_inputs.appState.currentLanguageOverride()};
}

// ---- Hover, flash, reset

void IslandStore::flashNotRecognized(const QString &message)
{
    m_notRecognizedDismissTimer.cancel();
    render(IslandState::notRecognized(message));
    m_notRecognizedDismissTimer.start(notRecognizedMs, [this] {
        if (m_state.is(IslandState::Kind::notRecognized))
            recomputeState(true);
    });
}

void IslandStore::resetForSessionEnd()
{
    m_notRecognizedDismissTimer.cancel();
    m_advisory.cancelFade();
    m_hover.reset();
    m_editor.close();
    m_readiness.forget();
    m_speechGate.reset();
    m_pipeline.clear(false);
    m_continuousCaptureStartedAt.reset();
    if (m_partial) {
        m_partial.reset();
        Q_EMIT partialChanged();
    }
    m_levelFeed.reset();
    m_answer.reset();
    setAnswerCardVisibleIfChanged(false);
    if (m_drop.reset())
        Q_EMIT recoverableDropURLChanged();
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
    m_pipeline.clear(recompute);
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

bool IslandStore::alwaysOnLive() const
{
    const DictationModeController &modes = m_inputs.modes;
    return modes.effectiveMode() == AlwaysListenMode::AlwaysOn && !modes.isPaused()
        && !modes.isBackgroundAmbientSafetySuspended();
}

QString IslandStore::resultCaption()
{
    QString appName;
    const std::optional<QString> &frontmost = m_appNames.frontmostID();
    if (frontmost && !frontmost->isEmpty())
        appName = m_appNames.displayName(*frontmost);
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
        render(m_hover.intent() ? IslandState::hovered() : IslandState::idle());
        return;
    }
    if (const std::optional<PolishEditDraft> &draft = m_editor.draft()) {
        render(IslandState::editingPolish(*draft));
        return;
    }
    if (!isSignedIn()) {
        m_readiness.forget();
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
            if (const auto hard = m_readiness.hardState(readiness)) {
                clearPipelineUI(false);
                render(*hard);
                return;
            }
            if (const auto soft = m_readiness.softState(readiness)) {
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
            const float level = m_levelFeed.ambientLevel();
            m_levels->updateListening(elapsed, level);
            render(IslandState::listening(elapsed, level, m_partial));
            return;
        }
    }

    if (m_state.is(IslandState::Kind::notRecognized) && phaseIdle && !allowNotRecognizedDismissal)
        return;

    switch (phase.kind()) {
    case DictationPhase::Kind::listening: {
        const float level = std::max(phase.level(), m_levelFeed.ambientLevel());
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
        render(IslandState::thinking(m_pipeline.label().isEmpty()
                                         ? islandText(QT_TRANSLATE_NOOP("IslandStore", "Polishing"))
                                         : m_pipeline.label(),
                                     std::nullopt));
        return;
    case DictationPhase::Kind::idle:
        break;
    }

    m_answer.forgetSeed();
    if (m_state.is(IslandState::Kind::error) && m_inputs.isMicStuck && m_inputs.isMicStuck())
        return;
    if (m_inputs.modes.isBackgroundAmbientSafetySuspended()) {
        render(IslandState::paused(islandText(QT_TRANSLATE_NOOP("IslandStore", "HEADSET · SAFE MIC"))));
        return;
    }
    if (m_pipeline.active() && !m_pipeline.label().isEmpty()) {
        render(IslandState::thinking(m_pipeline.label(), std::nullopt));
        return;
    }
    if (m_hover.intent()) {
        render(IslandState::hovered());
        return;
    }
    if (m_inputs.modes.effectiveMode() != AlwaysListenMode::AlwaysOn || m_inputs.modes.isPaused()) {
        render(IslandState::idle());
        return;
    }
    const float armedLevel = m_levelFeed.ambientLevel();
    m_levels->updateArmed(armedLevel);
    render(IslandState::alwaysOnArmed(armedLevel));
}

void IslandStore::render(const IslandState &state)
{
    IslandState shown = state;
    if (m_mic.looksDead() && isSignedIn() && !readinessHardBlocks() && !IslandMicWatch::survivesStuck(state))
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
    IslandSatellites::Sides next = m_satellites.build(state, satelliteFacts());
    if (IslandSatellites::signature(next.left) != IslandSatellites::signature(m_leftSatellites)) {
        m_leftSatellites = std::move(next.left);
        Q_EMIT leftSatellitesChanged();
    }
    if (IslandSatellites::signature(next.right) != IslandSatellites::signature(m_rightSatellites)) {
        m_rightSatellites = std::move(next.right);
        Q_EMIT rightSatellitesChanged();
    }
}

void IslandStore::debugEventLogged(const std::shared_ptr<const DebugEvent> &event)
{
    if (event && IslandPipelineLabel::drives(event->kind()))
        m_pipeline.absorb(*event);
}
