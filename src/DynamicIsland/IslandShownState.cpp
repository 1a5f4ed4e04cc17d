#include "DynamicIsland/IslandShownState.h"

#include <QMetaObject>

IslandShownState::IslandShownState(IslandSatellites::Taps taps, IslandAppNames &names, Peers peers, QObject *parent)
    : QObject(parent)
    , m_satellites(std::move(taps), names)
    , m_peers(std::move(peers))
{
}

void IslandShownState::render(const IslandState &state)
{
    const IslandState shown = m_peers.verdict(state);
    setState(shown);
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

void IslandShownState::setState(const IslandState &state)
{
    if (m_state == state)
        return;
    m_state = state;
    Q_EMIT stateChanged();
}

void IslandShownState::setAnswerCardVisible(bool visible)
{
    if (m_answerCardVisible == visible)
        return;
    m_answerCardVisible = visible;
    Q_EMIT answerCardVisibleChanged();
}

void IslandShownState::applySatellites(const IslandState &state)
{
    IslandSatellites::Sides next = m_satellites.build(state, m_peers.facts());
    if (IslandSatellites::signature(next.left) != IslandSatellites::signature(m_leftSatellites)) {
        m_leftSatellites = std::move(next.left);
        Q_EMIT leftSatellitesChanged();
    }
    if (IslandSatellites::signature(next.right) != IslandSatellites::signature(m_rightSatellites)) {
        m_rightSatellites = std::move(next.right);
        Q_EMIT rightSatellitesChanged();
    }
}

void IslandShownState::clearSatellites()
{
    if (!m_leftSatellites.isEmpty()) {
        m_leftSatellites.clear();
        Q_EMIT leftSatellitesChanged();
    }
    if (!m_rightSatellites.isEmpty()) {
        m_rightSatellites.clear();
        Q_EMIT rightSatellitesChanged();
    }
}
