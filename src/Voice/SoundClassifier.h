// The on-device sound classifier as the recorder and the clean-up steps use it: fed the buffers of
// a recording, it keeps a ring of recent speech-confidence ticks. The classifier implements it.
#pragma once

#include "Voice/SoundConfidenceStats.h"
#include "Voice/SoundConfidenceTick.h"

#include <QList>

class AudioFormat;
class AudioPcmBuffer;
class QDateTime;

class SoundClassifier
{
public:
    virtual ~SoundClassifier() = default;

    // Starts classifying buffers of `inputFormat`; whether it started.
    virtual bool start(const AudioFormat &inputFormat) = 0;
    // Ends the analysis; never fails.
    virtual void stop() = 0;
    // Any thread, the audio thread included: the buffer is copied before this returns.
    virtual void pushBuffer(const AudioPcmBuffer &buffer) = 0;
    // Over the ticks stamped in [from, to].
    [[nodiscard]] virtual SoundConfidenceStats aggregatedConfidenceStats(const QDateTime &from,
                                                                         const QDateTime &to) const = 0;
    // Oldest first, both ends included; empty when no tick falls in the range.
    [[nodiscard]] virtual QList<SoundConfidenceTick> confidenceTimeline(const QDateTime &from,
                                                                        const QDateTime &to) const = 0;

protected:
    SoundClassifier() = default;
    SoundClassifier(const SoundClassifier &) = default;
    SoundClassifier &operator=(const SoundClassifier &) = default;
};
