/*
 * Turns application state, microphone level and clock time into the values the QML view binds to.
 * State changes run update(), which retunes the frame timer and announces a new look; timer ticks
 * run drawFrame(), which moves the time and announces a new frame. Levels wait in m_pendingLevel
 * for a one-shot timer before they reach m_audioLevel. The getters work the look out again on each
 * call, so there is no cached copy to keep in step.
 */
#include "Dictation/Overlays/AmbientGlowModel.h"

#include "AppState/AppState.h"
#include "Voice/Shared/AmbientListenerService.h"

#include <cmath>

namespace
{
// The reference date the strip's motion is timed from.
const QDateTime referenceDate(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
}

AmbientGlowModel::AmbientGlowModel(AppState &appState, AmbientListenerService *ambient, Clock &clock,
                                   std::function<bool()> appActive, QObject *parent)
    : QObject(parent)
    , m_appState(appState)
    , m_clock(clock)
    , m_appActive(std::move(appActive))
{
    connect(&m_appState, &AppState::dictationPhaseChanged, this, &AmbientGlowModel::update);
    connect(&m_appState, &AppState::dictationPanelSuppressedChanged, this, &AmbientGlowModel::update);
    connect(&m_appState, &AppState::isAmbientListeningChanged, this, &AmbientGlowModel::update);
    if (ambient != nullptr)
        connect(ambient, &AmbientListenerService::audioLevelChanged, this, &AmbientGlowModel::levelArrived);
    update();
}

AmbientGlowModel::~AmbientGlowModel()
{
    // Both timer callbacks capture `this`, so neither may outlive the model.
    m_clock.cancel(m_frameTimer);
    m_clock.cancel(m_levelTimer);
}

DictationPhase::Kind AmbientGlowModel::visiblePhase() const
{
    return AmbientGlowLook::visiblePhase(m_appState.dictationPhase().kind(), m_appState.dictationPanelSuppressed());
}

AmbientGlowLook AmbientGlowModel::look() const
{
    return AmbientGlowLook::forPhase(visiblePhase(), m_appState.isAmbientListening(), m_audioLevel);
}

void AmbientGlowModel::appActiveChanged()
{
    update();
}

// The look may have changed: redraw, and run the frame timer at the rate the look asks for, or
// stop it for a still frame.
void AmbientGlowModel::update()
{
    const AmbientGlowLook current = look();
    // An empty function counts as inactive; calling it untested would throw.
    const bool animate = AmbientGlowLook::shouldAnimate(visiblePhase(), m_appActive && m_appActive(),
                                                        m_appState.isAmbientListening());
    // Whole milliseconds, at least 1: 1/30 s gives 33, 1/12 s gives 83.
    const qint64 interval = std::max<qint64>(1, std::llround(current.frameInterval * 1000));
    // A timer already at the right rate is kept, so going from listening to processing, both 33
    // ms, does not disturb the beat. Id 0 stands for no timer, which isAnimating() relies on.
    if (!animate || interval != m_frameIntervalMs) {
        m_clock.cancel(m_frameTimer);
        m_frameTimer = 0;
    }
    m_frameIntervalMs = interval;
    if (animate && m_frameTimer == 0)
        m_frameTimer = m_clock.scheduleRepeating(interval, this, [this] { drawFrame(); });
    Q_EMIT lookChanged();
    drawFrame();
}

void AmbientGlowModel::drawFrame()
{
    // Read from the clock, not counted in ticks, so late frames do not slow the motion.
    m_seconds = double(referenceDate.msecsTo(m_clock.now())) / 1000.0;
    Q_EMIT frameChanged();
}

// Throttled: the newest level of each 80 ms window is delivered at its end.
void AmbientGlowModel::levelArrived(float level)
{
    m_pendingLevel = level;
    // A pending timer is left alone: levels 0.2 and 0.6 arriving 30 ms apart give one delivery, of
    // 0.6, 80 ms after the first.
    if (m_levelTimer == 0)
        m_levelTimer = m_clock.schedule(levelThrottleMs, this, [this] { deliverLevel(); });
}

void AmbientGlowModel::deliverLevel()
{
    // Cleared before the early return, or no later level could open a new window.
    m_levelTimer = 0;
    // Outside the listening phase the level counts as 0, and an unchanged value sends no signal.
    const float next = visiblePhase() == DictationPhase::Kind::listening ? m_pendingLevel : 0.0F;
    if (next == m_audioLevel)
        return;
    m_audioLevel = next;
    Q_EMIT lookChanged();
}

QVariantList AmbientGlowModel::layerColors() const
{
    QVariantList layers;
    // The explicit QVariant keeps each layer a nested list; appending the bare list would splice
    // its colours into a flat list of nine.
    for (const auto &colours : look().colors)
        layers.append(QVariant(QVariantList{colours[0], colours[1], colours[2]}));
    return layers;
}

QVariantList AmbientGlowModel::layerOpacities() const
{
    const AmbientGlowLook current = look();
    QVariantList opacities;
    // Idle's state opacity of 0.55 gives 0.44, 0.3575 and 0.3025.
    for (double share : AmbientGlowLook::layerOpacityShare)
        opacities.append(current.stateOpacity * share);
    return opacities;
}

double AmbientGlowModel::highlightOpacity() const
{
    return look().highlightOpacity;
}

QVariantList AmbientGlowModel::layerStarts() const
{
    const AmbientGlowLook current = look();
    QVariantList starts;
    for (int layer = 0; layer < 3; ++layer)
        starts.append(AmbientGlowLook::gradientStartX(current.layerPhase(layer, m_seconds)));
    return starts;
}

QVariantList AmbientGlowModel::layerEnds() const
{
    const AmbientGlowLook current = look();
    QVariantList ends;
    for (int layer = 0; layer < 3; ++layer)
        ends.append(AmbientGlowLook::gradientEndX(current.layerPhase(layer, m_seconds)));
    return ends;
}

double AmbientGlowModel::pulse() const
{
    return look().pulseOffset(m_seconds);
}
