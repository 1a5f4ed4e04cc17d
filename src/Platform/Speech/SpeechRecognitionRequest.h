// Audio fed to a recognition task as it arrives, with what the recogniser should favour. Audio
// may be appended from any thread (the capture thread); the task reads it on its own.
#pragma once

#include "Platform/Speech/SpeechLanguageModelConfiguration.h"

#include <QStringList>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

class SpeechRecognitionRequest
{
public:
    static constexpr double sampleRate = 16000;

    // Words and phrases the recogniser should expect (the end words).
    QStringList contextualStrings;
    bool shouldReportPartialResults = true;
    bool requiresOnDeviceRecognition = true;
    bool addsPunctuation = false;
    // Word times must fall on the request's own audio: the recogniser then keeps the silences it
    // would otherwise cut, which costs time and hears short words after a pause less well.
    bool timesWordsOnTheAudio = false;
    // The contextual strings are phrases to spot, and only the audio around a spotted phrase is
    // transcribed: for a listener that is always on. While it hears speech, the task reports an
    // empty partial result now and then to say it is listening.
    bool spotsKeyphrases = false;
    // Teaches the recogniser the words it would otherwise not know; honoured on this machine only.
    std::optional<SpeechLanguageModelConfiguration> customizedLanguageModel;

    // 16 kHz mono float samples; ignored after endAudio().
    void append(std::span<const float> samples);
    void endAudio();

    // For the task: waits until audio arrives, the audio ends, wake() is called or `waitMs` has
    // passed (a negative `waitMs` waits as long as that takes); moves the waiting samples (16-bit)
    // into `out`. False once the audio has ended and all was taken.
    bool take(std::vector<qint16> &out, int waitMs);
    // Ends the task's wait in take() at once, or its next one when it is not waiting: a task about
    // to be cancelled sleeps until then.
    void wake();
    [[nodiscard]] bool hasEnded() const;
    // Samples the task has taken so far: a recogniser that takes its audio is alive, whether or
    // not it hears words in it.
    [[nodiscard]] quint64 samplesTaken() const;

private:
    mutable std::mutex m_lock;
    std::condition_variable m_arrived;
    std::deque<qint16> m_samples;
    bool m_ended = false;
    bool m_woken = false;
    quint64 m_taken = 0;
};
