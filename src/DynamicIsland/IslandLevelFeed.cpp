/*
 * Passes two throttled level streams to the level store and picks the meter by what the island
 * shows and which recording runs. Hotkey ticks carry no value and read the service late, while
 * ambient ticks bring their level along. During an always-on capture the level goes to the
 * listening meter, otherwise to the armed one.
 */
#include "DynamicIsland/IslandLevelFeed.h"

#include "AppState/AppState.h"
#include "DynamicIsland/IslandContinuousCapture.h"
#include "DynamicIsland/IslandLevelStore.h"
#include "Voice/Input/Capture/HotkeyCaptureService.h"

#include <algorithm>

IslandLevelFeed::IslandLevelFeed(Clock &clock, AppState &appState, HotkeyCaptureService &hotkeyCapture,
                                 IslandContinuousCapture &continuous, IslandLevelStore &levels, Peers peers,
                                 QObject *parent)
    : QObject(parent)
    , m_appState(appState)
    , m_hotkeyCapture(hotkeyCapture)
    , m_continuous(continuous)
    , m_levels(levels)
    , m_peers(std::move(peers))
    , m_hotkeyThrottle(clock, this, hotkeyThrottleMs)
    , m_ambientThrottle(clock, this, ambientThrottleMs)
{
}

void IslandLevelFeed::hotkeyLevelDelivered()
{
    // The service's latest level and time are read when the delivery goes.
    m_hotkeyThrottle.offer([this] {
        // Checked when the throttled call runs, so a tick held back until after the recording
        // leaves the meter alone.
        if (m_appState.dictationPhase().is(DictationPhase::Kind::listening))
            m_levels.updateListening(m_hotkeyCapture.elapsedSeconds(), m_hotkeyCapture.audioLevel());
    });
}

void IslandLevelFeed::ambientLevelDelivered(float level)
{
    m_ambientThrottle.offer([this, level] { takeAmbientLevel(level); });
}

void IslandLevelFeed::reset()
{
    m_ambientLevel = 0;
    m_levels.reset();
}

void IslandLevelFeed::takeAmbientLevel(float level)
{
    // Called before shown() is read below, so a state change it causes already counts for this
    // level.
    m_peers.ambientHeard();
    m_ambientLevel = level;
    if (m_continuous.isCapturing()) {
        // The capture runs but the island does not show it yet; this level is not drawn, only kept
        // in m_ambientLevel.
        if (!updateListeningLevel(level))
            m_peers.recompute();
        return;
    }
    if (m_peers.shown().is(IslandState::Kind::alwaysOnArmed))
        m_levels.updateArmed(level);
}

bool IslandLevelFeed::updateListeningLevel(float level)
{
    if (!m_peers.shown().is(IslandState::Kind::listening))
        return false;
    const DictationPhase phase = m_appState.dictationPhase();
    if (phase.is(DictationPhase::Kind::listening)) {
        // The louder source wins: 0.2 from the phase and 0.5 from the microphone show as 0.5.
        m_levels.updateListening(phase.elapsed(), std::max(phase.level(), level));
        return true;
    }
    // With the phase idle, the recording shown is the always-on one, so its own clock supplies the
    // time.
    if (phase.is(DictationPhase::Kind::idle) && m_continuous.isCapturing()) {
        m_levels.updateListening(m_peers.captureSeconds(), level);
        return true;
    }
    return false;
}
