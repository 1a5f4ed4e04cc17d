// Echo cancellation through the sound server's echo-cancel module: an echo-cancel source the user
// already runs is reused; otherwise one of ours is loaded for a capture and unloaded after it, and
// ones a crashed run of ours left behind are removed as it is made and before each load of ours, so
// the user's sound server keeps only what the user set up. A source of ours is named after the
// process that made it: one whose maker is still connected to the server as this application
// belongs to a running copy and stays. Its own connection; every operation is bounded in time.
#pragma once

#include "Platform/Audio/EchoCanceller.h"

#include <QMutex>
#include <QSet>

#include <memory>
#include <thread>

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

    // Removes sources of ours that neither a capture of this run nor another running copy holds;
    // how many went. Waits for the removal the canceller starts with first.
    int removeLeftovers();

private:
    struct Connection;

    [[nodiscard]] bool connect();
    int removeLeftoversLocked();
    void awaitStartingSweep();

    QByteArray m_server;
    QMutex m_lock;
    std::unique_ptr<Connection> m_connection;
    // Module indices of the sources this run loaded and still holds.
    QSet<quint32> m_ownModules;
    quint64 m_nextSerial = 1;
    // A crashed run's canceller is removed when we start, whether or not an echo-cancelled capture
    // ever follows; off the caller's thread, since the server may be slow to answer.
    QMutex m_sweepLock;
    std::thread m_startingSweep;
};
