// A private headless PulseAudio server for one test executable: its own socket and runtime folder,
// pipe sources loaded and unloaded on demand, fed through their fifos, paused and stopped by pid.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

class PulseTestServer
{
public:
    PulseTestServer();
    // Stops the server (resuming it first if it was paused).
    ~PulseTestServer();

    PulseTestServer(const PulseTestServer &) = delete;
    PulseTestServer &operator=(const PulseTestServer &) = delete;

    // Starts the server and waits until it answers; false (with the reason) when it cannot.
    bool start(QString *error = nullptr);
    [[nodiscard]] bool isRunning() const;
    // The address clients connect to ("unix:/…/native").
    [[nodiscard]] QString address() const;
    [[nodiscard]] qint64 pid() const;

    // Loads a capture source fed from a fifo (s16le); `properties` become source_properties
    // (e.g. "device.bus=bluetooth device.form_factor=headset"). The module index, or none.
    std::optional<int> loadPipeSource(const QString &name, const QString &properties = {}, int rate = 16000,
                                      int channels = 1);
    // A null sink (an output device), with its monitor source.
    std::optional<int> loadNullSink(const QString &name, const QString &properties = {});
    bool unloadModule(int index);
    [[nodiscard]] QString fifoPath(const QString &sourceName) const;
    // Writes raw samples into a pipe source's fifo.
    bool feed(const QString &sourceName, const QByteArray &samples);

    // Runs pactl against this server; its standard output, or none when it failed.
    std::optional<QString> pactl(const QStringList &arguments, int timeoutMs = 5000) const;

    // SIGSTOP / SIGCONT: a server that hangs without closing its socket.
    void pause();
    void resume();

private:
    std::optional<int> loadModule(const QStringList &arguments);

    QTemporaryDir m_dir;
    QProcess m_process;
    bool m_paused = false;
};
