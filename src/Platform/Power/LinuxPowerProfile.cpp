/*
 * Keeps the daemon's active profile and signals when power saving starts or stops. The first value
 * comes from an asynchronous Get, later ones from PropertiesChanged; both end in apply, the only
 * place that stores the profile. Until one arrives the profile is empty, which counts as not
 * saving power.
 */
#include "Platform/Power/LinuxPowerProfile.h"

#include "Platform/Power/PowerLogging.h"
#include "Platform/Power/PowerProfilesDaemonNames.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

using namespace Qt::StringLiterals;

LinuxPowerProfile::LinuxPowerProfile(const QDBusConnection &bus, QObject *parent)
    : QObject(parent)
    , m_bus(bus)
{
    if (!m_bus.isConnected())
        return;
    // Subscribed before the first read, so that a change between the two is not lost.
    m_bus.connect(QString::fromLatin1(PowerProfilesDaemonNames::service),
                  QString::fromLatin1(PowerProfilesDaemonNames::path),
                  QString::fromLatin1(PowerProfilesDaemonNames::propertiesInterface), u"PropertiesChanged"_s, this,
                  SLOT(onPropertiesChanged(QDBusMessage)));
    QDBusMessage get = QDBusMessage::createMethodCall(
        QString::fromLatin1(PowerProfilesDaemonNames::service), QString::fromLatin1(PowerProfilesDaemonNames::path),
        QString::fromLatin1(PowerProfilesDaemonNames::propertiesInterface), u"Get"_s);
    get << QString::fromLatin1(PowerProfilesDaemonNames::interface) << u"ActiveProfile"_s;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(get), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *call) {
        // The watcher is still emitting its signal here, so it is deleted later rather than at
        // once.
        call->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *call;
        // No daemon on this machine: it never saves power. A change already heard is newer.
        if (!reply.isError() && m_activeProfile.isEmpty())
            apply(reply.value().variant().toString());
    });
}

void LinuxPowerProfile::apply(const QString &profile)
{
    // Taken before the profile is replaced, so that only a crossing is announced: "balanced" to
    // "performance" is stored silently, "balanced" to "power-saver" emits true.
    const bool was = isPowerSaver();
    m_activeProfile = profile;
    if (isPowerSaver() == was)
        return;
    qCInfo(lcPower) << "power saver now" << isPowerSaver();
    Q_EMIT powerSaverChanged(isPowerSaver());
}

void LinuxPowerProfile::onPropertiesChanged(const QDBusMessage &change)
{
    // The signal's first argument names the interface that changed, its second maps property names
    // to new values.
    const QList<QVariant> arguments = change.arguments();
    if (arguments.size() < 2 || arguments.at(0).toString() != QString::fromLatin1(PowerProfilesDaemonNames::interface))
        return;
    const QVariantMap changed = qdbus_cast<QVariantMap>(arguments.at(1));
    if (const auto profile = changed.constFind(u"ActiveProfile"_s); profile != changed.cend())
        apply(profile->toString());
}
