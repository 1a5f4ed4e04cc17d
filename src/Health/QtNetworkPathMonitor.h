// Network path updates from the system through QNetworkInformation.
#pragma once

#include "Health/NetworkPathMonitor.h"

#include <QNetworkInformation>

class QtNetworkPathMonitor final : public NetworkPathMonitor
{
    Q_OBJECT

public:
    using NetworkPathMonitor::NetworkPathMonitor;

    // Loads the system's default backend (else any that loads) once per process; false when none does.
    static bool ensureBackend();
    // A path from Qt's view of the network. Without a backend (or with an unknown reachability)
    // the path counts as usable: nothing says the network is down.
    [[nodiscard]] static NetworkPath pathFrom(QNetworkInformation::Reachability reachability,
                                              QNetworkInformation::TransportMedium medium);

    void start() override;
    void cancel() override;

private:
    void publish();

    bool m_running = false;
};
