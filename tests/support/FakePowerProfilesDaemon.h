// power-profiles-daemon's degradation property on a bus the test owns: read with Get, changed
// with PropertiesChanged, as the daemon does on the system bus.
#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QVariantMap>

class FakePowerProfilesDaemon final : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "net.hadess.PowerProfiles")
    Q_PROPERTY(QString PerformanceDegraded READ performanceDegraded)

public:
    static constexpr char service[] = "net.hadess.PowerProfiles";
    static constexpr char path[] = "/net/hadess/PowerProfiles";

    explicit FakePowerProfilesDaemon(QDBusConnection bus, QString degraded = {})
        : m_bus(std::move(bus))
        , m_degraded(std::move(degraded))
    {
    }
    ~FakePowerProfilesDaemon() override
    {
        m_bus.unregisterObject(QString::fromLatin1(path));
        m_bus.unregisterService(QString::fromLatin1(service));
    }

    // False when the bus would not take the name or the object.
    bool start()
    {
        return m_bus.registerObject(QString::fromLatin1(path), this, QDBusConnection::ExportAllProperties)
            && m_bus.registerService(QString::fromLatin1(service));
    }
    [[nodiscard]] QString performanceDegraded() const { return m_degraded; }
    void setDegraded(const QString &degraded)
    {
        m_degraded = degraded;
        QDBusMessage changed = QDBusMessage::createSignal(QString::fromLatin1(path),
                                                          QStringLiteral("org.freedesktop.DBus.Properties"),
                                                          QStringLiteral("PropertiesChanged"));
        changed << QString::fromLatin1(service) << QVariantMap{{QStringLiteral("PerformanceDegraded"), degraded}}
                << QStringList();
        m_bus.send(changed);
    }

private:
    QDBusConnection m_bus;
    QString m_degraded;
};
