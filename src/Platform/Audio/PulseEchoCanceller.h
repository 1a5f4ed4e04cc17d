// Echo cancellation through the sound server's echo-cancel module: an echo-cancel source the user
// already runs is reused; otherwise one of ours is loaded for a capture and unloaded after it, and
// ones a crashed run of ours left behind are removed first, so the user's sound server keeps only
// what the user set up. Its own connection; every operation is bounded in time.
#pragma once

#include "Platform/Audio/EchoCanceller.h"

#include <QMutex>
#include <QSet>

#include <memory>

class PulseEchoCanceller final : public EchoCanceller
{
public:
    // Every source of ours is named with this prefix.
    static constexpr char sourcePrefix[] = "nolvar_echo_cancel";
    static constexpr int operationTimeoutMs = 1500;

    // `server` is a server address; empty means the session's own server.
    explicit PulseEchoCanceller(const QString &server = {});
    ~PulseEchoCanceller() override;

    [[nodiscard]] Outcome<Source, QString> acquire(const QString &masterName) override;
    void release(const Source &source) override;

    // Removes sources of ours that no capture of this run holds; how many went.
    int removeLeftovers();

private:
    struct Connection;

    [[nodiscard]] bool connect();
    int removeLeftoversLocked();

    QByteArray m_server;
    QMutex m_lock;
    std::unique_ptr<Connection> m_connection;
    // Module indices of the sources this run loaded and still holds.
    QSet<quint32> m_ownModules;
    quint64 m_nextSerial = 1;
};
