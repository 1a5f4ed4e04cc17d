/*
 * Brings a headset output stuck at a low sample rate back to stereo in one guarded pass: check
 * that a repair applies, switch the profile, wait, find the headset again and judge it by its new
 * rate. The guards return none and log nothing; once the repair has begun, its exits go through
 * finish, which logs the outcome and lets the next repair start. The headset is found again by
 * name, because the switch may change both its name and its device ID.
 */
#include "Voice/Input/Devices/BluetoothOutputRepair.h"

#include "Core/Clock.h"
#include "Voice/Input/Devices/AudioDeviceQueries.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace
{
// Converting a NaN or infinite double to an integer is undefined, so those print as "?". The
// fraction is cut, not rounded: 44099.9 prints as 44099.
QString wholeHz(double rate)
{
    return std::isfinite(rate) ? QString::number(qint64(rate)) : u"?"_s;
}

// "bluez_sink.AA_BB.a2dp_sink" → "bluez_sink.AA_BB"; other names stay whole.
QString headsetKey(const QString &uid)
{
    if (!uid.startsWith(u"bluez_"_s))
        return uid;
    const qsizetype first = uid.indexOf(u'.');
    const qsizetype last = uid.lastIndexOf(u'.');
    // With a single dot, first equals last and there is no profile part to cut, so the name stays
    // whole.
    return last > first && first >= 0 ? uid.left(last) : uid;
}
}

BluetoothOutputRepair::BluetoothOutputRepair(AudioDeviceQueries &queries, Clock &clock, EventLog &log, QObject *parent)
    : QObject(parent)
    , m_queries(queries)
    , m_clock(clock)
    , m_log(log)
{
}

bool BluetoothOutputRepair::sameHeadset(const QString &before, const QString &after)
{
    return before == after || headsetKey(before) == headsetKey(after);
}

std::optional<quint32> BluetoothOutputRepair::findHeadset(const QString &uid) const
{
    // The same name first; then the headset's output under its other profile's name.
    const QList<AudioDeviceID> devices = m_queries.allAudioDeviceIDs();
    // A full pass for the exact name comes first, so that a similar name earlier in the list
    // cannot win over it.
    for (const AudioDeviceID id : devices) {
        if (m_queries.deviceUID(id) == uid)
            return id;
    }
    for (const AudioDeviceID id : devices) {
        const auto other = m_queries.deviceUID(id);
        if (other && m_queries.deviceHasOutputChannels(id) && sameHeadset(uid, *other))
            return id;
    }
    return std::nullopt;
}

// The reason is taken by value because it is still needed after the wait, when a caller's string
// could be gone.
QCoro::Task<std::optional<bool>> BluetoothOutputRepair::repairWedgedBluetoothOutput(QString reason)
{
    if (m_inFlight)
        co_return std::nullopt;
    const auto device = m_queries.systemDefaultOutputDeviceID();
    if (!device || !m_queries.deviceLooksBluetooth(*device))
        co_return std::nullopt;
    // An unreadable rate ends here, but a NaN rate passes, since its comparison is false.
    const auto before = m_queries.deviceNominalSampleRate(*device);
    if (!before || *before >= stereoMinimumRate)
        co_return std::nullopt;
    const auto uid = m_queries.deviceUID(*device);
    if (!uid)
        co_return std::nullopt;

    // Nothing suspends between the check of this flag and this line, so a second call made during
    // the wait sees it set and returns none.
    m_inFlight = true;
    const double beforeRate = *before;
    m_log.log(EventKind::perfStep,
              u"Bluetooth output wedged at "_s + wholeHz(beforeRate)
                  + u" Hz — switching the headset back to its stereo profile"_s,
              QString(),
              {{u"step"_s, u"bt_output_repair_started"_s},
               {u"reason"_s, reason},
               {u"before_nominal_rate"_s, beforeRate}});

    // A refused switch leaves the headset in hands-free mode: report it as such, whatever its rate
    // reads later.
    const AudioStatus status = m_queries.hardware().setBluetoothProfile(*device, BluetoothProfile::highQuality);
    if (!status.ok()) {
        co_return finish(false, u"Bluetooth output repair: the headset refused its stereo profile — output stays in hands-free mode"_s,
                         u"bt_output_repair_profile_refused"_s, reason,
                         {{u"before_nominal_rate"_s, beforeRate},
                          {u"status"_s, status.code},
                          {u"status_text"_s, status.text}});
    }

    co_await sleepFor(m_clock, dwellMs, this);

    // The default output is not read again: the result concerns the headset that was switched,
    // even if another device became the default meanwhile.
    const auto found = findHeadset(*uid);
    if (!found) {
        co_return finish(false, u"Bluetooth output repair: headset left during the switch"_s,
                         u"bt_output_repair_headset_left"_s, reason);
    }
    // An unreadable rate counts as 0 and so as still wedged. Going from 16000 to 44100 is a
    // success, since the limit itself is included.
    const double after = m_queries.deviceNominalSampleRate(*found).value_or(0);
    const QVariantMap rates{{u"before_nominal_rate"_s, beforeRate}, {u"after_nominal_rate"_s, after}};
    if (after >= stereoMinimumRate) {
        co_return finish(true, u"Bluetooth output repaired — stereo back at "_s + wholeHz(after) + u" Hz"_s,
                         u"bt_output_repair_succeeded"_s, reason, rates);
    }
    co_return finish(false,
                     u"Bluetooth output still wedged after repair ("_s + wholeHz(after)
                         + u" Hz) — only a reconnect will recover it"_s,
                     u"bt_output_repair_still_wedged"_s, reason, rates);
}

bool BluetoothOutputRepair::finish(bool result, const QString &message, const QString &step, const QString &reason,
                                   const QVariantMap &extra)
{
    // On a shared key the value in extra replaces the one set here.
    QVariantMap payload{{u"step"_s, step}, {u"reason"_s, reason}};
    payload.insert(extra);
    m_log.log(result ? EventKind::perfStep : EventKind::gateDrop, message, QString(), payload);
    m_inFlight = false;
    return result;
}
