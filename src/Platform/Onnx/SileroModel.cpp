#include "Platform/Onnx/SileroModel.h"

#include "Platform/Onnx/OnnxEnvironment.h"
#include "Platform/Onnx/OnnxLogging.h"

#include <onnxruntime_cxx_api.h>
#include <onnxruntime_session_options_config_keys.h>

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <malloc.h>
#include <map>
#include <mutex>

using namespace Qt::StringLiterals;

namespace
{
constexpr std::array<const char *, 3> inputNames{"input", "state", "sr"};
constexpr std::array<const char *, 2> outputNames{"output", "stateN"};
}

// Only what every stream reads alike: each inference binds its own buffers, so streams on
// several threads never meet in here.
struct SileroModel::Runtime {
    Ort::Session session{nullptr};
    Ort::MemoryInfo memory{Ort::MemoryInfo::CreateCpu(OrtDeviceAllocator, OrtMemTypeDefault)};
};

QString SileroModel::defaultModelPath()
{
    // An installed copy reads its own model; a build tree reads the download cache it was built from.
    const QDir programFolder = QFileInfo(QFileInfo(u"/proc/self/exe"_s).canonicalFilePath()).absoluteDir();
    const QString installed = QDir::cleanPath(programFolder.filePath(QStringLiteral(NOLVAR_SILERO_MODEL_FROM_PROGRAM)));
    if (QFileInfo(installed).isFile())
        return installed;
    return QStringLiteral(NOLVAR_SILERO_MODEL_PATH);
}

Outcome<std::shared_ptr<SileroModel>, QString> SileroModel::load(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return u"no model file at %1"_s.arg(path);
    try {
        Ort::Env &environment = OnnxEnvironment::shared();
        Ort::SessionOptions options;
        options.SetIntraOpNumThreads(1);
        options.SetInterOpNumThreads(1);
        options.SetExecutionMode(ExecutionMode::ORT_SEQUENTIAL);
        // One small network a few dozen times a second: a thread that spins waiting for the next
        // run only burns the core the rest of the app needs.
        options.AddConfigEntry(kOrtSessionOptionsConfigAllowIntraOpSpinning, "0");
        options.AddConfigEntry(kOrtSessionOptionsConfigAllowInterOpSpinning, "0");
        options.SetGraphOptimizationLevel(GraphOptimizationLevel::ORT_ENABLE_ALL);
        // The memory arena and the planned memory pattern stay on: they hold about two megabytes,
        // but without them every run allocates its tensors afresh and a frame takes two thirds
        // longer, on a network that runs for each listener on every frame.
        auto runtime = std::make_unique<Runtime>();
        const QByteArray file = QFile::encodeName(path);
        runtime->session = Ort::Session(environment, file.constData(), options);
        if (runtime->session.GetInputCount() != inputNames.size() || runtime->session.GetOutputCount() != outputNames.size())
            return u"%1 is not a Silero v5 model (%2 inputs, %3 outputs)"_s.arg(path)
                .arg(runtime->session.GetInputCount())
                .arg(runtime->session.GetOutputCount());
        qCInfo(lcOnnx) << "Loaded Silero model" << path;
        // Building the session leaves megabytes of freed scratch in the loading thread's heap.
        malloc_trim(0);
        return std::shared_ptr<SileroModel>(new SileroModel(std::move(runtime)));
    } catch (const Ort::Exception &error) {
        return QString::fromUtf8(error.what());
    }
}

Outcome<std::shared_ptr<SileroModel>, QString> SileroModel::shared(const QString &path)
{
    static std::mutex lock;
    static std::map<QString, std::weak_ptr<SileroModel>> loaded;
    // Held while a model loads, so that two first users do not load it twice.
    const std::lock_guard guard(lock);
    std::weak_ptr<SileroModel> &entry = loaded[path];
    if (std::shared_ptr<SileroModel> model = entry.lock())
        return model;
    auto fresh = load(path);
    if (fresh)
        entry = fresh.value();
    return fresh;
}

SileroModel::SileroModel(std::unique_ptr<Runtime> runtime)
    : m_runtime(std::move(runtime))
{
}

SileroModel::~SileroModel()
{
    // The session's memory goes back to the system, not only to the heap.
    m_runtime.reset();
    malloc_trim(0);
}

Outcome<float, QString> SileroModel::infer(std::span<const float, frameSamples> frame, State &state)
{
    const bool quiet = std::all_of(frame.begin(), frame.end(),
                                   [](float sample) { return std::abs(sample) < quietPeak; });
    if (quiet && state.quietFrames >= quietFramesHeard) {
        std::copy(frame.end() - contextSamples, frame.end(), state.context.begin());
        return state.lastProbability;
    }
    Runtime &rt = *m_runtime;
    std::array<float, contextSamples + frameSamples> input;
    std::copy(state.context.begin(), state.context.end(), input.begin());
    std::copy(frame.begin(), frame.end(), input.begin() + contextSamples);
    std::array<float, stateValues> recurrent = state.recurrent;
    std::array<int64_t, 1> rate{sampleRate};
    float probability = 0;
    std::array<float, stateValues> nextState;

    const std::array<int64_t, 2> inputShape{1, int64_t(input.size())};
    const std::array<int64_t, 3> stateShape{2, 1, 128};
    const std::array<int64_t, 1> rateShape{1};
    const std::array<int64_t, 2> probabilityShape{1, 1};
    try {
        std::array<Ort::Value, 3> inputs{
            Ort::Value::CreateTensor<float>(rt.memory, input.data(), input.size(), inputShape.data(),
                                            inputShape.size()),
            Ort::Value::CreateTensor<float>(rt.memory, recurrent.data(), recurrent.size(), stateShape.data(),
                                            stateShape.size()),
            Ort::Value::CreateTensor<int64_t>(rt.memory, rate.data(), rate.size(), rateShape.data(), rateShape.size())};
        // The outputs land in place: nothing is allocated per frame.
        std::array<Ort::Value, 2> outputs{Ort::Value::CreateTensor<float>(rt.memory, &probability, 1,
                                                                          probabilityShape.data(),
                                                                          probabilityShape.size()),
                                          Ort::Value::CreateTensor<float>(rt.memory, nextState.data(), nextState.size(),
                                                                          stateShape.data(), stateShape.size())};
        rt.session.Run(Ort::RunOptions{nullptr}, inputNames.data(), inputs.data(), inputs.size(), outputNames.data(),
                       outputs.data(), outputs.size());
        state.recurrent = nextState;
        std::copy(frame.end() - contextSamples, frame.end(), state.context.begin());
        m_networkRuns.fetch_add(1, std::memory_order_relaxed);
        state.quietFrames = quiet ? state.quietFrames + 1 : 0;
        state.lastProbability = std::clamp(probability, 0.0f, 1.0f);
        return state.lastProbability;
    } catch (const Ort::Exception &error) {
        return QString::fromUtf8(error.what());
    }
}
