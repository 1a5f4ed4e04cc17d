// The one way other threads reach the input bus: tap callbacks and subscription handles post jobs
// onto the bus's thread through it, and once the bus is gone the jobs are dropped. Also holds the
// pool counters the tap thread writes.
#pragma once

#include <QtGlobal>

#include <atomic>
#include <functional>
#include <mutex>

class AudioInputBusService;

class BusLifeline
{
public:
    explicit BusLifeline(AudioInputBusService *bus)
        : m_bus(bus)
    {
    }

    // Any thread. Runs `job` later on the bus's thread, unless the bus is gone by then.
    void post(std::function<void(AudioInputBusService &)> job);
    // The bus's destructor: later posts are dropped.
    void detach();

    std::atomic<quint64> poolHits{0};
    std::atomic<quint64> poolFallbacks{0};

private:
    std::mutex m_lock;
    AudioInputBusService *m_bus;
};
