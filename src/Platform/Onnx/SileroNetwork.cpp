#include "Platform/Onnx/SileroNetwork.h"

#include "Platform/Onnx/OnnxConstants.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>

using namespace Qt::StringLiterals;

namespace
{
// Four floats at a time, which every x86-64 and ARM64 core computes at once.
using Lanes = float __attribute__((vector_size(16)));
constexpr int laneCount = 4;
// Rows are padded with zeros to a whole number of lanes.
constexpr int rowAlignment = laneCount;

constexpr int roundedToLanes(int count)
{
    return (count + rowAlignment - 1) / rowAlignment * rowAlignment;
}

// The 16 kHz branch of the model file, and how its layers are shaped.
constexpr auto branch = "If_0_then_branch__Inline_0__";
constexpr int windowSamples = 256;
constexpr int hopSamples = 128;
// The frame is padded by reflection at its end, so that its last hop still fills a window.
constexpr int paddedSamples = SileroNetwork::inputSamples + 64;
constexpr int spectrumFrames = (paddedSamples - windowSamples) / hopSamples + 1;
constexpr int frequencies = windowSamples / 2 + 1;
constexpr int kernelTaps = 3;

struct ConvolutionShape {
    int inputs;
    int outputs;
    int stride;
};
constexpr std::array<ConvolutionShape, 4> encoderShapes{
    {{frequencies, 128, 1}, {128, 64, 2}, {64, 64, 2}, {64, 128, 1}}};

constexpr int outputLength(int inputLength, int stride)
{
    // Kernels of three taps over one sample of zero padding on either side.
    return (inputLength - 1) / stride + 1;
}
// How many steps each layer's input has, then the last layer's output.
constexpr std::array<int, encoderShapes.size() + 1> encoderLengths = [] {
    std::array<int, encoderShapes.size() + 1> lengths{spectrumFrames};
    for (size_t i = 0; i < encoderShapes.size(); ++i)
        lengths[i + 1] = outputLength(lengths[i], encoderShapes[i].stride);
    return lengths;
}();
static_assert(encoderLengths == std::array{4, 4, 2, 1, 1}, "the encoder ends in one step for the cell");
static_assert(windowSamples == WindowedSpectrum::windowSamples && frequencies == WindowedSpectrum::frequencies
              && spectrumFrames == WindowedSpectrum::windowsAtOnce);

// Eight running sums, each reading its row of weights and its column once per lanes' width:
// enough to keep the core's multipliers busy, few enough to stay in its registers.
constexpr int runningSums = 8;

template <int count, int rows>
[[gnu::always_inline]] inline void multiplyRows(const SileroNetwork::Layer &layer, int first, const float *columns,
                                                int stride, float *out)
{
    const float *weights = layer.weights.data() + size_t(first) * size_t(layer.columns);
    std::array<std::array<Lanes, count>, rows> sums{};
    for (int at = 0; at < layer.columns; at += laneCount) {
        std::array<Lanes, count> values;
        for (int column = 0; column < count; ++column)
            std::memcpy(&values[size_t(column)], columns + column * stride + at, sizeof(Lanes));
        for (int row = 0; row < rows; ++row) {
            Lanes w;
            std::memcpy(&w, weights + row * layer.columns + at, sizeof w);
            for (int column = 0; column < count; ++column)
                sums[size_t(row)][size_t(column)] += w * values[size_t(column)];
        }
    }
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < count; ++column) {
            float sum = 0;
            for (int lane = 0; lane < laneCount; ++lane)
                sum += sums[size_t(row)][size_t(column)][lane];
            out[(first + row) * count + column] = layer.bias[size_t(first + row)] + sum;
        }
    }
}

// out[row * count + column] = bias[row] + weights[row] · columns[column], over `count` columns
// spaced `stride` floats apart, a few rows at a time so that each column is read once for them.
template <int count>
[[gnu::always_inline]] inline void multiplyAllRows(const SileroNetwork::Layer &layer, const float *columns, int stride,
                                                   float *out)
{
    constexpr int rowsAtOnce = runningSums / count;
    int row = 0;
    for (; row + rowsAtOnce <= layer.rows; row += rowsAtOnce)
        multiplyRows<count, rowsAtOnce>(layer, row, columns, stride, out);
    for (; row < layer.rows; ++row)
        multiplyRows<count, 1>(layer, row, columns, stride, out);
}

// Always inlined, so that each caller computes it with the instructions it was built for.
[[gnu::always_inline]] inline void multiplyIn(const SileroNetwork::Layer &layer, const float *columns, int stride,
                                              int count, float *out)
{
    switch (count) {
    case 4:
        multiplyAllRows<4>(layer, columns, stride, out);
        break;
    case 2:
        multiplyAllRows<2>(layer, columns, stride, out);
        break;
    default:
        multiplyAllRows<1>(layer, columns, stride, out);
        break;
    }
}

using Multiply = void(const SileroNetwork::Layer &, const float *, int, int, float *);

void multiplyPlain(const SileroNetwork::Layer &layer, const float *columns, int stride, int count, float *out)
{
    multiplyIn(layer, columns, stride, count, out);
}

#if defined(__x86_64__)
// Each product fused with its sum, on the cores that can (most since 2013): a tenth less time.
// Eight-float lanes measured slower than these four on the cores we run on, so they stay four.
__attribute__((target("fma"))) void multiplyFused(const SileroNetwork::Layer &layer, const float *columns, int stride,
                                                  int count, float *out)
{
    multiplyIn(layer, columns, stride, count, out);
}
#endif

void multiply(const SileroNetwork::Layer &layer, const float *columns, int stride, int count, float *out)
{
    static Multiply *const chosen = [] {
#if defined(__x86_64__)
        __builtin_cpu_init();
        if (__builtin_cpu_supports("fma"))
            return &multiplyFused;
#endif
        return &multiplyPlain;
    }();
    chosen(layer, columns, stride, count, out);
}

// Lays out the windows a three-tap convolution of `stride` reads from `input` (channel by
// channel, `length` steps each) as columns of `columns` floats, zero where the window hangs over.
void gatherWindows(const float *input, int channels, int length, int stride, int columns, float *windows)
{
    const int steps = outputLength(length, stride);
    std::fill(windows, windows + steps * columns, 0.0f);
    for (int step = 0; step < steps; ++step) {
        float *window = windows + step * columns;
        for (int channel = 0; channel < channels; ++channel) {
            for (int tap = 0; tap < kernelTaps; ++tap) {
                const int at = step * stride + tap - 1;
                if (at >= 0 && at < length)
                    window[channel * kernelTaps + tap] = input[channel * length + at];
            }
        }
    }
}

void rectify(float *values, int count)
{
    for (int i = 0; i < count; ++i)
        values[i] = std::max(values[i], 0.0f);
}

// The model's spectrum is a matrix of rows window[n] · cos(2πkn/256) then ±window[n] · sin(2πkn/256);
// its first row is the window itself. Anything else is not a Fourier transform an FFT can stand for.
bool isWindowedFourierBasis(const SileroNetwork::Layer &basis)
{
    const float *window = basis.weights.data();
    const auto row = [&](int k) { return basis.weights.data() + size_t(k) * size_t(basis.columns); };
    const double sine = row(frequencies + 1)[windowSamples / 4] < 0 ? -1.0 : 1.0;
    for (int k = 0; k < frequencies; ++k) {
        for (int n = 0; n < windowSamples; ++n) {
            const double angle = 2.0 * std::numbers::pi * double(k * n % windowSamples) / windowSamples;
            if (std::abs(row(k)[n] - window[n] * std::cos(angle)) > 1e-6
                || std::abs(row(frequencies + k)[n] - sine * window[n] * std::sin(angle)) > 1e-6)
                return false;
        }
    }
    return true;
}

float logistic(float x)
{
    return 1.0f / (1.0f + std::exp(-x));
}

// tanh from the exponential, which the C library computes in a fraction of its tanh's time; off
// by no more than a few parts in ten million, far below anything the cell's outputs tell apart.
float hyperbolicTangent(float x)
{
    return 2.0f * logistic(2.0f * x) - 1.0f;
}

Outcome<SileroNetwork::Layer, QString> layerFrom(const std::map<std::string, OnnxConstant> &constants,
                                                 const char *weightName, const char *biasName,
                                                 const std::vector<int64_t> &dims)
{
    const auto weights = constants.find(std::string(branch) + weightName);
    if (weights == constants.end())
        return u"it holds no %1"_s.arg(QLatin1StringView(weightName));
    if (weights->second.dims != dims)
        return u"its %1 is not shaped as Silero v5's"_s.arg(QLatin1StringView(weightName));
    SileroNetwork::Layer layer;
    layer.rows = int(dims.front());
    const int used = int(weights->second.values.size()) / layer.rows;
    layer.columns = roundedToLanes(used);
    layer.weights.assign(size_t(layer.rows) * size_t(layer.columns), 0.0f);
    for (int row = 0; row < layer.rows; ++row)
        std::copy_n(weights->second.values.begin() + row * used, used, layer.weights.begin() + row * layer.columns);
    layer.bias.assign(size_t(layer.rows), 0.0f);
    if (biasName) {
        const auto bias = constants.find(std::string(branch) + biasName);
        if (bias == constants.end() || bias->second.dims != std::vector<int64_t>{dims.front()})
            return u"it holds no %1 for its %2"_s.arg(QLatin1StringView(biasName), QLatin1StringView(weightName));
        layer.bias = bias->second.values;
    }
    return layer;
}
}

Outcome<SileroNetwork, QString> SileroNetwork::fromModel(QByteArrayView model)
{
    auto read = readOnnxConstants(model);
    if (!read)
        return u"not a Silero v5 model: %1"_s.arg(read.error());
    const std::map<std::string, OnnxConstant> &constants = read.value();
    SileroNetwork network;
    QString error;
    const auto take = [&](Layer &layer, const char *weightName, const char *biasName,
                          const std::vector<int64_t> &dims) {
        auto found = layerFrom(constants, weightName, biasName, dims);
        if (found)
            layer = std::move(found.value());
        else if (error.isEmpty())
            error = found.error();
    };
    Layer spectrum;
    take(spectrum, "stft.forward_basis_buffer", nullptr, {2 * frequencies, 1, windowSamples});
    static constexpr std::array<std::pair<const char *, const char *>, 4> encoderNames{{
        {"encoder.0.reparam_conv.weight", "encoder.0.reparam_conv.bias"},
        {"encoder.1.reparam_conv.weight", "encoder.1.reparam_conv.bias"},
        {"encoder.2.reparam_conv.weight", "encoder.2.reparam_conv.bias"},
        {"encoder.3.reparam_conv.weight", "encoder.3.reparam_conv.bias"},
    }};
    for (size_t i = 0; i < encoderShapes.size(); ++i)
        take(network.m_encoder[i], encoderNames[i].first, encoderNames[i].second,
             {encoderShapes[i].outputs, encoderShapes[i].inputs, kernelTaps});
    take(network.m_decoder, "decoder.decoder.2.weight", "decoder.decoder.2.bias", {1, hiddenValues, 1});

    Layer input;
    Layer recurrent;
    take(input, "decoder.rnn.weight_ih", "decoder.rnn.bias_ih", {4 * hiddenValues, hiddenValues});
    take(recurrent, "decoder.rnn.weight_hh", "decoder.rnn.bias_hh", {4 * hiddenValues, hiddenValues});
    if (error.isEmpty() && !isWindowedFourierBasis(spectrum))
        error = u"its spectrum is not a windowed Fourier transform"_s;
    if (!error.isEmpty())
        return u"not a Silero v5 model: %1"_s.arg(error);
    network.m_spectrum.emplace(std::span<const float, windowSamples>(spectrum.weights.data(), windowSamples));
    Layer &cell = network.m_cell;
    cell.rows = input.rows;
    cell.columns = input.columns + recurrent.columns;
    cell.weights.resize(size_t(cell.rows) * size_t(cell.columns));
    cell.bias.resize(size_t(cell.rows));
    for (int row = 0; row < cell.rows; ++row) {
        auto into = cell.weights.begin() + row * cell.columns;
        into = std::copy_n(input.weights.begin() + row * input.columns, input.columns, into);
        std::copy_n(recurrent.weights.begin() + row * recurrent.columns, recurrent.columns, into);
        cell.bias[size_t(row)] = input.bias[size_t(row)] + recurrent.bias[size_t(row)];
    }
    return network;
}

float SileroNetwork::run(std::span<const float, inputSamples> input, std::span<float, stateValues> state) const
{
    std::array<float, paddedSamples> padded;
    std::copy(input.begin(), input.end(), padded.begin());
    for (int i = inputSamples; i < paddedSamples; ++i)
        padded[size_t(i)] = input[size_t(2 * (inputSamples - 1) - i)];

    std::array<float, frequencies * spectrumFrames> magnitude;
    m_spectrum->magnitudes(padded.data(), hopSamples, magnitude.data());

    // Room for the widest layer's windows and outputs.
    constexpr int widestWindow = roundedToLanes(frequencies * kernelTaps);
    std::array<float, widestWindow * spectrumFrames> windows;
    // The spectrum's frequencies are the most channels any layer reads.
    std::array<float, frequencies * spectrumFrames> activations;
    std::array<float, frequencies * spectrumFrames> previous;
    std::copy(magnitude.begin(), magnitude.end(), previous.begin());
    for (size_t i = 0; i < m_encoder.size(); ++i) {
        const Layer &layer = m_encoder[i];
        const ConvolutionShape shape = encoderShapes[i];
        const int length = encoderLengths[i];
        const int steps = encoderLengths[i + 1];
        gatherWindows(previous.data(), shape.inputs, length, shape.stride, layer.columns, windows.data());
        multiply(layer, windows.data(), layer.columns, steps, activations.data());
        rectify(activations.data(), shape.outputs * steps);
        std::copy_n(activations.begin(), shape.outputs * steps, previous.begin());
    }

    // The cell: input, forget, candidate and output gates, in the order the weights keep them.
    std::array<float, 2 * hiddenValues> cellInput;
    std::copy_n(previous.begin(), hiddenValues, cellInput.begin());
    std::copy_n(state.begin(), hiddenValues, cellInput.begin() + hiddenValues);
    std::array<float, 4 * hiddenValues> gates;
    multiply(m_cell, cellInput.data(), m_cell.columns, 1, gates.data());
    float *hidden = state.data();
    float *cell = state.data() + hiddenValues;
    for (int i = 0; i < hiddenValues; ++i) {
        const float inputGate = logistic(gates[size_t(i)]);
        const float forgetGate = logistic(gates[size_t(hiddenValues + i)]);
        const float candidate = hyperbolicTangent(gates[size_t(2 * hiddenValues + i)]);
        const float outputGate = logistic(gates[size_t(3 * hiddenValues + i)]);
        cell[i] = forgetGate * cell[i] + inputGate * candidate;
        hidden[i] = outputGate * hyperbolicTangent(cell[i]);
    }

    std::array<float, hiddenValues> rectified;
    std::copy_n(hidden, hiddenValues, rectified.begin());
    rectify(rectified.data(), hiddenValues);
    float speech = 0;
    multiply(m_decoder, rectified.data(), hiddenValues, 1, &speech);
    return logistic(speech);
}
