#include "Voice/Pipeline/RecordingGainNormalizer.h"

#include "Platform/AudioFiles/Resampler.h"

#include <QCoro/QCoroFuture>
#include <QtConcurrent/QtConcurrentRun>

namespace
{
// The device is read here, on the caller's thread; the worker only sees the answer.
AudioGainNormalizer::BluetoothInputQuery fixedAnswer(bool isBluetooth)
{
    return [isBluetooth] { return isBluetooth; };
}

std::optional<NormalizedAudio> inMemory(const QString &path, bool isBluetooth)
{
    const auto normalized = AudioGainNormalizer::normalizeInMemorySync(path, fixedAnswer(isBluetooth));
    if (!normalized || !normalized.value())
        return std::nullopt;
    const AudioGainNormalizer::InMemoryResult &result = *normalized.value();
    // The short filter keeps everything below 6.4 kHz, all that speech recognition listens to.
    const std::optional<std::vector<float>> converted =
        Resampler::convert(result.samples, result.sampleRate, RecordingGainNormalizer::uploadSampleRate, 1,
                           Resampler::Quality::Fastest);
    if (!converted)
        return std::nullopt;
    NormalizedAudio audio;
    audio.samples = QList<float>(converted->begin(), converted->end());
    audio.sampleRate = RecordingGainNormalizer::uploadSampleRate;
    audio.gain = result.gain;
    audio.inputSpeechRmsDb = result.inputSpeechRmsDb;
    return audio;
}

std::optional<NormalizedAudio> fileCopy(const QString &path, bool isBluetooth)
{
    const auto normalized = AudioGainNormalizer::normalizedCopyIfNeeded(path, fixedAnswer(isBluetooth));
    if (!normalized || !normalized.value())
        return std::nullopt;
    const AudioGainNormalizer::Result &result = *normalized.value();
    NormalizedAudio audio;
    audio.url = QUrl::fromLocalFile(result.url);
    audio.sampleRate = result.sampleRate;
    audio.gain = result.gain;
    audio.inputSpeechRmsDb = result.inputSpeechRmsDb;
    return audio;
}
}

RecordingGainNormalizer::RecordingGainNormalizer(std::function<bool()> inputIsBluetooth)
    : m_inputIsBluetooth(std::move(inputIsBluetooth))
{
}

QCoro::Task<std::optional<NormalizedAudio>> RecordingGainNormalizer::normalizeInMemoryOffMain(QUrl audioURL)
{
    const QString path = audioURL.toLocalFile();
    const bool isBluetooth = m_inputIsBluetooth && m_inputIsBluetooth();
    QFuture<std::optional<NormalizedAudio>> job = QtConcurrent::run(inMemory, path, isBluetooth);
    co_return co_await job;
}

QCoro::Task<std::optional<NormalizedAudio>> RecordingGainNormalizer::normalizedCopyIfNeededOffMain(QUrl audioURL)
{
    const QString path = audioURL.toLocalFile();
    const bool isBluetooth = m_inputIsBluetooth && m_inputIsBluetooth();
    QFuture<std::optional<NormalizedAudio>> job = QtConcurrent::run(fileCopy, path, isBluetooth);
    co_return co_await job;
}
