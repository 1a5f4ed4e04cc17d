/*
 * Scores a window of audio by running three ONNX models in a chain: samples to mel frames, the
 * newest patches of those frames to one embedding each, and the embeddings to a single number.
 * load() builds all three sessions or returns the reason as text, so score() can count on a
 * complete set. Each step's output is checked before the next one uses it; a mismatch ends the
 * chain without a score, and an exception from the runtime becomes error text.
 */
#include "Platform/Onnx/AcousticKeywordModels.h"

#include "Platform/Onnx/OnnxEnvironment.h"
#include "Platform/Onnx/OnnxLogging.h"

#include <onnxruntime_cxx_api.h>

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{
struct Model {
    Ort::Session session{nullptr};
    // Points at a string literal from load(), so nothing has to own or free it.
    const char *inputName = nullptr;
    // Empty when the model declares no output: the chain then gives no score.
    std::string outputName;
};

// The first output of `model` as floats with its shape; none when the run gave nothing usable.
struct Output {
    std::vector<int64_t> shape;
    std::vector<float> values;
};

// The tensor wraps `input` without copying it, which is why the vector is not const and must stay
// alive and unresized until Run returns. The result is copied out, because the runtime's own
// output is freed on return.
std::optional<Output> run(Model &model, const Ort::MemoryInfo &memory, std::vector<float> &input,
                          std::span<const int64_t> shape)
{
    if (model.outputName.empty())
        return std::nullopt;
    Ort::Value tensor = Ort::Value::CreateTensor<float>(memory, input.data(), input.size(), shape.data(), shape.size());
    const char *outputName = model.outputName.c_str();
    auto outputs = model.session.Run(Ort::RunOptions{nullptr}, &model.inputName, &tensor, 1, &outputName, 1);
    if (outputs.size() != 1 || !outputs[0].IsTensor())
        return std::nullopt;
    const auto info = outputs[0].GetTensorTypeAndShapeInfo();
    // Checked before the typed pointer is taken, as other element types would be misread as
    // floats.
    if (info.GetElementType() != ONNX_TENSOR_ELEMENT_DATA_TYPE_FLOAT)
        return std::nullopt;
    const float *values = outputs[0].GetTensorData<float>();
    return Output{info.GetShape(), std::vector<float>(values, values + info.GetElementCount())};
}
}

// Holds the sessions in the order of fileNames, which score() relies on by index, and the CPU
// memory description its input tensors are made with.
struct AcousticKeywordModels::Runtime {
    std::array<Model, 3> models;
    Ort::MemoryInfo memory{Ort::MemoryInfo::CreateCpu(OrtArenaAllocator, OrtMemTypeDefault)};
};

Outcome<std::shared_ptr<AcousticKeywordModels>, QString> AcousticKeywordModels::load(const QString &folder)
{
    static constexpr std::array<const char *, 3> inputNames{"audio", "mels", "embeddings"};
    // Made once the runtime is loaded: even an empty Ort object calls into it when destroyed.
    std::unique_ptr<Runtime> runtime;
    // The first failure returns at once, and `runtime` then destroys the sessions already made.
    for (size_t index = 0; index < fileNames.size(); ++index) {
        const QString path = folder + u'/' + QLatin1StringView(fileNames[index]);
        if (!QFileInfo(path).isFile())
            return u"no model file at %1"_s.arg(path);
        try {
            // Inside the try, so that an Ort::Exception from here is also returned as a load
            // error.
            Ort::Env &environment = OnnxEnvironment::shared();
            if (!runtime)
                runtime = std::make_unique<Runtime>();
            Ort::SessionOptions options;
            // The spotter scores beside the rest of the app, five times a second, and must not
            // take several cores while the microphone is open.
            options.SetIntraOpNumThreads(1);
            options.SetInterOpNumThreads(1);
            options.SetGraphOptimizationLevel(GraphOptimizationLevel::ORT_ENABLE_ALL);
            Model &model = runtime->models[index];
            // Named so that the encoded path lives until the session has been constructed.
            const QByteArray file = QFile::encodeName(path);
            model.session = Ort::Session(environment, file.constData(), options);
            model.inputName = inputNames[index];
            if (model.session.GetOutputCount() > 0) {
                Ort::AllocatorWithDefaultOptions allocator;
                // The returned name is freed at the end of this statement, so outputName takes a
                // copy.
                model.outputName = model.session.GetOutputNameAllocated(0, allocator).get();
            }
        } catch (const Ort::Exception &error) {
            return u"%1: %2"_s.arg(path, QString::fromUtf8(error.what()));
        }
    }
    qCInfo(lcOnnx) << "Loaded acoustic keyword models from" << folder;
    // The constructor is private, which rules out std::make_shared.
    return std::shared_ptr<AcousticKeywordModels>(new AcousticKeywordModels(std::move(runtime)));
}

AcousticKeywordModels::AcousticKeywordModels(std::unique_ptr<Runtime> runtime)
    : m_runtime(std::move(runtime))
{
}

AcousticKeywordModels::~AcousticKeywordModels() = default;

AcousticKeywordModels::Scoring AcousticKeywordModels::score(std::span<const float> window)
{
    Runtime &rt = *m_runtime;
    try {
        std::vector<float> audio(window.begin(), window.end());
        const std::array<int64_t, 2> audioShape{1, int64_t(audio.size())};
        const auto mel = run(rt.models[0], rt.memory, audio, audioShape);
        // The rank is tested first, since the later tests index dimensions 2 and 3. Fewer than 76
        // frames would not fill even one patch.
        if (!mel || mel->shape.size() < 4 || mel->shape[3] != melBins || mel->shape[2] < patchFrames)
            return {};
        const auto frames = mel->shape[2];
        if (qsizetype(mel->values.size()) < frames * melBins)
            return {};
        // Only the first frames * 32 values are used, whatever the two leading dimensions are. The
        // scaling below maps -20 to 0 and 10 to 3.
        std::vector<float> scaled(mel->values.begin(), mel->values.begin() + std::ptrdiff_t(frames * melBins));
        // The models were trained on the spectrogram brought into this range; a division, so
        // exact inputs stay exact.
        std::transform(scaled.begin(), scaled.end(), scaled.begin(), [](float v) { return v / 10.0f + 2.0f; });

        // The division drops frames that do not fill a whole stride: 196 frames give (196 - 76) /
        // 8 + 1 = 16 patches, just enough, while 195 give 15 and no score. With 204 frames there
        // are 17, and scoring starts at patch 1.
        const int64_t patches = (frames - patchFrames) / patchStride + 1;
        if (patches < patchCount)
            return {};
        // The newest audio: the last sixteen patches.
        const int64_t firstPatch = patches - patchCount;
        std::vector<float> embeddings;
        embeddings.reserve(size_t(patchCount * embeddingSize));
        const std::array<int64_t, 4> patchShape{1, patchFrames, melBins, 1};
        for (int64_t patch = firstPatch; patch < patches; ++patch) {
            // Values lie frame after frame, 32 to each, so patch 1 starts at 8 * 32 = 256 and
            // takes 76 * 32 = 2432 values. Neighbouring patches share 68 frames, and the patch
            // count above keeps the last one within `scaled`.
            const auto begin = scaled.begin() + std::ptrdiff_t(patch * patchStride * melBins);
            std::vector<float> values(begin, begin + patchFrames * melBins);
            const auto embedding = run(rt.models[1], rt.memory, values, patchShape);
            // Sixteen embeddings of exactly 96 values make the 1536 that sequenceShape promises;
            // any other size would break that match.
            if (!embedding || embedding->values.size() != size_t(embeddingSize))
                return {};
            embeddings.insert(embeddings.end(), embedding->values.begin(), embedding->values.end());
        }

        const std::array<int64_t, 3> sequenceShape{1, patchCount, embeddingSize};
        const auto classified = run(rt.models[2], rt.memory, embeddings, sequenceShape);
        if (!classified || classified->values.empty())
            return {};
        // Further output values are ignored, and the score is passed on without a range check.
        return {classified->values.front(), {}};
    } catch (const Ort::Exception &error) {
        return {std::nullopt, QString::fromUtf8(error.what())};
    }
}
