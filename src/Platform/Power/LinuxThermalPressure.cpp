/*
 * Works out the thermal pressure from two sources: the trip points of the thermal zones under a
 * root directory, polled on the clock, and the daemon's PerformanceDegraded property, heard over
 * D-Bus. refresh combines them by taking the worse and signals only when the result changes. The
 * poll and the degradation reports both end there, and m_degraded keeps what the daemon last said
 * between polls.
 */
#include "Platform/Power/LinuxThermalPressure.h"

#include "Platform/Power/PowerLogging.h"
#include "Platform/Power/PowerProfilesDaemonNames.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace
{

// A missing file and text that is not a number both give nullopt, which keeps them apart from a
// real 0.
std::optional<qint64> readNumber(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    bool ok = false;
    const qint64 value = file.readAll().trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

QString readWord(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll().trimmed()) : QString();
}

// Unknown or unreadable types count as nominal, so reaching such a trip raises nothing.
ThermalPressure::Level levelOfTrip(const QString &type)
{
    using Level = ThermalPressure::Level;
    if (type == u"critical"_s)
        return Level::critical;
    // The kernel throttles the processor at a passive trip; a hot trip is the last warning.
    if (type == u"hot"_s || type == u"passive"_s)
        return Level::serious;
    if (type == u"active"_s)
        return Level::fair;
    return Level::nominal;
}
}

LinuxThermalPressure::LinuxThermalPressure(const QString &thermalRoot, const QDBusConnection &systemBus, Clock &clock,
                                           QObject *parent)
    : ThermalPressure(parent)
    , m_root(thermalRoot)
    , m_bus(systemBus)
    , m_clock(clock)
{
    // Set directly, without a signal: no outside receiver can be connected while the object is
    // being constructed.
    m_level = zonesLevel(m_root);
    m_poll = m_clock.scheduleRepeating(pollIntervalMs, this, [this] { refresh(); });
    if (!m_bus.isConnected())
        return;
    // Subscribed before the Get is sent, so a change in between is still heard.
    m_bus.connect(QString::fromLatin1(PowerProfilesDaemonNames::service),
                  QString::fromLatin1(PowerProfilesDaemonNames::path),
                  QString::fromLatin1(PowerProfilesDaemonNames::propertiesInterface), u"PropertiesChanged"_s, this,
                  SLOT(onProfilesChanged(QDBusMessage)));
    QDBusMessage get = QDBusMessage::createMethodCall(
        QString::fromLatin1(PowerProfilesDaemonNames::service), QString::fromLatin1(PowerProfilesDaemonNames::path),
        QString::fromLatin1(PowerProfilesDaemonNames::propertiesInterface), u"Get"_s);
    get << QString::fromLatin1(PowerProfilesDaemonNames::interface) << u"PerformanceDegraded"_s;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(get), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *call) {
        call->deleteLater();
        // No daemon on this machine: the zones alone decide.
        const QDBusPendingReply<QDBusVariant> reply = *call;
        if (!reply.isError())
            applyDegradation(reply.value().variant().toString());
    });
}

LinuxThermalPressure::~LinuxThermalPressure()
{
    m_clock.cancel(m_poll);
}

// The worst trip reached in any zone decides. At 86000, with a passive trip at 85000 and a
// critical one at 100000, only the passive trip is reached and the level is serious.
ThermalPressure::Level LinuxThermalPressure::zonesLevel(const QString &thermalRoot)
{
    Level level = Level::nominal;
    const QDir root(thermalRoot);
    const QStringList zones = root.entryList({u"thermal_zone*"_s}, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &zoneName : zones) {
        const QDir zone(root.filePath(zoneName));
        const std::optional<qint64> temperature = readNumber(zone.filePath(u"temp"_s));
        if (!temperature)
            continue;
        // Trips are numbered from 0, and the first number without a readable temperature ends the
        // zone; an unset trip is only skipped, so later ones still count.
        for (int trip = 0;; ++trip) {
            const std::optional<qint64> at = readNumber(zone.filePath(u"trip_point_%1_temp"_s.arg(trip)));
            if (!at)
                break;
            // Trips the firmware leaves unset read 0 or below.
            if (*at > 0 && *temperature >= *at)
                level = std::max(level, levelOfTrip(readWord(zone.filePath(u"trip_point_%1_type"_s.arg(trip)))));
        }
    }
    return level;
}

void LinuxThermalPressure::refresh()
{
    // The zones are read afresh; a degradation lifts the result to at least serious but never
    // lowers a critical one.
    Level level = zonesLevel(m_root);
    if (m_degraded)
        level = std::max(level, Level::serious);
    if (level == m_level)
        return;
    m_level = level;
    qCInfo(lcPower) << "thermal pressure now" << int(level);
    Q_EMIT levelChanged(level);
}

// The reasons come as a comma-separated list: "lap-detected,high-operating-temperature" sets the
// flag, "lap-detected" alone clears it.
void LinuxThermalPressure::applyDegradation(const QString &reason)
{
    // The daemon's other reason, a lap detected, is about comfort rather than heat.
    m_degraded = reason.split(u',').contains(u"high-operating-temperature"_s);
    refresh();
}

void LinuxThermalPressure::onProfilesChanged(const QDBusMessage &change)
{
    const QList<QVariant> arguments = change.arguments();
    if (arguments.size() < 2 || arguments.at(0).toString() != QString::fromLatin1(PowerProfilesDaemonNames::interface))
        return;
    // The map arrives still marshalled inside the variant, so qdbus_cast unpacks it.
    const QVariantMap changed = qdbus_cast<QVariantMap>(arguments.at(1));
    if (const auto degraded = changed.constFind(u"PerformanceDegraded"_s); degraded != changed.cend())
        applyDegradation(degraded->toString());
}
