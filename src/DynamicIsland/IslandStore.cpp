/*
 * Wires the island's parts together through callbacks that capture the store, so the parts share
 * state without knowing each other. A change that may affect the island runs recomputeState, where
 * the resolver reads the inputs and parts and hands its state to m_shown, which passes it through
 * the microphone check before showing it. Taps travel the other way, from a satellite through a
 * guarded closure to one of the store's replaceable callbacks or straight to a part. The
 * constructor connects the signals before its first pass, and resetForSessionEnd stops the timers
 * before it empties the parts.
 */
#include "DynamicIsland/IslandStore.h"

#include "AppState/AppState.h"
#include "DynamicIsland/IslandContinuousCapture.h"
#include "Localization/ApplicationLanguageChanges.h"
#include "Models/DebugEvent.h"
#include "TextDelivery/FocusedAppService.h"
#include "Voice/Shared/DictationModeController.h"

#include <QMetaObject>
#include <QPointer>

using namespace Qt::StringLiterals;

// Members are built in declaration order, so the resolver receives references to the hover,
// editor, readiness, pipeline, level feed and answer parts before these exist. Binding them is
// allowed, but nothing may read them until they are constructed; the same holds for the lambdas,
// which reach members through `this`. Moving a member in the header changes this order.
IslandStore::IslandStore(Inputs inputs, Clock &clock, EventLog &log, QObject *parent)
    : QObject(parent)
    , m_inputs(std::move(inputs))
    , m_clock(clock)
    , m_log(log)
    , m_levels(new IslandLevelStore(this))
    , m_appNames(m_inputs.focusedApp.hostApplicationID(), m_inputs.focusedApp.hostDisplayName())
    , m_resolver(m_inputs, {m_hover, m_editor, m_readiness, m_pipeline, m_levelFeed, *m_levels, m_answer, m_appNames},
                 {[this]() -> const IslandState & { return m_shown.state(); },
                  [this](const IslandState &state) { m_shown.render(state); },
                  [this](bool visible) { m_shown.setAnswerCardVisible(visible); }, [this] { return isSignedIn(); },
                  [this] { return secondsSinceContinuousCaptureStarted(); }, [this] { return m_partial; }})
    , m_answer(m_inputs.appState, m_inputs.focusedApp, m_inputs.perApp, m_inputs.tones)
    , m_editor(
          [this] {
              // Listeners hear of the new draft before the pass runs, because the resolver also
              // reads the editor.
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
                 {[this]() -> const IslandState & { return m_shown.state(); },
                  [this](const IslandState &state) { m_shown.render(state); }, [this] { recomputeState(false); },
                  [this] { return onMicSettingsRequested(); }})
    , m_drop(clock,
             {m_inputs.retryCacheEntries,
              [this] {
                  Q_EMIT recoverableDropURLChanged();
                  m_shown.refreshSatellites();
              },
              [this](const QString &path, const QString &host) { onRecoverDropRequested(path, host); }})
    , m_shown(satelliteTaps(), m_appNames,
              {[this](const IslandState &state) {
                   // A dead microphone replaces the state with the stuck error only for a
                   // signed-in user whom readiness does not block, and only if the state is not
                   // one that survives the verdict. Since the check sits inside m_shown, callers
                   // of render need not repeat it.
                   return m_mic.looksDead() && isSignedIn() && !readinessHardBlocks()
                           && !IslandMicWatch::survivesStuck(state)
                       ? IslandState::error(micStuckMessage())
                       : state;
               },
               [this] { return satelliteFacts(); }})
    , m_hover(clock, [this] { recomputeState(false); })
    , m_modePills(m_inputs.focusedApp, m_inputs.listenModes, m_inputs.perApp)
    , m_levelFeed(clock, m_inputs.appState, m_inputs.hotkeyCapture, m_inputs.continuous, *m_levels,
                  {[this]() -> const IslandState & { return m_shown.state(); },
                   [this] { return secondsSinceContinuousCaptureStarted(); },
                   [this] {
                       // The probe is optional, and calling an empty std::function throws, so its
                       // presence is tested before it is asked. Recapture is reported only while
                       // one is awaited.
                       if (m_mic.awaitingRecapture() && m_inputs.micIsCurrentlyLive && m_inputs.micIsCurrentlyLive())
                           m_mic.recaptured();
                   },
                   [this] { recomputeState(false); }})
    , m_deliveries(m_inputs, deliveryReactions())
{
    // The parts' signals are passed on as the store's own, connected ahead of the first pass so
    // that its changes are forwarded too.
    connect(&m_shown, &IslandShownState::stateChanged, this, &IslandStore::stateChanged);
    connect(&m_shown, &IslandShownState::leftSatellitesChanged, this, &IslandStore::leftSatellitesChanged);
    connect(&m_shown, &IslandShownState::rightSatellitesChanged, this, &IslandStore::rightSatellitesChanged);
    connect(&m_shown, &IslandShownState::answerCardVisibleChanged, this, &IslandStore::answerCardVisibleChanged);
    connect(&m_answer, &IslandAnswerSession::changed, this, &IslandStore::answerSessionChanged);
    connect(&m_answer, &IslandAnswerSession::tonesChanged, this, &IslandStore::editingPolishTonesChanged);
    recomputeModeOptions();
    recomputeState(false);
    // What the deliveries would pass on first: the current speech gate, the ambient microphone and
    // the watchdog's verdict.
    m_speechGate.update(m_deliveries.gateSource(), true);
    m_mic.update();
    // This follows the first pass, which would otherwise replace the error with an ordinary state.
    if (m_deliveries.micStuck()) {
        m_mic.setAwaitingRecapture(true);
        m_shown.render(IslandState::error(micStuckMessage()));
    }
    m_drop.startPolling();
    // The chips' and the answer buttons' labels are worked out ahead; a new language relabels the
    // ones shown.
    ApplicationLanguageChanges::follow(*this, [this] {
        m_answer.relabelTones();
        m_shown.refreshSatellites();
        resetAnswerActions();
        recomputeModeOptions();
    });
}

IslandStore::~IslandStore() = default;

IslandSatellites::Taps IslandStore::satelliteTaps()
{
    // Taps can outlive the store, so each closure tests this guarded pointer and does nothing once
    // the store is gone. The QObject base is already constructed when the initializer list calls
    // this function, which makes taking the pointer valid there.
    const QPointer<IslandStore> self(this);
    // Takes a pointer to the callback member rather than a copy of the callback, so the tap looks
    // it up when it happens. A copy would keep the empty default even after the panel controller
    // replaced it.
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
            // The history moves first and the callback then receives the step arrived at; with no
            // earlier step, nothing is called.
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
            // Restarting is optional, but the shown result is dismissed either way.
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
    // The values are matched to the fields of Facts by position, so their order must follow that
    // struct.
    return {canGoBackInPolishHistory(),
            canGoForwardInPolishHistory(),
            m_speechGate.degraded(),
            m_speechGate.restartInFlight(),
            m_drop.url(),
            m_drop.host(),
            m_readiness.fix(),
            m_inputs.appState.currentLanguageOverride(),
            m_pipeline.textGone(),
            !m_inputs.focusedApp.liveFrontmost().isEmpty()
                && m_inputs.focusedApp.liveFrontmost() == m_inputs.focusedApp.ourApplicationID()};
}

// ---- Hover, flash, reset

void IslandStore::flashNotRecognized(const QString &message)
{
    // Drops the timer of an earlier flash so the new one gets its full 1,500 ms. With a second
    // flash 1,000 ms after the first, the remaining 500 ms of the first no longer count.
    m_notRecognizedDismissTimer.cancel();
    m_shown.render(IslandState::notRecognized(message));
    // Passing true lets the resolver end the flash, which an ordinary pass would keep. If another
    // state has taken its place by then, no pass is needed.
    m_notRecognizedDismissTimer.start(notRecognizedMs, [this] {
        if (m_shown.state().is(IslandState::Kind::notRecognized))
            recomputeState(true);
    });
}

void IslandStore::resetForSessionEnd()
{
    // Pending timers go first, so that none fires into the reset island.
    m_notRecognizedDismissTimer.cancel();
    m_advisory.cancelFade();
    m_hover.reset();
    m_editor.close();
    m_readiness.forget();
    m_speechGate.reset();
    // False asks for no pass, as the final state is set directly below.
    m_pipeline.clear(false);
    m_continuousCaptureStartedAt.reset();
    if (m_partial) {
        m_partial.reset();
        Q_EMIT partialChanged();
    }
    m_levelFeed.reset();
    m_answer.reset();
    m_shown.setAnswerCardVisible(false);
    if (m_drop.reset())
        Q_EMIT recoverableDropURLChanged();
    m_shown.clearSatellites();
    resetAnswerActions();
    // Set last and without the resolver, so the island ends idle even if resetting a part caused a
    // pass on the way.
    m_shown.setState(IslandState::idle());
}

void IslandStore::resetAnswerActions()
{
    if (m_answerActions.reset())
        Q_EMIT answerActionsChanged();
}

void IslandStore::clearPipelineUI(bool recompute)
{
    m_pipeline.clear(recompute);
}

// ---- Resolution

bool IslandStore::isSignedIn() const
{
    // Without a sign-in function the user counts as signed out.
    return m_inputs.isSignedIn && m_inputs.isSignedIn();
}

double IslandStore::secondsSinceContinuousCaptureStarted() const
{
    // Zero stands for no capture running. Otherwise the milliseconds become fractional seconds, so
    // 2,500 ms gives 2.5.
    if (!m_continuousCaptureStartedAt)
        return 0;
    return double(m_continuousCaptureStartedAt->msecsTo(m_clock.now())) / 1000.0;
}

bool IslandStore::alwaysOnLive() const
{
    // Narrower than expectsLiveSpeechGate, which accepts every mode that requires ambient capture;
    // the pause and suspension conditions are the same.
    const DictationModeController &modes = m_inputs.modes;
    return modes.effectiveMode() == AlwaysListenMode::AlwaysOn && !modes.isPaused()
        && !modes.isBackgroundAmbientSafetySuspended();
}

void IslandStore::recomputeState(bool allowNotRecognizedDismissal)
{
    m_resolver.resolve(allowNotRecognizedDismissal);
}

void IslandStore::debugEventLogged(const std::shared_ptr<const DebugEvent> &event)
{
    // Null events and kinds that do not drive the pipeline label are dropped here, whereas
    // absorbDebugEvent passes its event on unfiltered.
    if (event && IslandPipelineLabel::drives(event->kind()))
        m_pipeline.absorb(*event);
}
