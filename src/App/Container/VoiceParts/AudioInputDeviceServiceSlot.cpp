/*
 * Connects the audio input device service to the crash reporter. The device service is handed the
 * route reporter, whose implementation here passes each route update on to the crash reporter's
 * context. The device service's factory fetches the reporter through its accessor, so the reporter
 * exists before the service is constructed.
 */
#include "App/Container/VoicePartSlots.h"

#include "Diagnostics/SentryMonitoringService.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"
#include "Voice/Input/Devices/AudioRouteReporter.h"

namespace
{
// Every new input route goes to the crash reporter's context.
class CrashReporterRouteContext final : public AudioRouteReporter
{
public:
    explicit CrashReporterRouteContext(SentryMonitoringService &crashReporter) : m_crashReporter(crashReporter) { }

    void updateAudioRouteContext(quint64 epoch, const QString &inputTransport, bool outputIsBluetooth, int deviceCount,
                                 bool userPinActive, bool runtimeOverrideActive) override
    {
        m_crashReporter.updateAudioRouteContext(epoch, inputTransport, outputIsBluetooth, deviceCount, userPinActive,
                                                runtimeOverrideActive);
    }

private:
    // Held by reference and not owned: the monitoring service must outlive this adapter.
    SentryMonitoringService &m_crashReporter;
};
}

AudioRouteReporter &VoicePartSlots::audioRouteReporter()
{
    // The slot is typed by the interface, which keeps the adapter class private to these lines.
    return m_slots.slot<AudioRouteReporter>("audioRouteReporter", [this] {
        return std::make_unique<CrashReporterRouteContext>(crashReporter());
    });
}

AudioInputDeviceService &VoicePartSlots::audioInputDeviceService()
{
    return m_slots.slot<AudioInputDeviceService>("audioInputDeviceService", [this] {
        // The reporter goes in as a plain pointer, so its slot keeps the ownership.
        return std::make_unique<AudioInputDeviceService>(audioDeviceQueries(), settings(), clock(), eventLog(),
                                                         faultReporter(), &audioRouteReporter());
    });
}
