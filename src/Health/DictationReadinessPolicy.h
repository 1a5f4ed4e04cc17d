// How the readiness of a listening mode follows from the services' health, the permission
// statuses and the network.
#pragma once

#include "Health/AlwaysListenMode.h"
#include "Health/DictationReadiness.h"
#include "Platform/Permissions/Permission.h"
#include "Health/PermissionStatusReader.h"
#include "Health/ServiceHealthSnapshot.h"

#include <QList>
#include <QSet>

namespace DictationReadinessPolicy
{
[[nodiscard]] QSet<QString> requiredServices(AlwaysListenMode mode);
// The permissions that can explain why a service fails, in the order they are looked at.
[[nodiscard]] QList<Permission> permissionsFor(const QString &serviceID);
// The degraded reason with which the sound classifier says it is still warming up ("Warming up"
// in the interface language); the classifier reports exactly this text.
[[nodiscard]] QString soundClassifierWarmingUpReason();

// `snapshots` in ascending service-identifier order, as the coordinator keeps them.
[[nodiscard]] DictationReadiness readiness(AlwaysListenMode mode, const QList<ServiceHealthSnapshot> &snapshots,
                                           const PermissionStatusReader &permissions);
}
