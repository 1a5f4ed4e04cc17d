/*
 * Puts audio from just before the recording at the start of its file. The two sample rates are
 * compared first, then the ambient snapshot is taken and written through the file writer's
 * blocking append. A skip for mismatched rates and a completed injection are logged; an empty
 * snapshot returns silently.
 */
#include "Voice/Input/Recording/RecorderPreRoll.h"

#include "Core/EventLog.h"
#include "Platform/Audio/AudioFormat.h"
#include "Voice/Input/Recording/RecordingFileWriter.h"
#include "Voice/Shared/AmbientListenerService.h"

#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace RecorderPreRoll
{
void inject(const AmbientListenerService &ambient, RecordingFileWriter &files,
            const std::shared_ptr<RecorderSink> &sink, int preRollMs, const AudioFormat &tapFormat, EventLog &log)
{
    const double ambientRate = ambient.nativeSampleRate();
    const double tapRate = tapFormat.sampleRate();
    // Nothing here resamples, so the rates have to agree. Less than 1 Hz apart passes, which
    // absorbs rounding, while 44100 against 48000 is refused, as is an ambient rate of zero or
    // below.
    if (ambientRate <= 0 || std::abs(ambientRate - tapRate) >= 1.0) {
        log.log(EventKind::gateDrop,
                u"Recorder pre-roll skipped: sample-rate mismatch (ambient=%1, tap=%2)"_s.arg(qint64(ambientRate))
                    .arg(qint64(tapRate)),
                QString(),
                {{u"step"_s, u"recorder_preroll_skipped_rate_mismatch"_s},
                 {u"ambient_rate"_s, qint64(ambientRate)},
                 {u"tap_rate"_s, qint64(tapRate)}});
        return;
    }
    const std::vector<float> samples = ambient.snapshotRecentMonoSamples(preRollMs);
    if (samples.empty())
        return;
    files.appendNow(sink, samples);
    log.log(EventKind::captureBegin,
            u"Recorder pre-roll injected: %1 samples (%2ms @ %3Hz)"_s.arg(samples.size())
                .arg(preRollMs)
                .arg(qint64(ambientRate)),
            QString(),
            {{u"step"_s, u"recorder_preroll_injected"_s},
             {u"preroll_ms"_s, preRollMs},
             {u"preroll_samples"_s, qint64(samples.size())},
             {u"sample_rate"_s, qint64(ambientRate)}});
}
}
