// The sound classifier of this system: each buffer is brought to 16 kHz mono by the ambient
// converter and scored by its own Silero stream and spectral heuristics, one window per hop.
// Results reach the observer on the thread that calls analyze().
#pragma once

#include "Platform/Onnx/SoundAnalyzer.h"

#include <QMutex>

#include <memory>

class Ambient16kConverter;
class SileroModel;
class SoundSceneScorer;

class LocalSoundAnalyzer final : public SoundAnalyzer
{
public:
    LocalSoundAnalyzer(std::unique_ptr<Ambient16kConverter> converter, std::shared_ptr<SileroModel> model,
                       double overlapFactor, quint64 request, SoundAnalyzerObserver &observer);
    ~LocalSoundAnalyzer() override;

    void analyze(const AudioPcmBuffer &buffer, qint64 framePosition) override;
    void removeAllRequests() override;

private:
    std::unique_ptr<Ambient16kConverter> m_converter;
    std::unique_ptr<SoundSceneScorer> m_scorer;
    quint64 m_request;
    // Held while a window is scored and reported, so a detach waits for a report in progress.
    QMutex m_lock;
    SoundAnalyzerObserver *m_observer;
    // Seconds of the stream before the first analysed buffer.
    std::optional<double> m_streamOffsetSeconds;
};

// Makes local analysers over the shared Silero model: it stays in memory while an analyser holds it.
// A file that failed to load is not tried again.
class LocalSoundAnalyzerFactory final : public SoundAnalyzerFactory
{
public:
    static constexpr char errorDomain[] = "app.nolvar.sound-analysis";
    enum ErrorCode : qint64 { modelUnavailable = 1, unsupportedFormat = 2 };

    explicit LocalSoundAnalyzerFactory(QString modelPath);

    [[nodiscard]] bool isAvailable() override;
    [[nodiscard]] Outcome<std::unique_ptr<SoundAnalyzer>, SoundAnalysisError>
    makeAnalyzer(const AudioFormat &format, double overlapFactor, quint64 request, SoundAnalyzerObserver &observer) override;

private:
    [[nodiscard]] Outcome<std::shared_ptr<SileroModel>, QString> model();

    QString m_modelPath;
    QMutex m_lock;
    bool m_hasLoaded = false;
    QString m_loadError;
};
