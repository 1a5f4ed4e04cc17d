// The push-to-talk recorder behind the hotkey capture, as the dictation session adjusts it: only
// its length cap.
#pragma once

#include <optional>

class UtteranceRecorder
{
public:
    virtual ~UtteranceRecorder() = default;

    // Seconds; none means the recorder's own cap.
    [[nodiscard]] virtual std::optional<double> maxDurationOverrideSec() const = 0;
    virtual void setMaxDurationOverrideSec(std::optional<double> seconds) = 0;

protected:
    UtteranceRecorder() = default;
    UtteranceRecorder(const UtteranceRecorder &) = default;
    UtteranceRecorder &operator=(const UtteranceRecorder &) = default;
};
