/*
 * Turns the coordinator's health snapshots into strings and row maps for QML, and runs restarts as
 * coroutines. Rows are rebuilt on each read from the coordinator and from the set of service IDs
 * being restarted, so a change to either has to be followed by the changed signal. A restart puts
 * its ID in that set, awaits the coordinator, then has the clock call back to take the ID out
 * again.
 */
#include "Companion/Settings/Panes/ServiceHealthPaneModel.h"

#include "Companion/Shared/CompanionServices.h"
#include "Companion/Settings/SettingsServices.h"
#include "Core/Clock.h"
#include "DesignSystem/DesignSystemServices.h"
#include "Health/ServiceHealthCoordinator.h"
#include "Localization/LocalizationController.h"

#include <QCoro/QCoroTask>

using namespace Qt::StringLiterals;

namespace
{
// These strings are what QML compares against, so they stay untranslated, unlike the display
// labels.
QString kindName(ServiceHealth::Kind kind)
{
    switch (kind) {
    case ServiceHealth::Kind::Running:
        return u"running"_s;
    case ServiceHealth::Kind::NotStarted:
        return u"notStarted"_s;
    case ServiceHealth::Kind::Degraded:
        return u"degraded"_s;
    case ServiceHealth::Kind::Failed:
        return u"failed"_s;
    case ServiceHealth::Kind::Fatal:
        return u"fatal"_s;
    }
    // Reached only by a value outside the cases above, so a new kind without a case would show as
    // not started.
    return u"notStarted"_s;
}

// With no coordinator the overall health reads as running, while rows() is empty.
ServiceHealth overall(const ServiceHealthCoordinator *coordinator)
{
    return coordinator ? coordinator->overallHealth() : ServiceHealth::running();
}

// The pointers, the ID and the callback are taken by value because the coroutine outlives its
// caller's stack frame; only the clock is a reference.
QCoro::Task<> restartThenSettle(QPointer<ServiceHealthCoordinator> coordinator, QString serviceID, Clock &clock,
                                QPointer<QObject> owner, std::function<void()> settled)
{
    if (coordinator)
        co_await coordinator->restartService(serviceID);
    // The model may have been destroyed during the await, and the callback captures it as a raw
    // pointer, so nothing is scheduled then.
    if (!owner)
        co_return;
    // Without a coordinator this is reached at once, so the row still stops being busy. If a
    // restart returns after 4 s, the callback is due at 6.5 s.
    clock.schedule(ServiceHealthPaneModel::restartSettleMs, owner, std::move(settled));
}
}

ServiceHealthPaneModel::ServiceHealthPaneModel(QObject *parent)
    : ServiceHealthPaneModel(SettingsServices::health(), DesignSystemServices::clock(), parent)
{
}

ServiceHealthPaneModel::ServiceHealthPaneModel(ServiceHealthCoordinator *coordinator, Clock &clock, QObject *parent)
    : QObject(parent)
    , m_coordinator(coordinator)
    , m_clock(clock)
{
    if (m_coordinator)
        connect(m_coordinator, &ServiceHealthCoordinator::snapshotsChanged, this, &ServiceHealthPaneModel::changed);
    if (LocalizationController *localization = CompanionServices::localization())
        connect(localization, &LocalizationController::localeChanged, this, &ServiceHealthPaneModel::changed);
}

QString ServiceHealthPaneModel::overallKind() const
{
    return kindName(overall(m_coordinator).kind());
}

QString ServiceHealthPaneModel::overallLabel() const
{
    return overall(m_coordinator).displayLabel();
}

QVariantList ServiceHealthPaneModel::rows() const
{
    QVariantList rows;
    if (!m_coordinator)
        return rows;
    for (const ServiceHealthSnapshot &snapshot : m_coordinator->snapshots()) {
        const ServiceHealth &health = snapshot.health;
        // Only these two kinds fill the error field; a degraded service has its badge but an empty
        // error.
        const bool failure = health.kind() == ServiceHealth::Kind::Failed || health.kind() == ServiceHealth::Kind::Fatal;
        rows.append(QVariantMap{{u"id"_s, snapshot.serviceID},
                                {u"name"_s, snapshot.displayName},
                                {u"description"_s, snapshot.displayDescription},
                                {u"kind"_s, kindName(health.kind())},
                                {u"badge"_s, health.displayLabel()},
                                {u"error"_s, failure ? health.text() : QString()},
                                {u"restartable"_s, health.isUserActionable()},
                                {u"restarting"_s, m_restarting.contains(snapshot.serviceID)}});
    }
    return rows;
}

void ServiceHealthPaneModel::restart(const QString &serviceID)
{
    if (m_restarting.contains(serviceID))
        return;
    // Inserted before the coroutine starts, so a second click finds the ID and returns, and the
    // signal below already shows the row as restarting. Other services can be restarted meanwhile.
    m_restarting.insert(serviceID);
    Q_EMIT changed();
    QCoro::Task<> running = restartThenSettle(m_coordinator, serviceID, m_clock, this, [this, serviceID] {
        m_restarting.remove(serviceID);
        Q_EMIT changed();
    });
    // A QCoro task starts at once and runs on after its Task object is gone, so leaving this
    // function does not cancel the restart.
    Q_UNUSED(running);
}
