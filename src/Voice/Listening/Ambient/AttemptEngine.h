// The fresh engine of one start attempt, shared with the timed calls still running on it: a call
// that outlives its time limit keeps the engine alive until it has cleaned it up.
#pragma once

#include "Platform/Audio/AudioEngine.h"

#include <QThread>

#include <memory>

struct AttemptEngine {
    explicit AttemptEngine(std::unique_ptr<AudioEngine> made)
        : engine(std::move(made))
    {
    }
    AttemptEngine(const AttemptEngine &) = delete;
    AttemptEngine &operator=(const AttemptEngine &) = delete;
    ~AttemptEngine()
    {
        // The last holder may be a worker thread; the engine belongs to the GUI thread.
        if (engine && engine->thread() != QThread::currentThread())
            engine.release()->deleteLater();
    }

    // Empty once the listener took it over.
    std::unique_ptr<AudioEngine> engine;
};
