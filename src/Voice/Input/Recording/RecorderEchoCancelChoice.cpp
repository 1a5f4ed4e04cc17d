#include "Voice/Input/Recording/RecorderEchoCancelChoice.h"

#include "Core/Clock.h"
#include "Core/EventLog.h"
#include "Core/SettingsStore.h"
#include "Voice/Input/Devices/AudioDeviceQueries.h"
#include "Platform/Audio/AudioInputNode.h"
#include "Voice/Shared/RecorderSettings.h"
#include "Voice/Input/SystemAudioOutputMonitorService.h"
#include "Voice/Shared/VoiceTuningSettings.h"

using namespace Qt::StringLiterals;

namespace
{
constexpr qint64 outputActivityWindowMs = 1000;
}

RecorderEchoCancelChoice::RecorderEchoCancelChoice(Peers peers)
    : m_peers(peers)
{
}

bool RecorderEchoCancelChoice::apply(AudioInputNode &input, int preRollMs,
                                     const RecorderInputSteps::DeviceBinding &binding, bool inputIsBluetooth)
{
    const AudioDeviceQueries &queries = m_peers.devices;
    const bool rawAudioWanted = m_peers.settings.get(VoiceTuningSettings::dualStreamRawAudio);
    const SystemAudioOutputMonitorService &monitor = m_peers.outputMonitor;
    const bool monitorRunning = monitor.isRunning();
    const QDateTime now = m_peers.clock.now();
    const bool outputRecentlyActive = monitorRunning
        && !monitor.samples(now.addMSecs(-outputActivityWindowMs), now).empty();
    const bool outputIsBluetooth = queries.effectiveCurrentOutputIsBluetooth();
    // Echo cancellation resamples and filters: never under a pre-roll that must line up with it, a
    // raw second stream, the user's wish, or a headset that would drop to its call profile.
    const bool forbidden = rawAudioWanted || preRollMs > 0
        || !m_peers.settings.get(RecorderSettings::hotkeyEchoCancellation) || queries.effectiveCurrentInputIsBluetooth()
        || outputIsBluetooth;

    const QVariantMap bindFacts{
        {u"mode"_s, u"hotkey"_s},
        {u"pin_bind_failed"_s, binding.pinFailed},
        {u"device_id"_s, binding.device && !binding.pinFailed ? QVariant(qint64(*binding.device)) : QVariant()}};
    auto logSkipped = [this, &bindFacts](const QString &message, const QString &step) {
        QVariantMap payload = bindFacts;
        payload.insert(u"step"_s, step);
        m_peers.log.log(EventKind::perfStep, message, QString(), payload);
    };
    if (inputIsBluetooth) {
        logSkipped(u"Legacy AEC recorder: VPIO skipped on Bluetooth input"_s, u"legacy_aec_vpio_skipped_bluetooth"_s);
        if (outputIsBluetooth)
            logSkipped(u"Legacy AEC recorder: VPIO skipped on Bluetooth output"_s,
                       u"legacy_aec_vpio_skipped_bluetooth_output"_s);
        return false;
    }
    if (outputIsBluetooth) {
        logSkipped(u"Legacy AEC recorder: VPIO skipped on Bluetooth output"_s,
                   u"legacy_aec_vpio_skipped_bluetooth_output"_s);
        return false;
    }
    if (forbidden || (monitorRunning && !outputRecentlyActive))
        return false;

    const AudioStatus enabled = input.setVoiceProcessingEnabled(true);
    if (!enabled.ok()) {
        // Nothing to cancel the echo with here: the recording goes on as it is.
        m_peers.log.log(EventKind::gateDrop,
                        u"Legacy AEC recorder: echo cancellation unavailable — recording without it"_s, QString(),
                        {{u"mode"_s, u"hotkey"_s},
                         {u"step"_s, u"legacy_aec_voice_processing_unavailable"_s},
                         {u"status"_s, enabled.code},
                         {u"error"_s, enabled.text}});
        return false;
    }
    // Other audio is left at its volume: the desktop's sound server does not duck for a capture.
    return true;
}
