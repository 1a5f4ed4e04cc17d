// Whether the machine saves power now: power-profiles-daemon's active profile, read once and
// followed as the daemon announces changes. Where no daemon runs, it never saves power.
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

class QDBusMessage;

class LinuxPowerProfile final : public QObject
{
    Q_OBJECT

public:
    // `bus` is where power-profiles-daemon may run, the system bus in the app (a disconnected
    // bus: it is not asked).
    explicit LinuxPowerProfile(const QDBusConnection &bus, QObject *parent = nullptr);

    // The active profile is "power-saver".
    [[nodiscard]] bool isPowerSaver() const { return m_activeProfile == QStringLiteral("power-saver"); }
    // Empty until the daemon answered.
    [[nodiscard]] QString activeProfile() const { return m_activeProfile; }

Q_SIGNALS:
    void powerSaverChanged(bool powerSaver);

private Q_SLOTS:
    void onPropertiesChanged(const QDBusMessage &change);

private:
    void apply(const QString &profile);

    QDBusConnection m_bus;
    QString m_activeProfile;
};
