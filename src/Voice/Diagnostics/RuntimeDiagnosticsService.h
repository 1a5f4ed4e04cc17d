// Snapshots of the listening machinery in the event log while a user is signed in: at start,
// 0.15 s after the application in front changes (a burst of switches gives one, for the last) and
// every 30 s. It only reads the services it describes. The microphone's name is never written:
// the event log does not know it for a device name.
#pragma once

#include "Core/Clock.h"
#include "Health/AlwaysListenMode.h"
#include "Voice/Diagnostics/RuntimeSnapshotReadings.h"

#include <QMetaObject>
#include <QObject>
#include <QVariantMap>

#include <functional>
#include <optional>

class EventLog;
class Workspace;
struct RunningApplication;

class RuntimeDiagnosticsService final : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 periodicIntervalMs = 30'000;
    static constexpr qint64 activationDelayMs = 150;

    // Each is asked when a snapshot is written.
    struct Sources {
        std::function<AlwaysListenMode()> globalMode;
        // The listening mode stored for one application, as its raw text; none when unset.
        std::function<std::optional<QString>(const QString &host)> perAppOverride;
        std::function<AlwaysListenMode(const QString &host)> effectiveMode;
        std::function<RuntimeSnapshotReadings()> readings;
    };

    RuntimeDiagnosticsService(EventLog &log, Workspace &workspace, Clock &clock, Sources sources,
                              QObject *parent = nullptr);
    ~RuntimeDiagnosticsService() override;

    // GUI thread. Writes a "launch" snapshot and begins the others; a second start does nothing.
    void start();
    // GUI thread. Ends them, a snapshot still waiting for its delay included; safe when stopped.
    void stop();
    [[nodiscard]] bool isRunning() const { return m_running; }

    // GUI thread. One snapshot now. `trigger` names its cause ("launch", "frontmost_changed",
    // "periodic"); without an explicit host it describes the application in front ("unknown"
    // when there is none).
    void dumpNow(const QString &trigger, const std::optional<QString> &explicitHost = std::nullopt);

private:
    void applicationActivated(const RunningApplication &application);
    void cancelPendingDump();

    EventLog &m_log;
    Workspace &m_workspace;
    Clock &m_clock;
    Sources m_sources;
    bool m_running = false;
    QMetaObject::Connection m_activationObserver;
    std::optional<Clock::TimerId> m_periodicTimer;
    std::optional<Clock::TimerId> m_pendingDump;
};
