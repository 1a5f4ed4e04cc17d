// What the island shows: its state, the round buttons on either side and whether the answer card
// stands beside it, each published only when it changed. A thinking state's buttons wait a turn,
// since its labels change quickly while processing.
#pragma once

#include "DynamicIsland/IslandModels.h"
#include "DynamicIsland/IslandSatellites.h"
#include "DynamicIsland/IslandState.h"

#include <QList>
#include <QObject>

#include <functional>

class IslandAppNames;

class IslandShownState final : public QObject
{
    Q_OBJECT

public:
    struct Peers {
        // The state to show for the one asked: the microphone's verdict may stand in for it.
        std::function<IslandState(const IslandState &)> verdict;
        // What the buttons of this moment depend on besides the state.
        std::function<IslandSatellites::Facts()> facts;
    };

    // `names` outlives the state.
    IslandShownState(IslandSatellites::Taps taps, IslandAppNames &names, Peers peers, QObject *parent = nullptr);

    [[nodiscard]] const IslandState &state() const { return m_state; }
    [[nodiscard]] const QList<Satellite> &leftSatellites() const { return m_leftSatellites; }
    [[nodiscard]] const QList<Satellite> &rightSatellites() const { return m_rightSatellites; }
    [[nodiscard]] bool answerCardVisible() const { return m_answerCardVisible; }

    // Shows the verdict on `state` with its buttons.
    void render(const IslandState &state);
    // Shows `state` as it is, its buttons left as they are.
    void setState(const IslandState &state);
    void setAnswerCardVisible(bool visible);
    // The buttons built again for `state`.
    void applySatellites(const IslandState &state);
    void refreshSatellites() { applySatellites(m_state); }
    // No buttons on either side.
    void clearSatellites();

Q_SIGNALS:
    void stateChanged();
    void leftSatellitesChanged();
    void rightSatellitesChanged();
    void answerCardVisibleChanged();

private:
    IslandSatellites m_satellites;
    Peers m_peers;
    IslandState m_state;
    QList<Satellite> m_leftSatellites;
    QList<Satellite> m_rightSatellites;
    bool m_answerCardVisible = false;
};
