/*
 * Supplies the recording gain normalizer behind the AudioGainNormalizing interface, with a
 * callback that tells it whether the current input is Bluetooth.
 */
#include "App/Container/VoicePartSlots.h"

#include "Voice/Input/Devices/AudioDeviceQueries.h"
#include "Voice/Roads/Pipeline/RecordingGainNormalizer.h"

AudioGainNormalizing &VoicePartSlots::audioGainNormalizer()
{
    return m_slots.slot<RecordingGainNormalizer>("audioGainNormalizer", [this] {
        AudioDeviceQueries &queries = audioDeviceQueries();
        // Asked anew at each call, so a change of input is seen; the queries are held by reference
        // and must outlive the normalizer.
        return std::make_unique<RecordingGainNormalizer>([&queries] { return queries.effectiveCurrentInputIsBluetooth(); });
    });
}
