// The decorations' environment takes the machine's heat from the kernel's thermal zones (here a
// folder laid out like them), so the particle field slows down while the machine is hot.
#include "DesignSystem/DesktopUiEnvironment.h"
#include "Platform/Power/LinuxThermalPressure.h"
#include "support/ManualClock.h"
#include "support/ScriptedReduceMotionSetting.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using Thermal = UiEnvironment::ThermalState;

// Drives a real `LinuxThermalPressure` over a temporary folder and checks the state that
// `DesktopUiEnvironment` makes of it. The helpers write the trip points and the temperature as
// text files, and a manual clock triggers each poll, so no real time passes.
class TestDesktopUiEnvironment : public QObject
{
    Q_OBJECT

    static void setTemperature(const QTemporaryDir &root, const QByteArray &milliDegrees)
    {
        // The file closes, and so flushes, when the helper returns, before the next poll reads it.
        // The zone folder must already exist, because QFile creates no folders.
        QFile file(root.filePath(u"thermal_zone0/temp"_s));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(milliDegrees + '\n');
    }
    static void writeTrip(const QTemporaryDir &root, int index, const QByteArray &type, const QByteArray &milliDegrees)
    {
        QFile typeFile(root.filePath(u"thermal_zone0/trip_point_%1_type"_s.arg(index)));
        QVERIFY(typeFile.open(QIODevice::WriteOnly));
        typeFile.write(type + '\n');
        QFile tempFile(root.filePath(u"thermal_zone0/trip_point_%1_temp"_s.arg(index)));
        QVERIFY(tempFile.open(QIODevice::WriteOnly));
        tempFile.write(milliDegrees + '\n');
    }

private Q_SLOTS:
    void thermalStateFollowsTheKernel()
    {
        QTemporaryDir root;
        QVERIFY(QDir().mkpath(root.filePath(u"thermal_zone0"_s)));
        // Values are thousandths of a degree Celsius, so 60000 is 60 °C.
        writeTrip(root, 0, "active", "60000");
        writeTrip(root, 1, "passive", "85000");
        writeTrip(root, 2, "critical", "105000");
        setTemperature(root, "70000");
        ManualClock clock;
        // A connection name nobody registered gives a disconnected bus, leaving the folder as the
        // source of readings.
        LinuxThermalPressure pressure(root.path(), QDBusConnection(u"nolvar-no-such-bus"_s), clock);
        ScriptedReduceMotionSetting reduceMotion;
        DesktopUiEnvironment environment(reduceMotion, &pressure);
        // 70 °C lies between the active trip at 60 and the passive one at 85. The state is
        // expected before the clock has moved.
        QCOMPARE(environment.thermalState(), Thermal::Fair);
        QVERIFY(!environment.underThermalPressure());

        // The spy starts after the first reading, so it counts just the later changes: Serious,
        // Critical and Nominal.
        QSignalSpy changes(&environment, &UiEnvironment::thermalStateChanged);
        setTemperature(root, "90000");
        clock.advance(LinuxThermalPressure::pollIntervalMs);
        QCOMPARE(environment.thermalState(), Thermal::Serious);
        QVERIFY(environment.underThermalPressure());
        setTemperature(root, "110000");
        clock.advance(LinuxThermalPressure::pollIntervalMs);
        QCOMPARE(environment.thermalState(), Thermal::Critical);
        setTemperature(root, "30000");
        clock.advance(LinuxThermalPressure::pollIntervalMs);
        QCOMPARE(environment.thermalState(), Thermal::Nominal);
        QCOMPARE(changes.count(), 3);
    }
};

QTEST_MAIN(TestDesktopUiEnvironment)
#include "tst_desktop_ui_environment.moc"
