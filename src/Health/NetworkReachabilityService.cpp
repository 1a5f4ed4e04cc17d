/*
 * Turns updates from a path monitor into reachability, interface kind and service health.
 * Construction creates the monitor and registers the service, but watching begins with start() or
 * restart(). Both connect the monitor before starting it, so an early first update is not lost.
 * Updates then arrive queued in apply(), the one place that changes reachability and interface.
 */
#include "Health/NetworkReachabilityService.h"

#include "Health/QtNetworkPathMonitor.h"
#include "Health/ServiceHealthCoordinator.h"
#include "Health/ServiceID.h"

#include <QCoreApplication>

// m_makeMonitor is declared before m_monitor and therefore initialised first; the factory must
// exist by the time m_monitor is created from it. Swapping the two members would break this.
NetworkReachabilityService::NetworkReachabilityService(ServiceHealthCoordinator &coordinator, MonitorFactory makeMonitor, QObject *parent)
    : ManagedService(QCoreApplication::translate("NetworkReachability", "Network"),
                     QCoreApplication::translate(
                         "NetworkReachability", "Detects offline / online transitions so the polish layer can degrade gracefully."),
                     parent)
    , m_makeMonitor(makeMonitor ? std::move(makeMonitor) : [] { return std::unique_ptr<NetworkPathMonitor>(new QtNetworkPathMonitor); })
    , m_monitor(m_makeMonitor())
{
    qRegisterMetaType<NetworkPath>();
    // Done in the constructor body, where this class's serviceID() override is already in effect.
    coordinator.registerService(*this);
}

NetworkReachabilityService::~NetworkReachabilityService()
{
    if (m_monitor)
        m_monitor->cancel();
}

QString NetworkReachabilityService::serviceID() const
{
    return QString::fromLatin1(ServiceID::networkReachability);
}

// The order of the tests is a ranking. Interfaces 0x3 (Wifi and WiredEthernet) give Wifi, a
// satisfied path with only Loopback gives Unknown, and an unsatisfied path gives None whatever its
// bits.
NetworkReachabilityService::InterfaceKind NetworkReachabilityService::classify(const NetworkPath &path)
{
    if (path.status != NetworkPath::Status::Satisfied)
        return InterfaceKind::None;
    if (path.uses(NetworkPath::Wifi))
        return InterfaceKind::Wifi;
    if (path.uses(NetworkPath::WiredEthernet))
        return InterfaceKind::Ethernet;
    if (path.uses(NetworkPath::Cellular))
        return InterfaceKind::Cellular;
    if (path.uses(NetworkPath::Other))
        return InterfaceKind::Other;
    return InterfaceKind::Unknown;
}

void NetworkReachabilityService::start()
{
    // Health doubles as the started flag, so start() also does nothing after a restart().
    if (currentHealth().kind() != ServiceHealth::Kind::NotStarted)
        return;
    attach(*m_monitor);
    m_monitor->start();
    // An update emitted during start() on this thread is still queued here, so an offline path
    // replaces this running state and not the reverse.
    setCurrentHealth(ServiceHealth::running());
}

QCoro::Task<> NetworkReachabilityService::restart()
{
    if (m_monitor)
        m_monitor->cancel();
    // The assignment destroys the previous monitor, which was cancelled just above.
    m_monitor = m_makeMonitor();
    attach(*m_monitor);
    m_monitor->start();
    setCurrentHealth(ServiceHealth::running());
    co_return;
}

void NetworkReachabilityService::attach(NetworkPathMonitor &monitor)
{
    // Each update is applied on a later turn of the main thread, whatever thread it came from.
    connect(&monitor, &NetworkPathMonitor::pathUpdated, this, &NetworkReachabilityService::apply, Qt::QueuedConnection);
}

void NetworkReachabilityService::apply(const NetworkPath &path)
{
    const bool reachable = path.status == NetworkPath::Status::Satisfied;
    const InterfaceKind kind = classify(path);
    const ServiceHealth health = reachable ? ServiceHealth::running()
                                           : ServiceHealth::degraded(QCoreApplication::translate("NetworkReachability", "Offline"));
    if (m_isReachable != reachable) {
        m_isReachable = reachable;
        Q_EMIT isReachableChanged(reachable);
    }
    if (m_interface != kind) {
        m_interface = kind;
        Q_EMIT interfaceChanged(kind);
    }
    // Published last, so listeners to the health signal already read the new reachability and
    // interface. Since those start as true and Unknown, a first Wifi path announces only the
    // interface.
    setCurrentHealth(health);
}
