/*
 * Reads a recording in chunks, mixes each to mono, measures peak and loudness, and derives one
 * gain for the whole recording. The copying route reads the input twice, first to measure and then
 * to write scaled samples, so it holds one chunk at a time. The in-memory route reads once, keeps
 * the samples and scales them in place. Both use the same measurement and gain rule, and the
 * off-main variants run these same functions on a thread pool.
 */
#include "Voice/Input/Recording/AudioGainNormalizer.h"

#include "Platform/AudioFiles/AudioFileReader.h"
#include "Platform/AudioFiles/WAVStreamWriter.h"
#include "Voice/Input/Recording/AudioCopyPaths.h"

#include <QCoro/QCoroFuture>
#include <QFile>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace
{
// Keeps the logarithm finite: an amplitude of 0 reads as -120 dB.
constexpr double decibelFloor = 0.000001;

double toDb(double value)
{
    return 20.0 * std::log10(std::max(value, decibelFloor));
}

// One channel of the chunk appended to `mono`: several channels are averaged, not the loudest taken.
void appendMono(std::span<const float> interleaved, int channels, std::vector<float> &mono)
{
    // Channels must be at least 1, as it divides here. Samples that do not fill a last frame are
    // dropped.
    const size_t frames = interleaved.size() / size_t(channels);
    if (channels == 1) {
        mono.insert(mono.end(), interleaved.begin(), interleaved.begin() + std::ptrdiff_t(frames));
        return;
    }
    // Writing starts after what mono already holds; the in-memory route depends on this to collect
    // the whole recording.
    const size_t start = mono.size();
    mono.resize(start + frames);
    const float scale = 1.0f / float(channels);
    for (size_t frame = 0; frame < frames; ++frame) {
        float sum = 0;
        for (int channel = 0; channel < channels; ++channel)
            sum += interleaved[frame * size_t(channels) + size_t(channel)];
        mono[start + frame] = sum * scale;
    }
}

// Running totals over the chunks of one pass. Peak and loudness are taken after the mix to mono,
// so they describe the samples that get scaled.
struct Measurement {
    double sampleRate = 0;
    qint64 sampleCount = 0;
    float peak = 0;
    std::vector<float> chunkRms;

    void add(std::span<const float> mono, double rate)
    {
        sampleRate = rate;
        sampleCount += qint64(mono.size());
        float sumSquares = 0;
        for (const float sample : mono) {
            peak = std::max(peak, std::abs(sample));
            sumSquares += sample * sample;
        }
        const float meanSquare = sumSquares / float(std::max<size_t>(mono.size(), 1));
        // Chunks of pure zeros are left out. They lie below the speech floor, so the speech level
        // is the same without them.
        if (meanSquare > 0)
            chunkRms.push_back(std::sqrt(meanSquare));
    }

    // The mean loudness of the loudest two seconds of chunks, counting only chunks that sound like speech.
    [[nodiscard]] double speechLevel() const
    {
        if (chunkRms.empty() || sampleRate <= 0)
            return 0;
        // Two seconds expressed in chunks: at 16 kHz a chunk lasts 0.512 s, and 2 / 0.512 rounds
        // to 4; at 48 kHz it is 12. At least one chunk is used.
        const auto window = std::max<long>(
            std::lround(AudioGainNormalizer::speechWindowSeconds / (double(AudioGainNormalizer::chunkFrames) / sampleRate)),
            1);
        std::vector<float> loudest = chunkRms;
        std::sort(loudest.begin(), loudest.end(), std::greater<>());
        loudest.resize(std::min(loudest.size(), size_t(window)));
        double sum = 0;
        int kept = 0;
        for (const float rms : loudest) {
            // Keeps pauses in a short recording from pulling the mean down: 0.02, 0.01 and 0.001
            // give 0.015, because 0.001 is under the floor.
            if (rms >= AudioGainNormalizer::speechChunkFloor) {
                sum += rms;
                ++kept;
            }
        }
        return kept > 0 ? sum / kept : 0;
    }
};

// The accepted gain, or nothing when the recording is silent or would not gain enough.
std::optional<float> gainFor(const Measurement &measured, double speechLevel,
                             const AudioGainNormalizer::BluetoothInputQuery &inputIsBluetooth)
{
    // Returns before the Bluetooth query, so a silent recording never triggers it. A speech level
    // of 0 means no chunk reached the floor, and would otherwise be divided by below.
    if (measured.sampleCount <= 0 || measured.peak < AudioGainNormalizer::silentPeak || speechLevel <= 0)
        return std::nullopt;
    const double speechGain = AudioGainNormalizer::targetSpeechRms / speechLevel;
    const double peakGain = AudioGainNormalizer::maxOutputPeak / std::max(double(measured.peak), decibelFloor);
    // An empty query counts as not Bluetooth.
    const double cap = inputIsBluetooth && inputIsBluetooth() ? AudioGainNormalizer::maxBluetoothGain
                                                              : AudioGainNormalizer::maxGain;
    // The tightest limit wins. A speech level of 0.015 asks for 3.0, but a peak of 0.5 allows only
    // 1.8, so the gain is 1.8.
    const auto gain = float(std::min({cap, speechGain, peakGain}));
    // This also rejects gains below 1, which is what keeps a loud recording from being turned
    // down.
    if (gain < AudioGainNormalizer::minUsefulGain)
        return std::nullopt;
    return gain;
}

AudioFileError writeError(const QString &path, const QString &detail)
{
    return AudioFileError{AudioFileError::Kind::WriteFailed, path, detail};
}
}

QString AudioGainNormalizer::outputPath(const QString &audioPath)
{
    return AudioCopyPaths::beside(audioPath, u"normalized.wav"_s);
}

AudioResult<std::optional<AudioGainNormalizer::Result>>
AudioGainNormalizer::normalizedCopyIfNeeded(const QString &audioPath, const BluetoothInputQuery &inputIsBluetooth)
{
    Measurement measured;
    std::vector<float> mono;
    const auto pass = AudioFileReader::readChunks(audioPath, chunkFrames,
                                                  [&](std::span<const float> chunk, int channels, double rate) {
                                                      mono.clear();
                                                      appendMono(chunk, channels, mono);
                                                      measured.add(mono, rate);
                                                  });
    if (!pass)
        return pass.error();
    const double speechLevel = measured.speechLevel();
    const auto gain = gainFor(measured, speechLevel, inputIsBluetooth);
    if (!gain)
        return std::optional<Result>();

    const QString output = outputPath(audioPath);
    // Clears a copy left at this path by an earlier run before the writer creates the new one.
    QFile::remove(output);
    QString openError;
    auto writer = WAVStreamWriter::create(output, measured.sampleRate, 1, WAVStreamWriter::SampleFormat::Float32,
                                          &openError);
    if (!writer)
        return writeError(output, openError);
    // The rate is ignored here, because the writer was already created with the one from the first
    // pass.
    const auto second = AudioFileReader::readChunks(audioPath, chunkFrames,
                                                    [&](std::span<const float> chunk, int channels, double) {
                                                        mono.clear();
                                                        appendMono(chunk, channels, mono);
                                                        for (float &sample : mono)
                                                            sample *= *gain;
                                                        writer->append(mono);
                                                    });
    const bool written = writer->finalize();
    // A failure on either side removes the output, so no partial copy stays behind. When both
    // fail, the read error is the one reported.
    if (!second || !written) {
        QFile::remove(output);
        if (!second)
            return second.error();
        return writeError(output, writer->failure());
    }

    Result result;
    result.url = output;
    result.gain = *gain;
    result.gainDb = toDb(*gain);
    result.inputSpeechRmsDb = toDb(speechLevel);
    result.inputPeakDb = toDb(measured.peak);
    // Calculated from the gain, not measured on the output: 0.015 times 1.8 is 0.027, about -31.4
    // dB.
    result.outputSpeechRmsDb = toDb(std::min(maxOutputPeak, speechLevel * double(*gain)));
    result.sampleRate = measured.sampleRate;
    result.sampleCount = measured.sampleCount;
    return std::optional<Result>(result);
}

AudioResult<std::optional<AudioGainNormalizer::InMemoryResult>>
AudioGainNormalizer::normalizeInMemorySync(const QString &audioPath, const BluetoothInputQuery &inputIsBluetooth)
{
    Measurement measured;
    std::vector<float> all;
    // Sized once from the header: growing chunk by chunk copied the whole recording over and
    // over, which cost more than everything else here together.
    // A header can promise more than the file holds: never more frames than the file has bytes.
    if (const auto header = AudioFileReader::info(audioPath); header && header.value().frames > 0)
        all.reserve(size_t(std::min(header.value().frames, QFileInfo(audioPath).size())));
    const auto pass = AudioFileReader::readChunks(audioPath, chunkFrames,
                                                  [&](std::span<const float> chunk, int channels, double rate) {
                                                      const size_t start = all.size();
                                                      appendMono(chunk, channels, all);
                                                      // Only the samples just added are measured. The span
                                                      // is taken after the append, which may have moved
                                                      // the vector's storage.
                                                      measured.add(std::span<const float>(all).subspan(start), rate);
                                                  });
    if (!pass)
        return pass.error();
    // Only an empty result stops here. A silent recording still returns its samples, with
    // gainApplied false.
    if (measured.sampleCount <= 0 || measured.sampleRate <= 0)
        return std::optional<InMemoryResult>();

    const double speechLevel = measured.speechLevel();
    const auto gain = gainFor(measured, speechLevel, inputIsBluetooth);
    InMemoryResult result;
    result.sampleRate = measured.sampleRate;
    result.sampleCount = measured.sampleCount;
    result.inputPeakDb = toDb(measured.peak);
    result.inputSpeechRmsDb = toDb(speechLevel);
    if (gain) {
        for (float &sample : all)
            sample *= *gain;
        result.gainApplied = true;
        result.gain = *gain;
        result.gainDb = toDb(*gain);
        result.outputSpeechRmsDb = toDb(std::min(maxOutputPeak, speechLevel * double(*gain)));
    } else {
        // Without a gain the output level equals the input level, and gain and gainDb keep their
        // defaults of 1 and 0.
        result.outputSpeechRmsDb = toDb(speechLevel);
    }
    result.samples = std::move(all);
    return std::optional<InMemoryResult>(std::move(result));
}

QCoro::Task<AudioResult<std::optional<AudioGainNormalizer::Result>>>
AudioGainNormalizer::normalizedCopyIfNeededOffMain(QString audioPath, BluetoothInputQuery inputIsBluetooth)
{
    // The path and query are copied into the task, so neither depends on the caller while it runs.
    // The query is called on the pool thread and must tolerate that.
    auto future = QtConcurrent::run(&AudioGainNormalizer::normalizedCopyIfNeeded, audioPath, inputIsBluetooth);
    co_return co_await future;
}

QCoro::Task<AudioResult<std::optional<AudioGainNormalizer::InMemoryResult>>>
AudioGainNormalizer::normalizeInMemoryOffMain(QString audioPath, BluetoothInputQuery inputIsBluetooth)
{
    auto future = QtConcurrent::run(&AudioGainNormalizer::normalizeInMemorySync, audioPath, inputIsBluetooth);
    co_return co_await future;
}
