// What the ambient listener publishes of its capture: its state, the meter and level, the stream's
// rate and channels, the two first-frame flags and the start of the voiced run it reported, each
// announced only when it changes; and the health and state label read from them.
#pragma once

#include "Health/ServiceHealth.h"
#include "Voice/Shared/AmbientListenerService.h"

#include <QDateTime>

#include <functional>
#include <optional>

class AmbientReadings final
{
public:
    using Activity = AmbientListenerService::Activity;

    // How each change is announced.
    struct Announce {
        std::function<void(const AmbientListenerState &state)> state;
        std::function<void(float level)> audioLevel;
        std::function<void(float dbfs)> dbFS;
        std::function<void(double rate)> sampleRate;
        std::function<void(int channels)> channelCount;
        std::function<void(bool delivered)> tapHasDeliveredFrame;
        std::function<void(bool exhausted)> firstTapWatchdogExhausted;
        // Every activity is announced, a repeated one too.
        std::function<void(Activity activity)> activity;
    };

    explicit AmbientReadings(Announce announce);

    [[nodiscard]] const AmbientListenerState &state() const { return m_state; }
    [[nodiscard]] bool isListening() const { return m_state.kind() == AmbientListenerState::Kind::listening; }
    [[nodiscard]] bool isInError() const { return m_state.kind() == AmbientListenerState::Kind::error; }
    [[nodiscard]] float audioLevel() const { return m_audioLevel; }
    [[nodiscard]] float currentDbFS() const { return m_currentDbFS; }
    [[nodiscard]] double sampleRate() const { return m_sampleRate; }
    [[nodiscard]] int inputChannelCount() const { return m_inputChannelCount; }
    [[nodiscard]] bool tapHasDeliveredFrame() const { return m_tapHasDeliveredFrame; }
    [[nodiscard]] bool firstTapWatchdogExhausted() const { return m_firstTapWatchdogExhausted; }

    void publishState(const AmbientListenerState &state);
    void publishLevel(float level, float dbfs);
    void publishFormatFacts(double rate, int channels);
    void setTapHasDeliveredFrame(bool delivered);
    void setFirstTapWatchdogExhausted(bool exhausted);
    void publishActivity(Activity activity, const QDateTime &at);

    // Health as the registry shows it, from the state and the two first-frame flags.
    [[nodiscard]] ServiceHealth currentHealth() const;
    // "idle", "listening" or "error: " and the message.
    [[nodiscard]] QString stateDebugLabel() const;

private:
    Announce m_announce;

    AmbientListenerState m_state;
    float m_audioLevel = 0;
    float m_currentDbFS = -70;
    double m_sampleRate = 0;
    int m_inputChannelCount = 0;
    bool m_tapHasDeliveredFrame = false;
    bool m_firstTapWatchdogExhausted = false;
    std::optional<QDateTime> m_publishedVoicedRunStartedAt;
};
