// The sound classifier's confidences averaged over an interval of a recording.
#pragma once

struct SoundConfidenceStats {
    float synthesizerMean = 0;
    float singingMean = 0;
    float speechMean = 0;
    float speechMin = 0;
    int tickCount = 0;
};
