// The on-device sound classifier as the recorder, the clean-up steps and the ambient listener use
// it: fed the buffers of a capture, it keeps a ring of recent speech-confidence ticks, publishes
// its smoothed confidence and reports each raw result to the one handler its owner installs.
#pragma once

#include "Voice/Shared/SoundConfidenceStats.h"
#include "Voice/Shared/SoundConfidenceTick.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class AudioFormat;
class AudioPcmBuffer;

class SoundClassifier
{
public:
    virtual ~SoundClassifier() = default;

    // Starts classifying buffers of `inputFormat`; whether it started.
    virtual bool start(const AudioFormat &inputFormat) = 0;
    // Ends the analysis; never fails.
    virtual void stop() = 0;
    // stop(), and shows `reason` as its health until analysis runs again.
    virtual void stopForRecovery(const QString &reason) = 0;
    // Any thread, the audio thread included: the buffer is copied before this returns.
    virtual void pushBuffer(const AudioPcmBuffer &buffer) = 0;
    // Over the ticks stamped in [from, to].
    [[nodiscard]] virtual SoundConfidenceStats aggregatedConfidenceStats(const QDateTime &from,
                                                                         const QDateTime &to) const = 0;
    // Oldest first, both ends included; empty when no tick falls in the range.
    [[nodiscard]] virtual QList<SoundConfidenceTick> confidenceTimeline(const QDateTime &from,
                                                                        const QDateTime &to) const = 0;


    // Called once per accepted result, on the classifier's own thread, with no lock held; replaces
    // the handler installed before. Any thread.
    using RawResultHandler = std::function<void(float speechConfidence, const QDateTime &resultTime)>;
    virtual void setRawResultHandler(RawResultHandler handler) = 0;

    // Published on this object's thread.
    [[nodiscard]] virtual bool isRunning() const = 0;
    [[nodiscard]] virtual bool hasFirstResult() const = 0;
    [[nodiscard]] virtual float speechConfidence() const = 0;
    [[nodiscard]] virtual std::optional<QString> topNonSpeechClass() const = 0;

    // Read-outs of the run; any thread.
    [[nodiscard]] virtual double pushedAudioSeconds() const = 0;
    [[nodiscard]] virtual bool hasProducedFirstResult() const = 0;
    [[nodiscard]] virtual std::optional<QDateTime> lastProducedResultUpdatedAt() const = 0;
    [[nodiscard]] virtual int pendingAnalyzeCountSnapshot() const = 0;

protected:
    SoundClassifier() = default;
    SoundClassifier(const SoundClassifier &) = default;
    SoundClassifier &operator=(const SoundClassifier &) = default;
};
