/*
 * Builds the audio input device service on first read, together with the reporter it tells about
 * route changes. That reporter passes each update on unchanged to the process's crash reporter.
 */
#include "App/Container/Container.h"

#include "Core/Clock.h"
#include "Core/SettingsStore.h"
#include "Diagnostics/SentryMonitoringService.h"
#include "Voice/AudioInputDeviceService.h"
#include "Voice/AudioRouteReporter.h"

namespace
{
// Every new input route goes to the crash reporter's context.
class CrashReporterRouteContext final : public AudioRouteReporter
{
public:
    void updateAudioRouteContext(quint64 epoch, const QString &inputTransport, bool outputIsBluetooth, int deviceCount,
                                 bool userPinActive, bool runtimeOverrideActive) override
    {
        SentryMonitoringService::shared().updateAudioRouteContext(epoch, inputTransport, outputIsBluetooth, deviceCount,
                                                                  userPinActive, runtimeOverrideActive);
    }
};
}

AudioInputDeviceService &Container::audioInputDeviceService()
{
    return m_slots.slot<AudioInputDeviceService>("audioInputDeviceService", [this] {
        // The service is handed only this object's address, so the reporter has to outlast the
        // lambda; as an ordinary local it would be gone once the service is returned.
        static CrashReporterRouteContext routeContext;
        return std::make_unique<AudioInputDeviceService>(audioDeviceQueries(), SettingsStore::standard(), Clock::system(),
                                                         eventLog(), faultReporter(), &routeContext);
    });
}
