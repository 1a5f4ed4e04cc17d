// The platform's sound classifier as the classifier service drives it: an analyser made for one
// input format with one classification request, fed the stream's buffers at their frame positions,
// and answering labelled class scores for each analysis window through its observer.
#pragma once

#include "Core/Outcome.h"
#include "Platform/Audio/AudioFormat.h"

#include <QList>
#include <QString>

#include <memory>

class AudioPcmBuffer;

struct SoundClassification {
    QString identifier;
    double confidence = 0;
};

struct SoundClassificationResult {
    // The analysed window, in seconds of the stream from its frame 0.
    double startSeconds = 0;
    double durationSeconds = 0;
    // Every class the classifier knows, in its own order.
    QList<SoundClassification> classifications;
};

// Why an analyser could not be made: the platform's error domain and code, and its description.
struct SoundAnalysisError {
    QString domain;
    qint64 code = 0;
    QString description;
};

// Receives the results of one request; called on the analyser's thread, never with a lock of the
// analyser's caller held.
class SoundAnalyzerObserver
{
public:
    virtual ~SoundAnalyzerObserver() = default;

    virtual void analyzerDidProduce(quint64 request, const SoundClassificationResult &result) = 0;
    virtual void analyzerDidFail(quint64 request, const QString &description) = 0;
    virtual void analyzerDidComplete(quint64 request) = 0;

protected:
    SoundAnalyzerObserver() = default;
    SoundAnalyzerObserver(const SoundAnalyzerObserver &) = default;
    SoundAnalyzerObserver &operator=(const SoundAnalyzerObserver &) = default;
};

class SoundAnalyzer
{
public:
    virtual ~SoundAnalyzer() = default;

    // `buffer` (in the analyser's format) starts at stream frame `framePosition`; the results of
    // the windows it completes reach the observer. One caller at a time.
    virtual void analyze(const AudioPcmBuffer &buffer, qint64 framePosition) = 0;
    // Detaches the observer: once this returns no callback reaches it. Any thread.
    virtual void removeAllRequests() = 0;

protected:
    SoundAnalyzer() = default;
    SoundAnalyzer(const SoundAnalyzer &) = default;
    SoundAnalyzer &operator=(const SoundAnalyzer &) = default;
};

class SoundAnalyzerFactory
{
public:
    virtual ~SoundAnalyzerFactory() = default;

    // Whether analysers can be made here at all.
    [[nodiscard]] virtual bool isAvailable() = 0;
    // An analyser for `format` with one classification request whose windows overlap by
    // `overlapFactor`, reporting to `observer` (which outlives it) under the identity `request`.
    [[nodiscard]] virtual Outcome<std::unique_ptr<SoundAnalyzer>, SoundAnalysisError>
    makeAnalyzer(const AudioFormat &format, double overlapFactor, quint64 request, SoundAnalyzerObserver &observer) = 0;

protected:
    SoundAnalyzerFactory() = default;
    SoundAnalyzerFactory(const SoundAnalyzerFactory &) = default;
    SoundAnalyzerFactory &operator=(const SoundAnalyzerFactory &) = default;
};
