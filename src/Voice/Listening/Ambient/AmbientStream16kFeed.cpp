#include "Voice/Listening/Ambient/AmbientStream16kFeed.h"

#include "Voice/Shared/AmbientListenerService.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"
#include "Voice/Input/InputBus/Ambient16kConverter.h"
#include "Voice/Input/InputBus/BusRouteContext.h"
#include "Voice/Input/InputBus/TapSubscription.h"

AmbientStream16kFeed::AmbientStream16kFeed(AmbientListenerService &listener, AudioInputDeviceService &devices,
                                           QObject *parent)
    : QObject(parent)
    , m_devices(devices)
    , m_self(std::make_shared<AmbientStream16kFeed *>(this))
{
    // The buffers come with the listener's own hand-off from its capture thread: a second one per
    // buffer would wake this thread twice as often.
    connect(&listener, &AmbientListenerService::audioBufferArrived, this, [this](const AudioPcmBuffer &buffer) {
        if (m_count.load() == 0)
            return;
        deliver(buffer);
    });
}

AmbientStream16kFeed::~AmbientStream16kFeed()
{
    *m_self = nullptr;
}

std::unique_ptr<TapSubscription> AmbientStream16kFeed::subscribe(AudioInputBusService::TapHandler handler)
{
    const QUuid id = QUuid::createUuid();
    {
        QMutexLocker locker(&m_lock);
        m_subscribers.push_back({id, std::move(handler)});
        m_count = int(m_subscribers.size());
    }
    std::weak_ptr<AmbientStream16kFeed *> self = m_self;
    return std::make_unique<TapSubscription>(id, TapID::ambient16k, [self](const QUuid &gone, TapID) {
        const auto alive = self.lock();
        if (!alive || *alive == nullptr)
            return;
        AmbientStream16kFeed *feed = *alive;
        QMutexLocker locker(&feed->m_lock);
        std::erase_if(feed->m_subscribers, [&gone](const Subscriber &subscriber) { return subscriber.id == gone; });
        feed->m_count = int(feed->m_subscribers.size());
    });
}

int AmbientStream16kFeed::subscriberCount() const
{
    return m_count.load();
}

void AmbientStream16kFeed::deliver(const AudioPcmBuffer &captured)
{
    std::optional<AudioPcmBuffer> converted = Ambient16kConverter::copyIfAlready16k(captured);
    if (!converted) {
        if (!m_converter || m_converter->sourceFormat() != captured.format())
            m_converter = std::make_unique<Ambient16kConverter>(captured.format());
        if (!m_converter->isValid())
            return;
        converted = m_converter->convert(captured);
    }
    if (!converted || converted->frameLength() == 0)
        return;
    BusRouteContext route;
    route.epoch = m_devices.routeEpoch();
    route.inputUID = m_devices.currentEffectiveInputUIDFromSnapshot();
    route.isInputBluetooth = m_devices.currentInputIsBluetoothFromSnapshot();
    route.followsSystemDefault = !m_devices.selectedUID().has_value();
    route.format = converted->format();
    std::vector<AudioInputBusService::TapHandler> handlers;
    {
        QMutexLocker locker(&m_lock);
        for (const auto &subscriber : m_subscribers)
            handlers.push_back(subscriber.handler);
    }
    const qint64 sampleTime = m_sampleTime;
    m_sampleTime += converted->frameLength();
    for (const auto &handler : handlers)
        handler(*converted, sampleTime, route);
}
