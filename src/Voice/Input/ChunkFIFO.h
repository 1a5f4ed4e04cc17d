// The hand-over between the capture thread and the consumer: the newest 20 chunks (two seconds
// of 16 kHz audio). The capture thread never waits on it.
#pragma once

#include <QMutex>

#include <deque>
#include <vector>

class ChunkFIFO
{
public:
    static constexpr int maxChunks = 20;

    // Capture thread: drops the chunk when the consumer holds the lock, and the oldest chunk
    // when 20 are queued.
    void push(std::vector<float> &&chunk);
    // Every queued chunk in arrival order; the queue is left empty.
    [[nodiscard]] std::vector<std::vector<float>> drainAll();
    void clear();

private:
    QMutex m_lock;
    std::deque<std::vector<float>> m_chunks;
};
