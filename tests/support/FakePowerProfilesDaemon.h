// power-profiles-daemon's degradation and active-profile properties on a bus the test owns: read
// with Get, changed with PropertiesChanged, as the daemon does on the system bus.
#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QVariantMap>

// QtDBus answers Get from the Q_PROPERTY getters, under the interface named in the class info. The
// properties have no notify signal, so each setter announces its change itself.
class FakePowerProfilesDaemon final : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "net.hadess.PowerProfiles")
    Q_PROPERTY(QString PerformanceDegraded READ performanceDegraded)
    Q_PROPERTY(QString ActiveProfile READ activeProfile)

public:
    static constexpr char service[] = "net.hadess.PowerProfiles";
    static constexpr char path[] = "/net/hadess/PowerProfiles";

    explicit FakePowerProfilesDaemon(QDBusConnection bus, QString degraded = {})
        : m_bus(std::move(bus))
        , m_degraded(std::move(degraded))
    {
    }
    // Takes the object and the name off the bus, so that a later fake can register them on the
    // same connection.
    ~FakePowerProfilesDaemon() override
    {
        m_bus.unregisterObject(QString::fromLatin1(path));
        m_bus.unregisterService(QString::fromLatin1(service));
    }

    // False when the bus would not take the name or the object.
    bool start()
    {
        // The object goes first, so a client that sees the name appear already finds the
        // properties behind it. If it is refused, the name is not asked for.
        return m_bus.registerObject(QString::fromLatin1(path), this, QDBusConnection::ExportAllProperties)
            && m_bus.registerService(QString::fromLatin1(service));
    }
    [[nodiscard]] QString performanceDegraded() const { return m_degraded; }
    [[nodiscard]] QString activeProfile() const { return m_activeProfile; }
    void setDegraded(const QString &degraded)
    {
        // Stored before it is announced, so a client that reads the property on the signal gets
        // the new value. Setting the same value again is announced too.
        m_degraded = degraded;
        announce(QStringLiteral("PerformanceDegraded"), degraded);
    }
    // "power-saver", "balanced" or "performance".
    void setActiveProfile(const QString &profile)
    {
        m_activeProfile = profile;
        announce(QStringLiteral("ActiveProfile"), profile);
    }

private:
    void announce(const QString &property, const QString &value)
    {
        QDBusMessage changed = QDBusMessage::createSignal(QString::fromLatin1(path),
                                                          QStringLiteral("org.freedesktop.DBus.Properties"),
                                                          QStringLiteral("PropertiesChanged"));
        // The signal's arguments in order: the interface, which here has the same name as the
        // service, the changed values, and the properties named without a value, of which there
        // are none.
        changed << QString::fromLatin1(service) << QVariantMap{{property, value}} << QStringList();
        m_bus.send(changed);
    }

    QDBusConnection m_bus;
    QString m_degraded;
    QString m_activeProfile = QStringLiteral("balanced");
};
