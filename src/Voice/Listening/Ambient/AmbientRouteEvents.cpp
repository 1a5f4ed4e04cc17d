#include "Voice/Listening/Ambient/AmbientRouteEvents.h"

#include "Core/Clock.h"
#include "Core/EventLog.h"
#include "Platform/Power/SleepWakeMonitor.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"
#include "Voice/Input/Devices/PinChange.h"
#include "Voice/Listening/Ambient/HeadsetMicReclaim.h"
#include "Voice/Listening/Ambient/PulseSourceCapture.h"

#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;

AmbientRouteEvents::AmbientRouteEvents(Host host, Peers peers)
    : m_host(std::move(host))
    , m_peers(std::move(peers))
{
}

void AmbientRouteEvents::observe(QObject *context)
{
    AudioInputDeviceService &devices = m_peers.devices;
    QObject::connect(
        &devices, &AudioInputDeviceService::routeChanged, context, [this] { deviceRouteChanged(); },
        Qt::QueuedConnection);
    // The source capture follows a device that left and the dead headset whose microphone came up.
    QObject::connect(
        &devices, &AudioInputDeviceService::deviceDisappeared, context,
        [this] { m_peers.source.handleRouteChange(u"device_disappeared"_s, false); }, Qt::QueuedConnection);
    QObject::connect(
        &devices, &AudioInputDeviceService::inputStreamReady, context,
        [this](const QString &uid) { m_peers.source.headsetInputStreamReady(uid); }, Qt::QueuedConnection);
    QObject::connect(&devices, &AudioInputDeviceService::pinChanged, context, [this, context](const PinChange &change) {
        if (change.mode != DeviceMode::global && change.mode != DeviceMode::ambient)
            return;
        // Handled once the device service has finished announcing the change.
        QMetaObject::invokeMethod(
            context, [this] { m_host.handleRouteChange(u"DevicePin.changed"_s, true); }, Qt::QueuedConnection);
    });
    // A burst of output changes is handled once, with its last output.
    auto *outputDebounce = new QTimer(context);
    outputDebounce->setSingleShot(true);
    outputDebounce->setInterval(outputDebounceMs);
    auto lastOutput = std::make_shared<std::optional<QString>>();
    QObject::connect(&devices, &AudioInputDeviceService::outputRouteChanged, outputDebounce,
                     [outputDebounce, lastOutput](const std::optional<QString> &uid) {
                         *lastOutput = uid;
                         outputDebounce->start();
                     });
    QObject::connect(outputDebounce, &QTimer::timeout, context,
                     [this, lastOutput] { m_peers.reclaim.outputRouteReturned(*lastOutput); });
    SleepWakeMonitor &power = m_peers.sleepWake;
    QObject::connect(
        &power, &SleepWakeMonitor::didWake, context, [this] { handleWake(u"system_wake"_s); }, Qt::QueuedConnection);
    // The screen saver ending is the display waking.
    QObject::connect(
        &power, &SleepWakeMonitor::screensDidWake, context, [this] { handleWake(u"display_wake"_s); },
        Qt::QueuedConnection);
    QObject::connect(
        &power, &SleepWakeMonitor::willSleep, context,
        [this] {
            m_peers.log.log(
                EventKind::perfStep, u"System about to sleep — leaving ambient running for fast wake"_s, {},
                {{u"step"_s, u"ambient_system_sleep_notification"_s}, {u"ambient_state"_s, m_host.stateLabel()}});
        },
        Qt::QueuedConnection);
}

void AmbientRouteEvents::handleWake(const QString &trigger)
{
    const QDateTime now = m_peers.clock.now();
    if (m_lastWakeAt && m_lastWakeAt->msecsTo(now) < wakeDebounceMs) {
        m_peers.log.log(EventKind::perfStep, u"Wake event debounced (%1, within 5s of prior wake)"_s.arg(trigger), {},
                        {{u"step"_s, u"ambient_system_wake_debounced"_s},
                         {u"trigger"_s, trigger},
                         {u"since_last_wake_ms"_s, m_lastWakeAt->msecsTo(now)}});
        return;
    }
    m_lastWakeAt = now;
    m_peers.log.log(EventKind::perfStep, u"Woke from sleep (%1) — force-restarting ambient engine"_s.arg(trigger), {},
                    {{u"step"_s, u"ambient_system_wake_force_restart"_s},
                     {u"trigger"_s, trigger},
                     {u"ambient_state"_s, m_host.stateLabel()}});
    if (m_peers.noteManualRestart)
        m_peers.noteManualRestart();
    m_peers.devices.refresh();
    m_host.resetFirstFrameWatch();
    if (m_peers.expectsAmbientAudio && m_peers.expectsAmbientAudio())
        m_host.rebuildWithFallback(trigger);
    else
        m_host.scheduleRouteChange(trigger, true);
}

void AmbientRouteEvents::deviceRouteChanged()
{
    if (!m_peers.source.isActive()) {
        m_host.handleRouteChange(u"AudioInputDeviceService.routeChanged"_s, false);
        return;
    }
    m_peers.source.debounceRouteChange();
}
