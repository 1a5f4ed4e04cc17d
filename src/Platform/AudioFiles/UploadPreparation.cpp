/*
 * Turns recordings or in-memory samples into the 16 kHz mono WAV upload, and measures a file's
 * level. A file is read whole and mixed to mono, then joins the in-memory samples in encodeUpload,
 * which changes the rate if needed and writes the WAV bytes. For long recordings a compressor,
 * when given, is tried before that road. Failures travel back as AudioFileError values, except in
 * the functions that return an optional.
 */
#include "Platform/AudioFiles/UploadPreparation.h"

#include "Platform/AudioFiles/AudioFileReader.h"
#include "Platform/AudioFiles/Decimator.h"
#include "Platform/AudioFiles/UploadCompressor.h"
#include "Platform/AudioFiles/WavFormat.h"

#include <QtConcurrent/QtConcurrentRun>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace
{
constexpr auto WavMimeType = "audio/wav";
// Stands in for the level of all-zero samples, whose logarithm would be minus infinity.
constexpr float SilenceDbFs = -120.0F;

AudioFileError unreadable(const QString &path, const QString &detail)
{
    return AudioFileError{AudioFileError::Kind::Unreadable, path, detail};
}

// Shared tail of both WAV roads: mono samples at any rate to the upload file. `path` names
// the failure.
AudioResult<UploadAudio> encodeUpload(std::span<const float> mono, double sourceRate, const QString &path)
{
    // Samples already at the upload rate (the capture checks deliver them so) are encoded as they stand.
    std::optional<std::vector<float>> converted;
    if (sourceRate != UploadPreparation::UploadSampleRate) {
        converted = UploadPreparation::monoAtUploadRate(mono, sourceRate, Resampler::Quality::Medium);
        if (!converted)
            return unreadable(path, u"sample-rate conversion failed"_s);
        // The span now views converted's storage, which is why converted is declared outside this
        // block.
        mono = *converted;
    }
    // Very short input can round to nothing: one sample at 48 kHz is a third of an output frame,
    // so decimate returns an empty vector.
    if (mono.empty())
        return unreadable(path, u"conversion produced no frames"_s);
    const auto frames = qint64(mono.size());
    // Multiplying before dividing keeps the milliseconds: 16015 frames give 1000, while 15999
    // frames divided first would give 0 instead of 999.
    return UploadAudio{WavFormat::pcm16Mono(mono, UploadPreparation::UploadSampleRate),
                       frames * 1000 / UploadPreparation::UploadSampleRate};
}
}

AudioResult<PreparedUpload> UploadPreparation::prepareWhisperUpload(const QString &path, qint64 durationMs,
                                                                     UploadCompressor *compressor)
{
    if (compressor && durationMs >= CompressFromMs) {
        // An empty result counts as a refusal too, and control falls through to the WAV road.
        if (auto encoded = compressor->compress(path); encoded && !encoded->data.isEmpty())
            return PreparedUpload{QString::fromLatin1(encoded->data.toBase64()), encoded->data.size(),
                                  encoded->mimeType, UploadSampleRate};
    }
    auto wav = resampleForWhisperUpload(path);
    if (!wav)
        return wav.error();
    const QByteArray &data = wav.value().data;
    return PreparedUpload{QString::fromLatin1(data.toBase64()), data.size(), QString::fromLatin1(WavMimeType),
                          UploadSampleRate};
}

QFuture<AudioResult<PreparedUpload>> UploadPreparation::prepareWhisperUploadInBackground(const QString &path,
                                                                                         qint64 durationMs,
                                                                                         UploadCompressor *compressor)
{
    // The task gets its own copy of the path, but only the pointer to the compressor.
    return QtConcurrent::run(&UploadPreparation::prepareWhisperUpload, path, durationMs, compressor);
}

AudioResult<UploadAudio> UploadPreparation::resampleForWhisperUpload(const QString &path)
{
    auto read = AudioFileReader::readAll(path);
    if (!read)
        return read.error();
    const AudioBuffer &buffer = read.value();
    return encodeUpload(buffer.mixedToMono(), buffer.sampleRate, path);
}

AudioResult<UploadAudio> UploadPreparation::resampleSamplesForWhisperUpload(std::span<const float> samples,
                                                                            double sourceSampleRate)
{
    const QString path = QString::fromLatin1(InMemoryPath);
    if (samples.empty())
        return unreadable(path, u"no samples"_s);
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused along with zero and negative rates.
    if (!(sourceSampleRate > 0) || !std::isfinite(sourceSampleRate))
        return unreadable(path, u"invalid sample rate"_s);
    if (samples.size() > std::numeric_limits<quint32>::max())
        return unreadable(path, u"too many samples"_s);
    return encodeUpload(samples, sourceSampleRate, path);
}

std::optional<std::vector<float>> UploadPreparation::monoAtUploadRate(std::span<const float> mono, double sourceRate,
                                                                     Resampler::Quality quality)
{
    // 48000 / 16000 gives factor 3. 44100 / 16000 is about 2.76, no whole multiple, so it goes to
    // the resampler, as does 16000 itself, which is copied through there. Only that second road
    // uses the quality.
    if (const std::optional<int> factor = Decimator::factorFor(sourceRate, UploadSampleRate))
        return Decimator::decimate(mono, *factor);
    return Resampler::convert(mono, sourceRate, UploadSampleRate, 1, quality);
}

std::optional<float> UploadPreparation::audioRmsDbFs(const QString &path)
{
    const auto read = AudioFileReader::readAll(path);
    if (!read)
        return std::nullopt;
    const std::vector<float> &samples = read.value().samples;
    double sumOfSquares = 0;
    for (const float sample : samples)
        sumOfSquares += double(sample) * double(sample);
    // The divisor is not zero, because readAll reports a file without frames as an error.
    const double rms = std::sqrt(sumOfSquares / double(samples.size()));
    // Samples that all have magnitude 0.5 have an RMS of 0.5, which gives about -6 dBFS; full
    // scale 1.0 gives 0.
    return rms > 0 ? float(20.0 * std::log10(rms)) : SilenceDbFs;
}
