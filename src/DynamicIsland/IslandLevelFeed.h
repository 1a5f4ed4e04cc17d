// The two level streams the island's meters follow: the hotkey recording's level and elapsed
// time, and the ambient microphone's level, each taken at most once a window (the first at once,
// the latest of those within a window at its end), and the ambient level last heard.
#pragma once

#include "Core/Clock.h"
#include "DynamicIsland/IslandState.h"
#include "DynamicIsland/IslandThrottle.h"

#include <QObject>

#include <functional>

class AppState;
class HotkeyCaptureService;
class IslandContinuousCapture;
class IslandLevelStore;

class IslandLevelFeed final : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 hotkeyThrottleMs = 40;
    static constexpr qint64 ambientThrottleMs = 80;

    struct Peers {
        // The island state shown now.
        std::function<const IslandState &()> shown;
        // Seconds since the always-on capture began.
        std::function<double()> captureSeconds;
        // An ambient level is about to be taken: the microphone delivers.
        std::function<void()> ambientHeard;
        // The island works out its state again.
        std::function<void()> recompute;
    };

    // Each reference outlives the feed.
    IslandLevelFeed(Clock &clock, AppState &appState, HotkeyCaptureService &hotkeyCapture,
                    IslandContinuousCapture &continuous, IslandLevelStore &levels, Peers peers,
                    QObject *parent = nullptr);

    [[nodiscard]] float ambientLevel() const { return m_ambientLevel; }

    void hotkeyLevelDelivered();
    void ambientLevelDelivered(float level);
    // The ambient level and the meters back to 0.
    void reset();

private:
    void takeAmbientLevel(float level);
    // False when the island shows no recording the level belongs to.
    bool updateListeningLevel(float level);

    AppState &m_appState;
    HotkeyCaptureService &m_hotkeyCapture;
    IslandContinuousCapture &m_continuous;
    IslandLevelStore &m_levels;
    Peers m_peers;
    float m_ambientLevel = 0;
    IslandThrottle m_hotkeyThrottle;
    IslandThrottle m_ambientThrottle;
};
