/*
 * Picks the model file, loads it into a network and runs audio frames through it. shared() wraps
 * load() with a table of weak pointers under a lock, so holders of one path get the same object,
 * while infer() keeps what belongs to a stream in the caller's State. The frames of a stream must
 * therefore come in order and with the same State, each leaving its last 64 samples for the next.
 */
#include "Platform/Onnx/SileroModel.h"

#include "Platform/Onnx/OnnxLogging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

using namespace Qt::StringLiterals;

static_assert(SileroModel::contextSamples + SileroModel::frameSamples == SileroNetwork::inputSamples);
static_assert(SileroModel::stateValues == SileroNetwork::stateValues);

QString SileroModel::defaultModelPath()
{
    return modelPathFor(u"/proc/self/exe"_s);
}

QString SileroModel::modelPathFor(const QString &program)
{
    // An installed copy reads its own model, so that it runs where no download cache was ever
    // filled; a build tree has none beside it and reads the cache it was built from.
    const QString cache = QStringLiteral(NOLVAR_SILERO_MODEL_PATH);
    // Follows a link such as /proc/self/exe to the real file, so that the folder is the program's
    // own; the result is empty when the path does not exist.
    const QString programFile = QFileInfo(program).canonicalFilePath();
    if (programFile.isEmpty())
        return cache;
    const QDir programFolder = QFileInfo(programFile).absoluteDir();
    const QString installed = QDir::cleanPath(programFolder.filePath(QStringLiteral(NOLVAR_SILERO_MODEL_FROM_PROGRAM)));
    return QFileInfo(installed).isFile() ? installed : cache;
}

Outcome<std::shared_ptr<SileroModel>, QString> SileroModel::load(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile())
        return u"no model file at %1"_s.arg(path);
    if (!file.open(QIODevice::ReadOnly))
        return u"cannot read %1: %2"_s.arg(path, file.errorString());
    auto network = SileroNetwork::fromModel(file.readAll());
    if (!network)
        return u"%1 is %2"_s.arg(path, network.error());
    qCInfo(lcOnnx) << "Loaded Silero model" << path;
    return std::shared_ptr<SileroModel>(new SileroModel(std::move(network.value())));
}

Outcome<std::shared_ptr<SileroModel>, QString> SileroModel::shared(const QString &path)
{
    static std::mutex lock;
    static std::map<QString, std::weak_ptr<SileroModel>> loaded;
    // Held while a model loads, so that two first users do not load it twice.
    const std::lock_guard guard(lock);
    // Makes an empty entry on first use. A failed load leaves it without a model, so the next call
    // tries again.
    std::weak_ptr<SileroModel> &entry = loaded[path];
    if (std::shared_ptr<SileroModel> model = entry.lock())
        return model;
    auto fresh = load(path);
    if (fresh)
        entry = fresh.value();
    return fresh;
}

SileroModel::SileroModel(SileroNetwork network)
    : m_network(std::move(network))
{
}

Outcome<float, QString> SileroModel::infer(std::span<const float, frameSamples> frame, State &state)
{
    const bool quiet = std::all_of(frame.begin(), frame.end(),
                                   [](float sample) { return std::abs(sample) < quietPeak; });
    if (quiet && state.quietFrames >= quietFramesHeard) {
        // The context moves on even when the network is skipped, so the next audible frame still
        // follows the samples that came just before it.
        std::copy(frame.end() - contextSamples, frame.end(), state.context.begin());
        return state.lastProbability;
    }
    std::array<float, contextSamples + frameSamples> input;
    std::copy(state.context.begin(), state.context.end(), input.begin());
    std::copy(frame.begin(), frame.end(), input.begin() + contextSamples);
    const float probability = m_network.run(input, state.recurrent);
    std::copy(frame.end() - contextSamples, frame.end(), state.context.begin());
    m_networkRuns.fetch_add(1, std::memory_order_relaxed);
    // Sixteen quiet frames in a row bring this to 16, and the 17th is answered from
    // lastProbability; one louder frame sets it back to 0.
    state.quietFrames = quiet ? state.quietFrames + 1 : 0;
    state.lastProbability = std::clamp(probability, 0.0f, 1.0f);
    return state.lastProbability;
}
