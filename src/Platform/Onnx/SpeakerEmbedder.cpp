/*
 * Runs a speaker model on a stretch of audio and returns its output at unit length, loading the
 * model when the contract allows. extract() and prewarm() both go through load(), which fills the
 * shared m_model under m_lock; inference then runs on a reference of its own, without the lock.
 * unloadIfIdle() drops only the shared reference, and m_loadedOnce lets a later extraction load
 * the model again. The mutex is not recursive, so loadsNow() and load() must be called with it
 * free.
 */
#include "Platform/Onnx/SpeakerEmbedder.h"

#include "Core/Clock.h"
#include "Core/EventLog.h"
#include "Core/MemoryDiagnostics.h"
#include "Platform/Onnx/OnnxEnvironment.h"
#include "Platform/Onnx/OnnxLogging.h"

#include <onnxruntime_cxx_api.h>

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <malloc.h>

using namespace Qt::StringLiterals;

struct SpeakerEmbedder::Model {
    Ort::Session session{nullptr};
    std::string inputName;
    std::string outputName;

    // The session is reset by hand because members are destroyed only after this body: otherwise
    // the trim would run while the session still held its memory.
    ~Model()
    {
        // An idle release gives the session's memory back to the system, not only to the heap.
        session = Ort::Session{nullptr};
        malloc_trim(0);
    }
};

SpeakerEmbedder::SpeakerEmbedder(Contract contract, QString modelsFolder, Clock &clock, EventLog &eventLog,
                                 MemoryDiagnostics *memory)
    : m_contract(std::move(contract))
    , m_modelsFolder(std::move(modelsFolder))
    , m_clock(clock)
    , m_eventLog(eventLog)
    , m_memory(memory)
{
}

SpeakerEmbedder::~SpeakerEmbedder() = default;

QString SpeakerEmbedder::modelPath() const
{
    return m_modelsFolder + u'/' + m_contract.modelFileName;
}

// Returns the held model or loads it, and refreshes the idle clock either way. The lock is held
// for the whole load, so isAvailable(), isModelLoaded() and unloadIfIdle() wait for it too.
std::shared_ptr<SpeakerEmbedder::Model> SpeakerEmbedder::load(QString *error)
{
    // Loading under the lock: racing first calls wait for one load instead of loading twice.
    std::lock_guard locker(m_lock);
    m_lastUsedMs = m_clock.monotonicMs();
    if (m_model)
        return m_model;
    const QString path = modelPath();
    // Taken before the file is opened, so a failure is recorded against the file as it was when
    // the attempt began.
    const std::optional<FileStamp> stamp = fileStamp();
    if (!stamp) {
        if (error)
            *error = u"no model file at %1"_s.arg(path);
        return nullptr;
    }
    try {
        Ort::Env &environment = OnnxEnvironment::shared();
        Ort::SessionOptions options;
        // One thread each way keeps a run on the thread that called extract().
        options.SetIntraOpNumThreads(1);
        options.SetInterOpNumThreads(1);
        // A few seconds of audio now and then: an arena would keep the largest run's scratch, tens
        // of megabytes, for as long as the model stays loaded.
        options.DisableCpuMemArena();
        options.DisableMemPattern();
        auto model = std::make_shared<Model>();
        const QByteArray file = QFile::encodeName(path);
        model->session = Ort::Session(environment, file.constData(), options);
        Ort::AllocatorWithDefaultOptions allocator;
        // The allocated name is freed at the end of the statement, so it is copied into a string
        // that lives as long as the model.
        model->inputName = m_contract.inputName.isEmpty()
                               ? std::string(model->session.GetInputNameAllocated(0, allocator).get())
                               : m_contract.inputName.toStdString();
        model->outputName = m_contract.outputName.isEmpty()
                                ? std::string(model->session.GetOutputNameAllocated(0, allocator).get())
                                : m_contract.outputName.toStdString();
        qCInfo(lcOnnx) << "Loaded speaker model" << m_contract.displayName << path;
        // Published only once the session and both names are ready: an exception before this
        // leaves m_model empty.
        m_model = model;
        m_loadedOnce = true;
        m_failedFile.reset();
        return model;
    } catch (const Ort::Exception &exception) {
        const QString description = QString::fromUtf8(exception.what());
        qCWarning(lcOnnx).noquote() << m_contract.displayName << "model load failed:" << description;
        // The next request tries again; only availability remembers that this file does not load.
        m_failedFile = stamp;
        // The step is built from the lower-cased display name: "ECAPA" gives
        // "ecapa_model_load_failed".
        m_eventLog.log(EventKind::error, u"%1 model load failed: %2"_s.arg(m_contract.displayName, description), {},
                       {{u"step"_s, u"%1_model_load_failed"_s.arg(m_contract.displayName.toLower())},
                        {u"error_code"_s, int(exception.GetOrtErrorCode())},
                        {u"error_description"_s, description}});
        if (error)
            *error = description;
        return nullptr;
    }
}

std::optional<std::vector<float>> SpeakerEmbedder::extract(std::span<const float> samples)
{
    if (qsizetype(samples.size()) < minimumSamples)
        return std::nullopt;
    std::shared_ptr<Model> model;
    // m_loadedOnce never goes back to false, so a yes still holds when load() takes the lock
    // again. After a no, m_model is set only if a prewarm() finished in between.
    if (loadsNow()) {
        model = load(nullptr);
    } else {
        std::lock_guard locker(m_lock);
        model = m_model;
        if (model)
            m_lastUsedMs = m_clock.monotonicMs();
    }
    if (!model)
        return std::nullopt;
    // At 16 kHz, 40 s of audio is 640000 samples, of which the first 480000 go in, with the shape
    // {1, 480000}.
    const auto kept = samples.first(size_t(std::min<qsizetype>(qsizetype(samples.size()), maximumSamples)));
    // The tensor below borrows this buffer instead of copying it, so the vector must outlive the
    // run.
    std::vector<float> input(kept.begin(), kept.end());
    const std::array<int64_t, 2> shape{1, int64_t(input.size())};
    try {
        const Ort::MemoryInfo memory = Ort::MemoryInfo::CreateCpu(OrtArenaAllocator, OrtMemTypeDefault);
        Ort::Value tensor = Ort::Value::CreateTensor<float>(memory, input.data(), input.size(), shape.data(), shape.size());
        // Both pointers reach into the model's strings, which the local reference keeps alive even
        // if the model is unloaded meanwhile.
        const char *inputName = model->inputName.c_str();
        const char *outputName = model->outputName.c_str();
        // The session runs outside the lock: an unload meanwhile only drops the box's reference.
        auto outputs = model->session.Run(Ort::RunOptions{nullptr}, &inputName, &tensor, 1, &outputName, 1);
        if (m_memory && !m_contract.inferenceTag.isEmpty())
            m_memory->bump(m_contract.inferenceTag, 0);
        if (outputs.size() != 1 || !outputs[0].IsTensor())
            return std::nullopt;
        const auto info = outputs[0].GetTensorTypeAndShapeInfo();
        // Only the total count is compared, so {1, n} and {1, 1, n} both pass. The check must
        // precede the read below, which takes embeddingSize floats on trust.
        if (info.GetElementType() != ONNX_TENSOR_ELEMENT_DATA_TYPE_FLOAT
            || info.GetElementCount() != size_t(m_contract.embeddingSize))
            return std::nullopt;
        const float *values = outputs[0].GetTensorData<float>();
        // Copies the values out before `outputs`, which owns them, is destroyed.
        return unitLength(std::vector<float>(values, values + m_contract.embeddingSize));
    } catch (const Ort::Exception &) {
        // A failed run leaves m_failedFile alone, so isAvailable() does not change.
        return std::nullopt;
    }
}

bool SpeakerEmbedder::prewarm(QString *error)
{
    // Loads whatever loadsOnDemand says; a success sets m_loadedOnce, after which extract() may
    // load by itself.
    return load(error) != nullptr;
}

bool SpeakerEmbedder::loadsNow() const
{
    std::lock_guard locker(m_lock);
    return m_contract.loadsOnDemand || m_loadedOnce;
}

// Touches no guarded member, so load() can call it with the lock held and isAvailable() without
// it.
std::optional<SpeakerEmbedder::FileStamp> SpeakerEmbedder::fileStamp() const
{
    const QFileInfo file(modelPath());
    if (!file.isFile())
        return std::nullopt;
    return FileStamp{file.size(), file.lastModified().toMSecsSinceEpoch()};
}

bool SpeakerEmbedder::isAvailable() const
{
    std::optional<FileStamp> failed;
    {
        std::lock_guard locker(m_lock);
        if (m_model)
            return true;
        if (!m_contract.loadsOnDemand && !m_loadedOnce)
            return false;
        // Copied out so that the file is looked up without the lock. With no recorded failure the
        // copy is empty and differs from any stamp; a replaced file with another size or time
        // differs too and counts as available again.
        failed = m_failedFile;
    }
    const std::optional<FileStamp> stamp = fileStamp();
    return stamp && stamp != failed;
}

bool SpeakerEmbedder::isModelLoaded() const
{
    std::lock_guard locker(m_lock);
    return m_model != nullptr;
}

// Idle time runs from the start of the last use, not its end: last used at 10000 ms and asked at
// 70000 ms, the model has been idle for 60 s, and a limit of 60 drops it. An extraction still
// running keeps its own reference, so the memory is then freed only when that one ends.
bool SpeakerEmbedder::unloadIfIdle(double idleSeconds)
{
    std::lock_guard locker(m_lock);
    if (!m_model || !m_lastUsedMs)
        return false;
    const double idle = double(m_clock.monotonicMs() - *m_lastUsedMs) / 1000.0;
    if (idle < idleSeconds)
        return false;
    m_model.reset();
    return true;
}

float SpeakerEmbedder::cosineSimilarity(std::span<const float> a, std::span<const float> b)
{
    if (a.empty() || a.size() != b.size())
        return 0;
    double dot = 0;
    double squaresA = 0;
    double squaresB = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        dot += double(a[i]) * b[i];
        squaresA += double(a[i]) * a[i];
        squaresB += double(b[i]) * b[i];
    }
    const double norms = std::sqrt(squaresA) * std::sqrt(squaresB);
    // Written as a negation so that a NaN norm, for which every comparison is false, also gives 0.
    if (!(norms > 1e-12) || !std::isfinite(norms))
        return 0;
    // Rounding can push the quotient just past 1, hence the clamp. For {3, 4} and {6, 8} it is 50
    // / (5 * 10) = 1.
    return float(std::clamp(dot / norms, -1.0, 1.0));
}

// {3, 4} has norm 5 and becomes {0.6, 0.8}. A norm of 1e-9 or less leaves the vector unchanged, so
// callers can still receive one that is not of unit length.
std::vector<float> SpeakerEmbedder::unitLength(std::vector<float> embedding)
{
    double squares = 0;
    for (float v : embedding)
        squares += double(v) * v;
    const double norm = std::sqrt(squares);
    // A vector already of unit length, to a float's precision, is left as it is: dividing again
    // would move its last digits each time it is read, and a voiceprint would drift with every save.
    if (std::isfinite(norm) && norm > 1e-9 && std::abs(norm - 1.0) > 1e-6)
        std::transform(embedding.begin(), embedding.end(), embedding.begin(), [norm](float v) { return float(v / norm); });
    return embedding;
}
