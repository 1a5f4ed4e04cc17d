/*
 * Keeps audio in two parallel vectors: the chunk stamped m_timestamps[i] fills m_chunkFrames
 * samples from i * m_chunkFrames in m_samples. Appending, trimming and clearing change both under
 * one lock, since the window read-out computes sample offsets from timestamp indexes.
 */
#include "Voice/Input/OutputMonitor/OutputAudioRing.h"

#include <algorithm>

// The division drops a partial chunk and uses m_chunkFrames, which must stay declared before
// m_capacityChunks. 960000 frames in chunks of 1600 give 600 chunks.
OutputAudioRing::OutputAudioRing(int capacityFrames, int chunkFrames)
    : m_chunkFrames(std::max(1, chunkFrames))
    , m_capacityChunks(std::max(1, capacityFrames / m_chunkFrames))
{
    m_samples.reserve(size_t(m_capacityChunks) * size_t(m_chunkFrames));
    m_timestamps.reserve(size_t(m_capacityChunks));
}

bool OutputAudioRing::append(std::span<const float> chunk, const QDateTime &startedAt)
{
    if (chunk.size() != size_t(m_chunkFrames))
        return false;
    std::lock_guard locker(m_lock);
    if (m_timestamps.size() == size_t(m_capacityChunks)) {
        m_samples.erase(m_samples.begin(), m_samples.begin() + m_chunkFrames);
        m_timestamps.erase(m_timestamps.begin());
    }
    m_samples.insert(m_samples.end(), chunk.begin(), chunk.end());
    m_timestamps.push_back(startedAt);
    return true;
}

std::vector<float> OutputAudioRing::snapshot(const QDateTime &from, const QDateTime &to) const
{
    std::lock_guard locker(m_lock);
    if (m_timestamps.empty() || from > to)
        return {};
    const qint64 chunkMs = qint64(m_chunkFrames) * 1000 / sampleRate;
    size_t start = 0;
    // Whole chunks are returned, never cut to the window. With 100 ms chunks at 0, 100 and 200 ms,
    // a window of 150 to 250 ms returns the last two, so the audio begins 50 ms early.
    while (start < m_timestamps.size() && m_timestamps[start].addMSecs(chunkMs) < from)
        ++start;
    if (start == m_timestamps.size())
        return {};
    size_t end = start;
    while (end + 1 < m_timestamps.size() && m_timestamps[end + 1] <= to)
        ++end;
    const size_t first = start * size_t(m_chunkFrames);
    const size_t last = std::min((end + 1) * size_t(m_chunkFrames), m_samples.size());
    if (first >= last)
        return {};
    return {m_samples.begin() + std::ptrdiff_t(first), m_samples.begin() + std::ptrdiff_t(last)};
}

void OutputAudioRing::clear()
{
    std::lock_guard locker(m_lock);
    m_samples.clear();
    m_timestamps.clear();
}
