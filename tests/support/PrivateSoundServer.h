// A headless PulseAudio of one test's own (own runtime folder and socket), for tests that make
// devices appear and vanish without reaching any other test.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

class PrivateSoundServer
{
public:
    PrivateSoundServer() = default;
    ~PrivateSoundServer();
    PrivateSoundServer(const PrivateSoundServer &) = delete;
    PrivateSoundServer &operator=(const PrivateSoundServer &) = delete;

    // Whether pulseaudio and pactl are installed.
    [[nodiscard]] static bool isInstalled();

    // Starts the server and waits until it answers; false when it did not within `timeoutMs`.
    bool start(int timeoutMs = 10'000);
    void stop();

    // What clients set as PULSE_SERVER ("unix:<socket>").
    [[nodiscard]] QString address() const;
    // The process environment with this server as the one to use.
    [[nodiscard]] QProcessEnvironment environment() const;
    // Runs pactl against this server; true when it succeeded.
    bool pactl(const QStringList &arguments) const;

private:
    [[nodiscard]] QString runtimeFolder() const;

    QTemporaryDir m_dir;
    QProcess m_server;
};
