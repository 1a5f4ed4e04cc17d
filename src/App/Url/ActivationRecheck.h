// What the application re-checks each time it becomes the active one: the forced-update gate,
// the four permissions (a missing grant is logged and reported; as revoked only once this run saw
// it in force), the input devices and, when hands-free listening is wanted, the listening route.
#pragma once

#include "Platform/Permissions/Permission.h"

#include <QObject>
#include <QSet>

#include <functional>

class DictationModeController;
class EventLog;
class FaultReporter;
class PermissionStatusReader;

class ActivationRecheck final : public QObject
{
    Q_OBJECT

public:
    struct Services {
        PermissionStatusReader &permissions;
        // False until the permission watcher has read the grants once after launch.
        std::function<bool()> permissionsReadOnce;
        DictationModeController &modes;
        // Asks the forced-update gate for a fresh verdict ("foreground").
        std::function<void()> refreshVersionGate;
        std::function<void()> refreshInputDevices;
        EventLog &eventLog;
        FaultReporter &faultReporter;
    };

    explicit ActivationRecheck(Services services, QObject *parent = nullptr);

    // The application became the active one. The gate and the device refresh run after this
    // returns, on the event loop.
    void applicationDidBecomeActive();

private:
    void checkPermissions();
    void refreshDevicesAndRoute();

    Services m_services;
    // The grants this run has seen in force: only those can have been revoked.
    QSet<Permission> m_seenGranted;
};
