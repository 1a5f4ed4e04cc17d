// The classifier's raw results are smoothed as they arrive and, while the gate has armed the path,
// end a voiced run as soon as the smoothed confidence has stayed below the threshold for the
// hysteresis, without waiting for the next buffer.
#include "Voice/Listening/Ambient/ClassifierSilencePath.h"

#include "Core/Clock.h"

struct ClassifierSilencePath::Gateway {
    QMutex lock;
    ClassifierSilencePath *path = nullptr;
};

ClassifierSilencePath::ClassifierSilencePath(Clock &clock, FireHandler onFire)
    : m_clock(clock)
    , m_onFire(std::move(onFire))
    , m_gateway(std::make_shared<Gateway>())
{
    m_gateway->path = this;
}

ClassifierSilencePath::~ClassifierSilencePath()
{
    shutDown();
}

void ClassifierSilencePath::shutDown()
{
    // A result being handled holds the gateway: taking it waits for that result to be through.
    QMutexLocker locker(&m_gateway->lock);
    m_gateway->path = nullptr;
}

std::function<void(float, const QDateTime &)> ClassifierSilencePath::rawResultHandler() const
{
    return [gateway = m_gateway](float confidence, const QDateTime &at) {
        QMutexLocker locker(&gateway->lock);
        if (gateway->path)
            gateway->path->process(confidence, at);
    };
}

void ClassifierSilencePath::process(float confidence, const QDateTime &at)
{
    std::optional<OffMainClassifierVADState::Fire> fire;
    {
        QMutexLocker locker(&m_stateLock);
        fire = m_state.process(confidence, at);
    }
    if (fire)
        m_onFire(*fire);
}

void ClassifierSilencePath::arm(float speechThreshold, double hysteresisSeconds)
{
    QMutexLocker locker(&m_stateLock);
    m_state.arm(speechThreshold, hysteresisSeconds);
}

void ClassifierSilencePath::disarm()
{
    QMutexLocker locker(&m_stateLock);
    m_state.disarm();
}

void ClassifierSilencePath::recordFiredElsewhere(const QDateTime &at)
{
    QMutexLocker locker(&m_stateLock);
    m_state.recordFiredElsewhere(at);
}

bool ClassifierSilencePath::firedWithin(double windowSeconds) const
{
    const QDateTime now = m_clock.now();
    QMutexLocker locker(&m_stateLock);
    return m_state.firedWithin(windowSeconds, now);
}

float ClassifierSilencePath::smoothedConfidence() const
{
    QMutexLocker locker(&m_stateLock);
    return m_state.smoothedConfidence;
}
