// The measurements of the latest owner-voice verification of an always-on utterance and when
// they were taken, published so that anything showing the voice road can follow them live.
// GUI thread only; nothing clears or stores them.
#pragma once

#include <QDateTime>
#include <QObject>

#include <optional>

class Clock;
struct VerifyResult;

class LiveVoiceMetricsService : public QObject
{
    Q_OBJECT

public:
    struct VerifyMetrics {
        // The final owner score.
        double combined = 0;
        double primarySimilarity = 0;
        double pitchFactor = 0;
        double voiceLikeness = 0;
        double f0Hz = 0;
        double f0IqrHz = 0;
        double f0VoicingRatio = 0;
        double spectralCentroid = 0;
        double spectralFlatness = 0;
        double spectralRolloff = 0;
        double hnr = 0;
        // Either speaker model embedded the utterance.
        bool usedEcapa = false;
        // The utterance as its caller measured it, and the part the scoring analysed.
        double audioSeconds = 0;
        double analyzedSeconds = 0;

        [[nodiscard]] static VerifyMetrics from(const VerifyResult &result, double audioSeconds);
        friend bool operator==(const VerifyMetrics &, const VerifyMetrics &) = default;
    };

    explicit LiveVoiceMetricsService(Clock &clock, QObject *parent = nullptr);

    [[nodiscard]] const std::optional<VerifyMetrics> &lastResult() const { return m_lastResult; }
    [[nodiscard]] const std::optional<QDateTime> &lastResultAt() const { return m_lastResultAt; }

    // Replaces both values: the metrics are announced first, their time second.
    void record(const VerifyMetrics &metrics);

Q_SIGNALS:
    void lastResultChanged();
    void lastResultAtChanged();

private:
    Clock &m_clock;
    std::optional<VerifyMetrics> m_lastResult;
    std::optional<QDateTime> m_lastResultAt;
};
