// The service-health pane: the overall health and one row per registered service with its badge,
// and the restart of a failed one, whose button stays busy until 2.5 s after the restart returned.
#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class Clock;
class ServiceHealthCoordinator;

class ServiceHealthPaneModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // kind ("running", "notStarted", "degraded", "failed" or "fatal") and label of all services.
    Q_PROPERTY(QString overallKind READ overallKind NOTIFY changed)
    Q_PROPERTY(QString overallLabel READ overallLabel NOTIFY changed)
    // id, name, description, kind, badge, error (of a failure), restartable and restarting of each
    // registered service, in the registry's order.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)

public:
    static constexpr qint64 restartSettleMs = 2500;

    explicit ServiceHealthPaneModel(QObject *parent = nullptr);
    ServiceHealthPaneModel(ServiceHealthCoordinator *coordinator, Clock &clock, QObject *parent = nullptr);

    [[nodiscard]] QString overallKind() const;
    [[nodiscard]] QString overallLabel() const;
    [[nodiscard]] QVariantList rows() const;

    // Ignored while that service's restart is still settling.
    Q_INVOKABLE void restart(const QString &serviceID);

Q_SIGNALS:
    void changed();

private:
    QPointer<ServiceHealthCoordinator> m_coordinator;
    Clock &m_clock;
    QSet<QString> m_restarting;
};
