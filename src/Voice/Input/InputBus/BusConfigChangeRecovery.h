// The primary engine's configuration changes: the quiet window after each start, the delay a newer
// change replaces, and the spacing between the rebuilds the changes force.
#pragma once

#include <QMetaObject>
#include <QString>

#include <functional>
#include <optional>

class AudioEngine;
class Clock;
class EventLog;
class QObject;

class BusConfigChangeRecovery
{
public:
    struct Peers {
        // The bus is not shutting down and `engine` is still its primary engine.
        std::function<bool(const AudioEngine *engine)> isCurrentEngine;
        // A change deserves the delayed look: the bus is awake and runs or has lanes to serve.
        std::function<bool()> mayLook;
        // The delayed look may still rebuild: the engine is up with its tap and subscribers.
        std::function<bool()> mayRebuild;
        // Input, format and a running engine as before the change.
        std::function<bool()> routeUnchanged;
        // The current route's input, empty without one.
        std::function<QString()> inputUID;
        std::function<bool()> inputIsBluetooth;
        std::function<void()> rebuild;
    };

    // `context` owns the timer and the engine observer.
    BusConfigChangeRecovery(Peers peers, Clock &clock, EventLog &log, QObject &context);

    // Changes an engine reports within the window after a start or rebuild are its own doing.
    void openQuietWindow();
    // Follows `engine`'s changes instead of the previous engine's.
    void watch(AudioEngine *engine);
    void stopWatching();
    void cancelPending();

private:
    void scheduleLook();
    void look();

    Peers m_peers;
    Clock &m_clock;
    EventLog &m_log;
    QObject &m_context;
    std::optional<qint64> m_ignoreUntil;
    std::optional<qint64> m_lastRebuildAt;
    std::optional<quint64> m_pending;
    QMetaObject::Connection m_observer;
};
