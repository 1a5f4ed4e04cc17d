// The platform's sound analyser as a test scripts it: the factory makes analysers (or fails with a
// scripted error), each analyser records the buffers it was given and can be held inside
// analyze(); the test delivers labelled class scores, failures and completion as the analyser's
// thread would. A record of every analyser outlives the analyser itself.
#pragma once

#include "Platform/Audio/AudioPcmBuffer.h"
#include "Platform/Onnx/SoundAnalyzer.h"

#include <QList>
#include <QMutex>
#include <QWaitCondition>

#include <memory>

struct ScriptedSoundAnalysis {
    struct Analysed {
        qint64 position = 0;
        quint32 frames = 0;
        // Its first and last samples of channel 0, to tell one copy from another.
        float first = 0;
        float last = 0;
    };

    quint64 request = 0;
    AudioFormat format;
    double overlapFactor = 0;
    SoundAnalyzerObserver *observer = nullptr;

    mutable QMutex lock;
    QList<Analysed> analysed;
    bool detached = false;

    [[nodiscard]] QList<Analysed> analysedSnapshot() const
    {
        QMutexLocker locker(&lock);
        return analysed;
    }
    [[nodiscard]] bool isDetached() const
    {
        QMutexLocker locker(&lock);
        return detached;
    }
    // A result as the analyser reports it; `evenIfDetached` delivers one that raced the detach.
    bool produce(const SoundClassificationResult &result, bool evenIfDetached = false)
    {
        if (isDetached() && !evenIfDetached)
            return false;
        observer->analyzerDidProduce(request, result);
        return true;
    }
    void fail(const QString &description) { observer->analyzerDidFail(request, description); }
    void complete() { observer->analyzerDidComplete(request); }
};

class ScriptedSoundAnalyzerFactory final : public SoundAnalyzerFactory
{
public:
    bool available = true;
    std::optional<SoundAnalysisError> failWith;
    QList<std::shared_ptr<ScriptedSoundAnalysis>> made;

    // From now on analyze() waits inside until release().
    void hold()
    {
        QMutexLocker locker(&m_gate->lock);
        m_gate->held = true;
    }
    void release()
    {
        QMutexLocker locker(&m_gate->lock);
        m_gate->held = false;
        m_gate->changed.wakeAll();
    }
    // Analyses that have entered analyze() so far.
    [[nodiscard]] int entered() const
    {
        QMutexLocker locker(&m_gate->lock);
        return m_gate->entered;
    }
    [[nodiscard]] std::shared_ptr<ScriptedSoundAnalysis> last() const { return made.isEmpty() ? nullptr : made.last(); }

    bool isAvailable() override { return available; }
    Outcome<std::unique_ptr<SoundAnalyzer>, SoundAnalysisError> makeAnalyzer(const AudioFormat &format,
                                                                             double overlapFactor, quint64 request,
                                                                             SoundAnalyzerObserver &observer) override
    {
        if (failWith)
            return *failWith;
        auto record = std::make_shared<ScriptedSoundAnalysis>();
        record->request = request;
        record->format = format;
        record->overlapFactor = overlapFactor;
        record->observer = &observer;
        made.append(record);
        return std::unique_ptr<SoundAnalyzer>(std::make_unique<Analyzer>(record, m_gate));
    }

private:
    struct Gate {
        QMutex lock;
        QWaitCondition changed;
        bool held = false;
        int entered = 0;
    };
    class Analyzer final : public SoundAnalyzer
    {
    public:
        Analyzer(std::shared_ptr<ScriptedSoundAnalysis> record, std::shared_ptr<Gate> gate)
            : m_record(std::move(record))
            , m_gate(std::move(gate))
        {
        }
        void analyze(const AudioPcmBuffer &buffer, qint64 framePosition) override
        {
            {
                QMutexLocker locker(&m_gate->lock);
                ++m_gate->entered;
                while (m_gate->held)
                    m_gate->changed.wait(&m_gate->lock);
            }
            QMutexLocker locker(&m_record->lock);
            const quint32 frames = buffer.frameLength();
            m_record->analysed.append({framePosition, frames, frames > 0 ? buffer.sampleAt(0, 0) : 0.0f,
                                       frames > 0 ? buffer.sampleAt(frames - 1, 0) : 0.0f});
        }
        void removeAllRequests() override
        {
            QMutexLocker locker(&m_record->lock);
            m_record->detached = true;
        }

    private:
        std::shared_ptr<ScriptedSoundAnalysis> m_record;
        std::shared_ptr<Gate> m_gate;
    };

    std::shared_ptr<Gate> m_gate = std::make_shared<Gate>();
};
