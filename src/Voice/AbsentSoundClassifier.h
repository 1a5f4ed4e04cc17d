// The sound classifier until the real one exists: it never starts, so recordings carry no ticks
// and nothing is trimmed.
#pragma once

#include "Voice/SoundClassifier.h"

class AbsentSoundClassifier final : public SoundClassifier
{
public:
    bool start(const AudioFormat &) override { return false; }
    void stop() override { }
    void pushBuffer(const AudioPcmBuffer &) override { }
    [[nodiscard]] SoundConfidenceStats aggregatedConfidenceStats(const QDateTime &, const QDateTime &) const override
    {
        return {};
    }
    [[nodiscard]] QList<SoundConfidenceTick> confidenceTimeline(const QDateTime &, const QDateTime &) const override
    {
        return {};
    }
};
