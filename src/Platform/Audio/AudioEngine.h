// An audio engine: one input node whose tap receives the captured buffers while it runs.
#pragma once

#include "Platform/Audio/AudioInputNode.h"

#include <QObject>

#include <memory>
#include <optional>

class AudioEngine : public QObject
{
    Q_OBJECT

public:
    ~AudioEngine() override = default;

    [[nodiscard]] virtual AudioInputNode &inputNode() = 0;
    // The operations may throw; start and stop also answer an ordinary error status.
    virtual void prepare() = 0;
    virtual AudioStatus start() = 0;
    virtual AudioStatus stop() = 0;
    virtual void reset() = 0;
    [[nodiscard]] virtual bool isRunning() const = 0;

Q_SIGNALS:
    // The hardware under the engine changed (its device left, moved or changed format). Emitted on
    // the engine's thread; the engine stops itself first.
    void configurationChanged();

protected:
    explicit AudioEngine(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
};

// Makes engines: the one way the audio side gets a new one.
class AudioEngineFactory
{
public:
    virtual ~AudioEngineFactory() = default;
    [[nodiscard]] virtual std::unique_ptr<AudioEngine> createEngine() = 0;
};
