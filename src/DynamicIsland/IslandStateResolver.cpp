#include "DynamicIsland/IslandStateResolver.h"

#include "AppState/AppState.h"
#include "DynamicIsland/IslandAnswerSession.h"
#include "DynamicIsland/IslandAppNames.h"
#include "DynamicIsland/IslandContinuousCapture.h"
#include "DynamicIsland/IslandHover.h"
#include "DynamicIsland/IslandInputs.h"
#include "DynamicIsland/IslandLevelFeed.h"
#include "DynamicIsland/IslandLevelStore.h"
#include "DynamicIsland/IslandPipelineLabel.h"
#include "DynamicIsland/IslandPolishEditor.h"
#include "DynamicIsland/IslandReadinessFix.h"
#include "DynamicIsland/IslandText.h"
#include "Voice/Shared/DictationModeController.h"

#include <QScopeGuard>

IslandStateResolver::IslandStateResolver(const IslandInputs &inputs, Parts parts, Peers peers)
    : m_inputs(inputs)
    , m_parts(parts)
    , m_peers(std::move(peers))
{
}

QString IslandStateResolver::resultCaption()
{
    // A try inside Nolvar shows its text in our own window and leaves it on the clipboard: it was
    // pasted nowhere.
    if (m_inputs.appState.lastDeliveryStatus() == AppState::DeliveryStatus::keptInApp)
        return islandText(QT_TRANSLATE_NOOP("IslandStore", "READY · CTRL+V TO PASTE"));
    QString appName;
    const std::optional<QString> &frontmost = m_parts.appNames.frontmostID();
    if (frontmost && !frontmost->isEmpty())
        appName = m_parts.appNames.displayName(*frontmost);
    if (appName.isEmpty())
        return islandText(QT_TRANSLATE_NOOP("IslandStore", "READY · CTRL+V TO PASTE"));
    const QString hotkey = m_inputs.hotkeyName ? m_inputs.hotkeyName() : QString();
    return islandText(QT_TRANSLATE_NOOP("IslandStore", "PASTED IN %1 · %2 AGAIN"))
        .arg(appName.toUpper(), hotkey.toUpper());
}

void IslandStateResolver::resolve(bool allowNotRecognizedDismissal)
{
    AppState &app = m_inputs.appState;
    // Hidden unless this pass shows an answer that did not land in a field; published once, at
    // the end, so that a pass that ends as it began announces nothing.
    bool answerCardVisible = false;
    const auto publishAnswerCard = qScopeGuard(
        [this, &answerCardVisible] { m_peers.setAnswerCardVisible(answerCardVisible); });

    if (app.dictationPanelSuppressed()) {
        m_peers.render(m_parts.hover.intent() ? IslandState::hovered() : IslandState::idle());
        return;
    }
    if (const std::optional<PolishEditDraft> &draft = m_parts.editor.draft()) {
        m_peers.render(IslandState::editingPolish(*draft));
        return;
    }
    if (!m_peers.signedIn()) {
        m_parts.readiness.forget();
        m_parts.pipeline.clear(false);
        m_peers.render(IslandState::idle());
        return;
    }

    const DictationPhase phase = app.dictationPhase();
    const bool phaseIdle = phase.is(DictationPhase::Kind::idle);
    const bool clipboardResultPending = app.lastDeliveryStatus() == AppState::DeliveryStatus::clipboardOnly
        && phase.is(DictationPhase::Kind::result) && !phase.polished().isEmpty();
    if (!clipboardResultPending) {
        const DictationReadiness readiness = app.dictationReadiness();
        if (phaseIdle) {
            if (const auto hard = m_parts.readiness.hardState(readiness)) {
                m_parts.pipeline.clear(false);
                m_peers.render(*hard);
                return;
            }
            if (const auto soft = m_parts.readiness.softState(readiness)) {
                m_peers.render(*soft);
                return;
            }
        }
        if (m_inputs.continuous.isWarming()) {
            m_peers.render(IslandState::warming());
            return;
        }
        if (m_inputs.continuous.isCapturing()) {
            const double elapsed = m_peers.captureSeconds();
            const float level = m_parts.levelFeed.ambientLevel();
            m_parts.levels.updateListening(elapsed, level);
            m_peers.render(IslandState::listening(elapsed, level, m_peers.partial()));
            return;
        }
    }

    if (m_peers.shown().is(IslandState::Kind::notRecognized) && phaseIdle && !allowNotRecognizedDismissal)
        return;

    switch (phase.kind()) {
    case DictationPhase::Kind::listening: {
        const float level = std::max(phase.level(), m_parts.levelFeed.ambientLevel());
        m_parts.levels.updateListening(phase.elapsed(), level);
        m_peers.render(IslandState::listening(phase.elapsed(), level, m_peers.partial()));
        return;
    }
    case DictationPhase::Kind::result: {
        const QString polished = phase.polished();
        if (app.onboardingRetoneActive() && !polished.isEmpty()) {
            m_parts.answer.seedIfNeeded(phase.transcript(), polished);
            m_peers.render(
                IslandState::answer(polished, islandText(QT_TRANSLATE_NOOP("IslandStore", "TAP A TONE TO RE-POLISH"))));
            return;
        }
        if (app.lastDeliveryStatus() == AppState::DeliveryStatus::clipboardOnly && !polished.isEmpty()) {
            m_peers.render(IslandState::pasteFailed(polished));
            m_parts.answer.seedIfNeeded(phase.transcript(), polished);
            return;
        }
        const QString caption = resultCaption();
        m_parts.answer.seedIfNeeded(phase.transcript(), polished);
        m_peers.render(IslandState::answer(polished, caption));
        // A try's own page shows its result: the card would only cover it.
        const std::optional<AppState::DeliveryStatus> delivered = app.lastDeliveryStatus();
        answerCardVisible = delivered != AppState::DeliveryStatus::pastedIntoField
            && delivered != AppState::DeliveryStatus::keptInApp;
        return;
    }
    case DictationPhase::Kind::error:
        m_peers.render(IslandState::error(phase.message()));
        return;
    case DictationPhase::Kind::processing:
        m_peers.render(IslandState::thinking(m_parts.pipeline.label().isEmpty()
                                                 ? islandText(QT_TRANSLATE_NOOP("IslandStore", "Polishing"))
                                                 : m_parts.pipeline.label(),
                                             std::nullopt));
        return;
    case DictationPhase::Kind::idle:
        break;
    }

    m_parts.answer.forgetSeed();
    if (m_peers.shown().is(IslandState::Kind::error) && m_inputs.isMicStuck && m_inputs.isMicStuck())
        return;
    if (m_inputs.modes.isBackgroundAmbientSafetySuspended()) {
        m_peers.render(IslandState::paused(islandText(QT_TRANSLATE_NOOP("IslandStore", "HEADSET · SAFE MIC"))));
        return;
    }
    if (m_parts.pipeline.active() && !m_parts.pipeline.label().isEmpty()) {
        m_peers.render(IslandState::thinking(m_parts.pipeline.label(), std::nullopt));
        return;
    }
    if (m_parts.hover.intent()) {
        m_peers.render(IslandState::hovered());
        return;
    }
    if (m_inputs.modes.effectiveMode() != AlwaysListenMode::AlwaysOn || m_inputs.modes.isPaused()) {
        m_peers.render(IslandState::idle());
        return;
    }
    const float armedLevel = m_parts.levelFeed.ambientLevel();
    m_parts.levels.updateArmed(armedLevel);
    m_peers.render(IslandState::alwaysOnArmed(armedLevel));
}
