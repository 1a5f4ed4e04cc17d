// The registry of managed services: follows their health, keeps the sorted snapshot list,
// derives the overall health and each listening mode's readiness, and restarts by identifier.
#pragma once

#include "Health/AlwaysListenMode.h"
#include "Health/DictationReadiness.h"
#include "Health/ManagedService.h"
#include "Health/PermissionStatusReader.h"
#include "Health/ServiceHealthSnapshot.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QCoro/QCoroTask>

#include <memory>
#include <optional>
#include <vector>

class Clock;

class ServiceHealthCoordinator final : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<ServiceHealthSnapshot> snapshots READ snapshots NOTIFY snapshotsChanged)

public:
    // Main thread only.
    explicit ServiceHealthCoordinator(Clock &clock, QObject *parent = nullptr);
    ~ServiceHealthCoordinator() override;

    // Follows `service` (without keeping it alive), replacing an earlier registration with the
    // same identifier. The service is listed in snapshots() when this returns.
    void registerService(ManagedService &service);

    // Always sorted ascending by service identifier.
    [[nodiscard]] QList<ServiceHealthSnapshot> snapshots() const { return m_snapshots; }
    [[nodiscard]] ServiceHealth overallHealth() const;

    // Readiness with the live permission reads of `permissions`.
    [[nodiscard]] DictationReadiness readinessForMode(AlwaysListenMode mode, const PermissionStatusReader &permissions) const;
    // Readiness with the permission watcher that registered itself here; without one every
    // permission reads as unknown (and the missing watcher already makes every mode fail).
    [[nodiscard]] DictationReadiness readinessForMode(AlwaysListenMode mode) const;

    // True when a live service with that identifier was found and its restart has finished.
    QCoro::Task<bool> restartService(const QString &serviceID);

Q_SIGNALS:
    // Emitted on every assignment, also one that leaves the list as it was.
    void snapshotsChanged();

private:
    struct Registration {
        QPointer<ManagedService> service;
        QString serviceID;
        // Owns the connections of the health stream; deleting it cancels them and any
        // delivery still queued.
        std::unique_ptr<QObject> subscription;
        std::optional<ServiceHealth> lastDelivered;
    };

    void deliver(Registration &registration, const ServiceHealth &health);
    void refreshSnapshot();

    Clock &m_clock;
    QList<ServiceHealthSnapshot> m_snapshots;
    std::vector<std::unique_ptr<Registration>> m_registrations;
};
