// What the computer's own speakers are doing, as the hands-free roads ask when they tell speech
// from the speakers apart from the user's: whether anything plays now and over the last 10 s,
// and the tapped output audio a capture path and the replay check compare with the microphone.
// The speaker-verification side implements it.
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

// Whether any program is playing sound right now.
enum class SystemOutputActivity { inactive, active, unavailable };

// "inactive", "active", "unavailable".
[[nodiscard]] QString rawValue(SystemOutputActivity activity);
// Only the three raw values give an activity.
[[nodiscard]] std::optional<SystemOutputActivity> systemOutputActivityFromRaw(const QString &raw);

class SystemAudioOutputMonitorService
{
public:
    virtual ~SystemAudioOutputMonitorService() = default;

    // The system-output tap runs.
    [[nodiscard]] virtual bool isRunning() const = 0;
    // The tapped output samples between the two times; empty when the tap does not run.
    [[nodiscard]] virtual std::vector<float> samples(const QDateTime &from, const QDateTime &to) const = 0;
    // The text of the last tap error; none while the tap never failed.
    [[nodiscard]] virtual std::optional<QString> lastError() const { return std::nullopt; }
    // The history of whether anything plays is being kept.
    [[nodiscard]] virtual bool isOutputActivityTracking() const { return false; }

    // Starts keeping the history of the live answer (nothing when it is kept); stopping also
    // forgets it.
    virtual void startOutputActivityTracking() { }
    virtual void stopOutputActivityTracking() { }
    // Whether anything plays right now.
    [[nodiscard]] virtual SystemOutputActivity systemOutputActivity() const { return SystemOutputActivity::unavailable; }
    // Whether anything played during the window, from the history; none when it cannot tell.
    [[nodiscard]] virtual std::optional<bool> systemOutputWasActive(const QDateTime &from, const QDateTime &to) const
    {
        Q_UNUSED(from)
        Q_UNUSED(to)
        return std::nullopt;
    }
    // Releases whatever a tap of the output holds.
    virtual void stop(const QString &reason) { Q_UNUSED(reason) }

    // How strongly 16 kHz microphone audio captured between the two times matches what the
    // speakers played then (0…1); none when it cannot be measured (no tap, no audio, under 50 ms
    // of output).
    [[nodiscard]] virtual std::optional<double> measuredCorrelationWith(const std::vector<float> &micSamples,
                                                                        const QDateTime &captureStartedAt,
                                                                        const QDateTime &captureEndedAt) const
    {
        Q_UNUSED(micSamples)
        Q_UNUSED(captureStartedAt)
        Q_UNUSED(captureEndedAt)
        return std::nullopt;
    }
    // The same with 0 for "cannot be measured", as replay detection counts it.
    [[nodiscard]] double correlationWith(const std::vector<float> &micSamples, const QDateTime &captureStartedAt,
                                         const QDateTime &captureEndedAt) const
    {
        return measuredCorrelationWith(micSamples, captureStartedAt, captureEndedAt).value_or(0.0);
    }
    // The same for a recorded utterance; 0 when the file cannot be decoded.
    [[nodiscard]] double correlationWithAudioFile(const QString &audioFile, const QDateTime &captureStartedAt,
                                                  const QDateTime &captureEndedAt) const;

protected:
    SystemAudioOutputMonitorService() = default;
    SystemAudioOutputMonitorService(const SystemAudioOutputMonitorService &) = default;
    SystemAudioOutputMonitorService &operator=(const SystemAudioOutputMonitorService &) = default;
};
