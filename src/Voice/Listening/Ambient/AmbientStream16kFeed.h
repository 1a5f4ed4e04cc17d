// The ambient listener's stream at 16 kHz mono for the services that listen along (the voice
// activity detector, the end-word watcher): one capture serves them all. Buffers are converted and
// handed over on this object's thread with the route they were captured on, as a bus lane would.
#pragma once

#include "Voice/Input/InputBus/AudioInputBusService.h"

#include <QMutex>
#include <QObject>
#include <QUuid>

#include <atomic>
#include <memory>
#include <vector>

class AmbientListenerService;
class Ambient16kConverter;
class AudioInputDeviceService;

class AmbientStream16kFeed final : public QObject
{
    Q_OBJECT

public:
    AmbientStream16kFeed(AmbientListenerService &listener, AudioInputDeviceService &devices, QObject *parent = nullptr);
    ~AmbientStream16kFeed() override;

    // `handler` gets every 16 kHz buffer until the subscription is cancelled or let go.
    [[nodiscard]] std::unique_ptr<TapSubscription> subscribe(AudioInputBusService::TapHandler handler);
    [[nodiscard]] int subscriberCount() const;

private:
    struct Subscriber {
        QUuid id;
        AudioInputBusService::TapHandler handler;
    };

    void deliver(const AudioPcmBuffer &captured);

    AudioInputDeviceService &m_devices;
    mutable QMutex m_lock;
    std::vector<Subscriber> m_subscribers;
    // Nothing is converted while nobody listens.
    std::atomic<int> m_count{0};
    std::unique_ptr<Ambient16kConverter> m_converter;
    qint64 m_sampleTime = 0;
    // Lets a cancel that comes after this feed is gone do nothing.
    std::shared_ptr<AmbientStream16kFeed *> m_self;
};
