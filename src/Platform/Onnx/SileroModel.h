// One loaded Silero v5 voice-activity network: 512 new samples at 16 kHz per inference, seen
// together with the 64 samples before them, and the recurrent state carried from frame to frame.
#pragma once

#include "Core/Outcome.h"
#include "Platform/Onnx/SileroNetwork.h"

#include <QString>

#include <array>
#include <atomic>
#include <memory>
#include <span>

class SileroModel
{
public:
    static constexpr int sampleRate = 16000;
    static constexpr int frameSamples = 512;
    static constexpr int contextSamples = 64;
    static constexpr int stateValues = 2 * 1 * 128;
    // A frame whose loudest sample stays under -70 dBFS (about ten steps of 16-bit audio) holds
    // nothing anyone could hear; the meter reads zero there too.
    static constexpr float quietPeak = 0.00031622776f;
    // Quiet frames in a row the network still hears, so that its state settles on the quiet as it
    // would if it heard all of them; after these, the quiet is no longer run through it.
    static constexpr int quietFramesHeard = 16;

    // What one stream carries between frames; a default-constructed state starts a stream afresh.
    struct State {
        std::array<float, stateValues> recurrent{};
        std::array<float, contextSamples> context{};
        // Quiet frames in a row so far, and the probability the network last gave.
        int quietFrames = 0;
        float lastProbability = 0;
    };

    // The model file the running program reads (see modelPathFor).
    [[nodiscard]] static QString defaultModelPath();
    // The model file a program at `program` reads: the one installed in the share folder beside it
    // when there is one, else the download cache the build was made from.
    [[nodiscard]] static QString modelPathFor(const QString &program);
    // The network computed on the calling thread, with the weights read from the file at `path`.
    [[nodiscard]] static Outcome<std::shared_ptr<SileroModel>, QString> load(const QString &path);
    // The model at `path` as all its users hold it: one network in memory, loaded when the first
    // asks and released when the last lets go. Each user carries a State of its own.
    [[nodiscard]] static Outcome<std::shared_ptr<SileroModel>, QString> shared(const QString &path);

    ~SileroModel() = default;
    SileroModel(const SileroModel &) = delete;
    SileroModel &operator=(const SileroModel &) = delete;

    // The speech probability (0…1) of one frame; `state` moves on only when inference succeeds.
    // A long quiet stretch costs nothing: past its first frames, each quiet frame keeps the
    // probability the network gave the last one it heard. Streams may run on several threads at
    // once, each with its own state.
    [[nodiscard]] Outcome<float, QString> infer(std::span<const float, frameSamples> frame, State &state);
    // How many frames went through the network, over every stream.
    [[nodiscard]] quint64 networkRuns() const { return m_networkRuns.load(std::memory_order_relaxed); }

private:
    explicit SileroModel(SileroNetwork network);
    // Only read once loaded: each inference works in buffers of its own, so streams on several
    // threads never meet in here.
    const SileroNetwork m_network;
    std::atomic<quint64> m_networkRuns{0};
};
