#include "App/Container/VoicePartSlots.h"

#include "Voice/Input/Devices/BluetoothOutputRepair.h"

BluetoothOutputRepair &VoicePartSlots::bluetoothOutputRepair()
{
    // Shares the queries with the device service, so both read one view of the sound server.
    return m_slots.slot<BluetoothOutputRepair>("bluetoothOutputRepair", [this] {
        return std::make_unique<BluetoothOutputRepair>(audioDeviceQueries(), clock(), eventLog());
    });
}
