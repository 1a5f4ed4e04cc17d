/*
 * Turns captured buffers into classification results: the factory loads the model and checks the
 * format, and the analyser it makes converts each buffer, feeds the scorer and passes results to
 * its observer under the request number it was given. Scorer times count from the first analysed
 * buffer, so they are shifted to stream time on the way out. Analysis and detaching share one
 * mutex.
 */
#include "Voice/Listening/SoundAnalysis/LocalSoundAnalyzer.h"

#include "Platform/Onnx/SileroModel.h"
#include "Platform/Onnx/SoundSceneScorer.h"
#include "Voice/Input/InputBus/Ambient16kConverter.h"

using namespace Qt::StringLiterals;

LocalSoundAnalyzer::LocalSoundAnalyzer(std::unique_ptr<Ambient16kConverter> converter,
                                       std::shared_ptr<SileroModel> model, double overlapFactor, quint64 request,
                                       SoundAnalyzerObserver &observer)
    : m_converter(std::move(converter))
    , m_scorer(std::make_unique<SoundSceneScorer>(std::move(model), overlapFactor))
    , m_request(request)
    , m_observer(&observer)
{
}

LocalSoundAnalyzer::~LocalSoundAnalyzer() = default;

void LocalSoundAnalyzer::analyze(const AudioPcmBuffer &buffer, qint64 framePosition)
{
    // The lock stays held through the observer's callback. The mutex is not recursive, so the
    // observer must not call removeAllRequests() on this analyser from there.
    QMutexLocker locker(&m_lock);
    if (!m_observer)
        return;
    // Set once, by the first buffer: frame 48000 at 48 kHz gives 1.0 s, and a window the scorer
    // starts at 0.2 s is reported at 1.2 s.
    if (!m_streamOffsetSeconds)
        m_streamOffsetSeconds = double(framePosition) / m_converter->sourceFormat().sampleRate();
    // A capture may deliver another layout of the format it announced; the stream goes on.
    if (!(buffer.format() == m_converter->sourceFormat()) && !buffer.format().isEmpty())
        m_converter = std::make_unique<Ambient16kConverter>(buffer.format());
    // A failed or empty conversion feeds nothing and leaves the scorer as it was.
    const std::optional<AudioPcmBuffer> converted = m_converter->convert(buffer);
    if (!converted || converted->frameLength() == 0)
        return;
    const std::span<const float> samples(converted->floatChannelData(0), converted->frameLength());
    m_scorer->feed(samples, [this](const SoundClassificationResult &result) {
        SoundClassificationResult shifted = result;
        shifted.startSeconds += *m_streamOffsetSeconds;
        m_observer->analyzerDidProduce(m_request, shifted);
    });
}

void LocalSoundAnalyzer::removeAllRequests()
{
    // After this returns no report is running, and a later analyze() returns at once.
    QMutexLocker locker(&m_lock);
    m_observer = nullptr;
}

LocalSoundAnalyzerFactory::LocalSoundAnalyzerFactory(QString modelPath)
    : m_modelPath(std::move(modelPath))
{
}

Outcome<std::shared_ptr<SileroModel>, QString> LocalSoundAnalyzerFactory::model()
{
    QMutexLocker locker(&m_lock);
    // A remembered error answers without touching the file again; a success asks the shared model
    // again, since this factory keeps no reference to it.
    if (!m_loadError.isEmpty())
        return m_loadError;
    auto loaded = SileroModel::shared(m_modelPath);
    if (loaded)
        m_hasLoaded = true;
    else
        m_loadError = loaded.error();
    return loaded;
}

bool LocalSoundAnalyzerFactory::isAvailable()
{
    {
        QMutexLocker locker(&m_lock);
        // The block ends before model() is called, because model() takes the same mutex. The first
        // call may therefore load the file.
        if (m_hasLoaded || !m_loadError.isEmpty())
            return m_hasLoaded;
    }
    return model().ok();
}

Outcome<std::unique_ptr<SoundAnalyzer>, SoundAnalysisError>
LocalSoundAnalyzerFactory::makeAnalyzer(const AudioFormat &format, double overlapFactor, quint64 request,
                                        SoundAnalyzerObserver &observer)
{
    auto loaded = model();
    if (!loaded)
        return SoundAnalysisError{QString::fromLatin1(errorDomain), modelUnavailable,
                                  u"The speech model could not be loaded: "_s + loaded.error()};
    auto converter = std::make_unique<Ambient16kConverter>(format);
    if (format.isEmpty() || !converter->isValid())
        return SoundAnalysisError{QString::fromLatin1(errorDomain), unsupportedFormat,
                                  u"Audio at %1 Hz with %2 channels cannot be analysed"_s.arg(format.sampleRate())
                                      .arg(format.channelCount())};
    return std::unique_ptr<SoundAnalyzer>(std::make_unique<LocalSoundAnalyzer>(
        std::move(converter), loaded.value(), overlapFactor, request, observer));
}
