// Repair of a Bluetooth headset left in its two-way (hands-free) profile while it is the output:
// the card is switched back to its high-quality stereo profile and the result is checked.
#pragma once

#include "Core/EventLog.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <optional>

class AudioDeviceQueries;
class Clock;

class BluetoothOutputRepair : public QObject
{
    Q_OBJECT

public:
    // How long the sound server is given to rebuild the headset's output after the switch.
    static constexpr qint64 dwellMs = 2000;
    static constexpr double stereoMinimumRate = 44100;

    BluetoothOutputRepair(AudioDeviceQueries &queries, Clock &clock, EventLog &log, QObject *parent = nullptr);

    // None when nothing was attempted (the output is not a Bluetooth headset below 44.1 kHz, or a
    // repair is already running); false when the repair ran and the output is still not stereo
    // (the switch was refused, the headset left, or it came back below 44.1 kHz); true when the
    // headset plays at 44.1 kHz or more again.
    [[nodiscard]] QCoro::Task<std::optional<bool>> repairWedgedBluetoothOutput(QString reason);

    [[nodiscard]] bool isRepairInFlight() const { return m_inFlight; }

    // Whether two output UIDs name one headset. The server names a headset's output after its
    // profile ("bluez_sink.AA_BB.handsfree_head_unit" becomes "bluez_sink.AA_BB.a2dp_sink"),
    // so the profile part is not compared.
    [[nodiscard]] static bool sameHeadset(const QString &before, const QString &after);

private:
    [[nodiscard]] std::optional<quint32> findHeadset(const QString &uid) const;
    // Logs the outcome, ends the repair and gives `result`.
    bool finish(bool result, const QString &message, const QString &step, const QString &reason,
                const QVariantMap &extra = {});

    AudioDeviceQueries &m_queries;
    Clock &m_clock;
    EventLog &m_log;
    bool m_inFlight = false;
};
