/*
 * Passes samples from a feeding thread to a task through a queue guarded by one mutex and a
 * condition variable. append() fills it, endAudio() closes it for good, take() empties it in one
 * go, and wake() interrupts the wait without ending the audio.
 */
#include "Platform/Speech/SpeechRecognitionRequest.h"

#include <algorithm>
#include <chrono>
#include <cmath>

void SpeechRecognitionRequest::append(std::span<const float> samples)
{
    {
        std::lock_guard guard(m_lock);
        if (m_ended)
            return;
        // Clamping first keeps the value within 16 bits: 1.5 becomes 32767 and -1.5 becomes
        // -32767.
        for (const float sample : samples)
            m_samples.push_back(qint16(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f)));
    }
    m_arrived.notify_one();
}

void SpeechRecognitionRequest::endAudio()
{
    {
        std::lock_guard guard(m_lock);
        m_ended = true;
    }
    m_arrived.notify_one();
}

void SpeechRecognitionRequest::wake()
{
    {
        // Under the lock, so that a task between its look at the flag and its wait still hears it.
        std::lock_guard guard(m_lock);
        m_woken = true;
    }
    m_arrived.notify_all();
}

bool SpeechRecognitionRequest::hasEnded() const
{
    std::lock_guard guard(m_lock);
    return m_ended;
}

quint64 SpeechRecognitionRequest::samplesTaken() const
{
    std::lock_guard guard(m_lock);
    return m_taken;
}

bool SpeechRecognitionRequest::take(std::vector<qint16> &out, int waitMs)
{
    std::unique_lock guard(m_lock);
    const auto due = [this] { return !m_samples.empty() || m_ended || m_woken; };
    if (waitMs < 0)
        m_arrived.wait(guard, due);
    else
        m_arrived.wait_for(guard, std::chrono::milliseconds(waitMs), due);
    // Cleared whatever ended the wait, so one wake() cuts short at most one wait.
    m_woken = false;
    out.assign(m_samples.begin(), m_samples.end());
    m_samples.clear();
    m_taken += out.size();
    // Samples left when the audio ended still return true; the next call returns false.
    return !(m_ended && out.empty());
}
