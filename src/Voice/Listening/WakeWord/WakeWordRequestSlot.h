// The recognition request a wake lane listens with, and the slot its audio goes to with the time
// that request's audio began. The capture thread appends to the slot; the main thread replaces the
// request under the same lock, so a buffer goes wholly to the request current at that moment.
#pragma once

#include "Platform/Speech/SpeechRecognitionRequest.h"

#include <QDateTime>
#include <QStringList>

#include <cmath>
#include <memory>
#include <mutex>
#include <optional>
#include <span>

// Partial results, no punctuation, `phrases` as what to listen for, on this machine when
// `onDevice`: what every wake lane asks of its recogniser.
[[nodiscard]] inline std::shared_ptr<SpeechRecognitionRequest> makeWakeRecognitionRequest(bool onDevice,
                                                                                         const QStringList &phrases)
{
    auto request = std::make_shared<SpeechRecognitionRequest>();
    request->shouldReportPartialResults = true;
    request->requiresOnDeviceRecognition = onDevice;
    request->contextualStrings = phrases;
    request->addsPunctuation = false;
    // The words after a phrase are cut at the phrase's end time.
    request->timesWordsOnTheAudio = true;
    // The phrases are spotted where they are said, and a quiet or noisy room is not decoded.
    request->spotsKeyphrases = true;
    return request;
}

class WakeWordRequestSlot
{
public:
    // Any thread. Clears the start time: the next buffer begins the new request's audio.
    void set(std::shared_ptr<SpeechRecognitionRequest> next)
    {
        std::lock_guard guard(m_lock);
        m_request = std::move(next);
        m_audioStartedAt.reset();
    }
    // Any thread. False while there is no request; the first buffer after a new request sets the
    // start time to its capture time less its own length.
    bool append(std::span<const float> samples, const QDateTime &capturedAt)
    {
        std::lock_guard guard(m_lock);
        if (!m_request)
            return false;
        if (!m_audioStartedAt) {
            const auto durationMs =
                qint64(std::llround(double(samples.size()) * 1000.0 / SpeechRecognitionRequest::sampleRate));
            m_audioStartedAt = capturedAt.addMSecs(-durationMs);
        }
        m_request->append(samples);
        return true;
    }
    [[nodiscard]] std::optional<QDateTime> audioStartedAt() const
    {
        std::lock_guard guard(m_lock);
        return m_audioStartedAt;
    }

private:
    mutable std::mutex m_lock;
    std::shared_ptr<SpeechRecognitionRequest> m_request;
    std::optional<QDateTime> m_audioStartedAt;
};
