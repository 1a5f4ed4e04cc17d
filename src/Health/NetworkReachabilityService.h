// Whether the backend's network can be reached and over which kind of interface; a managed
// service that is degraded ("Offline") while it cannot.
#pragma once

#include "Health/ManagedService.h"
#include "Health/NetworkPath.h"
#include "Health/NetworkPathMonitor.h"

#include <functional>
#include <memory>

class ServiceHealthCoordinator;

class NetworkReachabilityService final : public ManagedService
{
    Q_OBJECT
    Q_PROPERTY(bool isReachable READ isReachable NOTIFY isReachableChanged)
    Q_PROPERTY(InterfaceKind interface READ interface NOTIFY interfaceChanged)

public:
    enum class InterfaceKind { Wifi, Ethernet, Cellular, Other, None, Unknown };
    Q_ENUM(InterfaceKind)

    using MonitorFactory = std::function<std::unique_ptr<NetworkPathMonitor>()>;

    // Registers itself with `coordinator`; does not start watching.
    explicit NetworkReachabilityService(ServiceHealthCoordinator &coordinator, MonitorFactory makeMonitor = {},
                                        QObject *parent = nullptr);
    ~NetworkReachabilityService() override;

    [[nodiscard]] static InterfaceKind classify(const NetworkPath &path);

    // Starts watching once; later calls change nothing.
    void start();

    [[nodiscard]] bool isReachable() const { return m_isReachable; }
    [[nodiscard]] InterfaceKind interface() const { return m_interface; }

    [[nodiscard]] QString serviceID() const override;
    // Replaces the monitor and reports running until its first path says otherwise.
    QCoro::Task<> restart() override;

Q_SIGNALS:
    void isReachableChanged(bool isReachable);
    void interfaceChanged(NetworkReachabilityService::InterfaceKind interface);

private:
    void attach(NetworkPathMonitor &monitor);
    void apply(const NetworkPath &path);

    MonitorFactory m_makeMonitor;
    std::unique_ptr<NetworkPathMonitor> m_monitor;
    bool m_isReachable = true;
    InterfaceKind m_interface = InterfaceKind::Unknown;
};
