// Whether the microphone looks dead: stuck as the liveness watchdog says, the ambient listener off
// for longer than a restart takes while listening expects it, or a microphone that has yet to
// deliver again after it stopped; and the error that then stands for it on the island.
#pragma once

#include "Core/Clock.h"
#include "DynamicIsland/IslandState.h"
#include "DynamicIsland/IslandTimer.h"

#include <QObject>

#include <functional>

class IslandMicWatch final : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 ambientOffArmMs = 4'000;

    struct Peers {
        // The liveness watchdog considers the microphone stuck; unset: never.
        std::function<bool()> isStuck;
        // Hands-free listening runs and so needs the ambient microphone.
        std::function<bool()> expectsLiveGate;
        std::function<bool()> ambientListening;
        // The microphone may be blamed: a user is signed in and readiness does not block.
        std::function<bool()> mayBlameMic;
        // One of the two flags changed.
        std::function<void()> flagChanged;
        // What the island shows may have changed.
        std::function<void()> changed;
    };

    IslandMicWatch(Clock &clock, Peers peers, QObject *parent = nullptr);

    [[nodiscard]] bool ambientOffConfirmed() const { return m_ambientOffConfirmed; }
    [[nodiscard]] bool awaitingRecapture() const { return m_awaitingRecapture; }
    [[nodiscard]] bool looksDead() const;

    void update();
    void setAwaitingRecapture(bool awaiting);
    // Both flags down without a notice, the pending confirmation dropped.
    void signedOut();
    // The microphone delivered again after it stopped.
    void recaptured();

    [[nodiscard]] static QString stuckMessage();
    // The states that tell more than the stuck microphone's error would.
    [[nodiscard]] static bool survivesStuck(const IslandState &state);

private:
    void setFlag(bool &flag, bool value);

    Clock &m_clock;
    Peers m_peers;
    bool m_ambientOffConfirmed = false;
    bool m_awaitingRecapture = false;
    IslandTimer m_armTimer{m_clock, this};
};
