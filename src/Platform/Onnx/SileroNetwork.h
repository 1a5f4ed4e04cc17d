// Silero v5's 16 kHz voice-activity network, computed here rather than by ONNX Runtime, with
// its weights read from the model file: a short-time spectrum of the frame, four convolutions
// and one LSTM cell whose state a stream carries from frame to frame.
#pragma once

#include "Core/Outcome.h"
#include "Platform/Onnx/WindowedSpectrum.h"

#include <QByteArrayView>
#include <QString>

#include <array>
#include <optional>
#include <span>
#include <vector>

class SileroNetwork
{
public:
    // 512 new samples seen after the 64 before them.
    static constexpr int inputSamples = 64 + 512;
    static constexpr int hiddenValues = 128;
    // The LSTM's output then its cell, as the model file's recurrent state lays them out.
    static constexpr int stateValues = 2 * hiddenValues;

    [[nodiscard]] static Outcome<SileroNetwork, QString> fromModel(QByteArrayView model);

    // The speech probability of `input`, before it is clamped; `state` moves on past it. Reads the
    // weights only, so any number of streams may run at once.
    [[nodiscard]] float run(std::span<const float, inputSamples> input, std::span<float, stateValues> state) const;

    // One weight matrix with its bias; each row padded with zeros to a whole number of lanes.
    struct Layer {
        int rows = 0;
        int columns = 0;
        std::vector<float> weights;
        std::vector<float> bias;
    };

private:
    SileroNetwork() = default;

    // Set once the model is read; the network is never used without it.
    std::optional<WindowedSpectrum> m_spectrum;
    std::array<Layer, 4> m_encoder;
    // Input and recurrent weights side by side, so that one row reads the input and the state.
    Layer m_cell;
    Layer m_decoder;
};
