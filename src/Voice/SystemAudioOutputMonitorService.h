// What the computer's speakers have been playing, as a capture path asks when it decides whether
// echo cancellation is worth it. The speaker-verification side implements it.
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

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
    // The poll that follows whether anything plays is set up.
    [[nodiscard]] virtual bool isOutputActivityTracking() const { return false; }

protected:
    SystemAudioOutputMonitorService() = default;
    SystemAudioOutputMonitorService(const SystemAudioOutputMonitorService &) = default;
    SystemAudioOutputMonitorService &operator=(const SystemAudioOutputMonitorService &) = default;
};
