#include "Voice/Roads/Pipeline/RecordingGainNormalizer.h"

#include "Platform/AudioFiles/UploadPreparation.h"
#include "Voice/Input/Recording/AudioGainNormalizer.h"

#include <QCoro/QCoroFuture>
#include <QtConcurrent/QtConcurrentRun>

namespace
{
// The device is read on the caller's thread; the worker only sees the answer.
AudioGainNormalizer::BluetoothInputQuery fixedAnswer(bool isBluetooth)
{
    return [isBluetooth] { return isBluetooth; };
}

// The gain and the conversion to the upload rate in one pass on the worker.
std::optional<NormalizedAudio> inMemory(const QString &path, bool isBluetooth)
{
    const auto normalized = AudioGainNormalizer::normalizeInMemorySync(path, fixedAnswer(isBluetooth));
    if (!normalized || !normalized.value())
        return std::nullopt;
    const AudioGainNormalizer::InMemoryResult &result = *normalized.value();
    // 48 kHz takes an exact decimation; other rates the resampler's short filter, which keeps
    // everything below 6.4 kHz, all that speech recognition listens to.
    const std::optional<std::vector<float>> converted =
        UploadPreparation::monoAtUploadRate(result.samples, result.sampleRate, Resampler::Quality::Fastest);
    if (!converted)
        return std::nullopt;
    NormalizedAudio audio;
    audio.samples = QList<float>(converted->begin(), converted->end());
    audio.sampleRate = UploadPreparation::UploadSampleRate;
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
    AudioGainNormalizer::BluetoothInputQuery answer = fixedAnswer(isBluetooth);
    auto copying = AudioGainNormalizer::normalizedCopyIfNeededOffMain(path, std::move(answer));
    const auto copied = co_await std::move(copying);
    if (!copied || !copied.value())
        co_return std::nullopt;
    const AudioGainNormalizer::Result &result = *copied.value();
    NormalizedAudio audio;
    audio.url = QUrl::fromLocalFile(result.url);
    audio.sampleRate = result.sampleRate;
    audio.gain = result.gain;
    audio.inputSpeechRmsDb = result.inputSpeechRmsDb;
    co_return audio;
}
