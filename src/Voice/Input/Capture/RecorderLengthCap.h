// The push-to-talk recorder's length cap as the dictation session adjusts it.
#pragma once

#include "Voice/Input/Recording/UtteranceRecorder.h"
#include "Voice/Input/Recording/AudioRecorderService.h"

// Keeps no copy of the cap: reads and writes go straight to the recorder, so the getter returns
// whatever the recorder reports at that moment. The recorder is held by reference and must outlive
// this object.
class RecorderLengthCap final : public UtteranceRecorder
{
public:
    explicit RecorderLengthCap(AudioRecorderService &recorder)
        : m_recorder(recorder)
    {
    }

    [[nodiscard]] std::optional<double> maxDurationOverrideSec() const override
    {
        return m_recorder.maxDurationOverrideSec();
    }
    void setMaxDurationOverrideSec(std::optional<double> seconds) override
    {
        m_recorder.setMaxDurationOverrideSec(seconds);
    }

private:
    AudioRecorderService &m_recorder;
};
