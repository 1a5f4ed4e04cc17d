// The classifier's raw results are smoothed on the classifier-silence queue and, while the gate has
// armed the path, end a voiced run as soon as the smoothed confidence has stayed below the threshold
// for the hysteresis, without waiting for the next buffer.
#include "Voice/Listening/Ambient/ClassifierSilencePath.h"

#include "Core/Clock.h"
#include "Core/SerialQueue.h"

#include <QMutex>

using namespace Qt::StringLiterals;

struct ClassifierSilencePath::Gateway {
    QMutex lock;
    ClassifierSilencePath *path = nullptr;
};

ClassifierSilencePath::ClassifierSilencePath(Clock &clock, FireHandler onFire)
    : m_clock(clock)
    , m_onFire(std::move(onFire))
    , m_gateway(std::make_shared<Gateway>())
    , m_queue(std::make_unique<SerialQueue>(u"app.nolvar.classifier-silence"_s))
{
    m_gateway->path = this;
}

ClassifierSilencePath::~ClassifierSilencePath()
{
    shutDown();
}

void ClassifierSilencePath::shutDown()
{
    {
        QMutexLocker locker(&m_gateway->lock);
        m_gateway->path = nullptr;
    }
    m_alive->store(false);
    m_queue->waitUntilIdle();
}

std::function<void(float, const QDateTime &)> ClassifierSilencePath::rawResultHandler() const
{
    return [gateway = m_gateway](float confidence, const QDateTime &at) {
        QMutexLocker locker(&gateway->lock);
        if (!gateway->path)
            return;
        ClassifierSilencePath *path = gateway->path;
        path->m_queue->dispatch([path, alive = path->m_alive, confidence, at] {
            if (alive->load())
                path->process(confidence, at);
        });
    };
}

void ClassifierSilencePath::onQueue(std::function<void(OffMainClassifierVADState &)> job) const
{
    m_queue->dispatch([alive = m_alive, state = &m_state, job = std::move(job)] {
        if (alive->load())
            job(*state);
    });
}

void ClassifierSilencePath::process(float confidence, const QDateTime &at)
{
    if (const std::optional<OffMainClassifierVADState::Fire> fire = m_state.process(confidence, at))
        m_onFire(*fire);
}

void ClassifierSilencePath::arm(float speechThreshold, double hysteresisSeconds)
{
    onQueue([speechThreshold, hysteresisSeconds](OffMainClassifierVADState &state) {
        state.arm(speechThreshold, hysteresisSeconds);
    });
}

void ClassifierSilencePath::disarm()
{
    onQueue([](OffMainClassifierVADState &state) { state.disarm(); });
}

void ClassifierSilencePath::recordFiredElsewhere(const QDateTime &at)
{
    onQueue([at](OffMainClassifierVADState &state) { state.recordFiredElsewhere(at); });
}

bool ClassifierSilencePath::firedWithin(double windowSeconds) const
{
    const QDateTime now = m_clock.now();
    bool fired = false;
    m_queue->dispatchSync([&] { fired = m_state.firedWithin(windowSeconds, now); });
    return fired;
}

float ClassifierSilencePath::smoothedConfidence() const
{
    float smoothed = 0;
    m_queue->dispatchSync([&] { smoothed = m_state.smoothedConfidence; });
    return smoothed;
}
