// The machine's heat read from a folder laid out like /sys/class/thermal: which trip point the
// hottest zone has passed, and the level followed on the clock as the temperature changes; and
// power-profiles-daemon's high-temperature degradation, over the run's session bus.
#include "Platform/Power/LinuxThermalPressure.h"
#include "support/FakePowerProfilesDaemon.h"
#include "support/ManualClock.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using Level = ThermalPressure::Level;

namespace
{
void write(const QString &path, const QByteArray &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text + '\n');
}

// A zone "temp" with trips "type@temp,type@temp…"; an empty temperature leaves the file out.
void addZone(const QTemporaryDir &root, int index, const QString &spec)
{
    const QString zone = root.filePath(u"thermal_zone%1"_s.arg(index));
    QVERIFY(QDir().mkpath(zone));
    const QString temperature = spec.section(u' ', 0, 0);
    if (!temperature.isEmpty())
        write(zone + u"/temp"_s, temperature.toLatin1());
    const QStringList trips = spec.section(u' ', 1).split(u',', Qt::SkipEmptyParts);
    for (qsizetype trip = 0; trip < trips.size(); ++trip) {
        write(zone + u"/trip_point_%1_type"_s.arg(trip), trips.at(trip).section(u'@', 0, 0).toLatin1());
        write(zone + u"/trip_point_%1_temp"_s.arg(trip), trips.at(trip).section(u'@', 1).toLatin1());
    }
}
}

class TestLinuxThermalPressure : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void levelOfTheHottestZone_data()
    {
        QTest::addColumn<QStringList>("zones");
        QTest::addColumn<Level>("level");
        const QString trips = u"active@60000,passive@85000,critical@105000"_s;
        QTest::newRow("no zones") << QStringList() << Level::nominal;
        QTest::newRow("below every trip") << QStringList{u"40000 "_s + trips} << Level::nominal;
        QTest::newRow("fans on") << QStringList{u"65000 "_s + trips} << Level::fair;
        QTest::newRow("throttling") << QStringList{u"90000 "_s + trips} << Level::serious;
        QTest::newRow("critical") << QStringList{u"110000 "_s + trips} << Level::critical;
        QTest::newRow("a hot trip") << QStringList{u"70000 hot@70000"_s} << Level::serious;
        QTest::newRow("the hottest zone counts") << QStringList{u"40000 "_s + trips, u"90000 "_s + trips}
                                                 << Level::serious;
        QTest::newRow("a trip left unset") << QStringList{u"50000 passive@0"_s} << Level::nominal;
        QTest::newRow("no temperature") << QStringList{u" passive@10000"_s} << Level::nominal;
    }
    void levelOfTheHottestZone()
    {
        QFETCH(QStringList, zones);
        QFETCH(Level, level);
        QTemporaryDir root;
        for (qsizetype i = 0; i < zones.size(); ++i)
            addZone(root, int(i), zones.at(i));
        QCOMPARE(LinuxThermalPressure::zonesLevel(root.path()), level);
    }

    // The zones are read again on the clock; without a system bus they alone decide.
    void followsTheTemperature()
    {
        QTemporaryDir root;
        addZone(root, 0, u"40000 active@60000,passive@85000"_s);
        ManualClock clock;
        LinuxThermalPressure pressure(root.path(), QDBusConnection(u"nolvar-no-such-bus"_s), clock);
        QCOMPARE(pressure.level(), Level::nominal);
        QSignalSpy changes(&pressure, &ThermalPressure::levelChanged);

        write(root.filePath(u"thermal_zone0/temp"_s), "90000");
        clock.advance(LinuxThermalPressure::pollIntervalMs - 1);
        QCOMPARE(changes.count(), 0);
        clock.advance(1);
        QCOMPARE(pressure.level(), Level::serious);
        QCOMPARE(changes.count(), 1);

        write(root.filePath(u"thermal_zone0/temp"_s), "45000");
        clock.advance(LinuxThermalPressure::pollIntervalMs);
        QCOMPARE(pressure.level(), Level::nominal);
        QCOMPARE(changes.count(), 2);
        clock.advance(LinuxThermalPressure::pollIntervalMs);
        QCOMPARE(changes.count(), 2);
    }

    // The daemon's high-temperature degradation is serious pressure, whatever the zones say, from
    // the first read and as it changes; a lap detected is not heat.
    void highOperatingTemperatureIsSerious()
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected())
            QSKIP("needs a session bus");
        FakePowerProfilesDaemon daemon(bus, u"high-operating-temperature"_s);
        QVERIFY(daemon.start());
        QTemporaryDir root;
        addZone(root, 0, u"40000 passive@85000"_s);
        ManualClock clock;
        LinuxThermalPressure pressure(root.path(), bus, clock);
        QTRY_COMPARE(pressure.level(), Level::serious);

        daemon.setDegraded(u"lap-detected"_s);
        QTRY_COMPARE(pressure.level(), Level::nominal);
        daemon.setDegraded(u"lap-detected,high-operating-temperature"_s);
        QTRY_COMPARE(pressure.level(), Level::serious);
        // The zones read on the clock keep the degradation in.
        clock.advance(LinuxThermalPressure::pollIntervalMs);
        QCOMPARE(pressure.level(), Level::serious);
        daemon.setDegraded(QString());
        QTRY_COMPARE(pressure.level(), Level::nominal);
    }
};

QTEST_GUILESS_MAIN(TestLinuxThermalPressure)
#include "tst_linux_thermal_pressure.moc"
