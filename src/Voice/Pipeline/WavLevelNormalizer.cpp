/*
 * Raises quiet recordings towards a target speech level, either as samples in memory or as a
 * second WAV file. Both routes read the file, measure it and derive the gain in the same way, on a
 * worker thread that gets its own copy of the path and shares no state with the caller. An empty
 * result means the caller has no normalised audio and goes on with the original recording.
 */
#include "Voice/Pipeline/WavLevelNormalizer.h"

#include "Platform/AudioFiles/AudioFileReader.h"
#include "Platform/AudioFiles/Resampler.h"
#include "Platform/AudioFiles/WAVStreamWriter.h"

#include <QCoro/QCoroFuture>
#include <QFile>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace
{
constexpr double silenceDb = -120.0;
// About -54 dBFS. A clip whose peak lies below this is left alone, as gain would mostly lift
// noise.
constexpr double minimumPeak = 0.002;
// A frame carries speech energy when it is within this many dB of the loudest frame.
constexpr double speechWindowDb = 30.0;

// The lower bound keeps the logarithm finite for zero input and gives -120, the same value as
// `silenceDb`.
double toDb(double linear)
{
    return 20.0 * std::log10(std::max(linear, 1e-6));
}

// Samples and rate are those of the file, before resampling or gain. The defaults describe
// silence, which `gainFor` answers with a gain of 1.
struct Measured {
    std::vector<float> mono;
    double sampleRate = 0;
    double levelDb = silenceDb;
    double peak = 0;
};

// Empty when the file can't be read. A readable file without samples still gives a result, with a
// peak of 0 and the silence level.
std::optional<Measured> measure(const QString &path)
{
    AudioResult<AudioBuffer> read = AudioFileReader::readAll(path);
    if (!read)
        return std::nullopt;
    Measured measured;
    measured.sampleRate = read.value().sampleRate;
    measured.mono = read.value().mixedToMono();
    for (float sample : measured.mono)
        measured.peak = std::max(measured.peak, double(std::abs(sample)));
    measured.levelDb = WavLevelNormalizer::speechRmsDb(measured.mono, measured.sampleRate);
    return measured;
}

// Takes the gain that reaches the target level, lowers it if the peak would pass the ceiling, and
// keeps it between 1 and the maximum. Speech at -32 dB with a peak of 0.2 wants 3.98, under the
// peak limit of 4.45, and gets 3.98; with a peak of 0.5 the limit is 1.78. Clips that are too loud
// keep a gain of 1, as nothing is turned down here.
double gainFor(const Measured &measured)
{
    // Also keeps a zero peak out of the division below.
    if (measured.peak < minimumPeak || measured.levelDb <= silenceDb)
        return 1.0;
    const double wanted = std::pow(10.0, (WavLevelNormalizer::targetSpeechRmsDb - measured.levelDb) / 20.0);
    return std::clamp(std::min(wanted, WavLevelNormalizer::peakCeiling / measured.peak), 1.0, WavLevelNormalizer::maximumGain);
}

std::optional<NormalizedAudio> inMemory(const QString &path)
{
    std::optional<Measured> measured = measure(path);
    if (!measured)
        return std::nullopt;
    // Samples in memory go to transcription at its own rate: converted here, on a worker thread,
    // the request finds nothing left to convert on the main thread. The short filter still keeps
    // everything below 6.4 kHz, all that speech recognition listens to.
    const std::optional<std::vector<float>> converted = Resampler::convert(
        measured->mono, measured->sampleRate, WavLevelNormalizer::uploadSampleRate, 1, Resampler::Quality::Fastest);
    if (!converted)
        return std::nullopt;
    // No minimum gain applies on this route: the converted samples are useful even at a gain of 1.
    // `url` stays empty in this result.
    const double gain = gainFor(*measured);
    NormalizedAudio result;
    result.sampleRate = WavLevelNormalizer::uploadSampleRate;
    result.gain = gain;
    result.inputSpeechRmsDb = measured->levelDb;
    result.samples.resize(qsizetype(converted->size()));
    std::transform(converted->begin(), converted->end(), result.samples.begin(),
                   [gain](float sample) { return float(sample * gain); });
    return result;
}

// Returns nothing when the clip is unreadable or empty, the gain is under 1.18 (about 1.4 dB), or
// the copy can't be created; `runRemoteFlow` then uploads the recording itself.
std::optional<NormalizedAudio> fileCopy(const QString &path)
{
    std::optional<Measured> measured = measure(path);
    if (!measured || measured->mono.empty())
        return std::nullopt;
    const double gain = gainFor(*measured);
    if (gain < WavLevelNormalizer::minimumUsefulGain)
        return std::nullopt;
    // `clip.wav` becomes `clip.normalized.wav` beside the original. A name without that ending
    // just gets the suffix added.
    QString copyPath = path;
    if (copyPath.endsWith(u".wav"_s, Qt::CaseInsensitive))
        copyPath.chop(4);
    copyPath += u".normalized.wav"_s;
    QFile::remove(copyPath);
    std::unique_ptr<WAVStreamWriter> writer = WAVStreamWriter::create(copyPath, measured->sampleRate, 1);
    if (!writer)
        return std::nullopt;
    // Scaled in place, which is possible because level and gain have already been taken from these
    // samples.
    for (float &sample : measured->mono)
        sample = float(sample * gain);
    writer->append(measured->mono);
    writer->finalize();
    NormalizedAudio result;
    result.url = QUrl::fromLocalFile(copyPath);
    result.sampleRate = measured->sampleRate;
    result.gain = gain;
    result.inputSpeechRmsDb = measured->levelDb;
    return result;
}
}

double WavLevelNormalizer::speechRmsDb(const std::vector<float> &samples, double sampleRate)
{
    // At 16000 Hz a frame is 320 samples. The minimum of 1 keeps the loop advancing when the rate
    // is zero or very low.
    const auto frameLength = std::max<size_t>(1, size_t(sampleRate * 0.02));
    std::vector<double> frameEnergies;
    for (size_t start = 0; start < samples.size(); start += frameLength) {
        const size_t end = std::min(samples.size(), start + frameLength);
        double sum = 0;
        for (size_t index = start; index < end; ++index)
            sum += double(samples[index]) * double(samples[index]);
        // Divided by the frame's real length, so a short last frame is not counted as quieter than
        // it is.
        frameEnergies.push_back(sum / double(end - start));
    }
    if (frameEnergies.empty())
        return silenceDb;
    const double loudest = *std::max_element(frameEnergies.begin(), frameEnergies.end());
    if (loudest <= 0)
        return silenceDb;
    // Energies are squared amplitudes, hence the divisor 10 and not 20: 30 dB below the loudest
    // frame is a thousandth of its energy.
    const double floor = loudest * std::pow(10.0, -speechWindowDb / 10.0);
    double sum = 0;
    int count = 0;
    for (double energy : frameEnergies) {
        if (energy >= floor) {
            sum += energy;
            ++count;
        }
    }
    // `count` is at least 1, since the loudest frame passes its own floor. Leaving quiet frames
    // out keeps pauses from lowering the level: energies of 0.01, 0.01 and 0 give -20 dB, where
    // averaging in the silent frame would give about -21.8.
    return toDb(std::sqrt(sum / count));
}

QCoro::Task<std::optional<NormalizedAudio>> WavLevelNormalizer::normalizeInMemoryOffMain(QUrl audioURL)
{
    const QString path = audioURL.toLocalFile();
    QFuture<std::optional<NormalizedAudio>> job = QtConcurrent::run(inMemory, path);
    co_return co_await job;
}

QCoro::Task<std::optional<NormalizedAudio>> WavLevelNormalizer::normalizedCopyIfNeededOffMain(QUrl audioURL)
{
    const QString path = audioURL.toLocalFile();
    QFuture<std::optional<NormalizedAudio>> job = QtConcurrent::run(fileCopy, path);
    co_return co_await job;
}
