// Whether the speech classifier has been off long enough, while hands-free listening expects it,
// for the island to offer a restart, and the restart the user asked for while it settles.
#pragma once

#include "Core/Clock.h"
#include "DynamicIsland/IslandTimer.h"
#include "Voice/Listening/Ambient/SpeechGateSource.h"

#include <QDateTime>
#include <QObject>

#include <functional>
#include <optional>

class IslandSpeechGateWatch final : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 degradedArmMs = 30'000;
    static constexpr qint64 restartSettleMs = 12'000;

    struct Peers {
        // Hands-free listening runs and so needs a working speech gate.
        std::function<bool()> expectsLiveGate;
        // Which gate judges the ambient stream now.
        std::function<SpeechGateSource()> gateSource;
        // The degraded flag changed.
        std::function<void()> flagChanged;
        // What the island shows may have changed.
        std::function<void()> changed;
        // Asks for the classifier's restart.
        std::function<void()> restart;
    };

    IslandSpeechGateWatch(Clock &clock, Peers peers, QObject *parent = nullptr);

    [[nodiscard]] bool degraded() const { return m_degraded; }
    [[nodiscard]] bool restartInFlight() const { return m_restartInFlight; }

    // One off period arms once; only a working gate (or no need for one) clears it.
    void update(SpeechGateSource source, bool notifyClear);
    void clear(bool notify);
    void requestRestart();
    // Forgets the off period and the restart without a notice.
    void reset();

private:
    void setDegraded(bool degraded);

    Clock &m_clock;
    Peers m_peers;
    bool m_degraded = false;
    bool m_restartInFlight = false;
    std::optional<QDateTime> m_gateOffSince;
    IslandTimer m_armTimer{m_clock, this};
};
