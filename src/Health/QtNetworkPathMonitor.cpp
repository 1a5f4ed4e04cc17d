/*
 * Turns Qt's reachability and transport medium into NetworkPath values and emits them through
 * pathUpdated. start() connects both change signals to publish() and queues a first emission.
 * publish() ignores what the signals carry and reads both values again, so a path combines the
 * current reachability with the current medium. cancel() drops the connections and clears
 * m_running, which the queued first emission checks. The loaded backend belongs to the process and
 * stays loaded after cancel().
 */
#include "Health/QtNetworkPathMonitor.h"

#include "Health/HealthLogging.h"

#include <QTimer>

bool QtNetworkPathMonitor::ensureBackend()
{
    // The result is computed on the first call and kept, so a failed load is not tried again by a
    // later start().
    static const bool loaded = [] {
        if (QNetworkInformation::instance() != nullptr || QNetworkInformation::loadDefaultBackend())
            return true;
        // The default on Linux is NetworkManager; without it another backend (GLib's network
        // monitor over netlink) still knows whether a route exists.
        const QStringList backends = QNetworkInformation::availableBackends();
        for (const QString &name : backends) {
            if (QNetworkInformation::loadBackendByName(name)) {
                qCInfo(lcHealth) << "network information from the" << name << "backend";
                return true;
            }
        }
        qCWarning(lcHealth) << "no network information backend could be loaded (available:"
                            << QNetworkInformation::availableBackends()
                            << "); the network is reported as reachable over an unknown interface";
        return false;
    }();
    return loaded;
}

NetworkPath QtNetworkPathMonitor::pathFrom(QNetworkInformation::Reachability reachability, QNetworkInformation::TransportMedium medium)
{
    using Reachability = QNetworkInformation::Reachability;
    NetworkPath path;
    // A link-local connection cannot reach the backend; an unknown answer is no evidence of being offline.
    path.status = (reachability == Reachability::Disconnected || reachability == Reachability::Local)
        ? NetworkPath::Status::Unsatisfied
        : NetworkPath::Status::Satisfied;
    // The medium is mapped independently of the status: Disconnected with WiFi gives Unsatisfied
    // over Wifi, while Site with Ethernet gives Satisfied over WiredEthernet.
    switch (medium) {
    case QNetworkInformation::TransportMedium::WiFi:
        path.interfaces = NetworkPath::Wifi;
        break;
    case QNetworkInformation::TransportMedium::Ethernet:
        path.interfaces = NetworkPath::WiredEthernet;
        break;
    case QNetworkInformation::TransportMedium::Cellular:
        path.interfaces = NetworkPath::Cellular;
        break;
    case QNetworkInformation::TransportMedium::Bluetooth:
        path.interfaces = NetworkPath::Other;
        break;
    case QNetworkInformation::TransportMedium::Unknown:
        break;
    }
    return path;
}

void QtNetworkPathMonitor::start()
{
    // A second start() would connect the signals again, and one change would then be published
    // twice.
    if (m_running)
        return;
    m_running = true;
    if (ensureBackend()) {
        QNetworkInformation *information = QNetworkInformation::instance();
        connect(information, &QNetworkInformation::reachabilityChanged, this, &QtNetworkPathMonitor::publish);
        connect(information, &QNetworkInformation::transportMediumChanged, this, &QtNetworkPathMonitor::publish);
    }
    // The first path, as a path monitor delivers one soon after it starts.
    QTimer::singleShot(0, this, [this] {
        // cancel() does not stop the pending timer, so this check keeps a path from being emitted
        // after it.
        if (m_running)
            publish();
    });
}

void QtNetworkPathMonitor::cancel()
{
    m_running = false;
    // The instance is shared by the process, so only connections to this receiver are removed. It
    // is null when no backend was loaded.
    if (QNetworkInformation *information = QNetworkInformation::instance())
        disconnect(information, nullptr, this, nullptr);
}

void QtNetworkPathMonitor::publish()
{
    const QNetworkInformation *information = QNetworkInformation::instance();
    if (information == nullptr) {
        Q_EMIT pathUpdated(pathFrom(QNetworkInformation::Reachability::Unknown, QNetworkInformation::TransportMedium::Unknown));
        return;
    }
    Q_EMIT pathUpdated(pathFrom(information->reachability(), information->transportMedium()));
}
