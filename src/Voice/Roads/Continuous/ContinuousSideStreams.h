// The streams beside the always-on microphone: the secondary stream's lazy start on speech onset
// (called off by any stop that follows), its copy armed for each capture and handed over when the
// capture ends, and the secondary stream and the system-output monitor kept off in background
// always-on.
#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class AudioDeviceQueries;
class DualStreamSecondaryService;
class EventLog;
class SettingsStore;
class SystemAudioOutputMonitorService;

class ContinuousSideStreams final : public QObject
{
    Q_OBJECT

public:
    struct Peers {
        DualStreamSecondaryService &secondary;
        SystemAudioOutputMonitorService &outputMonitor;
        AudioDeviceQueries &deviceQueries;
        SettingsStore &settings;
        EventLog &log;
        // The application in front, named in the log lines.
        std::function<QString()> frontmost;
    };

    explicit ContinuousSideStreams(Peers peers);

    // Starts the secondary stream after the onset in hand has been handled, when it may run: the
    // utterance that wakes it records without it.
    void lazyStartSecondary();
    // A lazy start queued before this point does nothing.
    void cancelSecondaryStart();
    // For a capture of `host` into `primaryPath`: the secondary copy beside it, when the raw-audio
    // setting asks for one and the stream runs.
    void armSecondary(const QString &primaryPath, const QString &host);
    [[nodiscard]] const std::optional<QString> &armedSecondaryPath() const { return m_armedPath; }
    // The armed copy's finalize, disarmed; none when nothing was armed.
    [[nodiscard]] std::optional<QCoro::Task<std::optional<QString>>> takeSecondaryFinalize();

    // Each calls off a queued lazy start first.
    void stopSecondary(const QString &reason);
    void stopSecondaryIfRunning(const QString &reason);
    void stopSecondaryIfRunningOrCapturing(const QString &reason);
    // Stops it once the current events have been handled, whatever has happened by then.
    void stopSecondaryLater(const QString &reason);
    // Background always-on keeps the secondary stream off beside a live ambient microphone.
    void keepSecondaryOffInBackground(const QString &reason);

    void stopOutputMonitor(const QString &reason);
    // Background always-on keeps the system-output monitor off too.
    void keepOutputMonitorOffInBackground(const QString &reason);

private:
    Peers m_peers;
    quint64 m_startGeneration = 0;
    std::optional<QString> m_armedPath;
};
