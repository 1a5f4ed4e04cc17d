/*
 * Keeps one registration per service identifier and rebuilds a sorted snapshot list from the
 * services' current health. A health change is queued to deliver(), which drops repeats and
 * otherwise triggers refreshSnapshot(). The overall health and the readiness are derived from that
 * stored list, so they reflect a change only after its queued delivery has run. restartService()
 * works on the registrations directly and leaves the list to follow through the same health
 * signals.
 */
#include "Health/ServiceHealthCoordinator.h"

#include "Core/Clock.h"
#include "Health/DictationReadinessPolicy.h"
#include "Health/ServiceID.h"

#include <QCoreApplication>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{
class UnknownPermissions final : public PermissionStatusReader
{
public:
    PermissionStatus runtimeStatus(Permission) const override { return PermissionStatus::Unknown; }
    MicrophonePermissionState microphoneState() const override { return MicrophonePermissionState::Unknown; }
};
}

ServiceHealthCoordinator::ServiceHealthCoordinator(Clock &clock, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
{
    qRegisterMetaType<ServiceHealth>();
}

ServiceHealthCoordinator::~ServiceHealthCoordinator() = default;

void ServiceHealthCoordinator::registerService(ManagedService &service)
{
    const QString serviceID = service.serviceID();
    // Matching uses the stored identifier, so it also finds a registration whose service is
    // already destroyed. Erasing it deletes its subscription, which ends the old health stream
    // before the new one begins.
    std::erase_if(m_registrations, [&](const auto &registration) { return registration->serviceID == serviceID; });

    auto registration = std::make_unique<Registration>();
    registration->service = &service;
    registration->serviceID = serviceID;
    registration->subscription = std::make_unique<QObject>();
    // The vector holds pointers, so its growth does not move the Registration, and raw stays
    // valid. The lambdas use the subscription as context, and it dies with the Registration they
    // refer to.
    Registration *raw = registration.get();
    QObject *subscription = raw->subscription.get();

    // Every value reaches the registry on a later turn of the main thread, whatever thread the
    // service changed on; the stream starts with the health at subscription.
    connect(&service, &ManagedService::currentHealthChanged, subscription,
            [this, raw](const ServiceHealth &health) { deliver(*raw, health); }, Qt::QueuedConnection);
    // Connecting before reading the health means that a change in between is queued rather than
    // missed; if both carry the same value, deliver() drops the second.
    QMetaObject::invokeMethod(subscription, [this, raw, health = service.currentHealth()] { deliver(*raw, health); },
                              Qt::QueuedConnection);

    m_registrations.push_back(std::move(registration));
    refreshSnapshot();
}

void ServiceHealthCoordinator::deliver(Registration &registration, const ServiceHealth &health)
{
    // lastDelivered starts empty, so the first delivery passes even though registration has
    // already refreshed the list. Running, Running, Degraded therefore causes two refreshes.
    if (registration.lastDelivered == health)
        return;
    registration.lastDelivered = health;
    if (registration.service)
        refreshSnapshot();
}

void ServiceHealthCoordinator::refreshSnapshot()
{
    const QDateTime now = m_clock.now();
    QList<ServiceHealthSnapshot> fresh;
    for (const auto &registration : m_registrations) {
        ManagedService *service = registration->service.data();
        // A destroyed service leaves a null QPointer. Its registration remains, but its entry
        // drops out of the list at this rebuild.
        if (service == nullptr)
            continue;
        ServiceHealthSnapshot snapshot;
        snapshot.serviceID = service->serviceID();
        snapshot.displayName = service->displayName();
        snapshot.displayDescription = service->displayDescription();
        // The health is read afresh, so a delivered value serves only as a trigger and may already
        // be older than what is listed.
        snapshot.health = service->currentHealth();
        snapshot.observedAt = now;
        fresh.append(snapshot);
    }
    std::stable_sort(fresh.begin(), fresh.end(),
                     [](const ServiceHealthSnapshot &a, const ServiceHealthSnapshot &b) { return a.serviceID < b.serviceID; });
    m_snapshots = fresh;
    Q_EMIT snapshotsChanged();
}

ServiceHealth ServiceHealthCoordinator::overallHealth() const
{
    using Kind = ServiceHealth::Kind;
    // The list is sorted by identifier, so among several services of one kind the lowest
    // identifier wins: with "a" and "b" both failed, the health of "a" is reported.
    const auto first = [this](Kind kind) {
        return std::find_if(m_snapshots.cbegin(), m_snapshots.cend(),
                            [kind](const ServiceHealthSnapshot &snapshot) { return snapshot.health.kind() == kind; });
    };
    // Severity decides before order. A fatal state gives a general text, whereas a failed or
    // degraded service passes on its own text and any retry delay.
    if (first(Kind::Fatal) != m_snapshots.cend())
        return ServiceHealth::fatal(QCoreApplication::translate("ServiceHealth", "One or more services in fatal state"));
    if (auto failed = first(Kind::Failed); failed != m_snapshots.cend())
        return failed->health;
    if (auto degraded = first(Kind::Degraded); degraded != m_snapshots.cend())
        return degraded->health;
    // An empty list counts as all running. One service not started among running ones makes the
    // whole not started.
    const bool allRunning = std::all_of(m_snapshots.cbegin(), m_snapshots.cend(),
                                        [](const ServiceHealthSnapshot &snapshot) { return snapshot.health.kind() == Kind::Running; });
    return allRunning ? ServiceHealth::running() : ServiceHealth::notStarted();
}

DictationReadiness ServiceHealthCoordinator::readinessForMode(AlwaysListenMode mode, const PermissionStatusReader &permissions) const
{
    return DictationReadinessPolicy::readiness(mode, m_snapshots, permissions);
}

DictationReadiness ServiceHealthCoordinator::readinessForMode(AlwaysListenMode mode) const
{
    for (const auto &registration : m_registrations) {
        if (registration->serviceID != QLatin1StringView(ServiceID::permissionWatcher))
            continue;
        // The cast crosses from ManagedService to the reader interface. It gives null when the
        // service is destroyed or does not implement that interface, and the unknown reader below
        // is then used.
        if (const auto *reader = dynamic_cast<const PermissionStatusReader *>(registration->service.data()))
            return readinessForMode(mode, *reader);
    }
    return readinessForMode(mode, UnknownPermissions());
}

QCoro::Task<bool> ServiceHealthCoordinator::restartService(const QString &serviceID)
{
    // serviceID is a reference and is used only before the co_await, as the caller's string may be
    // gone when the coroutine resumes.
    const auto found = std::find_if(m_registrations.cbegin(), m_registrations.cend(),
                                    [&](const auto &registration) { return registration->serviceID == serviceID; });
    if (found == m_registrations.cend())
        co_return false;
    // Copied out of the registration, because a registerService() call during the restart may
    // erase the entry the iterator points to.
    QPointer<ManagedService> service = (*found)->service;
    if (!service)
        co_return false;
    co_await service->restart();
    // This reports that restart() has finished, not that the service is healthy afterwards.
    co_return true;
}
