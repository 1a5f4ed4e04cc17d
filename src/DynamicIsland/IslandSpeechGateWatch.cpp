#include "DynamicIsland/IslandSpeechGateWatch.h"

IslandSpeechGateWatch::IslandSpeechGateWatch(Clock &clock, Peers peers, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_peers(std::move(peers))
{
}

void IslandSpeechGateWatch::setDegraded(bool degraded)
{
    if (m_degraded == degraded)
        return;
    m_degraded = degraded;
    m_peers.flagChanged();
}

void IslandSpeechGateWatch::update(SpeechGateSource source, bool notifyClear)
{
    const bool gateWorks = source == SpeechGateSource::soundClassifier
        || source == SpeechGateSource::localBluetoothVoiceActivity;
    if (!m_peers.expectsLiveGate() || gateWorks) {
        clear(notifyClear);
        return;
    }
    if (m_gateOffSince)
        return;
    m_gateOffSince = m_clock.now();
    m_armTimer.start(degradedArmMs, [this] {
        const SpeechGateSource now = m_peers.gateSource();
        if (!m_gateOffSince || !m_peers.expectsLiveGate()
            || (now != SpeechGateSource::off && now != SpeechGateSource::rmsFallback))
            return;
        setDegraded(true);
        m_peers.changed();
    });
}

void IslandSpeechGateWatch::clear(bool notify)
{
    m_gateOffSince.reset();
    m_armTimer.cancel();
    if (!m_degraded && !m_restartInFlight)
        return;
    m_restartInFlight = false;
    setDegraded(false);
    if (notify)
        m_peers.changed();
}

void IslandSpeechGateWatch::requestRestart()
{
    if (m_restartInFlight)
        return;
    m_restartInFlight = true;
    m_peers.restart();
    m_peers.changed();
    // Not kept: a restart that never settles frees the satellite after its time.
    m_clock.schedule(restartSettleMs, this, [this] {
        if (!m_restartInFlight)
            return;
        m_restartInFlight = false;
        m_peers.changed();
    });
}

void IslandSpeechGateWatch::reset()
{
    m_armTimer.cancel();
    m_gateOffSince.reset();
    m_restartInFlight = false;
    setDegraded(false);
}
