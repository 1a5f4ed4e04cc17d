// The machine's heat from the kernel: the thermal zones' temperatures against their trip points
// (fans on: fair; throttling or hot: serious; critical: critical), read every few seconds, and
// power-profiles-daemon's "high-operating-temperature" degradation (serious) where it runs.
#pragma once

#include "Core/Clock.h"
#include "Platform/Power/ThermalPressure.h"

#include <QDBusConnection>
#include <QString>

class QDBusMessage;

class LinuxThermalPressure final : public ThermalPressure
{
    Q_OBJECT

public:
    static constexpr qint64 pollIntervalMs = 5'000;

    // `thermalRoot` is laid out like /sys/class/thermal; `systemBus` is where power-profiles-daemon
    // may run (a disconnected bus: it is not asked).
    LinuxThermalPressure(const QString &thermalRoot, const QDBusConnection &systemBus, Clock &clock,
                         QObject *parent = nullptr);
    ~LinuxThermalPressure() override;

    [[nodiscard]] Level level() const override { return m_level; }

    // The level the zones under `thermalRoot` reach now.
    [[nodiscard]] static Level zonesLevel(const QString &thermalRoot);

private Q_SLOTS:
    void onProfilesChanged(const QDBusMessage &change);

private:
    void refresh();
    void applyDegradation(const QString &reason);

    QString m_root;
    QDBusConnection m_bus;
    Clock &m_clock;
    Clock::TimerId m_poll = 0;
    bool m_degraded = false;
    Level m_level = Level::nominal;
};
