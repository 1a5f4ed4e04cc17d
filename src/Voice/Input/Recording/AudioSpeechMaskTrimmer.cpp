/*
 * Decides from live confidence ticks which short windows of a recording to cut, and writes the
 * rest as a mono WAV next to it. WindowWalk pairs windows with ticks and runs twice by the same
 * rules: first over the frame count and sample rate alone, then, if that finds enough to cut, over
 * the decoded samples to fill a keep mask. The mask is measured again, copied out with fades and
 * checked for length before a file is created. An early exit at any step gives no result.
 */
#include "Voice/Input/Recording/AudioSpeechMaskTrimmer.h"

#include "Platform/AudioFiles/AudioFileReader.h"
#include "Platform/AudioFiles/WAVStreamWriter.h"
#include "Voice/Input/Recording/AudioCopyPaths.h"

#include <QCoro/QCoroFuture>
#include <QFile>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace
{
// Walks 50 ms windows from the first sample after the pre-roll and judges each by the latest tick
// stamped no later than half a second past the window's centre (the first tick until one is).
class WindowWalk
{
public:
    // Needs at least one tick, since run() indexes the list unchecked. At 16000 Hz a window is
    // 0.05 × 16000 = 800 samples; the minimum of 1 keeps run() moving forward at very low rates.
    WindowWalk(QList<SoundConfidenceTick> ticks, const QDateTime &captureStartedAt, double sampleRate, qint64 start)
        : m_ticks(std::move(ticks))
        , m_startedAt(captureStartedAt)
        , m_rate(sampleRate)
        , m_start(start)
        , m_window(std::max<qint64>(1, qint64(AudioSpeechMaskTrimmer::windowSeconds * sampleRate)))
    {
        // run() only steps forward through the ticks, so they must be in time order; of equal
        // timestamps the later in the list wins.
        std::stable_sort(m_ticks.begin(), m_ticks.end(),
                         [](const auto &a, const auto &b) { return a.timestamp < b.timestamp; });
    }

    // Calls `visit(windowStart, windowEnd, dropped)` for each window up to `sampleCount`.
    template <typename Visit>
    void run(qint64 sampleCount, Visit visit)
    {
        qsizetype index = 0;
        for (qint64 begin = m_start; begin < sampleCount;) {
            const qint64 end = std::min(begin + m_window, sampleCount);
            const qint64 centre = begin + (end - begin) / 2;
            // Time counts from m_start, the sample m_startedAt stands for. At 16 kHz the first
            // window's centre is sample 400, or 25 ms, so ticks up to 525 ms can judge it.
            const double limitMs = (double(centre - m_start) / m_rate + AudioSpeechMaskTrimmer::lookAheadSeconds) * 1000.0;
            // The index carries over between windows and stops at the last tick, which then judges
            // the remaining audio.
            while (index + 1 < m_ticks.size() && double(m_startedAt.msecsTo(m_ticks[index + 1].timestamp)) <= limitMs)
                ++index;
            const float confidence = m_ticks[index].rawConfidence;
            // Ticks stepped over without judging a window do not count towards the minimum.
            m_minConfidence = std::min(m_minConfidence, confidence);
            visit(begin, end, confidence < AudioSpeechMaskTrimmer::dropBelowConfidence);
            begin = end;
        }
    }

    [[nodiscard]] float minConfidence() const { return m_minConfidence; }

private:
    QList<SoundConfidenceTick> m_ticks;
    QDateTime m_startedAt;
    double m_rate;
    qint64 m_start;
    qint64 m_window;
    float m_minConfidence = 1;
};

qint64 firstExaminedSample(double preRollSeconds, double sampleRate)
{
    // 0.3 s at 16 kHz gives sample 4800; a negative pre-roll counts as none.
    return std::max<qint64>(0, std::llround(preRollSeconds * sampleRate));
}

// Either test is enough. In 10 s of audio, scattered cuts must add up to 0.4 s, in 60 s to 2.4 s,
// yet a single unbroken 0.5 s stretch justifies a trim at either length. `total` must be above
// zero.
bool trimJustified(qint64 dropped, qint64 total, qint64 longestRun, double sampleRate)
{
    return double(dropped) / double(total) >= AudioSpeechMaskTrimmer::minDroppedShare
        || double(longestRun) / sampleRate >= AudioSpeechMaskTrimmer::minDroppedStretchSeconds;
}

// Decided on the ticks alone, so speech throughout costs no audio decoding.
bool predictTrim(const AudioFileReader::StreamInfo &info, const QList<SoundConfidenceTick> &timeline,
                 const QDateTime &captureStartedAt, double preRollSeconds)
{
    WindowWalk walk(timeline, captureStartedAt, info.sampleRate, firstExaminedSample(preRollSeconds, info.sampleRate));
    qint64 dropped = 0;
    qint64 run = 0;
    qint64 longest = 0;
    walk.run(info.frames, [&](qint64 begin, qint64 end, bool drop) {
        if (drop) {
            dropped += end - begin;
            run += end - begin;
            longest = std::max(longest, run);
        } else {
            run = 0;
        }
    });
    return trimJustified(dropped, info.frames, longest, info.sampleRate);
}
}

std::optional<AudioSpeechMaskTrimmer::Result>
AudioSpeechMaskTrimmer::trimmedCopyIfNeeded(const QString &audioPath, const QDateTime &captureStartedAt,
                                            double preRollSeconds, const QList<SoundConfidenceTick> &timeline)
{
    if (timeline.isEmpty())
        return std::nullopt;
    const auto info = AudioFileReader::info(audioPath);
    if (!info || info.value().sampleRate <= 0 || info.value().frames < 1)
        return std::nullopt;
    if (!predictTrim(info.value(), timeline, captureStartedAt, preRollSeconds))
        return std::nullopt;

    const auto audio = AudioFileReader::readAll(audioPath);
    if (!audio || audio.value().frameCount() < 1)
        return std::nullopt;
    const double rate = audio.value().sampleRate;
    const std::vector<float> mono = audio.value().mixedToMono();
    const auto total = qint64(mono.size());

    // Starts all true, so the pre-roll, which the walk never visits, stays in.
    std::vector<bool> keep(mono.size(), true);
    qint64 dropped = 0;
    qint64 droppedChunks = 0;
    bool previousDropped = false;
    WindowWalk walk(timeline, captureStartedAt, rate, firstExaminedSample(preRollSeconds, rate));
    walk.run(total, [&](qint64 begin, qint64 end, bool drop) {
        if (drop) {
            std::fill(keep.begin() + begin, keep.begin() + end, false);
            dropped += end - begin;
            // Adjacent dropped windows form one chunk: drop, drop, keep, drop counts 2.
            if (!previousDropped)
                ++droppedChunks;
        }
        previousDropped = drop;
    });
    qint64 run = 0;
    qint64 longest = 0;
    for (const bool kept : keep) {
        run = kept ? 0 : run + 1;
        longest = std::max(longest, run);
    }
    // Judged afresh on the decoded samples, as their count and rate need not match what info()
    // reported.
    if (!trimJustified(dropped, total, longest, rate))
        return std::nullopt;

    // Each kept stretch fades in; the audio before a cut ends abruptly.
    const auto fade = qint64(fadeSeconds * rate);
    std::vector<float> output;
    output.reserve(size_t(total - dropped));
    bool previousKept = false;
    qint64 counter = 0;
    for (qint64 i = 0; i < total; ++i) {
        if (keep[size_t(i)] && !previousKept)
            counter = 0;
        if (keep[size_t(i)]) {
            float sample = mono[size_t(i)];
            // Half-cosine rise: at 16 kHz the fade is 80 samples, with gain 0 at the first, 0.5 at
            // counter 40 and 1 from counter 80. A fade of 0 samples skips the division.
            if (counter < fade)
                sample *= float(0.5 - 0.5 * std::cos(std::numbers::pi * double(counter) / double(fade)));
            output.push_back(sample);
        }
        previousKept = keep[size_t(i)];
        ++counter;
    }
    const double keptSeconds = double(output.size()) / rate;
    // Also catches a recording dropped entirely, where the output is empty.
    if (keptSeconds < minKeptSeconds)
        return std::nullopt;

    const QString path = AudioCopyPaths::beside(audioPath, u"speech-mask.wav"_s);
    QFile::remove(path);
    auto writer = WAVStreamWriter::create(path, rate, 1);
    if (!writer)
        return std::nullopt;
    writer->append(output);
    if (!writer->finalize()) {
        // A copy the disk cut short is no trimmed recording.
        QFile::remove(path);
        return std::nullopt;
    }

    const double allSeconds = double(total) / rate;
    Result result;
    result.url = path;
    result.keptSeconds = keptSeconds;
    result.droppedSeconds = allSeconds - keptSeconds;
    result.keptRatio = keptSeconds / allSeconds;
    result.minRawConfidence = walk.minConfidence();
    result.droppedChunkCount = droppedChunks;
    return result;
}

QCoro::Task<std::optional<AudioSpeechMaskTrimmer::Result>>
AudioSpeechMaskTrimmer::trimmedCopyIfNeededOffMain(QString audioPath, QDateTime captureStartedAt, double preRollSeconds,
                                                   QList<SoundConfidenceTick> timeline)
{
    // The worker gets its own copies of the arguments, so the caller's may go away meanwhile.
    auto future = QtConcurrent::run(&AudioSpeechMaskTrimmer::trimmedCopyIfNeeded, audioPath, captureStartedAt,
                                    preRollSeconds, timeline);
    co_return co_await future;
}
